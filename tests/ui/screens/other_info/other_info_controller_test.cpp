/*
 * Tests the page that edits a transaction's additional details, first as a whole and then through
 * its cells on their own. A draft record goes into the page, edits in the cells change the page's
 * `infoObject`, and leaving by save or back hands that record to a callback which the fixture
 * stores in `handed`. Uploads and deletes go to a fake view model that answers before the call
 * returns, and file dialogs and the tag picker are replaced by hooks. Those hooks are shared by
 * the whole program, so teardown closes the page and then resets them.
 */
#include "support/records.h"
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "components/lk_notification_view.h"
#include "components/text_field_subtitle_cell.h"
#include "models/contact.h"
#include "models/other_infor_object.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/other_info/cells/create_ship_info_cell.h"
#include "screens/other_info/cells/input_table_view_cells.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/other_info/cells/transaction_create_header_view_ui.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/transaction/transaction_view_model.h"
#include "utils/constants_date_format.h"
#include "utils/constants_page_size.h"
#include "utils/constants_font.h"
#include "utils/uifont_ext.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using testsupport::companyWith;
using testsupport::signInAs;

// Answers uploads and deletes at once with what the test programmed: the failure when one is
// set, else the upload's attachment or a delete.
class FakeAttachmentViewModel : public TransactionViewModel {
public:
    // Handed out on success; it stays unused while `failure` is set, even if both are programmed.
    std::shared_ptr<TransAttachment> uploaded;
    Error failure;
    // These keep the last upload only; `uploads` tells how many there were.
    QString uploadedToken, uploadedName, uploadedType;
    QByteArray uploadedData;
    int uploads = 0;
    QList<qint64> deleted;
    void uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType, const QString& token,
                          AttachmentCompletion completion) const override
    {
        // The overridden method is const, so recording needs the cast. It is valid because the
        // object itself is created non-const.
        auto* self = const_cast<FakeAttachmentViewModel*>(this);
        ++self->uploads;
        self->uploadedData = data;
        self->uploadedToken = token;
        self->uploadedName = fileName;
        self->uploadedType = mimeType;
        // The completion runs inside the call, so the answer must be programmed before the page is
        // made to upload.
        completion(failure ? nullptr : uploaded, failure);
    }
    void deleteAttachment(qint64 attachmentID, FlagCompletion completion) const override
    {
        // The id is noted before the outcome is decided, so a failed delete is listed too.
        const_cast<FakeAttachmentViewModel*>(this)->deleted.append(attachmentID);
        completion(!failure, failure);
    }
};

std::shared_ptr<TransactionTag> tagNamed(qint64 id, const QString& name)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = id;
    tag->name = name;
    return tag;
}

// The name follows from the id: 11 becomes "file-11". Tests tell attachments apart by id and use
// the link for the file kind.
std::shared_ptr<TransAttachment> attachmentAt(qint64 id, const QString& link)
{
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = id;
    attachment->name = QStringLiteral("file-%1").arg(id);
    attachment->linkURLStr = link;
    return attachment;
}

// What the page's callback delivered. The values are those of the latest call, so `calls` is
// needed to show that it ran exactly once.
struct Handed {
    int calls = 0;
    OtherInforObject info;
    bool isBack = false;
    bool isChanged = false;
};

class OtherInfoControllerTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // The page goes first, while the fixture members its callback writes to still exist; then
        // the shared hooks return to their defaults, so no lambda of this test is left for the
        // next one.
        close();
        OtherInfoHooks::shared() = OtherInfoHooks();
        platform::FilePicker::setChooser({});
        ScreenTest::TearDown();
    }

    // The file dialogs answer `path`; `asked` records the kind of each.
    void answerDialogsWith(const QString& path)
    {
        // The chooser calls `done` at once, so the whole path from picking a file to the upload
        // completes within the tap that started it.
        platform::FilePicker::setChooser([this, path](QWidget*, platform::FilePicker::Kind kind,
                                                      std::function<void(const QString&)> done) {
            asked.append(kind);
            done(path);
        });
    }

    // A draft of `type` with a customer, a tag and an attachment, on a company with both shipping flags.
    void makeDraft(qint64 type)
    {
        // With both shipping flags on, the kind of transaction alone decides which shipping
        // sections a page opened by these tests shows.
        signInAs({"owner"}, companyWith(false, false, {{"shipping_sale", true}, {"shipping_purchase", true}}));
        draft = std::make_unique<TRXCreateNormal>();
        draft->type = type;
        draft->person = testsupport::contact(7, "PT Sinar");
        draft->person->billingAddress = "Jl. Asia Afrika 8, Bandung";
        draft->memo = "Old memo";
        // Tests rely on this order: "Promo" is chip 0 and "Retail" chip 1, and attachment 11 comes
        // before 12.
        draft->tags = {tagNamed(1, "Promo"), tagNamed(2, "Retail")};
        draft->attachments = {attachmentAt(11, "https://files.test/nota.png"), attachmentAt(12, "https://files.test/po.pdf")};
    }

    // Builds the draft and the page and shows it with the fake already in place. Every call makes
    // a new draft, so changes to the record before open() are lost.
    OtherInfoController* open(qint64 type = 1)
    {
        makeDraft(type);
        page = OtherInfoStoryboard::makeOtherInfo(*draft, [this](const OtherInforObject& info, bool isBack, bool isChanged) {
            handed.calls += 1;
            handed.info = info;
            handed.isBack = isBack;
            handed.isChanged = isChanged;
        });
        // An ASSERT returns without a value and does not compile in a function that returns a
        // pointer, so this check can only record the failure.
        EXPECT_NE(page, nullptr);
        auto fake = std::make_unique<FakeAttachmentViewModel>();
        // The plain pointer is taken before the move, which would leave `fake` empty. The page
        // owns the object, so the pointer is good only as long as the page keeps that view model.
        viewModel = fake.get();
        page->setViewModel(std::move(fake));
        show(page.data(), Container::Navigation);
        processEvents();
        return page;
    }

    QStringList headerTitles() const
    {
        QStringList titles;
        for (const HeaderObject& header : page->listHeader())
            titles.append(header.name);
        return titles;
    }

    // Finds the section by its type, since its index differs with the kind of transaction, and
    // scrolls there so that the row has a cell to return. Null means that the section is absent or
    // its cell is of another class. Fetch the cell again after the table has moved or reloaded
    // instead of keeping an old pointer.
    template <class Cell>
    Cell* cellOf(HeaderInfoType type) const
    {
        for (int section = 0; section < page->listHeader().size(); ++section) {
            if (page->listHeader()[section].type == type) {
                page->tableview()->scrollToRow({section, 0});
                QCoreApplication::processEvents();
                return dynamic_cast<Cell*>(page->tableview()->cellForRowAtIndexPath({section, 0}));
            }
        }
        return nullptr;
    }

    // Kept for the whole test because uploads are compared with its `uuidString`.
    std::unique_ptr<TRXCreateNormal> draft;
    QPointer<OtherInfoController> page;
    FakeAttachmentViewModel* viewModel = nullptr;
    Handed handed;
    QList<platform::FilePicker::Kind> asked;
};

TEST(OtherInfoSectionsTest, SectionsFollowTheKindAndTheCompanyShippingFlags)
{
    using H = HeaderInfoType;
    struct Case {
        qint64 type;
        bool shippingSale;
        bool shippingPurchase;
        QList<H> expected;
    };
    // The first two rows differ only in the sale flag, which puts shipGroup in front and customer
    // between memo and tags. Type 9 answers to the purchase flag and gets vendor instead, type 16
    // ignores the sale flag, and type 20 has no attachment section. Order counts, because whole
    // lists are compared.
    const QList<Case> cases = {
        {1, false, false, {H::message, H::memo, H::tags, H::attachment}},
        {1, true, false, {H::shipGroup, H::message, H::memo, H::customer, H::tags, H::attachment}},
        {20, true, true, {H::shipGroup, H::message, H::memo, H::customer, H::tags}},
        {16, true, false, {H::message, H::memo, H::tags, H::attachment}},
        {9, false, true, {H::shipGroup, H::message, H::memo, H::vendor, H::tags, H::attachment}},
        {4, true, true, {H::billingAddress, H::memo, H::tags, H::attachment}},
        {2, true, true, {H::memo, H::tags, H::attachment}},
    };
    // The type is printed on failure because the row is not otherwise named; type 1 occurs twice.
    for (const Case& c : cases)
        EXPECT_EQ(OtherInfoController::sectionTypes(c.type, c.shippingSale, c.shippingPurchase), c.expected) << c.type;
}

TEST_F(OtherInfoControllerTest, SalesInvoiceShowsEverySectionOpenAndHeadersFold)
{
    open(1);
    EXPECT_EQ(page->lblTitle()->text(), "Other Info");
    // These settings belong to a manager shared by the program, so they are read once the page has
    // been opened.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 80);
    EXPECT_TRUE(keyboard.shouldResignOnTouchOutside());
    EXPECT_EQ(headerTitles(), (QStringList{"Shipping Info", "Message", "Memo", "Customer ref no.", "Tags", "Attachment"}));
    // An open section has one row and a folded one has none; the row count is how folding is
    // checked below.
    for (int section = 0; section < page->listHeader().size(); ++section)
        EXPECT_EQ(page->tableview()->numberOfRowsInSection(section), 1);
    screenshot("other_info/other_info-sales_invoice");

    page->tableview()->setContentOffset(QPoint(0, 10000));
    processEvents();
    screenshot("other_info/other_info-sales_invoice_end");
    // The first header is needed next, so the table returns to the top.
    page->tableview()->setContentOffset(QPoint(0, 0));
    processEvents();

    auto* header = qobject_cast<TransactionCreateHeaderViewUI*>(page->tableview()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    // The icon names what a tap will do: an open section offers collapse, a folded one expand.
    EXPECT_EQ(header->iconImageName(), "ic-sale-collapse");
    QTest::mouseClick(header->btnExpand(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(page->tableview()->numberOfRowsInSection(0), 0);
    // Looked up again because folding may have given the section a new header view.
    header = qobject_cast<TransactionCreateHeaderViewUI*>(page->tableview()->headerViewForSection(0));
    EXPECT_EQ(header->iconImageName(), "ic-sale-expand");
    screenshot("other_info/other_info-shipping_folded");
    QTest::mouseClick(header->btnExpand(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(page->tableview()->numberOfRowsInSection(0), 1);
}

TEST_F(OtherInfoControllerTest, ExpenseEditsBillingAddressAndMemoAndBackReportsTheChange)
{
    open(4);
    // Type 4 starts with the billing address although the company has both shipping flags.
    EXPECT_EQ(page->listHeader().first().type, HeaderInfoType::billingAddress);
    screenshot("other_info/other_info-expense");
    auto* memo = cellOf<InputMultiRowTableViewCell>(HeaderInfoType::memo);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->inputTextview()->toPlainText(), "Old memo");
    memo->inputTextview()->setPlainText("New memo");
    // The memo cell is finished with before this lookup scrolls the table away from it.
    auto* billing = cellOf<InputMultiRowTableViewCell>(HeaderInfoType::billingAddress);
    ASSERT_NE(billing, nullptr);
    billing->inputTextview()->setPlainText("Gudang 3, Cimahi");
    // Leaving by back still hands over the edited record; `isBack` and `isChanged` let the
    // receiver decide what to do with it.
    QTest::mouseClick(find<QPushButton>("btnBack"), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(handed.calls, 1);
    EXPECT_TRUE(handed.isBack);
    EXPECT_TRUE(handed.isChanged);
    EXPECT_EQ(handed.info.memo, "New memo");
    EXPECT_EQ(handed.info.billingAddress, "Gudang 3, Cimahi");
}

TEST_F(OtherInfoControllerTest, SaveWithoutEditsHandsTheRecordBackUnchangedOnce)
{
    open(3);
    // Save differs from back in `isBack` alone: with nothing edited the record still arrives, with
    // its memo, two tags and two attachments.
    QTest::mouseClick(find<QPushButton>("btnSave"), Qt::LeftButton);
    page->saveAction();  // a second tap while the page leaves hands nothing more
    ASSERT_EQ(handed.calls, 1);
    EXPECT_FALSE(handed.isBack);
    EXPECT_FALSE(handed.isChanged);
    EXPECT_EQ(handed.info.memo, "Old memo");
    EXPECT_EQ(handed.info.tags.size(), 2);
    EXPECT_EQ(handed.info.attachments.size(), 2);
}

TEST_F(OtherInfoControllerTest, ShippingCellEditsReachTheRecordAsShown)
{
    open(1);
    auto* ship = cellOf<CreateShipInfoCell>(HeaderInfoType::shipGroup);
    ASSERT_NE(ship, nullptr);
    // The cover lies over the shipping fields as long as the record is not marked as shipped, so
    // the switch has to be turned on before they can be used.
    EXPECT_TRUE(ship->vCoverAddShipping()->isVisible());
    EXPECT_TRUE(ship->contactBtn()->isHidden());  // the draft has a contact
    QTest::mouseClick(ship->switchAddShipped(), Qt::LeftButton);
    EXPECT_TRUE(page->infoObject->isShipped);
    EXPECT_TRUE(ship->vCoverAddShipping()->isHidden());

    // Turning this on copies the customer's billing address into the record and locks the box;
    // turning it off unlocks the box without taking the text back.
    QTest::mouseClick(ship->switchApplyAddress(), Qt::LeftButton);
    EXPECT_EQ(page->infoObject->shippingAddress, "Jl. Asia Afrika 8, Bandung");
    EXPECT_EQ(ship->tvShippingAddress()->toPlainText(), "Jl. Asia Afrika 8, Bandung");
    EXPECT_TRUE(ship->tvShippingAddress()->isReadOnly());
    QTest::mouseClick(ship->switchApplyAddress(), Qt::LeftButton);
    EXPECT_EQ(page->infoObject->shippingAddress, "Jl. Asia Afrika 8, Bandung");  // the copy stays
    EXPECT_FALSE(ship->tvShippingAddress()->isReadOnly());

    // Seven decimals typed: six are shown and the six shown are what the record keeps.
    platform::ui::TextField* fee = ship->txtShippingFee();
    fee->setFocus();
    // Typing then replaces whatever the field shows, so the result does not depend on its initial
    // text.
    fee->selectAll();
    // The comma is the decimal sign and the dot groups thousands. The seventh decimal is cut, not
    // rounded: rounding 1234,1234567 would end in 123457, while the field and the record end in
    // 123456.
    QTest::keyClicks(fee, "1234,1234567");
    EXPECT_EQ(fee->text(), "1.234,123456");
    EXPECT_DOUBLE_EQ(page->infoObject->shippingFee, 1234.123456);
    // Even the dot is refused as a key, although the field puts one in itself for grouping.
    QTest::keyClicks(fee, ".-a");  // refused
    EXPECT_EQ(fee->text(), "1.234,123456");

    QTest::keyClicks(ship->txtShippingVia(), "JNE");
    QTest::keyClicks(ship->txtTranckingNo(), "TRK-9");
    EXPECT_EQ(page->infoObject->shipVia, "JNE");
    EXPECT_EQ(page->infoObject->trackingNo, "TRK-9");
    screenshot("other_info/other_info-shipping_filled");
    page->saveAction();
    ASSERT_EQ(handed.calls, 1);
    EXPECT_TRUE(handed.info.isShipped);
    EXPECT_TRUE(handed.isChanged);
}

TEST_F(OtherInfoControllerTest, ShippingDatePickedAndCleared)
{
    open(1);
    // The picker's answer is given directly, with the page's own shipping picker as the sender and
    // no end date. 9 July must show as 09/07/2024, day first.
    page->datePickerViewDidSubmitWithStartDateAndEndDate(page->shippingDatePicker(),
                                                         QDateTime(QDate(2024, 7, 9), QTime(0, 0)), QDateTime());
    processEvents();
    auto* ship = cellOf<CreateShipInfoCell>(HeaderInfoType::shipGroup);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->lblShippingDateValue()->text(), "09/07/2024");
    EXPECT_FALSE(ship->btnClearShippingDate()->isHidden());
    ship->clearShippingDateAction();
    // An invalid date is how the record says that there is none, and the clear button hides with
    // it.
    EXPECT_FALSE(page->infoObject->shippingDate.isValid());
    EXPECT_TRUE(ship->btnClearShippingDate()->isHidden());
}

TEST_F(OtherInfoControllerTest, ChipTappedAwayLeavesTheRecordAndPickerAnswerReplacesTags)
{
    OtherInfoHooks::Tags shownToPicker;
    std::function<void(const OtherInfoHooks::Tags&)> answer;
    // The hook stores the completion instead of calling it, so the test can look at what the
    // picker was given before it answers.
    OtherInfoHooks::shared().tagPicker = [&](platform::ui::ViewController*, const OtherInfoHooks::Tags& selected,
                                     std::function<void(const OtherInfoHooks::Tags&)> done) {
        shownToPicker = selected;
        answer = std::move(done);
    };
    open(1);
    auto* tagsCell = cellOf<TagsTableViewCell>(HeaderInfoType::tags);
    ASSERT_NE(tagsCell, nullptr);
    ASSERT_EQ(tagsCell->collectionview()->numberOfItemsInSection(0), 3);  // two chips and the add chip
    screenshot("other_info/other_info-tags");

    tagsCell->didSelectItemAtIndexPath(tagsCell->collectionview(), {0, 0});  // "Promo" tapped away
    // The cell's tap must reach the page's record, not just the row of chips.
    ASSERT_EQ(page->infoObject->tags.size(), 1);
    EXPECT_EQ(page->infoObject->tags[0]->name, "Retail");

    // With "Promo" gone the add chip has moved from index 2 to 1.
    tagsCell->didSelectItemAtIndexPath(tagsCell->collectionview(), {0, 1});  // the add chip
    ASSERT_TRUE(answer);
    // The picker starts from the current selection, so the removed tag must not come back here.
    ASSERT_EQ(shownToPicker.size(), 1);
    answer({tagNamed(5, "Grosir"), tagNamed(6, "Online"), tagNamed(7, "Bazar")});
    processEvents();
    // The answer replaces the selection: three tags, not the remaining one plus three.
    ASSERT_EQ(page->infoObject->tags.size(), 3);
    EXPECT_EQ(page->infoObject->tags[2]->name, "Bazar");
    // The new tags may have rebuilt the row, so the earlier pointer is not used again.
    tagsCell = cellOf<TagsTableViewCell>(HeaderInfoType::tags);
    ASSERT_NE(tagsCell, nullptr);
    EXPECT_EQ(tagsCell->tags().size(), 3);

    page->saveAction();
    EXPECT_EQ(handed.info.tags.size(), 3);
}

TEST_F(OtherInfoControllerTest, AttachmentsFollowTheServiceAnswers)
{
    open(1);
    QTemporaryDir dir;
    const QString path = dir.filePath("receipt.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    // Set before the dialog is used, because the fake answers within the upload call.
    viewModel->uploaded = attachmentAt(13, "https://files.test/receipt.pdf");
    answerDialogsWith(path);

    // The add tile offers the sources first.
    auto* photos = cellOf<PhotoListTableViewCell>(HeaderInfoType::attachment);
    ASSERT_NE(photos, nullptr);
    // The two attachments of the draft hold items 0 and 1, which makes item 2 the add tile.
    photos->didSelectItemAtIndexPath(photos->collectionview(), {0, 2});
    // The sheet must finish its transition before its buttons are read or tapped.
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->objectName(), "attachmentSourceSheet");
    QStringList entries;
    for (QPushButton* button : topAlert()->buttons())
        entries << button->text();
    EXPECT_EQ(entries, (QStringList{platform::localized("ProductCreate-TakePhoto", "Product"),
                                    platform::localized("TransactionCreate-PhotoVideoLibrary", "Transaction"),
                                    platform::localized("TransactionCreate-Document", "Transaction"),
                                    platform::localized("Common-Cancel", "Common")}));
    screenshot("other_info/other_info-attachment_sources");
    tapOnTopAlert(platform::localized("Common-Cancel", "Common"));
    // Cancelling must open no file dialog and send nothing.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(viewModel->uploads, 0);

    photos->didSelectItemAtIndexPath(photos->collectionview(), {0, 2});
    advance(platform::ui::Window::kTransitionMs);
    tapOnTopAlert(platform::localized("TransactionCreate-Document", "Transaction"));
    EXPECT_EQ(asked, QList<platform::FilePicker::Kind>{platform::FilePicker::Kind::ImagesAndPdf});
    // The upload carries the draft's own identifier as its token.
    EXPECT_EQ(viewModel->uploadedToken, draft->uuidString);
    EXPECT_EQ(viewModel->uploadedName, "receipt.pdf");
    ASSERT_EQ(page->infoObject->attachments.size(), 3);
    // A new attachment goes to the end, giving 11, 12, 13.
    EXPECT_EQ(page->infoObject->attachments.last()->ID, 13);
    screenshot("other_info/other_info-attachments");

    // The answer has an empty link, unlike the attachment in the record, so the match must be made
    // by id.
    page->deleteAttachmentSuccess(attachmentAt(11, QString()));
    page->deleteAttachmentSuccess(attachmentAt(11, QString()));  // a second answer changes nothing
    ASSERT_EQ(page->infoObject->attachments.size(), 2);
    EXPECT_EQ(page->infoObject->attachments.first()->ID, 12);
}

// A library picture goes as JPEG, named with the moment's seconds and their fraction, so two
// pictures of one second get two names; the camera entry says this desktop has none.
TEST_F(OtherInfoControllerTest, ALibraryPictureGoesAsJpegNamedWithTheSecondsAndTheirFraction)
{
    open(1);
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath("struk.PNG");
    ASSERT_TRUE(picture.save(path, "PNG"));
    // The source is a PNG, so a JPEG upload shows that the picture was really converted and not
    // just renamed.
    answerDialogsWith(path);
    viewModel->uploaded = attachmentAt(21, "https://files.test/struk.jpg");
    // 31 January 2024, 06:45:07.25 UTC.
    const QDateTime moment(QDate(2024, 1, 31), QTime(6, 45, 7, 250), QTimeZone::utc());
    // The moment is second 1706683507 plus 250 ms, written without trailing zeros as .25. One
    // millisecond more gives .251, and 750 more make a full second, so 1706683508 has no fraction
    // at all.
    const struct {
        int msAfter;
        const char* seconds;
    } pictures[] = {{0, "1706683507.25"}, {1, "1706683507.251"}, {750, "1706683508"}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.seconds);
        // Pinning the clock makes the page and the expected stamp below read the same moment.
        platform::Clock::pin(moment.addMSecs(p.msAfter));
        const QString stamp = platform::DateFormatter(kDateFormatImageFilename).stringFromDate(platform::Clock::now());
        page->addNewAttachment();
        advance(platform::ui::Window::kTransitionMs);
        tapOnTopAlert(platform::localized("TransactionCreate-PhotoVideoLibrary", "Transaction"));
        advance(0);
        EXPECT_EQ(viewModel->uploadedName, QStringLiteral("IMG_%1_%2.jpg").arg(stamp, QString::fromLatin1(p.seconds)));
        EXPECT_EQ(viewModel->uploadedType, "image/jpeg");
        // The bytes are checked as well as the declared type, and decoding them must give back 40
        // by 30, so the picture is not scaled.
        EXPECT_TRUE(viewModel->uploadedData.startsWith("\xFF\xD8\xFF"));
        EXPECT_EQ(QImage::fromData(viewModel->uploadedData).size(), picture.size());
    }
    EXPECT_EQ(viewModel->uploads, 3);
    // value() returns a default instead of failing hard when the list is empty.
    EXPECT_EQ(asked.value(0), platform::FilePicker::Kind::Images);

    page->addNewAttachment();
    advance(platform::ui::Window::kTransitionMs);
    tapOnTopAlert(platform::localized("ProductCreate-TakePhoto", "Product"));
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message(), platform::localized("TransactionCreate-NoCamera", "Transaction"));
    // Still the three library pictures: the camera entry ends in a message and uploads nothing.
    EXPECT_EQ(viewModel->uploads, 3);
}

TEST_F(OtherInfoControllerTest, AttachmentsAboveTheSizeLimitOrUnreadableAreRefused)
{
    open(1);
    QTemporaryDir dir;
    // Makes a file of an exact length without writing contents, since these cases turn on size,
    // name and readability, and returns its full path.
    const auto sized = [&dir](const QString& name, qint64 size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
        return file.fileName();
    };
    QFile unreadable(sized("locked.pdf", 10));
    // An empty set of permissions takes away the owner's read right too.
    unreadable.setPermissions(QFileDevice::Permissions());
    viewModel->uploaded = attachmentAt(14, "https://files.test/scan.pdf");
    // A null `banner` means that the file is expected to go through; `name` and `type` are
    // compared in that case alone.
    struct Case {
        QString path;
        const char* banner;  // none: uploaded
        const char* name;
        const char* type;
    };
    // The limit is inclusive: a file of exactly kMaxImageFileSize is sent and one byte more is
    // refused. "Photo 01.JPG" keeps its blank and capitals as a name, yet its type is found
    // regardless of case.
    const Case cases[] = {
            {sized("limit.pdf", Constants::ImageSize::kMaxImageFileSize), nullptr, "limit.pdf", "application/pdf"},
            {sized("Photo 01.JPG", 2048), nullptr, "Photo 01.JPG", "image/jpeg"},
            {sized("over.pdf", Constants::ImageSize::kMaxImageFileSize + 1), "File size is too big", nullptr, nullptr},
            {dir.filePath("missing.pdf"), "The file cannot be read", nullptr, nullptr},
            {dir.path(), "The file cannot be read", nullptr, nullptr},  // a folder cannot be read as a file
            // Root reads any file; elsewhere a file without read rights cannot be read.
            {unreadable.fileName(), QFile(unreadable.fileName()).open(QIODevice::ReadOnly) ? nullptr : "The file cannot be read",
             "locked.pdf", "application/pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Emptied for each case, so a token afterwards proves that this very file was uploaded.
        viewModel->uploadedToken.clear();
        // Banners stay in the list from case to case, so the check is for one more than before and
        // not for a fixed count.
        const qsizetype banners = page->arrNotification().size();
        page->attachmentSource().pickedDocument(QUrl::fromLocalFile(c.path));
        processEvents();
        EXPECT_EQ(viewModel->uploadedToken.isEmpty(), c.banner != nullptr);
        ASSERT_EQ(page->arrNotification().size(), banners + (c.banner ? 1 : 0));
        if (c.banner) {
            // A banner may hold several labels, so the wanted text may be in any of them.
            QStringList texts;
            for (const QLabel* label : page->arrNotification().last()->findChildren<QLabel*>())
                texts << label->text();
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.banner))) << texts.join('|').toStdString();
        } else {
            EXPECT_EQ(viewModel->uploadedName, c.name);
            EXPECT_EQ(viewModel->uploadedType, c.type);
        }
    }
}

TEST_F(OtherInfoControllerTest, FailedUploadsAndDeletesGoToTheErrorPresentationAndChangeNothing)
{
    open(1);
    QTemporaryDir dir;
    QFile file(dir.filePath("nota.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    platform::Error refused;
    refused.code = 422;
    refused.message = QStringLiteral("File format is not supported");
    // Both an error and an attachment are programmed; the fake then passes on the error with a
    // null attachment, and the record must stay at two.
    viewModel->failure = refused;
    viewModel->uploaded = attachmentAt(15, "https://files.test/nota.pdf");

    page->attachmentSource().pickedDocument(QUrl::fromLocalFile(file.fileName()));
    processEvents();
    EXPECT_EQ(viewModel->uploads, 1);
    platform::ui::Toast* toast = platform::ui::Toast::current(page);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "File format is not supported");
    EXPECT_EQ(page->infoObject->attachments.size(), 2);
    // A refused upload must not make the page believe that it has edits to hand back.
    EXPECT_FALSE(page->isValueChanged());

    // A timed-out delete, confirmed first, offers a retry that sends it again.
    platform::Error timedOut;
    // The refused upload above ended in a toast; a failure with this code ends in an alert with a
    // retry button instead.
    timedOut.code = -1001;
    timedOut.message = QStringLiteral("Timed out");
    viewModel->failure = timedOut;
    // This only asks the question. The request goes out after "Yes", so the first round answers
    // "No" and expects no delete.
    page->deletePhoto(page->infoObject->attachments.first());
    advance(platform::ui::Window::kTransitionMs);
    auto* prompt = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(prompt);
    // The app's two-button question: "No" first, "Yes" second and preferred.
    EXPECT_EQ(prompt->preferredStyle(), platform::ui::AlertController::Style::Alert);
    EXPECT_EQ(prompt->alertTitle(), platform::localized("TransactionCreate-DeleteAttachment", "Transaction"));
    EXPECT_EQ(prompt->message(), platform::localized("TransactionCreate-DeleteAttachmentPrompt", "Transaction"));
    QStringList buttons;
    for (const platform::ui::AlertAction& action : prompt->actions())
        buttons << action.title;
    EXPECT_EQ(buttons, (QStringList{"No", "Yes"}));
    EXPECT_EQ(prompt->preferredAction(), "Yes");
    QTest::mouseClick(prompt->buttonWithTitle("No"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(viewModel->deleted.isEmpty());

    // "No" left the list alone, so the first attachment is still 11 and the question can be asked
    // again.
    page->deletePhoto(page->infoObject->attachments.first());
    advance(platform::ui::Window::kTransitionMs);
    prompt = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(prompt);
    QTest::mouseClick(prompt->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(viewModel->deleted, QList<qint64>{11});
    // The request was sent and failed, so the attachment must still be in the record.
    EXPECT_EQ(page->infoObject->attachments.size(), 2);
    auto* retry = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(retry);
    // Clearing the error before the tap makes the next answer a success.
    viewModel->failure.reset();
    QTest::mouseClick(retry->buttons().last(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The retry repeats the delete for the same id without a second question, and only the
    // successful answer removes the attachment.
    EXPECT_EQ(viewModel->deleted, (QList<qint64>{11, 11}));
    ASSERT_EQ(page->infoObject->attachments.size(), 1);
    EXPECT_EQ(page->infoObject->attachments.first()->ID, 12);
}

// --- Cells on their own ---

TEST(OtherInfoCellsTest, ThumbnailsLoadOnlyWebLinksAndNameOtherFiles)
{
    // The query after the file name is ignored, but case counts: ".PNG" is no image link and gets
    // an extension label instead. A link without a dot is labelled with a dot and its whole text.
    EXPECT_TRUE(PhotoListTableViewCell::isImageLink("https://f.test/a.png?x=1"));
    EXPECT_FALSE(PhotoListTableViewCell::isImageLink("https://f.test/A.PNG"));
    EXPECT_EQ(PhotoListTableViewCell::extensionLabel("https://f.test/A.PNG"), ".PNG");
    EXPECT_EQ(PhotoListTableViewCell::extensionLabel("nodot"), ".nodot");
    EXPECT_EQ(PhotoListTableViewCell::thumbnailUrl("https://f.test/a.png"), QUrl("https://f.test/a.png"));
    // The scheme is recognised in capitals as well, and the link is passed on unaltered.
    EXPECT_EQ(PhotoListTableViewCell::thumbnailUrl("HTTP://f.test/a.png"), QUrl("HTTP://f.test/a.png"));
    for (const char* refused : {"file:///etc/passwd", "ftp://f.test/a.png", "javascript:alert(1)", "/tmp/a.png", ""})
        EXPECT_TRUE(PhotoListTableViewCell::thumbnailUrl(refused).isEmpty()) << refused;
}

TEST(OtherInfoCellsTest, MultiRowHeightRule)
{
    // Below 25 the height stays at 28. From 25 on, the tested values are the text plus 25, so 25
    // gives 50 and 40 gives 65, with a jump from 28 to 50 at the boundary.
    EXPECT_EQ(InputMultiRowTableViewCell::heightForMeasuredText(0), 28);
    EXPECT_EQ(InputMultiRowTableViewCell::heightForMeasuredText(24.9), 28);
    EXPECT_EQ(InputMultiRowTableViewCell::heightForMeasuredText(25), 50);
    EXPECT_EQ(InputMultiRowTableViewCell::heightForMeasuredText(40), 65);
}

// Gives the cell tests a window to be shown in without the page, its draft or its hooks.
class OtherInfoCellScreenTest : public testsupport::ScreenTest {};

// Keeps one entry per report in two parallel lists, with text and title joined as "title=text".
class RecordingTextDelegate : public InputTableViewCellDelegate {
public:
    QStringList reports;
    QList<double> heights;
    void changedTextTitleHeightOfText(const QString& text, const QString& title, double height) override
    {
        reports.append(title + "=" + text);
        heights.append(height);
    }
};

TEST_F(OtherInfoCellScreenTest, TextCellsReportEveryChangeUnderTheirTitle)
{
    RecordingTextDelegate delegate;
    auto* single = BaseTableViewCell::create<InputSingleTableViewCell>();
    show(single);
    single->setDelegate(&delegate);
    single->loadDataText("Customer ref no.", "");
    EXPECT_TRUE(single->clearButton()->isHidden());
    QTest::keyClicks(single->inputTextField(), "PO-1");
    EXPECT_FALSE(single->clearButton()->isHidden());
    EXPECT_EQ(delegate.reports.last(), "Customer ref no.=PO-1");
    testsupport::saveScreenshot(single, "other_info/input_single_cell-filled");
    QTest::mouseClick(single->clearButton(), Qt::LeftButton);
    EXPECT_EQ(delegate.reports.last(), "Customer ref no.=");
    // The single-line cell reports a height of 0 with its text.
    EXPECT_EQ(delegate.heights.last(), 0);

    // The first cell leaves the screen before the second is shown; the recorder serves both, so
    // its counts run on.
    close();
    auto* multi = BaseTableViewCell::create<InputMultiRowTableViewCell>();
    show(multi);
    multi->setDelegate(&delegate);
    multi->loadDataText("Memo", "first line");
    // Four typed characters and one clear made five reports.
    EXPECT_EQ(delegate.reports.size(), 5);  // loading tells nobody
    multi->inputTextview()->setPlainText("one\ntwo\nthree");
    EXPECT_EQ(delegate.reports.last(), "Memo=one\ntwo\nthree");
    EXPECT_GT(multi->constraintHeightTextview(), 50);
    testsupport::saveScreenshot(multi, "other_info/input_multi_row_cell-three_lines");
    QTest::mouseClick(multi->clearButton(), Qt::LeftButton);
    EXPECT_EQ(delegate.reports.last(), "Memo=");
    // The height told to the delegate is not that of the text view: after clearing it is 65, while
    // the view itself is back at 28.
    EXPECT_EQ(delegate.heights.last(), 65);
    EXPECT_EQ(multi->constraintHeightTextview(), 28);
}

// Counts the requests to lay out the row again, so that repeated requests are noticed.
class RecordingTagsDelegate : public TagsTableViewCellDelegate {
public:
    int reloads = 0;
    void reloadTags() override { reloads += 1; }
};

TEST_F(OtherInfoCellScreenTest, TagsRowGrowsWithItsChipsAndCapsWideOnes)
{
    RecordingTagsDelegate delegate;
    auto* cell = BaseTableViewCell::create<TagsTableViewCell>();
    show(cell);
    cell->setDelegate(&delegate);
    cell->isShowAddTags = true;
    QList<std::shared_ptr<TransactionTag>> tags;
    for (int i = 0; i < 7; ++i)
        tags.append(tagNamed(i, QStringLiteral("Kategori %1").arg(i)));
    // A name far wider than the window forces the cap on the chip's width.
    tags.append(tagNamed(99, QString(80, QLatin1Char('W'))));
    cell->loadData(tags);
    processEvents();
    // Items 0 to 7 are the eight tags, so 7 is the wide one, held to the window's width less 32,
    // and 8 is the add chip with its fixed size.
    EXPECT_EQ(cell->chipSize(7).width(), window()->width() - 32);
    EXPECT_EQ(cell->chipSize(8), QSize(100, 36));
    // One row of chips is 36 high, so anything above that means that they wrapped.
    EXPECT_GT(cell->heightOfCollection(), 36);
    advance(200);
    // Eight tags loaded at once must lead to one request, not one per chip.
    EXPECT_EQ(delegate.reloads, 1);
    testsupport::saveScreenshot(cell, "other_info/tags_cell-several_rows");
    // The list shares pointers with the test, so a cell that merely stored them would show the
    // changed name.
    tags[0]->name = "Changed";  // the cell keeps its own copies
    EXPECT_EQ(cell->tags()[0]->name, "Kategori 0");
}

// A chip is its name's width in "SFProText-Regular" at 16 points plus 36 in edit mode or 16 in
// read mode, and the chip shows the whole name in that room.
TEST_F(OtherInfoCellScreenTest, TagChipsAreTheirNamesAtSixteenPointsWithTheirModesRoom)
{
    const QFont face = UIFontExt::fontWithName(QStringLiteral("SFProText-Regular"), 16);
    // Fractional metrics are needed because the width is rounded up at the end: a name 45.3 wide
    // gives 82 with 36 added and 62 with 16.
    const QFontMetricsF metrics(face);
    const QStringList names = {"Promo", "Kategori Lebaran", "W"};
    for (const bool edit : {true, false}) {
        // A new cell for each mode, with the mode set before the tags are loaded, so nothing
        // measured in edit mode is carried over.
        auto* cell = BaseTableViewCell::create<TagsTableViewCell>();
        show(cell);
        cell->isShowAddTags = edit;
        QList<std::shared_ptr<TransactionTag>> tags;
        for (const QString& name : names)
            tags.append(tagNamed(tags.size() + 1, name));
        cell->loadData(tags);
        processEvents();
        for (int row = 0; row < names.size(); ++row) {
            const int expected = int(std::ceil(metrics.size(0, names[row]).width() + (edit ? 36 : 16)));
            EXPECT_EQ(cell->chipSize(row), QSize(expected, 36)) << names[row].toStdString() << edit;
            auto* chip = cell->collectionview()->cellForItemAtIndexPath({0, row});
            ASSERT_NE(chip, nullptr);
            auto* label = chip->findChild<LKLabel*>("lblTitle");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), names[row]);
            EXPECT_EQ(label->font().family(), face.family());
            EXPECT_EQ(label->font().pixelSize(), face.pixelSize());
            // A label narrower than its text would cut the name even if the chip had the right
            // size.
            EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(names[row]))
                << names[row].toStdString() << edit;
        }
        if (edit)
            EXPECT_NE(dynamic_cast<TagCollectionViewCell*>(cell->collectionview()->cellForItemAtIndexPath({0, 0})), nullptr);
        testsupport::saveScreenshot(cell, edit ? "other_info/tags_cell-edit_chips" : "other_info/tags_cell-read_chips");
        close();
    }
}

TEST_F(OtherInfoCellScreenTest, AttachmentsRowOffersAddBelowFiveOnly)
{
    auto* cell = BaseTableViewCell::create<PhotoListTableViewCell>();
    show(cell);
    cell->isShowAddAttachment = true;
    cell->isShowDeleteAttachment = true;
    // Photos and spreadsheets alternate, so the picture shows both an image tile and one for
    // another file.
    QList<std::shared_ptr<TransAttachment>> four;
    for (int i = 0; i < 4; ++i)
        four.append(attachmentAt(i + 1, i % 2 ? "https://files.test/doc.xlsx" : "https://files.test/photo.jpg"));
    cell->loadData(four);
    processEvents();
    // Four attachments and the add tile.
    EXPECT_EQ(cell->collectionview()->numberOfItemsInSection(0), 5);
    testsupport::saveScreenshot(cell, "other_info/photo_list_cell-four_with_add");
    four.append(attachmentAt(5, "https://files.test/five.pdf"));
    cell->loadData(four);
    EXPECT_EQ(cell->collectionview()->numberOfItemsInSection(0), 5);
    // Five files alone also make five items, so the count cannot show that the add tile is gone.
    // The cell has switched off the flag that the test turned on.
    EXPECT_FALSE(cell->isShowAddAttachment);
}

}  // namespace

// The page's numbers as it lies on the phone: the bar the top inset and 44 high, every section's
// header 56 high and no footer (a whole pixel of none for the 0.01 points given); in the tags row,
// each chip its name's width in the 16-point face and 36 for its remove icon, the add chip 100,
// all 36 high, in one 36-point row.
TEST_F(OtherInfoControllerTest, NumbersOnTheLaidOutPage)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // Done before open(), so that the page is built and laid out at this size and nothing of
        // the previous one remains.
        startOverAt(phone);
        open(1);
        platform::ui::TableView* table = page->tableview();
        // Pairs a name and an expected number with a function that measures it. The functions
        // refer to locals, so the rows must be checked within the same round.
        QList<testsupport::LaidOutNumber> rows{
            {"bar height", 44, [&] { return find<QWidget>("vTopBar", page)->height(); }},
        };
        for (int section = 0; section < page->listHeader().size(); ++section) {
            // `section` is captured by value because the loop variable is gone by the time the
            // functions run.
            rows.append({QStringLiteral("section %1 header").arg(section), 56, [&, section] { return testsupport::laidOutHeaderHeight(table, section); }});
            // The last section's footer is left out of the check.
            if (section + 1 < page->listHeader().size())
                rows.append({QStringLiteral("section %1 footer").arg(section), 0,
                             [&, section] { return testsupport::laidOutFooterHeight(table, section); }});
        }
        testsupport::expectLaidOut(rows);
        // Fetched after the table's numbers have been checked, since the lookup scrolls the page.
        auto* tagsCell = cellOf<TagsTableViewCell>(HeaderInfoType::tags);
        ASSERT_TRUE(tagsCell);
        platform::ui::CollectionView* chips = tagsCell->collectionview();
        QFont face = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
        const auto chip = [&](int row) { return chips->cellForItemAtIndexPath({0, row}); };
        // Item 0 is "Promo" and item 2 the add chip, after the draft's two tags. A name 44.2 wide
        // is rounded up first and gives 45 + 36 = 81.
        testsupport::expectLaidOut({
            {"chip width", std::ceil(QFontMetricsF(face).horizontalAdvance("Promo")) + 36, [&] { return chip(0)->width(); }},
            {"chip height", 36, [&] { return chip(0)->height(); }},
            {"add chip width", 100, [&] { return chip(2)->width(); }},
            {"add chip height", 36, [&] { return chip(2)->height(); }},
            {"chip row", 36, [&] { return chips->height(); }},
        }, 1.0);
    }
}
