// The contact form against the sandbox's demo company: the company's accounts and the kind's term
// fill a new customer, the term sheet lists the first page of the term look-up, and the create
// and the update send bodies compared whole with the ones written out below; the opener's record
// takes the edit once the service has taken it.
#include "../services/catalogue_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "components/text_field_new_table_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/create_contact_controller.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

class Opener : public QObject, public CreateContactControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateContactControllerDelegate)
public:
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override { created.append(contact); }
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override { updated.append(contact); }
    QList<std::shared_ptr<Contact>> created;
    QList<std::shared_ptr<Contact>> updated;
};

std::string indented(const QJsonValue& value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented).toStdString();
}

class CreateContactFormE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }
    void TearDown() override
    {
        delete window;
        CatalogueE2E::TearDown();
    }

    // The form over an opener's screen, once the defaults and the term list are in.
    CreateContactController* open(qint64 type, const std::shared_ptr<Contact>& contact = nullptr)
    {
        delete window;
        sandbox.clearRequests();
        root = new platform::ui::ViewController;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(root));
        window->show();
        form = ContactRoutes::makeCreateContact(type, contact, &opener);
        EXPECT_TRUE(form);
        root->navigationController()->pushViewController(form, false);
        EXPECT_TRUE(settle([&] {
            return form->termList().size() > 1 && form->contact()->accountReceivable && form->contact()->accountPayable &&
                   form->contact()->defaultTerm;
        }));
        return form;
    }

    // Types into a one-line field of the general section as a user does.
    void type(int row, const QString& text)
    {
        const auto path = platform::ui::IndexPath::forRow(row, ContactCreateSectionGeneral);
        form->tableView()->scrollToRow(path);
        QCoreApplication::processEvents();
        auto* cell = qobject_cast<TextFieldNewTableCell*>(form->tableView()->cellForRowAtIndexPath(path));
        ASSERT_TRUE(cell);
        auto* edit = cell->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    Opener opener;
    QPointer<platform::ui::Window> window;
    QPointer<platform::ui::ViewController> root;
    QPointer<CreateContactController> form;
};

}  // namespace

TEST_F(CreateContactFormE2E, ANewCustomerTakesTheDefaultsAndAnEditIsSentAndKeptOnceTaken)
{
    open(ContactTypeCustomer);
    // The three look-ups at once; the terms from the service's first page only.
    QStringList looked = sent();
    looked.sort();
    EXPECT_EQ(looked, (QStringList{"GET internal/select2_resources/get_term", "GET v1/companies/active",
                                   "GET v1/customers/new"}));
    for (const QJsonValue& request : sandbox.requests()) {
        if (request["path"].toString().endsWith("get_term"))
            EXPECT_EQ(request["query"].toObject(), (QJsonObject{{"type", "term"}, {"page", "0"}, {"q", ""}}));
    }
    EXPECT_EQ(form->contact()->accountReceivable->ID, 3);
    EXPECT_EQ(form->contact()->accountPayable->ID, 5);
    EXPECT_EQ(form->contact()->defaultTerm->ID, 3);
    EXPECT_EQ(form->termList().first()->ID, -1) << "the None row first";
    EXPECT_FALSE(form->isValueChanged());

    type(ContactCreateCellName, "Toko Sinar");
    type(ContactCreateCellEmail, "sinar@toko.test, kasir@toko.test");
    sandbox.clearRequests();
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return !opener.created.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{"POST v1/customers"});
    const QJsonObject createBody{{"customer", QJsonObject{
                                                  {"display_name", "Toko Sinar"},
                                                  // the addresses as checked, without the blanks around them
                                                  {"email", "sinar@toko.test,kasir@toko.test"},
                                                  {"phone", ""},
                                                  {"dodive", ""},
                                                  {"billing_address", QJsonValue::Null},
                                                  {"address", QJsonValue::Null},
                                                  {"default_ar_account_id", 3},
                                                  {"default_ap_account_id", 5},
                                                  {"term_id", 3},
                                                  {"source", "ios"},
                                              }}};
    EXPECT_EQ(sandbox.requests().first()["json"], createBody) << indented(sandbox.requests().first()["json"]);
    const auto created = opener.created.first();
    ASSERT_GT(created->ID, 0);
    EXPECT_TRUE(settle([&] { return root->navigationController()->viewControllers().size() == 1; }))
        << "the form leaves the stack";

    // The detail's record, edited: it keeps its values until the update is taken.
    open(ContactTypeCustomer, created);
    EXPECT_EQ(form->saveButton()->text(), "Update");
    type(ContactCreateCellName, "Toko Sinar Jaya");
    type(ContactCreateCellPhone, "0221234567");
    EXPECT_EQ(created->displayName, "Toko Sinar");
    sandbox.clearRequests();
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return !opener.updated.isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("PATCH v1/customers/%1").arg(created->ID)});
    QJsonObject editBody = createBody["customer"].toObject();
    editBody["display_name"] = "Toko Sinar Jaya";
    editBody["phone"] = "0221234567";
    // The record read from the service holds its missing texts as empty texts.
    editBody["billing_address"] = "";
    editBody["address"] = "";
    editBody["disable_max_credit_limit"] = true;
    editBody["max_credit_limit"] = QJsonValue::Null;
    editBody["opening_balance"] = QJsonValue::Null;
    const QJsonObject expectedEdit{{"customer", editBody}};
    EXPECT_EQ(sandbox.requests().first()["json"], expectedEdit)
        << indented(sandbox.requests().first()["json"]);
    EXPECT_EQ(created->displayName, "Toko Sinar Jaya");
    EXPECT_EQ(created->phone, "0221234567");
    EXPECT_EQ(opener.updated.first()->displayName, "Toko Sinar Jaya");
}

#include "create_contact_form_e2e_test.moc"
