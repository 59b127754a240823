/*
 * Saves images as PNG files in the pictures folder, behind a permission kept in the user defaults.
 * A question goes to the replacement prompt if one is set, else to an alert; its yes or no is
 * stored, then reported. saveImage never asks: it goes ahead only when the status already reads
 * Authorized, so requestAuthorization has to come first. Results of requests and saves reach the
 * caller through the main queue.
 */
#include "platform/photos.h"

#include "platform/app_paths.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace platform {

namespace {

const QString kStatusKey = QStringLiteral("PhotosAuthorizationStatus");

// An empty function stands for the app's alert. The reference lets setPrompt swap it in place, and
// the static is built on first use.
Photos::Prompt& promptOverride()
{
    static Photos::Prompt prompt;
    return prompt;
}

// The app's own question: an alert over the screen on top, as the system would ask.
void askWithAlert(std::function<void(bool)> answer)
{
    ui::Window* window = ui::Window::keyWindow();
    ui::ViewController* top = window ? window->topViewController() : nullptr;
    // With no screen to present on, the answer is no at once, so the asker still gets a reply.
    if (!top) {
        answer(false);
        return;
    }
    auto& texts = Localization::shared();
    auto* alert = new ui::AlertController(texts.localized(QStringLiteral("Photos-PermissionTitle")),
                                          texts.localized(QStringLiteral("Photos-PermissionMessage")));
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    alert->addAction({texts.localized(QStringLiteral("Photos-PermissionDeny")), ui::AlertAction::Style::Default, [once] {
                          (*once)(false);
                      }});
    alert->addAction({texts.localized(QStringLiteral("Photos-PermissionAllow")), ui::AlertAction::Style::Default, [once] {
                          (*once)(true);
                      }});
    top->presentViewController(alert, true);
}

bool libraryWritable()
{
    const QString folder = AppPaths::picturesDirectory();
    return !folder.isEmpty() && QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
}

}  // namespace

int Photos::authorizationStatus()
{
    // The folder is checked before the kept answer: a stored Authorized reads as Restricted while
    // the folder is missing or read-only, and counts again once it is writable.
    if (!libraryWritable())
        return Restricted;
    const QVariant kept = UserDefaults::standard().objectForKey(kStatusKey);
    return kept.isValid() ? kept.toInt() : NotDetermined;
}

void Photos::setAuthorizationStatus(int status)
{
    if (status == NotDetermined)
        UserDefaults::standard().removeObjectForKey(kStatusKey);
    else
        UserDefaults::standard().setObject(status, kStatusKey);
}

void Photos::requestAuthorization(StatusHandler handler)
{
    const int status = authorizationStatus();
    if (status != NotDetermined) {
        MainQueue::after(0, [handler, status] {
            if (handler)
                handler(status);
        });
        return;
    }
    auto answer = [handler](bool granted) {
        setAuthorizationStatus(granted ? Authorized : Denied);
        MainQueue::after(0, [handler, granted] {
            if (handler)
                handler(granted ? Authorized : Denied);
        });
    };
    if (promptOverride())
        promptOverride()(answer);
    else
        askWithAlert(answer);
}

// Asks whatever answer is kept, so a Denied can become Authorized here; requestAuthorization would
// only report it.
void Photos::openSettings()
{
    auto answer = [](bool granted) { setAuthorizationStatus(granted ? Authorized : Denied); };
    if (promptOverride())
        promptOverride()(answer);
    else
        askWithAlert(answer);
}

void Photos::saveImage(const QImage& image, const QString& baseName, SaveCompletion completion)
{
    std::optional<Error> error;
    const auto failure = [](const QString& message) {
        return Error{QStringLiteral("platform.photos"), -1, message, 0, {}};
    };
    if (authorizationStatus() != Authorized) {
        error = failure(QStringLiteral("The app may not add pictures to the library."));
    } else if (image.isNull()) {
        error = failure(QStringLiteral("There is no picture to save."));
    } else {
        const QDir folder(AppPaths::picturesDirectory());
        // Any folder part and the last suffix are dropped: "a/Trip.jpg" gives "Trip", while ".jpg"
        // leaves nothing and so falls back to "Picture".
        QString base = QFileInfo(baseName).completeBaseName();
        if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
            base = QStringLiteral("Picture");
        QString target = folder.filePath(base + QStringLiteral(".png"));
        // Numbering starts at 2: with "Trip.png" and "Trip 2.png" present, the picture goes to
        // "Trip 3.png".
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = folder.filePath(base + QStringLiteral(" ") + QString::number(n) + QStringLiteral(".png"));
        // QSaveFile writes to a temporary file and puts it under the target name only on commit,
        // so a failed save leaves no partial picture.
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
            error = failure(QStringLiteral("The picture could not be written."));
    }
    MainQueue::after(0, [completion, error] {
        if (completion)
            completion(error);
    });
}

void Photos::setPrompt(Prompt prompt)
{
    promptOverride() = std::move(prompt);
}

}  // namespace platform
