/*
 * Builds the header row that shows the selected company, the user and an arrow for the state of
 * the company list. loadData() copies the stored user into the labels and the logo and puts the
 * arrow at its final angle without animation. A click on the company control takes the other path:
 * changeCompanyAction() turns the arrow first and calls changeCompanyType only once the turn has
 * ended. The angle kept in the arrow view is the state both paths read, so a loadData() after a
 * finished turn with the matching flag leaves the arrow as it is.
 */
#include "screens/shell/cells/menu_header_cell.h"

#include "platform/ui/animation.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <numbers>

namespace {

const QString kDefaultCompany = QStringLiteral("DefaultCompany");

// The company control: the names and the arrow, one press area.
class CompanyControl : public QWidget {
public:
    // The action runs on release and may be empty; the owner passes a lambda that holds its own
    // pointer, which works because this control is its child.
    CompanyControl(QWidget* parent, std::function<void()> action)
        : QWidget(parent)
        , action_(std::move(action))
    {
        setObjectName(QStringLiteral("btnChangeCompany"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the press keeps it from travelling on to the row behind the control.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The widget that took the press also gets the release when the pointer has moved away, so
        // the position is tested: dragging out before letting go cancels the click.
        if (rect().contains(event->position().toPoint()) && action_)
            action_();
    }

private:
    std::function<void()> action_;
};

}  // namespace

MenuHeaderArrowView::MenuHeaderArrowView(const QImage& image, QWidget* parent)
    : QWidget(parent)
    , image_(image)
{
    setObjectName(QStringLiteral("imgArrow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuHeaderArrowView::setAngle(double angle)
{
    angle_ = angle;
    update();
}

void MenuHeaderArrowView::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin moves to the centre of the view before the rotation, so that the picture, drawn
    // from minus half its size, turns about its own middle.
    painter.translate(width() / 2.0, height() / 2.0);
    // The angle is kept in radians while QPainter takes degrees: pi becomes 180.
    painter.rotate(angle_ * 180.0 / std::numbers::pi);
    // Pixels are converted to logical units: 32 pixels at a ratio of 2 are drawn 16 units wide.
    const QSizeF size = QSizeF(image_.size()) / image_.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), image_);
}

MenuHeaderCell::MenuHeaderCell(QWidget* parent, const MenuHeaderCellStyle& st)
    : TableViewCell(parent)
    , st_(st)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The automatic fill paints with the palette's Window colour, so both settings are needed.
    palette.setColor(QPalette::Window, st_.backgroundColor);
    setPalette(palette);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 24, 8, 16);
    row->setSpacing(12);
    imgPhoto_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFill);
    imgPhoto_->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto_->setFixedSize(st_.logoSize, st_.logoSize);
    // Half the side makes the square a circle: 56 gives a radius of 28.
    platform::ui::Layer::of(imgPhoto_)->setCornerRadius(st_.logoSize / 2.0);
    platform::ui::Layer::of(imgPhoto_)->setMasksToBounds(true);
    row->addWidget(imgPhoto_, 0, Qt::AlignTop);

    // The company control: the names and the arrow.
    btnCompany_ = new CompanyControl(this, [this] { changeCompanyAction(); });
    auto* names = new QHBoxLayout(btnCompany_);
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(6);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    lblCompany_ = new QLabel(btnCompany_);
    lblCompany_->setObjectName(QStringLiteral("lblCompany"));
    lblCompany_->setFont(UIFontExt::customBoldFont(16));
    lblCompany_->setWordWrap(true);
    lblUser_ = new QLabel(btnCompany_);
    lblUser_->setObjectName(QStringLiteral("lblUser"));
    lblUser_->setFont(UIFontExt::customRegularFont(13));
    for (auto [label, color] : {std::pair{lblCompany_, st_.textColor}, std::pair{lblUser_, st_.userTextColor}}) {
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, color);
        label->setPalette(text);
        // Clicks pass through the labels to the company control, which makes the whole area one
        // target.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    column->addWidget(lblCompany_);
    column->addWidget(lblUser_);
    names->addLayout(column, 1);
    const QImage arrow = UIImageExt::changeTintColor(
        UIImageExt::renderedImageNamed(QStringLiteral("ArrowDown"), QSize(st_.arrowSize, st_.arrowSize), 2.0), Qt::white);
    imgArrow_ = new MenuHeaderArrowView(arrow, btnCompany_);
    // The 8 extra units leave room for the corners during the turn: a 16-unit square has a
    // diagonal of about 22.6, which fits in 24.
    imgArrow_->setFixedSize(st_.arrowSize + 8, st_.arrowSize + 8);
    names->addWidget(imgArrow_, 0, Qt::AlignVCenter);
    row->addWidget(btnCompany_, 1);

    btnSetting_ = new QToolButton(this);
    btnSetting_->setObjectName(QStringLiteral("btnSetting"));
    btnSetting_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Settings"), Qt::white));
    btnSetting_->setIconSize(QSize(22, 22));
    btnSetting_->setAutoRaise(true);
    btnSetting_->setFocusPolicy(Qt::NoFocus);
    btnSetting_->setCursor(Qt::PointingHandCursor);
    row->addWidget(btnSetting_, 0, Qt::AlignTop);
    connect(btnSetting_, &QToolButton::clicked, this, &MenuHeaderCell::settingAction);
}

void MenuHeaderCell::loadData(bool isShowingCompanyType)
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user) {
        imgPhoto_->setImage(UIImageExt::imageNamed(kDefaultCompany));
    } else {
        const std::shared_ptr<Company> company = user->selectedCompany;
        lblCompany_->setText(company && !company->name.isNull() ? company->name : QString(""));
        lblUser_->setText(user->name.isNull() ? QString("") : user->name);
        loadCompanyLogo(imgPhoto_, company ? company->logo : QString());
    }
    // The angle is set only when it disagrees with the flag. Any angle other than 0 counts as
    // turned, one in the middle of an animation included.
    if (isShowingCompanyType && !imgArrow_->isTransformed())
        imgArrow_->setAngle(std::numbers::pi);
    else if (!isShowingCompanyType && imgArrow_->isTransformed())
        imgArrow_->setAngle(0.0);
}

void MenuHeaderCell::loadCompanyLogo(platform::ui::ImageView* view, const QString& url)
{
    const QIcon placeholder = UIImageExt::imageNamed(kDefaultCompany);
    // An empty address becomes an empty QUrl, and strict parsing makes a malformed one invalid
    // instead of repairing it.
    platform::ui::ImageLoader::shared().setImage(view, url.isEmpty() ? QUrl() : QUrl(url, QUrl::StrictMode), placeholder);
}

void MenuHeaderCell::changeCompanyAction()
{
    const double from = imgArrow_->angle();
    const double to = imgArrow_->isTransformed() ? 0.0 : std::numbers::pi;
    // The animation can outlast the row, so both callbacks go through a guarded pointer and do
    // nothing once the row is gone.
    QPointer<MenuHeaderCell> self(this);
    platform::ui::Animation::animate(
        imgArrow_, "arrowTurn", st_.turnMs,
        [self, from, to](double t) {
            // Linear between the two ends: closing from pi to 0, t = 0.25 gives 0.75 pi. The last
            // step stores the exact target, because isTransformed() compares with 0.0 without a
            // tolerance.
            if (self)
                self->imgArrow_->setAngle(t >= 1.0 ? to : from + (to - from) * t);
        },
        [self] {
            if (self && self->changeCompanyType)
                self->changeCompanyType();
        });
}

void MenuHeaderCell::settingAction()
{
    if (gotoSetting)
        gotoSetting();
}
