#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace platform::ui {

// A one-line field whose insertions are asked for first: typed text, a paste (through the
// keyboard; the field has no context menu), a dropped text and an input method's commit each go
// to the hook with the range they replace (the selection, or the cursor with length 0) and are
// refused when it answers false. Deletions always pass. Accepted edits end in textEdited, a
// paste too.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    using ShouldChangeCharacters = std::function<bool(int location, int length, const QString& replacement)>;

    explicit TextField(QWidget* parent = nullptr);

    // Nothing asked: everything goes in.
    void setShouldChangeCharacters(ShouldChangeCharacters hook) { shouldChange_ = std::move(hook); }
    // Inserts `replacement` over the selection (or at the cursor) as a paste would.
    void insertReplacement(const QString& replacement);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool allows(const QString& replacement) const;

    ShouldChangeCharacters shouldChange_;
};

}  // namespace platform::ui
