/*
 * Fetches the open and then the closed quotes of one keyword and feeds them to a table as sections
 * 0 and 1. Both lists take their tickets when a pair starts, and the closed request waits inside
 * the open fetch's callback until it can be sent. isCallingApi_ stays set across the pair and
 * holds back typed searches. The table callbacks read the two lists and the two totals afresh, so
 * both success handlers call reloadData() after changing them. Chosen rows and footer clicks leave
 * through the weak delegate.
 */
#include "view_screens/quotation/sales_quotation_list_first_vc.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "utils/uicolor_ext.h"
#include "view_screens/quotation/cells/empty_sale_quotation_item_cell.h"
#include "view_screens/quotation/cells/show_order_table_cell.h"
#include "view_screens/quotation/quotation_list_view.h"
#include "view_screens/quotation/sale_quote_header_view.h"

#include <QPushButton>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

namespace {

// These values travel from viewForFooterInSection() through the footer's type to click(), which
// compares against kOpen and takes anything else as closed.
const QString kOpen = QStringLiteral("open");
const QString kClose = QStringLiteral("close");

}  // namespace

SalesQuotationListFirstVC::SalesQuotationListFirstVC(QWidget* parent) : QuotationListController(parent)
{
    connect(mainView()->addCancelButton(), &QPushButton::clicked, this, [this] { btnCancelDidClick(); });
}

SalesQuotationListFirstVC::~SalesQuotationListFirstVC() = default;

QPushButton* SalesQuotationListFirstVC::btnCancel() const
{
    return mainView()->btnCancel();
}

// The order matters: initData() clears keyword_ before the first fetch reads it.
void SalesQuotationListFirstVC::viewDidLoad()
{
    QuotationListController::viewDidLoad();
    initUI();
    initData();
    getTransactionOpenAtKeyword(keyword_);
}

void SalesQuotationListFirstVC::initUI()
{
    txtSearch()->setPlaceholderText(platform::localized("Common-Search"));
    // The summary shows the first quotes only: nothing more to load at the end.
    mainView()->setInfiniteScrollViewEnabled(false);
}

void SalesQuotationListFirstVC::initData()
{
    openQuotes_.clear();
    closedQuotes_.clear();
    keyword_.clear();
    // Zero width keeps the cancel button out of sight at the start while it remains in the layout.
    btnCancel()->setFixedWidth(0);
}

void SalesQuotationListFirstVC::reloadData()
{
    mainView()->reloadData();
}

// --- The pair of fetches ---

void SalesQuotationListFirstVC::getTransactionOpenAtKeyword(const QString& keyword)
{
    // Set for the whole pair: the open answer leaves it on, and it goes off with the closed answer
    // or with a current failure of either fetch.
    isCallingApi_ = true;
    const Request open = openQuotes_.search(keyword);
    // The closed fetch that follows this one takes its ticket now: a closed answer still due from
    // an earlier pair is dropped.
    const Request closed = closedQuotes_.search(keyword);
    getQuotes(
        QStringLiteral("open"), open, kPageSize,
        [this, open, closed](const TransactionWebService::Documents& quotes, qint64 total) {
            // A dropped answer returns before touching the spinner or isCallingApi_, because both
            // now belong to the newer pair.
            if (openQuotes_.answered(open.ticket, quotes) == PagedListState::Answer::Dropped)
                return;
            mainView()->setActivityIndicatorVisible(false);
            // The total is the service's count and can exceed the rows held: with 8 open quotes
            // the list has 3 rows and the header says 8.
            openTransactionCount_ = total;
            reloadData();
            getTransactionClosed(closed);
        },
        [this, open, keyword](const platform::Error& error, int code) {
            // A failure of an outdated fetch is ignored like an outdated answer. A current one
            // ends the pair here, so the closed request is not sent.
            if (!openQuotes_.failed(open.ticket, error))
                return;
            mainView()->setActivityIndicatorVisible(false);
            showErrorMessage(error.withCode(code), [this, keyword] { retryOpenAtKeyword(keyword); }, failureShown());
            isCallingApi_ = false;
        });
}

ErrorPresentation SalesQuotationListFirstVC::failureShown()
{
    // With no quote on show the error view (or the no-connection view) takes the sections' place;
    // with quotes on show no connection ends the fetch without a word and the sections keep them.
    const bool nothingShown = openQuotes_.isEmpty() && closedQuotes_.isEmpty();
    if (nothingShown)
        return ErrorPresentation::inView(mainView(), true);
    ErrorPresentation shown = ErrorPresentation::toast();
    shown.quietOffline = true;
    return shown;
}

void SalesQuotationListFirstVC::retryOpenAtKeyword(const QString& keyword)
{
    mainView()->setActivityIndicatorVisible(true);
    getTransactionOpenAtKeyword(keyword);
}

// Used to retry the closed half alone: it takes a new ticket for the closed list and leaves the
// open quotes and their total as they are.
void SalesQuotationListFirstVC::getTransactionClosedAtKeyword(const QString& keyword)
{
    getTransactionClosed(closedQuotes_.search(keyword));
}

void SalesQuotationListFirstVC::getTransactionClosed(const Request& request)
{
    getQuotes(
        QStringLiteral("closed"), request, kPageSize,
        [this, request](const TransactionWebService::Documents& quotes, qint64 total) {
            if (closedQuotes_.answered(request.ticket, quotes) == PagedListState::Answer::Dropped)
                return;
            closedTransactionCount_ = total;
            reloadData();
            isCallingApi_ = false;
            // Text typed while the pair was loading is searched now, trimmed.
            const QString typed = QuotationListView::trimmedKeyword(txtSearch()->text());
            // If "ab" was fetched and the field now reads "abc", a new pair starts for "abc"; once
            // that pair is in, the two match and the chain stops. The flag was cleared just above,
            // and getTransactionOpenAtKeyword() sets it again.
            if (typed != request.keyword) {
                keyword_ = typed;
                getTransactionOpenAtKeyword(typed);
            }
        },
        [this, request](const platform::Error& error, int code) {
            if (!closedQuotes_.failed(request.ticket, error))
                return;
            const QString keyword = request.keyword;
            showErrorMessage(error.withCode(code),
                             [this, keyword] {
                                 mainView()->hideEmptyView();
                                 getTransactionClosedAtKeyword(keyword);
                             },
                             failureShown());
            isCallingApi_ = false;
        });
}

void SalesQuotationListFirstVC::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    // A refresh does not look at isCallingApi_: it may overtake a running pair, whose late answers
    // then fail the ticket check.
    getTransactionOpenAtKeyword(keyword_);
}

// --- Search ---

void SalesQuotationListFirstVC::searchViewDidClear(LKSearchView*)
{
    cancelSearchCheck();
    transactionShouldSearchWithKeyword(txtSearch()->text());
}

void SalesQuotationListFirstVC::getHintsFromTextField()
{
    transactionShouldSearchWithKeyword(txtSearch()->text());
}

void SalesQuotationListFirstVC::transactionShouldSearchWithKeyword(const QString& keyword)
{
    // Nothing is stored for later here, and keyword_ keeps naming the running search. The closed
    // success handler reads the field itself and so finds the text that was turned away.
    if (isCallingApi_)
        return;
    keyword_ = keyword;
    getTransactionOpenAtKeyword(keyword);
}

void SalesQuotationListFirstVC::transactionDidFinishSearching()
{
    // The rows and totals of the last search stay on show; the cleared keyword takes effect with
    // the next fetch, such as a refresh.
    keyword_.clear();
    reloadData();
}

void SalesQuotationListFirstVC::btnCancelDidClick()
{
    txtSearch()->clear();
    txtSearch()->clearFocus();
    transactionDidFinishSearching();
}

void SalesQuotationListFirstVC::clearSearchText()
{
    keyword_.clear();
    txtSearch()->clear();
}

void SalesQuotationListFirstVC::clearAllFilter()
{
    clearSearchText();
    getTransactionOpenAtKeyword(keyword_);
}

// --- Sections ---

bool SalesQuotationListFirstVC::hasQuotes() const
{
    return !openQuotes_.isEmpty() || !closedQuotes_.isEmpty();
}

const QList<std::shared_ptr<TransInvoice>>& SalesQuotationListFirstVC::quotesOfSection(int section) const
{
    // Returns a reference into the list, not a copy, so a caller should not hold it across a new
    // fetch.
    return section == 1 ? closedQuotes_.rows() : openQuotes_.rows();
}

int SalesQuotationListFirstVC::numberOfSections(TableView*)
{
    // The open section exists even when empty, which keeps the closed quotes at index 1. With 0
    // open and 2 closed quotes there are two sections, the first holding just the placeholder.
    return closedQuotes_.isEmpty() ? 1 : 2;
}

int SalesQuotationListFirstVC::numberOfRowsInSection(TableView*, int section)
{
    const qsizetype count = quotesOfSection(section).size();
    // A placeholder stands for an empty open section (and for no quotes at all).
    return section == 0 && count == 0 ? 1 : int(count);
}

platform::ui::TableViewCell* SalesQuotationListFirstVC::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    const auto& quotes = quotesOfSection(indexPath.section);
    // value() yields a null pointer for an index outside the list. That is how the placeholder row
    // is recognised: row 0 of an empty open section has no quote behind it.
    const auto quote = quotes.value(indexPath.row);
    if (!quote)
        return mainView()->placeholderRow(indexPath, hasQuotes() ? kPlaceholderTopOverClosed : kPlaceholderTop);
    return mainView()->quoteRow(indexPath, *quote, indexPath.row == quotes.size() - 1);
}

int SalesQuotationListFirstVC::heightForHeaderInSection(TableView*, int)
{
    // Must use the same condition as viewForHeaderInSection(), so that no space is reserved for a
    // header that is not built.
    return hasQuotes() ? kHeaderHeight : 0;
}

QWidget* SalesQuotationListFirstVC::viewForHeaderInSection(TableView*, int section)
{
    if (!hasQuotes())
        return nullptr;
    auto* header = BaseView::create<SaleQuoteHeaderView>();
    header->setObjectName(section == 1 ? QStringLiteral("closedHeader") : QStringLiteral("openHeader"));
    if (section == 1)
        header->loadData(platform::localized("TransactionStatus-Closed"), closedTransactionCount_,
                         UIColorExt::greyTextColor());
    else
        header->loadData(platform::localized("TransactionStatus-Open"), openTransactionCount_,
                         UIColorExt::lightOrangeColor());
    return header;
}

int SalesQuotationListFirstVC::heightForFooterInSection(TableView*, int section)
{
    // The comparison is strict: a total of 3 is already fully shown and gets no footer, a total of
    // 4 gets one.
    if (section == 0 && openTransactionCount_ > kPageSize)
        return kOpenFooterHeight;
    if (section == 1 && closedTransactionCount_ > kPageSize)
        return kClosedFooterHeight;
    return 0;
}

QWidget* SalesQuotationListFirstVC::viewForFooterInSection(TableView* tableView, int section)
{
    // Asking the height method keeps the two answers in step: a footer is built exactly when it
    // has a height.
    if (heightForFooterInSection(tableView, section) == 0)
        return nullptr;
    auto* footer = BaseView::create<ButtonFooterView>();
    footer->setObjectName(section == 1 ? QStringLiteral("closedFooter") : QStringLiteral("openFooter"));
    footer->titleButton->setText(platform::localized("view_all"));
    footer->type = section == 1 ? kClose : kOpen;
    footer->setDelegate(this);
    return footer;
}

void SalesQuotationListFirstVC::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    const auto quote = quotesOfSection(indexPath.section).value(indexPath.row);
    // The placeholder row can be tapped too; it has no quote, so the delegate hears nothing.
    if (!quote)
        return;
    if (auto* target = delegate_.get())
        target->salesQuotationListFirstVCDidSelectTransaction(quote);
}

void SalesQuotationListFirstVC::click(const QString& type)
{
    auto* target = delegate_.get();
    if (!target)
        return;
    // The total goes along with the status, so the receiver gets the same count the section's
    // header shows.
    if (type == kOpen)
        target->openListByStatus(true, openTransactionCount_);
    else
        target->openListByStatus(false, closedTransactionCount_);
}
