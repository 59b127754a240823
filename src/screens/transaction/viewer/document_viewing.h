#pragma once

#include "components/web_address.h"
#include "platform/error.h"
#include "screens/transaction/viewer/lekora_document_picker_view_controller.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class BaseScreenView;
class BaseViewController;
class QToolButton;
class QWidget;
namespace platform::ui {
class WebView;
}

// What the two document viewers share: the kind of a document, how it is loaded into the web
// view and which navigations it may make, and how a picture is fetched for the photo library.
namespace DocumentViewing {

// The kinds by the address's extension and web address or file by the scheme: the rules every
// web view of the app shares (components/web_address.h).
using Kind = WebAddress::DocumentKind;
using enum WebAddress::DocumentKind;
using WebAddress::isRemote;
using WebAddress::kindOf;
inline bool isPicture(Kind kind) { return kind == Png || kind == Jpg; }

// Loads `document` into `view`: a web address from its server, passing over any cached copy, and
// given up after `timeoutSeconds`; a file with scripts switched off (`WebAddress::applyPageRules`);
// PDF documents in the engine's viewer. Every later navigation of the page goes through `allows`;
// `refused` hears of each one that is not loaded.
void load(platform::ui::WebView* view, const QUrl& document, double timeoutSeconds,
          std::function<void(const QUrl&)> refused = {});
// Whether `document` is a file of the app's own folders (its documents folder or its cache, where
// exports are kept; links followed): the only files a viewer opens.
bool isOwnFile(const QUrl& document);
// Where a page showing `document` may go: web pages (http, https) and the document itself.
bool allows(const QUrl& target, const QUrl& document);

// The picture at `url` (a file, or a web address through the image loader); the completion runs
// on the main thread unless `owner` is gone, with the picture or the error.
using PictureCompletion = std::function<void(const QImage& picture, const std::optional<platform::Error>& error)>;
void fetchPicture(const QUrl& url, QObject* owner, PictureCompletion completion);

// Says over `view`'s content that the document could not be loaded.
void showLoadFailure(BaseScreenView* view);

// Tells the user, in an alert over `screen`, that `file` is kept on this computer and where
// ("SavedFile-Where" with its path, after `reason` when one is given), and offers to open its
// folder or share it; "Common-OK" closes. Said where no program here opens what the app saved.
void tellWhereSaved(BaseViewController* screen, const QUrl& file, const QString& reason = QString());

// A flat icon button of the viewers' bars, the icon in `color`.
QToolButton* barButton(QWidget* parent, const QString& image, const QString& name, const QColor& color);

// What a viewer does for each photo-library authorisation status before it saves a picture:
// ask (not determined), say the device cannot (restricted), say it was refused (denied) or save
// (authorized); any other status does nothing.
struct PhotoSteps {
    std::function<void()> ask;
    std::function<void()> restricted;
    std::function<void()> denied;
    std::function<void()> authorized;
};
void followPhotoStatus(int status, const PhotoSteps& steps);

// The two ways a viewer saves its document, and what it tells the user about them.
class Saving : public LekoraDocumentPickerDelegate {
public:
    explicit Saving(BaseViewController* screen) : screen_(screen) {}
    ~Saving() override;

    // Offers the file in the export picker (one picker at a time).
    void exportFile(const QUrl& url);
    // Fetches the picture behind `veil`'s dark overlay and writes it into the photo library; a
    // toast says how it went ("Download-ImageComplete" only for a picture that was written).
    void savePicture(const QUrl& url, BaseScreenView* veil);
    LekoraDocumentPickerViewController* picker() const { return picker_; }

    // The picker's answers: the success banner "Download-Success", or the failure banner.
    void documentPickerDidPickDocumentAt(LekoraDocumentPickerViewController* picker, const QUrl& url) override;
    void documentPickerDidFail(LekoraDocumentPickerViewController* picker, const platform::Error& error) override;

private:
    BaseViewController* screen_;
    QPointer<LekoraDocumentPickerViewController> picker_;
};

}  // namespace DocumentViewing
