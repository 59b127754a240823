#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/other_info/bottom_sheet_controller.h"

class LKLabel;
class QPushButton;

// Told of the extra amount chosen in the additional-field sheet, by the option's displayed title,
// once the sheet has gone.
class NewOtherFieldControllerDelegate {
public:
    virtual ~NewOtherFieldControllerDelegate() = default;
    virtual void selectOtherField(const QString& name) = 0;
};

// The small sheet of the entry form's "add other field" row: a discount, a deposit or a
// withholding, each shown only when the document's kind and origin, the user's roles and the
// company's settings allow it (decided once, when the sheet loads).
class NewOtherFieldController : public BottomSheetController {
    Q_OBJECT
public:

    explicit NewOtherFieldController(QWidget* parent = nullptr);

    // Inputs, set before the sheet loads.
    qint64 overviewType = 2;  // TransactionOverviewType: 0 purchases, 1 sales, 2 expenses
    qint64 variantType = 0;   // TransactionVariantType: 0 invoice, 1 order, 2 quote
    bool isConvertFromOrder = false;
    NewOtherFieldControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(NewOtherFieldControllerDelegate* delegate) { delegate_ = delegate; }

    LKLabel* otherFieldTitleLabel() const { return otherFieldTitleLabel_; }
    QWidget* discountView() const { return discountView_; }
    QPushButton* discountButton() const { return discountButton_; }
    QWidget* depositView() const { return depositView_; }
    QPushButton* depositButton() const { return depositButton_; }
    QWidget* withholdingView() const { return withholdingView_; }
    QPushButton* withholdingButton() const { return withholdingButton_; }

    void clickOnOtherField(QPushButton* sender);
    void closeButtonAction();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void backdropTapped() override { closeButtonAction(); }

private:
    void build();
    void initData();
    void localization();

    LKLabel* otherFieldTitleLabel_ = nullptr;
    QWidget* discountView_ = nullptr;
    QPushButton* discountButton_ = nullptr;
    QWidget* depositView_ = nullptr;
    QPushButton* depositButton_ = nullptr;
    QWidget* withholdingView_ = nullptr;
    QPushButton* withholdingButton_ = nullptr;
    platform::ui::WeakDelegate<NewOtherFieldControllerDelegate> delegate_;
};
