#pragma once

#include "components/base_view.h"

#include <QPointer>
#include <QString>

class LKButton;
class QLabel;

// What the lines header of the entry form asks of the form.
class ProductHeaderViewDelegate {
public:
    virtual ~ProductHeaderViewDelegate() = default;
    virtual void editProductList() = 0;
    virtual void selectWarehouse() = 0;
};

// The header of the entry form's lines: the section title, an edit button that opens the line
// list, and the warehouse row that shows the lines' warehouse and opens the warehouse picker.
class ProductHeaderView : public BaseView {
    Q_OBJECT
public:
    explicit ProductHeaderView(QWidget* parent = nullptr);

    void setDelegate(ProductHeaderViewDelegate* delegate) { delegate_ = delegate; }
    QLabel* productTitleLabel() const { return productTitleLabel_; }
    LKButton* editButton() const { return editButton_; }
    QWidget* warehouseView() const { return warehouseView_; }
    QLabel* warehouseValueLabel() const { return warehouseValueLabel_; }

    // The warehouse's name, or the unassigned text for none; the warehouse row shows.
    void loadData(const QString& warehouseName);
    // The expense's title, without a warehouse row.
    void loadExpensesData();

    // The actions of the edit button and of the warehouse row: the delegate's editProductList and
    // selectWarehouse (nothing without a delegate).
    void editAction();
    void selectWarehouseAction();

protected:
    void initialization() override;

private:
    ProductHeaderViewDelegate* delegate_ = nullptr;
    QLabel* productTitleLabel_ = nullptr;
    LKButton* editButton_ = nullptr;
    QWidget* warehouseView_ = nullptr;
    QLabel* warehouseTitleLabel_ = nullptr;
    QLabel* warehouseValueLabel_ = nullptr;
};

// What the other-info header and footer ask of the form.
class HeaderTitleEditViewDelegate {
public:
    virtual ~HeaderTitleEditViewDelegate() = default;
    virtual void editHeader() = 0;
};
class FooterOtherInfoViewDelegate {
public:
    virtual ~FooterOtherInfoViewDelegate() = default;
    virtual void addOtherInfo() = 0;
};

// The header of the other-info section: its title and an edit button.
class HeaderTitleEditView : public BaseView {
    Q_OBJECT
public:
    explicit HeaderTitleEditView(QWidget* parent = nullptr);

    void setDelegate(HeaderTitleEditViewDelegate* delegate) { delegate_ = delegate; }
    QLabel* titleLabel() const { return titleLabel_; }
    LKButton* editButton() const { return editButton_; }
    // The title as given; the edit button shows only with `isShowEdit`.
    void loadData(const QString& title, bool isShowEdit);
    // The edit button's action: the delegate's editHeader (nothing without a delegate).
    void editAction();

protected:
    void initialization() override;

private:
    HeaderTitleEditViewDelegate* delegate_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    LKButton* editButton_ = nullptr;
};

// The footer of the other-info section: the row that adds other information.
class FooterOtherInfoView : public BaseView {
    Q_OBJECT
public:
    explicit FooterOtherInfoView(QWidget* parent = nullptr);

    void setDelegate(FooterOtherInfoViewDelegate* delegate) { delegate_ = delegate; }
    LKButton* rowButton() const { return rowButton_; }
    // The row's action: the delegate's addOtherInfo (nothing without a delegate).
    void clickAction();

protected:
    void initialization() override;

private:
    FooterOtherInfoViewDelegate* delegate_ = nullptr;
    LKButton* rowButton_ = nullptr;
};
