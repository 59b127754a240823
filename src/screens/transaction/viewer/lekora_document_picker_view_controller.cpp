/*
 * Asks the user for a place to save one document, copies it there and reports the outcome to a
 * delegate. present() switches the appearance and opens either the scripted chooser or a file
 * dialog; both answer through chosen(), where an empty path means cancel. presented_ spans the
 * time from present() to that answer, so the appearance is restored once and later answers are
 * ignored. The delegate is held as a plain pointer and must stay alive until then.
 */
#include "screens/transaction/viewer/lekora_document_picker_view_controller.h"

#include "components/appearance_util.h"
#include "platform/ui/placement.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// One chooser for the whole process, created empty on first use; while it is empty, present()
// opens the file dialog.
LekoraDocumentPickerViewController::Chooser& chooserOverride()
{
    static LekoraDocumentPickerViewController::Chooser chooser;
    return chooser;
}

}  // namespace

LekoraDocumentPickerViewController::LekoraDocumentPickerViewController(const QUrl& url, Mode mode, QObject* parent)
    : QObject(parent), url_(url), mode_(mode)
{
}

LekoraDocumentPickerViewController::~LekoraDocumentPickerViewController()
{
    // A picker destroyed before it was answered still restores the appearance, but tells the
    // delegate nothing.
    if (presented_)
        viewWillDisappear();
    // The dialog belongs to the window, not to the picker. The QPointer is null if the window or
    // the dialog's own close has already deleted it.
    delete dialog_.data();
}

void LekoraDocumentPickerViewController::setChooser(Chooser chooser)
{
    chooserOverride() = std::move(chooser);
}

LekoraDocumentPickerViewController* LekoraDocumentPickerViewController::presentExport(
    const QUrl& url, LekoraDocumentPickerDelegate* delegate, QObject* owner, QWidget* over)
{
    auto* picker = new LekoraDocumentPickerViewController(url, Mode::ExportToService, owner);
    picker->setDelegate(delegate);
    picker->present(over);
    return picker;
}

void LekoraDocumentPickerViewController::viewDidLoad()
{
    AppearanceUtil::resetAppearance();
}

void LekoraDocumentPickerViewController::viewWillDisappear()
{
    AppearanceUtil::setupAppearance();
}

void LekoraDocumentPickerViewController::present(QWidget* parent)
{
    if (presented_)
        return;
    // Set before the chooser runs, because a chooser may answer at once and chosen() drops answers
    // while this is false.
    presented_ = true;
    viewDidLoad();
    const QString name = QFileInfo(url_.toLocalFile()).fileName();
    QPointer<LekoraDocumentPickerViewController> self(this);
    auto answer = [self](const QString& path) {
        if (self)
            self->chosen(path);
    };
    if (chooserOverride()) {
        chooserOverride()(parent, name, answer);
        return;
    }
    // The dialog is a sheet over the whole of the app's window, as a phone's picker is: a dialog
    // window of the desktop's own is wider than the phone-shaped window and may open behind it.
    QWidget* over = parent ? parent->window() : nullptr;
    // It starts in the user's documents folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The start path ends in the document's name, so the dialog opens in that folder with the name
    // filled in.
    auto* dialog = new QFileDialog(over, QString(), QDir(folder).filePath(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // Qt::Widget makes the dialog a child laid out inside the window; that works only with Qt's
    // own dialog, hence DontUseNativeDialog above.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setViewMode(QFileDialog::List);
    dialog->setSidebarUrls({});
    if (QWidget* sidebar = dialog->findChild<QWidget*>(QStringLiteral("sidebar")))
        sidebar->hide();
    dialog->setAutoFillBackground(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog_ = dialog;
    connect(dialog, &QFileDialog::fileSelected, this, [answer](const QString& path) { answer(path); });
    connect(dialog, &QFileDialog::rejected, this, [answer] { answer(QString()); });
    if (over)
        platform::ui::pin(dialog, platform::ui::fillParent());
    dialog->open();
    dialog->raise();
}

void LekoraDocumentPickerViewController::dismiss()
{
    // Closing the visible dialog rejects it, and the rejected signal brings the cancel to
    // chosen(). A scripted chooser has no dialog, so the empty path is passed directly.
    if (dialog_)
        dialog_->close();
    else if (presented_)
        chosen(QString());
}

void LekoraDocumentPickerViewController::chosen(const QString& path)
{
    if (!presented_)
        return;
    presented_ = false;
    viewWillDisappear();
    // Deletion waits for the event loop, so the pointer handed to the delegate below is still
    // valid during the call.
    deleteLater();
    if (path.isEmpty()) {
        if (delegate_)
            delegate_->documentPickerWasCancelled(this);
        return;
    }
    // The document is copied whole into a temporary file beside the target, which then takes the
    // target's place: a failed copy leaves an earlier file there untouched.
    QFile source(url_.toLocalFile());
    QSaveFile target(path);
    // The steps stop at the first failure: an unreadable source never opens the target, and a
    // short write never reaches commit().
    const bool copied = url_.isLocalFile() && source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) &&
                        target.write(source.readAll()) == source.size() && target.commit();
    if (!delegate_)
        return;
    if (copied)
        delegate_->documentPickerDidPickDocumentAt(this, QUrl::fromLocalFile(path));
    else
        delegate_->documentPickerDidFail(
            this, platform::Error{QStringLiteral("DocumentPicker"), -1,
                                  QStringLiteral("The document could not be saved there."), 0, {}});
}
