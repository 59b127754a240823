// The purchase field-list form on a fake of its requests, under a signed-in company: a purchase
// order converted into an invoice, an edited invoice (its vendor locked once paid, its discount
// worked out from its order again), the date and term rules, the pickers' and sub-editors'
// answers (only those sent to this form), withholding and the add-others list, the refused save
// with its error marks, and the results of an update and of a creation.
#include "support/screen_test.h"

#include "../../cashbank/bank_form_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_purchase.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/text_field.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/shipping/ct_shipping_fee_view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/oversized_document.h"
#include "support/records.h"
#include "utils/notification_names.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::AlertController;
using platform::ui::IndexPath;
using Form = CreatePurchaseViewController;
using View = CreatePurchaseView;

namespace {

// Looks the expected text up by the same keys as the interface, so the checks hold whichever
// language is active.
QString text(const char* key)
{
    return platform::localized(key);
}

// Plays the screen that opened the form and hears of created documents. Q_INTERFACES lets
// qobject_cast find the delegate interface on a plain QObject, and Q_OBJECT inside a source file
// is why the moc output is included at the end.
class Opener : public QObject, public CreatePurchaseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreatePurchaseViewControllerDelegate)
public:
    QList<std::shared_ptr<TransInvoice>> created;
    // Whether the form was still on the stack when the opener heard of the document.
    QList<bool> formStillThere;
    // Filled in by open(). While it is empty the answer recorded is false.
    std::function<bool()> isFormThere;
    void onSuccessfullyCreatedPurchaseInvoice(const std::shared_ptr<TransInvoice>& document) override
    {
        created << document;
        // Asked during the call itself, because the form leaves the stack soon afterwards and a
        // later look could not tell which came first.
        formStillThere << (isFormThere && isFormThere());
    }
};

// The day the dates here are counted from. addDays keeps the time at 9:00, so whole QDateTime
// values can be compared: 14 days on is 15 December, 30 days on is 31 December.
const QDateTime kDec1(QDate(2026, 12, 1), QTime(9, 0));

// A product line whose largest allowed quantity is its own quantity, so a line of 2 at 500000
// comes to 1000000 and cannot be meant to grow beyond 2.
std::shared_ptr<TransItem> line(qint64 itemID, double qty, double rate)
{
    auto item = testsupport::productLine(qty, rate);
    item->itemID = itemID;
    item->itemName = QString("Produk %1").arg(itemID);
    item->maxAllowedQty = qty;
    return item;
}

// Goes through the model's own reader, so the key must be spelled "longetivity", as it is in the
// company data below.
std::shared_ptr<Term> term(qint64 id, const QString& name, qint64 days)
{
    return Term::initWithDictionary(QJsonObject{{"id", id}, {"name", name}, {"longetivity", days}});
}

// A new document made from order 7, with two lines worth 1250000 together. It has no ID or number,
// its due date equals its date and its message is its own, so a test can see each value that the
// company's defaults replace.
std::shared_ptr<TRXPurchase> invoiceFromOrder()
{
    auto draft = std::make_shared<TRXPurchase>();
    draft->transactionDate = kDec1;
    draft->dueDate = kDec1;
    draft->person = testsupport::contact(5, "PT Sumber Makmur");
    draft->orderOrigin = testsupport::document(TransactionTypePurchaseOrder, 7, "PO/00007");
    draft->message = "the order's message";
    draft->addTransactionItem(line(31, 2, 500000));
    draft->addTransactionItem(line(32, 1, 250000));
    return draft;
}

// A document with an ID and a number, which the form opens for editing. Its due date agrees with
// its 14-day term, and its one line is worth 1000000, the amount the discount test compares with
// the order.
std::shared_ptr<TRXPurchase> storedInvoice()
{
    auto draft = std::make_shared<TRXPurchase>();
    draft->ID = 12;
    draft->transactionNo = "PI/00012";
    draft->transactionDate = kDec1;
    draft->dueDate = kDec1.addDays(14);
    draft->term = term(3, "Net 14", 14);
    draft->person = testsupport::contact(5, "PT Sumber Makmur");
    draft->message = "stored message";
    draft->addTransactionItem(line(31, 2, 500000));
    return draft;
}

// The base classes supply the form, its draft, the fake requests and the helpers that save, close
// and read rows. This fixture adds the signed-in company, an opener and a way to send the form a
// sub-editor's answer.
class CreatePurchaseTest : public cashbanktest::BankFormTest<CreatePurchaseViewController> {
protected:
    void SetUp() override
    {
        // Runs the screen test's set-up first and signs in after it, so the company is in place
        // before a test opens the form, which takes its defaults from it.
        ScreenTest::SetUp();
        // The purchase switches on, the sales ones off: the form reads the purchase ones.
        testsupport::signInAs({QStringLiteral("owner")},
                              testsupport::companyWith(false, true,
                                                       {{"discount_purchase", true},
                                                        {"discount_lines_purchase", true},
                                                        {"shipping_purchase", true},
                                                        {"deposit_purchase", true},
                                                        {"discount_sale", false},
                                                        {"discount_lines_sale", false},
                                                        {"shipping_sale", false},
                                                        {"deposit_sale", false},
                                                        {"default_purchase_order_message", "Terima kasih"},
                                                        {"shipping_address", "Jl. Gudang No. 1"},
                                                        {"preferred_purchase_term",
                                                         QJsonObject{{"id", 4}, {"name", "Net 30"}, {"longetivity", 30}}}}));
    }

    // The function reads the form at the time it is called, so one opener serves a test that opens
    // several forms in turn. Without an opener the form gets a null delegate.
    Form* open(const std::shared_ptr<TRXPurchase>& draft, bool withOpener = true)
    {
        opener.isFormThere = [this] { return navigationController()->viewControllers().contains(form.data()); };
        return pushForm(draft, withOpener ? &opener : nullptr);
    }

    // An answer sent to `target` as the sub-editors send theirs, from a screen over the form.
    void throughEditor(const QString& name, const QVariantMap& userInfo, QObject* target = nullptr)
    {
        // Covers the form with an empty screen while the notification is posted, then takes it
        // away, so the form receives the answer as it would from a real editor. The notification's
        // object says which form is meant; without a target it is this one.
        navigationController()->pushViewController(new platform::ui::ViewController, false);
        platform::NotificationCenter::defaultCenter().post(name, target ? target : form.data(), userInfo);
        closeEditor();
    }
    QString banner() const { return testsupport::lastBannerText(form->arrNotification()); }

    Opener opener;
};

TEST_F(CreatePurchaseTest, ConvertingAnOrderTakesTheCompanyDefaultsAndKeepsTheOrdersLinesAndDiscount)
{
    open(invoiceFromOrder());
    EXPECT_FALSE(form->isEdit());
    EXPECT_EQ(form->title(), text("Purchase-PurchaseInvoice"));
    EXPECT_EQ(form->submitButton()->text(), text("Common-Create"));
    EXPECT_EQ(draft()->message, "Terima kasih");
    ASSERT_TRUE(draft()->term);
    EXPECT_EQ(draft()->term->name, "Net 30");
    // 1 December and the company's 30 days give 31 December, in place of the due date the draft
    // came with.
    EXPECT_EQ(draft()->dueDate, kDec1.addDays(30));
    // Defaults that the form fills in on opening do not count as the user's change.
    EXPECT_FALSE(form->isValueChanged());

    View* view = form->mView();
    EXPECT_EQ(view->cellConvertNumber()->textLabel()->text(), text("TransactionCreate-PurchaseOrderNo"));
    EXPECT_EQ(detail(view->cellConvertNumber()), "#PO/00007");
    EXPECT_GT(rowHeight(View::kSectionInfo, View::kRowConvertNumber), 0);
    // The row number goes with the two lines of invoiceFromOrder(); another line there would shift
    // the rows.
    EXPECT_EQ(rowHeight(View::kSectionItems, 3), 0) << "no line may be added";
    EXPECT_TRUE(view->trailingSwipeActionsForRowAtIndexPath(view->tableView(), IndexPath::forRow(1, View::kSectionItems))
                    .isEmpty());
    EXPECT_TRUE(form->shouldDisableDiscount());
    EXPECT_FALSE(form->isPersonChangable());
    EXPECT_FALSE(form->isProductPriceChangable());
    EXPECT_TRUE(form->isProductQtyChangable());
    EXPECT_EQ(view->cellPaymentPaid()->textLabel()->text(), text("TransactionDetail-AmountPaid"));
    // The purchase switches decide the rows, not the sales ones.
    EXPECT_TRUE(form->isSupportedDiscount());
    EXPECT_TRUE(form->isSupportedDeposit());
    // The discount's row number is its place in the view's list of amount cells, so it is looked
    // up instead of written as a fixed number.
    EXPECT_GT(rowHeight(View::kSectionAmount, int(view->cellAmountOtherList().indexOf(view->cellDiscount()))), 0);
    screenshot("transaction/create_purchase-convert");

    // A tapped discount row opens nothing; the save offers no "create new".
    view->didSelectRowAtIndexPath(view->tableView(),
                                  IndexPath::forRow(int(view->cellAmountOtherList().indexOf(view->cellDiscount())),
                                                    View::kSectionAmount));
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    save();
    // Saving a new document first asks through a sheet; nothing is sent until an action is chosen.
    // The titles are compared as a whole list, so an extra action would fail the test.
    auto* sheet = qobject_cast<AlertController*>(window()->topViewController());
    ASSERT_NE(sheet, nullptr);
    QStringList titles;
    for (const auto& action : sheet->actions())
        titles << action.title;
    EXPECT_EQ(titles, (QStringList{"Create purchase invoice", text("Common-Cancel")}));
}

// A new document, a converted order among them, takes the company's preferred purchase term and
// falls due by it; a company without one leaves the document with no term, due on its own date,
// never with the order's old term and its due date from the order's date.
TEST_F(CreatePurchaseTest, ANewDocumentFallsDueByTheCompanysPurchaseTermOrOnItsDateWithoutOne)
{
    struct Case {
        const char* name;
        QJsonObject companyTerm;
        const char* term;
        int days;
    };
    const Case cases[] = {
        {"the company's term", QJsonObject{{"id", 4}, {"name", "Net 30"}, {"longetivity", 30}}, "Net 30", 30},
        {"no company term", QJsonObject(), nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A company of its own: a stored company keeps the term it was read with before.
        QJsonObject more{{"id", c.companyTerm.isEmpty() ? 21 : 22}, {"default_purchase_order_message", "Terima kasih"}};
        if (!c.companyTerm.isEmpty())
            more.insert("preferred_purchase_term", c.companyTerm);
        // Signs in again over the company from SetUp, before the form opens, because the form
        // reads its term on opening.
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, true, more));
        auto start = invoiceFromOrder();
        // The old term and a due date of 21 November are both wrong on purpose. Whichever survived
        // would show, since the expected due dates are 31 December with the company's term and 1
        // December without one.
        start->term = term(3, "Net 14", 14);
        start->dueDate = kDec1.addDays(-10);
        open(start);
        EXPECT_FALSE(form->isEdit());
        if (c.term) {
            ASSERT_TRUE(draft()->term);
            EXPECT_EQ(draft()->term->name, c.term);
        } else {
            EXPECT_FALSE(draft()->term);
        }
        EXPECT_EQ(draft()->dueDate, kDec1.addDays(c.days));
        close();
    }
}

TEST_F(CreatePurchaseTest, AnEditedInvoiceKeepsItsValuesAndLocksAPaidVendor)
{
    auto stored = storedInvoice();
    stored->hasPurchasePayment = true;
    open(stored);
    EXPECT_TRUE(form->isEdit());
    EXPECT_EQ(form->submitButton()->text(), text("Common-UpdateEdit"));
    EXPECT_EQ(draft()->message, "stored message");
    EXPECT_EQ(draft()->term->name, "Net 14");
    EXPECT_TRUE(fake->details.isEmpty()) << "no order to work a discount out from";
    EXPECT_EQ(form->mView()->cellTransactionNumber()->txtField()->text(), "PI/00012");
    EXPECT_EQ(detail(form->mView()->cellVendor()), "PT Sumber Makmur");
    EXPECT_EQ(rowHeight(View::kSectionInfo, View::kRowConvertNumber), 0);
    EXPECT_EQ(form->mView()->cellPaymentPaid()->textLabel()->text(), text("TransactionDetail-PaymentPaid"));
    screenshot("transaction/create_purchase-edit");

    // A paid vendor can still be opened for reading; the lock lies on the change button inside the
    // editor.
    form->createPurchaseDidSelectVendor();
    auto* editor = qobject_cast<CTContactDetailViewController*>(navigationController()->topViewController());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->lblName()->text(), "PT Sumber Makmur");
    // Passes when the button is disabled or hidden, since either one keeps the vendor from being
    // changed.
    EXPECT_FALSE(editor->btnChangeContact()->isEnabled() && editor->btnChangeContact()->isVisible());
}

// The shipping editor starts at the company's address, except for a stored document that has
// already been shipped; a draft's own shipping data always comes first.
TEST_F(CreatePurchaseTest, TheShippingEditorStartsAtTheCompanysAddressUnlessTheStoredDocumentWasShipped)
{
    struct Case {
        const char* name;
        bool stored;
        bool shipped;
        const char* expected;
    };
    // The last case carries the shipped mark without being stored and still gets the company's
    // address, so the mark counts only together with a stored document.
    const Case cases[] = {
        {"edit, not shipped", true, false, "Jl. Gudang No. 1"},
        {"edit, shipped", true, true, ""},
        {"conversion marked shipped", false, true, "Jl. Gudang No. 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = c.stored ? storedInvoice() : invoiceFromOrder();
        start->isShipped = c.shipped;
        open(start);
        EXPECT_EQ(form->shippingAddress(), QString::fromUtf8(c.expected));
        form->createPurchaseDidSelectShippingInfo();
        processEvents();
        auto* editor = qobject_cast<CTShippingFeeViewController*>(navigationController()->topViewController());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->shippingAddress(), QString::fromUtf8(c.expected));
        close();
    }
}

TEST_F(CreatePurchaseTest, AnEditedInvoiceFromAnOrderWorksItsAmountDiscountOutFromTheOrder)
{
    auto stored = storedInvoice();
    stored->orderOrigin = testsupport::document(TransactionTypePurchaseOrder, 7, "PO/00007");
    // Type 1 is a percentage, which holds for any subtotal, so the order's amounts are not
    // requested. The default type, used further down, is a fixed amount that has to be shared out.
    stored->discountType = 1;
    open(stored);
    EXPECT_TRUE(fake->details.isEmpty()) << "a percentage needs no order";
    close();

    stored = storedInvoice();
    stored->orderOrigin = testsupport::document(TransactionTypePurchaseOrder, 7, "PO/00007");
    stored->discount = 90;
    // The form gets a copy, so its changes to the discount leave 90 in stored for the third
    // opening. The copy is shallow: both documents still point to the same orderOrigin.
    open(std::make_shared<TRXPurchase>(*stored));
    ASSERT_EQ(fake->details.size(), 1);
    EXPECT_EQ(fake->details.first().document->ID, 7);
    // Compares pointers, not contents. The request must carry another object with the same ID 7,
    // so that loading the order's details does not write into the origin held by the draft.
    EXPECT_NE(fake->details.first().document, stored->orderOrigin) << "the draft's origin is not refilled";
    auto order = testsupport::document(TransactionTypePurchaseOrder, 7, "PO/00007");
    order->subtotal = 2000000;
    order->discountPerLine = 0;
    order->discount = 200000;
    // The test answers the request itself. The draft takes its share of the order's discount:
    // 200000 * 1000000 / (2000000 - 0) = 100000, which replaces the 90 it was opened with.
    fake->details.first().completion(order, std::nullopt);
    processEvents();
    EXPECT_DOUBLE_EQ(draft()->discount, 100000);  // 1.000.000 of 2.000.000 ordered
    EXPECT_EQ(detail(form->mView()->cellDiscount()), draft()->formattedDiscount());
    close();

    // An order whose lines net to nothing: the draft keeps its own discount.
    open(std::make_shared<TRXPurchase>(*stored));
    // One request again, not two: the fake's records start afresh with each opening.
    ASSERT_EQ(fake->details.size(), 1);
    // 500 less 500 of line discounts leaves 0 to divide by, so no share can be worked out and 90
    // stays.
    order->subtotal = 500;
    order->discountPerLine = 500;
    fake->details.first().completion(order, std::nullopt);
    processEvents();
    EXPECT_DOUBLE_EQ(draft()->discount, 90);
}

TEST_F(CreatePurchaseTest, DatesMoveTogetherAndEveryDateChangeCountsAsAChange)
{
    // Each case starts from 1 December, due on the 15th by a 14-day term. Moving the invoice to
    // the 4th moves the due date to the 18th and keeps the term. Picking a due date by hand drops
    // the term, as 21 December no longer fits 14 days. Picking 29 November also pulls the invoice
    // date back, so that the due date is not before it.
    const struct {
        const char* name;
        bool invoiceDate;
        QDateTime picked;
        QDateTime transactionDate;
        QDateTime dueDate;
        bool termKept;
    } cases[] = {
        {"invoice date moves the due date by the term", true, kDec1.addDays(3), kDec1.addDays(3), kDec1.addDays(17), true},
        {"due date after the invoice date", false, kDec1.addDays(20), kDec1, kDec1.addDays(20), false},
        {"due date before the invoice date", false, kDec1.addDays(-2), kDec1.addDays(-2), kDec1.addDays(-2), false},
    };
    for (const auto& c : cases) {
        open(storedInvoice());
        if (c.invoiceDate)
            form->createPurchaseDidSelectInvoiceDate(c.picked);
        else
            form->createPurchaseDidSelectDueDate(c.picked);
        EXPECT_EQ(draft()->transactionDate, c.transactionDate) << c.name;
        EXPECT_EQ(draft()->dueDate, c.dueDate) << c.name;
        EXPECT_EQ(bool(draft()->term), c.termKept) << c.name;
        EXPECT_TRUE(form->isValueChanged()) << c.name;
        close();
    }
    // Without a term a later invoice date pulls the due date along.
    auto stored = storedInvoice();
    stored->term = nullptr;
    open(stored);
    // The stored due date is 15 December, so an invoice date of 31 December would pass it; with no
    // term to count from, the due date becomes that same day.
    form->createPurchaseDidSelectInvoiceDate(kDec1.addDays(30));
    EXPECT_EQ(draft()->dueDate, kDec1.addDays(30));
}

TEST_F(CreatePurchaseTest, AVendorFromTheListBringsItsNamedDefaultTerm)
{
    // The term lasts 45 days in both rounds and only its name differs. Without a name it is
    // ignored and Net 14 stays, due on 15 December; with one it takes over, due on 15 January.
    for (const QString& termName : {QString(), QString("Net 45")}) {
        auto start = storedInvoice();
        start->person = nullptr;
        open(start);
        auto vendor = testsupport::contact(8, "CV Baru");
        vendor->defaultTerm = term(9, termName, 45);
        // Hands the choice straight to the form's picker callback, without opening the list.
        form->tableSelectDidSelectResource(SelectTypeVendor, *PickerItem::of(SelectTypeVendor, vendor));
        processEvents();
        EXPECT_EQ(draft()->person, vendor) << termName.toStdString();
        EXPECT_EQ(draft()->term->name, termName.isEmpty() ? "Net 14" : "Net 45");
        EXPECT_EQ(draft()->dueDate, kDec1.addDays(termName.isEmpty() ? 14 : 45));
        EXPECT_TRUE(form->isValueChanged());
        close();
    }
}

TEST_F(CreatePurchaseTest, OnlyAnswersSentToThisFormChangeItsDraft)
{
    open(storedInvoice());
    // Any object other than the form will do as the wrong target. This answer goes first, while
    // the draft is still unchanged; after the accepted one, isValueChanged() would be true in any
    // case.
    QObject elsewhere;
    throughEditor(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("from another screen")}}, &elsewhere);
    EXPECT_EQ(draft()->memo, "");
    EXPECT_FALSE(form->isValueChanged());
    throughEditor(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Stok akhir tahun")}});
    EXPECT_EQ(draft()->memo, "Stok akhir tahun");
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(form->mView()->cellMemo()->detailLabel()->text(), "Stok akhir tahun");
}

TEST_F(CreatePurchaseTest, WithholdingAndDepositLeaveAndReturnToTheAddOthersList)
{
    open(storedInvoice());
    // The add row names the fields that can still be added, in this order.
    const QString both = QString("(%1, %2)").arg(text("TransactionDetail-Withholding"), text("TransactionDetail-Deposit"));
    EXPECT_EQ(detail(form->mView()->cellAddField()), both);

    throughEditor(kNotificationSubmitCTWithholding,
                  {{NotificationKey::kWithholdingType, 1},
                   {NotificationKey::kWithholdingAmount, QString("2,5")},
                   {NotificationKey::kWithholdingAccount, QVariant::fromValue(testsupport::account(21, "PPh 23"))}});
    throughEditor(kNotificationSubmitCTDeposit,
                  {{NotificationKey::kDepositAmount, QString("100.000")},
                   {NotificationKey::kDepositAccount, QVariant::fromValue(testsupport::account(11, "Kas"))}});
    // The rate is kept as the text that was typed, with its decimal comma, while the deposit is
    // turned into a number: the dot in "100.000" separates thousands, giving 100000.
    EXPECT_EQ(draft()->withholdingStr, "2,5");
    EXPECT_EQ(draft()->depositAmount, 100000);
    // Both fields are in use, so the list has nothing to offer and the add row closes.
    EXPECT_TRUE(form->othersFieldList().isEmpty());
    EXPECT_EQ(rowHeight(View::kSectionAmount, 8), 0) << "nothing left to add";
    form->mView()->tableView()->scrollToRow(IndexPath::forRow(6, View::kSectionAmount));
    processEvents();
    screenshot("transaction/create_purchase-withholding_deposit");

    // The withholding editor's remove row: no account.
    throughEditor(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, 0},
                                                     {NotificationKey::kWithholdingAmount, QString("0")},
                                                     {NotificationKey::kWithholdingAccount, QVariant()}});
    EXPECT_EQ(draft()->withholdingType, 0);
    EXPECT_EQ(draft()->withholding, 0);
    EXPECT_EQ(draft()->withholdingStr, "");
    EXPECT_FALSE(draft()->withholdingAccount);
    // The deposit is still set, so just the withholding returns to the list.
    EXPECT_EQ(form->othersFieldList(), QStringList{text("TransactionDetail-Withholding")});
    EXPECT_EQ(rowHeight(View::kSectionAmount, 6), 0);
}

TEST_F(CreatePurchaseTest, ARefusedSaveMarksTheMissingVendorAndLinesUntilEachIsGiven)
{
    auto start = std::make_shared<TRXPurchase>();
    // The variant decides what the sheet offers: here it is "Create purchase order", where a
    // converted draft offers an invoice.
    start->variantType = TransactionVariantTypeOrder;
    open(start);
    save();
    auto* sheet = qobject_cast<AlertController*>(window()->topViewController());
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->buttonWithTitle("Create purchase order"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The save is sent although the vendor and the lines are missing; the form does not stop it
    // beforehand, and the marks appear with the refusal.
    ASSERT_EQ(fake->saves.size(), 1);
    platform::Error refused;
    refused.code = 422;
    refused.message = "Vendor can't be blank";
    // No document and an error together make a refusal. The message speaks of the vendor alone,
    // yet both marks are expected below, so they do not simply follow its wording.
    fake->saves.first().completion(nullptr, refused);
    advance(1000);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), refused.message);
    EXPECT_TRUE(form->isVendorError());
    EXPECT_TRUE(form->isItemError());
    // markOf gives null when the cell has no mark under this tag, which is how the later checks
    // see that a mark is gone.
    EXPECT_NE(FieldErrorMark::markOf(form->mView()->cellVendor(), FieldErrorMark::kPurchaseTag), nullptr);
    EXPECT_NE(FieldErrorMark::markOf(form->mView()->cellAddItem(), FieldErrorMark::kPurchaseTag), nullptr);
    screenshot("transaction/create_purchase-refused");
    // The alert has to be closed, and its transition finished, before an editor's answer can be
    // sent from a screen over the form.
    QTest::mouseClick(shownAlert()->buttonWithTitle(text("Common-OK")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    screenshot("transaction/create_purchase-error_marks");

    // Each answer clears its own mark: the vendor's goes here while the one for the lines stays
    // until a real line arrives.
    throughEditor(kNotificationSubmitCTContactDetail,
                  {{NotificationKey::kContact, QVariant::fromValue(testsupport::contact(5, "PT Sumber Makmur"))}});
    EXPECT_FALSE(form->isVendorError());
    EXPECT_TRUE(form->isItemError());
    EXPECT_EQ(FieldErrorMark::markOf(form->mView()->cellVendor(), FieldErrorMark::kPurchaseTag), nullptr);
    // The editor of a new line removed it: nothing changes.
    throughEditor(kNotificationSubmitCTProductDetail, {{NotificationKey::kItem, QVariant()}});
    EXPECT_TRUE(draft()->items.isEmpty());
    throughEditor(kNotificationSubmitCTProductDetail, {{NotificationKey::kItem, QVariant::fromValue(line(31, 1, 1000))}});
    EXPECT_FALSE(form->isItemError());
    EXPECT_EQ(FieldErrorMark::markOf(form->mView()->cellAddItem(), FieldErrorMark::kPurchaseTag), nullptr);
}

TEST_F(CreatePurchaseTest, ShippingWithoutAVendorIsRefusedWithTheVendorMarked)
{
    auto start = std::make_shared<TRXPurchase>();
    open(start);
    // The new draft has no vendor, so the form stays on top and explains itself in a banner, not
    // in an alert or an empty editor.
    form->createPurchaseDidSelectShippingInfo();
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), form.data());
    EXPECT_TRUE(form->isVendorError());
    EXPECT_EQ(banner(), text("TransactionCreate-ShippingNoVendor"));
}

TEST_F(CreatePurchaseTest, AnUpdatePopsTheFormAndACreationLeavesTheStackAfterTheOpenerHeard)
{
    open(storedInvoice());
    save();
    // An edited document is sent at once, without the sheet that a new one goes through.
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves.first().edit);
    fake->saves.first().completion(testsupport::document(TransactionTypePurchaseInvoice, 12, "PI/00012"), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
    // An update is not reported to the opener, whose callback is for created documents.
    EXPECT_TRUE(opener.created.isEmpty());
    close();

    open(invoiceFromOrder());
    save();
    auto* sheet = qobject_cast<AlertController*>(window()->topViewController());
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->buttonWithTitle("Create purchase invoice"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_FALSE(fake->saves.first().edit);
    const auto created = testsupport::document(TransactionTypePurchaseInvoice, 13, "PI/00013");
    fake->saves.first().completion(created, std::nullopt);
    // Running the events is enough here, with no transition to wait for: the form is already off
    // the stack when the checks below run.
    processEvents();
    ASSERT_EQ(opener.created.size(), 1);
    EXPECT_EQ(opener.created.first(), created);
    // The opener heard while the form was still on the stack, so it may rely on the form being
    // there during its callback; the removal comes after.
    EXPECT_EQ(opener.formStillThere, QList<bool>{true});
    EXPECT_FALSE(navigationController()->viewControllers().contains(form.data()));
    EXPECT_EQ(topName(), "opener");
}

TEST_F(CreatePurchaseTest, ADocumentOverTheLimitIsRefusedBeforeItIsRead)
{
    open(storedInvoice());
    // Calls platform::localized directly because this text needs a second argument, which text()
    // does not pass on.
    EXPECT_EQ(testsupport::pickOversizedDocument(form), platform::localized("File size is too big", "Transaction"));
}

}  // namespace

#include "create_purchase_view_controller_test.moc"
