/*
 * Drives BaseCreateSaleController through a minimal sales form and checks what comes out of it:
 * save requests, uploads, banners and opened links. The fixture pushes the form onto a navigation
 * stack with a fake view model that keeps requests in lists, so a test reads fake->saves or
 * fake->uploads and runs a stored completion itself when it wants an answer. What the form hears
 * back through its protocol lands in the fixture's told list. The view model has to be set before
 * the push, and the chooser and opener hooks are static, so TearDown resets them.
 */
#include "support/screen_test.h"
#include "ui/screens/transaction/table/sub_form_test_support.h"

#include "components/lk_notification_view.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "screens/transaction/table/base_create_sale_controller.h"
#include "support/records.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "utils/constants_page_size.h"
#include "utils/nsstring_ext.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

using platform::ui::AlertController;
using FakeRequests = formtest::FakeCreateFormViewModel;

using subformtest::text;
// Builds the title as a sheet button shows it, with the first letter raised. createType() holds
// the plain text instead, so compare it with text(key) or capitalize it first.
QString capital(const char* key)
{
    return NSStringExt::capitalizedFirstLetterString(text(key));
}

// A sales form on the base, as the table forms set it up: protocol and mode before loading.
class SalesForm : public BaseCreateSaleController, public BaseCreateControllerProtocol {
public:
    // The list is kept by reference and belongs to the fixture, so it has to outlive the form that
    // writes to it.
    explicit SalesForm(std::shared_ptr<Transaction> draft, QStringList& told) : draft_(std::move(draft)), told(told)
    {
        // The form answers its own base's questions, so the protocol pointer lives exactly as long
        // as the controller that holds it.
        setProtocol(this);
    }
    QString titleOfCreatePage() override { return QStringLiteral("Sales form"); }
    std::shared_ptr<Transaction> dataOfTransaction() override { return draft_; }
    // Fixed at 0 whatever the draft says. The tests with variants 1, 2 and 3 still expect order
    // and quote texts, so those have to come from the draft's own variantType.
    std::optional<qint64> variantTypeOfTransaction() override { return 0; }
    void onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment) override
    {
        told << QStringLiteral("uploaded %1").arg(attachment->ID);
    }
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override
    {
        told << QStringLiteral("created %1").arg(document->ID);
    }

    std::shared_ptr<Transaction> draft_;
    QStringList& told;
};

// An empty root for the navigation stack, so that the form is a pushed page with something beneath
// it.
class OpenerScreen : public platform::ui::ViewController {};

// An origin of 0 means none, and its pointer stays null. salesDraft(0, 5) is an invoice made from
// order 5, while salesDraft(0, 0, 6) is an invoice made from quote 6.
std::shared_ptr<TRXInvoiceSales> salesDraft(qint64 variant, qint64 orderOrigin = 0, qint64 quoteOrigin = 0)
{
    auto draft = std::make_shared<TRXInvoiceSales>();
    draft->variantType = variant;
    if (orderOrigin) {
        draft->orderOrigin = std::make_shared<TransInvoice>();
        draft->orderOrigin->ID = orderOrigin;
    }
    if (quoteOrigin) {
        draft->quoteOrigin = std::make_shared<TransInvoice>();
        draft->quoteOrigin->ID = quoteOrigin;
    }
    return draft;
}

class BaseCreateSaleControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The signed-in role decides whether submitting shows the save sheet. The owner gets it;
        // the approval test signs in again before it opens a form.
        testsupport::signInAs({"owner"});
    }
    void TearDown() override
    {
        // Both hooks are static, and the tests' lambdas capture local variables by reference. Left
        // in place, they would point at variables that are gone once the test body returns.
        platform::FilePicker::setChooser({});
        BaseViewController::setWebPageOpener({});
        close();
        ScreenTest::TearDown();
    }

    // Shows a new form for the draft and returns it loaded. Tests with several cases call it once
    // per case, so form, fake and told then describe the latest form.
    SalesForm* open(std::shared_ptr<Transaction> draft)
    {
        show(new OpenerScreen, Container::Navigation);
        told.clear();
        form = new SalesForm(std::move(draft), told);
        auto vm = std::make_unique<FakeRequests>();
        // The plain pointer has to be taken before the move, because vm is empty afterwards.
        fake = vm.get();
        form->setViewModel(std::move(vm));
        // Pushed without animation, so handling the pending events is enough and no transition
        // time has to pass.
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    AlertController* shownAlert() const { return subformtest::shownAlert(window()); }
    QStringList alertButtons() const { return subformtest::alertButtons(window()); }
    // Waits out the transition after the click, so that the sheet is gone and the choice has taken
    // effect. A failed assertion here leaves only this helper; the calling test runs on.
    void tap(const QString& title)
    {
        ASSERT_TRUE(shownAlert()) << title.toStdString();
        QTest::mouseClick(shownAlert()->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // Flattens the labels of all banners into one list, titles and messages mixed, so callers look
    // for a text with contains and do not rely on its position.
    QStringList bannerTexts() const
    {
        QStringList texts;
        for (const LKNotificationView* banner : form->arrNotification()) {
            for (const QLabel* label : banner->findChildren<QLabel*>())
                texts << label->text();
        }
        return texts;
    }

    // Turns null by itself when the window takes the form down, whereas fake below would be left
    // dangling.
    QPointer<SalesForm> form;
    // Owned by the form through setViewModel, so it is valid only until that form is destroyed.
    FakeRequests* fake = nullptr;
    QStringList told;
};

// A fresh document gets four buttons. An invoice or order made from another document gets two: its
// kind and cancel. The variants are 0 for invoice, 1 for order and 2 for quote.
TEST_F(BaseCreateSaleControllerTest, ANewSalesDocumentOffersTheSaveChoicesOfItsKind)
{
    const QString cancel = text("Common-Cancel");
    const struct {
        const char* name;
        std::shared_ptr<TRXInvoiceSales> draft;
        QStringList sheet;
    } cases[] = {
        {"invoice", salesDraft(0), {capital("create_new"), capital("create_send"), capital("SalesCreate-Invoice"), cancel}},
        {"order", salesDraft(1), {capital("create_new"), capital("create_send"), capital("SalesCreate-Order"), cancel}},
        {"quote", salesDraft(2), {capital("create_new"), capital("create_send"), capital("SalesCreate-Quote"), cancel}},
        {"invoice from an order", salesDraft(0, 5), {capital("SalesCreate-Invoice"), cancel}},
        {"invoice from a quote", salesDraft(0, 0, 6), {capital("SalesCreate-Invoice"), cancel}},
        {"order from a quote", salesDraft(1, 0, 6), {capital("SalesCreate-Order"), cancel}},
        // A quote always offers every choice.
        {"quote with an origin", salesDraft(2, 5), {capital("create_new"), capital("create_send"), capital("SalesCreate-Quote"), cancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.draft);
        form->btnSubmitDidSelect();
        // The sheet slides in, so its buttons are read after the transition. Submitting alone must
        // not have saved anything by then.
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(alertButtons(), c.sheet);
        EXPECT_TRUE(fake->saves.isEmpty());
        if (QString(c.name) == "invoice")
            screenshot("transaction/base_create_sale-save_choices");
        // Each choice names the create with its plain text; the sales form compares that after success.
        const QString first = c.sheet.first();
        // The first button is "create_new" on the long sheets and the kind's own text on the short
        // ones, so this one tap covers both sorts of choice.
        tap(first);
        ASSERT_EQ(fake->saves.size(), 1);
        EXPECT_FALSE(fake->saves[0].edit);
        // Compares pointers: the request has to carry the very draft the form was given, not a
        // copy.
        EXPECT_EQ(fake->saves[0].draft, c.draft);
        EXPECT_EQ(NSStringExt::capitalizedFirstLetterString(form->createType()), first);
        EXPECT_TRUE(form->createType() == text("create_new") || form->createType() == BaseCreateSaleController::kindText(c.draft->variantType));
        // Plays the server's part with a default document and no error. Its ID is 0, which is why
        // the form reports "created 0".
        fake->saves.takeFirst().completion(std::make_shared<TransInvoice>(), std::nullopt);
        EXPECT_EQ(told, QStringList{"created 0"});
        close();
    }
}

// With this permission submitting skips the sheet and saves straight away, under the kind's text.
TEST_F(BaseCreateSaleControllerTest, SalesThatNeedApprovalAreCreatedAtOnceAsTheirKind)
{
    testsupport::signInAs({"sales", "require_sales_approval"});
    const struct {
        qint64 variant;
        const char* kind;
    } cases[] = {{0, "SalesCreate-Invoice"}, {1, "SalesCreate-Order"}, {2, "SalesCreate-Quote"}, {3, "SalesCreate-Order"}};
    // Variant 3 shares the order text with variant 1. The requests are left unanswered, since only
    // the request and createType() matter here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        open(salesDraft(c.variant));
        form->btnSubmitDidSelect();
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_FALSE(shownAlert());
        ASSERT_EQ(fake->saves.size(), 1);
        EXPECT_EQ(form->createType(), text(c.kind));
        close();
    }
}

// A purchase is not a sales draft, so submitting a new one does nothing: no sheet and no request.
TEST_F(BaseCreateSaleControllerTest, ANewDraftOfAnotherKindIsNotSavedHere)
{
    open(std::make_shared<TRXPurchase>());
    form->btnSubmitDidSelect();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(fake->saves.isEmpty());
    close();

    // A stored document of any kind is updated.
    open(std::make_shared<TRXPurchase>());
    // The draft is of the same type as before and only this flag differs. It is set after loading,
    // so the form has to look at it when submitting, and the save comes without a sheet.
    form->setIsEdit(true);
    form->btnSubmitDidSelect();
    ASSERT_EQ(fake->saves.size(), 1);
    EXPECT_TRUE(fake->saves[0].edit);
}

TEST_F(BaseCreateSaleControllerTest, DocumentsGoUnderTheirPlainNameUpToTheSizeLimit)
{
    QTemporaryDir folder;
    // Makes a file of an exact byte count: a nine-byte PDF header, then resize fills the rest with
    // zeros. The full path is returned, and the file closes when the lambda ends.
    const auto sized = [&folder](const QString& name, qint64 size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.resize(size);
        return file.fileName();
    };
    // Quotes and tabs are dropped, not replaced, and spaces stay: it's<tab>done.pdf becomes
    // itsdone.pdf. The limit itself is still accepted; one byte more is refused.
    const struct {
        QString path;
        const char* name;  // nothing: refused with the banner
    } cases[] = {
        {sized("nota \"final\".pdf", 64), "nota final.pdf"},
        {sized("it's\tdone.pdf", 64), "itsdone.pdf"},
        {sized("limit.pdf", kMaxImageFileSize), "limit.pdf"},
        {sized("over.pdf", kMaxImageFileSize + 1), nullptr},
    };
    QString answer;
    // Answers at once, inside the call, so the result can be checked right after
    // presentDocumentBrowser(). The path is read through the reference, which lets the loop change
    // the file without a new chooser.
    platform::FilePicker::setChooser([&answer](QWidget*, platform::FilePicker::Kind, std::function<void(const QString&)> done) {
        done(answer);
    });
    open(salesDraft(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        answer = c.path;
        // One form serves all the cases, so earlier uploads are cleared and the banners are
        // counted from where they stood.
        fake->uploads.clear();
        const qsizetype banners = form->arrNotification().size();
        form->presentDocumentBrowser();
        if (!c.name) {
            EXPECT_TRUE(fake->uploads.isEmpty());
            ASSERT_EQ(form->arrNotification().size(), banners + 1);
            EXPECT_TRUE(bannerTexts().contains(text("File size is too big")));
            continue;
        }
        ASSERT_EQ(fake->uploads.size(), 1);
        EXPECT_EQ(fake->uploads[0].fileName, c.name);
        EXPECT_EQ(fake->uploads[0].mimeType, "application/pdf");
        // The token is the draft's UUID, which ties the upload to this draft.
        EXPECT_EQ(fake->uploads[0].token, form->draft_->UUIDString);
    }
}

// The address is decoded before its last part is taken: ..%2F..%2Fetc%2Fpasswd becomes
// ../../etc/passwd and leaves passwd. A backslash (%5C) separates as well. When nothing usable
// remains, as with .. or two quotes, the name falls back to "attachment".
TEST_F(BaseCreateSaleControllerTest, ADocumentNameIsItsBaseNameWithoutSeparatorsQuotesOrControls)
{
    const struct {
        const char* address;
        const char* name;
    } cases[] = {
        {"file:///tmp/scan%20one.pdf", "scan one.pdf"},
        {"file:///tmp/..%2F..%2Fetc%2Fpasswd", "passwd"},
        {"file:///tmp/a%5Cb%5Cc.png", "c.png"},
        {"file:///tmp/%22q%22%0D%0Aname.pdf", "qname.pdf"},
        {"file:///tmp/..", "attachment"},
        {"file:///tmp/%22%22", "attachment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(BaseCreateSaleController::attachmentNameOfDocument(QUrl(QString::fromLatin1(c.address))),
                  QString::fromUtf8(c.name));
    }
}

TEST_F(BaseCreateSaleControllerTest, PhotosGoAsJpegAndAreRefusedOverTheLimit)
{
    open(salesDraft(0));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ImagePickerResult shot;
    shot.source = ImagePickerResult::Source::Camera;
    shot.editedImage = picture;
    form->imagePickerControllerDidFinishPickingMediaWithInfo(shot);
    advance(0);
    ASSERT_EQ(fake->uploads.size(), 1);
    // The middle of the name is left open; only the prefix and the extension are fixed.
    EXPECT_TRUE(fake->uploads[0].fileName.startsWith("IMG_"));
    EXPECT_TRUE(fake->uploads[0].fileName.endsWith(".jpg"));
    EXPECT_EQ(fake->uploads[0].mimeType, "image/jpeg");
    // These three bytes open a JPEG stream, so the data really was encoded and not just labelled.
    EXPECT_TRUE(fake->uploads[0].data.startsWith("\xFF\xD8\xFF"));
    fake->uploads.clear();

    // Noise does not compress: this picture's JPEG at quality 0.7 is well over the limit.
    QImage noise(4800, 4800, QImage::Format_RGB32);
    // A fixed seed gives the same pixels on each run, so the encoded size below does not vary.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    {
        // Encodes the picture here first to prove the premise. Without it, an empty upload list
        // could have some other cause than the size.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(noise.save(&buffer, "JPEG", 70));
        ASSERT_GT(encoded.size(), kMaxImageFileSize);
    }
    shot.editedImage = noise;
    form->imagePickerControllerDidFinishPickingMediaWithInfo(shot);
    advance(0);
    EXPECT_TRUE(fake->uploads.isEmpty());
    EXPECT_TRUE(bannerTexts().contains(text("File size is too big")));
    // The picker has gone all the same: the next photo is taken.
    shot.editedImage = picture;
    form->imagePickerControllerDidFinishPickingMediaWithInfo(shot);
    // The list was empty after the refusal, so this one upload belongs to the last photo.
    EXPECT_EQ(fake->uploads.size(), 1);
}

TEST_F(BaseCreateSaleControllerTest, OnlyWebLinksOpenInTheInAppBrowser)
{
    QList<QUrl> opened;
    // Stands in for the browser and keeps the address, so a link that is let through is counted
    // and no page is loaded.
    BaseViewController::setWebPageOpener([&opened](platform::ui::ViewController*, const QUrl& url, bool hideAddressBar) {
        EXPECT_TRUE(hideAddressBar);
        opened << url;
    });
    open(salesDraft(0));
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://files.lekora.test/a/scan.pdf", true},
        {"http://files.lekora.test/b.png", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///no-host", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        auto attachment = std::make_shared<TransAttachment>();
        attachment->downloadURLStr = QString::fromLatin1(c.link);
        form->shouldSelectAttachment(attachment);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
    }
}

}  // namespace
