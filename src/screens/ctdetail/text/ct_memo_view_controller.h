#pragma once

#include "screens/ctdetail/text/ct_text_detail_view_controller.h"

// The memo editor: answers kNotificationSubmitCTMemo {"Memo": the text}.
class CTMemoViewController : public CTTextDetailViewController {
    Q_OBJECT
public:
    explicit CTMemoViewController(QWidget* parent = nullptr);

    QString memo() const { return memo_; }
    void setMemoValue(const QString& memo);
    QPlainTextEdit* txtMemo() const { return textView(); }
    platform::ui::DetailTableViewCell* cellDelete() const { return removeCell(); }

protected:
    QString headerTitle() const override;
    QString answerName() const override;
    QString answerKey() const override;

private:
    QString memo_;
};
