#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "screens/transaction/fieldlist/create_purchase_view.h"
#include "screens/transaction/form/grouped_form_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QStringList>

#include <memory>

class Contact;
struct PickerItem;
class Term;
class TRXPurchase;
class TransInvoice;
class TransItem;
class Warehouse;

// The field-list form of a purchase order or invoice: edits a stored one, creates a new one, or
// turns a purchase order into an invoice (a draft without number whose order origin is the
// order). Every row opens a field sub-editor or a picker; their answers come back to this form
// only and become changes of the draft, which computes every amount. The base saves the draft.
//
// What may change follows the draft's origins: an invoice made from an order keeps the order's
// vendor, lines (no new ones, quantity at most the order's) and discount; one made from
// deliveries keeps their warehouse, quantities and shipping fee; one made from a quote keeps its
// vendor. A vendor is locked on an edited document that has payments.
class CreatePurchaseViewController : public GroupedFormController,
                                     public CreatePurchaseViewDataSource,
                                     public CreatePurchaseViewDelegate,
                                     public CTContactListViewControllerDelegate,
                                     public CTProductListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTProductListViewControllerDelegate)
public:
    // The create type the sub-editors are told: purchase.
    static constexpr qint64 kCreateTypePurchase = 1;

    explicit CreatePurchaseViewController(QWidget* parent = nullptr);
    ~CreatePurchaseViewController() override;

    // The draft: a number makes the form an edit form. A new draft (a conversion included) takes
    // the company's purchase-order message and preferred purchase term; an edited invoice made
    // from an order with an amount discount has its discount worked out from the order again.
    void initWithTransaction(const std::shared_ptr<TRXPurchase>& transaction);
    CreatePurchaseViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreatePurchaseViewControllerDelegate* delegate) { delegate_ = delegate; }

    CreatePurchaseView* mView() const { return mView_; }
    const std::shared_ptr<TRXPurchase>& transaction() const { return transaction_; }
    bool isVendorError() const { return isVendorError_; }
    const QStringList& othersFieldList() const { return othersFieldList_; }
    const QStringList& deliveryList() const { return deliveryList_; }
    const QString& shippingAddress() const { return shippingAddress_; }

    // What may change.
    bool isPersonChangable() const;
    bool isEmailChangable() const;
    bool isProductQtyChangable() const;
    bool isProductPriceChangable() const;
    bool isProductDiscountChangable() const;
    bool isProductTaxChangable() const;
    bool isProductRemovable() const;
    bool isShippingAmountChangable() const;

    // The view's questions.
    qint64 numberOfItems() override;
    QString titleOfItemAtIndex(qint64 index) override;
    QString subtotalOfItemAtIndex(qint64 index) override;
    QString detailOfItemAtIndex(qint64 index) override;
    QString taxOfItemAtIndex(qint64 index) override;
    bool isStockNotEnoughForItemAtIndex(qint64 index) override;
    std::optional<QDateTime> dateOfTransaction() override;
    std::optional<QDateTime> dateOfDue() override;
    bool shouldDisableWarehouse() override;
    bool shouldDisableDiscount() override;
    bool shouldShowErrorVendor() override { return isVendorError_; }
    bool shouldShowErrorAddItem() override { return isItemError_; }
    bool shouldShowConvertTransactionNumber() override;
    bool shouldShowDeliveryTransactionNumberList() override;
    bool shouldShowTax() override;
    bool shouldShowAddItem() override;
    bool shouldShowShipppingAdditionalInfo() override;
    bool shouldShowAttachmentInfo() override;
    bool shouldShowAddOthersAction() override { return !othersFieldList_.isEmpty(); }
    bool shouldShowWithholding() override;
    bool shouldShowDeposit() override;
    bool shouldShowPaymentPaid() override;
    bool shouldShowCreditMemo() override;
    bool isSupportedWarehouse() override;
    bool isSupportedDiscountPerLine() override;
    bool isSupportedDiscount() override;
    bool isSupportedShipping() override;
    bool isSupportedDeposit() override;
    bool isSupportedOverpayment() override;
    qint64 numberOfAdditionalInfo() override { return additionalInfoList_.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return additionalInfoList_.value(index); }
    qint64 numberOfAddOthersField() override { return othersFieldList_.size(); }
    QString titleOfAddOthersFieldAtIndex(qint64 index) override { return othersFieldList_.value(index); }

    // The view's messages.
    void createPurchaseDidChangeInvoiceNumber(const QString& number) override;
    void createPurchaseDidSelectVendor() override;
    void createPurchaseDidSelectInvoiceDate(const QDateTime& date) override;
    void createPurchaseDidSelectDueDate(const QDateTime& date) override;
    void createPurchaseDidSelectTerms() override;
    void createPurchaseDidSelectWarehouse() override;
    void createPurchaseDidSelectAddItem() override;
    void createPurchaseDidSelectItemAtIndex(qint64 index) override;
    void createPurchaseDidSelectDiscount() override;
    void createPurchaseDidSelectDeposit() override;
    void createPurchaseDidSelectWithholding() override;
    void createPurchaseDidSelectShippingInfo() override;
    void createPurchaseDidSelectMesssage() override;
    void createPurchaseDidSelectMemo() override;
    void createPurchaseDidSelectVendorRefNumber() override;
    void createPurchaseDidSelectTags() override;
    void createPurchaseDidSelectAttachment() override;
    void createPurchaseDidDeleteItemAtIndex(qint64 index) override;
    void createPurchaseDidSelectAddOthersFieldAtIndex(qint64 index) override;
    void createPurchaseDidSelectAdditionalInfoAtIndex(qint64 index) override;

    // The pickers' answers: a vendor of the contact list, a product of the product list, and the
    // resource picker's vendor, term or warehouse (none: no warehouse).
    void contactDidSelect(const std::shared_ptr<Contact>& contact) override;
    void productDidSelect(const std::shared_ptr<Product>& product) override;
    void tableSelectDidSelectResource(qint64 selectType, const PickerItem& item);
    void tableSelectDidSelectNone(qint64 selectType);

    // The base's hooks.
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // Hands the draft's values to the view and reloads it.
    void refreshCreatePurchaseTable();

protected:
    void refreshForm() override { refreshCreatePurchaseTable(); }

private:
    void rebuildPopoverLists();
    void recomputeDiscountFromOrder();
    void openProductEditor(const std::shared_ptr<TransItem>& line);
    void applyWithholdingAnswer(const SubEditorAnswer& answer);
    void applyDepositAnswer(const SubEditorAnswer& answer);
    void setTerm(const std::shared_ptr<Term>& term);

    platform::ui::WeakDelegate<CreatePurchaseViewControllerDelegate> delegate_;
    CreatePurchaseView* mView_ = nullptr;
    std::shared_ptr<TRXPurchase> transaction_;
    QStringList othersFieldList_;
    QStringList deliveryList_;
    bool isVendorError_ = false;
    QString shippingAddress_;
};
