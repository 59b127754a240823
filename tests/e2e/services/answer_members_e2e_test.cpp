// Every route the app calls, read by the app's own reader from what the sandbox serves: each
// member a reader asks for and the served answer lacks is listed, route by route. Only the members
// that the service itself may leave out are let be absent, each with its reason.
#include "catalogue_e2e_fixture.h"

#include "models/account_category_enum.h"
#include "models/contact.h"
#include "models/dashboard_filter.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_filter.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "screens/cashbank/account_view_model.h"
#include "screens/company/company_view_model.h"
#include "screens/contact/contact_view_model.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/login/login_view_model.h"
#include "screens/product/product_view_model.h"
#include "screens/reports/report_view_model.h"
#include "screens/shell/version_view_model.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/account_service.h"
#include "services/company_service.h"
#include "services/contact_service.h"
#include "services/dashboard_service.h"
#include "services/login_service.h"
#include "services/product_service.h"
#include "services/report_service.h"
#include "services/sign_on_request.h"
#include "services/transaction_service.h"
#include "services/version_service.h"
#include "session/company.h"

#include "support/absent_members.h"

#include <QImage>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The name of each case of the endpoint catalogue. A case added to an endpoint type stops this
// file from building until it is named here, and the table below must then call it.
#pragma clang diagnostic push
#pragma clang diagnostic error "-Wswitch"
QString nameOf(AccountService::Case c)
{
    using C = AccountService::Case;
    switch (c) {
    case C::overviewExpenses: return "AccountService::overviewExpenses";
    case C::checkAccountCashBank: return "AccountService::checkAccountCashBank";
    case C::overviewCashBank: return "AccountService::overviewCashBank";
    case C::getAccount: return "AccountService::getAccount";
    case C::getDetail: return "AccountService::getDetail";
    }
    // Reached only by a number that is no enumerator. casesOf() counts upwards until it gets this
    // empty name: the five account cases are 0 to 4, so Case(5) ends that list. An empty name for
    // a real case would cut the list short.
    return QString();
}
// One overload per endpoint type, chosen by the enum's type. They stand above casesOf() because
// that template finds them by ordinary lookup from the place where it is written; an overload in
// this unnamed namespace that came after it would not be found for an enum declared elsewhere.
QString nameOf(CompanyService::Case c)
{
    using C = CompanyService::Case;
    switch (c) {
    case C::switchCompany: return "CompanyService::switchCompany";
    case C::getDetail: return "CompanyService::getDetail";
    case C::update: return "CompanyService::update";
    case C::getTerm: return "CompanyService::getTerm";
    case C::getPaymentMethod: return "CompanyService::getPaymentMethod";
    }
    return QString();
}
QString nameOf(ContactService::Case c)
{
    using C = ContactService::Case;
    switch (c) {
    case C::getSearchContact: return "ContactService::getSearchContact";
    // Account, contact and product services each have a case called getAccount. The service's name
    // in front keeps the three apart in the table, so a route that sends one of them does not
    // count as a call of the others.
    case C::getAccount: return "ContactService::getAccount";
    // The text names the endpoint case and not the view model's method: the customers and vendors
    // rows call getContactsWithType() and list this name.
    case C::getContactWithType: return "ContactService::getContactWithType";
    case C::getContactTransactionWithContact: return "ContactService::getContactTransactionWithContact";
    case C::deleteContactWithCustomer: return "ContactService::deleteContactWithCustomer";
    case C::getContactDetailWithCustomer: return "ContactService::getContactDetailWithCustomer";
    case C::getDefaultContactDataWithContactType: return "ContactService::getDefaultContactDataWithContactType";
    case C::updateContactWithContact: return "ContactService::updateContactWithContact";
    case C::createContactWithContact: return "ContactService::createContactWithContact";
    case C::getAccountWithSelectType: return "ContactService::getAccountWithSelectType";
    case C::getDefaultContactForActiveCompany: return "ContactService::getDefaultContactForActiveCompany";
    }
    return QString();
}
QString nameOf(DashboardService::Case c)
{
    using C = DashboardService::Case;
    switch (c) {
    case C::getDashboard: return "DashboardService::getDashboard";
    case C::getEachItemDashboard: return "DashboardService::getEachItemDashboard";
    }
    return QString();
}
QString nameOf(LoginService::Case c)
{
    using C = LoginService::Case;
    switch (c) {
    case C::signIn: return "LoginService::signIn";
    case C::signOut: return "LoginService::signOut";
    case C::signUp: return "LoginService::signUp";
    case C::postUserInfo: return "LoginService::postUserInfo";
    case C::loginSSO: return "LoginService::loginSSO";
    }
    return QString();
}
QString nameOf(ProductService::Case c)
{
    using C = ProductService::Case;
    switch (c) {
    case C::getSearchProductOnPage: return "ProductService::getSearchProductOnPage";
    case C::getAccount: return "ProductService::getAccount";
    case C::getTaxDetailForID: return "ProductService::getTaxDetailForID";
    case C::getProductsOnPage: return "ProductService::getProductsOnPage";
    case C::getWarehousesOnPage: return "ProductService::getWarehousesOnPage";
    case C::getWarehouseDetailWithWarehouse: return "ProductService::getWarehouseDetailWithWarehouse";
    case C::getProductDetailWithProduct: return "ProductService::getProductDetailWithProduct";
    case C::getProductStockInfoWithProduct: return "ProductService::getProductStockInfoWithProduct";
    case C::getProductTransactionWithProduct: return "ProductService::getProductTransactionWithProduct";
    case C::deleteProductWithProduct: return "ProductService::deleteProductWithProduct";
    case C::updateProductWithProduct: return "ProductService::updateProductWithProduct";
    case C::assignProductImage: return "ProductService::assignProductImage";
    case C::deleteProductImageforProductID: return "ProductService::deleteProductImageforProductID";
    case C::createProductWithProduct: return "ProductService::createProductWithProduct";
    case C::getDefaultProductDataOnSuccess: return "ProductService::getDefaultProductDataOnSuccess";
    }
    return QString();
}
QString nameOf(ReportService::Case c)
{
    using C = ReportService::Case;
    switch (c) {
    case C::exportReportCashFlow: return "ReportService::exportReportCashFlow";
    case C::getReportCashFlow: return "ReportService::getReportCashFlow";
    case C::exportFile: return "ReportService::exportFile";
    case C::getReportDetail: return "ReportService::getReportDetail";
    case C::getReportDetailExportURL: return "ReportService::getReportDetailExportURL";
    case C::exportReportDetail: return "ReportService::exportReportDetail";
    case C::getReportGroup: return "ReportService::getReportGroup";
    case C::getReportCashFlowLayout: return "ReportService::getReportCashFlowLayout";
    }
    return QString();
}
QString nameOf(TransactionService::Case c)
{
    using C = TransactionService::Case;
    switch (c) {
    case C::getOverview: return "TransactionService::getOverview";
    case C::getListTransaction: return "TransactionService::getListTransaction";
    case C::getListApproval: return "TransactionService::getListApproval";
    case C::getListHistoryByTransaction: return "TransactionService::getListHistoryByTransaction";
    // The routes table repeats these names as plain text and they are compared exactly, so the
    // enumerator's spelling has to be kept letter for letter in both places.
    case C::getOrderListHistrory: return "TransactionService::getOrderListHistrory";
    case C::getDetail: return "TransactionService::getDetail";
    // The underscore belongs to the enumerator, since export is a C++ keyword, as delete is for
    // delete_ below. It stays in the text, which rowName() never sees: test names are made from
    // the route's name and not from its cases.
    case C::export_: return "TransactionService::export_";
    case C::downloadFromDetail: return "TransactionService::downloadFromDetail";
    case C::downloadFromUrl: return "TransactionService::downloadFromUrl";
    case C::shareLink: return "TransactionService::shareLink";
    case C::delete_: return "TransactionService::delete_";
    case C::approve: return "TransactionService::approve";
    case C::deleteAttachment: return "TransactionService::deleteAttachment";
    case C::uploadAttachment: return "TransactionService::uploadAttachment";
    case C::updateProductsStock: return "TransactionService::updateProductsStock";
    case C::editTransaction: return "TransactionService::editTransaction";
    case C::sendEmailWithTransaction: return "TransactionService::sendEmailWithTransaction";
    case C::checkUserApprove: return "TransactionService::checkUserApprove";
    case C::getPurchaseListApproval: return "TransactionService::getPurchaseListApproval";
    case C::getExpenseListApproval: return "TransactionService::getExpenseListApproval";
    case C::getApprovalLog: return "TransactionService::getApprovalLog";
    }
    return QString();
}
QString nameOf(VersionService::Case c)
{
    switch (c) {
    case VersionService::Case::getVersion: return "VersionService::getVersion";
    }
    return QString();
}
#pragma clang diagnostic pop

// Every case of one endpoint type, in order: the cases are numbered from 0 without gaps.
template <class Case>
QStringList casesOf()
{
    // The enum offers no list of its values, so the names are found by casting 0, 1, 2 and so on
    // until nameOf() has no answer. A gap in the numbering would hide every case after it: with
    // values 0, 1 and 3 the loop would stop at 2 and never name 3.
    QStringList names;
    for (int n = 0; !nameOf(Case(n)).isEmpty(); ++n)
        names.append(nameOf(Case(n)));
    return names;
}

QStringList everyCase()
{
    // The compiler checks that each enum is named completely, but not that each enum is in this
    // sum. A new service type needs its own nameOf() overload and its own term here, or the table
    // test will not ask for its cases.
    return casesOf<AccountService::Case>() + casesOf<CompanyService::Case>() + casesOf<ContactService::Case>() +
           casesOf<DashboardService::Case>() + casesOf<LoginService::Case>() + casesOf<ProductService::Case>() +
           casesOf<ReportService::Case>() + casesOf<TransactionService::Case>() + casesOf<VersionService::Case>();
}

// Declared early because Route holds functions that take the fixture by reference, while the
// fixture in turn takes Route as its parameter. A reference to an incomplete type is enough for
// the declarations; the lambdas that use its members come after the full class.
class AnswerMembersE2E;
using Done = std::function<void()>;

// Any completion: it only tells the case the reader is done.
auto then(const Done& done)
{
    // The generic parameter pack lets one helper fit completions of every signature the view
    // models use. It ignores what it is given, so a call that ends in failure finishes the wait as
    // well; the test judges the answer through the probe instead. The callback is captured by
    // value, because the returned lambda may run after the reference passed in here is gone.
    return [done](auto&&...) { done(); };
}

// A member's name is its path in the answer ("sales_invoice.term.id", a list's elements as "[]");
// a pattern is such a name, or "*" and the end of one ("*.sales_order": that member of any object).
bool matches(const QString& member, const QString& pattern)
{
    // Only a star in the first place is special; the rest, brackets included, is literal text.
    // "*.sales_order" matches "sales_invoice.sales_order", since that ends in ".sales_order", but
    // not a bare "sales_order" at the top of an answer, which has no dot before it. A pattern that
    // is just "*" would match every member and so switch the check off.
    return pattern.startsWith(QLatin1Char('*')) ? member.endsWith(QStringView(pattern).mid(1)) : member == pattern;
}

bool matchesAny(const QString& member, const QStringList& patterns)
{
    // An empty list matches nothing, so a route that gives no patterns of its own is held to the
    // shared list alone.
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& p) { return matches(member, p); });
}

// What the service leaves out wherever a reader meets it.
const QStringList& leftOutEverywhere()
{
    // These patterns apply to every route, so each one added here weakens the check everywhere;
    // what a single answer leaves out belongs in that route's mayBeAbsent. Patterns without a star
    // are whole names: "data[].data" excuses the figures in the rows of a top-level list, and does
    // not excuse "account.data[].data".
    static const QStringList patterns{
        // An account object outside the reports carries no figures of a period: without "data" the
        // account is still made, with an empty total.
        "*_account.data", "*_account_receiveable.data", "*_account_receivable.data", "*_account_payable.data",
        "*deposit_to.data",
        "*refund_from.data", "*pay_from.data", "data[].data",
        // A company without a default shipping account sends no object for it; the stored link
        // stays as it was.
        "*.sale_shipping_account", "*.purchase_shipping_account",
        // A tax has an amount only among a document's totals per tax.
        "*line_tax.tax_amount", "*line_tax.tax_amount_currency_format", "*buy_tax.tax_amount",
        "*buy_tax.tax_amount_currency_format", "*sell_tax.tax_amount", "*sell_tax.tax_amount_currency_format",
        "*_tax.children[].tax_amount", "*_tax.children[].tax_amount_currency_format",
        "company_tax.tax_amount", "company_tax.tax_amount_currency_format",
        // An attachment may come with only its file's address, which then stands for both links.
        "*attachment.download_url", "*attachment.link_url",
        // A document's account lines come under "transaction_account_lines_attributes"; their
        // other name is asked only when that is empty.
        "*.transaction_account_lines",
    };
    return patterns;
}

// A document made from no order or quote has no origin, which reads as a blank one.
const QStringList kNoOrigin{"*.sales_order", "*.sales_quote", "*.purchase_order", "*.purchase_quote"};
// A product row of a list carries none of the detail's flags.
const QStringList kProductRowFlags{"*[].has_sales", "*[].has_purchase", "*[].has_transaction_before_last_close_the_book"};

// What the stand-in does not serve yet of the members the readers ask for, shared by the routes
// that read one kind of answer (each route adds its own).
const QStringList kNotServedYet{"*.account_category"};

// One route as the app calls it: the endpoint cases it sends, the call through the app's own
// view model (whose reader reads the answer), what it needs made first, the members of the answer
// that the service may leave out there, and those the stand-in does not serve yet (each still
// listed, so that no other goes unnoticed).
struct Route {
    // Shown in failure messages and turned into the test's name by rowName(). It must stay unique
    // after that step too, because googletest does not accept two parameters with the same name in
    // one suite.
    const char* name;
    // Names as nameOf() spells them. They serve two checks: the table test looks here for every
    // case of the catalogue, and the route test decides from them whether a JSON answer is
    // expected. They are declared and not compared with the requests sent, so a change to the call
    // must be carried over here by hand.
    QStringList cases;
    // Has to pass the given completion on to the call, usually wrapped in then(). If it is never
    // run, await() reports the route as not finished.
    std::function<void(AnswerMembersE2E&, const Done&)> call;
    // Rows are filled by position, so a row that needs only a later member writes {} for those
    // before it: contact delete has {} here and then its preparation. Moving these members would
    // change the meaning of the rows.
    QStringList mayBeAbsent = {};
    // Left empty by routes that can use the seeded data as it stands. An empty std::function tests
    // as false, which is how the test body knows to skip it.
    std::function<void(AnswerMembersE2E&)> prepare = {};
    // Excused just like mayBeAbsent, but kept apart because the reason differs: these are gaps in
    // the sandbox and not freedoms of the service. A pattern can go once the sandbox serves the
    // member.
    QStringList notServedYet = {};
};

// Googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Route. Without it a parameter would be printed as raw bytes, which says nothing about the
// route that failed.
void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

// Builds a new object on every call, so the document edit route can put an id into its draft
// without changing the draft that another route creates from.
std::shared_ptr<TRXCreateNormal> salesInvoiceDraft()
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = TransactionTypeSalesInvoice;
    draft->person = testsupport::contact(201);
    draft->memo = "Pesanan kopi";
    draft->addTransactionItem(demoProductLine(1, 2, 65000));
    return draft;
}

// Carries no ID, as the contact is yet to be saved. makeContact() and the contact create route
// share it, so the prepared contact is made by the same call that the create route checks.
std::shared_ptr<Contact> newCustomer()
{
    auto contact = std::make_shared<Contact>();
    contact->type = ContactTypeCustomer;
    contact->displayName = "Toko Sinar";
    return contact;
}

// Contact 201 is also the person of salesInvoiceDraft(). The type is set here after the helper has
// made the contact, so the detail and document routes pass it on as a customer.
std::shared_ptr<Contact> demoCustomer()
{
    auto contact = testsupport::contact(201, "Budi Santoso");
    contact->type = ContactTypeCustomer;
    return contact;
}

// Has no ID and no picture. Its callers pass ProductImageChange::Unchanged with it, so the create
// route lists the single create case and no picture endpoint.
std::shared_ptr<Product> newProduct()
{
    auto product = std::make_shared<Product>();
    product->name = "Teh Melati";
    product->code = QString("");
    product->desc = QString("");
    return product;
}

// The filter and its layout are separate objects, held by pointer, and both are made here before
// the layout's ID can be set. Export and display take the same kind of report, each with an
// instance of its own.
std::shared_ptr<ReportCashFlow> cashFlowReport()
{
    auto report = std::make_shared<ReportCashFlow>();
    report->filter = std::make_shared<ReportCashFlowFilter>();
    report->filter->cashFlowLayout = std::make_shared<ReportCashFlowLayout>();
    report->filter->cashFlowLayout->ID = "301";
    return report;
}

// A dashboard card over the seeded year.
DashboardFilter cardOfSeededYear(qint64 type)
{
    // Both bounds are midnight in local time, given as dates of the calendar year 2024. They are
    // fixed and not counted from today, so the cards ask for the same period whenever the suite
    // runs.
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    const QDateTime end(QDate(2024, 12, 31), QTime(0, 0));
    return DashboardFilter(type, DashboardCompareTypeCustom, start, end);
}

// Runs one route of the table per test. SetUp() starts the app, the route's preparation fills the
// made... members through a helper below, and the route's call then reads them from the same
// fixture object. Googletest builds a new fixture for each test, so nothing made for one route is
// left in these members for the next. The parameter interface is a second base because the
// parameter here is a Route.
class AnswerMembersE2E : public CatalogueE2E, public ::testing::WithParamInterface<Route> {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as start() builds on it. One flavour is enough for
        // this suite: the parameter is taken up by the route, and the flavour is fixed.
        CatalogueE2E::SetUp();
        start("staging");
    }

    // Runs a call to its end (its completion).
    void await(const std::function<void(const Done&)>& call, const char* what)
    {
        // The flag lives in this frame and the completion writes to it by reference, which is why
        // the function waits here and does not return once the call is sent. A completion that
        // runs at once, before the wait begins, is counted too, because the flag is already true
        // when it is first looked at.
        bool done = false;
        call([&done] { done = true; });
        // A wait that ends without the completion is reported under the given name but is not
        // fatal. The helpers below therefore check what they received with an assertion of their
        // own.
        EXPECT_TRUE(settle([&] { return done; })) << what;
    }

public:
    // These are members and not locals of a route's lambda, because that lambda returns as soon as
    // the request is sent; the view model has to be there when the answer arrives. They are
    // public, like the helpers, since the lambdas in the table are no members of this class.
    AccountViewModel accounts;
    CompanyViewModel companies;
    ContactViewModel contacts;
    DashboardViewModel dashboard;
    LoginViewModel login;
    ProductViewModel products;
    ReportViewModel reports;
    TransactionViewModel documents;
    VersionViewModel version;

    // What a route's preparation made.
    std::shared_ptr<Contact> madeContact;
    // Null until makeProduct() has run. Only a route that names that helper as its preparation may
    // use it, and the same holds for the other made... members.
    std::shared_ptr<Product> madeProduct;
    std::shared_ptr<TransInvoice> madeDocument;
    std::shared_ptr<TransAttachment> madeAttachment;
    // Empty until makeExportLink() has run. It is the address the export answered with, kept as
    // text and made into a QUrl by the exported file route.
    QString madeLink;
    QString signOnCode;
    // Belongs to signOnCode: both are taken from the same SignOnRequest in makeSignOnCode(), and
    // the exchange needs the two together.
    QString signOnVerifier;

    // The preparation for routes that change or remove a contact. They get one of their own, so
    // the seeded contact that other routes read stays as it is.
    void makeContact()
    {
        // The outer lambda starts the request and the inner one stores the result before it calls
        // done. That order matters: once done has run, await() may return and the assertion below
        // reads the member.
        await([&](const Done& done) {
            contacts.createContactWithContact(newCustomer(), [&, done](const std::shared_ptr<Contact>& saved, auto&&...) {
                madeContact = saved;
                done();
            });
        }, "the contact made first");
        // An ASSERT leaves only this helper, not the test that called it. The test body asks
        // HasFatalFailure() afterwards, so the route is not called with a null contact.
        ASSERT_TRUE(madeContact);
        // The delete and edit routes send this very object, so it is marked as a customer here
        // whatever type the reader gave it.
        madeContact->type = ContactTypeCustomer;
    }
    void makeProduct()
    {
        // Goes through the app's own create call, so the product delete route removes a record
        // that the sandbox has just stored and not one of the seeded products.
        await([&](const Done& done) {
            products.createProductWithProduct(newProduct(), ProductImageChange::Unchanged,
                                              [&, done](const std::shared_ptr<Product>& saved, auto&&...) {
                                                  madeProduct = saved;
                                                  done();
                                              });
        }, "the product made first");
        ASSERT_TRUE(madeProduct);
    }
    void makeDocument()
    {
        // Saves a fresh sales invoice for the delete and edit routes. The result is the saved
        // document and not the draft, and its ID is what the edit route copies into a second
        // draft.
        await([&](const Done& done) {
            documents.create(salesInvoiceDraft(), [&, done](const std::shared_ptr<TransInvoice>& saved, auto&&...) {
                madeDocument = saved;
                done();
            });
        }, "the document made first");
        ASSERT_TRUE(madeDocument);
    }
    void makeAttachment()
    {
        // Uploads the same bytes, file name, type and token as the attachment upload route, but
        // keeps the result: the delete route needs the ID that the upload answered with.
        await([&](const Done& done) {
            documents.uploadAttachment("%PDF-1.4 nota", "nota.pdf", "application/pdf", "TOKEN-9",
                                       [&, done](const std::shared_ptr<TransAttachment>& a, auto&&...) {
                                           madeAttachment = a;
                                           done();
                                       });
        }, "the attachment made first");
        ASSERT_TRUE(madeAttachment);
    }
    void makeExportLink()
    {
        // A download address exists only after an export was asked for, so the exported file route
        // has to run one first. The document is the one the document export route uses, invoice
        // 3101.
        await([&](const Done& done) {
            documents.export_(*testsupport::document(TransactionTypeSalesInvoice, 3101, "INV/00012"),
                              [&, done](const QString& url, auto&&...) {
                                  madeLink = url;
                                  done();
                              });
        }, "the export link made first");
        // An empty link would still make a QUrl, only one that leads nowhere, so it is stopped
        // here and not left to show up as a download that fails.
        ASSERT_FALSE(madeLink.isEmpty());
    }
    // The sign-on page's code for the demo owner, as its redirect hands it to the app.
    void makeSignOnCode()
    {
        // One object serves the whole visit. The code verifier has to be that of the request which
        // obtained the code, as the proof-key exchange of OAuth demands, so the address, the
        // reading of the redirect and the verifier are all taken from it.
        const SignOnRequest visit;
        const QUrl page = visit.authorizationUrl();
        // The form is posted to the sandbox on the local machine. Of the page's address only the
        // query is used, so it does not matter here which host the address names.
        httplib::Client client("127.0.0.1", sandbox.port());
        httplib::Params form;
        // The parameters of the page are sent back as form fields, in place of the hidden fields a
        // browser would post. They are decoded first because the client encodes the form again: a
        // space left as %20 would otherwise go out as %2520.
        for (const auto& [name, value] : QUrlQuery(page).queryItems(QUrl::FullyDecoded))
            form.emplace(name.toStdString(), value.toStdString());
        form.emplace("email", "owner@lekora.test");
        form.emplace("password", "rahasia");
        const auto answer = client.Post("/auth", form);
        // The client does not follow redirects by default, so the 302 itself arrives and its
        // Location header can be read. The result is tested before its status, because a
        // connection that failed holds no response to look into.
        ASSERT_TRUE(answer && answer->status == 302);
        const QUrl redirect(QString::fromStdString(answer->get_header_value("Location")));
        // The app's own check of the redirect picks out the code, so the test does not parse the
        // address itself. A redirect that gives no code is caught by the assertion at the end.
        signOnCode = visit.decide(redirect).code;
        signOnVerifier = visit.codeVerifier();
        ASSERT_FALSE(signOnCode.isEmpty());
    }

};

using testsupport::document;
using Self = AnswerMembersE2E;

// Built on the first call and kept, so the suite's parameters and the table test look at the same
// rows. To add a route, give it a unique name, the cases it sends and the call; the other members
// are needed only when something must be made first or may be left out. Several rows may share a
// case where different arguments bring different answers, as the details of invoices, payments and
// transfers do.
const QList<Route>& routes()
{
    static const QList<Route> all{
        // ---- cash and bank
        {"expense overview", {"AccountService::overviewExpenses"},
         [](Self& s, const Done& d) { s.accounts.overviewExpenses(then(d)); }},
        {"cash and bank flags", {"AccountService::checkAccountCashBank"},
         [](Self& s, const Done& d) { s.accounts.checkAccountCashBank(then(d)); }},
        {"cash and bank overview", {"AccountService::overviewCashBank"},
         [](Self& s, const Done& d) { s.accounts.overviewCashBank(then(d)); }},
        {"cash and bank accounts", {"AccountService::getAccount"},
         [](Self& s, const Done& d) { s.accounts.getAccount(qint64(AccountCategoryEnum::cashBank), then(d)); }},
        {"an account's register", {"AccountService::getDetail"},
         [](Self& s, const Done& d) { s.accounts.getDetail(1, 1, then(d)); }},

        // ---- company
        {"company switch", {"CompanyService::switchCompany"},
         [](Self& s, const Done& d) { s.companies.switchCompany(12, then(d)); }},
        {"company detail", {"CompanyService::getDetail"},
         [](Self& s, const Done& d) { s.companies.getDetail(11, then(d)); }},
        {"company profile update", {"CompanyService::update"},
         [](Self& s, const Done& d) { s.companies.update(*User::defaultUser()->selectedCompany, then(d)); }},
        {"terms", {"CompanyService::getTerm"},
         [](Self& s, const Done& d) { s.companies.getTerm(1, "", then(d)); }},
        {"payment methods", {"CompanyService::getPaymentMethod"},
         [](Self& s, const Done& d) { s.companies.getPaymentMethod(1, "", then(d)); }},

        // ---- contacts
        {"contact look-up", {"ContactService::getSearchContact"},
         [](Self& s, const Done& d) { s.contacts.getSearchContact(ContactTypeCustomer, "", 1, then(d)); }},
        {"account look-up of the contact form", {"ContactService::getAccount"},
         [](Self& s, const Done& d) { s.contacts.getAccount(0, 0, 1, "", then(d)); }},
        {"account look-up of a deposit", {"ContactService::getAccount"},
         [](Self& s, const Done& d) { s.contacts.getAccountDeposit(0, 0, 1, "", then(d)); }},
        {"account look-up of the product form", {"ProductService::getAccount"},
         [](Self& s, const Done& d) { s.products.getAccount(0, 0, 1, "", then(d)); }},
        {"customers", {"ContactService::getContactWithType"},
         [](Self& s, const Done& d) { s.contacts.getContactsWithType(ContactTypeCustomer, "", 1, then(d)); }},
        {"vendors", {"ContactService::getContactWithType"},
         [](Self& s, const Done& d) { s.contacts.getContactsWithType(ContactTypeVendor, "", 1, then(d)); }},
        {"a customer's documents", {"ContactService::getContactTransactionWithContact"},
         [](Self& s, const Done& d) { s.contacts.getContactTransactionWithContact(demoCustomer(), then(d)); }},
        {"contact delete", {"ContactService::deleteContactWithCustomer"},
         [](Self& s, const Done& d) { s.contacts.deleteContactWithCustomer(s.madeContact, then(d)); }, {},
         [](Self& s) { s.makeContact(); }},
        {"contact detail", {"ContactService::getContactDetailWithCustomer"},
         [](Self& s, const Done& d) { s.contacts.getContactDetailWithCustomer(demoCustomer(), then(d)); }},
        {"a new customer's defaults", {"ContactService::getDefaultContactDataWithContactType"},
         [](Self& s, const Done& d) { s.contacts.getDefaultContactDataWithContactType(ContactTypeCustomer, then(d)); }},
        {"a new vendor's defaults", {"ContactService::getDefaultContactDataWithContactType"},
         [](Self& s, const Done& d) { s.contacts.getDefaultContactDataWithContactType(ContactTypeVendor, then(d)); }},
        {"contact edit", {"ContactService::updateContactWithContact"},
         [](Self& s, const Done& d) { s.contacts.updateContactWithContact(s.madeContact, then(d)); }, {},
         [](Self& s) { s.makeContact(); }},
        {"contact create", {"ContactService::createContactWithContact"},
         [](Self& s, const Done& d) { s.contacts.createContactWithContact(newCustomer(), then(d)); }},
        {"account picker", {"ContactService::getAccountWithSelectType"},
         [](Self& s, const Done& d) { s.contacts.getAccountWithSelectType(0, 1, "", then(d)); }},
        {"the active company's contact defaults", {"ContactService::getDefaultContactForActiveCompany"},
         [](Self& s, const Done& d) { s.contacts.getDefaultContactForActiveCompany(then(d)); }},

        // ---- dashboard
        {"dashboard", {"DashboardService::getDashboard"},
         [](Self& s, const Done& d) { s.dashboard.getDashboard(then(d)); }},
        {"sales card", {"DashboardService::getEachItemDashboard"},
         [](Self& s, const Done& d) { s.dashboard.getEachItemDashboard(cardOfSeededYear(DashboardTypeSales), then(d)); }},
        {"purchases card", {"DashboardService::getEachItemDashboard"},
         [](Self& s, const Done& d) {
             // The four cards share one endpoint case, so the table test would be content with any
             // one of them. Each has its own row because the members are checked per answer, and
             // one card's answer says nothing about another's.
             s.dashboard.getEachItemDashboard(cardOfSeededYear(DashboardTypePurchases), then(d));
         }},
        {"expenses card", {"DashboardService::getEachItemDashboard"},
         [](Self& s, const Done& d) {
             s.dashboard.getEachItemDashboard(cardOfSeededYear(DashboardTypeExpenses), then(d));
         }},
        {"profit and loss card", {"DashboardService::getEachItemDashboard"},
         [](Self& s, const Done& d) {
             s.dashboard.getEachItemDashboard(cardOfSeededYear(DashboardTypeProfitLoss), then(d));
         }},

        // ---- session
        {"sign-in", {"LoginService::signIn"},
         [](Self& s, const Done& d) { s.login.signIn("owner@lekora.test", "rahasia", then(d)); }},
        {"sign-out", {"LoginService::signOut"}, [](Self& s, const Done& d) { s.login.signOut(then(d)); }},
        {"sign-up", {"LoginService::signUp"},
         [](Self& s, const Done& d) {
             // This user is built only for the registration and is not the signed-in one. Its
             // e-mail differs from that of the owner, which the sign-in and sign-on routes use.
             User user;
             user.name = "Budi";
             user.email = "budi.baru@lekora.test";
             user.password = "rahasia123";
             Company company;
             company.name = "Toko Budi";
             company.industry = "Service";
             company.language = 2;
             s.login.signUp(user, company, "", then(d));
         }},
        // The app reads nothing of this answer (its view model tells nobody): the case sends it as
        // the view model does and waits for it.
        {"usage record", {"LoginService::postUserInfo"},
         [](Self&, const Done& d) {
             // The same completion is handed over twice, so whichever of the two the network
             // service runs ends the wait. The route is not among the file downloads, so the probe
             // must still have counted an answer afterwards.
             NetworkService::shared().postOutside(LoginService::postUserInfo(*User::defaultUser()), then(d), then(d));
         }},
        {"sign-on code exchange", {"LoginService::loginSSO"},
         [](Self& s, const Done& d) { s.login.loginSSO(s.signOnCode, s.signOnVerifier, then(d)); }, {},
         [](Self& s) { s.makeSignOnCode(); }},

        // ---- products and warehouses
        {"product look-up", {"ProductService::getSearchProductOnPage"},
         [](Self& s, const Done& d) { s.products.getSearchProductOnPage(1, TransactionTypeSalesInvoice, "", 0, then(d)); }, kProductRowFlags},
        {"product look-up in a warehouse", {"ProductService::getSearchProductOnPage"},
         [](Self& s, const Done& d) { s.products.getSearchProductOnPage(1, TransactionTypeSalesInvoice, "", 1, then(d)); }, kProductRowFlags},
        {"tax", {"ProductService::getTaxDetailForID"},
         [](Self& s, const Done& d) { s.products.getTaxDetailForID(1, then(d)); }},
        {"products", {"ProductService::getProductsOnPage"},
         [](Self& s, const Done& d) { s.products.getProductsOnPage(1, "", then(d)); }, kProductRowFlags},
        {"warehouses", {"ProductService::getWarehousesOnPage"},
         [](Self& s, const Done& d) { s.products.getWarehousesOnPage(1, then(d)); }},
        {"warehouse detail", {"ProductService::getWarehouseDetailWithWarehouse"},
         [](Self& s, const Done& d) {
             // Only the id is given, which leaves every other member of the warehouse to come from
             // the answer to this request.
             s.products.getWarehouseDetailWithWarehouse(Warehouse::initWithDictionary(QJsonObject{{"id", 1}}), then(d));
         }},
        {"product detail", {"ProductService::getProductDetailWithProduct"},
         [](Self& s, const Done& d) { s.products.getProductDetailWithProduct(Product::initWithID(1), then(d)); }},
        {"bundle detail", {"ProductService::getProductDetailWithProduct"},
         [](Self& s, const Done& d) { s.products.getProductDetailWithProduct(Product::initWithID(11), then(d)); }},
        {"product stock", {"ProductService::getProductStockInfoWithProduct"},
         [](Self& s, const Done& d) { s.products.getProductStockInfoWithProduct(Product::initWithID(1), then(d)); }},
        {"product documents", {"ProductService::getProductTransactionWithProduct"},
         [](Self& s, const Done& d) { s.products.getProductTransactionWithProduct(Product::initWithID(1), then(d)); }},
        {"product delete", {"ProductService::deleteProductWithProduct"},
         [](Self& s, const Done& d) { s.products.deleteProductWithProduct(s.madeProduct, then(d)); }, {},
         [](Self& s) { s.makeProduct(); }},
        {"product edit", {"ProductService::updateProductWithProduct"},
         [](Self& s, const Done& d) {
             // The product handed over is the seeded one under a changed name. With the picture
             // Unchanged, the row lists the update alone; the two rows after it show what Picked
             // and Deleted add.
             s.products.updateProductWithProduct(demoProductOneRenamed(), ProductImageChange::Unchanged, then(d));
         }},
        {"product edit with a new picture", {"ProductService::updateProductWithProduct", "ProductService::assignProductImage"},
         [](Self& s, const Done& d) {
             auto product = demoProductOneRenamed();
             // A small picture made in memory, so the route depends on no file on disk.
             auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
             // A QImage made from a size alone has undefined pixels, so it is filled to make the
             // uploaded picture the same in every run.
             image->fill(Qt::darkGreen);
             product->image = image;
             // Picked is what brings in the second endpoint case of this row, assignProductImage.
             // The view model's completion is awaited once for the whole edit and not once per
             // request.
             s.products.updateProductWithProduct(product, ProductImageChange::Picked, then(d));
         }},
        {"product edit without its picture",
         {"ProductService::updateProductWithProduct", "ProductService::deleteProductImageforProductID"},
         [](Self& s, const Done& d) {
             // No picture is set on the product here; the Deleted value alone asks for the
             // removal, which is the second case listed for this row.
             s.products.updateProductWithProduct(demoProductOneRenamed(), ProductImageChange::Deleted, then(d));
         }},
        {"product create", {"ProductService::createProductWithProduct"},
         [](Self& s, const Done& d) { s.products.createProductWithProduct(newProduct(), ProductImageChange::Unchanged, then(d)); }},
        {"a new product's defaults", {"ProductService::getDefaultProductDataOnSuccess"},
         [](Self& s, const Done& d) { s.products.getDefaultProductDataOnSuccess(then(d)); }},

        // ---- reports
        {"cash flow export", {"ReportService::exportReportCashFlow", "ReportService::exportFile"},
         [](Self& s, const Done& d) { s.reports.exportReportCashFlow(cashFlowReport(), ReportExportTypePDF, then(d)); }},
        {"cash flow", {"ReportService::getReportCashFlow"},
         [](Self& s, const Done& d) { s.reports.getReportCashFlow(cashFlowReport(), then(d)); }},
        {"balance sheet", {"ReportService::getReportDetail"},
         [](Self& s, const Done& d) { s.reports.getReportDetail(testsupport::reportOfType(ReportTypeBalanceSheet), then(d)); }},
        {"profit and loss", {"ReportService::getReportDetail"},
         [](Self& s, const Done& d) { s.reports.getReportDetail(testsupport::reportOfType(ReportTypeProfitLoss), then(d)); }},
        {"older cash flow", {"ReportService::getReportDetail"},
         [](Self& s, const Done& d) { s.reports.getReportDetail(testsupport::reportOfType(ReportTypeCashFlow), then(d)); }},
        {"sales by customer", {"ReportService::getReportDetail"},
         [](Self& s, const Done& d) {
             s.reports.getReportDetail(testsupport::reportOfType(ReportTypeSalesCustomer), then(d));
         }},
        {"report export address", {"ReportService::getReportDetailExportURL"},
         [](Self& s, const Done& d) {
             // Asks for the address of the export and stops there. The row after it goes on to the
             // file and therefore lists exportReportDetail as well.
             s.reports.getReportDetailExportURL(testsupport::reportOfType(ReportTypeBalanceSheet), ReportExportTypeCSV,
                                                then(d));
         }},
        {"report export", {"ReportService::getReportDetailExportURL", "ReportService::exportReportDetail"},
         [](Self& s, const Done& d) {
             // One call of the view model covers both listed cases: the address is asked for, then
             // the file behind it. Neither case is in the test's list of plain file downloads, so
             // at least one answer has to have been read.
             s.reports.exportReportDetail(testsupport::reportOfType(ReportTypeProfitLoss), ReportExportTypePDF, then(d));
         }},
        {"report menu", {"ReportService::getReportGroup"},
         [](Self& s, const Done& d) { s.reports.getReportGroup(then(d)); }},
        {"cash flow layouts", {"ReportService::getReportCashFlowLayout"},
         [](Self& s, const Done& d) { s.reports.getReportCashFlowLayout(then(d)); }},

        // ---- documents
        {"purchase overview", {"TransactionService::getOverview"},
         [](Self& s, const Done& d) { s.documents.getOverview(0, then(d)); }},
        {"sales overview", {"TransactionService::getOverview"},
         [](Self& s, const Done& d) { s.documents.getOverview(1, then(d)); }},
        {"expense overview of the documents", {"TransactionService::getOverview"},
         [](Self& s, const Done& d) { s.documents.getOverview(2, then(d)); }},
        {"sales invoices", {"TransactionService::getListTransaction"},
         [](Self& s, const Done& d) { s.documents.getListTransaction(TransactionTypeSalesInvoice, 1, "", "", then(d)); }, {}, {},
         kNotServedYet},
        {"purchase invoices", {"TransactionService::getListTransaction"},
         [](Self& s, const Done& d) { s.documents.getListTransaction(TransactionTypePurchaseInvoice, 1, "", "", then(d)); }, {}, {},
         kNotServedYet},
        {"expenses", {"TransactionService::getListTransaction"},
         [](Self& s, const Done& d) { s.documents.getListTransaction(TransactionTypeExpense, 1, "", "", then(d)); }, {}, {},
         kNotServedYet},
        {"open sales invoices", {"TransactionService::getListTransaction"},
         [](Self& s, const Done& d) { s.documents.getListTransaction(TransactionTypeSalesInvoice, 1, "", "open", then(d)); }, {}, {},
         kNotServedYet},
        {"sales approvals", {"TransactionService::getListApproval"},
         [](Self& s, const Done& d) { s.documents.getListApproval(1, then(d)); }},
        {"an invoice's payments", {"TransactionService::getListHistoryByTransaction"},
         [](Self& s, const Done& d) {
             // Two document types are passed: that of invoice 3101, whose history is wanted, and
             // that of the documents to list, the received payments.
             s.documents.getListHistoryByTransaction(3101, TransactionTypeSalesInvoice, TransactionTypeReceivePayment, 1,
                                                     then(d));
         }, {}, {},
         kNotServedYet},
        {"a sales order's history", {"TransactionService::getOrderListHistrory"},
         [](Self& s, const Done& d) { s.documents.getOrderListHistrory(3201, TransactionTypeSalesOrder, then(d)); }, {}, {},
         kNotServedYet},
        {"a purchase order's history", {"TransactionService::getOrderListHistrory"},
         [](Self& s, const Done& d) { s.documents.getOrderListHistrory(3501, TransactionTypePurchaseOrder, then(d)); }, {}, {},
         kNotServedYet},
        {"sales invoice detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeSalesInvoice, 3101), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"sales invoice made from an order", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeSalesInvoice, 3103), then(d)); },
         {"*.sales_quote"}, {},
         kNotServedYet},
        {"sales order detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeSalesOrder, 3201), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"sales quote detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeSalesQuote, 3301), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"received payment detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeReceivePayment, 3401), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"purchase invoice detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypePurchaseInvoice, 3104), then(d)); }, {"*.purchase_quote"}, {},
         kNotServedYet},
        {"purchase payment detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypePurchasePayment, 3502), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"expense detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeExpense, 3601), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"bank deposit detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeBankDeposit, 3701), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"bank transfer detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeBankTransfer, 3702), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"bank withdrawal detail", {"TransactionService::getDetail"},
         [](Self& s, const Done& d) { s.documents.getDetail(*document(TransactionTypeBankWithdrawal, 3703), then(d)); }, kNoOrigin, {},
         kNotServedYet},
        {"document export", {"TransactionService::export_"},
         [](Self& s, const Done& d) {
             // The same document as in makeExportLink(). This row checks the answer that carries
             // the link; the exported file route checks that the link can be used.
             s.documents.export_(*document(TransactionTypeSalesInvoice, 3101, "INV/00012"), then(d));
         }},
        {"document PDF", {"TransactionService::downloadFromDetail"},
         [](Self& s, const Done& d) {
             // The only case of this row is in the test's list of file downloads, so the row
             // passes without a JSON answer. What is left to check is that the call comes to its
             // end.
             s.documents.downloadFromDetail(*document(TransactionTypeSalesInvoice, 3101, "INV/00012"), then(d));
         }},
        {"exported file", {"TransactionService::downloadFromUrl"},
         [](Self& s, const Done& d) { s.documents.downloadFromUrl(QUrl(s.madeLink), then(d)); }, {},
         [](Self& s) { s.makeExportLink(); }},
        {"share link", {"TransactionService::shareLink"},
         [](Self& s, const Done& d) { s.documents.shareLink(*document(TransactionTypeSalesQuote, 3302), then(d)); }},
        {"document delete", {"TransactionService::delete_"},
         [](Self& s, const Done& d) { s.documents.delete_(*s.madeDocument, then(d)); }, {},
         [](Self& s) { s.makeDocument(); }},
        {"approval", {"TransactionService::approve"},
         [](Self& s, const Done& d) { s.documents.approve(*document(TransactionTypeSalesInvoice, 3105), then(d)); }},
        {"attachment delete", {"TransactionService::deleteAttachment"},
         [](Self& s, const Done& d) { s.documents.deleteAttachment(s.madeAttachment->ID, then(d)); }, {},
         [](Self& s) { s.makeAttachment(); }},
        {"attachment upload", {"TransactionService::uploadAttachment"},
         [](Self& s, const Done& d) {
             // Repeats the upload of makeAttachment() without a preparation, so that the answer to
             // the upload itself is read while the probe is in place.
             s.documents.uploadAttachment("%PDF-1.4 nota", "nota.pdf", "application/pdf", "TOKEN-9", then(d));
         }},
        {"stock of an entry form's lines", {"TransactionService::updateProductsStock"},
         [](Self& s, const Done& d) {
             // Two lines are sent, and the patterns below write list elements as "[]" without a
             // position, so each pattern covers both products. A reader that starts to ask for a
             // further member of the product needs the sandbox to serve it or a new pattern here.
             s.documents.updateProductsStock({demoProductLine(1), demoProductLine(3)},
                                             Warehouse::initWithDictionary(QJsonObject{{"id", 2}}), then(d));
         },
         // The stock answer holds each product's identity and its stock, not its whole record.
         {
             "products[].product.buy_price_per_unit", "products[].product.sell_price_per_unit",
             "products[].product.average_price", "products[].product.buy_price_per_unit_currency_format",
             "products[].product.sell_price_per_unit_currency_format",
             "products[].product.average_price_currency_format", "products[].product.unit",
             "products[].product.unit_id", "products[].product.unit_name", "products[].product.archive",
             "products[].product.is_bundle", "products[].product.bundle_info",
             "products[].product.product_categories", "products[].product.product_categories_string",
             "products[].product.description", "products[].product.buy_account", "products[].product.sell_account",
             "products[].product.inventory_asset_account", "products[].product.buy_tax_id",
             "products[].product.sell_tax_id", "products[].product.total_bundle_cost_currency_format",
             "products[].product.product_bundles", "products[].product.bundle_costs", "products[].product.image",
             "products[].product.editable", "products[].product.deletable", "products[].product.is_bought",
             "products[].product.is_sold", "products[].product.has_sales", "products[].product.has_purchase",
             "products[].product.has_transaction_before_last_close_the_book",
             "products[].product.warehouse_inventory[].name", "products[].product.warehouse_inventory[].code"}},
        {"document create", {"TransactionService::editTransaction"},
         [](Self& s, const Done& d) { s.documents.create(salesInvoiceDraft(), then(d)); }, {}, {},
         kNotServedYet},
        {"document edit", {"TransactionService::editTransaction"},
         [](Self& s, const Done& d) {
             // Starts from the same content as the prepared document, in a draft of its own.
             auto draft = salesInvoiceDraft();
             // Create and edit list the same endpoint case, editTransaction. The id is what ties
             // this draft to the document that makeDocument() saved.
             draft->id = s.madeDocument->ID;
             s.documents.edit(draft, then(d));
         },
         {}, [](Self& s) { s.makeDocument(); },
         kNotServedYet},
        {"document e-mail", {"TransactionService::sendEmailWithTransaction"},
         [](Self& s, const Done& d) {
             s.documents.sendEmailWithTransaction(*document(TransactionTypeSalesInvoice, 3102, "INV/00015"),
                                                  "owner@lekora.test", "budi@pelanggan.test", "", "Terima kasih", then(d));
         }},
        {"approver check", {"TransactionService::checkUserApprove"},
         [](Self& s, const Done& d) { s.documents.checkIfUserCanApprove(*document(TransactionTypeSalesInvoice, 3105), then(d)); }},
        {"purchase approvals", {"TransactionService::getPurchaseListApproval"},
         [](Self& s, const Done& d) { s.documents.getPurchaseListApproval(1, then(d)); }},
        {"expense approvals", {"TransactionService::getExpenseListApproval"},
         [](Self& s, const Done& d) { s.documents.getExpenseListApproval(1, then(d)); }},
        {"approval log", {"TransactionService::getApprovalLog"},
         [](Self& s, const Done& d) { s.documents.getApprovalLog(3105, then(d)); }},

        // ---- start-up
        {"version check", {"VersionService::getVersion"},
         [](Self& s, const Done& d) { s.version.getLatestVersion(then(d)); }},
    };
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Route>& info)
{
    // Googletest allows only letters, digits and underscores in these names, so every other
    // character becomes an underscore: "an account's register" turns into "an_account_s_register".
    // Two names that differ only in such characters, say "sign-in" and "sign in", would come out
    // the same and clash.
    std::string name;
    // The cast to unsigned char is needed because isalnum() is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace

TEST_P(AnswerMembersE2E, EveryMemberReadIsServed)
{
    // A reference to the parameter, which googletest keeps for the whole test. Preparation, call
    // and check below run in this order on the one fixture object.
    const Route& route = GetParam();
    if (route.prepare) {
        route.prepare(*this);
        // An ASSERT inside a preparation has returned from that helper alone. Without this
        // question the test would go on, and the document delete route, for one, would dereference
        // a null madeDocument.
        if (HasFatalFailure())
            return;
    }
    // Made after the preparation and before the call, so that what is collected belongs to the
    // route itself. Members absent from the answer to makeContact(), for instance, are the
    // business of the contact create route.
    testsupport::AbsentMembers probe;
    // The route's name is passed on as the text for the wait, so a call that never ends is
    // reported as that route.
    await([&](const Done& done) { route.call(*this, done); }, route.name);
    // A file's bytes are no JSON answer.
    const QStringList files{"TransactionService::downloadFromDetail", "TransactionService::downloadFromUrl"};
    // Asks that all cases be downloads, not just one: a route that fetches a file after reading a
    // JSON answer still has that answer to check.
    const bool onlyFiles = std::all_of(route.cases.begin(), route.cases.end(),
                                       [&](const QString& c) { return files.contains(c); });
    // Guards against an empty success. If no answer was read, the probe has no absent members
    // either and the check below would pass without having looked at anything.
    if (!onlyFiles)
        EXPECT_GT(probe.answers(), 0) << route.name << ": no answer was read";
    // Collected first and reported together, so one run shows everything a route lacks and not
    // only the first member.
    QStringList unexpected;
    for (const QString& member : probe.absent()) {
        // A member is excused if any of the three lists matches it. The lists only excuse: a
        // pattern that matches nothing, or a member that is served although a pattern names it,
        // does not fail the test.
        if (!matchesAny(member, leftOutEverywhere()) && !matchesAny(member, route.mayBeAbsent) &&
            !matchesAny(member, route.notServedYet))
            unexpected.append(member);
    }
    // The message gives the route, its cases and the full paths of the members, written in the
    // form that a pattern takes, so a path can be copied into a row as it stands.
    EXPECT_TRUE(unexpected.isEmpty()) << route.name << " (" << route.cases.join(", ").toStdString()
                                      << "): asked for and not served: " << unexpected.join(", ").toStdString();
}

// Each row becomes a test of its own and can be run alone through the name that rowName() makes,
// such as EveryMemberReadIsServed/sales_card.
INSTANTIATE_TEST_SUITE_P(Routes, AnswerMembersE2E, ::testing::ValuesIn(routes()), rowName);

// The table calls every case of the endpoint catalogue.
TEST(AnswerMembersTable, CallsEveryEndpointCase)
{
    // Names may occur several times, since rows can share a case; only their presence is asked, so
    // duplicates do no harm.
    QStringList called;
    for (const Route& route : routes())
        called += route.cases;
    // The check runs from the catalogue to the table. A name in the table that no catalogue case
    // bears is not reported by itself, but the case it was meant for is, unless another row
    // already names it.
    for (const QString& name : everyCase())
        EXPECT_TRUE(called.contains(name)) << name.toStdString() << " is called by no route of the table";
}
