#include "screens/transaction/table/cells/ship_info_table_view_cell.h"

#include "models/other_infor_class.h"
#include "models/other_infor_object.h"
#include "platform/ui/text_field.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "utils/amount_input.h"
#include "utils/string_ext.h"

#include <QPlainTextEdit>
#include <QPushButton>

ShipInfoTableViewCell::ShipInfoTableViewCell(QWidget* parent) : CreateShipInfoCell(parent)
{
    setObjectName(QStringLiteral("ShipInfoTableViewCell"));
    updateValue = [this](ShippingInfoType type, const QString& text, bool flag) { apply(type, text, flag); };
}

void ShipInfoTableViewCell::setInforVC(OtherInfoViewController* controller)
{
    inforVC_ = controller;
}

void ShipInfoTableViewCell::loadData()
{
    if (!otherObject_)
        return;
    const OtherInforClass& record = *otherObject_;
    OtherInforObject shown;
    shown.isShipped = record.isShippingInfoActive;
    shown.isShippingAddressSameAsBilling = record.isShippingAddressSameAsBilling;
    shown.shippingAddress = record.shippingAddress;
    shown.shippingDate = record.shippingDate;
    shown.billingAddress = record.billingAddress;
    shown.shipVia = record.shippingVia;
    shown.trackingNo = record.trackingNo;
    shown.shippingFee = record.shippingFee;
    setInfoObject(shown);
    // The sub-form is only opened for a document with its contact: nothing covers the rows.
    contactBtn()->hide();
}

bool ShipInfoTableViewCell::showsAddressClear(const QString& text, bool same) const
{
    return !same && !text.trimmed().isEmpty();
}

void ShipInfoTableViewCell::addressCopied(const QString& address)
{
    if (delegate_)
        delegate_->changeShippingAddress(address);
}

void ShipInfoTableViewCell::apply(ShippingInfoType type, const QString& text, bool flag)
{
    if (!otherObject_)
        return;
    OtherInforClass& record = *otherObject_;
    switch (type) {
    case ShippingInfoType::addShipping:
        record.isShippingInfoActive = flag;
        return;
    case ShippingInfoType::sameBillingAddress:
        record.isShippingAddressSameAsBilling = flag;
        if (flag)
            record.shippingAddress = record.billingAddress;
        // The sub-form hears of the copy once the cell shows it at its height (addressCopied).
        return;
    case ShippingInfoType::shippingAddress:
        // Typing is stored by the sub-form (trimmed); the remove button empties the record here.
        if (text.isEmpty())
            record.shippingAddress = QStringLiteral("");
        if (delegate_)
            delegate_->changeShippingAddress(text);
        return;
    case ShippingInfoType::shippingDate:
        if (!inforVC_)
            return;
        if (flag)
            inforVC_->selectShippingDate();
        else
            inforVC_->clearShippingDate();
        return;
    case ShippingInfoType::fee:
        record.shippingFee = AmountInput::read(text);
        // A fee of nothing has no text: a removed fee takes its text along, so the document
        // never carries a fee text without the fee.
        record.shippingFeeStr = record.shippingFee == 0.0 ? QStringLiteral("") : AmountInput::regrouped(text);
        return;
    case ShippingInfoType::via:
        // Spaces and tabs at both ends go; line breaks stay.
        record.shippingVia = StringExt::trimmingBlanks(text);
        return;
    case ShippingInfoType::trackingNo:
        record.trackingNo = StringExt::trimmingBlanks(text);
        return;
    }
}
