/*
 * Asks for a file through the chooser that setChooser put in place, or through the desktop's
 * dialog when there is none. Both ways end in one wrapper, which keeps a cancel from the caller.
 */
#include "platform/file_picker.h"

#include <QFileDialog>

namespace platform {

namespace {

FilePicker::Chooser& chooserOverride()
{
    static FilePicker::Chooser chooser;
    return chooser;
}

}  // namespace

QString FilePicker::filterOf(Kind kind)
{
    if (kind == Kind::Images)
        return QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp)");
    return QStringLiteral("Pictures and PDF (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.pdf)");
}

void FilePicker::chooseFile(QWidget* parent, Kind kind, std::function<void(const QString& path)> done)
{
    const auto answer = [done = std::move(done)](const QString& path) {
        if (!path.isEmpty() && done)
            done(path);
    };
    if (chooserOverride()) {
        chooserOverride()(parent, kind, answer);
        return;
    }
    // The dialog is modal, so here `done` has run, or been skipped, before chooseFile returns.
    answer(QFileDialog::getOpenFileName(parent, QString(), QString(), filterOf(kind)));
}

void FilePicker::setChooser(Chooser chooser)
{
    chooserOverride() = std::move(chooser);
}

}  // namespace platform
