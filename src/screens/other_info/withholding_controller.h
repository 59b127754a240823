#pragma once

#include "components/lk_popover_view.h"
#include "models/trans_more_amount_object.h"
#include "platform/ui/weak_delegate.h"
#include "screens/other_info/bottom_sheet_controller.h"

#include <optional>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QPushButton;

// Told of the withholding edited in the withholding sheet, once the sheet has gone: the record
// after Add, or none with `isRemoved` after Delete.
class WithholdingControllerDelegate {
public:
    virtual ~WithholdingControllerDelegate() = default;
    virtual void updatedWithholding(const std::optional<TransMoreAmountObject>& item, bool isRemoved) = 0;
};

// The sheet in which the user adds, changes or removes the withholding of the document being
// entered: its account, its unit ("Rp" or "%") and its amount. It works on its own copy of the
// record; Add stays disabled until an account is chosen and the amount is above 0.
class WithholdingController : public BottomSheetController,
                              public LKPopoverViewDataSource,
                              public LKPopoverViewDelegate {
    Q_OBJECT
public:
    static constexpr double kPercentLimit = 100;
    static constexpr int kKeyboardDistance = 40;

    explicit WithholdingController(QWidget* parent = nullptr);

    // Set by the opener before the sheet loads.
    TransMoreAmountObject item{ValueDataType::value};
    WithholdingControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(WithholdingControllerDelegate* delegate) { delegate_ = delegate; }

    LKLabel* lblWithholdingTitle() const { return lblWithholdingTitle_; }
    QPushButton* btnDelete() const { return btnDelete_; }
    QPushButton* btnAdd() const { return btnAdd_; }
    LKLabel* lblAccountValue() const { return lblAccountValue_; }
    LKLabel* lblWithholdingUsingValue() const { return lblWithholdingUsingValue_; }
    platform::ui::TextField* txtAmount() const { return txtAmount_; }
    LKPopoverView* popoverWithholdingUsing() const { return popoverWithholdingUsing_; }

    void closePopupAction();
    void deleteAction();
    void addAction();
    void changeAccountAction();
    void changeWithholdingUsingAction();
    void selectAccount(const std::shared_ptr<Account>& account);
    // The amount the field shows, as a number.
    double typedAmount() const;

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void backdropTapped() override { closePopupAction(); }

private:
    void build();
    void localization();
    void initData();
    void updateAddButton();

    LKLabel* lblWithholdingTitle_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    LKLabel* lblAccountTitle_ = nullptr;
    LKLabel* lblAccountValue_ = nullptr;
    LKLabel* lblWithholdingUsingTitle_ = nullptr;
    LKLabel* lblWithholdingUsingValue_ = nullptr;
    LKLabel* lblAmountTitle_ = nullptr;
    platform::ui::TextField* txtAmount_ = nullptr;
    LKPopoverView* popoverWithholdingUsing_ = nullptr;
    platform::ui::WeakDelegate<WithholdingControllerDelegate> delegate_;
};
