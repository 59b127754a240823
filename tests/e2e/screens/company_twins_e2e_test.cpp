// The view-based company profile and transaction settings against the sandbox over loopback:
// each saves the whole company with one PATCH, compared whole with the body of the company as the
// user left it (41 members); a sales clerk's transaction settings send nothing but the term list.
#include "../services/signed_in_e2e_fixture.h"

#include "components/lk_bottom_sheet.h"
#include "components/lk_navigation_view_controller.h"
#include "components/material_text_field.h"
#include "models/term.h"
#include "platform/ui/window.h"
#include "screens/company/company_view_controller.h"
#include "screens/company/transaction_settings_view_controller.h"
#include "session/company.h"
#include "session/user.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Pushes a settings screen over an empty opener, edits it through its view and takes the return to
// the opener as the sign that the save is over. The expected body comes from a copy of the company
// made before the screen exists, to which each test applies the same edits by hand.
// expectPatchOf() then compares that copy with the one PATCH in the sandbox's log.
class CompanyTwinsE2E : public SignedInE2E {
protected:
    void TearDown() override
    {
        // Done before the base tears down the session that the screens use; a null pointer here is
        // harmless.
        delete window;
        SignedInE2E::TearDown();
    }

    // Shows `screen` pushed over a plain opener.
    void push(platform::ui::ViewController* screen)
    {
        // An earlier window is dropped first, so a test may call this again without two windows
        // being alive.
        delete window;
        window = new platform::ui::Window;
        opener = new platform::ui::ViewController;
        auto* navigation = new LKNavigationViewController(opener);
        window->setRootViewController(navigation);
        window->show();
        // Pushed without animation and over the opener, so that closing the screen has somewhere
        // to return to.
        navigation->pushViewController(screen, false);
    }
    // The opener on top means that the pushed screen has left the stack.
    bool closed() const { return window->rootViewController() && opener->navigationController()->topViewController() == opener; }

    // The PATCH requests the sandbox received.
    QList<QJsonObject> patches() const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["method"].toString() == "PATCH")
                found << request.toObject();
        }
        return found;
    }
    void expectPatchOf(const Company& expected)
    {
        const QList<QJsonObject> sent = patches();
        // Must hold before the first element is read, and also rules out a save that is sent
        // twice.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0]["target"].toString(), signedInPath("v1/companies/11"));
        // The expected body is built by the app's own serializer, so this comparison checks the
        // values that the screen put into the company. The member count below guards the
        // serializer itself against a lost or added member.
        EXPECT_EQ(sent[0]["json"].toObject(), Company::getRequestDictionaryOfCompanyDetailWithCompany(expected));
        EXPECT_EQ(sent[0]["json"]["company"].toObject().size(), 41);
        expectSignedInHeaders(sent[0]["headers"].toObject());
    }

    QPointer<platform::ui::Window> window;
    QPointer<platform::ui::ViewController> opener;
};

}  // namespace

TEST_P(CompanyTwinsE2E, TheProfileSendsTheWholeCompanyWithTheEdits)
{
    // Copied by value before the screen opens, so the edits and the save's answer do not alter the
    // expectation.
    Company expected = *User::defaultUser()->selectedCompany;
    auto* screen = new CompanyViewController;
    push(screen);
    CompanyView* view = screen->mView();
    QLineEdit* email = view->textFieldEmail()->textField();
    // Selecting the old address makes the typed one replace it instead of being added to it.
    email->selectAll();
    QTest::keyClicks(email, "kantor@lekora.test");
    view->checkBoxDidTappedWithSender(CompanyView::CheckBoxReceiveMonthlyPerformance);
    QTest::mouseClick(view->btnSave(), Qt::LeftButton);
    ASSERT_TRUE(settle([this] { return closed(); }));

    expected.companyEmail = "kantor@lekora.test";
    // One tap on the check box inverts the stored value, so the expectation holds whichever way
    // the demo company is set.
    expected.enableMonthlyPerformanceEmail = !expected.enableMonthlyPerformanceEmail;
    // These texts are not edited, yet they pass through the form's fields and come back from
    // there; a null one is therefore expected as a non-null text.
    for (QString* text : {&expected.name, &expected.phone, &expected.companyAddress, &expected.shippingAddress,
                          &expected.fax, &expected.website, &expected.companyTaxNumber}) {
        if (text->isNull())
            *text = QStringLiteral("");  // shown empty, sent as typed
    }
    expectPatchOf(expected);
    EXPECT_EQ(User::defaultUser()->selectedCompany->companyEmail, "kantor@lekora.test");
}

TEST_P(CompanyTwinsE2E, TheTransactionSettingsSendTheWholeCompanyWithThePickedTerm)
{
    Company expected = *User::defaultUser()->selectedCompany;
    auto* screen = new TransactionSettingsViewController;
    push(screen);
    // The bottom sheet offers the loaded terms, so nothing can be picked before the list is there.
    ASSERT_TRUE(settle([screen] { return !screen->termArray().isEmpty(); }));
    TransactionSettingsView* view = screen->mView();
    const qint64 pickedTermID = screen->termArray().first()["id"].toInteger();
    // The tag says which of the two terms the sheet will change; the row chosen next then applies
    // to the purchase term.
    view->termDidTapped(TransactionSettingsTermTagPurchase);
    view->bottomSheetDidSelectAtRow(view->bottomSheet(), 0);
    view->checkBoxDidTappedWithSender(CheckBoxSalesDisable);
    QTest::mouseClick(view->btnSave(), Qt::LeftButton);
    ASSERT_TRUE(settle([this] { return closed(); }));

    expected.disableSellOnNoProduct = !expected.disableSellOnNoProduct;
    // Copying the company copies only the shared pointer, so the term is still the one the stored
    // company uses. A new Term is made before its ID is changed, or the write would reach the
    // stored company as well; with no term set, an empty one takes the ID.
    if (!expected.preferredPurchaseTerm)
        expected.preferredPurchaseTerm = std::make_shared<Term>();
    else
        expected.preferredPurchaseTerm = std::make_shared<Term>(*expected.preferredPurchaseTerm);
    expected.preferredPurchaseTerm->ID = pickedTermID;
    expectPatchOf(expected);
}

TEST_P(CompanyTwinsE2E, ASalesClerkSendsNothingButTheTermList)
{
    // Signs in as the clerk before the screen is made, so that it is built with the clerk's
    // rights.
    user = signInDemoUser(QStringLiteral("sales@lekora.test"));
    ASSERT_TRUE(user);
    auto* screen = new TransactionSettingsViewController;
    push(screen);
    ASSERT_TRUE(settle([screen] { return !screen->termArray().isEmpty(); }));
    TransactionSettingsView* view = screen->mView();
    EXPECT_FALSE(view->btnSave()->isVisible());
    EXPECT_FALSE(view->containerBodyPurchase()->isVisible());
    // The save button is hidden, so the handlers are called directly. The refusal must therefore
    // lie in the code behind the button and not merely in its being out of sight.
    view->termDidTapped(TransactionSettingsTermTagSales);
    view->checkBoxDidTappedWithSender(CheckBoxSalesDisable);
    view->btnSaveDidTapped();
    // Goes past the view altogether and asks the controller itself to save, with default edits.
    screen->saveCompanyTransactionData(TransactionSettingsEdits());
    // A second term list, asked after the attempts, is the last word of the log.
    sandbox.clearRequests();
    screen->getTermList();
    ASSERT_TRUE(settle([this] { return !sandbox.requests().isEmpty(); }));
    const QJsonArray requests = sandbox.requests();
    // A write that reached the sandbox after the clear would make this two.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["method"].toString(), "GET");
    EXPECT_EQ(requests[0]["target"].toString(),
              signedInPath("internal/select2_resources/get_term?page=0&q=&type=term"));
    EXPECT_TRUE(patches().isEmpty());
}

// The three tests run in each flavour, which makes six runs.
INSTANTIATE_TEST_SUITE_P(Flavours, CompanyTwinsE2E, ::testing::Values("staging", "production"));
