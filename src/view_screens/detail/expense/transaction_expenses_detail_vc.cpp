/*
 * Supplies the expense-specific parts of the detail screen that DetailFrame runs: the requests,
 * the table's cells and extra information, the amounts panel's texts and the floating actions.
 * Requests go through the view model, and each result is turned into the single answer callback
 * the frame passed in. The other methods read the frame's document(), and many dereference it
 * directly, so they need a loaded expense. Editing and paying open other screens through Router,
 * and the handlers at the end mark the parent list for reload and fetch the expense again.
 */
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/localized_text.h"
#include "utils/string_ext.h"
#include "view_screens/detail/detail_table_parts.h"
#include "view_screens/detail/expense/detail_header_info_cell.h"
#include "view_screens/detail/expense/transaction_expenses_detail_view_model.h"

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// For texts that may be stored in lower case but stand here as captions or menu titles.
QString capitalised(const char* key)
{
    return StringExt::capitalizingFirstLetter(text(key));
}

// What the expense detail does apart from the other details: its amounts panel has no approve
// block, its floating menu has smaller icons, and after a delete it leaves the closing to its
// opener.
DetailFrame::Settings expenseSettings()
{
    DetailFrame::Settings settings;
    settings.panelClearOfHomeIndicator = false;
    settings.floatingIconSize = DetailFrame::kSmallFloatingIconSize;
    settings.leavesAfterDelete = false;
    return settings;
}

}  // namespace

TransactionExpensesDetailVC::TransactionExpensesDetailVC(QWidget* parent)
    : DetailFrame(expenseSettings(), parent), viewModel_(std::make_unique<TransactionExpensesDetailViewModel>())
{
}

TransactionExpensesDetailVC::~TransactionExpensesDetailVC() = default;

// A null argument is ignored, so the view model made in the constructor stays and the request
// methods can use the pointer without a check. A real one replaces and destroys the previous
// model.
void TransactionExpensesDetailVC::setViewModel(std::unique_ptr<TransactionExpensesDetailViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// ---------------------------------------------------------------------------------------------
// Requests

void TransactionExpensesDetailVC::requestDetail(DocumentAnswer answer)
{
    // Both outcomes end in the same callback: success passes the expense and no error, failure a
    // null expense and the error. The lambdas copy the callback and do not capture this screen, so
    // they stay valid after this method has returned.
    viewModel_->getDetail(
        document(), [answer](const std::shared_ptr<TransInvoice>& expense) { answer(expense, std::nullopt); },
        [answer](const platform::Error& error) { answer(nullptr, error); });
}

void TransactionExpensesDetailVC::requestDelete(FlagAnswer answer)
{
    // Success carries no data, so the flag alone tells the outcome: true without an error, or
    // false with one.
    viewModel_->deleteTransaction(
        document(), [answer] { answer(true, std::nullopt); }, [answer](const platform::Error& error) { answer(false, error); });
}

void TransactionExpensesDetailVC::requestPdf(PdfAnswer answer)
{
    // Either the file's URL or the error is filled, never both. The third argument is true in both
    // outcomes.
    viewModel_->exportPdf(
        document(), [answer](const QUrl& file) { answer(file, std::nullopt, true); },
        [answer](const platform::Error& error) { answer(std::nullopt, error, true); });
}

// ---------------------------------------------------------------------------------------------
// The frame's parts

void TransactionExpensesDetailVC::didBuild()
{
    // These are the two cell types that infoCell() and lineCell() dequeue; a further type used
    // there needs its registration here.
    tableview->registerCell<DetailHeaderInfoCell>();
    tableview->registerCell<TransactionDetailProductCell>();
    viewSubtotal->setApproveLineVisible(false);
}

void TransactionExpensesDetailVC::localization()
{
    titleLabel->setText(platform::localized("Expenses Detail"));
    // The panel writes its own captions first, and the three below are set afterwards so that the
    // expense's wording is what remains.
    viewSubtotal->localization();
    viewSubtotal->withholdingTitleLabel->setText(capitalised("TransactionDetail-Withholding"));
    viewSubtotal->paymentPaidTitleLabel->setText(capitalised("TransactionDetail-PaymentPaid"));
    viewSubtotal->balanceDueTitleLabel->setText(capitalised("TransactionDetail-BalanceDue"));
}

// Dereferences the document, so it may run only once one is loaded.
void TransactionExpensesDetailVC::setupViewBottom()
{
    viewSubtotal->setupViewBottomForExpense(*document(), currentcyToFill());
}

// Fills the two section headers and then one piece of other information for each field that has
// content. An expense with a memo and two tags, but no address or attachments, adds two entries:
// the memo with its text, then the tags with a title only.
void TransactionExpensesDetailVC::initData()
{
    // A reload opens both sections again.
    arrayHeader = {HeaderObject::initWith(platform::localized("Expense-Expense"), QString(), true),
                   HeaderObject::initWith(platform::localized("other_info"), QString(), true)};
    const TransInvoice& expense = *document();
    const auto add = [this](const QString& title, const QString& content) { addOtherInfo(title, content); };
    if (!expense.billingAddress.isEmpty())
        add(StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-BillingAddress")),
            expense.billingAddress);
    if (!expense.memo.isEmpty())
        add(platform::localized("TransactionDetail-Memo"), expense.memo);
    // Tags and attachments pass an empty content: the entry carries just the title, and the list
    // itself is not turned into text here.
    if (!expense.tagList.isEmpty())
        add(platform::localized("TransactionDetail-Tags"), QString());
    if (!expense.attachments.isEmpty())
        add(platform::localized("Attachment"), QString());
}

// Null items are counted too; lineCell() is where they are told apart.
int TransactionExpensesDetailVC::lineCount() const
{
    return int(document()->items.size());
}

TableViewCell* TransactionExpensesDetailVC::infoCell(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<DetailHeaderInfoCell>(indexPath);
    if (cell)
        cell->loadData(*document());
    return cell;
}

// The row indexes the items directly, so it must lie between 0 and lineCount() - 1. A null item or
// a failed dequeue returns no cell.
TableViewCell* TransactionExpensesDetailVC::lineCell(TableView* tableView, const IndexPath& indexPath)
{
    const TransInvoice& expense = *document();
    const int row = indexPath.row;
    if (!expense.items[row])
        return nullptr;
    auto* cell = tableView->dequeueCell<TransactionDetailProductCell>(indexPath);
    if (!cell)
        return nullptr;
    // The line rows stand on the table's ground, without one of their own.
    platform::ui::setBackgroundColor(cell, Qt::transparent);
    // The flag is true for every row but the last: with three items, rows 0 and 1 pass true and
    // row 2 passes false.
    cell->loadExpense(*expense.items[row], row != expense.items.size() - 1);
    return cell;
}

// Answers false while no document is loaded.
bool TransactionExpensesDetailVC::isCheckEditable() const
{
    return document() && document()->isEditable;
}

bool TransactionExpensesDetailVC::offersDelete() const
{
    return document()->isDeletable;
}

// The edit form takes an expense, so the transaction is converted first.
void TransactionExpensesDetailVC::editDocument()
{
    Router::gotoCreateExpenses(this, TransactionUtil::expenseFromTransaction(document()));
}

QString TransactionExpensesDetailVC::pdfEvent() const
{
    return Constants::Analytics::kAnalyticsExportPDFExpenses;
}

QList<DetailFrame::FloatingAction> TransactionExpensesDetailVC::floatingActions() const
{
    // The method is const but the actions start non-const work, hence the cast. The lambdas keep a
    // plain pointer to this screen, so they must not be run after it is gone.
    auto* self = const_cast<TransactionExpensesDetailVC*>(this);
    QList<FloatingAction> actions{{QStringLiteral("itemPDF"), text("TransactionDetail-DownloadAsPDF"),
                                   QStringLiteral("ic-sale-download"), [self] { self->downloadAction(); }}};
    // Paying needs both an expense that is not yet paid and the role's right to create such
    // payments. A paid expense therefore offers the PDF alone; an unpaid one, with the right,
    // offers the PDF first and Pay bill second.
    if (document()->status != TransactionStatusPaid && RoleUtil::isEligibleCashBankPayMoneyCreate())
        actions.append({QStringLiteral("itemPayBill"), capitalised("TransactionCreate-PayBill"),
                        QStringLiteral("icon-pay-bill-blue"), [self] { self->createPayBill(); }});
    return actions;
}

QDateTime TransactionExpensesDetailVC::lastUpdatedInstant(const QDateTime& updatedAt, const QTimeZone& readZone)
{
    return DetailTableParts::lastUpdatedInstant(updatedAt, readZone);
}

QString TransactionExpensesDetailVC::lastUpdatedText(const TransInvoice& expense)
{
    return DetailTableParts::lastUpdatedText(expense);
}

// ---------------------------------------------------------------------------------------------
// History, pay bill and the answers

void TransactionExpensesDetailVC::historyAction()
{
    // Does nothing until a document is loaded.
    if (document())
        Router::gotoTransactionHistoryView(this, document());
}

void TransactionExpensesDetailVC::createPayBill()
{
    // The new withdrawal form starts from values converted from this expense.
    if (document())
        Router::gotoCreateBankWithdrawal(this, TransactionUtil::withdrawalFromTransaction(document()));
}

void TransactionExpensesDetailVC::onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal)
{
    // The paid expense is read again, so that it no longer offers Pay bill, and its list reloads
    // when the user leaves.
    markReloadPageParent();
    getTransactionDetail(false);
    // The reload above happens even when no withdrawal is handed over; only the step to its detail
    // screen is skipped.
    if (withdrawal)
        Router::gotoTransactionDetail(this, withdrawal);
}

void TransactionExpensesDetailVC::saveSuccessfully()
{
    markReloadPageParent();
    getTransactionDetail(false);
}

// The document passed in is not used: the answer is handled exactly like a save, by marking the
// list and reading this expense again.
void TransactionExpensesDetailVC::onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>&)
{
    saveSuccessfully();
}
