// The older document viewer: its bar buttons by kind, the load spinner, a picture saved to the
// photo library behind the dark overlay, the export picker and the share sheet at the close button.
#include "viewer_test_support.h"

#include "components/base_view_controller.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/toast.h"
#include "screens/transaction/viewer/downloadable_web_view.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using platform::MainQueue;

namespace {

// Presents the viewer over a plain controller and waits until the transition is over, so that a
// test can click its buttons at once.
class DownloadableWebScreen : public ViewerScreenTest {
protected:
    DownloadableWebViewController* open(const QUrl& url, const QString& title)
    {
        opener = show(new BaseViewController, Container::Navigation);
        viewer = DownloadableWebViewController::initWithURL(url, title);
        viewer->presentFromViewController(opener);
        advance(platform::ui::Window::kTransitionMs + 50);
        return viewer;
    }

    BaseViewController* opener = nullptr;
    // A plain pointer to the viewer opened last. It is not cleared by close(), so it may be used
    // again only after another open().
    DownloadableWebViewController* viewer = nullptr;
};

// Follows one picture from loading to the saved file, with the spinner, the overlay and the toast
// checked in the order they appear.
TEST_F(DownloadableWebScreen, ShowsThePictureUnderThePlatformBarAndSavesIt)
{
    ASSERT_TRUE(open(makePicture("product_12.jpg", "JPG"), QStringLiteral("Kopi Arabika 250 g")));
    auto* navigation = viewer->navigationController();
    ASSERT_TRUE(navigation);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(navigation->navigationBar()->titleLabel()->text(), "Kopi Arabika 250 g");
    EXPECT_EQ(viewer->type(), 1);
    EXPECT_TRUE(viewer->btnClose()->isVisible());
    EXPECT_LT(viewer->btnClose()->x(), navigation->navigationBar()->titleLabel()->x());
    EXPECT_TRUE(find<QToolButton>("btnShare")->isVisible());
    EXPECT_TRUE(find<QToolButton>("btnDownload")->isVisible());
    // The file is loaded in real time while the queue's clock moves only by hand, so each poll
    // advances that clock by 50 ms. The limit of 20 seconds is real time.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        MainQueue::advance(50);
        return !viewer->mView()->webViewLoadingIndicator()->isAnimating();
    }, 20000));
    screenshot("transaction/downloadable_web_view-picture");

    // Access is granted before the click, so the save does not depend on a permission prompt.
    platform::Photos::setAuthorizationStatus(platform::Photos::Authorized);
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    // The dark overlay covers the view while the picture is fetched and written.
    EXPECT_TRUE(viewer->mView()->overlay());
    ASSERT_TRUE(waitFor([this] { return platform::ui::Toast::current(viewer) != nullptr; }));
    EXPECT_EQ(platform::ui::Toast::current(viewer)->message(), "The picture was saved to your pictures.");
    EXPECT_FALSE(viewer->mView()->overlay());
    // The folder must hold exactly this one file. The name keeps its base, but the ending changes:
    // product_12.jpg is saved as product_12.png.
    EXPECT_EQ(QDir(platform::AppPaths::picturesDirectory()).entryList(QDir::Files), QStringList{"product_12.png"});
}

// The kind follows from the ending as written: "photo.jpeg", a name with no ending and the
// upper-case "REPORT.PDF" all become type 6, whereas the picture ending in .jpg was type 1.
TEST_F(DownloadableWebScreen, OnlyShareAndCloseForKindsThatCannotBeSaved)
{
    for (const char* name : {"photo.jpeg", "photo", "REPORT.PDF"}) {
        ASSERT_TRUE(open(QUrl(QStringLiteral("https://files.lekora.test/products/") + name), QStringLiteral("Photo")));
        EXPECT_EQ(viewer->type(), 6) << name;
        // The lookup throws when there is no such widget, so the button must be missing altogether
        // and not merely hidden.
        EXPECT_THROW(find<QToolButton>("btnDownload"), testsupport::WidgetNotFound) << name;
        EXPECT_TRUE(find<QToolButton>("btnShare")->isVisible()) << name;
        close();
    }
}

TEST_F(DownloadableWebScreen, AShareThatEndsInAnErrorIsToldInAToast)
{
    // A handler without a slot of that name: opening the address fails, as it does where no
    // application opens it.
    QObject noOpener;
    // The handler counts for the whole process and for every https address, so the share below
    // cannot reach a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &noOpener, "noSuchSlot");
    ASSERT_TRUE(open(QUrl(QStringLiteral("https://files.lekora.test/products/photo.jpeg")), QStringLiteral("Photo")));
    QTest::mouseClick(find<QToolButton>("btnShare"), Qt::LeftButton);
    // Lets the share sheet come up before its button is looked for.
    advance(300);
    ASSERT_TRUE(viewer->shareSheet() && viewer->shareSheet()->isShown());
    QTest::mouseClick(testsupport::findIn<QPushButton>(viewer->shareSheet()->content(), "btnShareOpen"), Qt::LeftButton);
    // Taken back right after the click and ahead of the last checks, so that a failure there
    // cannot leave the handler to later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_TRUE(platform::ui::Toast::current(viewer));
    EXPECT_EQ(platform::ui::Toast::current(viewer)->message(), "Something went wrong");
}

// A file that is not a picture goes to a place chosen in the export picker, and success is told in
// a notification of the viewer rather than in a toast.
TEST_F(DownloadableWebScreen, FilesGoThroughTheExportPickerAndShareStartsAtTheCloseButton)
{
    const QUrl csv = QUrl::fromLocalFile(QDir(documents()).filePath("sales.csv"));
    QFile file(csv.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no,total\nINV-1,1000\n");
    file.close();
    ASSERT_TRUE(open(csv, QStringLiteral("Sales")));
    // Must be set before the click, as it is where the copy is expected. It lies outside the
    // documents folder, so the copy cannot be mistaken for the source.
    exportTarget = QDir(platform::AppPaths::dataDirectory()).filePath("sales-copy.csv");
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(QFile::exists(exportTarget));
    ASSERT_EQ(viewer->arrNotification().size(), 1);
    EXPECT_EQ(viewer->arrNotification().first()->textLabel()->text(), "The file was saved.");

    QTest::mouseClick(find<QToolButton>("btnShare"), Qt::LeftButton);
    advance(300);
    ASSERT_TRUE(viewer->shareSheet() && viewer->shareSheet()->isShown());
    screenshot("transaction/downloadable_web_view-share");
    // Dismissed while the share sheet is still up: the viewer must go all the same and leave the
    // opener presenting nothing.
    viewer->dismissController();
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

// Uses two files with the same content, one in the data folder and one in the documents folder, so
// only the place can decide which is removed.
TEST_F(DownloadableWebScreen, RemovesOnlyItsOwnFileFromTheDocumentsFolder)
{
    const QUrl pdf = makePdf("Invoice_10021.pdf");
    const QString outside = QDir(platform::AppPaths::dataDirectory()).filePath("keep.pdf");
    QFile::copy(pdf.toLocalFile(), outside);
    // Neither controller is shown: the clean-up needs only the address given to the constructor.
    DownloadableWebViewController other(QUrl::fromLocalFile(outside), QString());
    // The call must do nothing here, since a file outside the documents folder is not the viewer's
    // to delete.
    other.deleteExistingDownloadFileOnSandbox();
    EXPECT_TRUE(QFile::exists(outside));
    DownloadableWebViewController own(pdf, QString());
    own.deleteExistingDownloadFileOnSandbox();
    EXPECT_FALSE(QFile::exists(pdf.toLocalFile()));
}

}  // namespace
