// The document contact sheet: what it shows and locks, the e-mail list rule and the trimmed
// values written into the contact handed back once the sheet is gone, the address box, the drag
// on the test clock, and the route that opens it.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/sheet.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_sheet_parts.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/shell/router.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::ViewController;
using platform::ui::Window;

// An opener that takes the sheet's answer as its delegate.
class PersonOpener : public ViewController, public SelectEditPersonControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectEditPersonControllerDelegate)
public:
    QList<std::shared_ptr<Contact>> saved;
    void savePerson(const std::shared_ptr<Contact>& contact) override { saved << contact; }
};

namespace {

constexpr const char* kLongAddress =
    "Jl. Jenderal Sudirman Kav. 52-53, Gedung Sentral Senayan II Lantai 12, Senayan, Kebayoran Baru, "
    "Jakarta Selatan, DKI Jakarta 12190, Indonesia";

class SelectEditPersonControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = show(new PersonOpener);
        person = std::make_shared<Contact>();
        person->displayName = QStringLiteral("Toko Sinar");
        person->email = QStringLiteral("sinar@example.com");
        person->billingAddress = QStringLiteral("Jl. Merdeka 10\nBandung");
        draft = std::make_shared<TRXCreateNormal>();
        draft->type = TransactionTypeSalesInvoice;
    }
    // The sheet over the opener, slid in.
    SelectEditPersonController* open(qint64 contactType = 1, bool isDisableName = false)
    {
        sheet = new SelectEditPersonController;
        sheet->setDelegate(opener);
        sheet->setContact(person);
        sheet->setContactType(contactType);
        sheet->setCreateTransaction(draft);
        sheet->setIsDisableName(isDisableName);
        opener->presentViewController(sheet, true);
        advance(Window::kTransitionMs);
        advance(platform::ui::SheetStyle::documentContact().openMs + 20);
        return sheet;
    }
    void gone()
    {
        advance(600);
        advance(Window::kTransitionMs);
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    PersonOpener* opener = nullptr;
    std::shared_ptr<Contact> person;
    std::shared_ptr<TRXCreateNormal> draft;
    QPointer<SelectEditPersonController> sheet;
};

TEST_F(SelectEditPersonControllerTest, OpensWithTheContactSlidInAndItsTitleByContactType)
{
    person->email = QString();
    person->billingAddress = QString::fromLatin1(kLongAddress);
    open(ContactTypeAll);
    EXPECT_EQ(sheet->txtName()->text(), QStringLiteral("Toko Sinar"));
    EXPECT_TRUE(sheet->txtEmail()->text().isEmpty());
    EXPECT_TRUE(sheet->btnClearEmail()->isHidden());
    EXPECT_FALSE(sheet->btnClearName()->isHidden());
    EXPECT_EQ(sheet->tvBillingAddress()->toPlainText(), QString::fromLatin1(kLongAddress));
    EXPECT_EQ(sheet->lblTitle()->text(), QStringLiteral("Customer"));  // "all" reads as a customer
    EXPECT_EQ(sheet->btnSelect()->text(), QStringLiteral("Select"));
    EXPECT_EQ(sheet->constraintBottomOfMainView(), SelectEditPersonController::kRestConstant);
    EXPECT_GT(sheet->constraintHeightOfBilling(), 32);  // the long address takes more than one line
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(sheet->vCancel()), 0.6);  // dimmed once slid in
    EXPECT_TRUE(sheet->txtName()->isEnabled());
    // The keyboard manager keeps the focused field clear while the sheet is up, and no longer.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 150);
    screenshot(QStringLiteral("contact/select_edit_person-open"));

    sheet->closeAction();
    gone();
    EXPECT_FALSE(keyboard.isEnabled());
    open(ContactTypeVendor);
    EXPECT_EQ(sheet->lblTitle()->text(), QStringLiteral("Vendor"));
}

TEST_F(SelectEditPersonControllerTest, AConvertedDraftOrTheNameLockLocksTheNameAndAnOrderTheEmail)
{
    auto origin = std::make_shared<TransInvoice>();
    origin->ID = 41;
    struct Case {
        qint64 type;
        bool converted, nameLock;
        bool nameLocked, emailLocked;
    } cases[] = {
        {TransactionTypeSalesOrder, true, false, true, true},       // a quote turned into an order
        {TransactionTypeSalesInvoice, true, false, true, false},    // an order turned into an invoice
        {TransactionTypePurchaseOrder, true, false, true, true},
        {TransactionTypePurchaseInvoice, false, true, true, false},  // a paid purchase invoice
        {TransactionTypeSalesInvoice, false, false, false, false},
    };
    for (const Case& c : cases) {
        draft->type = c.type;
        draft->quoteOrigin = c.converted ? origin : nullptr;
        open(1, c.nameLock);
        EXPECT_EQ(!sheet->txtName()->isEnabled(), c.nameLocked) << c.type;
        EXPECT_EQ(sheet->btnClearName()->isHidden(), c.nameLocked) << c.type;
        EXPECT_EQ(!sheet->txtEmail()->isEnabled(), c.emailLocked) << c.type;
        EXPECT_EQ(sheet->btnClearEmail()->isHidden(), c.emailLocked) << c.type;
        EXPECT_TRUE(sheet->tvBillingAddress()->isEnabled()) << c.type;
        if (c.type == TransactionTypeSalesOrder)
            screenshot(QStringLiteral("contact/select_edit_person-locked"));
        sheet->closeAction();
        gone();
    }
    EXPECT_TRUE(opener->saved.isEmpty());
}

// Every address of the field is checked with its spaces taken out; a refused field keeps the sheet
// and the contact as they were, an accepted one is written as it was checked, without spaces.
TEST_F(SelectEditPersonControllerTest, SelectChecksEveryAddressAndWritesTheTrimmedValuesIntoTheSameContact)
{
    struct Case {
        const char* typed;
        bool accepted;
        const char* written;
    } cases[] = {
        {"ana@example.com", true, "ana@example.com"},
        {"ana@example.com, budi@example.co.id", true, "ana@example.com,budi@example.co.id"},
        {"  ana@example.com ", true, "ana@example.com"},
        {"ana @example.com", true, "ana@example.com"},
        {"a @b.co", true, "a@b.co"},
        {" , ", true, ","},
        {"", true, ""},
        {"ana@example.c", false, nullptr},
        {"ana@example.com;budi@example.com", false, nullptr},
    };
    for (const Case& c : cases) {
        person->displayName = QStringLiteral("Toko Sinar");
        person->email = QStringLiteral("old@example.com");
        opener->saved.clear();
        open();
        type(sheet->txtEmail(), QString::fromUtf8(c.typed));
        type(sheet->txtName(), QStringLiteral("  Toko Sinar Jaya\t"));
        sheet->selectAction();
        if (!c.accepted) {
            ASSERT_NE(platform::ui::Toast::current(sheet), nullptr) << c.typed;
            EXPECT_EQ(platform::ui::Toast::current(sheet)->message(), QStringLiteral("Invalid email address"));
            gone();
            EXPECT_TRUE(opener->saved.isEmpty()) << c.typed;
            EXPECT_EQ(person->email, QStringLiteral("old@example.com"));
            EXPECT_EQ(person->displayName, QStringLiteral("Toko Sinar"));
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(opener->presentedViewController(), sheet.data());
            sheet->closeAction();
            gone();
            continue;
        }
        EXPECT_TRUE(opener->saved.isEmpty());  // not before the sheet has gone
        gone();
        ASSERT_EQ(opener->saved.size(), 1) << c.typed;
        EXPECT_EQ(opener->saved[0].get(), person.get());
        EXPECT_EQ(person->email, QString::fromUtf8(c.written)) << c.typed;
        EXPECT_EQ(person->displayName, QStringLiteral("Toko Sinar Jaya"));
        EXPECT_EQ(opener->presentedViewController(), nullptr);
    }
}

TEST_F(SelectEditPersonControllerTest, ABlankNameKeepsTheSheetSilentlyAndAddressesLoseTheirOuterLineBreaks)
{
    open();
    type(sheet->txtName(), QStringLiteral("   "));
    EXPECT_TRUE(sheet->btnClearName()->isHidden());  // blanks alone are no name
    sheet->selectAction();
    gone();
    EXPECT_TRUE(opener->saved.isEmpty());
    EXPECT_EQ(platform::ui::Toast::current(sheet), nullptr);
    EXPECT_EQ(person->displayName, QStringLiteral("Toko Sinar"));

    type(sheet->txtName(), QStringLiteral("Sinar"));
    sheet->tvBillingAddress()->setPlainText(QStringLiteral("\n Jl. Merdeka 12\nBandung \n\n"));
    sheet->selectAction();
    gone();
    ASSERT_EQ(opener->saved.size(), 1);
    EXPECT_EQ(person->billingAddress, QStringLiteral("Jl. Merdeka 12\nBandung"));
}

TEST_F(SelectEditPersonControllerTest, TheAddressBoxGrowsFrom30To88Points)
{
    const std::pair<double, double> heights[] = {{0, 30},  {19.9, 30}, {20, 32},  {50, 62},
                                                 {76, 88}, {76.5, 88}, {300, 88}};
    for (const auto& [measured, height] : heights)
        EXPECT_DOUBLE_EQ(ContactSheetParts::addressHeightForMeasuredText(measured), height) << measured;

    person->billingAddress = QString();
    open();
    EXPECT_EQ(sheet->constraintHeightOfBilling(), 30);
    EXPECT_TRUE(sheet->btnClearBillingAddress()->isHidden());
    sheet->tvBillingAddress()->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
    EXPECT_EQ(sheet->constraintHeightOfBilling(), 88);
    EXPECT_EQ(sheet->tvBillingAddress()->height(), 88);
    EXPECT_FALSE(sheet->btnClearBillingAddress()->isHidden());
    // The clear button empties the box without an edit: the box keeps its height.
    QTest::mouseClick(sheet->btnClearBillingAddress(), Qt::LeftButton);
    EXPECT_TRUE(sheet->tvBillingAddress()->toPlainText().isEmpty());
    EXPECT_TRUE(sheet->btnClearBillingAddress()->isHidden());
    EXPECT_EQ(sheet->constraintHeightOfBilling(), 88);
}

TEST_F(SelectEditPersonControllerTest, ADragSpringsBackOrClosesAndAnEditedAddressStopsIt)
{
    open();
    const double panel = sheet->vMain()->height();
    // Down 239 points and lifted: back to rest over 0.4 s.
    sheet->panGestureAction(239, false);
    EXPECT_EQ(sheet->constraintBottomOfMainView(), -249);
    sheet->panGestureAction(239, true);
    advance(200);
    EXPECT_LT(sheet->constraintBottomOfMainView(), -10);
    advance(220);
    EXPECT_EQ(sheet->constraintBottomOfMainView(), -10);
    // Pulled up beyond the screen less its top inset less 330 points: back while still held.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 0));
    sheet->panGestureAction(-438, false);
    EXPECT_EQ(sheet->constraintBottomOfMainView(), 428);
    sheet->panGestureAction(-439, false);
    advance(420);
    EXPECT_EQ(sheet->constraintBottomOfMainView(), -10);
    platform::Screen::main().setSafeAreaInsets(QMargins());
    // Down 240 points: closes over 0.2 s before the finger is lifted, heading for its top edge 10
    // points above the screen's bottom edge, and nobody is told. Once the slide has ended the
    // sheet is dismissed, its views with it, so the slide is looked at just before its end.
    sheet->panGestureAction(240, false);
    advance(SelectEditPersonController::kDragCloseMs - 20);
    ASSERT_TRUE(sheet);
    EXPECT_LT(sheet->constraintBottomOfMainView(), -10 - (panel - 20) * 0.8);
    EXPECT_GT(sheet->constraintBottomOfMainView(), 10 - panel);
    advance(20);
    EXPECT_FALSE(sheet);
    gone();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_TRUE(opener->saved.isEmpty());

    // Once the address has been edited the panel no longer follows; cancel and select still work.
    open();
    sheet->tvBillingAddress()->insertPlainText(QStringLiteral("x"));
    advance(SelectEditPersonController::kAddressSettleMs + 10);
    EXPECT_FALSE(sheet->isPanGestureEnabled());
    sheet->panGestureAction(300, false);
    EXPECT_EQ(sheet->constraintBottomOfMainView(), -10);
    // The panel slides out below the screen; once it is out the sheet's views go with the
    // presentation, so the slide is looked at just before its end.
    const double panelHeight = sheet->vMain()->height();
    sheet->selectAction();
    advance(SelectEditPersonController::kSelectOutMs - 20);
    ASSERT_TRUE(sheet);
    EXPECT_LT(sheet->constraintBottomOfMainView(), -(panelHeight * 0.8));
    EXPECT_GT(sheet->constraintBottomOfMainView(), -(panelHeight + 10));
    gone();
    EXPECT_EQ(opener->saved.size(), 1);
}

TEST_F(SelectEditPersonControllerTest, TheRouteOpensTheSheetWithTheCallerAsItsDelegate)
{
    Router::gotoSelectPersonEditPopup(opener, draft, person, ContactTypeVendor, true);
    EXPECT_EQ(opener->presentedViewController(), nullptr);  // queued on the main queue
    advance(0);
    advance(Window::kTransitionMs);
    auto* shown = qobject_cast<SelectEditPersonController*>(opener->presentedViewController());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->contact(), person);
    EXPECT_EQ(shown->lblTitle()->text(), QStringLiteral("Vendor"));
    EXPECT_FALSE(shown->txtName()->isEnabled());
    advance(600);
    shown->selectAction();
    gone();
    ASSERT_EQ(opener->saved.size(), 1);
    EXPECT_EQ(opener->saved[0], person);
}

}  // namespace

#include "select_edit_person_controller_test.moc"
