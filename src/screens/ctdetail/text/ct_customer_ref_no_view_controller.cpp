#include "screens/ctdetail/text/ct_customer_ref_no_view_controller.h"

#include "platform/localization.h"
#include "utils/notification_names.h"

CTCustomerRefNoViewController::CTCustomerRefNoViewController(QWidget* parent)
    : CTTextDetailViewController(parent, QStringLiteral("txtCustomerRefNo"), QStringLiteral("cellDelete"))
{
    setObjectName(QStringLiteral("CTCustomerRefNoViewController"));
}

void CTCustomerRefNoViewController::setCustomerRefNoValue(const QString& customerRefNo)
{
    customerRefNo_ = customerRefNo;
    showText(customerRefNo);
}

void CTCustomerRefNoViewController::setTransactionCreateType(qint64 type)
{
    type_ = type;
    reloadHeader();
}

QString CTCustomerRefNoViewController::headerTitle() const
{
    return platform::localized(isSales() ? "TransactionDetail-CustomerRefNumber" : "TransactionDetail-VendorRefNumber");
}

QString CTCustomerRefNoViewController::answerName() const
{
    return isSales() ? kNotificationSubmitCTCustomerRefNo : kNotificationSubmitCTVendorRefNo;
}

QString CTCustomerRefNoViewController::answerKey() const
{
    return isSales() ? NotificationKey::kCustomerRefNo : NotificationKey::kVendorRefNo;
}
