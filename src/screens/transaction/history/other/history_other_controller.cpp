/*
 * Shows the documents related to one document under one or two tabs, with a pager below and a
 * sliding underline in the bar. viewDidLoad() keeps a fixed order: build() makes the widgets,
 * localization() fills the titles, and setupView() adds the pager and measures those titles for
 * the underline. tabSetFor() decides both titles and pages, so a tab and its page share an index.
 * A tap sets the tab and then the pager; a swipe goes the other way, from the pager's callback to
 * setCurrentIndex(). The document has to be set before loading, because titles and pages are made
 * from it once.
 */
#include "screens/transaction/history/other/history_other_controller.h"

#include "components/base_screen_view.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/router.h"
#include "screens/transaction/history/other/history_other_page.h"
#include "screens/transaction/transaction_storyboard.h"
#include "utils/constants_font.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMenuHeight = 56;
constexpr double kTitlePoints = 14;
constexpr double kMinimumTitlePoints = 8;

// The titles and related kinds of the tabs, by the document's type.
struct TabSet {
    QString navigationKey;
    QList<std::pair<QString, qint64>> tabs;  // title key, related document type
};

// Two entries give two tabs and one entry the single tab of an expense. A type not listed gives
// none: the bar then has no titles, the pager no pages, and the screen's title is left alone.
TabSet tabSetFor(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesQuote:
        return {QStringLiteral("TransactionHistory-Sales"),
                {{QStringLiteral("TransactionType-ReceivePayment"), TransactionTypeReceivePayment},
                 {QStringLiteral("TransactionType-SalesReturn"), TransactionTypeSalesReturn}}};
    case TransactionTypePurchaseInvoice:
        return {QStringLiteral("TransactionHistory-Purchase"),
                {{QStringLiteral("TransactionType-PurchasePayment"), TransactionTypePurchasePayment},
                 {QStringLiteral("TransactionType-PurchaseReturn"), TransactionTypePurchaseReturn}}};
    case TransactionTypeExpense:
        return {QStringLiteral("TransactionHistory-Expense"),
                {{QStringLiteral("TransactionHistory-Payment"), TransactionTypeBankWithdrawal}}};
    default:
        return {};
    }
}

QFont titleFont(bool active)
{
    return UIFontExt::fontWithName(active ? Constants::FontName::sFProTextBold : Constants::FontName::sFProTextRegular,
                                   kTitlePoints);
}

// The title's font made smaller until its text fits the width of its tab.
void shrinkToFit(QLabel* label, double available)
{
    // The width is taken to grow in step with the font size: a 14-point title 250 wide in a tab of
    // 200 gets floor(14 * 200 / 250) = 11 points. At 400 wide the result would be 7, so the
    // 8-point minimum holds and the text may still be wider than the tab.
    QFont font = label->font();
    const double needed = QFontMetricsF(font).horizontalAdvance(label->text());
    if (available <= 0 || needed <= available)
        return;
    // pointSizeF() is -1 for a font sized in pixels, so the size is read, and written back below,
    // in the unit the font uses.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    const double fitted = std::max(kMinimumTitlePoints, std::floor(points * available / needed));
    if (font.pointSizeF() > 0)
        font.setPointSizeF(fitted);
    else
        font.setPixelSize(static_cast<int>(fitted));
    label->setFont(font);
}

}  // namespace

HistoryOtherController::HistoryOtherController(QWidget* parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("historyOther"));
}

void HistoryOtherController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    localization();
    setupView();
}

void HistoryOtherController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void HistoryOtherController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    layout->addWidget(vMain_);
    auto* column = new QVBoxLayout(vMain_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    vMenu_ = new QWidget(vMain_);
    vMenu_->setObjectName(QStringLiteral("vMenu"));
    vMenu_->setFixedHeight(kMenuHeight);
    platform::ui::setBackgroundColor(vMenu_, UIColorExt::dodgerBlueColor());
    vMenu_->installEventFilter(this);
    auto* tabs = new QHBoxLayout(vMenu_);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    // label is a reference to the member pointer, so each call also fills lblFirst_ or lblSecond_.
    // The stretches beside the label centre it, and the equal stretch of the tabs gives each half
    // of the bar.
    const auto makeTab = [this, tabs](const QString& name, const QString& labelName, QLabel*& label,
                                      void (HistoryOtherController::*action)()) {
        auto* tab = new QWidget(vMenu_);
        tab->setObjectName(name);
        auto* row = new QHBoxLayout(tab);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        label = new QLabel(tab);
        label->setObjectName(labelName);
        label->setAlignment(Qt::AlignCenter);
        // As wide as its text, or as the tab when the text is wider (its font then shrinks).
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        // Without this the label would insist on its minimum size hint, the full text width, and
        // could push its tab past half the bar.
        label->setMinimumWidth(1);
        row->addWidget(label);
        row->addStretch(1);
        tabs->addWidget(tab, 1);
        platform::ui::addTapRecognizer(tab, [this, action] { (this->*action)(); });
        return tab;
    };
    vTab1_ = makeTab(QStringLiteral("vTab1"), QStringLiteral("lblFirst"), lblFirst_, &HistoryOtherController::firstAction);
    vTab2_ = makeTab(QStringLiteral("vTab2"), QStringLiteral("lblSecond"), lblSecond_, &HistoryOtherController::secondAction);
    vLine_ = new QWidget(vMenu_);
    vLine_->setObjectName(QStringLiteral("vLine"));
    // The line is raised above the tabs, so a tap on it has to fall through to the tab beneath.
    vLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::ui::setBackgroundColor(vLine_, Qt::white);
    column->addWidget(vMenu_);

    vContainer_ = new QWidget(vMain_);
    vContainer_->setObjectName(QStringLiteral("vContainer"));
    auto* holder = new QVBoxLayout(vContainer_);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(vContainer_, 1);
}

void HistoryOtherController::localization()
{
    const TabSet set = tabSetFor(detail_ ? detail_->type : 0);
    tabName_.clear();
    for (const auto& tab : set.tabs)
        tabName_.append(platform::localized(tab.first, TransactionStoryboard::kName).toUpper());
    if (!set.navigationKey.isEmpty())
        setTitle(platform::localized(set.navigationKey, TransactionStoryboard::kName));
    lblFirst_->setText(tabName_.value(0));
    if (tabName_.size() > 1)
        lblSecond_->setText(tabName_.at(1));
}

void HistoryOtherController::setupView()
{
    vMenu_->show();
    // A hidden widget takes no room in a box layout, so the first tab gets the whole bar.
    if (detail_ && detail_->type == TransactionTypeExpense)
        vTab2_->hide();
    pageViewController_ = new PageViewController(vContainer_);
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    vContainer_->layout()->addWidget(pageViewController_);
    if (ViewController* first = pages().value(0))
        pageViewController_->setViewControllers(first, PageViewController::NavigationDirection::Forward, false);
    // Gives the line a first frame along the left half of the bar, from which setCurrentIndex()
    // slides it to the title. firstAction() would not do here, as it returns early while
    // currentIndex_ is 0.
    underline_ = {0, platform::Screen::main().width() / 2.0};
    placeUnderline(QRectF(underline_.offset, 0, underline_.width, 0));
    setCurrentIndex(0);
}

const QList<QPointer<platform::ui::ViewController>>& HistoryOtherController::pages()
{
    // The optional tells pages not made yet from a type that has none, so an empty list is not
    // built again.
    if (!pages_) {
        QList<QPointer<ViewController>> made;
        for (const auto& tab : tabSetFor(detail_ ? detail_->type : 0).tabs)
            made.append(createPackageView(tab.second));
        pages_ = made;
    }
    return *pages_;
}

platform::ui::ViewController* HistoryOtherController::createPackageView(qint64 type)
{
    ViewController* page = Router::instantiate(TransactionStoryboard::kName, TransactionStoryboard::kHistoryOtherItemController);
    auto* inputs = qobject_cast<HistoryOtherPage*>(page);
    // A page without this interface cannot be told its document or kind, so it is deleted instead
    // of kept; when nothing was made, delete does nothing on null.
    if (!inputs) {
        delete page;
        return nullptr;
    }
    // The screen keeps its pages for its whole life; the pager shows them.
    page->setParent(this);
    page->hide();
    inputs->setDetail(detail_);
    inputs->setHistoryType(type);
    return page;
}

void HistoryOtherController::firstAction()
{
    if (currentIndex_ == 0)
        return;
    setCurrentIndex(0);
    setPageIndex(0);
}

void HistoryOtherController::secondAction()
{
    if (currentIndex_ == 1)
        return;
    setCurrentIndex(1);
    setPageIndex(1);
}

void HistoryOtherController::setPageIndex(qint64 index)
{
    if (index != 0 && index != 1)
        return;
    const auto& shown = pages();
    if (shown.isEmpty())
        return;
    ViewController* page = index == 0 ? shown.first() : shown.last();
    if (page)
        pageViewController_->setViewControllers(page, index == 0 ? PageViewController::NavigationDirection::Reverse
                                                                 : PageViewController::NavigationDirection::Forward,
                                                false);
}

// The usual underline begins 8 points before the title and is 12 wider. On a screen 400 wide with
// titleWidth 84, the first of two tabs gets offset (200 - 84) / 2 - 8 = 50, an expense (400 - 84)
// / 2 - 8 = 150, both with width 96. A second title at x 60 and 80 wide gets 60 - 8 + 200 = 252
// and width 92; adding half the screen turns its place in the tab into one in the bar.
HistoryOtherController::Underline HistoryOtherController::underlineFor(qint64 index, bool expense, double titleWidth,
                                                                       double screenWidth, const QRectF& secondTitle)
{
    const double t = titleWidth;
    const double half = screenWidth / 2;
    if (index != 0)
        return {secondTitle.x() - 8 + half, secondTitle.width() + 12};
    if (expense)
        return {(screenWidth - t) / 2 - 8, t + 12};
    // A title almost as wide as its tab starts at the leading edge without the extra width: 195 in
    // a half of 200 gives max(0, -5.5) = 0 and, as 205 > 200, width 195.
    return {std::max(0.0, (half - t) / 2 - 8), t + 10 > half ? t : t + 12};
}

// Styles both titles, works out the underline and starts its slide, but leaves the pager alone, so
// the pager's own callback can call it after a swipe. Both fonts are set anew first, so shrinking
// starts from 14 points each time and not from an earlier result.
void HistoryOtherController::setCurrentIndex(qint64 index)
{
    currentIndex_ = index;
    const double screenWidth = platform::Screen::main().width();
    const bool expense = detail_ && detail_->type == TransactionTypeExpense;
    double titleWidth = 0;
    if (index == 0) {
        activeFirstButton(true);
        activeSecondButton(false);
        titleWidth = StringExt::width(tabName_.value(0), 24, titleFont(true)) + 4;
    } else {
        activeFirstButton(false);
        activeSecondButton(true);
        // The second title's frame as its new face lays it out.
        vTab2_->layout()->activate();
    }
    underline_ = underlineFor(index, expense, titleWidth, screenWidth, QRectF(lblSecond_->geometry()));
    // Each of two tabs has half the screen.
    if (index == 0 && !expense)
        shrinkToFit(lblFirst_, screenWidth / 2);
    else if (index != 0)
        shrinkToFit(lblSecond_, screenWidth / 2);

    // The underline slides to its new place.
    vLine_->raise();
    platform::ui::Animation::reframe(vLine_, underlineFrame(QRectF(underline_.offset, 0, underline_.width, 0)),
                                     kUnderlineMs);
}

QRect HistoryOtherController::underlineFrame(const QRectF& frame) const
{
    // In the 56-point bar the line's top is at 56 - 4 = 52; only x and width of the given frame
    // are used.
    return QRect(static_cast<int>(std::lround(frame.x())), vMenu_->height() - kUnderlineHeight,
                 static_cast<int>(std::lround(frame.width())), kUnderlineHeight);
}

void HistoryOtherController::placeUnderline(const QRectF& frame)
{
    vLine_->setGeometry(underlineFrame(frame));
    vLine_->raise();
}

void HistoryOtherController::activeFirstButton(bool active)
{
    lblFirst_->setFont(titleFont(active));
    platform::ui::setTextColor(lblFirst_, active ? QColor(Qt::white) : UIColorExt::lightWhiteColor());
}

void HistoryOtherController::activeSecondButton(bool active)
{
    lblSecond_->setFont(titleFont(active));
    platform::ui::setTextColor(lblSecond_, active ? QColor(Qt::white) : UIColorExt::lightWhiteColor());
}

QList<platform::ui::ViewController*> HistoryOtherController::pageList()
{
    QList<ViewController*> list;
    // Null pages are kept, so a position in this list is still the tab's index.
    for (const auto& page : pages())
        list.append(page);
    return list;
}

platform::ui::ViewController* HistoryOtherController::pageViewControllerViewControllerBefore(PageViewController*,
                                                                                            ViewController* page)
{
    return platform::ui::neighbourPage(pageList(), page, -1);
}

platform::ui::ViewController* HistoryOtherController::pageViewControllerViewControllerAfter(PageViewController*,
                                                                                           ViewController* page)
{
    return platform::ui::neighbourPage(pageList(), page, 1);
}

void HistoryOtherController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                                  const QList<ViewController*>&, bool)
{
    // The page now in the pager decides the tab, not the finished and completed flags. A page
    // outside the list gives -1 and changes nothing.
    const QList<ViewController*> shown = pager->viewControllers();
    const qsizetype index = shown.isEmpty() ? -1 : pageList().indexOf(shown.last());
    if (index >= 0)
        setCurrentIndex(index);
}

bool HistoryOtherController::eventFilter(QObject* watched, QEvent* event)
{
    // The line is outside the bar's layout, so it is moved by hand on a resize: x and width are
    // read back from it, and underlineFrame() puts it at the bar's new lower edge.
    if (watched == vMenu_ && event->type() == QEvent::Resize)
        placeUnderline(QRectF(vLine_->x(), 0, vLine_->width(), 0));
    return BaseViewController::eventFilter(watched, event);
}
