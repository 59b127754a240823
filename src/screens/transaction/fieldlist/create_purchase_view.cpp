#include "screens/transaction/fieldlist/create_purchase_view.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/animation.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/fieldlist/cells/field_list_rows.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const char* const kZero = "0,00";

QString text(const char* key)
{
    return platform::localized(key);
}

// A row shown only while its text says something keeps its place but goes fully transparent.
void setOpaqueWhenFilled(DetailTableViewCell* cell, const QString& value)
{
    cell->detailTextLabel()->setText(value);
    platform::ui::Animation::setOpacity(cell, value.isEmpty() ? 0.0 : 1.0);
}

}  // namespace

QString CreatePurchaseViewDataSource::titleOfItemAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::subtotalOfItemAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::detailOfItemAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::taxOfItemAtIndex(qint64)
{
    return QString();
}

bool CreatePurchaseViewDataSource::isStockNotEnoughForItemAtIndex(qint64)
{
    return false;
}

QString CreatePurchaseViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::titleOfAddOthersFieldAtIndex(qint64)
{
    return QString();
}

void CreatePurchaseViewDelegate::createPurchaseDidSelectInvoiceDate(const QDateTime&) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectDueDate(const QDateTime&) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectItemAtIndex(qint64) {}
void CreatePurchaseViewDelegate::createPurchaseDidDeleteItemAtIndex(qint64) {}
void CreatePurchaseViewDelegate::createPurchaseDidChangeInvoiceNumber(const QString&) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectAddOthersFieldAtIndex(qint64) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectAdditionalInfoAtIndex(qint64) {}

CreatePurchaseView::CreatePurchaseView(QWidget* parent) : BaseScreenView(parent) {}

CreatePurchaseView::~CreatePurchaseView() = default;

void CreatePurchaseView::initialization()
{
    BaseScreenView::initialization();
    build();
}

void CreatePurchaseView::build()
{
    using FieldListRows::makeValueRow;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    tableView_->setRowActionStyle(KitStyles::rowActions());
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::whiteGrayColor());
    layout->addWidget(tableView_);

    // Number.
    cellTransactionNumber_ = new TextFieldCell;
    cellTransactionNumber_->setObjectName(QStringLiteral("cellTransactionNumber"));
    FieldListRows::adoptRow(tableView_, cellTransactionNumber_);
    cellTransactionNumber_->setDelegate(this);
    cellTransactionNumber_->setPlaceholder(text("Auto"));

    // Vendor, origin, deliveries and dates.
    cellVendor_ = makeValueRow(tableView_, "cellVendor", text("Contact-Vendor"));
    cellConvertNumber_ = makeValueRow(tableView_, "cellConvertNumber", text("TransactionCreate-SalesOrderNo"));
    platform::ui::setTextColor(cellConvertNumber_->detailTextLabel(), Qt::black);
    cellConvertNumber_->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
    cellDeliveryList_ = BaseTableViewCell::create<CTTaxCell>();
    cellDeliveryList_->setObjectName(QStringLiteral("cellDeliveryList"));
    FieldListRows::adoptRow(tableView_, cellDeliveryList_);
    cellDeliveryList_->setTitle(text("TransactionCreate-Deliveries"));
    cellDeliveryList_->configureCellWithValue(QString(), {}, {});
    cellTransactionDate_ = makeValueRow(tableView_, "cellTransactionDate", text("TransactionDetail-TransactionDate"));
    cellDueDate_ = makeValueRow(tableView_, "cellDueDate", text("TransactionCreate-DueDate"));
    for (DetailTableViewCell* cell : {cellVendor_, cellTransactionDate_, cellDueDate_})
        cell->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);

    // Warehouse and the add-line row.
    cellWarehouse_ = makeValueRow(tableView_, "cellWarehouse", text("TransactionDetail-Warehouse"));
    cellWarehouse_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    cellAddItem_ = makeValueRow(tableView_, "cellAddItem", text("TransactionCreate-AddItems"));
    platform::ui::setTextColor(cellAddItem_->textLabel(), UIColorExt::dodgerBlueColor());

    // Amounts.
    auto plainAmount = [this](const char* name, const char* key) {
        DetailTableViewCell* cell = makeValueRow(tableView_, name, text(key), QString::fromLatin1(kZero));
        platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
        cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
        return cell;
    };
    auto tappableAmount = [this](const char* name, const char* key) {
        DetailTableViewCell* cell = makeValueRow(tableView_, name, text(key), QString::fromLatin1(kZero));
        platform::ui::setTextColor(cell->textLabel(), UIColorExt::dodgerBlueColor());
        return cell;
    };
    cellSubtotal_ = plainAmount("cellSubtotal", "TransactionDetail-Subtotal");
    cellDiscount_ = tappableAmount("cellDiscount", "TransactionDetail-Discount");
    cellDiscountPerLine_ = plainAmount("cellDiscountPerLine", "TransactionDetail-DiscountPerLine");
    cellTax_ = BaseTableViewCell::create<CTTaxCell>();
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    FieldListRows::adoptRow(tableView_, cellTax_);
    cellTax_->setTitle(text("TransactionDetail-Tax"));
    cellTax_->configureCellWithValue(QString::fromLatin1(kZero), {}, {});
    cellShippingFee_ = tappableAmount("cellShippingFee", "TransactionDetail-ShippingFee");
    cellTotal_ = plainAmount("cellTotal", "TransactionDetail-Total");
    cellWithholding_ = tappableAmount("cellWithholding", "TransactionDetail-Withholding");
    cellDeposit_ = tappableAmount("cellDeposit", "TransactionDetail-Deposit");
    cellAddField_ = tappableAmount("cellAddField", "TransactionCreate-AddOthers");
    cellAddField_->detailTextLabel()->setText(QString());
    // The hint is a shade darker than the light grey of disabled texts, so it stays readable on white.
    platform::ui::setTextColor(cellAddField_->detailTextLabel(), UIColorExt::mediumGreyColor());
    cellPaymentPaid_ = plainAmount("cellPaymentPaid", "TransactionDetail-PaymentPaid");
    cellBalanceDue_ = plainAmount("cellBalanceDue", "TransactionDetail-BalanceDue");
    cellCreditMemo_ = plainAmount("cellCreditMemo", "TransactionDetail-TotalCreditMemo");
    cellAmountOtherList_ = {cellSubtotal_, cellDiscountPerLine_, cellDiscount_, cellTax_,
                            cellShippingFee_, cellTotal_, cellWithholding_, cellDeposit_,
                            cellAddField_, cellPaymentPaid_, cellBalanceDue_, cellCreditMemo_};

    // Additional information.
    const QFont detailFont = UIFontExt::customRegularFont(FieldListRows::kDetailFontSize);
    cellAddInfo_ = makeValueRow(tableView_, "cellAddInfo", text("TransactionCreate-AddInfo"),
                                text("TransactionCreate-AdditionalInfoDetail"));
    platform::ui::setTextColor(cellAddInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::mediumGreyColor());
    cellShippingInfo_ = makeValueRow(tableView_, "cellShippingInfo", text("Options-ShippingInfo"));
    platform::ui::setTextColor(cellShippingInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    cellShippingInfo_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    cellMessage_ = FieldListRows::makeSubtitleRow(tableView_, "cellMessage", text("TransactionDetail-Message"));
    cellMemo_ = FieldListRows::makeSubtitleRow(tableView_, "cellMemo", text("TransactionDetail-Memo"));
    cellVendorRefNo_ =
        FieldListRows::makeSubtitleRow(tableView_, "cellVendorRefNo", text("TransactionDetail-VendorRefNumber"));
    cellVendorRefNo_->detailLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cellTag_ = makeValueRow(tableView_, "cellTag", text("TransactionDetail-Tags"));
    platform::ui::setTextColor(cellTag_->textLabel(), UIColorExt::dodgerBlueColor());
    cellTag_->detailTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cellTag_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    for (DetailTableViewCell* cell : {cellAddInfo_, cellTag_})
        cell->detailTextLabel()->setFont(detailFont);
    cellAttachment_ = BaseTableViewCell::create<CTAttachmentTableCell>();
    cellAttachment_->setObjectName(QStringLiteral("cellAttachment"));
    FieldListRows::adoptRow(tableView_, cellAttachment_);
    cellAdditionalInfoList_ = {cellAddInfo_, cellShippingInfo_, cellMessage_, cellMemo_,
                               cellVendorRefNo_, cellTag_, cellAttachment_};

    tableView_->registerCell<CTItemCell>();
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);

    auto makePopover = [this](const char* name, bool dynamic) {
        auto* popover = BaseView::create<LKPopoverView>(this);
        popover->setObjectName(QString::fromLatin1(name));
        popover->hide();
        popover->setDataSource(this);
        popover->setDelegate(this);
        popover->setTitleColor(UIColorExt::mediumGreyColor());
        popover->setIsDynamicContent(dynamic);
        return popover;
    };
    popoverDueDate_ = makePopover("popoverDueDate", false);
    popoverAddFieldAmountOthers_ = makePopover("popoverAddFieldAmountOthers", true);
    popoverAddAdditionalInfo_ = makePopover("popoverAddAdditionalInfo", true);
}

// --- Setters ---

void CreatePurchaseView::setInvoiceNumber(const QString& number)
{
    cellTransactionNumber_->setInput(number);
}

void CreatePurchaseView::setVendor(const QString& vendor)
{
    cellVendor_->detailTextLabel()->setText(vendor);
}

void CreatePurchaseView::setConvertTitleAndConvertTransactionNumber(const QString& title, const QString& number)
{
    cellConvertNumber_->textLabel()->setText(title);
    cellConvertNumber_->detailTextLabel()->setText(number);
}

void CreatePurchaseView::setDeliveryOriginWithListOfDeliveryTransactionNumber(const QStringList& numbers)
{
    cellDeliveryList_->configureCellDetailName(numbers);
    for (const auto& [name, amount] : cellDeliveryList_->detailRows()) {
        name->show();
        amount->show();
    }
}

void CreatePurchaseView::setInvoiceDate(const QString& date)
{
    cellTransactionDate_->detailTextLabel()->setText(date);
}

void CreatePurchaseView::setDueDate(const QString& date)
{
    cellDueDate_->detailTextLabel()->setText(date);
}

void CreatePurchaseView::setWarehouse(const QString& warehouse)
{
    cellWarehouse_->detailTextLabel()->setText(warehouse);
}

void CreatePurchaseView::setDiscount(const QString& discount)
{
    cellDiscount_->detailTextLabel()->setText(discount);
}

void CreatePurchaseView::setDiscountPerLine(const QString& discount)
{
    setOpaqueWhenFilled(cellDiscountPerLine_, discount);
}

void CreatePurchaseView::setTaxAfterDiscount(bool isTaxAfterDiscount)
{
    QList<TableViewCell*> middle;
    if (isTaxAfterDiscount)
        middle = {cellDiscountPerLine_, cellDiscount_, cellTax_};
    else
        middle = {cellTax_, cellDiscountPerLine_, cellDiscount_};
    for (int i = 0; i < middle.size(); ++i)
        cellAmountOtherList_[i + 1] = middle.at(i);
    reloadData();
}

void CreatePurchaseView::setShippingInfo(const QString& shippingFee)
{
    cellShippingFee_->detailTextLabel()->setText(shippingFee);
}

void CreatePurchaseView::setMessage(const QString& message)
{
    cellMessage_->detailLabel()->setText(message);
}

void CreatePurchaseView::setMemo(const QString& memo)
{
    cellMemo_->detailLabel()->setText(memo);
}

void CreatePurchaseView::setVendorRefNo(const QString& refNo)
{
    cellVendorRefNo_->detailLabel()->setText(refNo);
}

void CreatePurchaseView::setWithholding(const QString& withholding)
{
    setOpaqueWhenFilled(cellWithholding_, withholding);
}

void CreatePurchaseView::setDeposit(const QString& deposit)
{
    setOpaqueWhenFilled(cellDeposit_, deposit);
}

void CreatePurchaseView::setAddAmountOthersDetail(const QString& detail)
{
    cellAddField_->detailTextLabel()->setText(detail);
}

void CreatePurchaseView::setPaymentPaidTitleAndPaymentPaidAmount(const QString& title, const QString& amount)
{
    cellPaymentPaid_->textLabel()->setText(title);
    cellPaymentPaid_->detailTextLabel()->setText(amount);
}

void CreatePurchaseView::setSubtotal(const QString& subtotal)
{
    cellSubtotal_->detailTextLabel()->setText(subtotal);
}

void CreatePurchaseView::setTotal(const QString& total)
{
    cellTotal_->detailTextLabel()->setText(total);
}

void CreatePurchaseView::setBalanceDue(const QString& balanceDue)
{
    cellBalanceDue_->detailTextLabel()->setText(balanceDue);
}

void CreatePurchaseView::setCreditMemo(const QString& creditMemo)
{
    cellCreditMemo_->detailTextLabel()->setText(creditMemo);
}

void CreatePurchaseView::setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
                                                                     const QStringList& values)
{
    cellTax_->configureCellWithValue(value, names, values);
    // Shown now rather than on the next turn of the event loop, so that the row's height, asked
    // at the next reload, counts them.
    for (const auto& [name, amount] : cellTax_->detailRows()) {
        name->show();
        amount->show();
    }
}

void CreatePurchaseView::setTagDetail(const QString& tagDetail)
{
    cellTag_->detailTextLabel()->setText(tagDetail);
}

void CreatePurchaseView::setShippingDate(const QString& shippingDate)
{
    cellShippingInfo_->detailTextLabel()->setText(shippingDate);
}

void CreatePurchaseView::reloadData()
{
    tableView_->reloadData();
}

// --- The table ---

qint64 CreatePurchaseView::itemCount()
{
    CreatePurchaseViewDataSource* source = dataSource();
    return source ? std::clamp<qint64>(source->numberOfItems(), 0, std::numeric_limits<int>::max() - 2) : 0;
}

bool CreatePurchaseView::isItemRow(const IndexPath& indexPath)
{
    return indexPath.section == kSectionItems && indexPath.row >= 1 && indexPath.row <= itemCount();
}

bool CreatePurchaseView::canDeleteRow(const IndexPath& indexPath)
{
    CreatePurchaseViewDataSource* source = dataSource();
    return isItemRow(indexPath) && !(source && !source->shouldShowAddItem());
}

int CreatePurchaseView::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CreatePurchaseView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case kSectionNumber:
        return 1;
    case kSectionInfo:
        return kInfoRowCount;
    case kSectionItems:
        return int(itemCount()) + 2;
    case kSectionAmount:
        return int(cellAmountOtherList_.size());
    case kSectionAdditional:
        return int(cellAdditionalInfoList_.size());
    default:
        return 0;
    }
}

TableViewCell* CreatePurchaseView::fixedCellAt(const IndexPath& indexPath)
{
    switch (indexPath.section) {
    case kSectionNumber:
        return cellTransactionNumber_;
    case kSectionInfo: {
        static const int count = kInfoRowCount;
        TableViewCell* const rows[count] = {cellVendor_, cellConvertNumber_, cellDeliveryList_, cellTransactionDate_,
                                            cellDueDate_};
        return indexPath.row >= 0 && indexPath.row < count ? rows[indexPath.row] : nullptr;
    }
    case kSectionItems:
        if (indexPath.row == 0)
            return cellWarehouse_;
        return indexPath.row == itemCount() + 1 ? cellAddItem_ : nullptr;
    case kSectionAmount:
        return cellAmountOtherList_.value(indexPath.row);
    case kSectionAdditional:
        return cellAdditionalInfoList_.value(indexPath.row);
    default:
        return nullptr;
    }
}

bool CreatePurchaseView::isRowShown(const IndexPath& indexPath)
{
    CreatePurchaseViewDataSource* source = dataSource();
    if (!source)
        return true;
    const TableViewCell* cell = fixedCellAt(indexPath);
    if (!cell)
        return true;
    if (cell == cellConvertNumber_)
        return source->shouldShowConvertTransactionNumber();
    if (cell == cellDeliveryList_)
        return source->shouldShowDeliveryTransactionNumberList();
    if (cell == cellWarehouse_)
        return source->isSupportedWarehouse();
    if (cell == cellAddItem_)
        return source->shouldShowAddItem();
    if (cell == cellDiscount_)
        return source->isSupportedDiscount();
    if (cell == cellDiscountPerLine_)
        return source->isSupportedDiscountPerLine();
    if (cell == cellTax_)
        return source->shouldShowTax();
    if (cell == cellShippingFee_)
        return source->isSupportedShipping();
    if (cell == cellWithholding_)
        return source->shouldShowWithholding();
    if (cell == cellDeposit_)
        return source->shouldShowDeposit() && source->isSupportedDeposit();
    if (cell == cellAddField_)
        return source->shouldShowAddOthersAction();
    if (cell == cellPaymentPaid_)
        return source->shouldShowPaymentPaid();
    if (cell == cellCreditMemo_)
        return source->shouldShowCreditMemo() && source->isSupportedOverpayment();
    if (cell == cellAddInfo_)
        return !cellAddInfo_->detailTextLabel()->text().isEmpty();
    if (cell == cellShippingInfo_)
        return source->shouldShowShipppingAdditionalInfo() && source->isSupportedShipping();
    if (cell == cellTag_)
        return !cellTag_->detailTextLabel()->text().isEmpty();
    if (cell == cellAttachment_)
        return source->shouldShowAttachmentInfo();
    return true;
}

TableViewCell* CreatePurchaseView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    CreatePurchaseViewDataSource* source = dataSource();
    if (isItemRow(indexPath)) {
        auto* cell = tableView->dequeueCell<CTItemCell>(indexPath);
        const qint64 index = indexPath.row - 1;
        cell->configureCellWithTitle(source->titleOfItemAtIndex(index), source->detailOfItemAtIndex(index),
                                     source->subtotalOfItemAtIndex(index), source->taxOfItemAtIndex(index));
        cell->setNotEnoughStock(source->isStockNotEnoughForItemAtIndex(index));
        return cell;
    }
    TableViewCell* cell = fixedCellAt(indexPath);
    const int margin = UIUtil::detailCellStyle().margin;
    if (cell == cellVendor_)
        FieldErrorMark::update(cellVendor_, source && source->shouldShowErrorVendor(), FieldErrorMark::kPurchaseTag,
                               margin);
    else if (cell == cellAddItem_)
        FieldErrorMark::update(cellAddItem_, source && source->shouldShowErrorAddItem(), FieldErrorMark::kPurchaseTag,
                               margin);
    else if (cell == cellWarehouse_)
        UIUtil::setCellViewPropertiesIsDisable(cellWarehouse_, source && source->shouldDisableWarehouse());
    else if (cell == cellDiscount_)
        UIUtil::setCellViewPropertiesIsDetail(cellDiscount_, source && source->shouldDisableDiscount());
    return cell;
}

int CreatePurchaseView::heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == kSectionNumber)
        return kNumberRowHeight;
    if (isItemRow(indexPath))
        return kItemRowHeight;
    // The same cell object the table shows, under the same rules.
    TableViewCell* cell = cellForRowAtIndexPath(tableView, indexPath);
    if (!isRowShown(indexPath))
        return 0;
    if (cell == cellMessage_ || cell == cellMemo_ || cell == cellVendorRefNo_)
        return FieldListRows::subtitleRowHeight(static_cast<LKSubtitleCell*>(cell), tableView_);
    if (cell == cellTax_ || cell == cellDeliveryList_) {
        // As tall as its name lines, which change with every refresh.
        cell->layout()->activate();
        return cell->sizeHint().height();
    }
    return TableView::kAutomaticDimension;
}

QWidget* CreatePurchaseView::viewForHeaderInSection(TableView*, int section)
{
    static const char* const keys[kSectionCount] = {"TransactionDetail-TransactionNumber",
                                                    "PurchaseCreate-VendorInvoiceInfo", "TransactionCreate-Items",
                                                    "Amount-Other", "TransactionDetail-AdditionalInfo"};
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    header->lblTitle()->setText(section >= 0 && section < kSectionCount ? text(keys[section]) : QString());
    return header;
}

int CreatePurchaseView::heightForHeaderInSection(TableView*, int section)
{
    return section >= 0 && section < kSectionCount ? HeaderDefaultViewUIStyle().height : 0;
}

void CreatePurchaseView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    CreatePurchaseViewDataSource* source = dataSource();
    CreatePurchaseViewDelegate* d = delegate();
    if (isItemRow(indexPath)) {
        if (d)
            d->createPurchaseDidSelectItemAtIndex(indexPath.row - 1);
        return;
    }
    const TableViewCell* cell = fixedCellAt(indexPath);
    if (cell == cellTransactionDate_) {
        presentDatePicker(datePicker(datePickerInvoiceDate_, "datePickerInvoiceDate"),
                          source ? source->dateOfTransaction() : std::nullopt);
        return;
    }
    if (cell == cellDueDate_) {
        popoverDueDate_->showPopoverFromView(cellDueDate_->detailTextLabel());
        return;
    }
    if (cell == cellAddField_) {
        popoverAddFieldAmountOthers_->showPopoverFromView(cellAddField_->detailTextLabel());
        return;
    }
    if (cell == cellAddInfo_) {
        popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
        return;
    }
    if (!d)
        return;
    if (cell == cellVendor_)
        d->createPurchaseDidSelectVendor();
    else if (cell == cellWarehouse_) {
        if (!(source && source->shouldDisableWarehouse()))
            d->createPurchaseDidSelectWarehouse();
    } else if (cell == cellAddItem_)
        d->createPurchaseDidSelectAddItem();
    else if (cell == cellDiscount_) {
        if (!(source && source->shouldDisableDiscount()))
            d->createPurchaseDidSelectDiscount();
    } else if (cell == cellWithholding_)
        d->createPurchaseDidSelectWithholding();
    else if (cell == cellDeposit_)
        d->createPurchaseDidSelectDeposit();
    else if (cell == cellShippingFee_ || cell == cellShippingInfo_)
        d->createPurchaseDidSelectShippingInfo();
    else if (cell == cellMessage_)
        d->createPurchaseDidSelectMesssage();
    else if (cell == cellMemo_)
        d->createPurchaseDidSelectMemo();
    else if (cell == cellVendorRefNo_)
        d->createPurchaseDidSelectVendorRefNumber();
    else if (cell == cellTag_)
        d->createPurchaseDidSelectTags();
}

QList<platform::ui::TableViewRowAction> CreatePurchaseView::trailingSwipeActionsForRowAtIndexPath(
    TableView*, const IndexPath& indexPath)
{
    if (!canDeleteRow(indexPath))
        return {};
    platform::ui::TableViewRowAction remove;
    remove.title = text("Common-Delete");
    remove.style = platform::ui::TableViewRowAction::Style::Destructive;
    remove.identifier = QStringLiteral("deleteItem");
    remove.handler = [this](const IndexPath& path) {
        // The view removes nothing itself: the form deletes the line and refreshes.
        if (CreatePurchaseViewDelegate* d = delegate(); d && canDeleteRow(path))
            d->createPurchaseDidDeleteItemAtIndex(path.row - 1);
    };
    return {remove};
}

// --- Pickers and popovers ---

LKDatePickerView* CreatePurchaseView::datePicker(QPointer<LKDatePickerView>& picker, const char* name)
{
    if (!picker) {
        picker = BaseView::create<LKDatePickerView>(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->hide();
        picker->setHasMultipleDatePicker(false);
        picker->setDelegate(this);
    }
    return picker;
}

void CreatePurchaseView::presentDatePicker(LKDatePickerView* picker, const std::optional<QDateTime>& date)
{
    if (date && date->isValid())
        picker->setStartDateAndEndDate(*date, QDateTime::currentDateTime());
    picker->presentPicker();
}

void CreatePurchaseView::textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text)
{
    if (CreatePurchaseViewDelegate* d = delegate())
        d->createPurchaseDidChangeInvoiceNumber(text);
}

qint64 CreatePurchaseView::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    if (view == popoverDueDate_)
        return 2;
    CreatePurchaseViewDataSource* source = dataSource();
    if (!source)
        return 0;
    if (view == popoverAddFieldAmountOthers_)
        return std::max<qint64>(source->numberOfAddOthersField(), 0);
    if (view == popoverAddAdditionalInfo_)
        return std::max<qint64>(source->numberOfAdditionalInfo(), 0);
    return 0;
}

QString CreatePurchaseView::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverDueDate_)
        return index == kDueDateItemPickDate ? text("TransactionCreate-SelectDueDate") : text("Select-Term");
    CreatePurchaseViewDataSource* source = dataSource();
    if (!source)
        return QString();
    if (view == popoverAddFieldAmountOthers_)
        return source->titleOfAddOthersFieldAtIndex(index);
    if (view == popoverAddAdditionalInfo_)
        return source->titleOfAdditionalInfoAtIndex(index);
    return QString();
}

bool CreatePurchaseView::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64)
{
    return false;
}

void CreatePurchaseView::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverDueDate_ && index == kDueDateItemPickDate) {
        CreatePurchaseViewDataSource* source = dataSource();
        presentDatePicker(datePicker(datePickerDueDate_, "datePickerDueDate"),
                          source ? source->dateOfDue() : std::nullopt);
        return;
    }
    CreatePurchaseViewDelegate* d = delegate();
    if (!d)
        return;
    if (view == popoverDueDate_ && index == kDueDateItemTerm)
        d->createPurchaseDidSelectTerms();
    else if (view == popoverAddFieldAmountOthers_)
        d->createPurchaseDidSelectAddOthersFieldAtIndex(index);
    else if (view == popoverAddAdditionalInfo_)
        d->createPurchaseDidSelectAdditionalInfoAtIndex(index);
}

void CreatePurchaseView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                        const QDateTime& startDate, const QDateTime&)
{
    CreatePurchaseViewDelegate* d = delegate();
    if (!d)
        return;
    if (view == datePickerInvoiceDate_)
        d->createPurchaseDidSelectInvoiceDate(startDate);
    else if (view == datePickerDueDate_)
        d->createPurchaseDidSelectDueDate(startDate);
}
