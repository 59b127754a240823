/*
 * Builds the two table rows in which the user types free text, one with a single-line field and
 * one whose field grows. Both work alike: initialization creates the widgets and connects their
 * signals, loadDataText fills them silently, and an edit or a press on the clear button ends in a
 * call to the delegate with text, title and height. The widgets are null until initialization has
 * run, so it must come before loading, clearing or measuring.
 */
#include "screens/other_info/cells/input_table_view_cells.h"

#include "components/lk_label.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Title over value, the clear button at the right of the value, a hairline under the row.
void layOut(QWidget* cell, LKLabel* title, QWidget* value, QPushButton* clear)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall, kPaddingSmall,
                             kPaddingSmall);
    grid->setHorizontalSpacing(kPaddingTiny);
    grid->setVerticalSpacing(kPaddingTiny);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(value, 1, 0);
    // Top alignment keeps the button beside the first line when a several-line value grows.
    grid->addWidget(clear, 1, 1, Qt::AlignTop);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(grid);
    column->addWidget(OtherInfoCellStyle::makeSeparator(cell));
}

}  // namespace

// --- One line ---

InputSingleTableViewCell::InputSingleTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void InputSingleTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    titleNameLabel_ = OtherInfoCellStyle::makeTitleLabel(this, QStringLiteral("titleNameLabel"));
    inputTextField_ = OtherInfoCellStyle::makeLineEdit(this, QStringLiteral("inputTextField"));
    clearButton_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("clearButton"));
    layOut(this, titleNameLabel_, inputTextField_, clearButton_);
    // textEdited fires for the user's edits but not for setText, so loading or clearing the field
    // does not come back through editingChangeValue.
    connect(inputTextField_, &QLineEdit::textEdited, this, [this] { editingChangeValue(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearTextviewAction(); });
}

void InputSingleTableViewCell::loadDataText(const QString& title, const QString& text)
{
    titleNameLabel_->setText(title);
    inputTextField_->setText(text);
    clearButton_->setHidden(text.isEmpty());
}

void InputSingleTableViewCell::clearTextviewAction()
{
    clearButton_->setHidden(true);
    // The field is emptied before report, which reads the text to send from the field itself.
    inputTextField_->setText(QString());
    report(0);
}

void InputSingleTableViewCell::editingChangeValue()
{
    clearButton_->setHidden(inputTextField_->text().isEmpty());
    report(0);
}

void InputSingleTableViewCell::report(double height)
{
    if (auto* delegate = delegate_.get())
        delegate->changedTextTitleHeightOfText(inputTextField_->text(), titleNameLabel_->text(), height);
}

// --- Several lines ---

InputMultiRowTableViewCell::InputMultiRowTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void InputMultiRowTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    titleNameLabel_ = OtherInfoCellStyle::makeTitleLabel(this, QStringLiteral("titleNameLabel"));
    inputTextview_ = OtherInfoCellStyle::makeTextView(this, QStringLiteral("inputTextview"));
    clearButton_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("clearButton"));
    // Needs inputTextview_ to exist; the row starts at the one-line height before any text is
    // loaded.
    setTextHeight(kMinTextHeight);
    layOut(this, titleNameLabel_, inputTextview_, clearButton_);
    // Unlike textEdited, textChanged also fires for setPlainText, so loading_ marks the changes
    // made by this class and keeps them from textViewDidChange.
    connect(inputTextview_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            textViewDidChange();
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearTextviewAction(); });
}

void InputMultiRowTableViewCell::loadDataText(const QString& title, const QString& text)
{
    titleNameLabel_->setText(title);
    loading_ = true;
    inputTextview_->setPlainText(text);
    loading_ = false;
    clearButton_->setHidden(text.isEmpty());
    updateContraint();
}

void InputMultiRowTableViewCell::clearTextviewAction()
{
    setTextHeight(kMinTextHeight);
    clearButton_->setHidden(true);
    // With the handler held off, the delegate hears of the clearing once, from the call below,
    // with the height 37 + 28 = 65.
    loading_ = true;
    inputTextview_->setPlainText(QString());
    loading_ = false;
    if (auto* delegate = delegate_.get())
        delegate->changedTextTitleHeightOfText(inputTextview_->toPlainText(), titleNameLabel_->text(),
                                               kTitleAndMargins + kMinTextHeight);
}

void InputMultiRowTableViewCell::textViewDidChange()
{
    clearButton_->setHidden(inputTextview_->toPlainText().isEmpty());
    updateContraint();
    if (auto* delegate = delegate_.get())
        delegate->changedTextTitleHeightOfText(inputTextview_->toPlainText(), titleNameLabel_->text(),
                                               kTitleAndMargins + heightTextview_);
}

// A measured 24 gives 28, 25 gives 50 and 40 gives 65; textViewDidChange adds 37 for title and
// margins, so the last is reported as 102.
double InputMultiRowTableViewCell::heightForMeasuredText(double measured)
{
    return measured < 25 ? kMinTextHeight : 25 + measured;
}

void InputMultiRowTableViewCell::updateContraint()
{
    const double measured = Helpers::findHeightForText(inputTextview_->toPlainText(), inputTextview_->width(),
                                                       OtherInfoCellStyle::valueFont());
    const double height = heightForMeasuredText(measured);
    // An unchanged height skips the layout work, so typing that adds no line does not resize the
    // view.
    if (height != heightTextview_)
        setTextHeight(height);
}

void InputMultiRowTableViewCell::setTextHeight(double height)
{
    // The exact value is kept for the delegate and for the comparison in updateContraint, while
    // the widget takes whole points, rounded up so that it is not smaller than the text needs:
    // 65.2 becomes 66.
    heightTextview_ = height;
    inputTextview_->setFixedHeight(int(std::ceil(height)));
    updateGeometry();
}
