#include "platform/ui/image_picker.h"

#include "platform/ui/image_loader.h"

#include <QFile>
#include <QFileDialog>

namespace platform::ui {

namespace {

ImagePicker::FileChooser& chooser()
{
    static ImagePicker::FileChooser installed;
    return installed;
}

QString openFileDialog(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
}

}  // namespace

void ImagePicker::pickFromFiles(QWidget* parent, std::function<void(const QImage& image)> finished,
                                std::function<void()> cancelled)
{
    const QString path = chooser() ? chooser()(parent) : openFileDialog(parent);
    if (path.isEmpty()) {
        if (cancelled)
            cancelled();
        return;
    }
    if (finished)
        finished(readImageFile(path));
}

QImage ImagePicker::readImageFile(const QString& path)
{
    QFile file(path);
    // A picture file bigger than its decoded limit is no picture the app takes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > ImageLoader::kMaxDecodedBytes)
        return QImage();
    return ImageLoader::decode(file.readAll());
}

void ImagePicker::setFileChooser(FileChooser chooser_)
{
    chooser() = std::move(chooser_);
}

}  // namespace platform::ui
