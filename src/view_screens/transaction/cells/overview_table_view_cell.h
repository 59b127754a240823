#pragma once

#include "components/base_table_view_cell.h"
#include "screens/transaction/overview/cells/overview_card.h"

#include <array>

class LKLabel;
class TransOverview;

// The overview row of the view-based overview tab: a header and three cards as on the newer
// overview page, with the texts looked up by key alone, the plural by the word's own text, and
// the expenses titles on labels of their own.
class OverviewTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit OverviewTableViewCell(QWidget* parent = nullptr);

    LKLabel* headerLabel = nullptr;
    QWidget* firstView = nullptr;
    QWidget* colorFirstView = nullptr;
    platform::ui::ImageView* iconFirstView = nullptr;
    LKLabel* titleFirstLabel = nullptr;
    LKLabel* descriptionFirstLabel = nullptr;
    LKLabel* transactionFirstLabel = nullptr;
    LKLabel* expensesFirstLabel = nullptr;
    QWidget* secondView = nullptr;
    QWidget* colorSecondView = nullptr;
    platform::ui::ImageView* iconSecondView = nullptr;
    LKLabel* titleSecondLabel = nullptr;
    LKLabel* descriptionSecondLabel = nullptr;
    LKLabel* transactionSecondLabel = nullptr;
    LKLabel* expensesSecondLabel = nullptr;
    QWidget* thirdView = nullptr;
    QWidget* colorThirdView = nullptr;
    platform::ui::ImageView* iconThirdView = nullptr;
    LKLabel* titleThirdLabel = nullptr;
    LKLabel* descriptionThirdLabel = nullptr;
    LKLabel* transactionThirdLabel = nullptr;
    LKLabel* expensesThirdLabel = nullptr;
    // The TransactionOverviewType of the row; set before each load.
    qint64 overviewType = 0;

    void loadSalesData(const TransOverview& data);
    void loadPurchaseData(const TransOverview& data);
    void loadExpenseData(const TransOverview& data);
    void loadData(const TransOverview& data);

protected:
    void initialization() override;

private:
    std::array<OverviewCard, 3> cards_;
    std::array<LKLabel*, 3> expensesLabels_{};
};
