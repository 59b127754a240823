/*
 * Drives a recording create form through leaving, saving, uploading, deleting and sub-editor
 * answers, and checks both what it asks of its view model and what it tells its hooks. `open()`
 * puts the form over a plain opener screen and gives it a fake view model that lists requests
 * instead of answering them. A test then takes a request off the list, runs its completion with a
 * result or an error, and reads the effect from `told`, `answers`, the top alert and the loading
 * overlay. `form` and `fake` mean nothing before `open()`, and a test that opens a second form
 * closes the first one before it.
 */
#include "support/screen_test.h"

#include "models/contact.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_expense.h"
#include "models/trx_purchase.h"
#include "models/trx_transfer.h"
#include "platform/clock.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "screens/transaction/form/base_create_controller.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "utils/notification_names.h"
#include "utils/nsstring_ext.h"
#include "utils/uiimage_ext.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

namespace {

using platform::ui::AlertController;

// Expected strings go through the same localization table as the app, so the checks compare keys
// rather than one language's wording.
QString text(const char* key)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

using FakeRequests = formtest::FakeCreateFormViewModel;

// A form on the base that answers every hook and records what it is told.
class RecordingForm : public BaseCreateController, public BaseCreateControllerProtocol {
public:
    // What the form is told goes to lists of the test, which outlive the form.
    RecordingForm(std::shared_ptr<Transaction> draft, QStringList& told, QList<SubEditorAnswer>& answers)
        : draft_(std::move(draft)), told(told), answers(answers)
    {
        // The form is its own protocol object, so the hooks live exactly as long as the controller
        // that calls them. Both bases are already constructed when this body runs, which makes
        // passing `this` sound.
        setProtocol(this);
    }

    QString titleOfCreatePage() override { return QStringLiteral("Test form"); }
    // Hands out the same shared draft the test holds. A test can therefore alter the draft after
    // the form is open, and can compare pointers to see that this very draft was sent.
    std::shared_ptr<Transaction> dataOfTransaction() override { return draft_; }
    std::optional<qint64> variantTypeOfTransaction() override { return variant; }
    void onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment) override
    {
        told << QStringLiteral("uploaded %1").arg(attachment->ID);
    }
    void onSuccessfullyDeletedAttachment(qint64 attachmentID) override { told << QStringLiteral("deleted %1").arg(attachmentID); }
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override
    {
        told << QStringLiteral("created %1").arg(document->ID);
    }
    void onFailureCreatedTransactionWithError(const platform::Error& error, int code) override
    {
        told << QStringLiteral("create failed %1 %2").arg(error.message).arg(code);
    }
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override
    {
        told << QStringLiteral("updated %1").arg(document->ID);
    }
    void onFailureUpdatedTransactionWithError(const platform::Error& error, int code) override
    {
        told << QStringLiteral("update failed %1 %2").arg(error.message).arg(code);
    }
    void isCheckSaveBefore() override { told << QStringLiteral("check before leaving"); }
    // Three states: the tests that leave this unset expect the save to go ahead just as with true,
    // and false stops it.
    std::optional<bool> isDataValid() override { return valid; }
    void releaseAllObject() override { told << QStringLiteral("release"); }
    // Comes into play for an upload only when the draft's own `UUIDString` is empty.
    std::optional<QString> getUUIDString() override { return fallbackToken; }
    // The names the form listens for. The memo notification is left out on purpose of the
    // sub-editor test, which posts it and expects no answer.
    QStringList subEditorNotifications() override
    {
        return {kNotificationSubmitCTContactDetail, kNotificationSubmitCTItemDetail};
    }
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override { answers.append(answer); }

    std::shared_ptr<Transaction> draft_;
    std::optional<qint64> variant;
    std::optional<bool> valid;
    std::optional<QString> fallbackToken;
    // References to the fixture's lists: "release" is recorded while the form is being left, and
    // the test reads it when the form may already be gone.
    QStringList& told;
    QList<SubEditorAnswer>& answers;
};

// A bare screen that gives the form something to go back to. It also stands in for a covering
// sub-editor and for another form that notifications are addressed to.
class OpenerScreen : public platform::ui::ViewController {};

// The least a save can be answered with: the hooks record nothing but the ID, so `stored(41)`
// shows up as "created 41".
std::shared_ptr<TransInvoice> stored(qint64 id)
{
    auto document = std::make_shared<TransInvoice>();
    document->ID = id;
    return document;
}

std::shared_ptr<TransAttachment> attachment(qint64 id)
{
    auto made = std::make_shared<TransAttachment>();
    made->ID = id;
    made->name = QStringLiteral("struk.jpg");
    return made;
}


// Holds the form under test, the fake that receives its requests and the lists it reports to. The
// helpers below wait for transitions themselves where a click starts one, so tests can check the
// result right after them.
class BaseCreateControllerTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // The chooser and the clock are set through static calls and would carry over into the
        // next test. The choosers also capture locals of the test body by reference, and those are
        // gone by now, so the chooser must be dropped before anything else runs.
        platform::FilePicker::setChooser({});
        platform::Clock::pin(QDateTime());
        close();
        ScreenTest::TearDown();
    }

    // Pushes a form on `draft` over an opener screen.
    RecordingForm* open(std::shared_ptr<Transaction> draft = std::make_shared<TRXTransfer>(), bool edit = false,
                        std::optional<qint64> variant = std::nullopt)
    {
        show(new OpenerScreen, Container::Navigation);
        // Emptied before the new form exists, so that in a test with two forms the second
        // comparison sees nothing the first one reported. After "created 41" and a reopen, the
        // list is exactly "updated 42".
        told.clear();
        answers.clear();
        form = new RecordingForm(std::move(draft), told, answers);
        // The variant and the edit flag are set before the push, because the bar buttons are
        // chosen from them when the form appears.
        form->variant = variant;
        form->setIsEdit(edit);
        auto vm = std::make_unique<FakeRequests>();
        // The raw pointer is taken before the move, since `vm` is empty afterwards. The form's
        // side owns the fake from then on, so `fake` must not be used once the form has been
        // closed.
        fake = vm.get();
        form->setViewModel(std::move(vm));
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    AlertController* shownAlert() const { return topAlert(); }
    // Titles in the order the alert keeps its buttons. With no alert the list is empty, so a
    // missing prompt fails the comparison instead of crashing the test.
    QStringList alertButtons() const
    {
        QStringList titles;
        if (AlertController* alert = shownAlert()) {
            for (QPushButton* button : alert->buttons())
                titles << button->text();
        }
        return titles;
    }
    void tap(const QString& title) { tapOnTopAlert(title); }
    // Clicks the real button, then lets a whole transition pass, so that either the pop or the
    // discard prompt has finished when the caller checks.
    void tapBack()
    {
        QTest::mouseClick(find<QToolButton>("btnBack"), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    bool formOnStack() const { return navigationController()->viewControllers().contains(form.data()); }
    // False also when the form is gone or has not made an overlay yet, so tests can ask at any
    // point after a save or an upload.
    bool loading() const { return form && form->loadingView() && form->loadingView()->isVisible(); }

    // Turns null by itself when the form is destroyed. That is what lets `formOnStack()` and
    // `loading()` be called after the form has been left.
    QPointer<RecordingForm> form;
    FakeRequests* fake = nullptr;
    QStringList told;
    QList<SubEditorAnswer> answers;
};

TEST_F(BaseCreateControllerTest, BarShowsTheTitleAndASaveButtonNamedForCreateOrUpdate)
{
    open();
    EXPECT_EQ(form->title(), "Test form");
    EXPECT_EQ(find<QToolButton>("btnSubmit")->text(), text("Common-Create"));
    close();
    open(std::make_shared<TRXTransfer>(), true);
    EXPECT_EQ(find<QToolButton>("btnSubmit")->text(), text("Common-UpdateEdit"));
}

// The way back is the form's own bar button at the left, in place of the bar's: the close icon
// for a form that gives a variant (whatever its value), the back arrow for one that gives none.
TEST_F(BaseCreateControllerTest, TheBackButtonIsTheCloseIconForAFormThatGivesAVariant)
{
    // The 0 case tells presence from value: a check on the number would treat 0 like no variant
    // and show "ArrowLeft", while the form must show "ic-close-white".
    const struct {
        std::optional<qint64> variant;
        const char* image;
    } cases[] = {{std::nullopt, "ArrowLeft"}, {0, "ic-close-white"}, {1, "ic-close-white"}};
    for (const auto& c : cases) {
        open(std::make_shared<TRXTransfer>(), false, c.variant);
        auto* back = qobject_cast<platform::ui::BarButton*>(form->leftBarWidget());
        ASSERT_NE(back, nullptr) << c.image;
        EXPECT_EQ(back->objectName(), QStringLiteral("btnBack"));
        EXPECT_EQ(back->imageInsets(), QMargins(-11, 0, 0, 0));
        EXPECT_FALSE(navigationController()->navigationBar()->backButton()->isVisible());
        // QIcon has no equality to test, so both icons are rendered at the same 24 by 24 size and
        // compared pixel by pixel.
        EXPECT_EQ(back->icon().pixmap(24, 24).toImage(),
                  UIImageExt::imageNamedWithColor(QString::fromLatin1(c.image), Qt::white).pixmap(24, 24).toImage())
            << c.image;
        tapBack();
        EXPECT_FALSE(formOnStack()) << c.image;
        close();
    }
}

TEST_F(BaseCreateControllerTest, AnUntouchedFormLeavesAtOnceAfterItsChecks)
{
    open();
    tapBack();
    EXPECT_FALSE(shownAlert());
    // The order counts: the form gets its check while its objects are still there, and only then
    // is told to release them.
    EXPECT_EQ(told, (QStringList{"check before leaving", "release"}));
    EXPECT_FALSE(formOnStack());
}

TEST_F(BaseCreateControllerTest, AChangedFormAsksBeforeItIsDiscarded)
{
    open();
    form->setIsValueChanged(true);
    tapBack();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->alertTitle(), text("Common-Confirmation"));
    EXPECT_EQ(shownAlert()->message(), text("Common-DiscardConfirmation"));
    EXPECT_EQ(alertButtons(), (QStringList{text("Common-No"), text("Common-Yes")}));
    screenshot("transaction/base_create-discard_prompt");
    tap(text("Common-No"));
    ASSERT_TRUE(formOnStack());
    EXPECT_TRUE(form->isValueChanged());
    // Nothing was recorded, so the check before leaving runs after the user has agreed to discard
    // and not when the prompt opens.
    EXPECT_TRUE(told.isEmpty());

    // Asking a second time shows that "No" kept the changed flag. The full list below then proves
    // that each hook ran once, not once per attempt.
    tapBack();
    tap(text("Common-Yes"));
    EXPECT_FALSE(formOnStack());
    EXPECT_EQ(told, (QStringList{"check before leaving", "release"}));
}

// The draft's class decides whether a sheet is shown, and for a purchase its fields decide which
// options are in it. A bank transfer has a single way to be created and is sent without asking.
TEST_F(BaseCreateControllerTest, SaveGoesByTheDraftsKind)
{
    const QString createNew = NSStringExt::capitalizedFirstLetterString(text("create_new"));
    const QString invoice = NSStringExt::capitalizedFirstLetterString(text("PurchaseCreate-Invoice"));
    const QString order = NSStringExt::capitalizedFirstLetterString(text("PurchaseCreate-Order"));
    const QString expenses = NSStringExt::capitalizedFirstLetterString(text("Create expenses"));
    const QString cancel = text("Common-Cancel");
    auto converted = std::make_shared<TRXPurchase>();
    // An order of origin takes the "create new" entry away: the sheet shrinks from three buttons
    // to invoice and cancel.
    converted->orderOrigin = stored(7);
    auto purchaseOrder = std::make_shared<TRXPurchase>();
    // Variant 1 makes the same class a purchase order. The plain purchase in the table keeps its
    // default and is offered the invoice option instead.
    purchaseOrder->variantType = 1;
    const struct {
        const char* name;
        std::shared_ptr<Transaction> draft;
        QStringList sheet;  // empty: sent at once
    } cases[] = {
        {"bank transfer", std::make_shared<TRXTransfer>(), {}},
        {"expense", std::make_shared<TRXExpense>(), {createNew, expenses, cancel}},
        {"purchase invoice", std::make_shared<TRXPurchase>(), {createNew, invoice, cancel}},
        {"invoice from an order", converted, {invoice, cancel}},
        {"purchase order", purchaseOrder, {createNew, order, cancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.draft);
        form->btnSubmitDidSelect();
        advance(platform::ui::Window::kTransitionMs);
        if (c.sheet.isEmpty()) {
            EXPECT_FALSE(shownAlert());
            ASSERT_EQ(fake->saves.size(), 1);
            EXPECT_EQ(form->createType(), "");
        } else {
            EXPECT_EQ(alertButtons(), c.sheet);
            // Showing the sheet must not send anything yet. The option tapped next is the last one
            // before Cancel: index 1 of {createNew, invoice, cancel}, index 0 of {invoice,
            // cancel}.
            EXPECT_TRUE(fake->saves.isEmpty());
            // The picked option names the create; its text is the one looked up.
            tap(c.sheet[c.sheet.size() - 2]);
            ASSERT_EQ(fake->saves.size(), 1);
            // Compared in lower case because the button titles had their first letter capitalized,
            // and only the wording has to agree.
            EXPECT_EQ(form->createType().toLower(), c.sheet[c.sheet.size() - 2].toLower());
        }
        EXPECT_FALSE(fake->saves[0].edit);
        // Pointer equality: the view model gets the very draft the form was opened with, not a
        // copy.
        EXPECT_EQ(fake->saves[0].draft, c.draft);
        close();
    }
}

TEST_F(BaseCreateControllerTest, CancelInTheOptionSheetSendsNothing)
{
    open(std::make_shared<TRXExpense>());
    form->btnSubmitDidSelect();
    advance(platform::ui::Window::kTransitionMs);
    tap(text("Common-Cancel"));
    EXPECT_TRUE(fake->saves.isEmpty());
    // The overlay belongs to a running request. One put up along with the sheet would stay forever
    // after Cancel, as no completion would come to remove it.
    EXPECT_FALSE(loading());
}

TEST_F(BaseCreateControllerTest, AnInvalidFormSendsNothingAndShowsNoOverlay)
{
    open();
    form->valid = false;
    QTest::mouseClick(find<QToolButton>("btnSubmit"), Qt::LeftButton);
    EXPECT_TRUE(fake->saves.isEmpty());
    EXPECT_FALSE(loading());
    // The same form is made valid and saved again, which shows that a refused save leaves nothing
    // behind that blocks the next one.
    form->valid = true;
    QTest::mouseClick(find<QToolButton>("btnSubmit"), Qt::LeftButton);
    EXPECT_EQ(fake->saves.size(), 1);
}

TEST_F(BaseCreateControllerTest, CreateAndUpdateTellTheFormUnderTheOverlay)
{
    open();
    form->btnSubmitDidSelect();
    EXPECT_TRUE(loading());
    // `takeFirst()` removes the request before its completion runs. A completion that leads to a
    // new save therefore leaves just that new one in the list.
    fake->saves.takeFirst().completion(stored(41), std::nullopt);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(loading());
    EXPECT_EQ(told, QStringList{"created 41"});
    close();

    open(std::make_shared<TRXTransfer>(), true);
    form->btnSubmitDidSelect();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves[0].edit);
    fake->saves.takeFirst().completion(stored(42), std::nullopt);
    // No time is advanced here, so the form has to be told within the completion itself and not
    // after the overlay's transition.
    EXPECT_EQ(told, QStringList{"updated 42"});
}

TEST_F(BaseCreateControllerTest, AFailedSaveShowsTheMessageThenTellsTheForm)
{
    open();
    form->btnSubmitDidSelect();
    fake->saves.takeFirst().completion(nullptr, formtest::failure(422, "Refund from can't be blank"));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(loading());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->alertTitle(), text("Common-Warning"));
    EXPECT_EQ(shownAlert()->message(), "Refund from can't be blank");
    // The hook has been called although the alert is still up: telling the form does not wait for
    // the user to dismiss the message. The trailing 422 is the error's code passed through
    // unchanged.
    EXPECT_EQ(told, QStringList{"create failed Refund from can't be blank 422"});
}

// A save whose answer was lost to the time-out may have been stored: Retry sends the same draft
// again, token and all, so the service answers with the document it stored the first time.
TEST_F(BaseCreateControllerTest, RetryAfterATimeOutResendsTheSameDraft)
{
    auto draft = std::make_shared<TRXTransfer>();
    // Copied before the save. The draft is shared, so comparing its token with itself later would
    // pass even if a retry had given it a new one.
    const QString token = draft->UUIDString;
    open(draft);
    form->btnSubmitDidSelect();
    fake->saves.takeFirst().completion(nullptr, formtest::failure(platform::NetworkErrorCode::kTimedOut, "The request timed out."));
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(shownAlert());
    // This button is what sets the time-out apart. The retry goes out as a fresh entry, and since
    // the first request was taken off the list, a size of 1 below means exactly one resend.
    EXPECT_NE(shownAlert()->buttonWithTitle(text("Common-Retry")), nullptr);
    tap(text("Common-Retry"));
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_EQ(fake->saves[0].draft, draft);
    EXPECT_EQ(fake->saves[0].draft->UUIDString, token);
    fake->saves.takeFirst().completion(stored(43), std::nullopt);
    // Only the last entry is checked, because the first, failed attempt may have been recorded
    // before it.
    EXPECT_EQ(told.last(), "created 43");
}

TEST_F(BaseCreateControllerTest, PicturesAreNamedAndTypedAsTheJpegTheyAreSentAs)
{
    // 31 January 2024, 13:45:07 in UTC+7.
    platform::Clock::pin(QDateTime(QDate(2024, 1, 31), QTime(6, 45, 7), QTimeZone::utc()));
    // Takes the two underscore-separated fields after the prefix from the helper that names
    // pictures. The seconds that follow them are worked out separately below.
    const QString stamp =
        AttachmentSource::imageFileName(platform::Clock::now(), "x", false).section('_', 1, 2);
    const QString seconds = QString::number(platform::Clock::now().toSecsSinceEpoch());
    // Midnight UTC of that day is 1706659200, and 6:45:07 adds 24307 seconds. The count is the
    // same in any time zone, while the stamp before it depends on the zone used.
    EXPECT_EQ(seconds, "1706683507");
    // Width and height differ, so a swapped or rescaled picture would fail the size check after
    // decoding.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The extension keeps the library's own spelling only if it already means JPEG: "IMG_1.JPG"
    // gives "jpg" and "IMG_2.jpeg" stays "jpeg". A PNG or an item without an address becomes
    // "jpg", so the name always agrees with the bytes sent.
    const struct {
        const char* name;
        ImagePickerResult::Source source;
        const char* reference;
        const char* extension;
    } cases[] = {
        // A camera shot is JPEG: never ".png" and "image/png".
        {"camera shot", ImagePickerResult::Source::Camera, "", "jpg"},
        {"library JPG", ImagePickerResult::Source::PhotoLibrary, "file:///photos/IMG_1.JPG", "jpg"},
        {"library jpeg", ImagePickerResult::Source::PhotoLibrary, "file:///photos/IMG_2.jpeg", "jpeg"},
        {"library PNG, sent as JPEG", ImagePickerResult::Source::PhotoLibrary, "file:///photos/screen.png", "jpg"},
        {"library item without address", ImagePickerResult::Source::PhotoLibrary, "", "jpg"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePickerResult result;
        result.source = c.source;
        result.originalImage = picture;
        result.editedImage = picture;
        result.referenceURL = QUrl(QString::fromLatin1(c.reference));
        form->imagePickerControllerDidFinishPickingMediaWithInfo(result);
        // Lets queued work run, after which the form accepts another picture. Without it the next
        // case in the loop would be ignored as a second picture from the same picker.
        advance(0);
        ASSERT_EQ(fake->uploads.size(), 1);
        const FakeRequests::Upload upload = fake->uploads.takeFirst();
        EXPECT_EQ(upload.fileName, QStringLiteral("IMG_%1_%2.%3").arg(stamp, seconds, QString::fromLatin1(c.extension)));
        EXPECT_EQ(upload.mimeType, "image/jpeg");
        // FF D8 FF opens every JPEG stream. This checks the data itself, since the name and the
        // type could claim JPEG over PNG bytes.
        EXPECT_TRUE(upload.data.startsWith("\xFF\xD8\xFF"));
        EXPECT_EQ(QImage::fromData(upload.data).size(), picture.size());
    }
    // Any other source uploads nothing.
    form->imagePickerControllerDidFinishPickingMediaWithInfo(ImagePickerResult{});
    // The last pass of the loop ended its wait, so it is the source that stops this result and not
    // the guard against a second picture.
    EXPECT_TRUE(fake->uploads.isEmpty());
}

TEST_F(BaseCreateControllerTest, ASecondPictureBeforeThePickerClosedIsIgnored)
{
    open();
    ImagePickerResult result;
    result.source = ImagePickerResult::Source::Camera;
    result.editedImage = QImage(8, 8, QImage::Format_RGB32);
    result.editedImage.fill(Qt::red);
    // Both calls come without a turn of the event loop between them, as from a double tap. The
    // guard is lifted by queued work, so after `advance(0)` a third call uploads again and the
    // count goes from 1 to 2.
    form->imagePickerControllerDidFinishPickingMediaWithInfo(result);
    form->imagePickerControllerDidFinishPickingMediaWithInfo(result);
    EXPECT_EQ(fake->uploads.size(), 1);
    advance(0);
    form->imagePickerControllerDidFinishPickingMediaWithInfo(result);
    EXPECT_EQ(fake->uploads.size(), 2);
}

TEST_F(BaseCreateControllerTest, UploadsCarryTheDraftsTokenOrTheFormsFallback)
{
    auto draft = std::make_shared<TRXTransfer>();
    draft->UUIDString = QStringLiteral("DRAFT-TOKEN");
    open(draft);
    // Set before both uploads, so the first one shows that the draft's token wins when the two are
    // present.
    form->fallbackToken = QStringLiteral("FORM-TOKEN");
    form->uploadAttachmentWithData("a", "a.pdf", "application/pdf");
    // Changes the draft the open form already holds. The token must be read at each upload; one
    // remembered from opening would send "DRAFT-TOKEN" twice.
    draft->UUIDString = QString();
    form->uploadAttachmentWithData("b", "b.pdf", "application/pdf");
    ASSERT_EQ(fake->uploads.size(), 2);
    EXPECT_EQ(fake->uploads[0].token, "DRAFT-TOKEN");
    EXPECT_EQ(fake->uploads[1].token, "FORM-TOKEN");
}

TEST_F(BaseCreateControllerTest, AnUploadChangesTheFormOnlyWhenItSucceeds)
{
    open();
    form->uploadAttachmentWithData("a", "a.pdf", "application/pdf");
    EXPECT_TRUE(loading());
    fake->uploads.takeFirst().completion(nullptr, formtest::failure(500, "Upload failed"));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(loading());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Upload failed");
    EXPECT_FALSE(form->isValueChanged());
    EXPECT_TRUE(told.isEmpty());
    // Dismissed here so that the alert read at the end of the test can only be the discard prompt.
    tap(text("Common-OK"));

    form->uploadAttachmentWithData("a", "a.pdf", "application/pdf");
    fake->uploads.takeFirst().completion(attachment(71), std::nullopt);
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(told, QStringList{"uploaded 71"});
    // Now leaving asks first.
    tapBack();
    EXPECT_EQ(alertButtons(), (QStringList{text("Common-No"), text("Common-Yes")}));
}

TEST_F(BaseCreateControllerTest, DeletingAskesThenGoesByNewOrStoredDocument)
{
    open();
    form->shouldDeleteAttachment(attachment(5));
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->alertTitle(), text("TransactionCreate-DeleteAttachment"));
    EXPECT_EQ(shownAlert()->message(), text("TransactionCreate-DeleteAttachmentPrompt"));
    tap(text("Common-No"));
    EXPECT_TRUE(fake->deletes.isEmpty());

    // A new document: the upload is deleted first; a failure keeps it.
    form->shouldDeleteAttachment(attachment(5));
    advance(platform::ui::Window::kTransitionMs);
    tap(text("Common-Yes"));
    ASSERT_EQ(fake->deletes.size(), 1);
    EXPECT_EQ(fake->deletes[0].ID, 5);
    EXPECT_TRUE(loading());
    fake->deletes.takeFirst().completion(formtest::failure(platform::NetworkErrorCode::kNotConnected, "Offline"));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(told.isEmpty());
    EXPECT_FALSE(form->isValueChanged());
    tap(text("Common-OK"));
    // Goes straight to the deletion; the question belongs to `shouldDeleteAttachment`. It also
    // shows that the attachment can be deleted again after a failed attempt.
    form->deleteAttachmentWithID(5);
    fake->deletes.takeFirst().completion(std::nullopt);
    EXPECT_EQ(told, QStringList{"deleted 5"});
    EXPECT_TRUE(form->isValueChanged());
    close();

    // A stored document: nothing is sent, the update leaves the file out.
    open(std::make_shared<TRXTransfer>(), true);
    // Edit mode tells the form at once, with no request and no completion to wait for. The change
    // still counts, so that leaving would ask and the update is worth saving.
    form->deleteAttachmentWithID(6);
    EXPECT_TRUE(fake->deletes.isEmpty());
    EXPECT_EQ(told, QStringList{"deleted 6"});
    EXPECT_TRUE(form->isValueChanged());
}

TEST_F(BaseCreateControllerTest, TheSourceSheetOffersCameraLibraryAndDocuments)
{
    QTemporaryDir folder;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString photo = folder.filePath("photo.png");
    ASSERT_TRUE(picture.save(photo));
    // The '#' and the space are chosen for what they do in an address: '#' starts a fragment and a
    // space is written as %20. A name read from the raw address would be cut at "nota" or show the
    // escape.
    const QString document = folder.filePath("nota#12 toko.pdf");
    {
        // The block ends the file's life, which flushes and closes it before the form reads it by
        // path.
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n");
    }
    QList<platform::FilePicker::Kind> asked;
    QString answer;
    // Answers at once with whatever `answer` holds at that moment, so one chooser serves the whole
    // test. The kinds asked for are collected in order and compared at the end.
    platform::FilePicker::setChooser([&](QWidget*, platform::FilePicker::Kind kind, std::function<void(const QString&)> done) {
        asked.append(kind);
        done(answer);
    });
    open();
    form->showAttachmentPickerOption();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(alertButtons(), (QStringList{text("ProductCreate-TakePhoto"), text("TransactionCreate-PhotoVideoLibrary"),
                                           text("TransactionCreate-Document"), text("Common-Cancel")}));
    screenshot("transaction/base_create-attachment_sources");

    tap(text("ProductCreate-TakePhoto"));
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), text("TransactionCreate-NoCamera"));
    tap(text("Common-OK"));
    // Without a camera the form explains itself and does not fall back to the file chooser.
    EXPECT_TRUE(asked.isEmpty());

    answer = photo;
    form->showAttachmentPickerOption();
    advance(platform::ui::Window::kTransitionMs);
    tap(text("TransactionCreate-PhotoVideoLibrary"));
    ASSERT_EQ(fake->uploads.size(), 1);
    // The file on disk is a PNG, so the library route converts it, whereas the document route
    // below leaves its bytes alone.
    EXPECT_EQ(fake->uploads[0].mimeType, "image/jpeg");
    EXPECT_TRUE(fake->uploads[0].fileName.endsWith(".jpg"));
    advance(0);

    // A document goes as it is, under its file name as the user sees it (no escapes of its address).
    answer = document;
    form->showAttachmentPickerOption();
    advance(platform::ui::Window::kTransitionMs);
    tap(text("TransactionCreate-Document"));
    // The picture's upload was left in the list, so the document is the second entry, at index 1.
    ASSERT_EQ(fake->uploads.size(), 2);
    EXPECT_EQ(fake->uploads[1].fileName, "nota#12 toko.pdf");
    EXPECT_EQ(fake->uploads[1].mimeType, "application/pdf");
    EXPECT_TRUE(fake->uploads[1].data.startsWith("%PDF"));
    EXPECT_EQ(asked, (QList<platform::FilePicker::Kind>{platform::FilePicker::Kind::Images,
                                                         platform::FilePicker::Kind::ImagesAndPdf}));

    // A file that cannot be read is said so and nothing is sent.
    form->documentPickerDidPickDocumentAtURL(QUrl::fromLocalFile(folder.filePath("gone.pdf")));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(fake->uploads.size(), 2);
    // The null check turns a missing alert into a failed comparison with an empty title rather
    // than a crash.
    EXPECT_EQ(shownAlert() ? shownAlert()->alertTitle() : QString(), text("Common-Warning"));
}

TEST_F(BaseCreateControllerTest, APictureThatCannotBeReadIsSaidSoInTheAppsWords)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath("struk.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Begins like a JPEG and is named like one, but cannot be decoded. Judging by the extension or
    // the first two bytes would let it through.
    broken.write("\xff\xd8 not a picture after all");
    broken.close();
    platform::FilePicker::setChooser([&broken](QWidget*, platform::FilePicker::Kind, std::function<void(const QString&)> done) {
        done(broken.fileName());
    });
    open();
    form->presentPhotoLibrary();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(fake->uploads.isEmpty());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), platform::localized("ProductCreate-NotAPicture", "Product"));
}

TEST_F(BaseCreateControllerTest, SubEditorAnswersReachTheFormInOrderWhileItIsOnTheStack)
{
    open();
    auto& center = platform::NotificationCenter::defaultCenter();
    auto contact = std::make_shared<Contact>();
    contact->ID = 12;
    auto line = std::make_shared<TransItem>();
    // The expense-line editor posts the contact first, then the line.
    center.post(kNotificationSubmitCTContactDetail, form, {{NotificationKey::kContact, QVariant::fromValue(contact)}});
    // The second argument is the form the answer is meant for, and the form takes only what is
    // addressed to it.
    center.post(kNotificationSubmitCTItemDetail, form, {{NotificationKey::kItem, QVariant::fromValue(line)}});
    // A null value clears the field; a missing key leaves it alone.
    center.post(kNotificationSubmitCTContactDetail, form, {{NotificationKey::kContact, QVariant()}});
    center.post(kNotificationSubmitCTContactDetail, form, {});
    center.post(kNotificationSubmitCTMemo, form, {{NotificationKey::kMemo, QStringLiteral("not observed")}});
    // An answer not sent to this form (another form's editor, anyone posting the name) is no answer.
    OpenerScreen otherForm;
    center.post(kNotificationSubmitCTContactDetail, &otherForm, {{NotificationKey::kContact, QVariant::fromValue(contact)}});
    center.post(kNotificationSubmitCTItemDetail, nullptr, {{NotificationKey::kItem, QVariant::fromValue(line)}});
    // Seven notifications were posted and four count: the contact, the line, the null contact and
    // the one without a key. The memo, the one for the other form and the one for nobody are
    // dropped.
    ASSERT_EQ(answers.size(), 4);
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(answers[0].name(), kNotificationSubmitCTContactDetail);
    EXPECT_EQ(answers[0].record<Contact>(NotificationKey::kContact), contact);
    EXPECT_EQ(answers[1].name(), kNotificationSubmitCTItemDetail);
    EXPECT_EQ(answers[1].record<TransItem>(NotificationKey::kItem), line);
    // Two levels to read: the optional says whether the key was sent with a fitting kind, and the
    // pointer inside may still be null. Here it holds null, meaning "clear"; an empty optional
    // means "leave as it is".
    const auto cleared = answers[2].record<Contact>(NotificationKey::kContact);
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(*cleared, nullptr);
    EXPECT_FALSE(answers[3].record<Contact>(NotificationKey::kContact).has_value());
    // A value of another kind is no answer.
    EXPECT_FALSE(answers[1].record<Contact>(NotificationKey::kItem).has_value());

    // Covered by a sub-editor the form still listens; each appearance registers once.
    auto* editor = new OpenerScreen;
    navigationController()->pushViewController(editor, false);
    center.post(kNotificationSubmitCTItemDetail, form, {{NotificationKey::kItem, QVariant::fromValue(line)}});
    navigationController()->popViewController(false);
    processEvents();
    center.post(kNotificationSubmitCTItemDetail, form, {{NotificationKey::kItem, QVariant::fromValue(line)}});
    // Four answers before, one while covered and one after coming back make 6. Registering again
    // on each appearance without dropping the old registration would deliver the last post twice
    // and give 7.
    EXPECT_EQ(answers.size(), 6);

    // Off the stack it hears nothing more.
    navigationController()->popViewController(false);
    processEvents();
    const qsizetype heard = answers.size();
    center.post(kNotificationSubmitCTItemDetail, form, {{NotificationKey::kItem, QVariant::fromValue(line)}});
    EXPECT_EQ(answers.size(), heard);
    // `form` may already be null here, so an unchanged count alone proves little. No observer left
    // on the name shows that leaving the stack really ended the registration.
    EXPECT_EQ(center.observerCount(kNotificationSubmitCTItemDetail), 0);
}

}  // namespace
