// The sales table form's lines section: the line rows and the totals cell, adding and editing
// lines, the document's warehouse and the stock of its lines, the extra amounts (discount,
// deposit, withholding) with their sheets, the default accounts of those sheets, and the discount
// of an edited document converted from a quote or an order.
#include "screens/transaction/table/create_sale_quote_view_controller.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_more_amount.h"
#include "models/trx_invoice_sales.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "components/error_presentation.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "session/helpers_session.h"
#include "utils/nsdictionary_ext.h"

#include <QHash>

namespace {

// The integer value of a warehouse's identifier; a missing warehouse or identifier counts as 0.
qint64 warehouseID(const std::shared_ptr<Warehouse>& warehouse)
{
    return warehouse ? NSDictionaryExt::integerReading(warehouse->ID) : 0;
}

bool hasWarehouseID(const std::shared_ptr<Warehouse>& warehouse)
{
    // Tells a missing warehouse from one whose identifier reads as 0, which `warehouseID` cannot
    // do since it gives 0 for both.
    return warehouse && !warehouse->ID.isNull() && !warehouse->ID.isUndefined();
}

constexpr qint64 kSalesOverviewType = 1;  // OverviewType: sales

}  // namespace

// --- Adding and editing lines ---

void CreateSaleQuoteViewController::selectProduct()
{
    Router::gotoSelectProductLine(this, transaction_->variantType, transaction_->warehouse, TransactionCreateTypeSales);
}

void CreateSaleQuoteViewController::selectProduct(const std::shared_ptr<TransItem>& item,
                                                  const std::shared_ptr<Warehouse>& warehouse)
{
    // Without an item the editor does not open and the draft stays as it is.
    if (!item)
        return;
    // A newly picked line starts at quantity 1; the number and its text are set together so that
    // they agree.
    item->QTY = 1;
    item->QTYString = QStringLiteral("1");
    QList<std::shared_ptr<TransItem>> lines;
    // The editor works on copies, so leaving it without an answer keeps the draft's lines. Null
    // entries are dropped.
    for (const auto& line : transaction_->items) {
        if (line)
            lines.append(line->copy());
    }
    // The new line goes last and only into the editor's list: with two lines in the draft the
    // editor opens on three, and the draft keeps two until `selectedProducts` takes the answer.
    lines.append(item);
    openLineEditor(lines, warehouse);
}

void CreateSaleQuoteViewController::editProductList()
{
    QList<std::shared_ptr<TransItem>> lines;
    for (const auto& line : transaction_->items) {
        if (line)
            lines.append(line->copy());
    }
    // Nothing is added here, so the editor opens on the draft's own warehouse and lines.
    openLineEditor(lines, transaction_->warehouse);
}

void CreateSaleQuoteViewController::openLineEditor(const QList<std::shared_ptr<TransItem>>& lines,
                                                   const std::shared_ptr<Warehouse>& warehouse)
{
    // An invoice made from an order takes no new lines.
    const bool noNewLines = transaction_->isInvoice() && transaction_->isConvertFromOrder();
    Router::gotoEditProductLines(this, transaction_->variantType, TransactionCreateTypeSales, warehouse, lines,
                                 noNewLines);
}

void CreateSaleQuoteViewController::selectedProducts(const QList<std::shared_ptr<TransItem>>& products,
                                                     const std::shared_ptr<Warehouse>& warehouse)
{
    markChanged();
    // Warehouses are compared by integer identifier, not by pointer, so two objects for warehouse
    // 5 are the same and no stock request is made. No warehouse counts as 0: going from none to 5
    // compares 5 with 0 and takes the other branch.
    if (warehouseID(warehouse) == warehouseID(transaction_->warehouse)) {
        transaction_->updateAll(products);
    } else {
        // Both the warehouse and the lines must be in the draft before the stock request, which
        // reads them from there.
        transaction_->warehouse = warehouse;
        transaction_->updateAll(products);
        updateSelectedProductsStockApi();
    }
    // Shows the new lines at once; when a stock request was made, its answer reloads the section
    // again.
    reloadSection(SectionLines);
}

// --- Warehouse and stock ---

void CreateSaleQuoteViewController::selectWarehouse()
{
    // A quote has no warehouse to choose, and `updateSelectedProductsStockApi` skips quotes as
    // well.
    if (transaction_->isQuote())
        return;
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    // The none row is answered through `didSelectNoneResource`, which is how an assigned warehouse
    // is taken off the draft again.
    options.showNone = true;
    options.noneText = platform::localized("TransactionCreate-Unassigned");
    options.tag = kWarehousePickerTag;
    // With no warehouse on the draft this is 0.
    options.selectedID = warehouseID(transaction_->warehouse);
    TableSelectViewControllerDelegate answers;
    // The callbacks hold the form through a `QPointer`, which turns null when the form is
    // destroyed, so an answer that comes after that is dropped.
    answers.didSelectResource = [form = QPointer<CreateSaleQuoteViewController>(this)](TableSelectViewController* picker,
                                                                                      const PickerItem& resource) {
        if (form && picker)
            form->didSelectWarehouse(picker->tag, resource.as<Warehouse>());
    };
    answers.didSelectNoneResource = [form = QPointer<CreateSaleQuoteViewController>(this)](TableSelectViewController* picker) {
        if (form && picker)
            form->didSelectNoWarehouse(picker->tag);
    };
    Router::gotoSelectResource(this, SelectTypeWarehouse, options, answers);
}

void CreateSaleQuoteViewController::didSelectWarehouse(qint64 tag, const std::shared_ptr<Warehouse>& warehouse)
{
    // An answer with another picker's tag or without a warehouse changes nothing; clearing the
    // warehouse goes through `didSelectNoWarehouse`.
    if (tag != kWarehousePickerTag || !warehouse)
        return;
    markChanged();
    // Set before the stock request, which takes the warehouse from the draft.
    transaction_->warehouse = warehouse;
    updateSelectedProductsStockApi();
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::didSelectNoWarehouse(qint64 tag)
{
    if (tag != kWarehousePickerTag)
        return;
    markChanged();
    // With the warehouse gone, the request below sends null and its answer is read under the key
    // -1.
    transaction_->warehouse.reset();
    updateSelectedProductsStockApi();
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::updateSelectedProductsStockApi()
{
    // With no lines there is no product to ask about, and a quote shows no stock, so no request is
    // sent.
    if (transaction_->items.isEmpty() || transaction_->isQuote())
        return;
    // No warehouse is sent as JSON null rather than 0: a warehouse with identifier 12 sends 12, a
    // missing one sends null.
    const QJsonValue warehouse = hasWarehouseID(transaction_->warehouse)
                                     ? QJsonValue(warehouseID(transaction_->warehouse))
                                     : QJsonValue(QJsonValue::Null);
    viewModel().getStockInfoForProducts(
        transaction_->items, warehouse,
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Product>>& products,
                                           const CreateFormViewModel::Error& error) {
            if (error) {
                // No connection, a lost one or a time-out say nothing; the lines keep their stock.
                if (error->kind() == platform::ErrorKind::Other)
                    showToastWithMessage(ErrorPresentation::messageOf(error->message));
                return;
            }
            // The warehouse the draft has when the answer comes.
            const qint64 key = hasWarehouseID(transaction_->warehouse) ? warehouseID(transaction_->warehouse) : -1;
            // Maps product IDs to their stock under that key. The key is read again here because
            // the user may have changed the warehouse while the request was under way.
            const QHash<qint64, double> stock = Product::stockInWarehouse(products, key);
            // Goes through the lines the draft has now, not those sent. A product missing from the
            // map gets 0: with 3.5 stored for product 7 alone, a line of product 7 shows 3.5 and a
            // line of product 9 shows 0.
            for (const auto& line : transaction_->items) {
                if (line)
                    line->currentProductStock = stock.value(line->itemID, 0.0);
            }
            reloadSection(SectionLines);
        }));
}

// --- The totals cell ---

void CreateSaleQuoteViewController::reloadTableCell(bool isShowMoreAmount)
{
    // The toggle is kept in the draft, so it outlasts the reload of the cell.
    transaction_->isShowMoreAmount = isShowMoreAmount;
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::addMoreBalance()
{
    // A discount is the one extra amount offered on a quote, so the chooser is skipped and its
    // sheet opens directly.
    if (transaction_->isQuote()) {
        transaction_->isShowDiscount = true;
        selectDiscount();
        return;
    }
    Router::gotoOtherField(this, kSalesOverviewType, transaction_->variantType, transaction_->isConvertFromOrder(), this);
}

void CreateSaleQuoteViewController::selectedOtherField(const QString& title)
{
    // Titles are compared as localized text, so the chooser must build them from the same keys.
    if (title == platform::localized("TransactionDetail-Deposit")) {
        // The flag is set by the choice itself, not by the sheet's answer, so the row counts as
        // shown while the sheet is still open.
        transaction_->isShowDeposit = true;
        selectDeposit();
    }
    if (title == platform::localized("TransactionDetail-Discount")) {
        transaction_->isShowDiscount = true;
        selectDiscount();
    }
    if (title == platform::localized("TransactionDetail-Withholding")) {
        transaction_->isShowWithholding = true;
        selectWithholding();
    }
    // Comes after the flags, since the rule is computed from them.
    applyAddMoreRule();
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::applyAddMoreRule()
{
    TRXInvoiceSales& draft = *transaction_;
    // The entry hides once the amounts this kind of document can take are all shown. It is worked
    // out afresh on each call, so removing an amount brings the entry back.
    draft.isHiddenAddMoreOtherInfo = false;
    // An order counts deposit and discount, an invoice made from an order counts deposit and
    // withholding, and other documents count all three. With deposit and discount shown, an order
    // hides the entry, while a plain invoice keeps it because withholding is still open.
    if (draft.isOrder())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDeposit && draft.isShowDiscount;
    else if (draft.isInvoice() && draft.isConvertFromOrder())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDeposit && draft.isShowWithholding;
    else
        draft.isHiddenAddMoreOtherInfo = draft.isShowDeposit && draft.isShowDiscount && draft.isShowWithholding;
}

// --- Discount ---

void CreateSaleQuoteViewController::selectDiscount()
{
    // The sheet needs a record to start from; a new one takes over the draft's choice of tax
    // before or after discount.
    if (!transaction_->discountTrans)
        transaction_->discountTrans = TransMoreAmount::newDiscount(transaction_->isTaxAfterDiscount);
    Router::gotoDiscountSheet(this, transaction_->discountTrans, this);
}

void CreateSaleQuoteViewController::updated(const std::shared_ptr<TransMoreAmount>& discountTrans)
{
    // A null answer keeps the current discount and leaves the form unmarked.
    if (!discountTrans)
        return;
    markChanged();
    transaction_->isTaxAfterDiscount = discountTrans->isTaxAfterDiscount;
    transaction_->discount = discountTrans->amount;
    transaction_->discountType = discountTrans->discountType;
    transaction_->discountTrans = discountTrans;
    // Runs after the tax order, amount and type are stored, because the taxes depend on them.
    transaction_->calculateTaxDetails();
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::removeDiscount()
{
    markChanged();
    // The record is created when missing because its type is written just below.
    if (!transaction_->discountTrans)
        transaction_->discountTrans = TransMoreAmount::newDiscount(transaction_->isTaxAfterDiscount);
    // The record turns to percent but keeps its amount, and the draft keeps its discount type:
    // the sheet opened again starts from that record.
    transaction_->discountTrans->discountType = 1;
    transaction_->discount = 0;
    transaction_->isShowDiscount = false;
    // Follows the reset of `discount`, so the taxes are worked out without it.
    transaction_->calculateTaxDetails();
    applyAddMoreRule();
    reloadSection(SectionLines);
}

// --- Deposit ---

void CreateSaleQuoteViewController::selectDeposit()
{
    // A variant that takes no deposit opens no sheet.
    if (!Helpers::isShowDeposit(kSalesOverviewType, transaction_->variantType))
        return;
    // A separate record for the sheet: the draft keeps its deposit until `updatedDeposit` copies
    // the answer back.
    auto deposit = std::make_shared<TransMoreAmount>();
    // The account, not the amount, tells whether a deposit exists, so one with an account and
    // amount 0 opens as stored rather than on the default.
    if (transaction_->depositAccount && transaction_->depositAccount->ID > 0) {
        deposit->account = transaction_->depositAccount;
        deposit->amount = transaction_->depositAmount;
    } else {
        deposit->account = accountDepositDefault_;
        deposit->amount = 0;
    }
    Router::gotoDepositSheet(this, deposit, this);
}

void CreateSaleQuoteViewController::updatedDeposit(const std::shared_ptr<TransMoreAmount>& depositTrans)
{
    if (!depositTrans)
        return;
    markChanged();
    // Account and amount are replaced together; no tax calculation is run, unlike for a discount.
    transaction_->depositAccount = depositTrans->account;
    transaction_->depositAmount = depositTrans->amount;
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::removeDeposit()
{
    markChanged();
    // Clearing the account makes `selectDeposit` start from the default account next time.
    transaction_->depositAccount.reset();
    transaction_->depositAmount = 0;
    transaction_->isShowDeposit = false;
    applyAddMoreRule();
    reloadSection(SectionLines);
}

// --- Withholding ---

void CreateSaleQuoteViewController::selectWithholding()
{
    std::shared_ptr<TransMoreAmount> withholding;
    // A stored account with an ID above 0 marks an existing withholding, whose type and amount are
    // then handed to the sheet with it.
    if (transaction_->withholdingAccount && transaction_->withholdingAccount->ID > 0) {
        withholding = TransMoreAmount::withholding(transaction_->withholdingAccount, transaction_->withholdingType,
                                                   transaction_->withholding);
    } else {
        // A first withholding opens on the default account with type 0 and amount 0. That account
        // may still be null if its look-up has not answered or found nothing.
        withholding = TransMoreAmount::withholding(accountWithholdingDefault_, 0, 0);
    }
    Router::gotoWithholdingSheet(this, withholding, false, this);
}

void CreateSaleQuoteViewController::updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans)
{
    // The sheet keeps Add off until an account is chosen; a value without one is not taken, as
    // the document would subtract it and send no account for it.
    if (!withholdingTrans || !withholdingTrans->account || withholdingTrans->account->ID < 1)
        return;
    markChanged();
    // The sheet's record carries the type as a `discountType`, so it is translated to the draft's
    // withholding type before the amount is stored.
    transaction_->withholdingType = TransMoreAmount::withholdingTypeOf(withholdingTrans->discountType);
    transaction_->withholdingAccount = withholdingTrans->account;
    transaction_->withholding = withholdingTrans->amount;
    reloadSection(SectionLines);
}

void CreateSaleQuoteViewController::removeWithholding()
{
    markChanged();
    transaction_->withholdingType = 0;
    // The account is dropped too, since it is what `selectWithholding` and the load step go by to
    // recognise a withholding.
    transaction_->withholdingAccount.reset();
    transaction_->withholding = 0;
    transaction_->isShowWithholding = false;
    applyAddMoreRule();
    reloadSection(SectionLines);
}

// --- At load: extra amounts, default accounts, the rescaled discount ---

void CreateSaleQuoteViewController::setupExtraAmountsAtLoad()
{
    TRXInvoiceSales& draft = *transaction_;
    // A stored discount is copied into the sheet's record so that the sheet opens on it. The draft
    // must already have a `discountTrans`, as it is used here without creating one.
    if (draft.discount > 0) {
        draft.discountTrans->discountType = draft.discountType;
        draft.discountTrans->amount = draft.discount;
        draft.isShowDiscount = true;
    }
    // Copied even when there is no discount, so that a sheet opened later starts from the
    // document's tax order.
    draft.discountTrans->isTaxAfterDiscount = draft.isTaxAfterDiscount;
    // The row shows on the strength of the account alone, so a stored deposit of 0 with an account
    // still appears.
    if (draft.depositAccount && draft.depositAccount->ID > 0)
        draft.isShowDeposit = true;
    if (draft.withholdingAccount && draft.withholdingAccount->ID > 0)
        draft.isShowWithholding = true;
    // Must come after the show flags above, which it reads.
    if (draft.isOrder() && draft.isShowDiscount && draft.isShowDeposit)
        draft.isHiddenAddMoreOtherInfo = true;
    if (draft.isInvoice() && draft.isShowDiscount && draft.isShowDeposit && draft.isShowWithholding)
        draft.isHiddenAddMoreOtherInfo = true;
}

void CreateSaleQuoteViewController::rescaleDiscountFromOrigin()
{
    TRXInvoiceSales& draft = *transaction_;
    // Only a discount of type 0, a fixed value, is rescaled. A percentage follows the lines by
    // itself: 10 percent stays 10 percent whatever part of the origin was converted.
    if (!draft.isConvertFrom() || draft.discountType != 0)
        return;
    // An order with an ID of at least 1 wins over the quote; an order record with ID 0 counts as
    // no order.
    const auto origin = draft.orderOrigin && draft.orderOrigin->ID >= 1 ? draft.orderOrigin : draft.quoteOrigin;
    if (!origin)
        return;
    // A failed look-up keeps the stored discount.
    viewModel().getInvoiceDetailWithTransaction(
        origin, platform::ui::guarded(this, [this](const std::shared_ptr<TransInvoice>& document,
                                                   const CreateFormViewModel::Error& error) {
            // The rescaling is the last condition, so it runs only on a document that was read
            // without error; when it returns false, the sheet's record and the table stay as they
            // are.
            if (error || !document || !transaction_->rescaleDiscountFromOrigin(*document))
                return;
            // The discount sheet opens on the rescaled value.
            if (transaction_->discountTrans)
                transaction_->discountTrans->amount = transaction_->discount;
            // The form is not marked changed here, as this adjustment comes from loading and not
            // from an edit by the user.
            reloadSection(SectionLines);
        }));
}

void CreateSaleQuoteViewController::getDefaultDepositAccount()
{
    // Cash and bank accounts; the chain goes on whatever the answer.
    viewModel().getAccountWithType(
        0, 0, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error&) {
            // The first account in the answer becomes the default; an empty list leaves the
            // default as it was.
            if (!accounts.isEmpty())
                accountDepositDefault_ = accounts.first();
            // Called from inside the answer, so the two account look-ups run one after the other.
            getDefaultWithholdingAccount();
        }));
}

void CreateSaleQuoteViewController::getDefaultWithholdingAccount()
{
    // Every account; the terms are looked up only after an answer.
    viewModel().getAccountWithType(
        1, 2, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            if (error)
                return;
            // An empty list is not an error: no default is set, but the terms are still looked up.
            if (!accounts.isEmpty())
                accountWithholdingDefault_ = accounts.first();
            getTerms();
        }));
}
