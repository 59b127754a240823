#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"

#include <QFont>
#include <QList>
#include <QString>

class QPushButton;

// Told of a key's tap. Unanswered: the tap is dropped.
class LKKeyboardButtonDelegate {
public:
    virtual ~LKKeyboardButtonDelegate() = default;
    virtual void keypadDidTapWithNumber(const QString& number) { Q_UNUSED(number); }
    virtual void keypadDidTapWithActionDelete() {}
};

// Told of the keypad's taps: a digit, or backspace. Unanswered: the tap is dropped.
class LKKeyboardDelegate {
public:
    virtual ~LKKeyboardDelegate() = default;
    virtual void keypadDidTapWithNumber(const QString& number) { Q_UNUSED(number); }
    virtual void keypadDidTapWithActionDelete() {}
};

// One key of the keypad: a button filling the key, white title (or picture) on a clear ground.
// Tag 0 sends its title as a digit, tag 1 is backspace.
class LKKeyboardButton : public BaseView {
    Q_OBJECT

public:
    static constexpr int kTagNumber = 0;
    static constexpr int kTagDelete = 1;

    explicit LKKeyboardButton(QWidget* parent = nullptr);

    // New keys (without parent): a text key, or a key showing the image `imageName`. A key that
    // is not clickable is disabled and does not light up when touched.
    static LKKeyboardButton* initWithTitle(const QString& title, bool clickable);
    static LKKeyboardButton* initWithImage(const QString& imageName, bool clickable);

    QPushButton* btnKeypad() const { return btnKeypad_; }
    LKKeyboardButtonDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKKeyboardButtonDelegate* delegate) { delegate_ = delegate; }
    // Makes the key the backspace key.
    void setActionDelete(bool actionDelete);
    // kTagNumber or kTagDelete.
    int tag() const { return tag_; }
    QString getTitle() const;
    void btnKeypadDidTap();

protected:
    void initialization() override;

private:
    void setUp(bool clickable);

    QPushButton* btnKeypad_ = nullptr;
    int tag_ = kTagNumber;
    platform::ui::WeakDelegate<LKKeyboardButtonDelegate> delegate_;
};

// The app's own digit pad: 1 2 3, 4 5 6, 7 8 9, then a blank key, 0 and backspace, each key a
// third of the pad wide and a quarter high. It keeps no text: it tells its delegate the digit
// tapped, or that backspace was tapped.
class LKKeyboard : public BaseView, public LKKeyboardButtonDelegate {
    Q_OBJECT

public:
    explicit LKKeyboard(QWidget* parent = nullptr);

    LKKeyboardDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKKeyboardDelegate* delegate) { delegate_ = delegate; }
    // The digit keys in the order 0 to 9.
    QList<LKKeyboardButton*> btnArray() const { return btnArray_; }
    LKKeyboardButton* btnBlank() const { return btnBlank_; }
    LKKeyboardButton* btnDelete() const { return btnDelete_; }

    void keypadDidTapWithNumber(const QString& number) override;
    void keypadDidTapWithActionDelete() override;

protected:
    void initialization() override;

private:
    QList<LKKeyboardButton*> btnArray_;
    LKKeyboardButton* btnBlank_ = nullptr;
    LKKeyboardButton* btnDelete_ = nullptr;
    platform::ui::WeakDelegate<LKKeyboardDelegate> delegate_;
};
