#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/other_info/cells/create_ship_info_cell.h"

#include <QPointer>

#include <memory>

class OtherInfoViewController;
class OtherInforClass;

// Told of every change of the shipping address as the cell now shows it.
class ShipInfoTableViewCellDelegate {
public:
    virtual ~ShipInfoTableViewCellDelegate() = default;
    virtual void changeShippingAddress(const QString& address) = 0;
};

// The shipping block of the other-info sub-form: shipping on or off, the address (or the billing
// address), the date, the fee, the carrier and the tracking number, drawn as the entry form's
// shipping section. It writes straight into the record it is given; the address it only reports
// (the sub-form stores it), and picking or clearing the date it leaves to the sub-form.
//
// Where it differs from the entry form's shipping cell: the address's remove button is hidden
// while the address is the billing address (the text is not editable then) and while the address
// is only blanks, and typing does not show or hide it; the carrier's and tracking number's remove
// buttons hide themselves when tapped and are not shown again by a new record; Return in the
// tracking number leaves the focus where it is; and a copied billing address is told to the
// sub-form once the address has taken its height.
class ShipInfoTableViewCell : public CreateShipInfoCell {
    Q_OBJECT
public:
    explicit ShipInfoTableViewCell(QWidget* parent = nullptr);

    OtherInfoViewController* inforVC() const { return inforVC_; }
    void setInforVC(OtherInfoViewController* controller);
    const std::shared_ptr<OtherInforClass>& otherObject() const { return otherObject_; }
    void setOtherObject(const std::shared_ptr<OtherInforClass>& record) { otherObject_ = record; }
    ShipInfoTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ShipInfoTableViewCellDelegate* delegate) { delegate_ = delegate; }

    // Fills every control from the record.
    void loadData();

    // The controls by the names of this row.
    ToggleSwitch* addShippingInfoSwitch() const { return switchAddShipped(); }
    LKLabel* addShippingInfoTitleLabel() const { return lblAddShippingTitle(); }
    QWidget* coverAddShippingView() const { return vCoverAddShipping(); }
    ToggleSwitch* applyShipAddressSwitch() const { return switchApplyAddress(); }
    LKLabel* applyShipAddressTitleLabel() const { return lblApplyAddressTitle(); }
    QWidget* viewShippingAddress() const { return vShippingAddress(); }
    LKLabel* shippingAddressTitleLabel() const { return lblShippingAddressTitle(); }
    double constraintHeightOfShippingAddress() const { return constraintHeightOfShipAddress(); }
    QPlainTextEdit* shippingAddressTextview() const { return tvShippingAddress(); }
    QPushButton* shippingAddressRemoveButton() const { return btnClearShippingAddress(); }
    LKLabel* shippingDateTitleLabel() const { return lblShippingDateTitle(); }
    LKLabel* shippingDateValueLabel() const { return lblShippingDateValue(); }
    platform::ui::ImageView* iconShippingDate() const { return imgShippingDate(); }
    QPushButton* closeShippingDateButton() const { return btnClearShippingDate(); }
    LKLabel* shippingFeeTitleLabel() const { return lblShippingFeeTitle(); }
    QPushButton* shippingFeeRemoveButton() const { return btnClearShippingFee(); }
    platform::ui::TextField* shippingFeeTextfield() const { return txtShippingFee(); }
    LKLabel* shippingViaTitleLabel() const { return lblShippingViaTitle(); }
    QLineEdit* shippingViaTextfield() const { return txtShippingVia(); }
    QPushButton* shippingViaRemoveButton() const { return btnClearShippingVia(); }
    LKLabel* trackingNoTitleLabel() const { return lblTranckingNoTitle(); }
    QLineEdit* trackingNoTextfield() const { return txtTranckingNo(); }
    QPushButton* trackingNoRemoveButton() const { return btnClearTrackingNo(); }

    // The actions by the names of this row.
    void changeSwichAddShippingAction() { addShippedAction(); }
    void changeSwichAction() { applyTheSameShipAction(); }
    void shippingAddressRemoveAction() { clearAddressAction(); }
    void shippingFeeRemoveAction() { clearShippingFeeAction(); }
    void shippingViaRemoveAction() { clearShippingViaAction(); }
    void shippingTrackingNoRemoveAction() { clearTrackingAction(); }

protected:
    bool showsAddressClear(const QString& text, bool same) const override;
    bool typingShowsAddressClear() const override { return false; }
    bool showingSetsTextClears() const override { return false; }
    bool trackingReturnGivesUpFocus() const override { return false; }
    void addressCopied(const QString& address) override;

private:
    void apply(ShippingInfoType type, const QString& text, bool flag);

    QPointer<OtherInfoViewController> inforVC_;
    std::shared_ptr<OtherInforClass> otherObject_;
    platform::ui::WeakDelegate<ShipInfoTableViewCellDelegate> delegate_;
};
