#pragma once

#include "platform/ui/index_path.h"

#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace platform::ui {
class TableView;
class TableViewCell;
}  // namespace platform::ui

// The kit pieces the entry form is drawn with, kept apart from its document rules.
namespace CreateTransactionViews {

// The white title of the form's bar.
QLabel* makeTitleLabel(QWidget* parent);
// The title-over-content row every part of the form is shown with.
void registerRows(platform::ui::TableView* tableView);
platform::ui::TableViewCell* dequeueRow(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                        const QString& name, const QString& title, const QString& content,
                                        bool isShowFullLine, bool isShowPaddingLine);

// A text of each document kind: its key for a new document and for an edit, and its table.
struct KindText {
    qint64 type;
    const char* created;
    const char* updated;
    const char* table;
};
// The looked-up text of `type` among `texts`; a null text when the kind has none.
QString kindText(std::initializer_list<KindText> texts, qint64 type, bool isEdit);

}  // namespace CreateTransactionViews
