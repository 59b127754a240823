#include "platform/ui/text_field.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>

namespace platform::ui {

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);  // pastes come through the keyboard, where they are asked for
}

bool TextField::allows(const QString& replacement) const
{
    if (!shouldChange_ || replacement.isEmpty())
        return true;
    const int location = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    return shouldChange_(location, length, replacement);
}

void TextField::insertReplacement(const QString& replacement)
{
    if (isReadOnly() || !allows(replacement))
        return;
    insert(replacement);  // an edit: QLineEdit sends textEdited
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        insertReplacement(QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString());
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !allows(typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText() && !allows(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TextField::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && !allows(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !allows(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

}  // namespace platform::ui
