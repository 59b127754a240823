#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/other_info/new_other_field_controller.h"

// Told which further field the user picked in the table forms' sheet, by the chosen button's
// title, once the sheet has gone.
class OtherFieldViewControllerDelegate {
public:
    virtual ~OtherFieldViewControllerDelegate() = default;
    virtual void selectedOtherField(const QString& title) = 0;
};

// The sheet in which the user of a sales or purchase table form adds a deposit, a discount or a
// withholding: only the fields the document's family, variant and origin, the user's roles and
// the company's settings allow are offered. It slides up when shown; a choice closes it over
// 0.3 s and then tells the delegate, the close action takes 0.5 s, and a drag down by 170
// points closes it over 0.2 s without a choice. The entry form's additional-field sheet
// offers the same choices by the same rules; this one answers the table forms.
class OtherFieldViewController : public NewOtherFieldController, public NewOtherFieldControllerDelegate {
    Q_OBJECT
public:
    explicit OtherFieldViewController(QWidget* parent = nullptr);

    // Inputs, set before the sheet loads: the family of the calling form (1 sales, 0 purchases),
    // the document's variant and whether it converts from an order.
    void setOverviewType(qint64 type) { overviewType = type; }
    void setVariantType(qint64 type) { variantType = type; }
    void setIsConvertFromOrder(bool isConvert) { isConvertFromOrder = isConvert; }
    OtherFieldViewControllerDelegate* delegate() const { return otherFieldDelegate_.get(); }
    void setDelegate(OtherFieldViewControllerDelegate* delegate) { otherFieldDelegate_ = delegate; }

    // Closes the sheet without a choice.
    void closeAppAction() { closeButtonAction(); }

    // The base sheet's answer, passed on to the delegate above.
    void selectOtherField(const QString& name) override;

    // Every event of the finger on the sheet: moved `translation` points down (negative: up) from
    // where it started; `ended` for the release.
    void panGestureView(double translation, bool ended);

protected:
    void panelDragged(int translation, bool ended) override { panGestureView(translation, ended); }

private:

    platform::ui::WeakDelegate<OtherFieldViewControllerDelegate> otherFieldDelegate_;
};
