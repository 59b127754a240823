#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class Account;
class LKLabel;
class Product;

// A product row of the line pickers: name and code, buying and selling price as the service
// formatted them, and the stock (out of stock in red, except for quotes and untracked
// products). The buying side and the stock are emptied for a user without the right to read them.
class ProductListItemTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    // The row's titles, as the picker names them.
    struct Titles {
        QString buying;
        QString selling;
        QString stock;
        QString outOfStock;
        // The line picker's: "Buying Price", "Selling Price", "Stock", "Out of Stock" (table "Product").
        static Titles picker();
        // The classic line picker's: "Product-BuyingPrice" and "Product-SellingPrice" followed by
        // ": ", "Product-Stock" and "Product-OutOfStock".
        static Titles classic();
    };

    explicit ProductListItemTableCell(QWidget* parent = nullptr);

    void setTitles(const Titles& titles) { titles_ = titles; }

    qint64 variantType() const { return variantType_; }
    void setVariantType(qint64 variantType) { variantType_ = variantType; }
    void loadProduct(const Product& product, bool isShowLine);

    LKLabel* productNameLabel() const { return productNameLabel_; }
    QWidget* lineHorizontalView() const { return lineHorizontalView_; }
    LKLabel* productCodeLabel() const { return productCodeLabel_; }
    LKLabel* buyingTitleLabel() const { return buyingTitleLabel_; }
    LKLabel* buyingValueLabel() const { return buyingValueLabel_; }
    LKLabel* sellingTitleLabel() const { return sellingTitleLabel_; }
    LKLabel* sellingValueLabel() const { return sellingValueLabel_; }
    LKLabel* stockTitleLabel() const { return stockTitleLabel_; }
    LKLabel* stockValueLabel() const { return stockValueLabel_; }
    QWidget* lineBottomView() const { return lineBottomView_; }

protected:
    void initialization() override;

private:
    void localization();

    Titles titles_ = Titles::picker();
    LKLabel* productNameLabel_ = nullptr;
    QWidget* lineHorizontalView_ = nullptr;
    LKLabel* productCodeLabel_ = nullptr;
    LKLabel* buyingTitleLabel_ = nullptr;
    LKLabel* buyingValueLabel_ = nullptr;
    LKLabel* sellingTitleLabel_ = nullptr;
    LKLabel* sellingValueLabel_ = nullptr;
    LKLabel* stockTitleLabel_ = nullptr;
    LKLabel* stockValueLabel_ = nullptr;
    QWidget* lineBottomView_ = nullptr;
    qint64 variantType_ = 0;
};

// An expense-account row of the line pickers: the account's name and number.
class ExpensesListItemTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ExpensesListItemTableCell(QWidget* parent = nullptr);

    void loadData(const Account& account, bool isShowLine);

    LKLabel* nameLabel() const { return nameLabel_; }
    LKLabel* subNameLabel() const { return subNameLabel_; }
    QWidget* lineBottomView() const { return lineBottomView_; }

protected:
    void initialization() override;

private:
    LKLabel* nameLabel_ = nullptr;
    LKLabel* subNameLabel_ = nullptr;
    QWidget* lineBottomView_ = nullptr;
};

// The product row of the entry form's line picker, titled with the picker's words.
class ProductListSwiftTableViewCell : public ProductListItemTableCell {
    Q_OBJECT
public:
    explicit ProductListSwiftTableViewCell(QWidget* parent = nullptr);
};

// The product row of the classic line picker of the line editors: its prices titled with ": "
// after the words (Titles::classic).
class ProductListTableViewCell : public ProductListItemTableCell {
    Q_OBJECT
public:
    explicit ProductListTableViewCell(QWidget* parent = nullptr);
};

// The account row of the classic line picker.
class ExpensesListItemTableViewCell : public ExpensesListItemTableCell {
    Q_OBJECT
public:
    explicit ExpensesListItemTableViewCell(QWidget* parent = nullptr);
};

// The thin grey line the line rows draw under themselves.
QWidget* makeLineRowSeparator(QWidget* parent, const QString& name);
