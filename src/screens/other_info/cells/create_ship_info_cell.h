#pragma once

#include "components/base_table_view_cell.h"
#include "models/menu_enums.h"
#include "models/other_infor_object.h"

#include <functional>
#include <optional>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ToggleSwitch;

namespace platform::ui {
class ImageView;
}

// The shipping section of the other-info page: shipped or not, the address (or the billing
// address), the date, the fee, the carrier and the tracking number. It shows its own copy of the
// record and reports every change through `updateValue` with the row it concerns; it never
// writes a record.
class CreateShipInfoCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr double kEmptyAddressHeight = 24;

    explicit CreateShipInfoCell(QWidget* parent = nullptr);

    // Runs when a tap lands on the rows while the document has no contact.
    std::function<void()> checkContact;
    // (row, text, flag): see ShippingInfoType for what the text and the flag carry.
    std::function<void(ShippingInfoType type, const QString& text, bool flag)> updateValue =
        [](ShippingInfoType, const QString&, bool) {};

    const std::optional<OtherInforObject>& infoObject() const { return infoObject_; }
    // Shows the record; every control is reset from it.
    void setInfoObject(const OtherInforObject& info);

    ToggleSwitch* switchAddShipped() const { return switchAddShipped_; }
    LKLabel* lblAddShippingTitle() const { return lblAddShippingTitle_; }
    LKLabel* lblApplyAddressTitle() const { return lblApplyAddressTitle_; }
    // The address block: its title, the text and the remove button.
    QWidget* vShippingAddress() const { return vShippingAddress_; }
    LKLabel* lblShippingAddressTitle() const { return lblShippingAddressTitle_; }
    LKLabel* lblShippingDateTitle() const { return lblShippingDateTitle_; }
    LKLabel* lblShippingFeeTitle() const { return lblShippingFeeTitle_; }
    LKLabel* lblShippingViaTitle() const { return lblShippingViaTitle_; }
    LKLabel* lblTranckingNoTitle() const { return lblTranckingNoTitle_; }
    ToggleSwitch* switchApplyAddress() const { return switchApplyAddress_; }
    QPlainTextEdit* tvShippingAddress() const { return tvShippingAddress_; }
    double constraintHeightOfShipAddress() const { return addressHeight_; }
    QPushButton* btnClearShippingAddress() const { return btnClearShippingAddress_; }
    LKLabel* lblShippingDateValue() const { return lblShippingDateValue_; }
    platform::ui::ImageView* imgShippingDate() const { return imgShippingDate_; }
    QPushButton* btnClearShippingDate() const { return btnClearShippingDate_; }
    platform::ui::TextField* txtShippingFee() const { return txtShippingFee_; }
    QPushButton* btnClearShippingFee() const { return btnClearShippingFee_; }
    QLineEdit* txtShippingVia() const { return txtShippingVia_; }
    QPushButton* btnClearShippingVia() const { return btnClearShippingVia_; }
    QLineEdit* txtTranckingNo() const { return txtTranckingNo_; }
    QPushButton* btnClearTrackingNo() const { return btnClearTrackingNo_; }
    QWidget* vCoverAddShipping() const { return vCoverAddShipping_; }
    QPushButton* contactBtn() const { return contactBtn_; }

    void addShippedAction();
    void checkPersonBtnAction();
    void applyTheSameShipAction();
    void clearAddressAction();
    void shippingDateAction();
    void clearShippingDateAction();
    void clearShippingFeeAction();
    void clearShippingViaAction();
    void clearTrackingAction();
    void textViewDidChange();
    // The carrier's and tracking number's editing (the fee's goes through its amount input).
    void textfieldDidChange(QLineEdit* field);
    // Return in one of the fields; true where it moved the focus on.
    bool textFieldShouldReturn(QLineEdit* field);

    // The address rule: 24 for an empty text, else its height at the screen width less 67 plus 10.
    static double addressHeightForText(const QString& text);

protected:
    void initialization() override;

    // What the shipping row of the table forms' other-info screen (ShipInfoTableViewCell) does
    // otherwise; this cell's own rules are the defaults.
    // Whether the address's remove button shows for `text`, the same-address switch being `same`:
    // here whenever there is text, so that a copied billing address can still be cleared.
    virtual bool showsAddressClear(const QString& text, bool same) const;
    // Whether typing in the address shows or hides its remove button.
    virtual bool typingShowsAddressClear() const { return true; }
    // Whether showing a record shows or hides the carrier's and tracking number's remove buttons.
    virtual bool showingSetsTextClears() const { return true; }
    // Whether Return in the tracking number gives the focus up (the keyboard closes).
    virtual bool trackingReturnGivesUpFocus() const { return true; }
    // The same-address switch copied `address` into the address and sized it for it.
    virtual void addressCopied(const QString& address) { Q_UNUSED(address); }

private:
    void localization();
    void calculateHeightOfTextView(const QString& text);
    void checkShippingAddress();
    void setAddressText(const QString& text);

    ToggleSwitch* switchAddShipped_ = nullptr;
    LKLabel* lblAddShippingTitle_ = nullptr;
    QWidget* vShipping_ = nullptr;
    ToggleSwitch* switchApplyAddress_ = nullptr;
    LKLabel* lblApplyAddressTitle_ = nullptr;
    QWidget* vShippingAddress_ = nullptr;
    LKLabel* lblShippingAddressTitle_ = nullptr;
    QPlainTextEdit* tvShippingAddress_ = nullptr;
    QPushButton* btnClearShippingAddress_ = nullptr;
    LKLabel* lblShippingDateTitle_ = nullptr;
    QPushButton* btnShippingDate_ = nullptr;
    LKLabel* lblShippingDateValue_ = nullptr;
    platform::ui::ImageView* imgShippingDate_ = nullptr;
    QPushButton* btnClearShippingDate_ = nullptr;
    LKLabel* lblShippingFeeTitle_ = nullptr;
    platform::ui::TextField* txtShippingFee_ = nullptr;
    QPushButton* btnClearShippingFee_ = nullptr;
    LKLabel* lblShippingViaTitle_ = nullptr;
    QLineEdit* txtShippingVia_ = nullptr;
    QPushButton* btnClearShippingVia_ = nullptr;
    LKLabel* lblTranckingNoTitle_ = nullptr;
    QLineEdit* txtTranckingNo_ = nullptr;
    QPushButton* btnClearTrackingNo_ = nullptr;
    QWidget* vCoverAddShipping_ = nullptr;
    QPushButton* contactBtn_ = nullptr;
    std::optional<OtherInforObject> infoObject_;
    double addressHeight_ = kEmptyAddressHeight;
    bool showing_ = false;
};
