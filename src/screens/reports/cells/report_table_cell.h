#pragma once

#include "components/base_table_view_cell.h"

#include <QString>

class LKLabel;
class QLabel;

// A row of the report menu: an optional picture, the report's title and the disclosure arrow.
class ReportTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReportTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    QLabel* cellImage() const { return cellImage_; }

    // Shows `title`; the picture named `imagePath`, or none for an empty one.
    void configure(const QString& title, const QString& imagePath = QString());

protected:
    void initialization() override;

private:
    QLabel* cellImage_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
};
