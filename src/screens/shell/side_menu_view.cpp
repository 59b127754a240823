/*
 * Lays out a scrolling panel, with a header of logo, company and user name above a menu table, and
 * turns taps into delegate calls. Titles, icons, active marks and counts are asked of the data
 * source; only the row counts are kept, in tempMenuCount_, until reloadData drops them. The table
 * never scrolls itself: its height follows its content and the outer scroll area moves everything
 * together. The setters and reloadData use the widgets unchecked, so initialization has to run
 * first.
 */
#include "screens/shell/side_menu_view.h"

#include "components/lk_label.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/cells/menu_header_cell.h"
#include "screens/shell/cells/side_menu_cell.h"
#include "screens/shell/cells/side_menu_header.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr int kMargin = 16;  // the standard margin
constexpr int kUserTop = 8;

}  // namespace

SideMenuView::SideMenuView(QWidget* parent)
    : BaseScreenView(parent)
{
}

SideMenuView::~SideMenuView() = default;

// Compares the longer side, so the answer is the same in portrait and landscape. A longer side of
// 812 gives 16 * 0.6 = 9.6; any other size gives 32.
double SideMenuView::headerTopSpacing()
{
    const auto& screen = platform::Screen::main();
    return std::max(screen.width(), screen.height()) == 812 ? kMargin * 0.6 : kMargin * 2.0;
}

void SideMenuView::initialization()
{
    BaseScreenView::initialization();
    // The widgets are created after the base class has done its own set-up.
    build();
}

void SideMenuView::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::navyBlueColor());
    const QMargins safeArea = platform::Screen::main().safeAreaInsets();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, safeArea.top(), 0, safeArea.bottom());

    scrollView_ = new QScrollArea(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    scrollView_->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, so the panel scrolls only vertically.
    scrollView_->setWidgetResizable(true);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    platform::ui::setBackgroundColor(content, UIColorExt::navyBlueColor());
    platform::ui::setBackgroundColor(scrollView_->viewport(), UIColorExt::navyBlueColor());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, kTableBottom);
    column->setSpacing(0);
    outer->addWidget(scrollView_);

    // Rounded once and used for both the header's margin and the gear's position, so the logo and
    // the gear start at the same height: 9.6 becomes 10 for both.
    const int top = int(std::lround(headerTopSpacing()));
    containerHeader_ = new QWidget(content);
    containerHeader_->setObjectName(QStringLiteral("containerHeader"));
    auto* header = new QVBoxLayout(containerHeader_);
    header->setContentsMargins(kMargin, top, kMargin, 0);
    header->setSpacing(0);

    imgProfile_ = new platform::ui::ImageView(containerHeader_, platform::ui::ImageView::ContentMode::ScaleAspectFill);
    imgProfile_->setObjectName(QStringLiteral("imgProfile"));
    imgProfile_->setFixedSize(kLogoSize, kLogoSize);
    platform::ui::Layer::of(imgProfile_)->setBackgroundColor(UIColorExt::separatorGreyColor());  // the toolkit's light grey
    // A radius of half the side makes the square a circle, and the mask below clips the picture to
    // it.
    platform::ui::Layer::of(imgProfile_)->setCornerRadius(kLogoSize / 2.0);
    platform::ui::Layer::of(imgProfile_)->setMasksToBounds(true);
    header->addWidget(imgProfile_, 0, Qt::AlignHCenter);
    header->addSpacing(kMargin);

    containerCompany_ = new QWidget(containerHeader_);
    containerCompany_->setObjectName(QStringLiteral("containerCompany"));
    auto* company = new QHBoxLayout(containerCompany_);
    // The left margin is as wide as the arrow on the right, which offsets most of the arrow's pull
    // on the centred name.
    company->setContentsMargins(kArrowSize, 0, 0, 0);
    company->setSpacing(kMargin);
    lblCompanyName_ = new LKLabel(containerCompany_, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    lblCompanyName_->setObjectName(QStringLiteral("lblCompanyName"));
    lblCompanyName_->setWordWrap(true);
    company->addWidget(lblCompanyName_, 1);
    const QImage arrow = UIImageExt::changeTintColor(
        UIImageExt::renderedImageNamed(QStringLiteral("ArrowDown"), QSize(kArrowSize, kArrowSize), 2.0), Qt::white);
    imgCompanyDropdown_ = new MenuHeaderArrowView(arrow, containerCompany_);
    imgCompanyDropdown_->setObjectName(QStringLiteral("imgCompanyDropdown"));
    imgCompanyDropdown_->setFixedSize(kArrowSize, kArrowSize);
    company->addWidget(imgCompanyDropdown_, 0, Qt::AlignVCenter);
    header->addWidget(containerCompany_);
    header->addSpacing(kUserTop);

    lblUserName_ = new LKLabel(containerHeader_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::blueColor(), Qt::AlignCenter));
    lblUserName_->setObjectName(QStringLiteral("lblUserName"));
    header->addWidget(lblUserName_);

    // The settings control sits over the header's top-left corner.
    containerOptionGear_ = new QWidget(containerHeader_);
    containerOptionGear_->setObjectName(QStringLiteral("containerOptionGear"));
    // The gear's area is placed by a fixed rectangle and not by the header's layout, so it takes
    // no room from the logo. It is created after the header's other children and therefore lies
    // above them.
    platform::ui::pin(containerOptionGear_, [](const QWidget*) { return QRect(0, 0, kGearArea, kGearArea); });
    imgOptionGear_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Settings")),
                                                 platform::ui::ImageView::ContentMode::ScaleAspectFit, containerOptionGear_);
    imgOptionGear_->setObjectName(QStringLiteral("imgOptionGear"));
    platform::ui::pin(imgOptionGear_, [top](const QWidget*) { return QRect(kMargin, top, kGearSize, kGearSize); });
    column->addWidget(containerHeader_);
    column->addSpacing(kMargin);

    tblMenu_ = new TableView(content);
    tblMenu_->setObjectName(QStringLiteral("tblMenu"));
    // Scrolling inside the table would compete with the scroll area around it.
    tblMenu_->setScrollEnabled(false);
    for (QWidget* ground : {static_cast<QWidget*>(tblMenu_), tblMenu_->viewport()})
        platform::ui::setBackgroundColor(ground, UIColorExt::navyBlueColor());
    tblMenu_->setEstimatedRowHeight(44);
    tblMenu_->registerCell<SideMenuCell>();
    tblMenu_->setDataSource(this);
    tblMenu_->setDelegate(this);
    // The table starts with no height and grows when it first reports a content size.
    tblMenu_->setFixedHeight(0);
    // The table is as high as its content.
    connect(tblMenu_, &platform::ui::ScrollView::contentSizeChanged, this,
            [this](const QSize& size) { tblMenu_->setFixedHeight(size.height()); });
    column->addWidget(tblMenu_);
    column->addStretch(1);
    // The scroll area takes ownership of the content, whose layout has to be in place by now.
    scrollView_->setWidget(content);

    // Children are watched as well as their containers, because a press is delivered to the
    // innermost widget first.
    for (QWidget* tappable : {containerOptionGear_, static_cast<QWidget*>(imgOptionGear_), static_cast<QWidget*>(lblCompanyName_),
                              containerCompany_, static_cast<QWidget*>(lblUserName_)}) {
        tappable->installEventFilter(this);
        tappable->setCursor(Qt::PointingHandCursor);
    }
    // Shows the logo view's state for an empty URL until setCompanyImageURL supplies one.
    MenuHeaderCell::loadCompanyLogo(imgProfile_, QString());
}

bool SideMenuView::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid only for mouse events. The action runs on
    // the press, not on the release.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == containerOptionGear_ || watched == imgOptionGear_) {
            optionAction();
            // Returning true consumes the press. Otherwise it could travel on from the gear image
            // to its container, which is watched too, and run the action twice.
            return true;
        }
        if (watched == lblCompanyName_ || watched == containerCompany_ || watched == lblUserName_) {
            companyAction();
            return true;
        }
    }
    return BaseScreenView::eventFilter(watched, event);
}

void SideMenuView::optionAction()
{
    if (auto* target = delegate())
        target->optionDidClick();
}

// An owner that takes the tap sees the arrow turn over (or back) in 0.2 seconds.
void SideMenuView::companyAction()
{
    auto* target = delegate();
    // When companyDidClick returns false, the arrow stays as it is, so it turns only if the owner
    // took the tap.
    if (!target || !target->companyDidClick())
        return;
    // The turn starts from the current angle, so a tap during a running turn causes no jump.
    const double from = imgCompanyDropdown_->angle();
    const double to = imgCompanyDropdown_->isTransformed() ? 0.0 : std::numbers::pi;
    QPointer<MenuHeaderArrowView> arrow(imgCompanyDropdown_);
    platform::ui::Animation::animate(imgCompanyDropdown_, "arrowTurn", kArrowTurnMs, [arrow, from, to](double t) {
        // At the end the target is set exactly, with no rounding left over. Halfway from 0 to pi
        // the angle is pi / 2.
        if (arrow)
            arrow->setAngle(t >= 1.0 ? to : from + (to - from) * t);
    });
}

void SideMenuView::setSelectedCompany(const QString& name)
{
    lblCompanyName_->setText(name);
}

void SideMenuView::setUser(const QString& name)
{
    lblUserName_->setText(name);
}

void SideMenuView::setCompanyImageURL(const QString& url)
{
    MenuHeaderCell::loadCompanyLogo(imgProfile_, url);
}

void SideMenuView::shouldAdjustView()
{
    // Puts the arrow back to its resting angle at once, without a turn.
    imgCompanyDropdown_->setAngle(0.0);
}

// The old counts are dropped and asked for again before the table reloads, so the table reads the
// new ones. The panel then returns to the top.
void SideMenuView::reloadData()
{
    tempMenuCount_.clear();
    fillGroupCounts();
    tblMenu_->reloadData();
    scrollView_->verticalScrollBar()->setValue(0);
    updateGeometry();
}

// Follows the table's last reported content height, and is 0 before the first report.
int SideMenuView::heightTblMenu() const
{
    return tblMenu_->height();
}

// --- Row counts ---

// The groups are counted once until the next reload: as many zeros (not asked yet) as there are.
void SideMenuView::countGroups()
{
    if (tempMenuCount_.isEmpty() && dataSource()) {
        // Without an answer the list stays empty and the question is put again on the next call;
        // zero groups has the same effect. A negative count is raised to 0, since a list cannot
        // have a negative size.
        if (const auto groups = dataSource()->numberOfMenuGroups())
            tempMenuCount_ = QList<qint64>(std::max<qint64>(0, *groups), 0);
    }
}

// Asks for the row counts ahead of the table's reload. The returned values are dropped because
// rowCount stores them itself.
void SideMenuView::fillGroupCounts()
{
    countGroups();
    for (int group = 0; group < tempMenuCount_.size(); ++group)
        rowCount(group);
}

// A group whose count is not known yet (0 or less) is asked again each time.
qint64 SideMenuView::rowCount(int group)
{
    // Covers a group index the current count does not reach, including a call made before the
    // groups are known.
    if (group < 0 || group >= tempMenuCount_.size())
        return 0;
    if (tempMenuCount_[group] <= 0 && dataSource()) {
        if (const auto rows = dataSource()->numberOfRowInMenuGroupIndex(group))
            tempMenuCount_[group] = *rows;
    }
    // The answer is stored as given but never returned below 0: a stored -1 reads as 0 and is
    // asked again, while a stored 3 is final until the next reload.
    return std::max<qint64>(0, tempMenuCount_[group]);
}

int SideMenuView::numberOfSections(TableView*)
{
    // The table may ask before reloadData has run, so the groups are counted here if needed.
    countGroups();
    return int(tempMenuCount_.size());
}

int SideMenuView::numberOfRowsInSection(TableView*, int section)
{
    return int(rowCount(section));
}

platform::ui::TableViewCell* SideMenuView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<SideMenuCell>(indexPath);
    SideMenuViewDataSource* source = dataSource();
    // A missing data source or an absent answer becomes an empty title, an empty icon and an
    // inactive row, so a reused cell is always fully set again.
    const QString title = source ? source->titleOfMenuAtIndexPath(indexPath).value_or(QString()) : QString();
    const QIcon icon = source ? source->iconOfMenuAtIndexPath(indexPath).value_or(QIcon()) : QIcon();
    const bool active = source ? source->isActiveMenuAtIndexPath(indexPath).value_or(false) : false;
    cell->configureCellWithTitleAndIconAndActive(title, icon, active);
    return cell;
}

QWidget* SideMenuView::viewForHeaderInSection(TableView*, int)
{
    auto* header = BaseView::create<SideMenuHeader>();
    header->setFixedHeight(kGroupHeaderHeight);
    return header;
}

int SideMenuView::heightForHeaderInSection(TableView*, int)
{
    return kGroupHeaderHeight;
}

void SideMenuView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The view only clears the tap's selection and reports it. The active mark changes when the
    // data source answers differently and the rows are loaded again.
    tableView->deselectRowAtIndexPath(indexPath);
    if (auto* target = delegate())
        target->menuDidClickAtIndexPath(indexPath);
}
