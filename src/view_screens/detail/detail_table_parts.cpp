/*
 * Builds the shared pieces of the detail screens: the header bar frame, the table set-up, the
 * other-information cells, section headers, the last-updated footer and the panel shadows. A
 * screen calls buildChrome to get its column, puts its table there and wires it with bindTable,
 * which registers the cell kinds that otherInfoCell later dequeues. A read must be bracketed by
 * startReading and endReading with the same refresh flag, and leave or leaveAfterDelete takes the
 * screen away. The functions keep no state between calls; callbacks live in the widgets or helper
 * objects they serve.
 */
#include "view_screens/detail/detail_table_parts.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/show_title_content_cell.h"
#include "components/view_layer_ext.h"
#include "models/title_content_object.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/transaction/detail/totals_panel.h"
#include "platform/system_time_zone.h"
#include "utils/constants_date_format.h"
#include "utils/date_ext.h"
#include "utils/string_ext.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"
#include "view_screens/detail/sale_detail_header_view.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kBarButtonIconSize = 24;
constexpr int kBarButtonWidth = 40;

}  // namespace

namespace DetailTableParts {

// The kind of row is chosen by comparing the entry's title with the localized text, so whoever
// builds the entries must take the titles from these same keys in the same language. If the tags
// or photo cell cannot be dequeued, control falls through to the plain title-and-content cell; the
// result is null when that one is missing too.
platform::ui::TableViewCell* otherInfoCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                           const TitleContentObject& info, const TransInvoice& document,
                                           TagsTableViewCellDelegate* tagsDelegate,
                                           PhotoListTableViewCellDelegate* photosDelegate)
{
    if (info.title == platform::localized("TransactionDetail-Tags")) {
        if (auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath)) {
            // Set on every use, since a dequeued cell may have served elsewhere, and set before
            // loadData so that the load already finds it.
            cell->isShowAddTags = false;
            cell->setDelegate(tagsDelegate);
            cell->loadData(document.tagList);
            return cell;
        }
    } else if (info.title == platform::localized("Attachment")) {
        if (auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath)) {
            cell->isShowAddAttachment = false;
            cell->setDelegate(photosDelegate);
            cell->loadData(document.attachments);
            return cell;
        }
    }
    auto* cell = tableView->dequeueCell<ShowTitleContentCell>(indexPath);
    if (cell)
        cell->loadData(info.title, info.content, false, true);
    return cell;
}

namespace {

// Hands a header's taps to a closure: the header's delegate, living as long as the header.
class SectionHeaderAnswer : public QObject, public SaleDetailHeaderViewDelegate {
    Q_OBJECT
    Q_INTERFACES(SaleDetailHeaderViewDelegate)
public:
    // The owner becomes the QObject parent, which deletes this object with it; nobody else has to
    // keep or free the pointer.
    SectionHeaderAnswer(QObject* owner, std::function<void(bool)> clicked)
        : QObject(owner), clicked_(std::move(clicked))
    {
    }
    void clickHeader(bool isOpened, qint64) override
    {
        if (clicked_)
            clicked_(isOpened);
    }

private:
    std::function<void(bool)> clicked_;
};

}  // namespace

QWidget* sectionHeader(const HeaderObject& header, std::function<void(bool isOpened)> clicked)
{
    auto* view = BaseView::create<SaleDetailHeaderView>();
    view->loadData(header.name, header.subtitle, header.isExpand);
    // Parented to the view it answers for, so the raw pointer given to setDelegate stays valid for
    // as long as the header can be tapped.
    view->setDelegate(new SectionHeaderAnswer(view, std::move(clicked)));
    return view;
}

// Relabels the wall clock instead of converting it. With readZone at UTC+7, an updatedAt of 03:00
// UTC has the wall clock 10:00 there; the result is 10:00 UTC, which a UTC+7 device then shows as
// 17:00. An invalid input gives an invalid QDateTime.
QDateTime lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone)
{
    if (!updatedAt.isValid())
        return QDateTime();
    const QDateTime wallClock = updatedAt.toTimeZone(readZone);
    return QDateTime(wallClock.date(), wallClock.time(), QTimeZone::utc());
}

QString lastUpdatedText(const TransInvoice& document)
{
    return DateExt::formattedDate(lastUpdatedInstant(document.updatedAt, platform::SystemTimeZone::current()),
                                  kDateFormat3);
}

QWidget* lastUpdatedFooter(const TransInvoice& document, bool showHistory, qint64 index, QObject* delegate)
{
    const auto capitalised = [](const char* key) {
        return StringExt::capitalizingFirstLetter(platform::localized(QLatin1String(key)));
    };
    auto* footer = BaseView::create<SaleDetailFooterView>();
    // Hides just the button; the last-updated text below is loaded either way.
    footer->button->setVisible(showHistory);
    footer->setIndex(index);
    footer->loadData(capitalised("Common-LastUpdated"), lastUpdatedText(document),
                     capitalised("TransactionDetail-ViewHistory"));
    footer->setDelegate(delegate);
    return footer;
}

QPushButton* barButton(QWidget* bar, const QString& name, const QString& image, int height,
                       std::function<void()> action)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(name);
    // Without focus a click on the bar does not take the keyboard focus from the widget that has
    // it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(UIImageExt::imageNamedWithColor(image, Qt::white));
    button->setIconSize(QSize(kBarButtonIconSize, kBarButtonIconSize));
    button->setFixedSize(kBarButtonWidth, height);
    KitStyles::iconButton(button);
    // The button is also the context object, so the connection and the moved closure go away with
    // it. An empty action is accepted and makes the tap do nothing.
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] {
        if (action)
            action();
    });
    return button;
}

Chrome buildChrome(platform::ui::ViewController* screen, std::function<void()> back)
{
    Chrome chrome;
    // Installs itself as the layout of the screen. A widget holds one layout at a time, so the
    // screen must not have one already when buildChrome is called.
    auto* root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    chrome.mainView = BaseView::create<BaseScreenView>(screen);
    chrome.mainView->setObjectName(QStringLiteral("mainView"));
    platform::ui::setBackgroundColor(chrome.mainView, UIColorExt::pageGroundColor());
    root->addWidget(chrome.mainView);
    chrome.column = new QVBoxLayout(chrome.mainView);
    chrome.column->setContentsMargins(0, 0, 0, 0);
    chrome.column->setSpacing(0);

    chrome.headerBar = new QWidget(chrome.mainView);
    chrome.headerBar->setObjectName(QStringLiteral("headerBar"));
    // The bar reaches up behind the top inset: with an inset of 47 it is 47 + 44 = 91 high. The
    // buttons and the title are 44 high and bottom-aligned, which keeps them below the inset.
    chrome.headerBar->setFixedHeight(int(Helpers::getTopPadding()) + kBarHeight);
    platform::ui::setBackgroundColor(chrome.headerBar, UIColorExt::navyBlueColor());
    chrome.bar = new QHBoxLayout(chrome.headerBar);
    chrome.bar->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, 0);
    chrome.bar->setSpacing(kPaddingTiny);
    chrome.backButton =
        barButton(chrome.headerBar, QStringLiteral("backButton"), QStringLiteral("ArrowLeft"), kBarHeight, std::move(back));
    chrome.bar->addWidget(chrome.backButton, 0, Qt::AlignBottom);
    chrome.titleLabel = new LKLabel(chrome.headerBar, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, Qt::white));
    chrome.titleLabel->setObjectName(QStringLiteral("titleLabel"));
    chrome.titleLabel->setWordWrap(false);
    chrome.titleLabel->setFixedHeight(kBarHeight);
    // The stretch of 1 gives the title all the spare width, which pushes buttons added later to
    // the right-hand edge.
    chrome.bar->addWidget(chrome.titleLabel, 1, Qt::AlignBottom);
    // Added before the column is handed out, so that what the screen appends lands under the bar.
    chrome.column->addWidget(chrome.headerBar);
    return chrome;
}

QPushButton* addBarButton(const Chrome& chrome, const QString& name, const QString& image, std::function<void()> action)
{
    QPushButton* button = barButton(chrome.headerBar, name, image, kBarHeight, std::move(action));
    // A hidden widget takes no room in a Qt layout, so the title spans the full width until the
    // screen shows the button.
    button->hide();
    chrome.bar->addWidget(button, 0, Qt::AlignBottom);
    return button;
}

void hideNavigationBar(platform::ui::ViewController* screen)
{
    if (platform::ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr)
        navigation->setNavigationBarHidden(true);
}

void giveBackNavigationBar(platform::ui::ViewController* screen)
{
    platform::ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    // With something presented over the screen, the user has not left it; bringing the navigation
    // bar back then would put it above the screen's own bar.
    if (navigation && !screen->presentedViewController())
        navigation->setNavigationBarHidden(false);
}

void bindTable(platform::ui::TableView* table, platform::ui::TableViewDataSource* source,
               platform::ui::TableViewDelegate* delegate, std::function<void()> refresh)
{
    // Registration comes before the data source is set, so that a table asking for rows straight
    // away already knows these cell kinds.
    table->registerCell<ShowTitleContentCell>();
    table->registerCell<TagsTableViewCell>();
    table->registerCell<PhotoListTableViewCell>();
    table->setRowHeight(platform::ui::TableView::kAutomaticDimension);
    table->addPullToRefresh(std::move(refresh));
    table->setDataSource(source);
    table->setDelegate(delegate);
}

void startReading(BaseScreenView* mainView, platform::ui::TableView* table, bool refresh)
{
    if (!refresh)
        mainView->setActivityIndicatorVisible(true, true, false, platform::ui::fillWidget(table));
}

// Needs the flag that startReading was given: with a different one the indicator would stay on, or
// the pull-to-refresh spinner would keep turning.
void endReading(BaseScreenView* mainView, platform::ui::TableView* table, bool refresh)
{
    if (!refresh) {
        mainView->setActivityIndicatorVisible(false);
        return;
    }
    if (platform::ui::ScrollActionControl* pull = table->pullToRefreshControl())
        pull->stopAnimating();
}

// False as well for a null screen, a screen outside a navigation stack and an empty stack.
bool isFirstOfStack(const platform::ui::ViewController* screen)
{
    platform::ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    return navigation && !navigation->viewControllers().isEmpty() && navigation->viewControllers().first() == screen;
}

void leave(platform::ui::ViewController* screen)
{
    platform::ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation)
        return;
    // The first screen has nothing beneath it to pop to, so its whole stack is dismissed.
    if (isFirstOfStack(screen))
        navigation->dismissViewController(true);
    else
        navigation->popViewController(true);
}

void leaveAfterDelete(platform::ui::ViewController* screen, const std::function<bool()>& tellOpener)
{
    // The opener may remove and destroy the screen while it is being told. The guarded pointer
    // turns null in that case, and the raw one must not be touched before this check.
    const QPointer<platform::ui::ViewController> self(screen);
    const bool told = tellOpener && tellOpener();
    if (!self)
        return;
    platform::ui::NavigationController* navigation = screen->navigationController();
    // The opener may already have popped the screen or put another on top; popping now would take
    // away the wrong one.
    if (!navigation || navigation->topViewController() != screen)
        return;
    if (isFirstOfStack(screen))
        navigation->dismissViewController(true);
    else if (!told)
        navigation->popViewController(true);
}

void keepPanelClearOfHomeIndicator(TotalsPanel* panel)
{
    // The inset is rounded to the nearest whole number, so 33.6 becomes 34 where a plain cast
    // would give 33.
    if (panel)
        panel->keepClearOfHomeIndicator(int(std::lround(Helpers::getBottomPadding())),
                                        kApproveViewHeightWithHomeIndicator);
}

namespace {

constexpr qreal kShadowOpacity = 0.3;
constexpr qreal kShadowBlur = 10;
constexpr qreal kShadowSpread = 0.2;

QColor darkTextAt(qreal alpha)
{
    QColor color = UIColorExt::darkTextColor();
    // The alpha runs from 0 to 1 and belongs to the colour; the shadow's opacity is passed on
    // separately.
    color.setAlphaF(alpha);
    return color;
}

}  // namespace

void giveAmountsPanelShadow(QWidget* panel, qreal colorAlpha, qreal x)
{
    if (!panel)
        return;
    platform::ui::Layer* layer = platform::ui::Layer::of(panel);
    // Clips the panel's layer before the shadow is applied; giveCardShadow leaves the clipping of
    // its card alone.
    layer->setMasksToBounds(true);
    CALayerExt::applySketchShadowWidthHeight(layer, darkTextAt(colorAlpha), kShadowOpacity, x, 0, kShadowBlur,
                                             kShadowSpread);
}

void giveCardShadow(QWidget* card)
{
    if (!card)
        return;
    constexpr qreal kCardColorAlpha = 0.1;
    CALayerExt::applySketchShadowWidthHeight(platform::ui::Layer::of(card), darkTextAt(kCardColorAlpha), kShadowOpacity,
                                             0, 0, kShadowBlur, kShadowSpread);
}

}  // namespace DetailTableParts

#include "detail_table_parts.moc"
