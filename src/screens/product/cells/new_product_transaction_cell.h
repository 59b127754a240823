#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// A row of a product's documents: the document's kind and number, blue when a tap opens its
// detail and dark grey when it does not, beside the quantity the document moved, shown exactly as
// the service sent it.
class NewProductTransactionCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NewProductTransactionCell(QWidget* parent = nullptr);

    LKLabel* lblTransaction() const { return lblTransaction_; }
    LKLabel* lblStock() const { return lblStock_; }

    void configure(const QString& transaction, bool isAvailable, const QString& stock);

protected:
    void initialization() override;

private:
    LKLabel* lblTransaction_ = nullptr;
    LKLabel* lblStock_ = nullptr;
};
