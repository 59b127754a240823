#pragma once

#include "components/base_table_view_cell.h"
#include "screens/transaction/overview/cells/overview_card.h"

#include <array>

class LKLabel;
class TransOverview;
class TransOverviewTotal;
namespace platform::ui {
class ImageView;
}

// The overview of a section as one row: a header over three cards, each with a colour bar, an
// icon, a title, a document count and a total, for open, overdue and paid documents (sales and
// purchases) or for this month's, the last 30 days' and open expenses. Totals are shown as the
// service wrote them.
class TransactionOverviewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TransactionOverviewCell(QWidget* parent = nullptr);

    LKLabel* lblHeader = nullptr;
    QWidget* vFirst = nullptr;
    QWidget* vFirstColor = nullptr;
    platform::ui::ImageView* iconFirst = nullptr;
    LKLabel* lblFirstTitle = nullptr;
    LKLabel* lblFirstDescription = nullptr;
    LKLabel* lblFirstTransaction = nullptr;
    QWidget* vSecond = nullptr;
    QWidget* vSecondColor = nullptr;
    platform::ui::ImageView* iconSecond = nullptr;
    LKLabel* lblSecondTitle = nullptr;
    LKLabel* lblSecondDescription = nullptr;
    LKLabel* lblSecondTransaction = nullptr;
    QWidget* vThird = nullptr;
    QWidget* vThirdColor = nullptr;
    platform::ui::ImageView* iconThird = nullptr;
    LKLabel* lblThirdTitle = nullptr;
    LKLabel* lblThirdDescription = nullptr;
    LKLabel* lblThirdTransaction = nullptr;
    QWidget* stackView = nullptr;

    void loadSales(const TransOverview& data);
    void loadPurchase(const TransOverview& data);
    void loadExpenses(const TransOverview& data);

    // The count line of the open and overdue cards: "5 transactions" (the plural "s" in English only).
    static QString countText(qint64 count);

protected:
    void initialization() override;

private:
    std::array<OverviewCard, 3> cards() const;
    void loadData(const TransOverview& data, qint64 type);
};
