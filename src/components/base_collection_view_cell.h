#pragma once

#include "components/base_cell.h"
#include "components/base_table_view_cell.h"
#include "platform/ui/collection_view.h"

// The base of the app's collection cells, the twin of BaseTableViewCell.
class BaseCollectionViewCell : public CellWithSetUp<platform::ui::CollectionViewCell> {
    Q_OBJECT
public:
    explicit BaseCollectionViewCell(QWidget* parent = nullptr);
};
