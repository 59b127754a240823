// Feeds arbitrary bytes through everything that reads what the service sends: the answer
// decoders and failure-body readers of both request layers, the download names, the JSON record
// readers, the session imports and the view models' answer readers. Whatever arrives, a reader
// gives a record with defaults or an error and never crashes.
#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "platform/object_store.h"
#include "platform/secure_store.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/product/product_view_model.h"
#include "screens/reports/report_view_model.h"
#include "screens/shell/version_view_model.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/answer_reading.h"
#include "services/error_util.h"
#include "services/report_service.h"
#include "services/transaction_web_service.h"
#include "session/bank_detail.h"
#include "session/company.h"
#include "session/company_feature.h"
#include "session/currency.h"
#include "session/menu.h"
#include "session/notification_object.h"
#include "session/realm_util.h"
#include "session/shipping_account.h"
#include "session/term_store.h"
#include "session/user.h"
#include "models/account.h"
#include "models/term.h"
#include "models/account_category.h"
#include "models/account_overview.h"
#include "models/approval_log_object.h"
#include "models/approval_log_result.h"
#include "models/trans_overview.h"
#include "models/chart_of_account.h"
#include "models/contact.h"
#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/expense_data.h"
#include "models/report.h"
#include "models/report_balance_sheet.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_group.h"
#include "models/report_setting.h"
#include "models/sale_customer_report.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/product_bundle.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/json_node.h"
#include "models/record_reading.h"
#include "models/transaction_convert_util.h"
#include "models/transaction_default_data.h"
#include "models/transaction_register.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_create_normal.h"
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
#include "utils/alphabet_util.h"
#include "utils/nsdictionary_ext.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Declared ahead of its definition because readAll, which stands earlier, ends by calling it.
void readLists(const QJsonValue& value);

// Document lines and documents: every reader, then what screens and drafts do with the result.
void readDocuments(const QJsonValue& value)
{
    // A list, number, string or null gives an empty object here, so the dictionary readers below
    // then run with every key missing.
    const QJsonObject object = value.toObject();
    for (const auto& item : TransItem::initWithArray(value)) {
        // The results are dropped, here and in most of the calls below: the point is to run the
        // code on whatever was read, and the only check is that the call returns.
        item->detail();
        item->detailShort(true, QStringLiteral("IDR"));
        item->displayTax();
        item->formattedSubtotal();
        // Building the body from the copy covers both steps on the same input: a field that the
        // copy left in a bad state would show when it is written out.
        item->copy()->toDictionary();
    }
    // The same value goes through the account-line reader next, so one input exercises the product
    // lines, the account lines and the return lines without having to say which it holds.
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
        // The type must be set before the detail is read. The four rounds share one object and
        // differ in nothing but the type, so set afterwards it would make the four detail reads
        // identical.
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
    // The second call reads into an account that the first has already been through, so reading
    // again over existing rows is covered as well as reading into a fresh record.
    account.setupTransactionWithArray(value);
}

// A document read from a detail answer becomes every kind of entry-form draft, whose totals and
// request bodies are then built.
void convertDocument(const QJsonObject& object)
{
    // The document is filled by the detail reader here, while convertAll starts from
    // initWithDictionary, so the conversions are run on the results of both ways of reading.
    TransInvoice document;
    document.setupDetailWithDictionary(object);
    for (const ConvertToType target : {ConvertToType::none, ConvertToType::order, ConvertToType::invoice}) {
        const auto draft = TransactionConvertUtil::convertToUpdateTransaction(document, target);
        draft->balanceDueAmount();
        draft->withholdingAmount();
        draft->getParamForCreate();
        // The draft is handed its own line list, so the update also runs when the new lines are
        // the very ones it already holds.
        draft->updateTransactionItem(draft->items);
    }
    // The payment form is built both for a new payment and for an edit, from the same document.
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
    // A null pointer covers the call in which there is no item to leave out.
    withdrawal->getOtherItemIDExclude(nullptr);
    const auto deposit = TransactionUtil::depositFromTransaction(document);
    deposit->toDictionary();
    deposit->formattedTotal();
    TransactionUtil::transferFromTransaction(document)->toDictionary();
}

// Every reader takes the decoded object itself and, for list readers, the value as a list.
void readAll(const QJsonValue& value)
{
    // Both shapes are tried on every value. For {"id": 5} the dictionary readers see the id and
    // the list readers are handed something that is no list; for [{"id": 5}] the list readers see
    // one element and the dictionary readers an empty object.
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
    // This reader takes the value itself and not the object made from it, so it also meets lists,
    // numbers and null.
    Account::initWithDictionary(value);
    Account::initWithCashFlowArray(value);
    Account::initWithCashFlowV2Array(value);
    const auto roots = Account::initCashCreditWithArray(value, 1);
    // The id to look for comes from the object form of the value. For a list that form is empty,
    // so the search then runs with whatever the helper gives for a missing key.
    Account::accountWithID(NSDictionaryExt::integerValueForKey(object, QStringLiteral("id")), roots);
    AccountTotal::initWithArray(value);
    AccountTotal::initWithCashFlowV2SummaryDictionary(object);
    // The overview is read twice, from the "overview" member and from the object itself. A member
    // that is missing or of another kind becomes an empty object, which the reader must take too.
    AccountOverview::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(object, QStringLiteral("overview")).toObject());
    AccountOverview::initWithDictionary(object);

    for (const auto& contact : Contact::initWithArray(value, ContactTypeCustomer)) {
        // Each contact read from the list is given the top-level object as its detail. For list
        // input that object is empty, so a contact filled from its row then gets a detail with no
        // keys.
        contact->setDetailWithDictionary(object);
        contact->copy()->toDictionaryForEdit(true);
        contact->toCustomEventDictionary();
    }
    Contact::initWithDictionary(object, ContactTypeVendor)->toDictionaryForEdit(false);

    for (const auto& product : Product::initWithArray(value)) {
        product->setupDetailWithDictionary(object);
        // Each product gets the whole value again as its inventories, so the work can grow with
        // the square of the list: 200 elements may mean 200 x 200 = 40,000 row reads. Keep that in
        // mind before adding further work inside this loop.
        product->setupWarehouseInventoriesWithArray(value);
        product->formattedQuantity();
        product->formattedBuyingPrice();
        product->formattedEditableSellingPrice();
        product->copy()->toRequestDictionary(true, true, true);
    }
    Product::initWithArray(value, QStringLiteral("product"));
    Product::initWithDictionary(object)->toRequestDictionary(true, true, true);
    readDocuments(value);
    // The list is read anew because the loop above changed its products with the detail and the
    // inventories. The line conversions are to run on products just as the list reader gives them.
    for (const auto& product : Product::initWithArray(value)) {
        TransactionUtil::transactionItemWithProduct(*product, TransactionCreateTypeSales);
        TransactionUtil::transactionItemWithProduct(*product, TransactionCreateTypePurchase);
    }
    for (const auto& account : Account::initWithArray(value))
        TransactionUtil::transactionItemWithAccount(*account);

    // Both conversions take the object form, so a list input makes them convert a document of
    // which no key was present.
    convertDocument(object);
    convertAll(object);

    for (const auto& group : ReportGroup::initWithArray(value)) {
        for (const auto& report : group->reportList)
            report->toParam(ReportExportTypePDF);
    }
    // The loop counts through the numbers from the first constant to the last, both included, so
    // it relies on them being the lowest and highest of a consecutive range. A report type added
    // outside that range would not be covered.
    for (qint64 type = ReportTypeBalanceSheet; type <= ReportTypeNewCashFlow; ++type) {
        Report report;
        // As with the documents, the type is set before the detail is read, since it is all that
        // tells one round from the next.
        report.type = type;
        report.setupDetailWithDictionary(object);
        // The enum value is taken from the input as it comes, so numbers that match no constant
        // are covered as well.
        report.chartOfAccountWithEnum(NSDictionaryExt::integerValueForKey(object, QStringLiteral("id")));
    }
    ReportBalanceSheet balanceSheet;
    balanceSheet.setupDetailWithDictionary(object);
    // This reads the nested sheet into a record that the call above has already filled.
    balanceSheet.setupBalanceSheetWithDictionary(
        NSDictionaryExt::dictionaryValueForKey(object, QStringLiteral("balance_sheet")).toObject());
    ReportCashFlow cashFlow;
    // The filter is assigned before the read, so the set-up and the copy run on a cash flow that
    // has one. readViewModelAnswers passes a cash flow to its reader without assigning any.
    cashFlow.filter = std::make_shared<ReportCashFlowFilter>();
    cashFlow.setupDetailWithDictionary(object);
    cashFlow.copy();
    ReportCashFlowLayout::initWithArray(value);
    SaleCustomerReport customers;
    customers.setupReportWithDictionary(object);

    Dashboard::initWithDictionary(object);
    DashboardSales::initWithDictionary(object);
    DashboardPurchase::initWithDictionary(object);
    // The pointer is tested because the loop inside goes through it; the results of the
    // neighbouring dashboard readers are not used.
    if (const auto expense = DashboardExpense::initWithDictionary(object)) {
        for (const auto& entry : expense->topExpenses)
            entry->formattedPercentage();
    }
    DashboardProfitLoss::initWithDictionary(object);
    // The two numbers go in as the input gives them, in range or not, and the last two arguments
    // are left at their default values.
    DashboardFilter(NSDictionaryExt::integerValueForKey(object, QStringLiteral("type")),
                    NSDictionaryExt::integerValueForKey(object, QStringLiteral("compare_type")), {}, {})
        .getParam();

    const auto log = ApprovalLogResult::initWithDictionary(object);
    for (const auto& stage : log->approvalLogs)
        stage->isOperatorOr();
    // The count starts at -1 so that a negative kind is tried along with 0 to 3.
    for (qint64 kind = -1; kind <= 3; ++kind)
        TransOverview::initWithDictionary(object, kind);
    readLists(value);
}

// Records that only some answers hold, and the record lists grouped as the registers and the
// alphabet indexes group them.
void readLists(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    AccountCategory::initWithDictionary(object);
    ChartOfAccount::initWithDictionary(value);
    ReportSetting::initWithDictionary(object);
    TransactionDefaultData::initWithDictionary(object);
    TransInvoice::initAccountTransactionsWithArray(value);
    TransInvoice::initContactTransactionsWithArray(value);
    TransInvoice::initWithSalesDictionary(object);

    const auto rows = TransInvoice::initWithArray(value);
    QStringList headings;
    // The headings and groups are declared outside the loop and not emptied between the two
    // formats, so the second grouping starts with what the first left in them.
    QList<QList<std::shared_ptr<TransInvoice>>> groups;
    for (const QString& format : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("MMM, dd yyyy")})
        TransactionRegister::groupByDay(rows, format, headings, groups);

    const auto contacts = Contact::initWithArray(value, ContactTypeCustomer);
    // Each letter comes from the very list that is then filtered by it, so the index and the
    // filter are run as a pair. The list is gone through once more for each letter.
    for (const QString& letter : AlphabetUtil::alphabetWithArray(contacts, &Contact::displayName))
        AlphabetUtil::filterWithArray(contacts, &Contact::displayName, letter);
    const auto products = Product::initWithArray(value);
    for (const QString& letter : AlphabetUtil::alphabetWithArray(products, &Product::name, false))
        AlphabetUtil::filterWithArray(products, &Product::name, letter);

    // The account lines of the three account-line forms, added, changed and removed one by one.
    const qint64 taxID = NSDictionaryExt::integerValueForKey(object, QStringLiteral("tax_id"));
    // The forms are declared outside the loop, which reaches them through their common base,
    // because the calls after it need the concrete types.
    TRXExpense expense;
    TRXDeposit deposit;
    TRXWithdrawal withdrawal;
    for (AccountLineTransaction* form : {static_cast<AccountLineTransaction*>(&expense),
                                         static_cast<AccountLineTransaction*>(&deposit),
                                         static_cast<AccountLineTransaction*>(&withdrawal)}) {
        // The lines are read again for each form. The items are handled through pointers, so with
        // one shared list a form could receive items that an earlier form had already changed.
        const auto lines = TransItem::initWithAccountArray(value);
        for (const auto& line : lines)
            form->addTransactionItem(line);
        // A list without account lines must skip this block: last() may not be called on an empty
        // list, and the index to remove would be -1.
        if (!lines.isEmpty()) {
            // The form is given an item that it already received, so the same item may now stand
            // in it twice. With lines A, B and C, position 0 is set to C while C was also added
            // last.
            form->updateTransactionItem(lines.last(), 0);
            form->formattedTaxDetail();
            // With three lines this removes index 2, and with a single line index 0, which covers
            // taking away the only line that was added.
            form->removeTransactionItemAtIndex(lines.size() - 1);
        }
        // This stands outside the block above, so the taxes and totals are also worked out for a
        // form to which no line was added. The tax details are calculated before the look-up that
        // searches them.
        form->calculateTaxDetails();
        AccountLineTransaction::taxInArray(form->taxDetails, taxID);
        form->formattedSubtotal();
        form->formattedTotalTax();
        form->formattedTotal();
    }
    // The expense and the deposit still hold what the loop left in them, so these totals are read
    // after lines were added, changed and removed.
    expense.balanceDue();
    deposit.formattedTotal();
}

// The session imports store what they read; the store is emptied after each input.
void readSession(const QJsonValue& value)
{
    // A number, string, flag or null holds no record to import, so nothing is stored for it. Past
    // this point exactly one of the object and the array below can have content, and the readers
    // of the other shape run on an empty one.
    if (!value.isObject() && !value.isArray())
        return;
    const QJsonObject object = value.toObject();
    const QJsonArray array = value.toArray();
    // The import may give no user, so the pointer is tested before anything is asked of it; the
    // company and the notification below are treated alike.
    if (const auto user = User::initWithDictionary(object)) {
        user->getUserRoles();
        user->arrayOfCompany();
        user->arrayOfMenu();
        user->lekoraPayNotificationTag();
    }
    for (const auto& company : Company::initWithArray(array))
        Company::getRequestDictionaryOfCompanyDetailWithCompany(*company);
    if (const auto company = Company::initWithDictionary(object))
        Company::getRequestDictionaryOfCompanyDetailWithCompany(*company);
    CompanyFeature::initWithDictionary(object, NSDictionaryExt::integerValueForKey(object, QStringLiteral("id")));
    if (const auto notification = NotificationObject::initWithPayload(platform::PushPayload::fromJson(object)))
        notification->setOpened();
    Currency::initWithDictionary(object);
    BankDetail::initWithDictionary(object);
    ShippingAccount::initWithDictionary(object);
    for (const auto& menu : Menu::initWithArray(array))
        menu->name();
    Menu::initWithDictionary(object, QStringLiteral("7"));
    Term::initWithArray(array);
    Term::initUnsaveWithArray(array);
    Term::initFromArrayDic(array);
    Term::initWithDictionary(object);
    Term::initFromDic(object);
}

// Removes the stored records by type name within one write, so that one input's records do not
// influence the next and a crash can be repeated from its input alone. A type that readSession
// comes to store has to be added to the list, or its records would pile up from input to input.
void clearSession()
{
    auto& store = platform::ObjectStore::defaultStore();
    // If no write can be opened, nothing is removed, and the records stay until a later input's
    // call succeeds.
    if (!store.beginWrite())
        return;
    for (const QString& type : {User::storedTypeName(), Company::storedTypeName(), CompanyFeature::storedTypeName(),
                                Currency::storedTypeName(), BankDetail::storedTypeName(),
                                ShippingAccount::storedTypeName(), Menu::storedTypeName(),
                                MenuGrouping::storedTypeName(), Term::storedTypeName()})
        store.removeObjects(type);
    // The removal has to be committed before the second write is opened and cancelled; cancelling
    // the first write would bring the removed records back.
    store.commitWrite();
    // A cancelled write lets go of the live records, so nothing stays in memory between inputs.
    if (store.beginWrite())
        store.cancelWrite();
}

// What the view models read from a successful answer, which may be any JSON value.
void readViewModelAnswers(const QJsonValue& answer)
{
    // The callback takes arguments of any number and type, so this one lambda fits readers that
    // report their results in different forms.
    const auto ignore = [](const auto&...) {};
    const qint64 givenType = NSDictionaryExt::integerValueForKey(answer.toObject(), QStringLiteral("type"));
    // The type named by the answer comes first, so the input can choose any number. The four fixed
    // types are run for every answer, so their branches are reached even when it names no type; a
    // type that is in both groups is simply read twice.
    for (const qint64 type : {givenType, qint64(TransactionTypeSalesInvoice), qint64(TransactionTypeSalesOrder),
                              qint64(TransactionTypePurchaseOrder), qint64(TransactionTypeExpense)}) {
        TransactionViewModel::readListAnswer(type, answer, ignore);
        TransactionViewModel::readDetailAnswer(type, answer, ignore);
        TransactionViewModel::readHistoryAnswer(type, answer, ignore);
        TransactionViewModel::readOrderHistoryAnswer(type, answer, ignore);
        TransactionWebService::savedDocumentOf(type, answer);
    }
    for (qint64 overviewType = -1; overviewType <= 3; ++overviewType)
        TransactionViewModel::readOverviewAnswer(overviewType, answer, ignore);
    TransactionViewModel::readApprovalListAnswer(answer, ignore);
    TransactionViewModel::readApprovalLogAnswer(answer, ignore);
    TransactionViewModel::readCanApproveAnswer(answer, ignore);
    TransactionViewModel::readAttachmentAnswer(answer, ignore);
    TransactionViewModel::readUrlAnswer(answer, ignore);
    TransactionViewModel::readEmailAnswer(answer, ignore);

    ProductViewModel::readSearchProductPage(answer, ignore);
    ProductViewModel::readAccountPage(answer, ignore);
    ProductViewModel::readTax(answer, ignore);
    // Each of these three readers gets a new product, so none of them reads into what another has
    // filled in.
    ProductViewModel::readProductTransactions(answer, std::make_shared<Product>(), ignore);
    ProductViewModel::readProductDetail(answer, std::make_shared<Product>(), ignore);
    ProductViewModel::readProductStock(answer, std::make_shared<Product>(), ignore);

    DashboardViewModel::readDashboardAnswer(answer, ignore);
    for (qint64 type = -1; type <= 4; ++type)
        DashboardViewModel::readCardAnswer(type, answer, ignore);

    ReportViewModel::readReportGroupAnswer(answer, ignore);
    ReportViewModel::readCashFlowLayoutAnswer(answer, ignore);
    ReportViewModel::readCashFlowAnswer(std::make_shared<ReportCashFlow>(), answer, ignore);
    for (qint64 type = -1; type <= 4; ++type) {
        // A new report is made in each round, so no type starts from the contents read for the one
        // before.
        auto report = std::make_shared<Report>();
        report->type = type;
        ReportViewModel::readReportDetailAnswer(report, answer, ignore);
    }
    ReportViewModel::exportPathOf(answer);
    ReportViewModel::readExportUrlAnswer(answer, ignore);
    VersionViewModel::readVersionAnswer(answer, ignore);
    ErrorUtil::errorMessageWithResponse(answer);
    AnswerReading::listRows(answer, QStringLiteral("data"));
}

// The bytes as a successful answer, as a failed answer's body and as the texts that name a
// download or an export.
void readBytes(const QByteArray& bytes)
{
    // The optional keeps bytes that do not decode apart from a decoded JSON null: the first gives
    // no value and skips the view models, the second is an answer like any other.
    const std::optional<QJsonValue> answer = AnswerReading::decodedAnswer(bytes);
    if (answer)
        readViewModelAnswers(*answer);
    // The answer decoded for reading: it decodes exactly when Qt's reader does, to the same value,
    // and the list and detail readers read it in place.
    const std::optional<RecordReading::JsonAnswer> decoded = RecordReading::JsonAnswer::decode(bytes);
    // The first test makes the second one sound: if only one side decoded, it is already true and
    // *answer is not touched, and if neither did, the check of decoded stops the comparison.
    // abort() is used because it also works in builds where assertions are compiled out, and the
    // fuzzer reports the input as a crash.
    if (decoded.has_value() != answer.has_value() || (decoded && decoded->root().toJsonValue() != *answer))
        std::abort();
    if (decoded) {
        const auto ignore = [](const auto&...) {};
        // These reads take the root of the decoded answer itself, not a QJsonValue made from it,
        // and add receive payments and sales returns to the types tried above.
        for (const qint64 type : {qint64(TransactionTypeSalesInvoice), qint64(TransactionTypeReceivePayment),
                                  qint64(TransactionTypeSalesReturn), qint64(TransactionTypeExpense)}) {
            TransactionViewModel::readListAnswer(type, decoded->root(), ignore);
            TransactionViewModel::readDetailAnswer(type, decoded->root(), ignore);
        }
    }
    // 404, 422 and 500 are HTTP statuses. Zero and the timed-out code are not, and cover failures
    // that come without a status from the server.
    for (const int status : {0, 404, 422, 500, platform::NetworkErrorCode::kTimedOut}) {
        // The domain, code and message are the same in each round and the input serves as the
        // body, so only the status changes how the failure is read.
        const platform::Error error{platform::kNetworkErrorDomain, -1011, QStringLiteral("failed"), status, bytes};
        ErrorUtil::fullDescription(AnswerReading::readFailedAnswer(status, error));
        AnswerReading::readFailedApproval(status, error);
        AnswerReading::readFailedDocument(error);
    }
    // Bytes that are not valid UTF-8 become replacement characters, so every input gives some text
    // to go on with.
    const QString text = QString::fromUtf8(bytes);
    const QString name = platform::HttpClient::suggestedFilename(bytes, QUrl(text));
    // The target is worked out once for the name that suggestedFilename chose and once for the raw
    // text, so it also meets separators and other characters that the first step may have taken
    // out.
    AnswerReading::documentsTargetFor(name);
    AnswerReading::documentsTargetFor(text);
    ReportService::exportFilePath(text);
    RecordReading::linkFromText(text);
}

}  // namespace

// libFuzzer calls this once before the first input. The order counts: the data folder is
// redirected before the term store, the secret and the session store are set up, so that whatever
// they keep under that root lands in the temporary folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The application object is static because it must outlive this function: Qt expects it to
    // exist for as long as the inputs run.
    static QCoreApplication app(*argc, *argv);
    // The messages of the readers (and Qt's) would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The store and the preferences are written at every input: in memory where the system allows.
    static QTemporaryDir dataDir(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/lekora-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/lekora-fuzz-XXXXXX"));
    // Each process gets a folder of its own, as QTemporaryDir replaces the X's with a unique
    // ending, so several fuzzers can run side by side. The folder is deleted when the static
    // object is destroyed at a normal exit; a process that ends in abort() leaves it behind.
    platform::AppPaths::setRootOverride(dataDir.path());
    TermStore::install();
    // This comes before setupRealm so that a secret is in place by the time the session store is
    // set up.
    platform::SecureStore::standard().setSecret(QStringLiteral("fuzz-session-secret"));
    RealmUtil::setupRealm();
    return 0;
}

// Runs each input along two ways: readBytes takes the raw bytes whatever they are, then a document
// that parses as an object or a list goes through the record readers and the session imports.
// Nesting is followed one level down: {"a": {"b": [1]}} is read whole and as {"b": [1]}, but [1]
// is not passed on by itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes are not copied, so the array is valid only during this call and nothing may keep
    // sharing it afterwards. It has no terminating zero either, so a reader has to go by the size.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    readBytes(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        const QJsonObject object = document.object();
        readAll(object);
        readSession(object);
        // Nested answers: each member that is an object or list is read too.
        for (auto it = object.begin(); it != object.end(); ++it) {
            // readAll gets members of every kind, numbers and null included; it is readSession
            // that turns away those that are neither object nor list.
            readAll(it.value());
            readSession(it.value());
        }
        // The store is emptied once, after the nested reads, so until then the records of the
        // outer object and of its members stand in it together.
        clearSession();
    } else if (document.isArray()) {
        readAll(document.array());
        readSession(document.array());
        // The elements go through the record readers only; the session imports have already been
        // given the list as a whole.
        for (const QJsonValue& element : document.array())
            readAll(element);
        clearSession();
    }
    // Zero lets libFuzzer keep the input in its corpus if it reached new code.
    return 0;
}
