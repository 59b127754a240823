#include "screens/transaction/fieldlist/create_purchase_view_controller.h"

#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_purchase.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "session/company.h"
#include "session/company_feature.h"
#include "session/user.h"
#include "utils/amount_format.h"
#include "utils/localized_text.h"
#include "utils/nsdictionary_ext.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

namespace {

std::shared_ptr<Company> selectedCompany()
{
    const std::shared_ptr<User> user = User::defaultUser();
    return user ? user->selectedCompany : nullptr;
}

QDateTime plusTermDays(const QDateTime& date, const std::shared_ptr<Term>& term)
{
    return date.addDays(term ? term->longetivity.value_or(0) : 0);
}

}  // namespace

CreatePurchaseViewController::CreatePurchaseViewController(QWidget* parent)
    : GroupedFormController(parent), transaction_(TRXPurchase::initOrder())
{
    setObjectName(QStringLiteral("CreatePurchaseViewController"));
    mView_ = BaseView::create<CreatePurchaseView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->cellAttachment()->setDataSource(this);
    mView_->cellAttachment()->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
    rebuildPopoverLists();
}

CreatePurchaseViewController::~CreatePurchaseViewController() = default;

void CreatePurchaseViewController::initWithTransaction(const std::shared_ptr<TRXPurchase>& transaction)
{
    transaction_ = transaction ? transaction : TRXPurchase::initOrder();
    setIsEdit(!transaction_->transactionNo.isEmpty());
    TRXPurchase& draft = *transaction_;
    const std::shared_ptr<Company> company = selectedCompany();
    // The company's address is the shipping editor's default, except for a stored document that
    // has already been shipped.
    shippingAddress_ = company && !(isEdit() && draft.isShipped) ? company->shippingAddress : QString();
    if (isEdit()) {
        deliveryList_.clear();
        for (const std::shared_ptr<TransInvoice>& delivery : draft.deliveryOriginList)
            deliveryList_ << QStringLiteral("#") + (delivery ? delivery->transactionNo : QString());
        if (draft.isConvertFromOrder() && draft.discountType == 0)
            recomputeDiscountFromOrder();
    } else if (company) {
        // A new document (a conversion too) takes the company's purchase-order message and its
        // preferred purchase term, none when the company has none; it falls due by that term.
        draft.message = company->defaultPurchaseOrderMessage;
        draft.term = company->preferredPurchaseTerm ? company->preferredPurchaseTerm->copy() : nullptr;
        draft.dueDate = plusTermDays(draft.transactionDate, draft.term);
    }
    rebuildPopoverLists();
}

void CreatePurchaseViewController::recomputeDiscountFromOrder()
{
    const std::shared_ptr<TransInvoice> origin = transaction_->orderOrigin;
    if (!origin || origin->ID <= 0)
        return;
    // A record of its own: the answer refills the record it is given, and the draft's origin
    // stays as it was read.
    auto order = std::make_shared<TransInvoice>();
    order->ID = origin->ID;
    order->type = TransactionTypePurchaseOrder;
    viewModel().getInvoiceDetailWithTransaction(
        order, platform::ui::guarded(this, [this](const std::shared_ptr<TransInvoice>& detail,
                                                  const CreateFormViewModel::Error& error) {
            // An order whose lines net to nothing leaves the draft's own discount.
            if (!error && detail && transaction_->rescaleDiscountFromOrigin(*detail))
                refreshCreatePurchaseTable();
        }));
}

// --- What may change ---

bool CreatePurchaseViewController::isPersonChangable() const
{
    const TRXPurchase& draft = *transaction_;
    return !(isEdit() && draft.hasPurchasePayment) && !draft.isConvertFromQuote() && !draft.isConvertFromOrder();
}

bool CreatePurchaseViewController::isEmailChangable() const
{
    return transaction_->isOrder() ? !transaction_->isConvertFromQuote() : true;
}

bool CreatePurchaseViewController::isProductQtyChangable() const
{
    return !transaction_->isConvertFromDelivery;
}

bool CreatePurchaseViewController::isProductPriceChangable() const
{
    return !transaction_->isConvertFromOrder() && !transaction_->isConvertFromDelivery;
}

bool CreatePurchaseViewController::isProductDiscountChangable() const
{
    return isProductPriceChangable();
}

bool CreatePurchaseViewController::isProductTaxChangable() const
{
    return isProductPriceChangable();
}

bool CreatePurchaseViewController::isProductRemovable() const
{
    return isProductPriceChangable();
}

bool CreatePurchaseViewController::isShippingAmountChangable() const
{
    return !transaction_->isConvertFromDelivery;
}

// --- Refresh ---

void CreatePurchaseViewController::rebuildPopoverLists()
{
    othersFieldList_.clear();
    if (!shouldShowWithholding() && !transaction_->isOrder())
        othersFieldList_ << text("TransactionDetail-Withholding");
    if (!shouldShowDeposit() && isSupportedDeposit())
        othersFieldList_ << text("TransactionDetail-Deposit");
    additionalInfoList_.clear();
    if (isSupportedShipping())
        additionalInfoList_ << text("Options-ShippingInfo");
    additionalInfoList_ << text("TransactionDetail-Message") << text("TransactionDetail-Memo")
                        << text("TransactionDetail-VendorRefNumber") << text("TransactionDetail-Tags")
                        << text("Attachment");
}

void CreatePurchaseViewController::refreshCreatePurchaseTable()
{
    TRXPurchase& draft = *transaction_;
    mView_->setInvoiceNumber(draft.transactionNo);
    mView_->setVendor(draft.person ? draft.person->displayName : QString());
    if (draft.isConvertFromQuote())
        mView_->setConvertTitleAndConvertTransactionNumber(
            text("TransactionCreate-PurchaseQuoteNo"), QStringLiteral("#") + draft.quoteOrigin->transactionNo);
    else if (draft.isConvertFromDelivery)
        mView_->setConvertTitleAndConvertTransactionNumber(text("TransactionCreate-Deliveries"),
                                                           QStringLiteral("Delivery"));
    else if (draft.isConvertFromOrder())
        mView_->setConvertTitleAndConvertTransactionNumber(
            text("TransactionCreate-PurchaseOrderNo"), QStringLiteral("#") + draft.orderOrigin->transactionNo);
    else
        mView_->setConvertTitleAndConvertTransactionNumber(QString(), QString());
    mView_->setDeliveryOriginWithListOfDeliveryTransactionNumber(deliveryList_);
    mView_->setInvoiceDate(draft.formattedTransactionDate());
    mView_->setDueDate(draft.formattedDueDateWithTerm());
    mView_->setWarehouse(draft.warehouse ? draft.warehouse->name : text("TransactionCreate-Unassigned"));
    mView_->setDiscount(draft.formattedDiscount());
    mView_->setDiscountPerLine(draft.formattedDiscountPerLine());
    mView_->setTaxAfterDiscount(draft.isTaxAfterDiscount);
    mView_->setShippingInfo(draft.formattedShippingFee());
    mView_->setMessage(draft.message);
    mView_->setMemo(draft.memo);
    mView_->setVendorRefNo(draft.customerRefNumber);
    mView_->setWithholding(draft.formattedWithholding());
    mView_->setDeposit(draft.formattedDeposit());
    QStringList taxNames;
    for (const std::shared_ptr<TransTax>& tax : draft.taxDetails)
        taxNames << (tax ? tax->name : QString());
    mView_->setTaxValueAndTaxDetailNameAndTaxDetailValue(draft.formattedTotalTax(), taxNames,
                                                         draft.formattedTaxDetail());
    mView_->setSubtotal(draft.formattedSubtotal());
    mView_->setTotal(draft.formattedTotal());
    const bool amountPaidTitle = draft.isConverted() && !isEdit();
    mView_->setPaymentPaidTitleAndPaymentPaidAmount(
        text(amountPaidTitle ? "TransactionDetail-AmountPaid" : "TransactionDetail-PaymentPaid"),
        draft.formattedAmountReceived());
    mView_->setBalanceDue(draft.formattedBalanceDue());
    mView_->setCreditMemo(draft.formattedCreditMemo());
    mView_->setTagDetail(draft.formattedTagCount());
    mView_->setShippingDate(draft.formattedShippingDate());
    rebuildPopoverLists();
    mView_->setAddAmountOthersDetail(QStringLiteral("(") + othersFieldList_.join(QStringLiteral(", ")) +
                                     QStringLiteral(")"));
    mView_->cellAttachment()->reloadData();
    mView_->reloadData();
}

// --- The view's questions ---

qint64 CreatePurchaseViewController::numberOfItems()
{
    return transaction_->items.size();
}

QString CreatePurchaseViewController::titleOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line ? line->itemName : QString();
}

QString CreatePurchaseViewController::subtotalOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line ? line->formattedSubtotal() : QString();
}

QString CreatePurchaseViewController::detailOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line ? line->detail() : QString();
}

QString CreatePurchaseViewController::taxOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line && line->tax ? line->tax->name : QString();
}

bool CreatePurchaseViewController::isStockNotEnoughForItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line && line->QTY > line->maxAllowedQty && line->isTrackInventory;
}

std::optional<QDateTime> CreatePurchaseViewController::dateOfTransaction()
{
    return transaction_->transactionDate;
}

std::optional<QDateTime> CreatePurchaseViewController::dateOfDue()
{
    return transaction_->dueDate;
}

bool CreatePurchaseViewController::shouldDisableWarehouse()
{
    return transaction_->isConvertFromDelivery;
}

bool CreatePurchaseViewController::shouldDisableDiscount()
{
    return transaction_->isConvertFromOrder();
}

bool CreatePurchaseViewController::shouldShowConvertTransactionNumber()
{
    return (transaction_->isConvertFromOrder() || transaction_->isConvertFromQuote()) &&
           !transaction_->isConvertFromDelivery;
}

bool CreatePurchaseViewController::shouldShowDeliveryTransactionNumberList()
{
    return transaction_->isConvertFromDelivery;
}

bool CreatePurchaseViewController::shouldShowTax()
{
    return !transaction_->taxDetails.isEmpty();
}

bool CreatePurchaseViewController::shouldShowAddItem()
{
    return !transaction_->isConvertFromOrder();
}

bool CreatePurchaseViewController::shouldShowShipppingAdditionalInfo()
{
    return transaction_->isShippingInfoDefined();
}

bool CreatePurchaseViewController::shouldShowAttachmentInfo()
{
    return !transaction_->attachments.isEmpty();
}

bool CreatePurchaseViewController::shouldShowWithholding()
{
    return !transaction_->withholdingStr.isEmpty() && !transaction_->isOrder();
}

bool CreatePurchaseViewController::shouldShowDeposit()
{
    return !transaction_->depositAmountStr.isEmpty();
}

bool CreatePurchaseViewController::shouldShowPaymentPaid()
{
    return transaction_->amountReceive > 0;
}

bool CreatePurchaseViewController::shouldShowCreditMemo()
{
    return transaction_->isHaveCreditMemo();
}

// The company's purchase switches decide the purchase rows: its sales switches would show or hide
// a purchase's discount, shipping and deposit rows by the sales settings, a plainly wrong result
// that an issue asked to mend.
bool CreatePurchaseViewController::isSupportedWarehouse()
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company && company->companyFeature && company->companyFeature->warehouse;
}

bool CreatePurchaseViewController::isSupportedDiscountPerLine()
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company && company->discountLinesPurchase;
}

bool CreatePurchaseViewController::isSupportedDiscount()
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company && company->discountPurchase;
}

bool CreatePurchaseViewController::isSupportedShipping()
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company && company->shippingPurchase;
}

bool CreatePurchaseViewController::isSupportedDeposit()
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company && company->depositPurchase;
}

bool CreatePurchaseViewController::isSupportedOverpayment()
{
    const std::shared_ptr<Company> company = selectedCompany();
    return company && company->companyFeature && company->companyFeature->enableOverpayment &&
           transaction_->isInvoice();
}

// --- The view's messages ---

void CreatePurchaseViewController::createPurchaseDidChangeInvoiceNumber(const QString& number)
{
    takeDraftText(transaction_->transactionNo, number);
}

void CreatePurchaseViewController::createPurchaseDidSelectVendor()
{
    const std::shared_ptr<Contact>& vendor = transaction_->person;
    if (vendor && vendor->ID > 0) {
        Router::gotoContactDetailEditor(this, vendor, kCreateTypePurchase,
                                        EnumUtil::contactSelectTypeForTransactionCreateType(kCreateTypePurchase),
                                        !isPersonChangable(), !isEmailChangable(), false, true);
        return;
    }
    SelectResourceOptions options;
    options.searchable = true;
    options.tag = SelectTypeVendor;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(this, [this](TableSelectViewController*, const PickerItem& item) {
        tableSelectDidSelectResource(SelectTypeVendor, item);
    });
    Router::gotoSelectResource(this, SelectTypeVendor, options, answers);
}

void CreatePurchaseViewController::createPurchaseDidSelectInvoiceDate(const QDateTime& date)
{
    setIsValueChanged(true);
    TRXPurchase& draft = *transaction_;
    draft.transactionDate = date;
    if (draft.term && !draft.term->isCustom())
        draft.dueDate = plusTermDays(date, draft.term);
    if (draft.transactionDate > draft.dueDate)
        draft.dueDate = draft.transactionDate;
    refreshCreatePurchaseTable();
}

void CreatePurchaseViewController::createPurchaseDidSelectDueDate(const QDateTime& date)
{
    setIsValueChanged(true);
    TRXPurchase& draft = *transaction_;
    draft.dueDate = date;
    draft.term = nullptr;
    if (draft.dueDate < draft.transactionDate)
        draft.transactionDate = draft.dueDate;
    refreshCreatePurchaseTable();
}

void CreatePurchaseViewController::createPurchaseDidSelectTerms()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.tag = SelectTypeTerm;
    options.selectedID = transaction_->term ? transaction_->term->ID : 0;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(this, [this](TableSelectViewController*, const PickerItem& item) {
        tableSelectDidSelectResource(SelectTypeTerm, item);
    });
    Router::gotoSelectResource(this, SelectTypeTerm, options, answers);
}

void CreatePurchaseViewController::createPurchaseDidSelectWarehouse()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.tag = SelectTypeWarehouse;
    options.showNone = true;
    options.noneText = text("TransactionCreate-Unassigned");
    options.selectedID = transaction_->warehouse ? NSDictionaryExt::integerReading(transaction_->warehouse->ID) : 0;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(this, [this](TableSelectViewController*, const PickerItem& item) {
        tableSelectDidSelectResource(SelectTypeWarehouse, item);
    });
    answers.didSelectNoneResource =
        platform::ui::guarded(this, [this](TableSelectViewController*) { tableSelectDidSelectNone(SelectTypeWarehouse); });
    Router::gotoSelectResource(this, SelectTypeWarehouse, options, answers);
}

void CreatePurchaseViewController::createPurchaseDidSelectAddItem()
{
    const std::shared_ptr<Warehouse>& warehouse = transaction_->warehouse;
    std::optional<qint64> warehouseID;
    if (warehouse && !warehouse->ID.isUndefined() && !warehouse->ID.isNull())
        warehouseID = NSDictionaryExt::integerReading(warehouse->ID);
    Router::gotoProductLinePicker(this, warehouseID, kCreateTypePurchase);
}

void CreatePurchaseViewController::createPurchaseDidSelectItemAtIndex(qint64 index)
{
    // The product line's editor, opened with the form as its caller.
    editLine(transaction_->items, index, [this](const std::shared_ptr<TransItem>& line) { openProductEditor(line); });
}

void CreatePurchaseViewController::openProductEditor(const std::shared_ptr<TransItem>& line)
{
    CTProductLineSettings settings;
    settings.type = kCreateTypePurchase;
    if (transaction_->isConvertFromOrder()) {
        settings.maxQty = line->maxAllowedQty;
        settings.exceedWarningMessage = text("PurchaseCreate-ExceedAllowedQty");
        settings.preventSaveOnExceed = true;
    }
    settings.lockQuantity = !isProductQtyChangable();
    settings.lockPrice = !isProductPriceChangable();
    settings.lockDiscount = !isProductDiscountChangable();
    settings.lockTax = !isProductTaxChangable();
    settings.hideRemove = !isProductRemovable();
    Router::gotoProductLineEditor(this, line, settings, this);
}

void CreatePurchaseViewController::createPurchaseDidSelectDiscount()
{
    const TRXPurchase& draft = *transaction_;
    Router::gotoDiscountEditor(this, draft.discountType, draft.discountStr, draft.isTaxAfterDiscount);
}

void CreatePurchaseViewController::createPurchaseDidSelectDeposit()
{
    Router::gotoDepositEditor(this, transaction_->depositAmountStr, transaction_->depositAccount);
}

void CreatePurchaseViewController::createPurchaseDidSelectWithholding()
{
    const TRXPurchase& draft = *transaction_;
    Router::gotoWithholdingEditor(this, draft.withholdingType, draft.withholdingStr, draft.withholdingAccount);
}

void CreatePurchaseViewController::createPurchaseDidSelectShippingInfo()
{
    const TRXPurchase& draft = *transaction_;
    if (!draft.person || draft.person->ID < 1) {
        isVendorError_ = true;
        showFailedNotificationWithMessage(text("TransactionCreate-ShippingNoVendor"));
        mView_->reloadData();
        return;
    }
    const QString address = draft.isShippingInfoDefined() ? draft.shippingAddress : shippingAddress_;
    Router::gotoShippingFeeEditor(this, draft.shippingStr, address.isNull() ? QStringLiteral("") : address,
                                  draft.person->billingAddress, draft.shippingDate, draft.shipVia, draft.trackingNo,
                                  !isShippingAmountChangable());
}

void CreatePurchaseViewController::createPurchaseDidSelectMesssage()
{
    Router::gotoMessageEditor(this, transaction_->message);
}

void CreatePurchaseViewController::createPurchaseDidSelectMemo()
{
    openMemoEditor();
}

void CreatePurchaseViewController::createPurchaseDidSelectVendorRefNumber()
{
    Router::gotoCustomerRefNoEditor(this, transaction_->customerRefNumber, kCreateTypePurchase);
}

void CreatePurchaseViewController::createPurchaseDidSelectTags()
{
    openTagEditor();
}

void CreatePurchaseViewController::createPurchaseDidSelectAttachment()
{
    showAttachmentPickerOption();
}

void CreatePurchaseViewController::createPurchaseDidDeleteItemAtIndex(qint64 index)
{
    if (deleteLine(*transaction_, index))
        refreshCreatePurchaseTable();
}

void CreatePurchaseViewController::createPurchaseDidSelectAddOthersFieldAtIndex(qint64 index)
{
    const QString entry = othersFieldList_.value(index);
    if (entry.isEmpty())
        return;
    if (entry == text("TransactionDetail-Withholding"))
        createPurchaseDidSelectWithholding();
    else if (entry == text("TransactionDetail-Deposit"))
        createPurchaseDidSelectDeposit();
}

void CreatePurchaseViewController::createPurchaseDidSelectAdditionalInfoAtIndex(qint64 index)
{
    const QString entry = additionalInfoList_.value(index);
    if (entry.isEmpty())
        return;
    if (entry == text("Options-ShippingInfo"))
        createPurchaseDidSelectShippingInfo();
    else if (entry == text("TransactionDetail-Message"))
        createPurchaseDidSelectMesssage();
    else if (entry == text("TransactionDetail-VendorRefNumber"))
        createPurchaseDidSelectVendorRefNumber();
    else
        openAdditionalInfoEntry(entry);
}

// --- Pickers ---

void CreatePurchaseViewController::contactDidSelect(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    transaction_->person = contact;
    createPurchaseDidSelectVendor();
}

void CreatePurchaseViewController::productDidSelect(const std::shared_ptr<Product>& product)
{
    if (!product)
        return;
    // A new line: no line's editor is open, so its answer is added.
    openProductEditor(TransactionUtil::transactionItemWithProduct(*product, kCreateTypePurchase));
}

void CreatePurchaseViewController::tableSelectDidSelectResource(qint64 selectType, const PickerItem& item)
{
    auto& center = platform::NotificationCenter::defaultCenter();
    switch (selectType) {
    case SelectTypeVendor: {
        const std::shared_ptr<Contact> contact = item.as<Contact>();
        if (!contact)
            return;
        center.post(kNotificationSubmitCTContactDetail, this, {{NotificationKey::kContact, QVariant::fromValue(contact)}});
        if (contact->defaultTerm && !contact->defaultTerm->name.isEmpty())
            center.post(kNotificationSubmitCTTerm, this,
                        {{NotificationKey::kTerm, QVariant::fromValue(contact->defaultTerm)}});
        break;
    }
    case SelectTypeTerm:
        if (const std::shared_ptr<Term> term = item.as<Term>())
            center.post(kNotificationSubmitCTTerm, this, {{NotificationKey::kTerm, QVariant::fromValue(term)}});
        break;
    case SelectTypeWarehouse:
        if (const std::shared_ptr<Warehouse> warehouse = item.as<Warehouse>())
            center.post(kNotificationSubmitCTWarehouse, this,
                        {{NotificationKey::kWarehouse, QVariant::fromValue(warehouse)}});
        break;
    default:
        break;
    }
}

void CreatePurchaseViewController::tableSelectDidSelectNone(qint64 selectType)
{
    if (selectType == SelectTypeWarehouse)
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTWarehouse, this, {});
}

// --- The sub-editors' answers ---

QStringList CreatePurchaseViewController::subEditorNotifications()
{
    return {kNotificationSubmitCTContactDetail, kNotificationSubmitCTTerm,        kNotificationSubmitCTWarehouse,
            kNotificationSubmitCTProductDetail, kNotificationSubmitCTDiscount,    kNotificationSubmitCTShippingFee,
            kNotificationSubmitCTMessage,       kNotificationSubmitCTMemo,        kNotificationSubmitCTVendorRefNo,
            kNotificationSubmitCTWithholding,   kNotificationSubmitCTDeposit,     kNotificationSubmitCTTag};
}

void CreatePurchaseViewController::setTerm(const std::shared_ptr<Term>& term)
{
    TRXPurchase& draft = *transaction_;
    draft.term = term;
    draft.dueDate = plusTermDays(draft.transactionDate, term);
}

void CreatePurchaseViewController::didSubmitSubEditorAnswer(const SubEditorAnswer& answer)
{
    if (applyMemoOrTagAnswer(answer))
        return;
    TRXPurchase& draft = *transaction_;
    const QString name = answer.name();
    if (name == kNotificationSubmitCTContactDetail) {
        if (const auto contact = answer.record<Contact>(NotificationKey::kContact)) {
            isVendorError_ = false;
            draft.person = *contact;
        }
    } else if (name == kNotificationSubmitCTTerm) {
        if (const auto term = answer.record<Term>(NotificationKey::kTerm))
            setTerm(*term);
    } else if (name == kNotificationSubmitCTWarehouse) {
        draft.warehouse = answer.record<Warehouse>(NotificationKey::kWarehouse).value_or(nullptr);
    } else if (name == kNotificationSubmitCTProductDetail) {
        applyLineAnswer(draft, answer);
    } else if (name == kNotificationSubmitCTDiscount) {
        draft.discountType = answer.field<qint64>(NotificationKey::kDiscountType).value_or(0);
        draft.discount = NSStringExt::formattedToDoubleFromString(
            answer.field<QString>(NotificationKey::kAmount).value_or(QString()));
        draft.discountStr = NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(draft.discount, 6);
        draft.isTaxAfterDiscount =
            answer.field<bool>(NotificationKey::kTaxAfterDiscount).value_or(draft.isTaxAfterDiscount);
        draft.calculateTaxDetails();
    } else if (name == kNotificationSubmitCTShippingFee) {
        const QString amount = answer.field<QString>(NotificationKey::kAmount).value_or(QString());
        draft.shippingPrice = NSStringExt::formattedToDoubleFromString(amount);
        draft.shippingStr = amount;
        draft.shippingAddress = answer.field<QString>(NotificationKey::kShippingAddress).value_or(QString());
        draft.shippingDate = answer.field<QDateTime>(NotificationKey::kShippingDate).value_or(QDateTime());
        draft.shipVia = answer.field<QString>(NotificationKey::kShipVia).value_or(QString());
        draft.trackingNo = answer.field<QString>(NotificationKey::kTrackingNo).value_or(QString());
    } else if (name == kNotificationSubmitCTMessage) {
        if (const auto message = answer.field<QString>(NotificationKey::kMessage))
            draft.message = *message;
    } else if (name == kNotificationSubmitCTVendorRefNo) {
        if (const auto refNo = answer.field<QString>(NotificationKey::kVendorRefNo))
            draft.customerRefNumber = *refNo;
    } else if (name == kNotificationSubmitCTWithholding) {
        applyWithholdingAnswer(answer);
    } else if (name == kNotificationSubmitCTDeposit) {
        applyDepositAnswer(answer);
    }
}

void CreatePurchaseViewController::applyWithholdingAnswer(const SubEditorAnswer& answer)
{
    TRXPurchase& draft = *transaction_;
    const std::shared_ptr<Account> account =
        answer.record<Account>(NotificationKey::kWithholdingAccount).value_or(nullptr);
    if (!account) {
        draft.withholdingType = 0;
        draft.withholding = 0;
        draft.withholdingStr = QString();
        draft.withholdingAccount = nullptr;
        return;
    }
    draft.withholdingType = answer.field<qint64>(NotificationKey::kWithholdingType).value_or(0);
    draft.withholding = NSStringExt::formattedToDoubleFromString(
        answer.field<QString>(NotificationKey::kWithholdingAmount).value_or(QString()));
    draft.withholdingStr = NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(draft.withholding, 6, 0);
    draft.withholdingAccount = account;
}

void CreatePurchaseViewController::applyDepositAnswer(const SubEditorAnswer& answer)
{
    TRXPurchase& draft = *transaction_;
    const std::shared_ptr<Account> account = answer.record<Account>(NotificationKey::kDepositAccount).value_or(nullptr);
    if (!account) {
        draft.depositAmount = 0;
        draft.depositAmountStr = QString();
        draft.depositAccount = nullptr;
        return;
    }
    draft.depositAmount = NSStringExt::formattedToDoubleFromString(
        answer.field<QString>(NotificationKey::kDepositAmount).value_or(QString()));
    draft.depositAmountStr = NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(draft.depositAmount, 6, 0);
    draft.depositAccount = account;
}

// --- The base's hooks ---

QString CreatePurchaseViewController::titleOfCreatePage()
{
    return text(transaction_->isOrder() ? "Purchase-PurchaseOrder" : "Purchase-PurchaseInvoice");
}

std::shared_ptr<Transaction> CreatePurchaseViewController::dataOfTransaction()
{
    return transaction_;
}

void CreatePurchaseViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    leaveAfterCreate(text(transaction_->isOrder() ? "PurchaseOrder-Created" : "PurchaseInvoice-Created"), [this, document] {
        if (CreatePurchaseViewControllerDelegate* opener = delegate())
            opener->onSuccessfullyCreatedPurchaseInvoice(document);
    });
}

void CreatePurchaseViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    leaveAfterUpdate(text(transaction_->isOrder() ? "PurchaseOrder-Updated" : "PurchaseInvoice-Updated"));
}

void CreatePurchaseViewController::onFailureCreatedTransactionWithError(const platform::Error&, int)
{
    if (!transaction_->person || transaction_->person->ID < 1)
        isVendorError_ = true;
    if (transaction_->items.isEmpty())
        isItemError_ = true;
    mView_->reloadData();
}
