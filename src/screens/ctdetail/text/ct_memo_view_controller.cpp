#include "screens/ctdetail/text/ct_memo_view_controller.h"

#include "platform/localization.h"
#include "utils/notification_names.h"

CTMemoViewController::CTMemoViewController(QWidget* parent)
    : CTTextDetailViewController(parent, QStringLiteral("txtMemo"), QStringLiteral("cellDelete"))
{
    setObjectName(QStringLiteral("CTMemoViewController"));
}

void CTMemoViewController::setMemoValue(const QString& memo)
{
    memo_ = memo;
    showText(memo);
}

QString CTMemoViewController::headerTitle() const
{
    return platform::localized("TransactionDetail-Memo");
}

QString CTMemoViewController::answerName() const
{
    return kNotificationSubmitCTMemo;
}

QString CTMemoViewController::answerKey() const
{
    return NotificationKey::kMemo;
}
