#pragma once

#include "components/lk_subtitle_cell.h"
#include "components/text_field_subtitle_cell.h"

class TextFieldNewTableCell;
class TextViewNewTableCell;

class TextFieldNewTableCellDelegate {
public:
    virtual ~TextFieldNewTableCellDelegate() = default;
    virtual void textFieldCell(TextFieldNewTableCell* cell, const QString& text) = 0;
};

class TextViewNewTableCellDelegate {
public:
    virtual ~TextViewNewTableCellDelegate() = default;
    virtual void textViewCell(TextViewNewTableCell* textViewCell, const QString& text) = 0;
};

// The newer forms' caption over a looked-up value, with a spinner while it loads.
class VerticalSubtitleNewTableCell : public SubtitleRowCell {
    Q_OBJECT
public:
    explicit VerticalSubtitleNewTableCell(QWidget* parent = nullptr);

    // Caption and value; the spinner stops.
    void configure(const QString& title, const QString& subTitle);
    // Caption and the placeholder as value; the spinner turns.
    void configurePlaceholder(const QString& title, const QString& placeholder);
};

// The newer forms' one-line field: as TextFieldCell, told to its own delegate.
class TextFieldNewTableCell : public TextFieldCell {
    Q_OBJECT
public:
    explicit TextFieldNewTableCell(QWidget* parent = nullptr);

    TextFieldNewTableCellDelegate* newDelegate() const { return newDelegate_.get(); }
    void setDelegate(TextFieldNewTableCellDelegate* delegate) { newDelegate_ = delegate; }

    void configure(const QString& inputText, const QString& placeholderText);

protected:
    void tellTextDidChange(const QString& text) override;

private:
    platform::ui::WeakDelegate<TextFieldNewTableCellDelegate> newDelegate_;
};

// The newer forms' multi-line field: as TextViewCell, told to its own delegate.
class TextViewNewTableCell : public TextViewCell {
    Q_OBJECT
public:
    explicit TextViewNewTableCell(QWidget* parent = nullptr);

    TextViewNewTableCellDelegate* newDelegate() const { return newDelegate_.get(); }
    void setDelegate(TextViewNewTableCellDelegate* delegate) { newDelegate_ = delegate; }

    void configure(const QString& placeholder, const QString& text);

protected:
    void tellTextDidChange(const QString& text) override;

private:
    platform::ui::WeakDelegate<TextViewNewTableCellDelegate> newDelegate_;
};
