/*
 * Fills the pull-up sheet with radio rows from one of two sources and reports the tapped one.
 * isFetched picks the source: cash and bank accounts and payment methods are loaded through the
 * view model into items_, while the other types show the fixed texts in arrayItem_. For loaded
 * lists getApi sends a request, items_ judges the answer by its ticket, and reloadData redraws the
 * table and refits the panel; retry and loadMore lead back into getApi. A tap updates the selected
 * value, redraws the marks and lets closeAfterChoice tell the delegate and the completion once the
 * sheet is gone.
 */
#include "screens/pickers/selected_item_popup_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/placement.h"
#include "screens/pickers/cells/new_select_tax_table_cell.h"

#include <QPointer>

using platform::ui::PagedListState;

namespace {

// The rows the panel keeps room for while the list is empty, so that its empty state shows.
constexpr int kEmptyStateRows = 4;
// At 48 points a row this reserves 8 * 48 = 384 points before the panel's extra, against 4 * 48 =
// 192 for an empty list.
constexpr int kFailureStateRows = 8;

}  // namespace

SelectedItemPopupController::SelectedItemPopupController(QWidget* parent)
    : PullUpSheetController(parent), viewModel_(std::make_unique<PickerViewModel>())
{
}

SelectedItemPopupController::~SelectedItemPopupController() = default;

// The first request goes out from viewDidLoad, so a model meant to answer it has to be set before
// the view loads. The model held until now is destroyed here.
void SelectedItemPopupController::setViewModel(std::unique_ptr<PickerViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

// Every other method that reads rows branches on this, so a new loaded type has to be added here
// and also in getApi, rowTexts, isRowSelected and didSelectRowAtIndexPath, which treat a loaded
// type as either accounts or payment methods.
bool SelectedItemPopupController::isFetched() const
{
    return selectType == SelectTypeAccountCashBank || selectType == SelectTypePaymentMethod;
}

void SelectedItemPopupController::viewDidLoad()
{
    PullUpSheetController::viewDidLoad();
    tableView()->registerCell<NewSelectTaxTableCell>();
    localization();
    initData();
}

// Reads titleScreen for the cash and bank type alone; the other listed types have fixed titles,
// and an unlisted type leaves the label untouched.
void SelectedItemPopupController::localization()
{
    switch (selectType) {
    case SelectTypeAccountAll:
        titleLabel()->setText(platform::localized("Select pay from", "Expenses"));
        break;
    case SelectTypeAccountCashBank:
        titleLabel()->setText(!titleScreen.isEmpty() ? titleScreen : platform::localized("Select pay from", "Expenses"));
        break;
    case SelectTypeTerm:
        titleLabel()->setText(platform::localized("Select-Term", "Common"));
        break;
    case SelectTypePaymentMethod:
        titleLabel()->setText(platform::localized("Select-PaymentMethod", "Common"));
        break;
    case SelectTypeDepositTo:
        titleLabel()->setText(platform::localized("TransactionDetail-DepositTo", "Transaction"));
        break;
    case SelectTypePeriod:
        titleLabel()->setText(platform::localized("As Per", "Report"));
        break;
    case SelectTypeTransactionType:
        titleLabel()->setText(platform::localized("Transaction Type", "Report"));
        break;
    default:
        break;
    }
}

void SelectedItemPopupController::initData()
{
    if (selectType == SelectTypePeriod) {
        for (const char* key : {"Filter-Custom", "Filter-Today", "Filter-ThisWeek", "Filter-ThisMonth",
                                "Filter-ThisYear", "Filter-Yesterday", "Filter-LastWeek", "Filter-LastMonth",
                                "Filter-LastYear"})
            arrayItem_ << platform::localized(key, "Dashboard");
    } else if (selectType == SelectTypeTransactionType) {
        for (const char* key : {"Sales-SalesOrder", "Sales-SalesQuote", "Sales-SalesInvoice"})
            arrayItem_ << platform::localized(key, "Transaction");
    }
    // Fixed rows are known at once and have no further pages, so loading more is switched off and
    // one fit is enough. It is delayed by 300 ms; the nine periods then ask for 9 * 48 = 432
    // points and the three transaction types for 144, plus the extra.
    if (!isFetched()) {
        setLoadMoreEnabled(false);
        platform::MainQueue::after(kFitMs, this, [this] { updateConstraintTable(); });
        return;
    }
    getApi(items_.refresh());
}

// The request is captured by both callbacks, because its ticket is what ties an answer to the list
// state that asked for it. The empty or error view of an earlier attempt is hidden first, so that
// it does not stand beside the spinner.
void SelectedItemPopupController::getApi(const PagedListState::Request& request)
{
    loadingActivity()->startAnimating();
    mainView()->hideEmptyView();
    // Payment methods come in one answer: the request carries no page.
    const qint64 kind = selectType == SelectTypeAccountCashBank ? SelectTypeAccountCashBank : SelectTypePaymentMethod;
    viewModel_->getResources(
        kind, request.page, QString(),
        platform::ui::guarded(this,
                              [this, request, kind](const QList<PickerItem>& items, qint64 totalPages) {
                                  loadingActivity()->stopAnimating();
                                  // A missing count ends the list; payment methods are one page.
                                  const int total = kind == SelectTypePaymentMethod || totalPages <= 0
                                                        ? request.page
                                                        : int(totalPages);
                                  // With no page count, an answer to page 2 is filed with a total
                                  // of 2, so the list ends there. An answer that items_ drops
                                  // changes neither the rows nor the panel.
                                  const auto answer = items_.answered(request.ticket, items, total);
                                  if (answer != PagedListState::Answer::Dropped)
                                      reloadData(answer == PagedListState::Answer::Append);
                              }),
        platform::ui::guarded(this, [this, request](const platform::Error& error, qint64 code) {
            loadingActivity()->stopAnimating();
            // A failure that items_ does not accept for this ticket ends here, without a message
            // to the user.
            if (!items_.failed(request.ticket, error))
                return;
            // With nothing listed the error view (or the no-connection view) takes the list's place.
            showCorrespondingErrorMessageWithError(
                error, int(code), [this] { retry(); },
                items_.isEmpty() ? ErrorPresentation::toldBesideView(mainView(), items_.emptyView(),
                                                                     platform::ui::fillWidget(tableView()))
                                 : ErrorPresentation::toast());
            // When rows are already listed they stay with their panel height and the user gets a
            // toast. The trigger is switched on again unless the list has ended, so the failed
            // page can be asked for once more by scrolling.
            stopLoadMore();
            setLoadMoreEnabled(!items_.isEndOfList());
            if (items_.isEmpty())
                updateConstraintTable();
        }));
}

// The load already running is left alone, so repeated taps on the retry button do not send a
// second request. A page below 1 means that the first page is still to come and the list starts
// over; otherwise the next page is asked for.
void SelectedItemPopupController::retry()
{
    if (items_.isLoading())
        return;
    if (items_.page() < 1)
        getApi(items_.refresh());
    else if (auto next = items_.loadMore())
        getApi(*next);
}

void SelectedItemPopupController::loadMore()
{
    if (!isFetched())
        return;
    // With no next page to ask for, the control's animation has to be stopped here, as no answer
    // will come to do it.
    if (auto next = items_.loadMore())
        getApi(*next);
    else
        stopLoadMore();
}

// A further page is inserted behind the rows on show, while a first page redraws the whole table.
void SelectedItemPopupController::reloadData(bool nextPage)
{
    if (nextPage)
        tableView()->insertRowsAtSectionEnds();
    else
        tableView()->reloadData();
    stopLoadMore();
    setLoadMoreEnabled(!items_.isEndOfList());
    loadingActivity()->stopAnimating();
    // The empty view has to be shown before the fit below, which reads its size hint to give it
    // enough room.
    if (items_.isEmpty())
        mainView()->showEmptyDataInView(tableView());
    updateConstraintTable();
}

// This count is for fitting the panel and may exceed the rows that exist. The table gets the true
// number from numberOfRowsInSection, so the reserved room never turns into blank cells.
int SelectedItemPopupController::numberOfRows() const
{
    const int rows = int(isFetched() ? items_.count() : arrayItem_.size());
    // The empty state gets the room of a few rows, the views of a failed first page (a picture, a
    // text and a button) more.
    if (rows == 0 && isFetched() && items_.emptyView() == PagedListState::EmptyView::Empty)
        return kEmptyStateRows;
    if (rows == 0 && isFetched() && items_.emptyView() != PagedListState::EmptyView::None)
        return kFailureStateRows;
    return rows;
}

QStringList SelectedItemPopupController::rowTexts() const
{
    if (!isFetched())
        return arrayItem_;
    QStringList texts;
    for (const auto& item : items_.rows())
        texts << (selectType == SelectTypeAccountCashBank ? item.longName : item.name);
    return texts;
}

// Fixed rows are matched by their text, so the value passed in has to be in the same language as
// the list. Loaded rows are matched by ID, which marks the current account or method even though
// the list holds a different object for it. With nothing selected no loaded row is marked.
bool SelectedItemPopupController::isRowSelected(int row) const
{
    if (!isFetched())
        return row >= 0 && row < arrayItem_.size() && arrayItem_.at(row) == stringSelected;
    if (row < 0 || row >= items_.count())
        return false;
    if (selectType == SelectTypeAccountCashBank)
        return accountSelected && accountSelected->ID == items_.rows().at(row).ID;
    return paymentMethodSelected && paymentMethodSelected->ID == items_.rows().at(row).ID;
}

int SelectedItemPopupController::numberOfRowsInSection(platform::ui::TableView*, int)
{
    return int(isFetched() ? items_.count() : arrayItem_.size());
}

platform::ui::TableViewCell* SelectedItemPopupController::cellForRowAtIndexPath(
    platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewSelectTaxTableCell>(indexPath);
    // The cell may have been used for another row before, so a row out of range is given blank
    // text and no mark explicitly.
    const QStringList texts = rowTexts();
    const int row = indexPath.row;
    if (row >= 0 && row < texts.size())
        cell->loadDataWithText(texts.at(row), isRowSelected(row));
    else
        cell->loadDataWithText(QString(), false);
    return cell;
}

void SelectedItemPopupController::didSelectRowAtIndexPath(platform::ui::TableView* tableView,
                                                          const platform::ui::IndexPath& indexPath)
{
    const int row = indexPath.row;
    // Carries a QString for the fixed lists, otherwise a shared pointer to Account or
    // PaymentMethod; the receiver unpacks it according to the type sent along.
    QVariant item;
    if (!isFetched()) {
        if (row < 0 || row >= arrayItem_.size())
            return;
        stringSelected = arrayItem_.at(row);
        item = stringSelected;
    } else {
        if (row < 0 || row >= items_.count())
            return;
        if (selectType == SelectTypeAccountCashBank) {
            accountSelected = items_.rows().at(row).as<Account>();
            item = QVariant::fromValue(accountSelected);
        } else {
            paymentMethodSelected = items_.rows().at(row).as<PaymentMethod>();
            item = QVariant::fromValue(paymentMethodSelected);
        }
    }
    // Moves the radio mark to the tapped row right away, so it is seen during the delay before the
    // sheet closes.
    tableView->reloadData();
    const bool empty = !isFetched() && stringSelected.isEmpty();
    // The delegate is told some 700 ms later (400 of waiting, 300 of sliding). One that is a
    // QObject is watched and skipped if it has been deleted by then; one that is not cannot be
    // watched and has to outlive the closing sheet.
    QPointer<QObject> delegateObject = dynamic_cast<QObject*>(delegate_.get());
    auto* delegate = delegate_.get();
    const bool plainDelegate = delegate && !delegateObject;
    const qint64 type = selectType;
    Completion completion = completion_;
    // Everything needed is copied into the callback, which runs when the sheet is on its way out
    // and so uses no member. An empty text closes the sheet and tells nobody. When both are set,
    // the delegate hears of the choice before the completion.
    closeAfterChoice([empty, delegate, delegateObject, plainDelegate, item, type, completion] {
        if (empty)
            return;
        if (delegate && (plainDelegate || delegateObject))
            delegate->newSelectedItem(item, type);
        if (completion)
            completion(item, type);
    });
}
