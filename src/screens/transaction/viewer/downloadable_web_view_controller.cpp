/*
 * Shows a document under a navigation bar and routes its download and share buttons. The kind is
 * worked out from the address when the view loads; it decides whether there is a download button
 * and whether a download goes to the photo library or the export picker. Pictures first pass
 * through the permission status, which may ask the user and then come back with the answer. The
 * writing itself and its messages are left to `saving_`, while sharing uses a sheet kept in
 * `shareSheet_`.
 */
#include "screens/transaction/viewer/downloadable_web_view_controller.h"

#include "components/base_view.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/app_paths.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/photos.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "screens/transaction/viewer/document_viewing.h"
#include "screens/transaction/viewer/downloadable_web_view.h"
#include "utils/uicolor_ext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This viewer looks its texts up by key alone.

}  // namespace

// Only stores the address and title; the page and buttons are built in `viewDidLoad`.
DownloadableWebViewController::DownloadableWebViewController(const QUrl& url, const QString& pageTitle, QWidget* parent)
    : BaseViewController(parent), url_(url), pageTitle_(pageTitle)
{
    setObjectName(QStringLiteral("DownloadableWebViewController"));
}

DownloadableWebViewController::~DownloadableWebViewController()
{
    // The close button may by now belong to the navigation bar and not to this viewer, so it is
    // deleted explicitly. Both pointers are QPointers, null if their widget has already been
    // destroyed.
    delete shareSheet_.data();
    delete btnClose_.data();
    qCDebug(platform::lcApp, "DownloadableWebViewController released");
}

// Called before `viewDidLoad`, this changes what will be shown, because the address and title are
// first read there.
void DownloadableWebViewController::updateUrlInfo(const QUrl& url, const QString& pageTitle)
{
    url_ = url;
    pageTitle_ = pageTitle;
}

void DownloadableWebViewController::presentFromViewController(platform::ui::ViewController* from)
{
    if (!from)
        return;
    from->presentViewController(new LKNavigationViewController(this), true);
}

void DownloadableWebViewController::dismissController()
{
    // `presentFromViewController` presents the navigation stack and not the viewer, so the stack
    // is what must be dismissed. Without a stack the viewer dismisses itself.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->dismissViewController(true);
    else
        dismissViewController(true);
}

void DownloadableWebViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    mView_ = BaseView::create<DownloadableWebView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(mView_);
    // The kind must be known before the bar is set up, since it decides whether a download button
    // is made. Loading comes last, when the view and its buttons are in place.
    checkType();
    setupBarButton();
    if (!pageTitle_.isEmpty())
        setTitle(pageTitle_);
    mView_->loadUrl(url_);
}

void DownloadableWebViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The viewer is the root of its own stack, so the bar shows no back button: the close button
    // takes the bar's left end.
    platform::ui::NavigationController* navigation = navigationController();
    // Null when there is no navigation stack or its bar is not laid out as a row; the close button
    // then stays hidden.
    auto* row = navigation ? qobject_cast<QHBoxLayout*>(navigation->navigationBar()->layout()) : nullptr;
    // This method can run more than once. Comparing the parent makes the move happen only the
    // first time, so the button is not inserted again.
    if (row && btnClose_ && btnClose_->parentWidget() != navigation->navigationBar()) {
        btnClose_->setParent(navigation->navigationBar());
        row->insertWidget(1, btnClose_);
        // Changing a widget's parent hides it, and the button was hidden when it was made, so it
        // has to be shown here.
        btnClose_->show();
    }
}

void DownloadableWebViewController::checkType()
{
    type_ = DocumentViewing::kindOf(url_);
}

void DownloadableWebViewController::setupBarButton()
{
    const QColor tint = platform::ui::NavigationBar::appearance().resolvedTintColor();
    btnClose_ = DocumentViewing::barButton(this, QStringLiteral("Close-Thin"), QStringLiteral("btnClose"), tint);
    // Kept hidden until `viewWillAppear` moves it into the bar; until then it is a child of the
    // viewer and would lie over the page.
    btnClose_->hide();
    connect(btnClose_, &QToolButton::clicked, this, [this] { dismissController(); });

    // Listed from the right edge: download (for the kinds that can be saved), then share.
    auto* right = new QWidget;
    auto* row = new QHBoxLayout(right);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QToolButton* share = DocumentViewing::barButton(right, QStringLiteral("Share-Thin"), QStringLiteral("btnShare"), tint);
    connect(share, &QToolButton::clicked, this, [this] { shouldShareLink(); });
    row->addWidget(share);
    if (type_ != DocumentViewing::Unsupported) {
        QToolButton* download =
            DocumentViewing::barButton(right, QStringLiteral("Download-Thin"), QStringLiteral("btnDownload"), tint);
        connect(download, &QToolButton::clicked, this, [this] { shouldDownloadFile(); });
        row->addWidget(download);
    }
    setRightBarWidget(right);
}

// --- Download ---

void DownloadableWebViewController::shouldDownloadFile()
{
    if (type_ == DocumentViewing::Unsupported)
        return;
    // Relies on the order of the enum: kinds after `Jpg` go to the export picker, `Jpg` and those
    // before it to the photo library. A new kind must be placed on the right side of `Jpg`.
    if (type_ > DocumentViewing::Jpg)
        shouldTrySavingFile();
    else
        shouldTrySavingImage();
}

void DownloadableWebViewController::shouldTrySavingImage()
{
    // The status is read afresh at each download, so a permission changed in the settings counts
    // at the next press.
    handlePhotoPermissionStatus(platform::Photos::authorizationStatus());
}

void DownloadableWebViewController::handlePhotoPermissionStatus(int status)
{
    // The steps are matched by position: ask, restricted, denied, authorized. All four have the
    // same type, so two in the wrong order would still compile.
    DocumentViewing::followPhotoStatus(status, {[this] { requestSaveToAlbumPermission(); },
                                                [this] { showToastWithMessage(platform::localized("Download-DeviceUnsupported")); },
                                                [this] { showSaveToAlbumPermissionDenied(); },
                                                [this] { saveImageToLibrary(); }});
}

void DownloadableWebViewController::requestSaveToAlbumPermission()
{
    // The answer goes back through the same status handler, so a permission just granted leads
    // straight on to saving, without a second press of the button. It comes later, hence the
    // `guarded` wrapper around the callback.
    platform::Photos::requestAuthorization(
        platform::ui::guarded(this, [this](int status) { handlePhotoPermissionStatus(status); }));
}

void DownloadableWebViewController::showSaveToAlbumPermissionDenied()
{
    // "Common-Ignore" only closes the alert; "Notification-GoToSettings" opens the permission's settings.
    showAlertWithTitle(platform::localized("Common-Warning"), platform::localized("Download-PhotosPermissionPrompt"), QImage(),
                       platform::localized("Notification-GoToSettings"), [] { platform::Photos::openSettings(); },
                       platform::localized("Common-Ignore"), {});
}

void DownloadableWebViewController::saveImageToLibrary()
{
    // The content view serves as the veil, so the activity overlay covers the page while the
    // picture is fetched and written.
    saving_.savePicture(url_, mView_);
}

void DownloadableWebViewController::shouldTrySavingFile()
{
    saving_.exportFile(url_);
}

// --- Share ---

void DownloadableWebViewController::shouldShareLink()
{
    presentActivityController();
}

// The sheet points at the close button.
void DownloadableWebViewController::presentActivityController()
{
    // Until the close button is visible in the bar, the viewer itself is the anchor. The cast
    // gives both branches of the conditional one pointer type.
    QWidget* anchor = btnClose_ && btnClose_->isVisible() ? static_cast<QWidget*>(btnClose_) : this;
    // `toggle` works on the stored `shareSheet_` and may return null, in which case there is no
    // sheet to connect to.
    platform::ui::ShareSheet* sheet = platform::ui::ShareSheet::toggle(shareSheet_, url_, this, anchor, window());
    if (!sheet)
        return;
    // A share that ends in an error is written to the console and told in a toast.
    connect(sheet, &platform::ui::ShareSheet::openFailed, this, [this] {
        qCWarning(platform::lcApp, "An Error occured: %s, %s", "The item could not be opened",
                  "No application opens it");
        showToastWithMessage(platform::localized("Common-SomethingWrong"));
    });
}

void DownloadableWebViewController::deleteExistingDownloadFileOnSandbox()
{
    if (!url_.isLocalFile())
        return;
    // Only a file of the documents folder itself is the viewer's to remove.
    const QFileInfo file(url_.toLocalFile());
    // The file's folder must equal the documents folder, so documents/a.pdf qualifies and
    // documents/sub/a.pdf does not. `isFile` also rules out folders and files that no longer
    // exist.
    if (file.absolutePath() != QDir(platform::AppPaths::documentsDirectory()).absolutePath() || !file.isFile())
        return;
    if (QFile::remove(file.absoluteFilePath()))
        qCDebug(platform::lcApp, "Deleted Existing File");
}
