#include "screens/ctdetail/text/ct_message_view_controller.h"

#include "platform/localization.h"
#include "utils/notification_names.h"

CTMessageViewController::CTMessageViewController(QWidget* parent)
    : CTTextDetailViewController(parent, QStringLiteral("txtMessage"), QStringLiteral("cellDelete"))
{
    setObjectName(QStringLiteral("CTMessageViewController"));
}

void CTMessageViewController::setMessageValue(const QString& message)
{
    message_ = message;
    showText(message);
}

QString CTMessageViewController::headerTitle() const
{
    return platform::localized("TransactionDetail-Message");
}

QString CTMessageViewController::answerName() const
{
    return kNotificationSubmitCTMessage;
}

QString CTMessageViewController::answerKey() const
{
    return NotificationKey::kMessage;
}
