#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/share_sheet.h"
#include "screens/transaction/viewer/document_viewing.h"

#include <QPointer>
#include <QToolButton>
#include <QUrl>

#include <optional>

class DownloadableWebView;

// The older document viewer: one document (a downloaded file or a web address) under a navigation
// bar with its title, a close button on the left and, on the right, download (for the kinds it can
// save) and share. Pictures go to the photo library, other files through the export picker.
class DownloadableWebViewController : public BaseViewController {
    Q_OBJECT
public:
    DownloadableWebViewController(const QUrl& url, const QString& pageTitle, QWidget* parent = nullptr);
    ~DownloadableWebViewController() override;
    static DownloadableWebViewController* initWithURL(const QUrl& url, const QString& pageTitle)
    {
        return new DownloadableWebViewController(url, pageTitle);
    }

    // Replaces the address and the title; nothing is loaded again.
    void updateUrlInfo(const QUrl& url, const QString& pageTitle);
    // Wraps the viewer in a navigation stack of its own and presents it from `from`.
    void presentFromViewController(platform::ui::ViewController* from);
    void dismissController();

    DownloadableWebView* mView() const { return mView_; }
    QUrl url() const { return url_; }
    QString pageTitle() const { return pageTitle_; }
    qint64 type() const { return type_; }
    platform::ui::ShareSheet* shareSheet() const { return shareSheet_; }
    QToolButton* btnClose() const { return btnClose_; }

    void shouldDownloadFile();
    void shouldShareLink();
    // Removes the shown file from the documents folder (only a file there; never anything else).
    void deleteExistingDownloadFileOnSandbox();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void checkType();
    void setupBarButton();
    void shouldTrySavingImage();
    void handlePhotoPermissionStatus(int status);
    void requestSaveToAlbumPermission();
    void showSaveToAlbumPermissionDenied();
    void saveImageToLibrary();
    void shouldTrySavingFile();
    void presentActivityController();

private:
    QUrl url_;
    QString pageTitle_;
    qint64 type_ = 6;
    DownloadableWebView* mView_ = nullptr;
    QPointer<QToolButton> btnClose_;
    QPointer<platform::ui::ShareSheet> shareSheet_;
    DocumentViewing::Saving saving_{this};
};
