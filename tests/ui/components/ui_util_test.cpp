// Disabled and enabled looks of rows and fields in one call.
#include "components/ui_util.h"
#include "utils/uicolor_ext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

using Cell = platform::ui::DetailTableViewCell;

namespace {
// Checks that one call moves a detail row, a line edit or a text view between its disabled and
// enabled looks. The widgets are never shown: the tests read palettes and properties straight
// after each call, and later steps build on the state the earlier ones left. Edit fields draw
// their text with the palette's Text role, which textColour reads, while labels use WindowText, so
// the row checks ask for that role.
QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Text);
}
}  // namespace

TEST(UIUtil, DetailRowsDisabledAndEnabled)
{
    // The row comes back as a raw pointer and gets no parent here, so the unique_ptr has to delete
    // it.
    const std::unique_ptr<Cell> cell(UIUtil::createDetailCellWithIdentifier("termCell", "Term", "Net 30"));
    EXPECT_EQ(cell->objectName(), "termCell");
    EXPECT_EQ(cell->textLabel()->text(), "Term");
    EXPECT_EQ(cell->detailTextLabel()->text(), "Net 30");
    EXPECT_EQ(cell->accessoryType(), Cell::AccessoryType::DisclosureIndicator);

    UIUtil::setCellViewPropertiesIsDisable(cell.get(), true);
    EXPECT_EQ(cell->detailTextLabel()->palette().color(QPalette::WindowText), UIColorExt::lightGreyColor());
    EXPECT_EQ(cell->selectionStyle(), Cell::SelectionStyle::None);
    EXPECT_EQ(cell->accessoryType(), Cell::AccessoryType::None);

    UIUtil::setCellViewPropertiesIsDisable(cell.get(), false);
    EXPECT_EQ(cell->detailTextLabel()->palette().color(QPalette::WindowText), UIColorExt::defaultDetailTextColor());
    EXPECT_EQ(cell->selectionStyle(), Cell::SelectionStyle::Default);
    EXPECT_EQ(cell->accessoryType(), Cell::AccessoryType::DisclosureIndicator);

    // The call above gave the arrow back. With false as last argument disabling keeps it, whereas
    // the two-argument form sets the accessory to None.
    UIUtil::setCellViewPropertiesIsDisableWithAccessory(cell.get(), true, false);  // the arrow is left alone
    EXPECT_EQ(cell->accessoryType(), Cell::AccessoryType::DisclosureIndicator);

    UIUtil::setCellViewPropertiesIsDetail(cell.get(), true);
    EXPECT_EQ(cell->textLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(cell->detailTextLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    UIUtil::setCellViewPropertiesIsDetail(cell.get(), false);
    EXPECT_EQ(cell->textLabel()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    EXPECT_EQ(cell->selectionStyle(), Cell::SelectionStyle::Default);
}

TEST(UIUtil, DisabledFieldsShowTheirValueInBlackAndCannotBeEdited)
{
    QLineEdit empty;
    empty.setPlaceholderText("Memo");
    UIUtil::setTextFieldProperties(&empty, true);  // its own empty text stands in
    EXPECT_EQ(empty.text(), "");
    EXPECT_EQ(empty.placeholderText(), "");
    EXPECT_TRUE(empty.isReadOnly());
    EXPECT_EQ(empty.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(textColour(&empty), QColor(Qt::black));

    QLineEdit none;
    UIUtil::setTextFieldProperties(&none, true, "None");
    EXPECT_EQ(none.text(), "None");
    QLineEdit filled;
    filled.setText("INV/0042");
    UIUtil::setTextFieldProperties(&filled, true, "None");
    EXPECT_EQ(filled.text(), "INV/0042");

    // Disabling wiped the placeholder and enabling does not restore it, so a caller who still
    // wants it has to set it again.
    UIUtil::setTextFieldProperties(&empty, false);  // the placeholder does not come back
    EXPECT_EQ(empty.placeholderText(), "");
    EXPECT_FALSE(empty.isReadOnly());
    EXPECT_EQ(empty.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(textColour(&empty), UIColorExt::defaultDetailTextColor());

    QPlainTextEdit memo;
    memo.setPlaceholderText("Write a memo");
    UIUtil::setTextViewProperties(&memo, true);
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.placeholderText(), "");
    // A scroll area gets its mouse events through the viewport, so the attribute is looked for
    // there. Read-only alone would still let clicks place the cursor and select text.
    EXPECT_TRUE(memo.viewport()->testAttribute(Qt::WA_TransparentForMouseEvents));
    UIUtil::setTextViewProperties(&memo, false);
    EXPECT_FALSE(memo.isReadOnly());
    EXPECT_EQ(textColour(&memo), UIColorExt::defaultDetailTextColor());
}
