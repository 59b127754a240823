#include "screens/ctdetail/text/ct_multiline_message_view_controller.h"

CTMultilineMessageViewController::CTMultilineMessageViewController(QWidget* parent)
    : CTTextDetailViewController(parent, QStringLiteral("txtMessage"), QStringLiteral("cellRemove"))
{
    setObjectName(QStringLiteral("CTMultilineMessageViewController"));
}

void CTMultilineMessageViewController::configureViewWithHeaderTitle(const QString& headerTitle, const QString& text,
                                                                    const QString& textKey,
                                                                    const QString& notificationName)
{
    headerTitle_ = headerTitle;
    setMessage(text);
    textKey_ = textKey;
    notificationName_ = notificationName;
    reloadHeader();
}

void CTMultilineMessageViewController::setMessage(const QString& text)
{
    text_ = text;
    showText(text);
}
