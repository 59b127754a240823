#pragma once

#include "components/lk_date_picker_view.h"
#include "screens/transaction/table/cells/ship_info_table_view_cell.h"
#include "screens/transaction/table/other_info_sub_form.h"

#include <QPointer>

#include <memory>

class OtherInforClass;

// Told once, when the user saves the other-info sub-form, with the record to copy back into the
// draft (every value but `billingAddress`, `variantType`, `UUIDString` and `isFromPurchase`:
// OtherInforClass::applyTo). Close after files were uploaded or deleted at the service tells it
// too, with the record as it was opened and the attachment list as it now stands.
class OtherInfoViewControllerDelegate {
public:
    virtual ~OtherInfoViewControllerDelegate() = default;
    virtual void changed(const std::shared_ptr<OtherInforClass>& info) = 0;
};

// The other-info sub-form of the sales and purchase table forms: shipping (when the company
// keeps shipping data for the document's side), message, memo, the customer's or vendor's
// reference, tags and (not for quotes) attachments of an OtherInforClass record, each in an
// expandable section. Opened over the full screen with the record, the side (`overviewType`: 1
// sales, 0 purchases) and the opener's mode (`isEdit`); see OtherInfoSubForm for Save and Close.
class OtherInfoViewController : public OtherInfoSubForm,
                                public LKDatePickerViewDelegate,
                                public ShipInfoTableViewCellDelegate {
    Q_OBJECT
public:
    explicit OtherInfoViewController(QWidget* parent = nullptr);
    ~OtherInfoViewController() override;

    // Set by the opener before the sub-form loads.
    std::shared_ptr<OtherInforClass> infoObject;
    qint64 overviewType = 1;
    OtherInfoViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(OtherInfoViewControllerDelegate* delegate) { delegate_ = delegate; }

    LKDatePickerView* datePickerShippingDate() const { return datePickerShippingDate_; }

    // From the shipping block.
    void selectShippingDate();
    void clearShippingDate();
    void changeShippingAddress(const QString& address) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

    // The reference section's name: "Vendor Ref No." for a purchase record, else
    // "sale-CustomerRefNo", first letter in upper case.
    QString referenceSectionName() const;

    std::shared_ptr<Transaction> dataOfTransaction() override { return nullptr; }
    std::optional<QString> getUUIDString() override;

protected:
    void initEditedData() override;
    QList<std::shared_ptr<HeaderObject>> makeSections() override;
    void registerCells(platform::ui::TableView* tableView) override;
    platform::ui::TableViewCell* cellForSectionNamed(platform::ui::TableView* tableView,
                                                     const platform::ui::IndexPath& indexPath,
                                                     const QString& name) override;
    void updateData(const QString& text, const QString& title) override;
    Tags& editedTags() override;
    const Attachments& editedAttachments() const override;
    void addAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void removeAttachment(qint64 attachmentID) override;
    void willSave() override;
    void handBackEdits() override;
    void handBackAttachments(const Attachments& attachments) override;
    void didLeave() override;

private:
    std::shared_ptr<OtherInforClass> opened_;  // the record as the opener gave it
    QPointer<LKDatePickerView> datePickerShippingDate_;
    platform::ui::WeakDelegate<OtherInfoViewControllerDelegate> delegate_;
};
