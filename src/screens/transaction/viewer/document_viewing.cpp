/*
 * Carries out what a viewer does with its document: loading it into a web view, reading a picture
 * as an image, and saving or sharing it. The load path sets the page rules and the navigation
 * check before it starts the page, and that check puts each requested address to `allows`. For
 * downloads, a picture goes through `fetchPicture` to the photo library, while any other file goes
 * to an export picker that answers through the two delegate methods. Picture fetches and alert
 * buttons finish later, so they check through a QPointer that their screen still exists.
 */
#include "screens/transaction/viewer/document_viewing.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "platform/external_url.h"
#include "platform/photos.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/web_view.h"
#include "utils/uiimage_ext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QToolButton>

namespace DocumentViewing {

bool allows(const QUrl& target, const QUrl& document)
{
    // Web targets pass whatever the document is, so a local document's links to web pages are let
    // through.
    if (isRemote(target))
        return true;
    const auto bare = QUrl::RemoveFragment | QUrl::RemoveQuery | QUrl::NormalizePathSegments;
    return target.isLocalFile() && document.isLocalFile() && target.adjusted(bare) == document.adjusted(bare);
}

bool isOwnFile(const QUrl& document)
{
    // The scheme is checked first because `toLocalFile` gives an empty string for an address that
    // is not a file.
    return document.isLocalFile() && WebAddress::isAppFile(document.toLocalFile());
}

void load(platform::ui::WebView* view, const QUrl& document, double timeoutSeconds,
          std::function<void(const QUrl&)> refused)
{
    if (!view)
        return;
    view->setPdfViewerEnabled(true);
    WebAddress::applyPageRules(view, document);
    // The decider stays with the view after this function returns, so it captures copies of the
    // address and the callback, not references. It compares with the document given here; loading
    // another one through this function sets a new decider.
    view->setNavigationDecider([document, refused](const QUrl& url, platform::ui::WebView::NavigationType) {
        const bool allowed = allows(url, document);
        if (!allowed && refused)
            refused(url);
        return allowed;
    });
    // A document whose address names "http" anywhere is asked for as a web request.
    if (document.toString().contains(QLatin1String("http"))) {
        // The limit comes in seconds and the request takes milliseconds: 2.5 becomes 2500. A
        // document loaded by the plain call below gets no time limit from here.
        view->loadRequest(document, {.ignoresCachedData = true, .timeoutMs = int(timeoutSeconds * 1000)});
        return;
    }
    view->load(document);
}

void fetchPicture(const QUrl& url, QObject* owner, PictureCompletion completion)
{
    // The owner is watched, not kept alive. Both paths below report through `deliver`, which looks
    // at the guard at the moment of delivery, so a completion may use its owner without a check of
    // its own.
    QPointer<QObject> guard(owner);
    auto deliver = [guard, completion](const QImage& picture, const std::optional<platform::Error>& error) {
        if (guard && completion)
            completion(picture, error);
    };
    if (isRemote(url)) {
        platform::ui::ImageLoader::shared().downloadImage(url, deliver);
        return;
    }
    // The picture stays null when the address is not a file, the file does not open or its bytes
    // do not decode; the one null check below turns all three into the same error.
    QImage picture;
    QFile file(url.toLocalFile());
    if (url.isLocalFile() && file.open(QIODevice::ReadOnly))
        picture = platform::ui::ImageLoader::decode(file.readAll());
    std::optional<platform::Error> error;
    if (picture.isNull())
        error = platform::Error{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kUnknown,
                                QStringLiteral("The picture could not be read."), 0, {}};
    // Handed to the main queue instead of called here, so a local file too is answered through a
    // queued call, and the guard is tested when that call runs.
    platform::MainQueue::after(0, [deliver, picture, error] { deliver(picture, error); });
}

void showLoadFailure(BaseScreenView* view)
{
    if (!view)
        return;
    view->showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                 platform::Localization::shared().localized(QStringLiteral("DocumentViewer-LoadFailed"),
                                                                            QStringLiteral("Common")),
                                 QString(), QString(), {}, platform::ui::fillParent());
}

void tellWhereSaved(BaseViewController* screen, const QUrl& file, const QString& reason)
{
    // An address that is not a local file has no path or folder to show, so no alert appears for
    // it.
    if (!screen || !file.isLocalFile())
        return;
    const auto text = [](const char* key) {
        return platform::Localization::shared().localized(QString::fromLatin1(key), QStringLiteral("Common"));
    };
    const QString where = text("SavedFile-Where").arg(QDir::toNativeSeparators(file.toLocalFile()));
    // With a reason, the message is the reason, a blank line and then the place; without one, it
    // is the place alone.
    auto* alert = new platform::ui::AlertController(text("SavedFile-Title"),
                                                    reason.isEmpty() ? where : reason + QStringLiteral("\n\n") + where,
                                                    platform::ui::AlertController::Style::Alert, KitStyles::alert());
    // The buttons are pressed after this function has returned, when the screen may be gone, so
    // their handlers hold it through a QPointer.
    QPointer<BaseViewController> shown(screen);
    alert->addAction({text("SavedFile-OpenFolder"), platform::ui::AlertAction::Style::Default, [shown, file, text] {
                          // Opens the folder that holds the file: /docs/a.csv opens /docs. The
                          // toast needs the screen, but opening the folder does not, so only the
                          // toast depends on the guard.
                          const QUrl folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
                          if (!platform::ExternalUrl::open(folder) && shown)
                              shown->showToastWithMessage(text("SavedFile-NoFolderProgram"));
                      }});
    alert->addAction({text("SavedFile-Share"), platform::ui::AlertAction::Style::Default, [shown, file] {
                          if (!shown)
                              return;
                          // The choices of this desktop's share sheet, in the middle of the screen.
                          auto* sheet = new platform::ui::ShareSheet(file, shown);
                          // The sheet deletes itself when it reports that it has finished; nothing
                          // else here keeps a pointer to it.
                          QObject::connect(sheet, &platform::ui::ShareSheet::finished, sheet, &QObject::deleteLater);
                          sheet->presentAt(shown->rect().center(), shown);
                      }});
    alert->addAction({text("Common-OK"), platform::ui::AlertAction::Style::Cancel, {}});
    screen->presentViewController(alert, true);
}

QToolButton* barButton(QWidget* parent, const QString& image, const QString& name, const QColor& color)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(UIImageExt::imageNamedWithColor(image, color));
    // A 24-pixel icon in a 44-pixel button leaves 10 pixels on each side that still take the
    // click.
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(44, 44);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    return button;
}

void followPhotoStatus(int status, const PhotoSteps& steps)
{
    // Stays null for a status that is not listed. The final check also passes over a step left
    // empty, since calling an empty std::function throws.
    const std::function<void()>* step = nullptr;
    switch (status) {
    case platform::Photos::NotDetermined:
        step = &steps.ask;
        break;
    case platform::Photos::Restricted:
        step = &steps.restricted;
        break;
    case platform::Photos::Denied:
        step = &steps.denied;
        break;
    case platform::Photos::Authorized:
        step = &steps.authorized;
        break;
    default:
        break;
    }
    if (step && *step)
        (*step)();
}

Saving::~Saving()
{
    // The picker was given this object as its delegate, so one that still exists must go first or
    // it could answer to a destroyed object. The QPointer is null if the picker has already gone,
    // and deleting null does nothing.
    delete picker_.data();
}

void Saving::exportFile(const QUrl& url)
{
    // A call made while a picker exists is ignored. The QPointer clears itself when that picker is
    // destroyed, which lets the next export open a new one.
    if (!picker_)
        picker_ = LekoraDocumentPickerViewController::presentExport(url, this, screen_, screen_->window());
}

void Saving::savePicture(const QUrl& url, BaseScreenView* veil)
{
    // The callbacks capture the screen and not this object. The plain pointer holds because
    // `fetchPicture` drops its completion once the screen, passed as the owner, is gone.
    BaseViewController* screen = screen_;
    // The veil is watched apart from the screen: it may be null from the start or be destroyed
    // while the picture is on its way.
    QPointer<BaseScreenView> overlay(veil);
    const auto hide = [overlay] {
        if (overlay)
            overlay->setActivityIndicatorVisible(false);
    };
    if (overlay)
        overlay->setActivityIndicatorVisible(true, true, true);
    // Taken from the path alone, so a query does not end up in the name: /files/receipt.png?id=7
    // gives receipt.png.
    const QString name = QFileInfo(url.path()).fileName();
    fetchPicture(url, screen, [screen, name, hide](const QImage& picture, const std::optional<platform::Error>& error) {
        if (error) {
            // Each way out hides the overlay before its toast. After a successful fetch it stays
            // up until the photo library has answered, so it covers both the fetch and the write.
            hide();
            screen->showToastWithMessage(ErrorPresentation::shownText(error->localizedDescription()));
            return;
        }
        platform::Photos::saveImage(picture, name, platform::ui::guarded(screen, [screen, hide](const std::optional<platform::Error>& saved) {
            hide();
            // A picture that could not be written is no completed download.
            screen->showToastWithMessage(platform::Localization::shared().localized(
                saved ? QStringLiteral("Download-ImageFailed") : QStringLiteral("Download-ImageComplete"),
                QStringLiteral("Common")));
        }));
    });
}

void Saving::documentPickerDidPickDocumentAt(LekoraDocumentPickerViewController*, const QUrl&)
{
    screen_->showSuccessNotificationWithMessage(
        platform::Localization::shared().localized(QStringLiteral("Download-Success"), QStringLiteral("Common")));
}

void Saving::documentPickerDidFail(LekoraDocumentPickerViewController*, const platform::Error& error)
{
    screen_->showFailedNotificationWithMessage(ErrorPresentation::shownText(error.localizedDescription()));
}

}  // namespace DocumentViewing
