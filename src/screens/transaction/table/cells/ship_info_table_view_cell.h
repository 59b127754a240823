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

private:
    void apply(ShippingInfoType type, const QString& text, bool flag);

    QPointer<OtherInfoViewController> inforVC_;
    std::shared_ptr<OtherInforClass> otherObject_;
    platform::ui::WeakDelegate<ShipInfoTableViewCellDelegate> delegate_;
};
