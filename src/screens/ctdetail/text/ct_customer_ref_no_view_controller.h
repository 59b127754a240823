#pragma once

#include "screens/ctdetail/text/ct_text_detail_view_controller.h"

// The reference-number editor. A sales form (TransactionCreateType 0) edits the customer's
// reference and hears kNotificationSubmitCTCustomerRefNo {"CustomerRefNo": the text}; every
// other form the vendor's, kNotificationSubmitCTVendorRefNo {"VendorRefNo": the text}. The type
// may be set after the value.
class CTCustomerRefNoViewController : public CTTextDetailViewController {
    Q_OBJECT
public:
    explicit CTCustomerRefNoViewController(QWidget* parent = nullptr);

    QString customerRefNo() const { return customerRefNo_; }
    void setCustomerRefNoValue(const QString& customerRefNo);
    qint64 type() const { return type_; }
    void setTransactionCreateType(qint64 type);
    QPlainTextEdit* txtCustomerRefNo() const { return textView(); }
    platform::ui::DetailTableViewCell* cellDelete() const { return removeCell(); }

protected:
    QString headerTitle() const override;
    QString answerName() const override;
    QString answerKey() const override;

private:
    bool isSales() const { return type_ == 0; }

    qint64 type_ = 0;
    QString customerRefNo_;
};
