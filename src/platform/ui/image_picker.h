#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace platform::ui {

// The pictures this desktop can hand the app in place of a phone's image picker: a file the user
// chooses in the open-file dialog (platform::FilePicker, which tests script). A file that holds no
// picture, or one larger than the image loader decodes, gives a null image.
class ImagePicker {
public:
    // Asks for a picture file over `parent`. `finished` gets the picture (null when the file held
    // none); it does not run when the user closed the dialog without a file.
    static void pickFromFiles(QWidget* parent, std::function<void(const QImage& image)> finished);

    // The picture in the file at `path`, decoded under the image loader's limit; null for none.
    static QImage readImageFile(const QString& path);
};

}  // namespace platform::ui
