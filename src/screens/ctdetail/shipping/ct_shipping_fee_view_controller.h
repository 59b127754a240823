#pragma once

#include "components/lk_date_picker_view.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/table_view.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"
#include "screens/ctdetail/shipping/ct_title_field_cell.h"

#include <QDateTime>
#include <QPointer>
#include <QToolButton>
#include <QString>

class LKLabel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The shipping editor of a purchase: the fee, the shipping address (or the vendor's billing
// address through "same as billing"), the shipping date, the carrier and the tracking number.
// Done answers the form with kNotificationSubmitCTShippingFee {"Amount": the fee without grouping
// points ("" for none), "ShippingAddress": the address trimmed of spaces and tabs, "ShippingDate":
// the date, "ShipVia", "TrackingNo": as typed}; Remove with empty texts and a null date; Back with
// nothing. A locked fee (a document made from a delivery) takes no input, shows "None" when it
// is empty and hides Remove.
class CTShippingFeeViewController : public BaseCTDetailViewController,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public LKDatePickerViewDelegate {
    Q_OBJECT
public:
    enum Section { kSectionShipping, kSectionRemove, kSectionCount };
    enum Row { kRowAmount, kRowSameAsBilling, kRowAddress, kRowDate, kRowShipVia, kRowTrackingNo, kRowCount };

    explicit CTShippingFeeViewController(QWidget* parent = nullptr);
    ~CTShippingFeeViewController() override;

    // The document's shipping data: the fee as shown, the addresses, the date (none: today), the
    // carrier and the tracking number.
    void setDetailWithShippingAmount(const QString& shippingAmount, const QString& shippingAddress,
                                     const QString& billingAddress, const QDateTime& shippingDate,
                                     const QString& shipVia, const QString& trackingNo);
    // After the detail: locks the fee field, hides the Remove row.
    void setDisableShippingAmount(bool disableAmount, bool hideRemove);

    QString shippingAmount() const { return shippingAmount_; }
    QString shippingAddress() const { return shippingAddress_; }
    QString billingAddress() const { return billingAddress_; }
    QDateTime shippingDate() const { return shippingDate_; }
    QString shipVia() const { return shipVia_; }
    QString trackingNo() const { return trackingNo_; }
    bool isShippingAmountNone() const { return isShippingAmountNone_; }
    bool isShippingAmountDisabled() const { return isShippingAmountDisabled_; }

    QLineEdit* txtAmount() const;
    ToggleSwitch* switchSameAsBilling() const;
    QPlainTextEdit* txtShippingAddress() const;
    QLineEdit* txtShipVia() const;
    QLineEdit* txtTrackingNo() const;
    QLabel* lblShippingDate() const;
    platform::ui::DetailTableViewCell* cellShippingDate() const { return cellShippingDate_; }
    platform::ui::DetailTableViewCell* cellDelete() const { return cellDelete_; }
    CTTitleFieldCell* cellAmount() const { return cellAmount_; }
    // The date picker while one was opened.
    LKDatePickerView* datePicker() const { return datePicker_; }

    // The Done button of the navigation bar.
    QToolButton* btnDone() const { return btnDone_; }
    void btnDoneDidClick();
    void switchSameAsBillingDidChangeValue(bool on);

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void showDetail();
    void showDate();
    void showAmountLock();
    void showDatePicker();
    void answer(const QVariantMap& userInfo);

    QString shippingAmount_;
    QString shippingAddress_;
    QString billingAddress_;
    QDateTime shippingDate_;
    QString shipVia_;
    QString trackingNo_;
    bool isShippingAmountNone_ = true;
    bool isShippingAmountDisabled_ = false;
    bool isRemoveHidden_ = false;

    QPointer<CTTitleFieldCell> cellAmount_;
    QPointer<SwitchCell> cellSameAsBilling_;
    QPointer<TextViewCell> cellShippingAddress_;
    QPointer<platform::ui::DetailTableViewCell> cellShippingDate_;
    QPointer<CTTitleFieldCell> cellShipVia_;
    QPointer<CTTitleFieldCell> cellTrackingNo_;
    QPointer<platform::ui::DetailTableViewCell> cellDelete_;
    QPointer<LKDatePickerView> datePicker_;
    QPointer<QToolButton> btnDone_;
};
