#pragma once

#include "screens/ctdetail/text/ct_text_detail_view_controller.h"

// The editor of the message to the contact: answers kNotificationSubmitCTMessage {"Message": the text}.
class CTMessageViewController : public CTTextDetailViewController {
    Q_OBJECT
public:
    explicit CTMessageViewController(QWidget* parent = nullptr);

    QString message() const { return message_; }
    void setMessageValue(const QString& message);
    QPlainTextEdit* txtMessage() const { return textView(); }
    platform::ui::DetailTableViewCell* cellDelete() const { return removeCell(); }

protected:
    QString headerTitle() const override;
    QString answerName() const override;
    QString answerKey() const override;

private:
    QString message_;
};
