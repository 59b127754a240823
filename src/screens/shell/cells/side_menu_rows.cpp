/*
 * Builds and fills the menu's section, company and header rows. Each row creates its children in
 * initialization(), and its load method calls runInitialization() before it touches them, then
 * copies in the new content. Section and company rows also store a flag that paintEvent() reads to
 * draw the blue mark, which is why their load methods end with update(). The header row reads the
 * signed-in user itself and reports clicks through two callbacks that the owner may leave unset.
 */
#include "screens/shell/cells/side_menu_rows.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowMargin = 16;
constexpr int kRowVerticalMargin = 12;
constexpr int kIconSize = 20;
constexpr int kLogoSize = 70;
constexpr int kArrowSize = 11;
constexpr int kSettingSize = 20;
constexpr qint64 kRowTextSize = 3;  // 16 points

// The text is white in both states; only the weight tells a marked row from the others.
LKLabelStyle rowTextStyle(bool bold)
{
    return LKLabelStyle::forSizeCode(kRowTextSize, bold ? LabelWeight::Bold : LabelWeight::Regular, Qt::white);
}

// Paints the row blue while it is marked, clear otherwise (the menu's navy shows through).
void paintMark(QWidget* row, bool marked)
{
    // Returning before a painter exists leaves an unmarked row untouched.
    if (!marked)
        return;
    // The painter is local, so it has finished with the row when this function returns and the
    // caller goes on to the base class's painting.
    QPainter painter(row);
    painter.fillRect(row->rect(), UIColorExt::blueColor());
}

// The white arrow, pointing up (turned by half a turn) in company mode.
QIcon arrowImage(bool turned)
{
    return UIImageExt::imageNamedWithColor(turned ? QStringLiteral("ArrowUp") : QStringLiteral("ArrowDown"), Qt::white);
}

}  // namespace

// --- Section row ---

SideMenuTableCell::SideMenuTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

// The layout and children are made here and not in the constructor, so the pointers stay null
// until this has run.
void SideMenuTableCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kRowMargin, kRowVerticalMargin, kRowMargin, kRowVerticalMargin);
    row->setSpacing(kRowMargin);
    imgIcon_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(kIconSize, kIconSize);
    lblTitleName_ = new LKLabel(this, rowTextStyle(false));
    lblTitleName_->setObjectName(QStringLiteral("lblTitleName"));
    row->addWidget(imgIcon_);
    // The stretch gives the title all the width the fixed-size icon leaves.
    row->addWidget(lblTitleName_, 1);
}

void SideMenuTableCell::loadTitle(const QString& title, const QString& iconName, bool active)
{
    // This must come first: the label and the icon used below are created by initialization().
    runInitialization();
    active_ = active;
    lblTitleName_->setText(title);
    // The style is applied on each load, so a row that was active before returns to the regular
    // weight.
    lblTitleName_->applyStyle(rowTextStyle(active));
    imgIcon_->setImage(UIImageExt::imageNamed(iconName));
    update();
}

void SideMenuTableCell::paintEvent(QPaintEvent* event)
{
    // The mark goes down before the base class paints; the icon and the title are child widgets
    // and are drawn above it.
    paintMark(this, active_);
    BaseTableViewCell::paintEvent(event);
}

// --- Company row ---

SideMenuCompanyRow::SideMenuCompanyRow(QWidget* parent) : BaseTableViewCell(parent) {}

void SideMenuCompanyRow::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kRowMargin, kRowVerticalMargin, kRowMargin, kRowVerticalMargin);
    lblTitleName_ = new LKLabel(this, rowTextStyle(false));
    lblTitleName_->setObjectName(QStringLiteral("lblTitleName"));
    row->addWidget(lblTitleName_, 1);
}

void SideMenuCompanyRow::loadTitle(const QString& name, bool selected)
{
    runInitialization();
    // Kept for paintEvent(), which runs later and has no other way to know that the company is
    // selected.
    selectedCompany_ = selected;
    lblTitleName_->setText(name);
    lblTitleName_->applyStyle(rowTextStyle(selected));
    update();
}

void SideMenuCompanyRow::paintEvent(QPaintEvent* event)
{
    paintMark(this, selectedCompany_);
    BaseTableViewCell::paintEvent(event);
}

// --- Header row ---

SideMenuHeaderRow::SideMenuHeaderRow(QWidget* parent) : BaseTableViewCell(parent) {}

void SideMenuHeaderRow::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kRowMargin, kRowMargin, kRowMargin, kRowMargin);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    btnSetting_ = new QToolButton(this);
    btnSetting_->setObjectName(QStringLiteral("btnSetting"));
    btnSetting_->setAutoRaise(true);
    btnSetting_->setCursor(Qt::PointingHandCursor);
    btnSetting_->setIcon(UIImageExt::imageNamed(QStringLiteral("Settings")));
    btnSetting_->setIconSize(QSize(kSettingSize, kSettingSize));
    btnSetting_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(btnSetting_, &QToolButton::clicked, this, [this] {
        // Calling an empty std::function throws, and this one is empty until the owner assigns it.
        if (gotoSetting)
            gotoSetting();
    });
    imgLogo_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFill);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setFixedSize(kLogoSize, kLogoSize);
    platform::ui::Layer::of(imgLogo_)->setBackgroundColor(UIColorExt::lightGreyColor());
    // Half of 70 gives a radius of 35, so the grey ground behind the logo is a circle.
    platform::ui::Layer::of(imgLogo_)->setCornerRadius(kLogoSize / 2.0);
    top->addWidget(btnSetting_, 0, Qt::AlignTop | Qt::AlignLeft);
    top->addStretch(1);
    top->addWidget(imgLogo_);
    top->addStretch(1);
    // An empty space as wide as the settings button balances it, so the logo sits in the middle of
    // the row. Leaving layout spacing aside, with 268 units and a 26-unit button each stretch gets
    // (268 - 26 - 70 - 26) / 2 = 73, and the logo's centre is at 26 + 73 + 35 = 134, half of 268.
    top->addSpacing(btnSetting_->sizeHint().width());
    column->addLayout(top);

    companyArea_ = new QWidget(this);
    companyArea_->setObjectName(QStringLiteral("companyArea"));
    companyArea_->setCursor(Qt::PointingHandCursor);
    // A plain QWidget has no clicked signal, so its mouse events are watched in eventFilter().
    companyArea_->installEventFilter(this);
    auto* company = new QHBoxLayout(companyArea_);
    company->setContentsMargins(0, 0, 0, 0);
    company->setSpacing(6);
    lblCompany_ = new LKLabel(companyArea_, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    lblCompany_->setObjectName(QStringLiteral("lblCompany"));
    lblCompany_->setAccessibleName(QStringLiteral("account_company_name"));
    // The label and the arrow let the mouse through, so a release over either of them reaches the
    // company area and its filter.
    lblCompany_->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgArrow_ = new platform::ui::ImageView(companyArea_, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgArrow_->setObjectName(QStringLiteral("imgArrow"));
    imgArrow_->setFixedSize(kArrowSize, kArrowSize);
    imgArrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Equal stretches on both sides keep the name and the arrow together in the centre.
    company->addStretch(1);
    company->addWidget(lblCompany_);
    company->addWidget(imgArrow_);
    company->addStretch(1);
    column->addWidget(companyArea_);

    lblUser_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::blueColor(),
                                                           Qt::AlignCenter));
    lblUser_->setObjectName(QStringLiteral("lblUser"));
    lblUser_->setAccessibleName(QStringLiteral("account_full_name"));
    column->addWidget(lblUser_);
}

void SideMenuHeaderRow::loadData(bool companyMode)
{
    runInitialization();
    companyMode_ = companyMode;
    const std::shared_ptr<User> user = User::defaultUser();
    // Without a user there is no company either, and both labels are then cleared instead of
    // keeping the previous account's names.
    const std::shared_ptr<Company> company = user ? user->selectedCompany : nullptr;
    lblCompany_->setText(company ? company->name : QString());
    lblUser_->setText(user ? user->name : QString());
    // Remote logos are not loaded here yet: every company shows the default picture.
    imgLogo_->setImage(UIImageExt::imageNamed(QStringLiteral("DefaultCompany")));
    // The arrow is exchanged for the other picture at once, with no turning animation.
    imgArrow_->setImage(arrowImage(companyMode));
}

bool SideMenuHeaderRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == companyArea_ && event->type() == QEvent::MouseButtonRelease) {
        auto* release = static_cast<QMouseEvent*>(event);
        // The position is relative to the company area. A release outside it, after dragging away,
        // or with another button does not count as a click and goes on to the base class.
        if (release->button() == Qt::LeftButton && companyArea_->rect().contains(release->position().toPoint())) {
            if (changeCompanyType)
                changeCompanyType();
            // The click ends here even when no callback is set; the company area itself does not
            // see the release.
            return true;
        }
    }
    return BaseTableViewCell::eventFilter(watched, event);
}
