#pragma once

#include "platform/ui/popover.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QPushButton;

namespace platform::ui {

// The share sheet of this desktop: what it can do with a document or a link (open it in the
// application the desktop gives its kind, or copy its address) as a small card of choices in a
// popover that points at the view the share started from. A choice, or a tap outside, closes it.
class ShareSheet : public QObject {
    Q_OBJECT
public:
    explicit ShareSheet(const QUrl& item, QObject* parent = nullptr);
    ~ShareSheet() override;

    QUrl item() const { return item_; }
    // Shows the choices pointing at `source`, inside `inView` (the window's content, usually).
    void presentFrom(QWidget* source, QWidget* inView);
    // Shows the choices pointing at `point` of `inView`, for a share that no control started.
    void presentAt(const QPoint& point, QWidget* inView);
    void dismiss();
    bool isShown() const { return popover_.isShown(); }
    // The card of choices (buttons "btnShareOpen" and "btnShareCopy").
    QWidget* content() const { return content_; }

    // The share of a screen that keeps its last sheet in `slot`: a sheet that is still open there
    // is closed, and nothing else happens; otherwise a new sheet for `item`, owned by `owner`,
    // points at `source`. Answers the sheet on screen (null when one was closed).
    static ShareSheet* toggle(QPointer<ShareSheet>& slot, const QUrl& item, QObject* owner, QWidget* source,
                              QWidget* inView);
    // The same, the new sheet pointing at `point` of `inView` (no control to point at).
    static ShareSheet* toggleAt(QPointer<ShareSheet>& slot, const QUrl& item, QObject* owner, const QPoint& point,
                                QWidget* inView);

    // What "copy" puts on the clipboard: the file's path for a file, else the address.
    static QString copiedText(const QUrl& item);

Q_SIGNALS:
    // The sheet went away (a choice was made, or it was dismissed).
    void finished();
    // "Open" found no application that opens the item.
    void openFailed();

private:
    // Closes the sheet still open in `slot` (true) or makes a new one there (false).
    static bool closeOrMake(QPointer<ShareSheet>& slot, const QUrl& item, QObject* owner);
    // The card of choices, made anew inside `inView`.
    QWidget* makeCard(QWidget* inView);

    QUrl item_;
    Popover popover_;
    QPointer<QWidget> content_;
};

}  // namespace platform::ui
