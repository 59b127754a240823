#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// An account row of the report views: the account's title at the left, indented by its depth
// in the account tree, and its amount at the right, both exactly as handed over. Every configure
// call sets both texts and both colours, so a reused row keeps nothing of its last account.
class ReportAccountCell : public BaseTableViewCell {
    Q_OBJECT
public:
    // The reuse identifier the report views register the row under.
    static inline const QString kIdentifier = QStringLiteral("AccountCell");

    explicit ReportAccountCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblValue() const { return lblValue_; }

    // A depth of n >= 1 puts five blanks a level and "↳ " before the name and fades both texts
    // with the depth; 0 or less shows the name as it is, opaque. Both in dark grey.
    void configureCellWithName(const QString& name, const QString& value, qint64 indent);
    // Without indent: the name in dodger blue when it can be tapped, else dark grey.
    void configureCellWithNameAndClickable(const QString& name, const QString& value, bool clickable);

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblValue_ = nullptr;
};
