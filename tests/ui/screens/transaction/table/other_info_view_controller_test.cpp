/*
 * Exercises the other-info sub-form of sales and purchase documents: which sections it shows, how
 * its rows write into a record, and what the opener gets back. The draft is converted to an
 * OtherInforClass record, the router presents the sub-form on it, and the host applies the record
 * it receives to its draft. Until then edits live in form->infoObject and the draft keeps its
 * values. Uploads and deletions wait in the fake service until a test completes them. Since
 * leaving destroys the form, its record has to be read before that.
 */
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/transaction/table/sub_form_test_support.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/other_infor_class.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/text_field.h"
#include "components/text_field_subtitle_cell.h"
#include "screens/shell/router.h"
#include "models/account.h"
#include "screens/transaction/table/cells/account_item_table_view_cell.h"
#include "screens/transaction/table/cells/ship_info_table_view_cell.h"
#include "screens/transaction/table/header_expand_view.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "utils/nsstring_ext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace subformtest;
using testsupport::companyWith;
using testsupport::signInAs;

// A table form in miniature: it opens the sub-form on its draft's record and copies the record
// back as the sales and purchase forms do.
class HostForm : public platform::ui::ViewController, public OtherInfoViewControllerDelegate {
public:
    std::shared_ptr<TRXInvoiceSales> draft;
    // Counts the answers as well as keeping them, so a test can show that Close reported nothing
    // at all.
    QList<std::shared_ptr<OtherInforClass>> answers;
    void changed(const std::shared_ptr<OtherInforClass>& info) override
    {
        answers.append(info);
        // This is the one place where the host's draft changes, which is why the tests can compare
        // the record and the draft before and after leaving.
        info->applyTo(*draft);
    }
};

class OtherInfoViewControllerTest : public SubFormTest<OtherInfoViewController> {
protected:
    // Each field has a distinct value so that a mix-up would show. The variant picks the document
    // kind, and the person's billing address is what the same-address switch later copies.
    std::shared_ptr<TRXInvoiceSales> salesDraft(qint64 variant = 0)
    {
        auto draft = std::make_shared<TRXInvoiceSales>();
        draft->variantType = variant;
        draft->person = testsupport::contact(7, "PT Sinar");
        draft->person->billingAddress = "Jl. Asia Afrika 8, Bandung";
        draft->message = "Terima kasih";
        draft->memo = "Old memo";
        draft->customerRefNumber = "PO-77";
        draft->tags = {tagNamed(1, "Promo"), tagNamed(2, "Retail")};
        draft->attachments = {attachmentAt(11), attachmentAt(12)};
        return draft;
    }

    // By default this opens a new sales document in a company with shipping switched on. Passing a
    // record replaces the one made from the draft, which is how the purchase case gets in;
    // purchases never have shipping here.
    void open(const std::shared_ptr<TRXInvoiceSales>& draft, bool isEdit = false, bool shippingSale = true,
              std::shared_ptr<OtherInforClass> info = nullptr)
    {
        // Signing in comes first, so the company settings are in place before the sub-form is
        // built.
        signInAs({"owner"}, companyWith(false, false, {{"shipping_sale", shippingSale}, {"shipping_purchase", false}}));
        host = new HostForm;
        host->draft = draft;
        show(host.data(), Container::Navigation);
        if (!info)
            info = OtherInforClass::convertFromSales(*draft);
        // The family argument is taken from the record, 0 for purchases and 1 for sales, so it
        // cannot disagree with the data being shown.
        presented(Router::gotoOtherInfoSubForm(host, info, info->isFromPurchase ? 0 : 1, isEdit, host));
    }
    // Looks the row up anew on each call. Use it again after a step that may reload the table,
    // instead of keeping an old cell pointer.
    ShipInfoTableViewCell* shipping() const { return rowOf<ShipInfoTableViewCell>(text("Options-ShippingInfo")); }

    QPointer<HostForm> host;
};

TEST_F(OtherInfoViewControllerTest, SectionsFollowTheSideTheCompanysShippingAndTheVariant)
{
    const QString shipping = text("Options-ShippingInfo");
    const QString message = text("TransactionDetail-Message");
    const QString memo = text("TransactionDetail-Memo");
    const QString customerRef = NSStringExt::capitalizedFirstLetterString(text("sale-CustomerRefNo"));
    const QString vendorRef = NSStringExt::capitalizedFirstLetterString(text("Vendor Ref No."));
    const QString tags = text("TransactionDetail-Tags");
    const QString attachment = text("Attachment");
    auto purchase = std::make_shared<TRXPurchase>();
    purchase->person = testsupport::contact(9, "CV Vendor");
    // The purchase case also carries a sales draft, because the host needs one to open; the
    // sections come from its own record. Compared with the invoice, the quote loses the
    // attachments and the third case loses the shipping block.
    const struct {
        const char* name;
        std::shared_ptr<TRXInvoiceSales> draft;
        std::shared_ptr<OtherInforClass> info;  // none: the sales draft's
        bool shippingSale;
        QStringList sections;
    } cases[] = {
        {"sales invoice", salesDraft(0), nullptr, true, {shipping, message, memo, customerRef, tags, attachment}},
        {"sales quote", salesDraft(2), nullptr, true, {shipping, message, memo, customerRef, tags}},
        {"sales without shipping", salesDraft(1), nullptr, false, {message, memo, customerRef, tags, attachment}},
        // The company keeps no shipping data for purchases here.
        {"purchase", salesDraft(0), OtherInforClass::convertFromPurchases(*purchase), true, {message, memo, vendorRef, tags, attachment}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.draft, false, c.shippingSale, c.info);
        // The whole list is compared, so a wrong order or an extra section fails as well as a
        // missing one.
        EXPECT_EQ(sectionNames(), c.sections);
        EXPECT_EQ(form->titleLabel()->text(), text("other_info"));
        EXPECT_EQ(form->saveButton()->text(), text("Common-Save"));
        if (QString(c.name) == "sales invoice")
            screenshot("transaction/other_info_view-sales");
        if (QString(c.name) == "purchase") {
            // Typing in the vendor's reference fills the record's reference value.
            auto* reference = rowOf<InputSingleTableViewCell>(vendorRef);
            ASSERT_NE(reference, nullptr);
            QTest::keyClicks(reference->inputTextField(), "V-1");
            EXPECT_EQ(form->infoObject->customerVendorValue, "V-1");
            screenshot("transaction/other_info_view-purchase");
        }
        // Each case opens its own host and sub-form, so the current ones are closed before the
        // next round.
        close();
    }
}

TEST_F(OtherInfoViewControllerTest, EditsStayInTheRecordUntilSaveAndCloseDropsThem)
{
    auto draft = salesDraft();
    open(draft);
    auto* message = rowOf<InputMultiRowTableViewCell>(text("TransactionDetail-Message"));
    ASSERT_NE(message, nullptr);
    // Selecting everything first makes the typed word replace the old message instead of being
    // added to it.
    message->inputTextview()->selectAll();
    QTest::keyClicks(message->inputTextview(), "Lunas");
    auto* reference = rowOf<InputSingleTableViewCell>(NSStringExt::capitalizedFirstLetterString(text("sale-CustomerRefNo")));
    ASSERT_NE(reference, nullptr);
    // Moves the cursor to the end without selecting, so "-B" is appended and "PO-77" becomes
    // "PO-77-B".
    reference->inputTextField()->end(false);
    QTest::keyClicks(reference->inputTextField(), "-B");
    EXPECT_EQ(form->infoObject->message, "Lunas");
    EXPECT_EQ(form->infoObject->customerVendorValue, "PO-77-B");
    EXPECT_EQ(draft->message, "Terima kasih");
    leave(form->closeButton());
    // The pointer is null once the sub-form has gone, so the record checks above have to run
    // before leaving.
    EXPECT_FALSE(form);
    EXPECT_TRUE(host->answers.isEmpty());
    EXPECT_EQ(draft->message, "Terima kasih");
    EXPECT_EQ(draft->customerRefNumber, "PO-77");
    close();

    // The second round starts from the same draft and changes just the message, so it shows that
    // Save carries the edit over and leaves the memo as it was.
    open(draft);
    message = rowOf<InputMultiRowTableViewCell>(text("TransactionDetail-Message"));
    ASSERT_NE(message, nullptr);
    message->inputTextview()->selectAll();
    QTest::keyClicks(message->inputTextview(), "Lunas");
    leave(form->saveButton());
    ASSERT_EQ(host->answers.size(), 1);
    EXPECT_EQ(draft->message, "Lunas");
    EXPECT_EQ(draft->memo, "Old memo");
}

// While the sub-form is on screen the keyboard manager keeps the focused field 40 points above the
// keyboard, without its toolbar; it is off again once the sub-form has gone.
TEST_F(OtherInfoViewControllerTest, TheKeyboardManagerIsOnOnlyWhileTheSubFormShows)
{
    auto& keyboard = platform::ui::KeyboardManager::shared();
    // The manager is a shared object, so a known "off" state is needed for the next check to prove
    // that opening switched it on.
    keyboard.setEnable(false);
    open(salesDraft());
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 40);
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    leave(form->closeButton());
    EXPECT_FALSE(keyboard.isEnabled());
}

TEST_F(OtherInfoViewControllerTest, AHeaderTapCollapsesAndExpandsItsSection)
{
    open(salesDraft());
    const int memo = sectionOf(text("TransactionDetail-Memo"));
    // The header is fetched again at each use, because a tap may make the table build a new one
    // and a kept pointer could then be stale.
    auto header = [&] { return qobject_cast<HeaderExpandView*>(form->tableview()->headerViewForSection(memo)); };
    ASSERT_TRUE(header());
    EXPECT_EQ(header()->iconImageName(), "ic-sale-collapse");
    EXPECT_TRUE(header()->expandButton()->isChecked());
    QTest::mouseClick(header()->expandButton(), Qt::LeftButton);
    processEvents();
    // Collapsing takes the section's single row away but keeps its header, so there is still
    // something to tap to bring the row back.
    EXPECT_EQ(form->tableview()->numberOfRowsInSection(memo), 0);
    EXPECT_EQ(header()->iconImageName(), "ic-sale-expand");
    EXPECT_FALSE(header()->expandButton()->isChecked());
    screenshot("transaction/other_info_view-memo_collapsed");
    QTest::mouseClick(header()->expandButton(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(form->tableview()->numberOfRowsInSection(memo), 1);
    EXPECT_EQ(header()->iconImageName(), "ic-sale-collapse");
}

TEST_F(OtherInfoViewControllerTest, TheTagPickersChoiceReplacesTheTagsAndARemovedChipIsGone)
{
    QList<std::shared_ptr<TransactionTag>> offered;
    QList<std::shared_ptr<TransactionTag>> choice = {tagNamed(5, "Grosir")};
    // The hook takes the place of the real picker and answers at once. It captures the two lists
    // by reference, so they must outlive each use, and changing choice later changes the next
    // answer.
    OtherInfoHooks::shared().tagPicker = [&](platform::ui::ViewController*, const OtherInfoHooks::Tags& selected,
                                             std::function<void(const OtherInfoHooks::Tags&)> done) {
        offered = selected;
        done(choice);
    };
    open(salesDraft());
    auto* tags = rowOf<TagsTableViewCell>(text("TransactionDetail-Tags"));
    ASSERT_NE(tags, nullptr);
    // A tapped chip leaves the row and the record alike.
    tags->didSelectItemAtIndexPath(tags->collectionview(), {0, 0});
    // Two tags came with the draft; the tapped one at index 0, "Promo", is gone and "Retail" moves
    // up to its place.
    ASSERT_EQ(form->infoObject->tags.size(), 1);
    EXPECT_EQ(form->infoObject->tags[0]->name, "Retail");
    // The row's own tags are passed on, so the picker is offered just ID 2. Had the row kept the
    // removed chip, two would arrive.
    form->addNewTag(tags->tags());
    advance(0);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0]->ID, 2);
    ASSERT_EQ(form->infoObject->tags.size(), 1);
    EXPECT_EQ(form->infoObject->tags[0]->name, "Grosir");
    // An empty answer from the picker is a valid choice: it replaces the list and leaves no tags,
    // and is not treated as a cancel.
    choice.clear();
    form->addNewTag({});
    advance(0);
    EXPECT_TRUE(form->infoObject->tags.isEmpty());
}

TEST_F(OtherInfoViewControllerTest, AttachmentsGoUnderTheRecordsTokenAndDeleteByTheFormsMode)
{
    auto draft = salesDraft();
    open(draft);
    form->uploadAttachmentWithData("%PDF-1.4", "nota.pdf", "application/pdf");
    ASSERT_EQ(fake->uploads.size(), 1);
    // The token equals the draft's UUID, so the record must have taken that UUID over when it was
    // converted.
    EXPECT_EQ(fake->uploads[0].token, draft->UUIDString);
    fake->uploads.takeFirst().completion(attachmentAt(13), std::nullopt);
    advance(0);
    ASSERT_EQ(form->infoObject->attachments.size(), 3);
    // The record and the visible row are checked separately, as the row has to be refreshed after
    // the record has grown.
    EXPECT_EQ(rowOf<PhotoListTableViewCell>(text("Attachment"))->attachments().size(), 3);

    // A new document: the file is deleted at the service first.
    form->deletePhoto(form->infoObject->attachments[0]);
    // The question needs its transition time to appear before its button can be tapped.
    advance(platform::ui::Window::kTransitionMs);
    tapAlert(text("Common-Yes"));
    ASSERT_EQ(fake->deletes.size(), 1);
    // A request alone removes nothing: the list stays at three until the service answers without
    // an error, and then drops to two.
    EXPECT_EQ(form->infoObject->attachments.size(), 3);
    fake->deletes.takeFirst().completion(std::nullopt);
    ASSERT_EQ(form->infoObject->attachments.size(), 2);
    form->onSuccessfullyDeletedAttachment(99);  // not in the list: nothing changes
    EXPECT_EQ(form->infoObject->attachments.size(), 2);
    close();

    // A stored document: nothing is sent; the update leaves the file out.
    open(salesDraft(), true);
    form->deleteAttachmentWithID(11);
    // In edit mode the record loses the file at once and the service gets no request, which is the
    // reverse order of the new-document case above.
    EXPECT_TRUE(fake->deletes.isEmpty());
    ASSERT_EQ(form->infoObject->attachments.size(), 1);
    EXPECT_EQ(form->infoObject->attachments[0]->ID, 12);
}

// Close drops the edits but not what already happened at the service: the opener gets the
// record as it gave it with the attachment list as the service now has it.
TEST_F(OtherInfoViewControllerTest, CloseAfterFilesChangedAtTheServiceHandsTheAttachmentsBack)
{
    auto draft = salesDraft();
    open(draft);
    typeAtEnd(rowOf<InputMultiRowTableViewCell>(text("TransactionDetail-Memo"))->inputTextview(), " typed");
    // Calling this directly skips the question. For a new document it queues a request, which the
    // next line answers without an error.
    form->deleteAttachmentWithID(11);
    fake->deletes.takeFirst().completion(std::nullopt);
    form->uploadAttachmentWithData("x", "x.pdf", "application/pdf");
    fake->uploads.takeFirst().completion(attachmentAt(14), std::nullopt);
    leave(form->closeButton());
    ASSERT_EQ(host->answers.size(), 1);
    QList<qint64> ids;
    for (const auto& attachment : draft->attachments)
        ids << attachment->ID;
    // From 11 and 12, the deletion takes 11 and the upload adds 14 at the end.
    EXPECT_EQ(ids, (QList<qint64>{12, 14}));
    EXPECT_EQ(draft->getAttachmentsID(), (QJsonArray{-1, 12, 14}));
    EXPECT_EQ(draft->memo, "Old memo");  // the typed memo is dropped
    close();

    // In edit mode a deletion only leaves the update: Close keeps the file; an upload it keeps too.
    auto stored = salesDraft();
    open(stored, true);
    form->deleteAttachmentWithID(11);
    form->uploadAttachmentWithData("x", "x.pdf", "application/pdf");
    fake->uploads.takeFirst().completion(attachmentAt(15), std::nullopt);
    leave(form->closeButton());
    ASSERT_EQ(host->answers.size(), 1);
    // File 11 is back although it was deleted in the form, since that deletion never reached the
    // service; file 15 was really uploaded and so stays.
    EXPECT_EQ(stored->getAttachmentsID(), (QJsonArray{-1, 11, 12, 15}));
    close();

    // Nothing changed at the service: Close tells the opener nothing.
    open(salesDraft());
    leave(form->closeButton());
    EXPECT_TRUE(host->answers.isEmpty());
}

TEST_F(OtherInfoViewControllerTest, TheShippingBlockWritesIntoTheRecord)
{
    auto draft = salesDraft();
    open(draft);
    ShipInfoTableViewCell* cell = shipping();
    ASSERT_NE(cell, nullptr);
    // The cover lies over the shipping fields while the switch is off, which is how a draft
    // without shipping starts. Switching on sets the flag in the record and hides the cover.
    EXPECT_TRUE(cell->vCoverAddShipping()->isVisible());
    QTest::mouseClick(cell->switchAddShipped(), Qt::LeftButton);
    EXPECT_TRUE(form->infoObject->isShippingInfoActive);
    EXPECT_FALSE(cell->vCoverAddShipping()->isVisible());

    // The fee: typed digits are grouped; a seventh decimal and "." are refused.
    cell->txtShippingFee()->selectAll();
    // The comma is the decimal sign and the dot groups thousands, so "1234,5" is shown as
    // "1.234,5" and stored as the number 1234.5 beside its text.
    QTest::keyClicks(cell->txtShippingFee(), "1234,5");
    EXPECT_EQ(cell->txtShippingFee()->text(), "1.234,5");
    EXPECT_EQ(form->infoObject->shippingFee, 1234.5);
    EXPECT_EQ(form->infoObject->shippingFeeStr, "1.234,5");
    // The "." is refused, then 6, 7, 8, 9 and 0 follow the existing 5 and make six decimals; the
    // last two digits, 1 and 2, find no room.
    QTest::keyClicks(cell->txtShippingFee(), ".6789012");
    EXPECT_EQ(cell->txtShippingFee()->text(), "1.234,567890");
    // The remove button takes the fee and its text.
    QTest::mouseClick(cell->btnClearShippingFee(), Qt::LeftButton);
    // The field shows "0", but the stored text is empty, so "cleared" can be told from a typed
    // zero.
    EXPECT_EQ(cell->txtShippingFee()->text(), "0");
    EXPECT_EQ(form->infoObject->shippingFee, 0);
    EXPECT_EQ(form->infoObject->shippingFeeStr, "");

    // Carrier and tracking number are stored without blanks at their ends.
    QTest::keyClicks(cell->txtShippingVia(), "  JNE  ");
    QTest::keyClicks(cell->txtTranckingNo(), " TRK 1 ");
    // Trimming touches the ends alone: the blank inside "TRK 1" stays.
    EXPECT_EQ(form->infoObject->shippingVia, "JNE");
    EXPECT_EQ(form->infoObject->trackingNo, "TRK 1");

    // The same-address switch copies the billing address; typing is stored trimmed.
    QTest::mouseClick(cell->switchApplyAddress(), Qt::LeftButton);
    EXPECT_EQ(form->infoObject->shippingAddress, "Jl. Asia Afrika 8, Bandung");
    // While the switch is on, the address follows the billing address and cannot be typed over.
    // Switching off unlocks the field and leaves the copied text in it.
    EXPECT_TRUE(cell->tvShippingAddress()->isReadOnly());
    QTest::mouseClick(cell->switchApplyAddress(), Qt::LeftButton);
    EXPECT_FALSE(cell->tvShippingAddress()->isReadOnly());
    typeAtEnd(cell->tvShippingAddress(), " ");
    // The field now ends in a blank and a line break, yet the stored address has neither, because
    // each edit is trimmed on its way into the record.
    QTest::keyClick(cell->tvShippingAddress(), Qt::Key_Return);
    EXPECT_EQ(form->infoObject->shippingAddress, "Jl. Asia Afrika 8, Bandung");
    QTest::mouseClick(cell->btnClearShippingAddress(), Qt::LeftButton);
    EXPECT_EQ(form->infoObject->shippingAddress, "");

    // The date comes from the sub-form's picker; its clear button removes it.
    form->selectShippingDate();
    // The submit is called directly with the form's own shipping picker, so that the form can tell
    // which picker answered. The end date is left invalid, as a single day is chosen.
    form->datePickerViewDidSubmitWithStartDateAndEndDate(form->datePickerShippingDate(), QDateTime(QDate(2024, 5, 2), QTime(10, 0)),
                                                         QDateTime());
    advance(0);
    // The date arrives from outside the cell, so the row is looked up again before its label is
    // read.
    cell = shipping();
    EXPECT_EQ(cell->lblShippingDateValue()->text(), "02/05/2024");
    screenshot("transaction/other_info_view-shipping");
    testsupport::saveScreenshot(cell, "transaction/ship_info_table_view_cell-filled");
    QTest::mouseClick(cell->btnClearShippingDate(), Qt::LeftButton);
    EXPECT_FALSE(form->infoObject->shippingDate.isValid());
    EXPECT_FALSE(cell->btnClearShippingDate()->isVisible());
}

TEST_F(OtherInfoViewControllerTest, SavingWithShippingOffDropsWhateverWasTyped)
{
    auto draft = salesDraft();
    // The draft starts with shipping on, so the single tap on the switch further down turns it
    // off.
    draft->isAddShippingInfoActive = true;
    draft->shippingStr = "5.000";
    open(draft);
    ShipInfoTableViewCell* cell = shipping();
    // The old fee text is selected first, so "5000" replaces it.
    cell->txtShippingFee()->selectAll();
    QTest::keyClicks(cell->txtShippingFee(), "5000");
    QTest::keyClicks(cell->txtShippingVia(), "JNE");
    form->datePickerViewDidSubmitWithStartDateAndEndDate(form->datePickerShippingDate(), QDateTime(QDate(2024, 5, 2), QTime()),
                                                         QDateTime());
    advance(0);
    // The row is fetched again here because the date just set may have reloaded it.
    QTest::mouseClick(shipping()->switchAddShipped(), Qt::LeftButton);
    leave(form->saveButton());
    ASSERT_EQ(host->answers.size(), 1);
    // Switching off is not enough to pass: the date, address, carrier, fee and fee text must each
    // be empty in the draft too, or a later reader of one of them would still find old values.
    EXPECT_FALSE(draft->isAddShippingInfoActive);
    EXPECT_FALSE(draft->shippingDate.isValid());
    EXPECT_EQ(draft->shippingAddress, "");
    EXPECT_EQ(draft->shipVia, "");
    EXPECT_EQ(draft->shippingPrice, 0);
    EXPECT_EQ(draft->shippingStr, "");
    EXPECT_FALSE(draft->isShippingInfoDefined());
}

}  // namespace

namespace {

// Uses the fixture for its window alone: the row is shown by itself, with no sub-form or host.
TEST_F(OtherInfoViewControllerTest, TheAccountRowShowsNameNumberTickAndLine)
{
    auto account = std::make_shared<Account>();
    account->ID = 3;
    account->name = "Kas Kecil";
    account->number = "1-10001";
    auto* cell = show(BaseTableViewCell::create<AccountItemTableViewCell>());
    const struct {
        bool checked;
        bool line;
    } cases[] = {{true, false}, {false, true}};
    // The two flags are opposite in both cases, so swapping tick and line would fail, and reusing
    // the cell shows that each load resets the one before.
    for (const auto& c : cases) {
        cell->loadData(account, c.checked, c.line);
        processEvents();
        EXPECT_EQ(cell->nameLabel()->text(), "Kas Kecil");
        EXPECT_EQ(cell->numberLabel()->text(), "1-10001");
        EXPECT_EQ(cell->checkedIcon()->isVisible(), c.checked);
        EXPECT_EQ(cell->lastLine()->isVisible(), c.line);
    }
    // A null account is allowed and must clear the name, which still reads "Kas Kecil" from the
    // last round.
    cell->loadData(nullptr, false, false);
    EXPECT_EQ(cell->nameLabel()->text(), "");
}

}  // namespace
