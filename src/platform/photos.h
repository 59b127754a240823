#pragma once

#include "platform/error.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The photo library of this desktop: the user's pictures folder (AppPaths::picturesDirectory()).
// As on a phone, the app asks the user once before it adds pictures there; the answer is kept in
// the preferences. A folder that cannot be written is "restricted": the app may not save there.
class Photos {
public:
    // The values of the phone's photo-library authorisation.
    enum AuthorizationStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
    // Asks the user; `answer` gets whether the app may add pictures.
    using Prompt = std::function<void(std::function<void(bool granted)> answer)>;
    using StatusHandler = std::function<void(int status)>;
    using SaveCompletion = std::function<void(const std::optional<Error>& error)>;

    static int authorizationStatus();
    // Asks the user when the status is not determined (otherwise answers the status as it is);
    // `handler` runs on the main queue with the status that follows.
    static void requestAuthorization(StatusHandler handler);
    // Writes `image` into the library as a new PNG file named after `baseName` (a number is added
    // where the name is taken); `completion` runs on the main queue, with the error when the
    // picture could not be written or the app may not write there.
    static void saveImage(const QImage& image, const QString& baseName, SaveCompletion completion);

    // The settings of this permission: the question again, its answer kept as the new status.
    static void openSettings();

    // Replaces the question put to the user (tests script it; null restores the app's alert).
    static void setPrompt(Prompt prompt);
    // Sets the kept answer (tests); NotDetermined forgets it.
    static void setAuthorizationStatus(int status);
};

}  // namespace platform
