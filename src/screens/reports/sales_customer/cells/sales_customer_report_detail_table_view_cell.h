#pragma once

#include "components/base_table_view_cell.h"

#include <array>
#include <memory>

class LKLabel;
class ReportTransactionSalesData;
class TransactionDefaultData;

// How a customer's transaction row writes its total: with the currency prefix and a leading
// minus ("-Rp. 1.234,50"), or as the web figures are, without a prefix and a negative in
// parentheses ("(1.234,50)").
enum class SalesCustomerTotalStyle { WithCurrency, WebFigure };

// When a product line shows its quantity line: only for a plain whole number above 0 ("2", not
// "1.5"), or whenever the whole part the quantity text starts with is 1 or more ("1.5" and "2,00"
// read 1 and 2; "0.5", "" and "abc" read 0).
enum class SalesCustomerQuantityReading { WholeNumber, LeadingWholePart };

// One transaction of a customer: its kind and number, its total, and at most three of its
// product lines; a fourth line or more shows the "See details" hint instead (the hint takes no
// taps: the row itself opens the document). The separator under the row hides on the last row
// of a date section.
class SalesCustomerReportDetailTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kShownLines = 3;
    using TotalStyle = SalesCustomerTotalStyle;
    using QuantityReading = SalesCustomerQuantityReading;

    // The four labels of one product line and the block that holds them.
    struct LineBlock {
        QWidget* view = nullptr;
        LKLabel* productNameLabel = nullptr;
        LKLabel* productPriceLabel = nullptr;
        LKLabel* descriptionLabel = nullptr;
        LKLabel* taxLabel = nullptr;  // quantity, unit and unit price
    };

    explicit SalesCustomerReportDetailTableViewCell(QWidget* parent = nullptr);

    LKLabel* nameLabel() const { return nameLabel_; }
    LKLabel* totalLabel() const { return totalLabel_; }
    LKLabel* seeDetailLabel() const { return seeDetailLabel_; }
    const LineBlock& line(int index) const { return lines_[size_t(index)]; }
    QWidget* viewSeeDetail() const { return viewSeeDetail_; }
    QWidget* viewLine() const { return viewLine_; }

    void loadData(const std::shared_ptr<ReportTransactionSalesData>& transaction, bool isLastInSection,
                  TotalStyle totalStyle = TotalStyle::WithCurrency,
                  QuantityReading quantityReading = QuantityReading::WholeNumber);
    static QString totalText(double total, TotalStyle style);

    // An amount sent in parentheses shows with a leading minus: "(150.000,00)" is "-150.000,00".
    static QString amountText(const QString& amount);
    // "<quantity> <unit> x <unit price>" when the quantity reads 1 or more by `reading`, else "".
    static QString quantityText(const TransactionDefaultData& line,
                                QuantityReading reading = QuantityReading::WholeNumber);

protected:
    void initialization() override;

private:
    LineBlock makeLineBlock(int index);
    void fillLine(const LineBlock& block, const TransactionDefaultData& line, QuantityReading quantityReading);

    LKLabel* nameLabel_ = nullptr;
    LKLabel* totalLabel_ = nullptr;
    std::array<LineBlock, kShownLines> lines_;
    QWidget* viewSeeDetail_ = nullptr;
    LKLabel* seeDetailLabel_ = nullptr;
    QWidget* viewLine_ = nullptr;
};
