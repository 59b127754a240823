#include "screens/pickers/selected_item_popup_view_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "models/account.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "screens/pickers/cells/select_tax_table_view_cell.h"
#include "utils/string_ext.h"

using platform::ui::PagedListState;

namespace {

QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key));
}

}  // namespace

SelectedItemPopupViewController::SelectedItemPopupViewController(QWidget* parent)
    : PullUpSheetController(parent), viewModel_(std::make_unique<PickerViewModel>())
{
}

SelectedItemPopupViewController::~SelectedItemPopupViewController() = default;

void SelectedItemPopupViewController::setViewModel(std::unique_ptr<PickerViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
}

qint64 SelectedItemPopupViewController::fetchedKind() const
{
    switch (selectType) {
    case SelectTypeAccountAll:
    case SelectTypeAccountCashBank:
    case SelectTypeTerm:
    case SelectTypePaymentMethod:
    case SelectTypeDepositTo:
        return selectType;
    default:
        return -1;
    }
}

QString SelectedItemPopupViewController::title() const
{
    switch (selectType) {
    case SelectTypeAccountAll:
        return capitalised("Select pay from");
    case SelectTypeAccountCashBank:
        return !titleScreen.isEmpty() ? titleScreen : platform::localized("Select pay from");
    case SelectTypeTerm:
        return platform::localized("Select-Term");
    case SelectTypePaymentMethod:
        return capitalised("Select-PaymentMethod");
    case SelectTypeDepositTo:
        return capitalised("TransactionDetail-DepositTo");
    case SelectTypePeriod:
        return capitalised("ReportFilter-Period");
    case SelectTypeTransactionType:
        return platform::localized("Transaction Type");
    default:
        return QString();
    }
}

void SelectedItemPopupViewController::viewDidLoad()
{
    PullUpSheetController::viewDidLoad();
    titleLabel()->setText(title());
    tableView()->registerCell<SeletedItemCell>();
    tableView()->registerCell<SelectTaxTableViewCell>();
    if (selectType == SelectTypePeriod) {
        for (const char* key : {"Filter-Custom", "Filter-Today", "Filter-ThisWeek", "Filter-ThisMonth",
                                "Filter-ThisYear", "Filter-Yesterday", "Filter-LastWeek", "Filter-LastMonth",
                                "Filter-LastYear"})
            arrayItem_ << platform::localized(key);
    } else if (selectType == SelectTypeTransactionType) {
        for (const char* key : {"Sales-SalesOrder", "Sales-SalesQuote", "Sales-SalesInvoice"})
            arrayItem_ << platform::localized(key);
    }
    if (fetchedKind() < 0) {
        setLoadMoreEnabled(false);
        platform::MainQueue::after(kFitMs, this, [this] { updateConstraintTable(); });
        return;
    }
    getApi();
}

void SelectedItemPopupViewController::getApi()
{
    getApi(items_.refresh());
}

void SelectedItemPopupViewController::getApi(const PagedListState::Request& request)
{
    const qint64 kind = fetchedKind();
    loadingActivity()->startAnimating();
    viewModel_->getResources(
        kind, request.page, QString(),
        platform::ui::guarded(this,
                              [this, request](const QList<PickerItem>& items, qint64 totalPages) {
                                  getApiSuccess(request, items, totalPages);
                              }),
        platform::ui::guarded(this, [this, request](const platform::Error& error, qint64 code) {
            getApiFail(request, error, code);
        }));
}

void SelectedItemPopupViewController::getApiSuccess(const PagedListState::Request& request,
                                                    const QList<PickerItem>& items, qint64 totalPages)
{
    // Payment methods are one page; a missing count ends the list.
    const int total = fetchedKind() == SelectTypePaymentMethod || totalPages <= 0 ? request.page : int(totalPages);
    if (items_.answered(request.ticket, items, total) != PagedListState::Answer::Dropped)
        reloadData();
}

void SelectedItemPopupViewController::getApiFail(const PagedListState::Request& request, const platform::Error& error,
                                                 qint64 code)
{
    if (!items_.failed(request.ticket, error))
        return;
    loadingActivity()->stopAnimating();
    mainView()->setActivityIndicatorVisible(false);
    auto again = [this] {
        mainView()->hideEmptyView();
        mainView()->setActivityIndicatorVisible(true, false);
        retry();
    };
    showCorrespondingErrorMessageWithError(
        error, int(code), again,
        ErrorPresentation::picker(mainView(), items_.emptyView() == PagedListState::EmptyView::Error));
    updateConstraintTable();
    stopLoadMore();
    setLoadMoreEnabled(!items_.isEndOfList());
}

void SelectedItemPopupViewController::retry()
{
    if (items_.isLoading())
        return;
    if (items_.page() < 1)
        getApi(items_.refresh());
    else if (auto next = items_.loadMore())
        getApi(*next);
}

void SelectedItemPopupViewController::loadMore()
{
    if (fetchedKind() < 0)
        return;
    if (auto next = items_.loadMore())
        getApi(*next);
    else
        stopLoadMore();
}

void SelectedItemPopupViewController::reloadData()
{
    mainView()->setActivityIndicatorVisible(false);
    tableView()->reloadData();
    stopLoadMore();
    setLoadMoreEnabled(!items_.isEndOfList());
    loadingActivity()->stopAnimating();
    updateConstraintTable();
}

QString SelectedItemPopupViewController::textOfItem(const PickerItem& item) const
{
    return item.kind == SelectTypeAccountAll || item.kind == SelectTypeAccountCashBank ? item.longName : item.name;
}

bool SelectedItemPopupViewController::isChosen(const PickerItem* item) const
{
    if (!item || itemSelected.isNull())
        return false;
    if (auto account = itemSelected.value<std::shared_ptr<Account>>())
        return account->ID == item->ID;
    if (auto term = itemSelected.value<std::shared_ptr<Term>>())
        return term->ID == item->ID;
    if (auto method = itemSelected.value<std::shared_ptr<PaymentMethod>>())
        return method->ID == item->ID;
    return false;
}

int SelectedItemPopupViewController::tableRows() const
{
    return fetchedKind() < 0 ? int(arrayItem_.size()) : items_.count() + leadingRows();
}

int SelectedItemPopupViewController::numberOfRows() const
{
    return tableRows();
}

QStringList SelectedItemPopupViewController::rowTexts() const
{
    if (fetchedKind() < 0)
        return arrayItem_;
    QStringList texts;
    for (int i = 0; i < leadingRows(); ++i)
        texts << platform::localized(QStringLiteral("Common-None"), QStringLiteral("Common"));
    for (const auto& item : items_.rows())
        texts << textOfItem(item);
    return texts;
}

bool SelectedItemPopupViewController::isRowSelected(int row) const
{
    if (fetchedKind() < 0)
        return row >= 0 && row < arrayItem_.size() && itemSelected.typeId() == QMetaType::QString &&
               arrayItem_.at(row) == itemSelected.toString();
    const int index = row - leadingRows();
    if (index < 0)
        return row >= 0 && isChosen(nullptr);
    return index < items_.count() && isChosen(&items_.rows().at(index));
}

int SelectedItemPopupViewController::numberOfRowsInSection(platform::ui::TableView*, int)
{
    return tableRows();
}

platform::ui::TableViewCell* SelectedItemPopupViewController::cellForRowAtIndexPath(
    platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath)
{
    return createCell(tableView, indexPath, indexPath.row);
}

platform::ui::TableViewCell* SelectedItemPopupViewController::createCell(platform::ui::TableView* tableView,
                                                                      const platform::ui::IndexPath& indexPath, int row)
{
    auto* cell = tableView->dequeueCell<SeletedItemCell>(indexPath);
    const QStringList texts = rowTexts();
    cell->loadData(row >= 0 && row < texts.size() ? texts.at(row) : QString(), isRowSelected(row));
    return cell;
}

std::function<void()> SelectedItemPopupViewController::answerFor(int row)
{
    QVariant item;
    if (fetchedKind() < 0) {
        item = arrayItem_.at(row);
    } else {
        const PickerItem& record = items_.rows().at(row);
        if (auto account = record.as<Account>(); record.kind <= SelectTypeAccountCashBank)
            item = QVariant::fromValue(account);
        else if (record.kind == SelectTypeTerm)
            item = QVariant::fromValue(record.as<Term>());
        else
            item = QVariant::fromValue(record.as<PaymentMethod>());
    }
    itemSelected = item;
    const qint64 type = selectType;
    return [delegate = delegate_, item, type] {
        if (SelectedItemPopupViewControllerDelegate* target = delegate.get())
            target->selectedItem(item, type);
    };
}

void SelectedItemPopupViewController::didSelectRowAtIndexPath(platform::ui::TableView* tableView,
                                                              const platform::ui::IndexPath& indexPath)
{
    const int row = indexPath.row;
    if (row < 0 || row >= tableRows())
        return;
    auto tell = answerFor(row);
    tableView->reloadData();
    if (!answers())
        return;
    closeAfterChoice(std::move(tell));
}

// --- The tax picker ---

SelectTaxViewController::SelectTaxViewController(QWidget* parent) : SelectedItemPopupViewController(parent)
{
    selectType = SelectTypeTaxDetail;
}

qint64 SelectTaxViewController::fetchedKind() const
{
    return SelectTypeTaxDetail;
}

QString SelectTaxViewController::title() const
{
    return platform::localized(QStringLiteral("Select-Tax"));
}

int SelectTaxViewController::leadingRows() const
{
    return items().isEmpty() ? 0 : 1;
}

int SelectTaxViewController::numberOfRows() const
{
    // The panel is fitted to the taxes; the None row lives in the room above them.
    return int(items().size());
}

QString SelectTaxViewController::textOfItem(const PickerItem& item) const
{
    const auto tax = item.as<TransTax>();
    return tax->rate > 0 ? QStringLiteral("%1 %2").arg(tax->name, tax->rateStr) : tax->name;
}

bool SelectTaxViewController::isChosen(const PickerItem* item) const
{
    if (!item)
        return !taxSelected;
    return taxSelected && taxSelected->ID == item->ID;
}

std::function<void()> SelectTaxViewController::answerFor(int row)
{
    if (row == 0) {
        taxSelected = nullptr;
        return [delegate = taxDelegate_] {
            if (SelectTaxViewControllerDelegate* target = delegate.get())
                target->deletedTax();
        };
    }
    taxSelected = items().at(row - 1).as<TransTax>();
    return [delegate = taxDelegate_, tax = taxSelected] {
        if (SelectTaxViewControllerDelegate* target = delegate.get())
            target->selectTax(tax);
    };
}

platform::ui::TableViewCell* SelectTaxViewController::createCell(platform::ui::TableView* tableView,
                                                              const platform::ui::IndexPath& indexPath, int row)
{
    auto* cell = tableView->dequeueCell<SelectTaxTableViewCell>(indexPath);
    if (row == 0 && leadingRows() > 0)
        cell->loadData(nullptr, isRowSelected(0));
    else if (row >= 1 && row - 1 < items().size())
        cell->loadData(items().at(row - 1).as<TransTax>(), isRowSelected(row));
    else
        cell->loadDataWithText(QString(), false);
    return cell;
}

// --- The term picker ---

void SelectTaxViewController::getTax()
{
    getApi();
}

SelectTermViewController::SelectTermViewController(QWidget* parent) : SelectedItemPopupViewController(parent)
{
    selectType = SelectTypeTerm;
}

void SelectTermViewController::getTerm()
{
    getApi();
}

QString SelectTermViewController::title() const
{
    return platform::localized(QStringLiteral("Select-Term"));
}

bool SelectTermViewController::isChosen(const PickerItem* item) const
{
    return item && termSelected && termSelected->ID == item->ID;
}

std::function<void()> SelectTermViewController::answerFor(int row)
{
    termSelected = items().at(row).as<Term>();
    return [delegate = termDelegate_, term = termSelected] {
        if (SelectTermViewControllerDelegate* target = delegate.get())
            target->selectTerm(term);
    };
}

platform::ui::TableViewCell* SelectTermViewController::createCell(platform::ui::TableView* tableView,
                                                               const platform::ui::IndexPath& indexPath, int row)
{
    auto* cell = tableView->dequeueCell<SelectTaxTableViewCell>(indexPath);
    const auto term = row >= 0 && row < items().size() ? items().at(row).as<Term>() : nullptr;
    if (term)
        cell->loadWithTerm(*term, isRowSelected(row));
    else
        cell->loadDataWithText(QString(), false);
    return cell;
}
