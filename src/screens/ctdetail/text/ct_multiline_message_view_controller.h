#pragma once

#include "screens/ctdetail/text/ct_text_detail_view_controller.h"

// A free multi-line text editor configured by its opener: the header text itself (not a key),
// the text, and the answer it sends. The expense form edits its billing address with it:
// configureViewWithHeaderTitle(<"ContactDetail-BillingAddress">, address, "BillingAddress",
// kNotificationSubmitCTBillingAddress) answers kNotificationSubmitCTBillingAddress
// {"BillingAddress": the text}.
class CTMultilineMessageViewController : public CTTextDetailViewController {
    Q_OBJECT
public:
    explicit CTMultilineMessageViewController(QWidget* parent = nullptr);

    // `textKey`: the user-info key the text travels under; `notificationName`: the answer's name.
    void configureViewWithHeaderTitle(const QString& headerTitle, const QString& text, const QString& textKey,
                                      const QString& notificationName);
    QString text() const { return text_; }
    void setMessage(const QString& text);
    QPlainTextEdit* txtMessage() const { return textView(); }
    platform::ui::DetailTableViewCell* cellRemove() const { return removeCell(); }

protected:
    QString headerTitle() const override { return headerTitle_; }
    QString answerName() const override { return notificationName_; }
    QString answerKey() const override { return textKey_; }

private:
    QString text_;
    QString headerTitle_;
    QString textKey_;
    QString notificationName_;
};
