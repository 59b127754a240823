#pragma once

#include "screens/transaction/table/other_info_sub_form.h"

#include <memory>

class TRXExpense;
class TRXPayment;

// Told once, when the user saves the payment other-info sub-form, with the edited copy of the
// draft (a TRXPayment or a TRXExpense): the opener takes its memo, tags and attachments, and an
// expense's billing address. Close after files were uploaded or deleted at the service tells it
// too, with a copy of the draft as it was opened and the attachment list as it now stands.
class OtherInfoPaymentViewControllerDelegate {
public:
    virtual ~OtherInfoPaymentViewControllerDelegate() = default;
    virtual void changed(const std::shared_ptr<Transaction>& copy) = 0;
};

// The other-info sub-form of a received payment or an expense in a table form: an expense's
// billing address, the memo, tags and attachments, each in an expandable section, edited on a
// copy of the opener's draft (`currentTrans`). The openers do not set `isEdit`, so a deleted
// attachment is always deleted at the service first. See OtherInfoSubForm for Save and Close.
class OtherInfoPaymentViewController : public OtherInfoSubForm {
    Q_OBJECT
public:
    explicit OtherInfoPaymentViewController(QWidget* parent = nullptr);
    ~OtherInfoPaymentViewController() override;

    // Set by the opener before the sub-form loads; never changed.
    std::shared_ptr<Transaction> currentTrans;
    OtherInfoPaymentViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(OtherInfoPaymentViewControllerDelegate* delegate) { delegate_ = delegate; }

    // The copy being edited: exactly one is set once the sub-form has loaded.
    const std::shared_ptr<TRXPayment>& clonePayment() const { return clonePayment_; }
    const std::shared_ptr<TRXExpense>& cloneExpenses() const { return cloneExpenses_; }

    std::shared_ptr<Transaction> dataOfTransaction() override;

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
    void handBackEdits() override;
    void handBackAttachments(const Attachments& attachments) override;

private:
    // A new copy of the opener's draft.
    std::shared_ptr<Transaction> cloneOfCurrent() const;

    std::shared_ptr<TRXPayment> clonePayment_;
    std::shared_ptr<TRXExpense> cloneExpenses_;
    platform::ui::WeakDelegate<OtherInfoPaymentViewControllerDelegate> delegate_;
};
