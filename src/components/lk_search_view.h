#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"

#include <QLineEdit>
#include <functional>

class LKSearchView;
namespace platform::ui {
class ImageView;
}

// Told of the search events; every method is optional.
class LKSearchViewDelegate {
public:
    virtual ~LKSearchViewDelegate() = default;
    virtual void searchViewBeginSearching(LKSearchView* view) { Q_UNUSED(view); }
    virtual void searchViewEndSearching(LKSearchView* view) { Q_UNUSED(view); }
    virtual void searchViewDidClear(LKSearchView* view) { Q_UNUSED(view); }
    virtual void searchViewDidReturn(LKSearchView* view) { Q_UNUSED(view); }
    // The user is replacing the characters `start`..`start + length` of the keyword with
    // `newString`; the field still holds the old text.
    virtual void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start,
                                                                   qsizetype length, const QString& newString)
    {
        Q_UNUSED(view);
        Q_UNUSED(start);
        Q_UNUSED(length);
        Q_UNUSED(newString);
    }
};

// A one-line text field that reports each edit before it is made: the range of the current text
// it replaces and the new string (typing, deleting, pasting, cutting).
class SearchTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchTextField(QWidget* parent = nullptr);

    std::function<void(qsizetype start, qsizetype length, const QString& newString)> shouldChange;
    std::function<void()> didBeginEditing;
    std::function<void()> didEndEditing;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The range an edit at the cursor replaces: the selection, else the empty range at the cursor.
    void reportReplacement(const QString& newString);
};

// The search bar of the list pickers: a magnifier, a one-line field with a clear button and a
// hairline under them. It reports every edit at once and keeps no timer; its owner waits for the
// typing to pause and reads the keyword. It is as wide as the screen.
class LKSearchView : public BaseView {
    Q_OBJECT

public:
    explicit LKSearchView(QWidget* parent = nullptr);

    platform::ui::ImageView* searchImage() const { return searchImage_; }
    SearchTextField* searchField() const { return searchField_; }
    QWidget* separator() const { return separator_; }
    LKSearchViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKSearchViewDelegate* delegate) { delegate_ = delegate; }

    // The keyword as typed, spaces kept.
    QString getCurrentSearchKeyword() const;
    // Empties the keyword as the clear button does.
    void resetKeyword();

    QSize sizeHint() const override;

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearTapped();
    void returnPressed();
    void updateClearButton();

    platform::ui::ImageView* searchImage_ = nullptr;
    SearchTextField* searchField_ = nullptr;
    QWidget* separator_ = nullptr;
    QAction* clearAction_ = nullptr;
    platform::ui::WeakDelegate<LKSearchViewDelegate> delegate_;
};
