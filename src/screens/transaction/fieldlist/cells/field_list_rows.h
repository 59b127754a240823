#pragma once

#include <QString>

class LKSubtitleCell;
class QWidget;
namespace platform::ui {
class DetailTableViewCell;
class TableView;
}  // namespace platform::ui

// The rows the field-list entry forms (purchase, expense, payment) are made of, and their one
// sizing rule. Every row is a fixed object made once by its view and returned for its row each
// time; a row that does not apply keeps its place with height 0 (the table hides it), so a
// row's hidden flag and its height always agree.
namespace FieldListRows {

// The value font of the additional-information rows.
inline constexpr double kDetailFontSize = 17;
// The room around a subtitle row's two labels.
inline constexpr int kSubtitlePadding = 24;

// A value row (title at the leading edge, value at the trailing edge) on a white ground, held by
// the table's viewport and hidden until the table shows it.
platform::ui::DetailTableViewCell* makeValueRow(platform::ui::TableView* table, const char* name, const QString& title,
                                                const QString& value = QString());
// A subtitle row (value under the title): title in the app's blue, value in the detail colour at
// the additional-information size, wrapping over as many lines as it needs.
LKSubtitleCell* makeSubtitleRow(platform::ui::TableView* table, const char* name, const QString& title);
// Any other fixed row: held by the table's viewport, white, hidden until shown.
void adoptRow(platform::ui::TableView* table, QWidget* row);

// The height of a subtitle row at the table's width: the title's height + the value's height + 24;
// 0 (collapsed) while the value is empty.
int subtitleRowHeight(const LKSubtitleCell* row, const platform::ui::TableView* table);
// The hidden-row rule: `height` while the row applies, else 0.
int heightWhenShown(bool shown, int height);

}  // namespace FieldListRows
