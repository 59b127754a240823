// The company's transaction settings screen against the sandbox's demo company: the terms come
// from the service, an account comes from the real picker, and the save sends the whole company,
// compared member by member with the body written out below; the stored company then holds the
// answer.
#include "screens_e2e_fixture.h"

#include "components/bordered_text_view.h"
#include "models/term.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "session/company.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QTest>

namespace {

// Stands in for the settings screen: opens the route and hears of the save.
class Host : public platform::ui::ViewController, public CompanyControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CompanyControllerDelegate)

public:
    // Counted rather than flagged, so the test can wait for exactly one report of the save.
    int updates = 0;
    void onCompanySettingUpdated() override { ++updates; }
};

// Opens the settings screen through the router from a Host, which sits below it on the navigation
// stack and receives the save's callback. Taps go to real buttons found by object name, while rows
// of the bottom sheet and the picker are chosen by calling the screen's own selection handlers.
// open() has to come first, since it sets both pointers and waits for the terms that termRow()
// searches.
class CompanyTransactionE2E : public ScreensE2E {
protected:
    CompanyTransactionController* open()
    {
        host = show(new Host);
        Router::gotoCompanyTransaction(host);
        // Taken straight after the route, without a wait, so the router has to push the screen
        // before it returns.
        screen = qobject_cast<CompanyTransactionController*>(host->navigationController()->topViewController());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result does not allow.
        EXPECT_TRUE(screen);
        EXPECT_TRUE(settle([&] { return !screen->termList().isEmpty(); }));
        return screen;
    }
    // The name must be the object name of an existing button, not its caption, because the search
    // result is clicked as it is.
    void tap(const char* name) { QTest::mouseClick(screen->findChild<QPushButton*>(name), Qt::LeftButton); }
    // Gives the term's position in the list, which is also its row in the bottom sheet. An unknown
    // name is recorded as a failure and gives -1.
    int termRow(const QString& name) const
    {
        for (int row = 0; row < screen->termList().size(); ++row) {
            if (screen->termList().at(row)->name == name)
                return row;
        }
        ADD_FAILURE() << "no term " << name.toStdString();
        return -1;
    }

    QPointer<Host> host;
    QPointer<CompanyTransactionController> screen;
};

}  // namespace

TEST_F(CompanyTransactionE2E, SavingSendsTheWholeCompanyWithTheChangedSettings)
{
    open();
    sandbox.clearRequests();

    auto* message = screen->findChild<BorderedTextView*>("txtSalesDeliverySlipMessage");
    message->setFocus();
    // The blanks and line breaks around the text are deliberate: the request and the stored
    // company must both hold just "Barang sudah diperiksa".
    message->insertPlainText(QStringLiteral("  Barang sudah diperiksa \n\n"));
    tap("btnDisableSell");
    tap("btnDeposit");  // on in the demo company: now off
    tap("btnPurchaseTerm");
    screen->bottomSheetDidSelectAtRow(screen->bottomSheet(), termRow(QStringLiteral("Net 15")));
    // Read from the screen's working copy before the save. The selection is thus known to have
    // reached that copy, and the expected body needs no fixed identifier.
    const qint64 net15 = screen->cloneCompany()->preferredPurchaseTerm->ID;

    tap("btnPurchaseShipping");
    auto* picker = qobject_cast<TableSelectViewController*>(host->navigationController()->topViewController());
    ASSERT_TRUE(picker);
    // The outer list holds sections and the inner one rows; both must be filled before the first
    // row of the first section can be read.
    ASSERT_TRUE(settle([&] { return !picker->valueArray().isEmpty() && !picker->valueArray().first().isEmpty(); }));
    // Taken by value, so it can still be used after the picker has closed.
    const PickerItem first = picker->valueArray().first().first();
    picker->tableSelectViewDidSelectRowAtIndexPath(picker->mView(), platform::ui::IndexPath::forRow(0, 0));
    // The Save button belongs to the settings screen, so the test goes on only when the picker has
    // left the stack.
    ASSERT_TRUE(settle([&] { return host->navigationController()->topViewController() == screen.data(); }));
    sandbox.clearRequests();

    tap("btnSave");
    ASSERT_TRUE(settle([&] { return host->updates == 1; }));

    // What the save sends: its writes (a page the picker asked for before the clear may still be
    // logged after it).
    QJsonArray requests;
    for (const QJsonValue& request : sandbox.requests()) {
        if (request["method"].toString() != QLatin1String("GET"))
            requests.append(request);
    }
    // One write for all the edits: neither the term nor the account may be saved on its own when
    // it is picked.
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject patch = requests.first().toObject();
    EXPECT_EQ(patch["method"].toString(), "PATCH");
    EXPECT_EQ(patch["target"].toString(), signedInPath("v1/companies/11"));
    // Written out by hand instead of being built by the app's own code, so a change in that code
    // shows up here. Only the term and the purchase shipping account come from the picks above.
    // Keys must match letter by letter, the "defult_" spelling included, and a null is not the
    // same as an absent member.
    const QJsonObject expected{
        {"address", "Jl. Merdeka 1, Jakarta"},
        {"company_bank_detail_attributes", QJsonObject{{"account_name", "PT Lekora Demo"},
                                                       {"account_number", "1234567890"},
                                                       {"bank_address", "Jl. MH Thamrin 1, Jakarta"},
                                                       {"bank_branch", "KCU Thamrin"},
                                                       {"bank_name", "Bank BCA"},
                                                       {"id", 1},
                                                       {"swift_code", "CENAIDJA"}}},
        {"company_currency_id", 1},
        {"company_email", "halo11@lekora.test"},
        {"company_tax_number", "01.234.567.8-901.000"},
        {"company_website", "lekora.test"},
        {"currency_format_view", "Rp. 1.000,00"},
        {"defult_delivery_slip_message", "Barang sudah diperiksa"},
        {"defult_invoice_message", "Terima kasih atas kepercayaan Anda"},
        {"defult_purchase_order_message", ""},
        {"deposit_purchase", false},
        {"deposit_sale", false},
        {"disable_sell_on_no_product", true},
        {"discount_lines_purchase", false},
        {"discount_lines_sale", false},
        {"discount_purchase", false},
        {"discount_sale", true},
        {"enable_monthly_performance_email", false},
        {"fax", QJsonValue::Null},
        {"has_purchase_with_discount_lines", false},
        {"has_sale_with_discount_lines", false},
        {"industry", "Retail / Online Shop"},
        {"name", "PT Lekora Demo"},
        {"phone", "021-5550101"},
        {"preferred_invoice_term_id", 3},
        {"preferred_purchase_term_id", net15},
        {"product_category", false},
        {"product_image", false},
        {"purchase_shipping_account_id", first.ID},
        {"sale_shipping_account_id", 204},
        {"shipping_address", "Gudang Utama, Jakarta"},
        {"shipping_purchase", false},
        {"shipping_sale", true},
        {"show_logo_report", false},
        {"show_stock", true},
        {"source", "ios"},
        {"tag", true},
        {"total_accounts", 87},
        {"use_multi_currency", false},
        {"use_profit_margin", false},
    };
    const QJsonObject sent = patch["json"].toObject();
    EXPECT_EQ(sent.keys(), QStringList{"company"});
    // Objects are compared whole, so a missing member fails as surely as an extra or changed one;
    // the message prints the body that was sent.
    EXPECT_EQ(sent["company"].toObject(), expected)
        << QJsonDocument(sent["company"].toObject()).toJson().toStdString();
    // A key written twice in the list above would collapse into one member, and this count would
    // reveal it.
    EXPECT_EQ(expected.size(), 40);

    // The stored company holds the answer; the screen has gone back to its opener.
    const auto stored = User::defaultUser()->selectedCompany;
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->disableSellOnNoProduct);
    EXPECT_EQ(stored->defaultDeliverySlipMessage, "Barang sudah diperiksa");
    ASSERT_TRUE(stored->preferredPurchaseTerm);
    EXPECT_EQ(stored->preferredPurchaseTerm->ID, net15);
    // The callback alone does not prove that the screen closed; the host has to be on top again.
    EXPECT_EQ(host->navigationController()->topViewController(), host.data());
}

#include "company_transaction_e2e_test.moc"
