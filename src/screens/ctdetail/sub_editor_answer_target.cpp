#include "screens/ctdetail/sub_editor_answer_target.h"

#include "platform/notification_center.h"

void SubEditorAnswerTarget::post(const QString& name, const QVariantMap& userInfo) const
{
    if (!form_)
        return;
    platform::NotificationCenter::defaultCenter().post(name, form_.data(), userInfo);
}
