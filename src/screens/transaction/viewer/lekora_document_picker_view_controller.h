#pragma once

#include "platform/error.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class LekoraDocumentPickerViewController;
class QWidget;

// Told where the user put the document, or that the user gave up.
class LekoraDocumentPickerDelegate {
public:
    virtual ~LekoraDocumentPickerDelegate() = default;
    virtual void documentPickerDidPickDocumentAt(LekoraDocumentPickerViewController* picker, const QUrl& url) = 0;
    virtual void documentPickerWasCancelled(LekoraDocumentPickerViewController* picker) { Q_UNUSED(picker); }
    // The copy could not be written where the user chose.
    virtual void documentPickerDidFail(LekoraDocumentPickerViewController* picker, const platform::Error& error) = 0;
};

// The export picker of the document viewers: a save dialog laid over the whole of the app's
// window, which offers the document under its own name and copies it where the user chooses (replacing a file of that name there,
// which the dialog has the user confirm). While it is on screen the app's navigation-bar look is
// switched off, and on again when it goes.
class LekoraDocumentPickerViewController : public QObject {
    Q_OBJECT
public:
    enum class Mode { ExportToService };
    // Asks where to put a file named `suggestedName`; `answer` gets the chosen path ("" when the
    // user cancels). Tests script it; the app's answer is a save dialog over `parent`.
    using Chooser = std::function<void(QWidget* parent, const QString& suggestedName,
                                       std::function<void(const QString& path)> answer)>;

    LekoraDocumentPickerViewController(const QUrl& url, Mode mode, QObject* parent = nullptr);
    ~LekoraDocumentPickerViewController() override;

    QUrl documentUrl() const { return url_; }
    Mode mode() const { return mode_; }
    void setDelegate(LekoraDocumentPickerDelegate* delegate) { delegate_ = delegate; }
    // Opens the dialog over `parent`; the picker deletes itself once it has answered.
    void present(QWidget* parent);
    bool isPresented() const { return presented_; }
    // Closes an open dialog as a cancel.
    void dismiss();

    // A picker for `url` in export mode, owned by `owner` and telling `delegate`, open over `over`.
    static LekoraDocumentPickerViewController* presentExport(const QUrl& url, LekoraDocumentPickerDelegate* delegate,
                                                             QObject* owner, QWidget* over);

    static void setChooser(Chooser chooser);

protected:
    void viewDidLoad();
    void viewWillDisappear();

private:
    void chosen(const QString& path);

    QUrl url_;
    Mode mode_;
    LekoraDocumentPickerDelegate* delegate_ = nullptr;
    QPointer<QWidget> dialog_;
    bool presented_ = false;
};
