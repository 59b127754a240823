// The document viewer on the real web engine: a PDF made in the test, a picture, a document that
// cannot be loaded, the kinds that can be saved, the photo-library and export flows, and sharing.
#include "viewer_test_support.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/toast.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "support/loopback_server.h"

#include <QApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QToolButton>

using platform::MainQueue;
using platform::Photos;

namespace {

// Drives the document viewer the way a user does and checks what is shown, what is written to disk
// and what lands on the clipboard. A test makes a document, calls open() to present the viewer
// through the router, and mostly waits on loaded() before it taps a header button. Scripted
// answers such as grant and exportTarget are read when the tap happens, so a test sets them
// beforehand. opener stays underneath the viewer, which lets a test see whether the viewer is
// still presented after a close.
class OpenDocumentWebScreen : public ViewerScreenTest {
protected:
    // Opens `url` through the router from a plain screen and lets the presentation finish.
    OpenDocumentWebController* open(const QUrl& url, const QString& title = QStringLiteral("Sales Invoice - INV/2026/10021"))
    {
        opener = show(new BaseViewController, Container::Navigation);
        Router::gotoDocumentWebView(opener, url.toString(), title);
        // The 50 ms beyond the transition's length let the presentation end before the controllers
        // are read.
        advance(platform::ui::Window::kTransitionMs + 50);
        auto* navigation = qobject_cast<platform::ui::NavigationController*>(opener->presentedViewController());
        // The viewer is the root of a navigation controller, so it takes two casts to reach. If
        // either one fails the result is null, which the callers' ASSERT_TRUE(open(...)) turns
        // into a failed test.
        viewer = navigation ? qobject_cast<OpenDocumentWebController*>(navigation->rootViewController()) : nullptr;
        return viewer;
    }

    // True means that loading has ended, not that it went well: the overlay also goes when a
    // document fails. A test that needs success checks emptyView() as well.
    bool loaded()
    {
        return waitFor([this] { return viewer && !viewer->vMain()->overlay(); });
    }

    // Gives an empty string when no toast is up, so waiting for a non-empty text waits for the
    // toast, and comparing with QString() checks that there is none.
    QString toast() const
    {
        const platform::ui::Toast* toast = platform::ui::Toast::current(viewer);
        return toast ? toast->message() : QString();
    }

    BaseViewController* opener = nullptr;
    // Set anew by each open(). Once the viewer has been closed, tests look at opener until the
    // next open() fills this again.
    OpenDocumentWebController* viewer = nullptr;
};

TEST_F(OpenDocumentWebScreen, ShowsAPdfUnderItsHeaderFullScreen)
{
    ASSERT_TRUE(open(makePdf("Invoice_10021.pdf")));
    // The address is read once by property name and once through the getter, so renaming the Qt
    // property fails here even if the getter still compiles.
    EXPECT_EQ(viewer->property("urlLocalLink").toString(), viewer->urlLocalLink().toString());
    EXPECT_TRUE(viewer->urlLocalLink().isLocalFile());
    EXPECT_EQ(find<LKLabel>("lblTitle")->text(), "Sales Invoice - INV/2026/10021");
    EXPECT_TRUE(viewer->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(viewer->navigationController()->modalPresentationStyle(),
              platform::ui::ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(find<QWidget>("vHeader")->height(), 44);
    // The overlay covers the content while the document loads, then goes.
    EXPECT_TRUE(viewer->vMain()->overlay());
    ASSERT_TRUE(loaded());
    // The overlay would be gone after a failure too; the absent empty view is what shows that the
    // PDF loaded.
    EXPECT_FALSE(viewer->vMain()->emptyView());
    EXPECT_TRUE(find<QToolButton>("btnShare")->isVisible());
    EXPECT_TRUE(find<QToolButton>("btnDownload")->isVisible());
    screenshot("transaction/open_document_web-pdf");

    // Close takes the whole viewer away, its navigation stack included.
    QTest::mouseClick(find<QToolButton>("btnClose"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

// A document on the web is asked for from its server, past any copy the engine's cache holds.
TEST_F(OpenDocumentWebScreen, AWebDocumentIsAskedForPastTheCache)
{
    testsupport::LoopbackServer server;
    // The generated file only supplies bytes here. The viewer is given the server's address, so
    // the document is fetched over HTTP and not read from the folder.
    QFile pdf(makePdf("served.pdf").toLocalFile());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    server.serve("/invoices/INV-10021.pdf", pdf.readAll(), "application/pdf");
    ASSERT_TRUE(open(server.url("/invoices/INV-10021.pdf")));
    // The headers can be read only after a request has arrived, so this wait comes before the two
    // checks below.
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/invoices/INV-10021.pdf") > 0; }));
    EXPECT_EQ(server.requestHeader("/invoices/INV-10021.pdf", "Cache-Control"), "no-cache");
    EXPECT_EQ(server.requestHeader("/invoices/INV-10021.pdf", "Pragma"), "no-cache");
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(viewer->vMain()->emptyView());
}

TEST_F(OpenDocumentWebScreen, ADocumentThatCannotBeLoadedSaysSo)
{
    // The path lies inside the documents folder, so the folder rule is not what stops it: there is
    // simply no file of that name.
    ASSERT_TRUE(open(QUrl::fromLocalFile(QDir(documents()).filePath("missing.pdf"))));
    ASSERT_TRUE(waitFor([this] { return viewer->vMain()->emptyView() != nullptr; }));
    EXPECT_FALSE(viewer->vMain()->overlay());
    EXPECT_EQ(viewer->vMain()->emptyView()->textLabel()->text(), "This document could not be loaded.");
    EXPECT_TRUE(find<QToolButton>("btnClose")->isEnabled());
    screenshot("transaction/open_document_web-failed");
}

TEST_F(OpenDocumentWebScreen, OnlyFilesOfTheAppsDocumentsFolderAreOpened)
{
    QTemporaryDir elsewhere;
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString outsidePdf = elsewhere.filePath("secret.pdf");
    // The file outside is a copy of a real PDF, so a refusal cannot be put down to unreadable
    // contents.
    QFile::copy(makePdf("copied.pdf").toLocalFile(), outsidePdf);
    write(elsewhere.filePath("secret.csv"), "name,amount\nToko,1\n");
    const QString link = QDir(documents()).filePath("link.pdf");
    // The link's own path is inside the folder and only its target is outside, so comparing path
    // text without resolving links would let it through.
    ASSERT_TRUE(QFile::link(outsidePdf, link));
    const QUrl refused[] = {
        QUrl::fromLocalFile(outsidePdf),
        QUrl::fromLocalFile(elsewhere.filePath("secret.csv")),
        QUrl::fromLocalFile(link),  // a link inside the folder to a file outside it
        QUrl::fromLocalFile(QDir(documents()).filePath("../secret.pdf")),
    };
    for (const QUrl& url : refused) {
        SCOPED_TRACE(url.toString().toStdString());
        ASSERT_TRUE(open(url));
        // There is no wait here, unlike for a missing file: the refusal has to be on screen by the
        // time open() returns.
        ASSERT_TRUE(viewer->vMain()->emptyView());
        EXPECT_EQ(viewer->vMain()->emptyView()->textLabel()->text(), "This document could not be loaded.");
        // The message alone would not prove that the file stayed unread. With neither a web view
        // nor a table in the viewer, nothing is there to show its contents.
        EXPECT_EQ(viewer->findChild<platform::ui::WebView*>(), nullptr);
        EXPECT_EQ(viewer->findChild<QWidget*>("csvTable"), nullptr);
        close();
    }
}

TEST_F(OpenDocumentWebScreen, WithoutTheEngineModuleTheDocumentSaysItCouldNotBeLoaded)
{
    const QString why = QStringLiteral("the web engine module /nowhere/lekora-web-engine.so is missing");
    // Replaces the maker of web views with one that passes no engine and the reason for it. It has
    // to be in place before open(), because the viewer's web view is made after that.
    platform::ui::WebView::setMaker([why](QWidget* parent) { return new platform::ui::WebEngineView(nullptr, why, parent); });
    ASSERT_TRUE(open(makePdf("invoice.pdf")));
    ASSERT_TRUE(waitFor([this] { return viewer->vMain()->emptyView() != nullptr; }));
    EXPECT_FALSE(viewer->vMain()->overlay());
    EXPECT_EQ(viewer->vMain()->emptyView()->textLabel()->text(), "This document could not be loaded.");
    auto* message = find<QLabel>("webEngineMissing");
    // Two texts are expected: the general sentence in the empty view, and the precise reason in
    // the web view's own label.
    EXPECT_TRUE(message->text().contains(why));
    EXPECT_TRUE(find<QToolButton>("btnClose")->isEnabled());
}

TEST_F(OpenDocumentWebScreen, DownloadIsOfferedForTheExactKindsAndShareForEveryAddress)
{
    // The match is exact and minds upper and lower case: a.pdf and a.jpg get the download button,
    // while a.PDF and a.jpeg do not.
    const struct {
        const char* name;
        bool download;
    } cases[] = {{"a.pdf", true},   {"a.png", true},  {"a.jpg", true},  {"a.csv", true},    {"a.xls", true},
                 {"a.xlsx", true},  {"a.PDF", false}, {"a.jpeg", false}, {"report", false}, {"a.txt", false}};
    for (const auto& c : cases) {
        // No file is written under these names, so the buttons must follow from the address alone,
        // even when loading fails.
        ASSERT_TRUE(open(QUrl::fromLocalFile(QDir(documents()).filePath(c.name))));
        EXPECT_EQ(find<QToolButton>("btnDownload")->isVisible(), c.download) << c.name;
        EXPECT_TRUE(find<QToolButton>("btnShare")->isVisible()) << c.name;
        close();
    }
    // Without an address there is nothing to share.
    ASSERT_TRUE(open(QUrl()));
    EXPECT_FALSE(find<QToolButton>("btnShare")->isVisible());
}

TEST_F(OpenDocumentWebScreen, APictureGoesToThePhotoLibraryAfterTheUsersPermission)
{
    ASSERT_TRUE(open(makePicture("chart.png", "PNG"), QStringLiteral("Chart")));
    ASSERT_TRUE(loaded());
    screenshot("transaction/open_document_web-picture");

    // Not asked yet: the question comes, and a yes saves at once.
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    // The save finishes some time after the tap, so the toast is waited for before the folder is
    // looked at.
    ASSERT_TRUE(waitFor([this] { return !toast().isEmpty(); }));
    // Exactly one permission question may be asked for one tap.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(toast(), "The picture was saved to your pictures.");
    EXPECT_EQ(QDir(platform::AppPaths::picturesDirectory()).entryList(QDir::Files), QStringList{"chart.png"});
}

TEST_F(OpenDocumentWebScreen, ARefusedOrRestrictedLibraryAndAPictureThatCannotBeRead)
{
    // A file named as a picture that holds none: its failure is told, no "saved" toast.
    const QString broken = QDir(documents()).filePath("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    ASSERT_TRUE(open(QUrl::fromLocalFile(broken)));

    // The scripted answer to the permission question is now no, so the tap should end in an alert
    // instead of a save.
    grant = false;
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* alert = qobject_cast<platform::ui::AlertController*>(viewer->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Warning");
    ASSERT_TRUE(alert->buttonWithTitle("Go to Settings"));
    ASSERT_TRUE(alert->buttonWithTitle("Later"));
    screenshot("transaction/open_document_web-photos_denied");
    // Going to the settings asks again; the new answer is kept.
    grant = true;
    QTest::mouseClick(alert->buttonWithTitle("Go to Settings"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(Photos::authorizationStatus(), Photos::Authorized);

    // Permission is now granted, so this tap gets as far as the save itself, where the unreadable
    // picture makes it fail.
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return !toast().isEmpty(); }));
    // Only the success text is ruled out; the wording of the failure is left open.
    EXPECT_NE(toast(), "The picture was saved to your pictures.");
    EXPECT_TRUE(QDir(platform::AppPaths::picturesDirectory()).entryList(QDir::Files).isEmpty());

    // A status outside the known four does nothing.
    Photos::setAuthorizationStatus(7);
    // Lets the failure toast run out first, or the check for no toast below would find the old
    // one.
    advance(2500);
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    advance(100);
    EXPECT_EQ(toast(), QString());
    EXPECT_EQ(viewer->presentedViewController(), nullptr);
}

TEST_F(OpenDocumentWebScreen, OtherFilesAreExportedWhereTheUserChooses)
{
    const QUrl pdf = makePdf("Invoice_10021.pdf");
    ASSERT_TRUE(open(pdf));
    const QString target = QDir(platform::AppPaths::dataDirectory()).filePath("exported.pdf");
    exportTarget = target;
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    processEvents();
    // The name offered to the user is the document's own file name, not the title in the header.
    EXPECT_EQ(offeredNames, QStringList{"Invoice_10021.pdf"});
    QFile original(pdf.toLocalFile()), copy(target);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    ASSERT_EQ(viewer->arrNotification().size(), 1);
    EXPECT_EQ(viewer->arrNotification().first()->textLabel()->text(), "The file was saved.");

    // A cancelled dialog does nothing; a place that cannot be written is told as a failure.
    advance(3000);
    // An empty target stands for a dialog the user cancelled.
    exportTarget.clear();
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(viewer->arrNotification().isEmpty());
    // The parent folders do not exist, so the copy cannot be written and a notification must say
    // something other than success.
    exportTarget = QDir(platform::AppPaths::dataDirectory()).filePath("no/such/folder/exported.pdf");
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(viewer->arrNotification().size(), 1);
    EXPECT_NE(viewer->arrNotification().first()->textLabel()->text(), "The file was saved.");
}

// The save dialog itself: on the first tap, a sheet inside the phone's window rather than a desktop
// window wider than it; the place picked there gets the copy.
TEST_F(OpenDocumentWebScreen, TheSaveDialogOpensOnTheFirstTapInsideThePhonesWindow)
{
    // An empty chooser takes away the scripted answer, so the real dialog opens.
    LekoraDocumentPickerViewController::setChooser({});
    const QUrl pdf = makePdf("Invoice_10021.pdf");
    ASSERT_TRUE(open(pdf));
    ASSERT_TRUE(loaded());
    QTest::mouseClick(find<QToolButton>("btnDownload"), Qt::LeftButton);
    processEvents();
    QList<QFileDialog*> dialogs;
    // All widgets are searched, not just top-level ones, because a dialog placed inside the
    // phone's window is a child widget.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    }
    ASSERT_EQ(dialogs.size(), 1) << "one tap opened no dialog";
    QFileDialog* dialog = dialogs.first();
    QWidget* phone = viewer->window();
    // For an embedded widget window() returns the host window; a separate dialog would return
    // itself.
    ASSERT_EQ(dialog->window(), phone) << "the dialog is a window of its own";
    EXPECT_TRUE(phone->rect().contains(QRect(dialog->mapTo(phone, QPoint()), dialog->size())));
    EXPECT_LE(dialog->minimumSizeHint().width(), phone->width());
    screenshot("transaction/open_document_web-save_dialog");

    // The user goes to a folder, types a name there and taps Save.
    const QString target = QDir(platform::AppPaths::dataDirectory()).filePath("exported.pdf");
    dialog->setDirectory(platform::AppPaths::dataDirectory());
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name);
    // Selecting the suggested name first makes the typed one replace it instead of being added to
    // it.
    name->selectAll();
    QTest::keyClicks(name, "exported.pdf");
    // The folder is listed on a thread of its own: Save is tapped once the dialog holds the name.
    ASSERT_TRUE(waitFor([&] { return dialog->selectedFiles() == QStringList{target}; }))
        << dialog->selectedFiles().join(", ").toStdString();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Save));
    // The dialog may be deleted once it is accepted. The QPointer then turns null, which is why it
    // is tested before isVisible() is called.
    const QPointer<QFileDialog> shown(dialog);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(!shown || !shown->isVisible());
    QFile original(pdf.toLocalFile()), copy(target);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    ASSERT_EQ(viewer->arrNotification().size(), 1);
    EXPECT_EQ(viewer->arrNotification().first()->textLabel()->text(), "The file was saved.");
}

TEST_F(OpenDocumentWebScreen, ShareOffersTheAddressAndASecondShareClosesOnlyTheSheet)
{
    // The larger screen is set before the viewer opens, so the viewer and its share popover are
    // laid out for that size.
    platform::Screen::main().setSize(QSize(768, 1024));
    const QUrl pdf = makePdf("Invoice_10021.pdf");
    ASSERT_TRUE(open(pdf));
    ASSERT_TRUE(loaded());
    QTest::mouseClick(find<QToolButton>("btnShare"), Qt::LeftButton);
    advance(300);
    ASSERT_TRUE(viewer->popoverShareController());
    ASSERT_TRUE(viewer->popoverShareController()->isShown());
    screenshot("transaction/open_document_web-share");

    // The second share closes the open sheet and leaves the viewer where it is.
    viewer->shareAction();
    advance(300);
    // Sharing again drops the controller altogether, whereas dismissAction() below leaves it in
    // place but no longer shown.
    EXPECT_FALSE(viewer->popoverShareController());
    EXPECT_TRUE(opener->presentedViewController());
    // Close with a sheet open closes the sheet only.
    viewer->shareAction();
    advance(300);
    ASSERT_TRUE(viewer->popoverShareController() && viewer->popoverShareController()->isShown());
    viewer->dismissAction();
    advance(300);
    EXPECT_FALSE(viewer->popoverShareController()->isShown());
    EXPECT_TRUE(opener->presentedViewController());

    // Copy puts the document's path on the clipboard.
    viewer->shareAction();
    advance(300);
    // The dismissed sheet does not count as open, so the three calls open a sheet, close it and
    // open another. An odd number is needed to end with one on screen for the Copy tap.
    viewer->shareAction();
    advance(300);
    viewer->shareAction();
    advance(300);
    ASSERT_TRUE(viewer->popoverShareController());
    QTest::mouseClick(testsupport::findIn<QPushButton>(viewer->popoverShareController()->content(), "btnShareCopy"), Qt::LeftButton);
    advance(300);
    // The clipboard gets the plain local path, not a file URL.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pdf.toLocalFile());
}

}  // namespace
