#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// The pickers of files and pictures on this desktop: the open-file dialog stands for the phone's
// photo library and document browser, and there is no camera.
class FilePicker {
public:
    // What the dialog offers: pictures only (the photo library), or pictures and PDF files (the
    // document browser).
    enum class Kind { Images, ImagesAndPdf };
    // Asks for one file of the kind over `parent`; `done` receives its path, "" when the user
    // cancels. Tests script it; the app's answer is the desktop's open-file dialog.
    using Chooser = std::function<void(QWidget* parent, Kind kind, std::function<void(const QString& path)> done)>;

    // Asks the user for a file; `done` runs only with a chosen path (never after a cancel).
    static void chooseFile(QWidget* parent, Kind kind, std::function<void(const QString& path)> done);
    // The file-name filter of the dialog for the kind.
    static QString filterOf(Kind kind);
    // This desktop has no camera to take a picture with.
    static bool isCameraAvailable() { return false; }

    // Replaces the dialog (null restores it).
    static void setChooser(Chooser chooser);
};

}  // namespace platform
