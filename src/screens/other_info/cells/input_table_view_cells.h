#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class LKLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Told of every change of a text row's value, with the title the row shows, so that one screen
// can serve several rows. `height` is the height the row reports for itself.
class InputTableViewCellDelegate {
public:
    virtual ~InputTableViewCellDelegate() = default;
    virtual void changedTextTitleHeightOfText(const QString& text, const QString& title, double height) = 0;
};
using InputSingleTableViewCellDelegate = InputTableViewCellDelegate;
using InputMultiRowTableViewCellDelegate = InputTableViewCellDelegate;

// One free-text value on one line under a title, with a clear button. Keeps no copy of the value.
class InputSingleTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit InputSingleTableViewCell(QWidget* parent = nullptr);

    LKLabel* titleNameLabel() const { return titleNameLabel_; }
    QLineEdit* inputTextField() const { return inputTextField_; }
    QPushButton* clearButton() const { return clearButton_; }
    InputSingleTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(InputSingleTableViewCellDelegate* delegate) { delegate_ = delegate; }

    // Shows the title and the text; tells nobody.
    void loadDataText(const QString& title, const QString& text);
    void clearTextviewAction();
    void editingChangeValue();

protected:
    void initialization() override;

private:
    void report(double height);

    LKLabel* titleNameLabel_ = nullptr;
    QLineEdit* inputTextField_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    platform::ui::WeakDelegate<InputSingleTableViewCellDelegate> delegate_;
};

// One free-text value over several lines under a title; the text view grows with its text.
class InputMultiRowTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr double kMinTextHeight = 28;
    static constexpr double kTitleAndMargins = 37;

    explicit InputMultiRowTableViewCell(QWidget* parent = nullptr);

    LKLabel* titleNameLabel() const { return titleNameLabel_; }
    QPlainTextEdit* inputTextview() const { return inputTextview_; }
    QPushButton* clearButton() const { return clearButton_; }
    // The text view's height in points.
    double constraintHeightTextview() const { return heightTextview_; }
    InputMultiRowTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(InputMultiRowTableViewCellDelegate* delegate) { delegate_ = delegate; }

    void loadDataText(const QString& title, const QString& text);
    void clearTextviewAction();
    void textViewDidChange();
    // Measures the text at the text view's width: 28 below a measured 25, else 25 more than measured.
    void updateContraint();
    // The rule above for a measured height.
    static double heightForMeasuredText(double measured);

protected:
    void initialization() override;

private:
    void setTextHeight(double height);

    LKLabel* titleNameLabel_ = nullptr;
    QPlainTextEdit* inputTextview_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    double heightTextview_ = kMinTextHeight;
    bool loading_ = false;
    platform::ui::WeakDelegate<InputMultiRowTableViewCellDelegate> delegate_;
};
