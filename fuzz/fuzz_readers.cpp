// Feeds arbitrary bytes through the JSON record readers: whatever the service sends, a reader
// gives a record with defaults and never crashes.
#include "platform/app_paths.h"
#include "session/realm_util.h"
#include "session/term_store.h"
#include "models/account.h"
#include "models/account_overview.h"
#include "models/approval_log_object.h"
#include "models/approval_log_result.h"
#include "models/trans_overview.h"
#include "models/contact.h"
#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/expense_data.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_group.h"
#include "models/sale_customer_report.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/product_bundle.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_convert_util.h"
#include "models/transaction_util.h"
#include "models/trx_create_normal.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_deposit.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "utils/nsdictionary_ext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Document lines and documents: every reader, then what screens and drafts do with the result.
void readDocuments(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    for (const auto& item : TransItem::initWithArray(value)) {
        item->detail();
        item->detailShort(true, QStringLiteral("IDR"));
        item->displayTax();
        item->formattedSubtotal();
        item->copy()->toDictionary();
    }
    for (const auto& item : TransItem::initWithAccountArray(value)) {
        item->toDebitAccountDictionary();
        item->toCreditAccountDictionary();
        item->toExpenseDictionary();
    }
    for (const auto& item : TransItem::initWithReturnLineArray(value))
        item->detail();

    const auto full = TransInvoice::initWithDictionary(object);
    full->copy()->shouldShowHistory();
    full->displayTypeTransactionNumber();
    full->transactionDateDisplay();
    full->taxAmount();
    for (qint64 type : {qint64(1), qint64(2), qint64(4), qint64(12)}) {
        TransInvoice::initWithArray(value, type);
        TransInvoice detail;
        detail.type = type;
        detail.setupDetailWithDictionary(object);
        detail.copy();
    }
    TransInvoice::initWithArray(value);
    TransInvoice::initWithArrayDic(value);
    TransInvoice::initRecordsWithArray(value);
    TransInvoice::initProductTransactionsWithArray(value);
    Contact contact;
    contact.setTransactionWithArray(value);
    Account account;
    account.setupTransactionWithArray(value);
    account.setupTransactionWithArray(value);
}

// A document read from a detail answer becomes every kind of entry-form draft, whose totals and
// request bodies are then built.
void convertDocument(const QJsonObject& object)
{
    TransInvoice document;
    document.setupDetailWithDictionary(object);
    for (const ConvertToType target : {ConvertToType::none, ConvertToType::order, ConvertToType::invoice}) {
        const auto draft = TransactionConvertUtil::convertToUpdateTransaction(document, target);
        draft->balanceDueAmount();
        draft->withholdingAmount();
        draft->getParamForCreate();
        draft->updateTransactionItem(draft->items);
    }
    for (const bool isEdit : {false, true}) {
        const auto payment = TransactionConvertUtil::convertToPayment(document, isEdit);
        payment->balanceDueAmount();
        payment->createParamForPayment();
    }
    TransactionUtil::transactionItemWithExpense(document);
}

// Whatever document the service sends, the form models made from it, their totals and their
// request bodies never fail.
void convertAll(const QJsonObject& object)
{
    const auto document = TransInvoice::initWithDictionary(object);
    for (qint64 variant : {0, 1, 2}) {
        const auto converted = TransactionUtil::convertSale(document, variant);
        converted->toDictionary();
        converted->formatMoreAmount();
        converted->formattedDueDateWithTerm();
    }
    const auto sales = TransactionUtil::salesDetailFromTransaction(document);
    sales->toDictionary();
    sales->formattedBalanceDue();
    sales->copy()->toDictionary();
    const auto purchase = TransactionUtil::purchaseDetailFromTransaction(document);
    purchase->toDictionary();
    purchase->formattedTaxDetail();
    TransactionUtil::purchaseInvoiceFromPurchaseOrder(document)->toDictionary();
    const auto payment = TransactionUtil::paymentFromTransaction(document);
    payment->toPaymentDictionary();
    payment->formattedTotal();
    const auto expense = TransactionUtil::expenseFromTransaction(document);
    expense->toDictionary();
    expense->formatMoreAmount();
    expense->formattedDueDate();
    const auto withdrawal = TransactionUtil::withdrawalFromTransaction(document);
    withdrawal->toDictionary();
    withdrawal->formattedBalanceDue();
    withdrawal->getOtherItemIDExclude(nullptr);
    const auto deposit = TransactionUtil::depositFromTransaction(document);
    deposit->toDictionary();
    deposit->formattedTotal();
    TransactionUtil::transferFromTransaction(document)->toDictionary();
}

// Every reader takes the decoded object itself and, for list readers, the value as a list.
void readAll(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    Unit::initWithDictionary(object);
    Unit::initWithArray(value);
    ProductBundle::initWithDictionary(object);
    ProductBundle::initWithArray(value);
    Warehouse::initWithDictionary(object);
    Warehouse::initWithArray(value);
    WarehouseInventory::initWithDictionary(object);
    WarehouseInventory::initWithArray(value);

    for (const auto& tax : TransTax::initWithArray(value))
        tax->copy()->formattedAmount();
    TransTax::initWithDictionary(object)->formattedAmount();
    for (const auto& attachment : TransAttachment::initWithArray(value)) {
        attachment->linkURL();
        attachment->downloadURL();
    }
    TransAttachment::initWithDictionary(object);
    for (const auto& tag : TransactionTag::initWithArray(value))
        tag->toDictionary();
    PaymentMethod::initWithArray(value);

    for (const auto& account : Account::initWithArray(value))
        account->copy()->longName();
    Account::initWithDictionary(value);
    Account::initWithCashFlowArray(value);
    Account::initWithCashFlowV2Array(value);
    const auto roots = Account::initCashCreditWithArray(value, 1);
    Account::accountWithID(NSDictionaryExt::integerValueForKey(object, QStringLiteral("id")), roots);
    AccountTotal::initWithArray(value);
    AccountTotal::initWithCashFlowV2SummaryDictionary(object);
    AccountOverview::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(object, QStringLiteral("overview")).toObject());
    AccountOverview::initWithDictionary(object);

    for (const auto& contact : Contact::initWithArray(value, ContactTypeCustomer)) {
        contact->setDetailWithDictionary(object);
        contact->copy()->toDictionaryForEdit(true);
        contact->toCustomEventDictionary();
    }
    Contact::initWithDictionary(object, ContactTypeVendor)->toDictionaryForEdit(false);

    for (const auto& product : Product::initWithArray(value)) {
        product->setupDetailWithDictionary(object);
        product->setupWarehouseInventoriesWithArray(value);
        product->formattedQuantity();
        product->formattedBuyingPrice();
        product->formattedEditableSellingPrice();
        product->copy()->toRequestDictionary(true, true, true);
    }
    Product::initWithArray(value, QStringLiteral("product"));
    Product::initWithDictionary(object)->toRequestDictionary(true, true, true);
    readDocuments(value);
    for (const auto& product : Product::initWithArray(value)) {
        TransactionUtil::transactionItemWithProduct(*product, TransactionCreateTypeSales);
        TransactionUtil::transactionItemWithProduct(*product, TransactionCreateTypePurchase);
    }
    for (const auto& account : Account::initWithArray(value))
        TransactionUtil::transactionItemWithAccount(*account);

    convertDocument(object);
    convertAll(object);

    for (const auto& group : ReportGroup::initWithArray(value)) {
        for (const auto& report : group->reportList)
            report->toParam(ReportExportTypePDF);
    }
    for (qint64 type = ReportTypeBalanceSheet; type <= ReportTypeNewCashFlow; ++type) {
        Report report;
        report.type = type;
        report.setupDetailWithDictionary(object);
        report.chartOfAccountWithEnum(NSDictionaryExt::integerValueForKey(object, QStringLiteral("id")));
    }
    ReportCashFlow cashFlow;
    cashFlow.filter = std::make_shared<ReportCashFlowFilter>();
    cashFlow.setupDetailWithDictionary(object);
    cashFlow.copy();
    ReportCashFlowLayout::initWithArray(value);
    SaleCustomerReport customers;
    customers.setupReportWithDictionary(object);

    Dashboard::initWithDictionary(object);
    DashboardSales::initWithDictionary(object);
    DashboardPurchase::initWithDictionary(object);
    if (const auto expense = DashboardExpense::initWithDictionary(object)) {
        for (const auto& entry : expense->topExpenses)
            entry->formattedPercentage();
    }
    DashboardProfitLoss::initWithDictionary(object);
    DashboardFilter(NSDictionaryExt::integerValueForKey(object, QStringLiteral("type")),
                    NSDictionaryExt::integerValueForKey(object, QStringLiteral("compare_type")), {}, {})
        .getParam();

    const auto log = ApprovalLogResult::initWithDictionary(object);
    for (const auto& stage : log->approvalLogs)
        stage->isOperatorOr();
    for (qint64 kind = -1; kind <= 3; ++kind)
        TransOverview::initWithDictionary(object, kind);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dataDir;
    platform::AppPaths::setRootOverride(dataDir.path());
    TermStore::install();
    RealmUtil::setupRealm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        const QJsonObject object = document.object();
        readAll(object);
        // Nested answers: each member that is an object or list is read too.
        for (auto it = object.begin(); it != object.end(); ++it)
            readAll(it.value());
    } else if (document.isArray()) {
        readAll(document.array());
        for (const QJsonValue& element : document.array())
            readAll(element);
    }
    return 0;
}
