#include "screens/transaction/fieldlist/create_expense_view.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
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

}  // namespace

QString CreateExpenseViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::titleOfExpenseAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::subtotalOfExpenseAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::detailOfExpenseAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::taxOfExpenseAtIndex(qint64)
{
    return QString();
}

void CreateExpenseViewDelegate::createExpenseDidChangeTransactionNumber(const QString&) {}
void CreateExpenseViewDelegate::createExpenseDidSelectItemAtIndex(qint64) {}
void CreateExpenseViewDelegate::createExpenseDidSelectAdditionalInfoAtIndex(qint64) {}
void CreateExpenseViewDelegate::createExpenseDidSelectTransactionDate(const QDateTime&) {}
void CreateExpenseViewDelegate::createExpenseDidSelectDueDate(const QDateTime&) {}
void CreateExpenseViewDelegate::createExpenseDidChangePayLaterState(bool) {}
void CreateExpenseViewDelegate::createExpenseDidDeleteItemAtIndex(qint64) {}

CreateExpenseView::CreateExpenseView(QWidget* parent) : BaseScreenView(parent) {}

CreateExpenseView::~CreateExpenseView() = default;

void CreateExpenseView::initialization()
{
    BaseScreenView::initialization();
    build();
}

void CreateExpenseView::build()
{
    using FieldListRows::makeValueRow;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(kFixedRowHeight);
    tableView_->setRowActionStyle(KitStyles::rowActions());
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::whiteGrayColor());
    layout->addWidget(tableView_);

    cellExpenseNumber_ = new TextFieldCell;
    cellExpenseNumber_->setObjectName(QStringLiteral("cellExpenseNumber"));
    cellExpenseNumber_->setDelegate(this);
    cellExpenseNumber_->setPlaceholder(text("Auto"));
    FieldListRows::adoptRow(tableView_, cellExpenseNumber_);

    cellBeneficiary_ = makeValueRow(tableView_, "cellBeneficiary", text("ExpenseCreate-Beneficiary"));
    cellPayLater_ = new SwitchCell;
    cellPayLater_->setObjectName(QStringLiteral("cellPayLater"));
    cellPayLater_->setSwitchTitle(text("ExpenseCreate-PayLater"));
    cellPayLater_->setDelegate(this);
    FieldListRows::adoptRow(tableView_, cellPayLater_);
    cellTransactionDate_ = makeValueRow(tableView_, "cellTransactionDate", text("TransactionDetail-TransactionDate"));
    cellDueDate_ = makeValueRow(tableView_, "cellDueDate", text("TransactionCreate-DueDate"));
    cellPayFrom_ = makeValueRow(tableView_, "cellPayFrom", text("TransactionDetail-PayFrom"));
    cellPaymentMethod_ = makeValueRow(tableView_, "cellPaymentMethod", text("TransactionDetail-PaymentMethod"));
    for (DetailTableViewCell* cell : {cellBeneficiary_, cellTransactionDate_, cellDueDate_, cellPayFrom_, cellPaymentMethod_})
        cell->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);

    cellAddExpense_ = makeValueRow(tableView_, "cellAddExpense", text("ExpenseCreate-AddExpenses"));
    platform::ui::setTextColor(cellAddExpense_->textLabel(), UIColorExt::dodgerBlueColor());

    auto amountRow = [this](const char* name, const char* key) {
        DetailTableViewCell* cell = makeValueRow(tableView_, name, text(key), QString::fromLatin1(kZero));
        platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
        cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
        return cell;
    };
    cellSubtotal_ = amountRow("cellSubtotal", "TransactionDetail-Subtotal");
    cellTax_ = BaseTableViewCell::create<CTTaxCell>();
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    cellTax_->setTitle(text("TransactionDetail-Tax"));
    cellTax_->configureCellWithValue(QString::fromLatin1(kZero), {}, {});
    FieldListRows::adoptRow(tableView_, cellTax_);
    cellTotal_ = amountRow("cellTotal", "TransactionDetail-Total");
    cellWithholding_ =
        makeValueRow(tableView_, "cellWithholding", text("TransactionDetail-Withholding"), QString::fromLatin1(kZero));
    platform::ui::setTextColor(cellWithholding_->textLabel(), UIColorExt::dodgerBlueColor());
    cellPaymentPaid_ = amountRow("cellPaymentPaid", "TransactionDetail-PaymentPaid");
    cellBalanceDue_ = amountRow("cellBalanceDue", "TransactionDetail-BalanceDue");
    cellAmountOtherList_ = {cellSubtotal_, cellTax_, cellTotal_, cellWithholding_, cellPaymentPaid_, cellBalanceDue_};

    cellAddInfo_ = makeValueRow(tableView_, "cellAddInfo", text("TransactionCreate-AddInfo"),
                                text("TransactionCreate-AdditionalInfoDetail"));
    platform::ui::setTextColor(cellAddInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    // The hint is a shade darker than the light grey of disabled texts, so it stays readable on white.
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::mediumGreyColor());
    cellBillingAddress_ =
        FieldListRows::makeSubtitleRow(tableView_, "cellBillingAddress", text("ContactDetail-BillingAddress"));
    cellMemo_ = FieldListRows::makeSubtitleRow(tableView_, "cellMemo", text("TransactionDetail-Memo"));
    cellTag_ = makeValueRow(tableView_, "cellTag", text("TransactionDetail-Tags"));
    platform::ui::setTextColor(cellTag_->textLabel(), UIColorExt::dodgerBlueColor());
    cellTag_->detailTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cellTag_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    const QFont detailFont = UIFontExt::customRegularFont(FieldListRows::kDetailFontSize);
    for (DetailTableViewCell* cell : {cellAddInfo_, cellTag_})
        cell->detailTextLabel()->setFont(detailFont);
    cellAttachment_ = BaseTableViewCell::create<CTAttachmentTableCell>();
    cellAttachment_->setObjectName(QStringLiteral("cellAttachment"));
    cellAttachment_->detailTextLabel()->setText(QStringLiteral("."));
    FieldListRows::adoptRow(tableView_, cellAttachment_);
    cellAdditionalInfoList_ = {cellAddInfo_, cellBillingAddress_, cellMemo_, cellTag_, cellAttachment_};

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
    popoverAddAdditionalInfo_ = makePopover("popoverAddAdditionalInfo", true);
}

// --- Setters ---

void CreateExpenseView::setExpenseNumber(const QString& number)
{
    cellExpenseNumber_->setInput(number);
}

void CreateExpenseView::setBeneficiaryName(const QString& name)
{
    cellBeneficiary_->detailTextLabel()->setText(name);
}

void CreateExpenseView::setPayLater(bool payLater)
{
    cellPayLater_->setSwitchOn(payLater);
}

void CreateExpenseView::setTransactionDate(const QString& date)
{
    cellTransactionDate_->detailTextLabel()->setText(date);
}

void CreateExpenseView::setDueDate(const QString& date)
{
    cellDueDate_->detailTextLabel()->setText(date);
}

void CreateExpenseView::setPayFromName(const QString& name)
{
    cellPayFrom_->detailTextLabel()->setText(name);
}

void CreateExpenseView::setPaymentMethodName(const QString& name)
{
    cellPaymentMethod_->detailTextLabel()->setText(name);
}

void CreateExpenseView::setSubtotal(const QString& subtotal)
{
    cellSubtotal_->detailTextLabel()->setText(subtotal);
}

void CreateExpenseView::setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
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

void CreateExpenseView::setTotal(const QString& total)
{
    cellTotal_->detailTextLabel()->setText(total);
}

void CreateExpenseView::setWithholdingAmount(const QString& amount)
{
    cellWithholding_->detailTextLabel()->setText(amount);
}

void CreateExpenseView::setPaymentPaid(const QString& amount)
{
    cellPaymentPaid_->detailTextLabel()->setText(amount);
}

void CreateExpenseView::setBalanceDue(const QString& balanceDue)
{
    cellBalanceDue_->detailTextLabel()->setText(balanceDue);
}

void CreateExpenseView::setMemo(const QString& memo)
{
    cellMemo_->detailLabel()->setText(memo);
}

void CreateExpenseView::setBillingAddress(const QString& address)
{
    cellBillingAddress_->detailLabel()->setText(address);
}

void CreateExpenseView::setTagDetail(const QString& tagDetail)
{
    cellTag_->detailTextLabel()->setText(tagDetail);
}

void CreateExpenseView::reloadDataWithAnimation(bool animated)
{
    // The rows are the same objects either way: both ask their heights and looks again; the
    // animated one keeps the rows and moves them to their new heights.
    if (animated)
        tableView_->reloadRowHeightsWithAnimation();
    else
        tableView_->reloadData();
}

// --- The table ---

qint64 CreateExpenseView::itemCount()
{
    CreateExpenseViewDataSource* source = dataSource();
    return source ? std::max<qint64>(source->numberOfExpenses(), 0) : 0;
}

bool CreateExpenseView::isItemRow(const IndexPath& indexPath)
{
    return indexPath.section == kSectionItems && indexPath.row >= 0 && indexPath.row < itemCount();
}

int CreateExpenseView::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CreateExpenseView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case kSectionNumber:
        return 1;
    case kSectionInfo:
        return kRowPaymentMethod + 1;
    case kSectionItems:
        return int(std::min<qint64>(itemCount(), std::numeric_limits<int>::max() - 1)) + 1;
    case kSectionAmount:
        return int(cellAmountOtherList_.size());
    case kSectionAdditional:
        return int(cellAdditionalInfoList_.size());
    default:
        return 0;
    }
}

TableViewCell* CreateExpenseView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    CreateExpenseViewDataSource* source = dataSource();
    switch (indexPath.section) {
    case kSectionNumber:
        return cellExpenseNumber_;
    case kSectionInfo:
        switch (indexPath.row) {
        case kRowBeneficiary:
            if (source)
                UIUtil::setCellViewPropertiesIsDisable(cellBeneficiary_, source->shouldDisableBeneficiary());
            return cellBeneficiary_;
        case kRowPayLater:
            if (source)
                cellPayLater_->setSwitchDisable(source->shouldDisablePayLaterSwitch());
            return cellPayLater_;
        case kRowTransactionDate:
            return cellTransactionDate_;
        case kRowDueDate:
            return cellDueDate_;
        case kRowPayFrom:
            if (source)
                UIUtil::setCellViewPropertiesIsDisable(cellPayFrom_, source->shouldDisablePayFromAccount());
            return cellPayFrom_;
        case kRowPaymentMethod:
            return cellPaymentMethod_;
        default:
            return nullptr;
        }
    case kSectionItems: {
        if (isItemRow(indexPath)) {
            auto* cell = tableView->dequeueCell<CTItemCell>(indexPath);
            const qint64 index = indexPath.row;
            cell->configureCellWithTitle(source->titleOfExpenseAtIndex(index), source->detailOfExpenseAtIndex(index),
                                         source->subtotalOfExpenseAtIndex(index), source->taxOfExpenseAtIndex(index));
            return cell;
        }
        FieldErrorMark::update(cellAddExpense_, source && source->shouldShowErrorAddItem(), FieldErrorMark::kExpenseTag,
                               UIUtil::detailCellStyle().margin);
        return cellAddExpense_;
    }
    case kSectionAmount:
        return cellAmountOtherList_.value(indexPath.row);
    case kSectionAdditional:
        return cellAdditionalInfoList_.value(indexPath.row);
    default:
        return nullptr;
    }
}

int CreateExpenseView::heightOfInfoRow(int row)
{
    CreateExpenseViewDataSource* source = dataSource();
    switch (row) {
    case kRowBeneficiary:
        return FieldListRows::heightWhenShown(!source || source->shouldShowBeneficiary(), TableView::kAutomaticDimension);
    case kRowPayLater:
        return kFixedRowHeight;
    case kRowDueDate:
        return FieldListRows::heightWhenShown(!source || source->shouldShowDueDate(), TableView::kAutomaticDimension);
    default:
        return TableView::kAutomaticDimension;
    }
}

int CreateExpenseView::heightOfAdditionalRow(int row)
{
    CreateExpenseViewDataSource* source = dataSource();
    switch (row) {
    case kRowAddInfo:
        return FieldListRows::heightWhenShown(!cellAddInfo_->detailTextLabel()->text().isEmpty(),
                                              TableView::kAutomaticDimension);
    case kRowBillingAddress: {
        const std::optional<bool> shown = source ? source->shouldShowBillingAddress() : std::nullopt;
        if (shown && !*shown)
            return 0;
        // Shown with an empty value it is as high as its title.
        const int height = FieldListRows::subtitleRowHeight(cellBillingAddress_, tableView_);
        return shown && height == 0 ? TableView::kAutomaticDimension : height;
    }
    case kRowMemo:
        return FieldListRows::subtitleRowHeight(cellMemo_, tableView_);
    case kRowTag:
        return FieldListRows::heightWhenShown(!cellTag_->detailTextLabel()->text().isEmpty(),
                                              TableView::kAutomaticDimension);
    case kRowAttachment:
        return FieldListRows::heightWhenShown(!source || source->shouldShowAttachmentInfo(),
                                              TableView::kAutomaticDimension);
    default:
        return TableView::kAutomaticDimension;
    }
}

int CreateExpenseView::heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // A fixed row is built first, so that its looks and marks follow the same answers as its height.
    if (!isItemRow(indexPath))
        cellForRowAtIndexPath(tableView, indexPath);
    CreateExpenseViewDataSource* source = dataSource();
    switch (indexPath.section) {
    case kSectionNumber:
        return kFixedRowHeight;
    case kSectionInfo:
        return heightOfInfoRow(indexPath.row);
    case kSectionItems:
        return isItemRow(indexPath) ? kItemRowHeight : TableView::kAutomaticDimension;
    case kSectionAmount:
        if (indexPath.row == kRowTax) {
            if (source && !source->shouldShowTax())
                return 0;
            // As tall as its breakdown rows, which change with every refresh.
            cellTax_->layout()->activate();
            return cellTax_->sizeHint().height();
        }
        if (indexPath.row == kRowPaymentPaid)
            return FieldListRows::heightWhenShown(!source || source->shouldShowPaymentPaid(),
                                                  TableView::kAutomaticDimension);
        return TableView::kAutomaticDimension;
    case kSectionAdditional:
        return heightOfAdditionalRow(indexPath.row);
    default:
        return 0;
    }
}

QWidget* CreateExpenseView::viewForHeaderInSection(TableView*, int section)
{
    static const char* const keys[kSectionCount] = {"ExpenseCreate-ExpenseNumber",
                                                    "ExpenseCreate-BeneficiaryExpenseInfo",
                                                    "ExpenseCreate-ExpenseAccount", "Amount-Other",
                                                    "TransactionDetail-AdditionalInfo"};
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    header->lblTitle()->setText(section >= 0 && section < kSectionCount ? text(keys[section]) : QString());
    return header;
}

int CreateExpenseView::heightForHeaderInSection(TableView*, int section)
{
    return section >= 0 && section < kSectionCount ? HeaderDefaultViewUIStyle().height : 0;
}

void CreateExpenseView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    CreateExpenseViewDataSource* source = dataSource();
    CreateExpenseViewDelegate* d = delegate();
    switch (indexPath.section) {
    case kSectionInfo:
        switch (indexPath.row) {
        case kRowBeneficiary:
            if (d && source && !source->shouldDisableBeneficiary())
                d->createExpenseDidSelectBeneficiary();
            break;
        case kRowPayFrom:
            if (d && source && !source->shouldDisablePayFromAccount())
                d->createExpenseDidSelectPayFromAccount();
            break;
        case kRowTransactionDate:
            presentDatePicker(datePickerTransactionDate_, "datePickerTransactionDate",
                              source ? source->dateOfTransaction() : std::nullopt);
            break;
        case kRowDueDate:
            popoverDueDate_->showPopoverFromView(cellDueDate_);
            break;
        case kRowPaymentMethod:
            if (d)
                d->createExpenseDidSelectPaymentMethod();
            break;
        default:
            break;
        }
        break;
    case kSectionItems:
        if (!d)
            break;
        if (isItemRow(indexPath))
            d->createExpenseDidSelectItemAtIndex(indexPath.row);
        else
            d->createExpenseDidSelectAddExpense();
        break;
    case kSectionAmount:
        if (indexPath.row == kRowWithholding && d)
            d->createExpenseDidSelectWithholding();
        break;
    case kSectionAdditional:
        switch (indexPath.row) {
        case kRowAddInfo:
            popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
            break;
        case kRowBillingAddress:
            if (d)
                d->createExpenseDidSelectBillingAddress();
            break;
        case kRowMemo:
            if (d)
                d->createExpenseDidSelectMemo();
            break;
        case kRowTag:
            if (d)
                d->createExpenseDidSelectTags();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

QList<platform::ui::TableViewRowAction> CreateExpenseView::trailingSwipeActionsForRowAtIndexPath(
    TableView*, const IndexPath& indexPath)
{
    if (!isItemRow(indexPath))
        return {};
    platform::ui::TableViewRowAction remove;
    remove.title = text("Common-Delete");
    remove.style = platform::ui::TableViewRowAction::Style::Destructive;
    remove.identifier = QStringLiteral("deleteItem");
    remove.handler = [this](const IndexPath& path) {
        if (CreateExpenseViewDelegate* d = delegate(); d && isItemRow(path))
            d->createExpenseDidDeleteItemAtIndex(path.row);
    };
    return {remove};
}

LKDatePickerView* CreateExpenseView::presentDatePicker(QPointer<LKDatePickerView>& picker, const char* name,
                                                       const std::optional<QDateTime>& date)
{
    if (!picker) {
        picker = BaseView::create<LKDatePickerView>(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->hide();
        picker->setDelegate(this);
    }
    if (date && date->isValid())
        picker->setStartDateAndEndDate(*date, QDateTime::currentDateTime());
    picker->setHasMultipleDatePicker(false);
    picker->presentPicker();
    return picker;
}

// --- Fields, lists and pickers ---

void CreateExpenseView::textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text)
{
    if (CreateExpenseViewDelegate* d = delegate())
        d->createExpenseDidChangeTransactionNumber(text);
}

void CreateExpenseView::switchCellDidChangeState(SwitchCell*, bool on)
{
    if (CreateExpenseViewDelegate* d = delegate())
        d->createExpenseDidChangePayLaterState(on);
}

qint64 CreateExpenseView::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    if (view == popoverDueDate_)
        return kDueDateChoiceTerm + 1;
    CreateExpenseViewDataSource* source = dataSource();
    if (view == popoverAddAdditionalInfo_ && source)
        return source->numberOfAdditionalInfo();
    return 0;
}

QString CreateExpenseView::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverDueDate_) {
        if (index == kDueDateChoiceDate)
            return text("TransactionCreate-SelectDueDate");
        if (index == kDueDateChoiceTerm)
            return text("Select-Term");
        return QString();
    }
    CreateExpenseViewDataSource* source = dataSource();
    if (view == popoverAddAdditionalInfo_ && source)
        return source->titleOfAdditionalInfoAtIndex(index);
    return QString();
}

void CreateExpenseView::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    CreateExpenseViewDelegate* d = delegate();
    if (view == popoverDueDate_) {
        if (index == kDueDateChoiceDate) {
            CreateExpenseViewDataSource* source = dataSource();
            presentDatePicker(datePickerDueDate_, "datePickerDueDate", source ? source->dateOfDue() : std::nullopt);
        } else if (index == kDueDateChoiceTerm && d) {
            d->createExpenseDidSelectTerms();
        }
    } else if (view == popoverAddAdditionalInfo_ && d) {
        d->createExpenseDidSelectAdditionalInfoAtIndex(index);
    }
}

void CreateExpenseView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                       const QDateTime& startDate, const QDateTime&)
{
    CreateExpenseViewDelegate* d = delegate();
    if (!d)
        return;
    if (view == datePickerTransactionDate_)
        d->createExpenseDidSelectTransactionDate(startDate);
    else if (view == datePickerDueDate_)
        d->createExpenseDidSelectDueDate(startDate);
}
