/*
 * Loads the sales quotes of one status page by page and shows, searches and refreshes them. Each
 * load starts with a request made by `quotes_` and goes through getTransactionAtPage; its answer
 * ends in pageArrived or pageFailed, where `quotes_` judges by the ticket whether it still counts.
 * Accepted pages update the end flag, the count in the title and the table. Reports from a detail
 * screen clear the keyword, reload the list and set a flag that makes backButtonDidTap tell the
 * delegate.
 */
#include "view_screens/quotation/sale_quotation_list_by_status_view_controller.h"

#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/animation.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "view_screens/quotation/cells/empty_sale_quotation_item_cell.h"
#include "view_screens/quotation/cells/show_order_table_cell.h"
#include "view_screens/quotation/quotation_list_view.h"

#include <QLayout>

#include <algorithm>
#include <cmath>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

SaleQuotationListByStatusViewController::SaleQuotationListByStatusViewController(QWidget* parent)
    : QuotationListController(parent)
{
    // textEdited fires for the user's typing but not for setText, so text set by code starts no
    // search here. The base's delayed check comes on top of this immediate one.
    connect(txtSearch(), &QLineEdit::textEdited, this, [this] { editChangedTextfield(); });
}

SaleQuotationListByStatusViewController::~SaleQuotationListByStatusViewController() = default;

void SaleQuotationListByStatusViewController::viewDidLoad()
{
    QuotationListController::viewDidLoad();
    FormBarButtons::installBackArrow(this, [this] { backButtonDidTap(); });
    initUI();
    // Comes after initUI, which empties the keyword and the list, so the first request is for the
    // unfiltered quotes. The status is read from `isOpen_` here, which is why the opener sets it
    // beforehand.
    getTransactionAtPage(quotes_.search(keyword_));
}

void SaleQuotationListByStatusViewController::viewWillAppear(bool animated)
{
    QuotationListController::viewWillAppear(animated);
    // The removal comes first so that a repeated appearance starts without an earlier
    // registration; after observe it could drop the new one.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::ui::KeyboardManager::observe(
        this, [this](int height) { keyboardWillShow(height); }, [this] { keyboardWillHide(); });
}

void SaleQuotationListByStatusViewController::viewWillDisappear(bool animated)
{
    QuotationListController::viewWillDisappear(animated);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void SaleQuotationListByStatusViewController::keyboardWillShow(int height)
{
    moveBottomOfMainView(height);
}

void SaleQuotationListByStatusViewController::keyboardWillHide()
{
    moveBottomOfMainView(0);
}

void SaleQuotationListByStatusViewController::moveBottomOfMainView(int room)
{
    QLayout* column = layout();
    if (!column)
        return;
    // Starts from the margin as it is now, not from the last target. With a keyboard of 300,
    // halfway through the margin is 150; if the keyboard hides then, the way back begins at 150
    // without a jump.
    const int from = column->contentsMargins().bottom();
    // Holds the target at once, while the layout's margin is still moving; a negative room counts
    // as 0.
    bottomOfMainView_ = std::max(0, room);
    const int to = bottomOfMainView_;
    platform::ui::Animation::animate(this, "keyboardRoom", kKeyboardMs, [column, from, to](double progress) {
        QMargins margins = column->contentsMargins();
        margins.setBottom(int(std::lround(from + (to - from) * progress)));
        column->setContentsMargins(margins);
    });
}

void SaleQuotationListByStatusViewController::initUI()
{
    txtSearch()->setPlaceholderText(platform::Localization::shared().localized(QStringLiteral("Common-Search")));
    // Until the first answer brings a total, the title shows the count the opener handed in.
    updateTitleBar();
    defaultDateUI();
    quotes_.clear();
}

void SaleQuotationListByStatusViewController::updateTitleBar()
{
    const QString status = platform::Localization::shared().localized(isOpen_ ? QStringLiteral("Open Quotation")
                                                                               : QStringLiteral("Close Quotation"));
    setTitle(QStringLiteral("%1 (%2)").arg(status).arg(transactionCount_));
}

void SaleQuotationListByStatusViewController::defaultDateUI()
{
    // Empties the keyword in force, so that the next search(keyword_) asks for the unfiltered
    // list.
    keyword_.clear();
}

void SaleQuotationListByStatusViewController::getTransactionAtPage(const Request& request)
{
    mainView()->setActivityIndicatorVisible(true, false);
    // Both callbacks keep a copy of the request, because its ticket is what later tells a current
    // answer from a superseded one.
    getQuotes(
        isOpen_ ? QStringLiteral("open") : QStringLiteral("closed"), request, kTransactionPerPage,
        [this, request](const TransactionWebService::Documents& quotes, qint64 total) { pageArrived(request, quotes, total); },
        [this, request](const platform::Error& error, int code) { pageFailed(request, error, code); });
}

void SaleQuotationListByStatusViewController::pageArrived(const Request& request,
                                                          const QList<std::shared_ptr<TransInvoice>>& quotes, qint64 total)
{
    // Read before answered() takes in the new quotes; afterwards the list could no longer tell
    // whether the table was showing quotes or the placeholder.
    const bool quotesShown = !quotes_.isEmpty();
    const PagedListState::Answer answer = quotes_.answered(request.ticket, quotes);
    // A dropped answer leaves the spinner, title and end flag alone, as they belong to the newer
    // request.
    if (answer == PagedListState::Answer::Dropped)
        return;
    mainView()->setActivityIndicatorVisible(false);
    // A full page may have a successor, so only another size ends the list: 45 quotes arrive as
    // 20, 20 and 5, while 40 take a third, empty page to find the end.
    isEndOfPage_ = quotes.size() != kTransactionPerPage;
    transactionCount_ = total;
    updateTitleBar();
    // A later page follows the quotes shown (not the placeholder row).
    reloadData(answer == PagedListState::Answer::Append && quotesShown);
}

void SaleQuotationListByStatusViewController::pageFailed(const Request& request, const platform::Error& error, int code)
{
    // A failure that no longer counts shows no message and leaves the spinner to the newer
    // request.
    if (!quotes_.failed(request.ticket, error))
        return;
    mainView()->setActivityIndicatorVisible(false);
    // The quotes listed stay; the retry asks again for the page that failed, with its keyword.
    showErrorMessage(error.withCode(code), [this] { getTransactionAtPage(quotes_.next()); },
                     ErrorPresentation::inView(mainView(), quotes_.emptyView()));
}

void SaleQuotationListByStatusViewController::reloadData(bool nextPage)
{
    mainView()->reloadData(nextPage);
    // Follows the end flag both ways: the last page turns load-more off, and a new search with a
    // full first page turns it on again.
    mainView()->setInfiniteScrollViewEnabled(!isEndOfPage_);
}

void SaleQuotationListByStatusViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    getTransactionAtPage(quotes_.search(keyword_));
}

void SaleQuotationListByStatusViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    if (!isEndOfPage_) {
        if (const auto request = quotes_.loadMore()) {
            getTransactionAtPage(*request);
            return;
        }
    }
    // Nothing to ask for now (a request under way, the end reached or nothing loaded yet).
    mainView()->setActivityIndicatorVisible(false);
    // Load-more stays on unless the end was reached, so a later scroll can try again.
    mainView()->setInfiniteScrollViewEnabled(!isEndOfPage_);
}

// --- Rows ---

int SaleQuotationListByStatusViewController::numberOfRowsInSection(TableView*, int)
{
    // An empty list still reports one row. For that row `quotes_` has no quote to give, and
    // cellForRowAtIndexPath answers with the placeholder.
    return quotes_.isEmpty() ? 1 : quotes_.count();
}

platform::ui::TableViewCell* SaleQuotationListByStatusViewController::cellForRowAtIndexPath(TableView*,
                                                                                             const IndexPath& indexPath)
{
    const auto quote = quotes_.at(indexPath.row);
    if (!quote)
        return mainView()->placeholderRow(indexPath, kPlaceholderTop);
    // The hairline is kept under each quote, the last one included.
    return mainView()->quoteRow(indexPath, *quote, false);
}

void SaleQuotationListByStatusViewController::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // Deselected before the checks, so the highlight also goes when the row opens nothing: the
    // placeholder, or a transaction that is not supported.
    table->deselectRowAtIndexPath(indexPath);
    const auto quote = quotes_.at(indexPath.row);
    if (!quote || !quote->isSupportedTransaction())
        return;
    AnalyticsHelper::logEventWithMessage(kAnalyticsTransactionDetailSales);
    Router::gotoDetailTransactionView(this, quote);
}

// --- Search ---

void SaleQuotationListByStatusViewController::getHintsFromTextField()
{
    keyword_ = QuotationListView::trimmedKeyword(txtSearch()->text());
    // Asks even when the keyword has not changed; the new request supersedes the one before it.
    getTransactionAtPage(quotes_.search(keyword_));
}

void SaleQuotationListByStatusViewController::editChangedTextfield()
{
    getHintsFromTextField();
}

void SaleQuotationListByStatusViewController::searchViewDidClear(LKSearchView*)
{
    // The field is empty and the keyboard gone: the whole list at once.
    cancelSearchCheck();
    // Without the cancel, a check still due would send this same request again within a second.
    getHintsFromTextField();
}

// --- The detail screen's reports and leaving ---

void SaleQuotationListByStatusViewController::reloadAfterDetailChange()
{
    // The keyword is read when the delay ends, not when it starts, so a search typed in those 200
    // ms is respected.
    platform::MainQueue::after(kReloadDelayMs, this, [this] { getTransactionAtPage(quotes_.search(keyword_)); });
}

void SaleQuotationListByStatusViewController::reloadAfterSuccessWith(qint64)
{
    // Cleared before the reload is scheduled, so the changed quote can appear even if it does not
    // match the earlier search.
    defaultDateUI();
    isReloadPage_ = true;
    reloadAfterDetailChange();
}

void SaleQuotationListByStatusViewController::deleted(const std::shared_ptr<TransInvoice>&)
{
    // Pops only when another screen lies on top; if this list is already the top one, a pop would
    // close the list itself. The reload below happens either way.
    auto* navigation = navigationController();
    if (navigation && navigation->topViewController() != this)
        navigation->popViewController(true);
    // Nothing sets this flag back, so one change is enough for the delegate to be told on leaving,
    // however many loads follow.
    isReloadPage_ = true;
    defaultDateUI();
    reloadAfterDetailChange();
}

void SaleQuotationListByStatusViewController::backButtonDidTap()
{
    // The delegate hears of the change before the pop, while this screen is still in the
    // navigation stack; without a change it is not asked to reload.
    if (isReloadPage_) {
        if (auto* target = delegate_.get())
            target->reloadSalesList(TransactionTypeSalesQuote);
    }
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

