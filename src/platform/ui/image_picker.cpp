#include "platform/ui/image_picker.h"

#include "platform/file_picker.h"
#include "platform/ui/image_loader.h"

#include <QFile>

namespace platform::ui {

void ImagePicker::pickFromFiles(QWidget* parent, std::function<void(const QImage& image)> finished)
{
    FilePicker::chooseFile(parent, FilePicker::Kind::Images, [finished = std::move(finished)](const QString& path) {
        if (finished)
            finished(readImageFile(path));
    });
}

QImage ImagePicker::readImageFile(const QString& path)
{
    QFile file(path);
    // A picture file bigger than its decoded limit is no picture the app takes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > ImageLoader::kMaxDecodedBytes)
        return QImage();
    return ImageLoader::decode(file.readAll());
}

}  // namespace platform::ui
