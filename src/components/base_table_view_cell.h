#pragma once

#include "components/base_cell.h"
#include "platform/ui/reusable_cell.h"
#include "platform/ui/table_view_cell.h"

// The base of the app's table cells: one set-up hook (`initialization`, see CellWithSetUp), and
// one name for the cell class and its reuse identifier (`cellIdentifier<T>()`).
class BaseTableViewCell : public CellWithSetUp<platform::ui::TableViewCell> {
    Q_OBJECT
public:
    explicit BaseTableViewCell(QWidget* parent = nullptr);
};

// The reuse identifier of a cell class: its plain name, without namespaces.
template <class T>
QString cellIdentifier()
{
    return platform::ui::typeIdentifier<T>();
}
