#include "screens/cashbank/create_bank_withdrawal_view.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr double kDetailFontSize = 17;
const char* const kZero = "0,00";

QString text(const char* key)
{
    return platform::localized(key);
}

}  // namespace

// The fixed rows live in the table from the start (hidden until their rows show), so that the
// table owns them all whether or not they were ever on screen.
template <class T>
T* CreateBankWithdrawalView::adopt(T* cell)
{
    cell->setParent(tableView_->viewport());
    cell->hide();
    return cell;
}

namespace {

}  // namespace

QString CreateBankWithdrawalViewDataSource::titleOfItemAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::subtotalOfItemAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::detailOfItemAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::taxOfItemAtIndex(qint64)
{
    return QString();
}

bool CreateBankWithdrawalViewDataSource::shouldSelectPaymentForAtIndex(qint64)
{
    return false;
}

QString CreateBankWithdrawalViewDataSource::titleOfPaymentForAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

void CreateBankWithdrawalViewDelegate::createWithdrawalDidChangeTransactionNumber(const QString&) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectTransactionDate(const QDateTime&) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectPaymentForAtIndex(qint64) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectItemAtIndex(qint64) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidDeleteItemAtIndex(qint64) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectAdditionalInfoAtIndex(qint64) {}

CreateBankWithdrawalView::CreateBankWithdrawalView(QWidget* parent) : BaseScreenView(parent) {}

CreateBankWithdrawalView::~CreateBankWithdrawalView() = default;

void CreateBankWithdrawalView::initialization()
{
    BaseScreenView::initialization();
    build();
}

DetailTableViewCell* CreateBankWithdrawalView::makeValueCell(const char* name, const QString& title,
                                                             const QString& detail)
{
    auto* cell = adopt(new DetailTableViewCell(nullptr, UIUtil::detailCellStyle()));
    cell->setObjectName(QString::fromLatin1(name));
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(detail);
    return cell;
}

void CreateBankWithdrawalView::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(44);
    tableView_->setRowActionStyle(KitStyles::rowActions());
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::whiteGrayColor());
    // The fixed rows are white on the grouped table's ground (see the end of build()).
    layout->addWidget(tableView_);

    cellTransactionNumber_ = adopt(new TextFieldCell);
    cellTransactionNumber_->setObjectName(QStringLiteral("cellTransactionNumber"));
    cellTransactionNumber_->setDelegate(this);
    cellTransactionNumber_->setPlaceholder(text("Auto"));

    cellPayeeName_ = makeValueCell("cellPayeeName", text("BankWithdrawalCreate-Payee"), QString());
    cellTransactionDate_ = makeValueCell("cellTransactionDate", text("TransactionDetail-TransactionDate"), QString());
    cellPayFrom_ = makeValueCell("cellPayFrom", text("TransactionDetail-PayFrom"), QString());
    cellPaymentFor_ = makeValueCell("cellPaymentFor", text("BankWithdrawalCreate-PaymentFor"), QString());
    for (DetailTableViewCell* cell : {cellPayeeName_, cellTransactionDate_, cellPayFrom_, cellPaymentFor_})
        cell->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);

    cellAddItem_ = makeValueCell("cellAddItem", text("ExpenseCreate-AddExpenses"), QString());
    platform::ui::setTextColor(cellAddItem_->textLabel(), UIColorExt::dodgerBlueColor());

    auto amountCell = [this](const char* name, const char* key) {
        DetailTableViewCell* cell = makeValueCell(name, text(key), QString::fromLatin1(kZero));
        platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
        cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
        return cell;
    };
    cellSubtotal_ = amountCell("cellSubtotal", "TransactionDetail-Subtotal");
    cellTax_ = adopt(BaseTableViewCell::create<CTTaxCell>());
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    cellTax_->setTitle(text("TransactionDetail-Tax"));
    cellTax_->configureCellWithValue(QString::fromLatin1(kZero), {}, {});
    cellTotal_ = amountCell("cellTotal", "TransactionDetail-Total");
    cellWithholding_ = makeValueCell("cellWithholding", text("TransactionDetail-Withholding"), QString::fromLatin1(kZero));
    platform::ui::setTextColor(cellWithholding_->textLabel(), UIColorExt::dodgerBlueColor());
    cellBalanceDue_ = amountCell("cellBalanceDue", "TransactionDetail-BalanceDue");
    cellAmountOtherList_ = {cellSubtotal_, cellTax_, cellTotal_, cellWithholding_, cellBalanceDue_};

    cellAddInfo_ = makeValueCell("cellAddInfo", text("TransactionCreate-AddInfo"),
                                 text("TransactionCreate-AdditionalInfoDetail"));
    platform::ui::setTextColor(cellAddInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    // The hint is a shade darker than the light grey of disabled texts, so it stays readable on white.
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::mediumGreyColor());

    cellMemo_ = adopt(new LKSubtitleCell);
    cellMemo_->setObjectName(QStringLiteral("cellMemo"));
    cellMemo_->configureCellWithTitle(text("TransactionDetail-Memo"), QString());
    platform::ui::setTextColor(cellMemo_->titleLabel(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cellMemo_->detailLabel(), UIColorExt::defaultDetailTextColor());
    cellMemo_->detailLabel()->setWordWrap(true);

    cellTag_ = makeValueCell("cellTag", text("TransactionDetail-Tags"), QString());
    platform::ui::setTextColor(cellTag_->textLabel(), UIColorExt::dodgerBlueColor());
    cellTag_->detailTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cellTag_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);

    cellAttachment_ = adopt(BaseTableViewCell::create<CTAttachmentTableCell>());
    cellAttachment_->setObjectName(QStringLiteral("cellAttachment"));
    cellAttachment_->detailTextLabel()->setText(QStringLiteral("."));
    cellAdditionalInfoList_ = {cellAddInfo_, cellMemo_, cellTag_, cellAttachment_};

    // The detail texts of the additional rows: one line each but the memo's, which wraps.
    const QFont detailFont = UIFontExt::customRegularFont(kDetailFontSize);
    for (DetailTableViewCell* cell : {cellAddInfo_, cellTag_})
        cell->detailTextLabel()->setFont(detailFont);
    cellMemo_->detailLabel()->setFont(detailFont);

    for (QWidget* cell : std::initializer_list<QWidget*>{
             cellTransactionNumber_, cellPayeeName_, cellTransactionDate_, cellPayFrom_, cellPaymentFor_, cellAddItem_,
             cellSubtotal_, cellTax_, cellTotal_, cellWithholding_, cellBalanceDue_, cellAddInfo_, cellMemo_, cellTag_,
             cellAttachment_})
        platform::ui::setBackgroundColor(cell, Qt::white);

    tableView_->registerCell<CTItemCell>();
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);

    auto makePopover = [this](const char* name) {
        auto* popover = BaseView::create<LKPopoverView>(this);
        popover->setObjectName(QString::fromLatin1(name));
        popover->hide();
        popover->setDataSource(this);
        popover->setDelegate(this);
        popover->setTitleColor(UIColorExt::mediumGreyColor());
        popover->setIsDynamicContent(true);
        return popover;
    };
    popoverPaymentFor_ = makePopover("popoverPaymentFor");
    popoverAddAdditionalInfo_ = makePopover("popoverAddAdditionalInfo");
}

void CreateBankWithdrawalView::setTransactionNumber(const QString& number)
{
    cellTransactionNumber_->setInput(number);
}

void CreateBankWithdrawalView::setPayeeName(const QString& name)
{
    cellPayeeName_->detailTextLabel()->setText(name);
}

void CreateBankWithdrawalView::setTransactionDate(const QString& date)
{
    cellTransactionDate_->detailTextLabel()->setText(date);
}

void CreateBankWithdrawalView::setPayFromName(const QString& name)
{
    cellPayFrom_->detailTextLabel()->setText(name);
}

void CreateBankWithdrawalView::setPaymentFor(const QString& paymentFor)
{
    cellPaymentFor_->detailTextLabel()->setText(paymentFor);
}

void CreateBankWithdrawalView::setSubtotal(const QString& subtotal)
{
    cellSubtotal_->detailTextLabel()->setText(subtotal);
}

void CreateBankWithdrawalView::setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value,
                                                                           const QStringList& names,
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

void CreateBankWithdrawalView::setTotal(const QString& total)
{
    cellTotal_->detailTextLabel()->setText(total);
}

void CreateBankWithdrawalView::setWithholdingAmount(const QString& amount)
{
    cellWithholding_->detailTextLabel()->setText(amount);
}

void CreateBankWithdrawalView::setBalanceDue(const QString& balanceDue)
{
    cellBalanceDue_->detailTextLabel()->setText(balanceDue);
}

void CreateBankWithdrawalView::setMemo(const QString& memo)
{
    cellMemo_->detailLabel()->setText(memo);
}

void CreateBankWithdrawalView::setTagDetail(const QString& tagDetail)
{
    cellTag_->detailTextLabel()->setText(tagDetail);
}

void CreateBankWithdrawalView::reloadData()
{
    tableView_->reloadData();
}

qint64 CreateBankWithdrawalView::itemCount()
{
    CreateBankWithdrawalViewDataSource* source = dataSource();
    return source ? std::max<qint64>(source->numberOfItems(), 0) : 0;
}

bool CreateBankWithdrawalView::isItemRow(const IndexPath& indexPath)
{
    return indexPath.section == kSectionItems && indexPath.row >= 0 && indexPath.row < itemCount();
}

int CreateBankWithdrawalView::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CreateBankWithdrawalView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case kSectionNumber:
        return 1;
    case kSectionInfo:
        return 4;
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

TableViewCell* CreateBankWithdrawalView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    CreateBankWithdrawalViewDataSource* source = dataSource();
    switch (indexPath.section) {
    case kSectionNumber:
        return cellTransactionNumber_;
    case kSectionInfo:
        switch (indexPath.row) {
        case kRowPayee:
            UIUtil::setCellViewPropertiesIsDisable(cellPayeeName_, source && source->shouldDisablePayee());
            return cellPayeeName_;
        case kRowDate:
            return cellTransactionDate_;
        case kRowPayFrom:
            return cellPayFrom_;
        default:
            UIUtil::setCellViewPropertiesIsDisable(cellPaymentFor_, source && source->shouldDisablePaymentFor());
            return cellPaymentFor_;
        }
    case kSectionItems: {
        if (isItemRow(indexPath)) {
            auto* cell = tableView->dequeueCell<CTItemCell>(indexPath);
            const qint64 index = indexPath.row;
            cell->configureCellWithTitle(source->titleOfItemAtIndex(index), source->detailOfItemAtIndex(index),
                                         source->subtotalOfItemAtIndex(index), source->taxOfItemAtIndex(index));
            return cell;
        }
        cellAddItem_->textLabel()->setText(source ? source->titleOfAddItem() : QString());
        updateErrorMarker(source && source->shouldShowErrorAddItem());
        return cellAddItem_;
    }
    // Rows that stay shut (no tax, no memo, no tags, no attachments) are 0 points high.
    case kSectionAmount:
        return cellAmountOtherList_.value(indexPath.row);
    case kSectionAdditional:
        return cellAdditionalInfoList_.value(indexPath.row);
    default:
        return nullptr;
    }
}

int CreateBankWithdrawalView::memoHeight() const
{
    const QString memo = cellMemo_->detailLabel()->text();
    if (memo.isEmpty())
        return 0;
    const QMargins margins = cellMemo_->layout()->contentsMargins();
    const int width = std::max(tableView_->viewport()->width() - margins.left() - margins.right(), 1);
    return cellMemo_->titleLabel()->sizeHint().height() + cellMemo_->detailLabel()->heightForWidth(width) +
           kMemoPadding;
}

int CreateBankWithdrawalView::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    CreateBankWithdrawalViewDataSource* source = dataSource();
    switch (indexPath.section) {
    case kSectionNumber:
        return kNumberRowHeight;
    case kSectionInfo:
        if (indexPath.row == kRowPayee && source && !source->shouldShowPayee())
            return 0;
        break;
    case kSectionItems:
        if (isItemRow(indexPath))
            return kItemRowHeight;
        break;
    case kSectionAmount:
        if (indexPath.row == kRowTax) {
            if (!(source && source->shouldShowTax()))
                return 0;
            // As tall as its breakdown rows, which change with every refresh.
            cellTax_->layout()->activate();
            return cellTax_->sizeHint().height();
        }
        break;
    case kSectionAdditional:
        switch (indexPath.row) {
        case kRowMemo:
            return memoHeight();
        case kRowTag:
            if (cellTag_->detailTextLabel()->text().isEmpty())
                return 0;
            break;
        case kRowAttachment:
            if (!(source && source->shouldShowAttachmentInfo()))
                return 0;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return TableView::kAutomaticDimension;
}

QWidget* CreateBankWithdrawalView::viewForHeaderInSection(TableView*, int section)
{
    static const char* const keys[kSectionCount] = {"TransactionDetail-TransactionNumber",
                                                    "BankWithdrawalCreate-PayeeWithdrawalInfo", "Payment",
                                                    "Amount-Other", "TransactionDetail-AdditionalInfo"};
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    header->lblTitle()->setText(section >= 0 && section < kSectionCount ? text(keys[section]) : QString());
    return header;
}

int CreateBankWithdrawalView::heightForHeaderInSection(TableView*, int section)
{
    return section >= 0 && section < kSectionCount ? HeaderDefaultViewUIStyle().height : 0;
}

platform::ui::ImageView* CreateBankWithdrawalView::errorMarker() const
{
    return errorMarker_.data();
}

void CreateBankWithdrawalView::updateErrorMarker(bool show)
{
    if (!show) {
        delete errorMarker_.data();
        return;
    }
    if (errorMarker_)
        return;
    errorMarker_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Error-Form")),
                                               platform::ui::ImageView::ContentMode::ScaleAspectFit, cellAddItem_);
    errorMarker_->setObjectName(QStringLiteral("errorMarker"));
    const int trailing = UIUtil::detailCellStyle().margin + kErrorMarkTrailing;
    platform::ui::pin(errorMarker_, [trailing](const QWidget* cell) {
        return QRect(cell->width() - trailing - kErrorMarkSide, (cell->height() - kErrorMarkSide) / 2, kErrorMarkSide,
                     kErrorMarkSide);
    });
    errorMarker_->show();
}

void CreateBankWithdrawalView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    CreateBankWithdrawalViewDataSource* source = dataSource();
    CreateBankWithdrawalViewDelegate* d = delegate();
    switch (indexPath.section) {
    case kSectionInfo:
        switch (indexPath.row) {
        case kRowPayee:
            if (d && !(source && source->shouldDisablePayee()))
                d->createWithdrawalDidSelectPayee();
            break;
        case kRowDate:
            showDatePicker();
            break;
        case kRowPayFrom:
            if (d)
                d->createWithdrawalDidSelectPayFrom();
            break;
        case kRowPaymentFor:
            if (!(source && source->shouldDisablePaymentFor()))
                popoverPaymentFor_->showPopoverFromView(cellPaymentFor_->detailTextLabel());
            break;
        default:
            break;
        }
        break;
    case kSectionItems:
        if (!d)
            break;
        if (isItemRow(indexPath))
            d->createWithdrawalDidSelectItemAtIndex(indexPath.row);
        else
            d->createWithdrawalDidSelectAddItem();
        break;
    case kSectionAmount:
        if (indexPath.row == kRowWithholding && d)
            d->createWithdrawalDidSelectWithholding();
        break;
    case kSectionAdditional:
        switch (indexPath.row) {
        case kRowAddInfo:
            popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
            break;
        case kRowMemo:
            if (d)
                d->createWithdrawalDidSelectMemo();
            break;
        case kRowTag:
            if (d)
                d->createWithdrawalDidSelectTags();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

QList<platform::ui::TableViewRowAction> CreateBankWithdrawalView::trailingSwipeActionsForRowAtIndexPath(
    TableView*, const IndexPath& indexPath)
{
    if (!isItemRow(indexPath))
        return {};
    platform::ui::TableViewRowAction remove;
    remove.title = text("Common-Delete");
    remove.style = platform::ui::TableViewRowAction::Style::Destructive;
    remove.identifier = QStringLiteral("deleteItem");
    remove.handler = [this](const IndexPath& path) {
        if (CreateBankWithdrawalViewDelegate* d = delegate(); d && isItemRow(path))
            d->createWithdrawalDidDeleteItemAtIndex(path.row);
    };
    return {remove};
}

void CreateBankWithdrawalView::showDatePicker()
{
    if (!datePickerTransactionDate_) {
        datePickerTransactionDate_ = BaseView::create<LKDatePickerView>(this);
        datePickerTransactionDate_->setObjectName(QStringLiteral("datePickerTransactionDate"));
        datePickerTransactionDate_->hide();
        datePickerTransactionDate_->setHasMultipleDatePicker(false);
        datePickerTransactionDate_->setDelegate(this);
    }
    if (CreateBankWithdrawalViewDataSource* source = dataSource()) {
        if (const std::optional<QDateTime> date = source->dateOfTransaction(); date && date->isValid())
            datePickerTransactionDate_->setStartDateAndEndDate(*date, QDateTime::currentDateTime());
    }
    datePickerTransactionDate_->presentPicker();
}

void CreateBankWithdrawalView::textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text)
{
    if (CreateBankWithdrawalViewDelegate* d = delegate())
        d->createWithdrawalDidChangeTransactionNumber(text);
}

qint64 CreateBankWithdrawalView::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    CreateBankWithdrawalViewDataSource* source = dataSource();
    if (!source)
        return 0;
    if (view == popoverPaymentFor_)
        return source->numberOfPaymentFor();
    if (view == popoverAddAdditionalInfo_)
        return source->numberOfAdditionalInfo();
    return 0;
}

QString CreateBankWithdrawalView::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    CreateBankWithdrawalViewDataSource* source = dataSource();
    if (!source)
        return QString();
    if (view == popoverPaymentFor_)
        return source->titleOfPaymentForAtIndex(index);
    if (view == popoverAddAdditionalInfo_)
        return source->titleOfAdditionalInfoAtIndex(index);
    return QString();
}

bool CreateBankWithdrawalView::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    CreateBankWithdrawalViewDataSource* source = dataSource();
    return source && view == popoverPaymentFor_ && source->shouldSelectPaymentForAtIndex(index);
}

void CreateBankWithdrawalView::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    CreateBankWithdrawalViewDelegate* d = delegate();
    if (!d)
        return;
    if (view == popoverPaymentFor_)
        d->createWithdrawalDidSelectPaymentForAtIndex(index);
    else if (view == popoverAddAdditionalInfo_)
        d->createWithdrawalDidSelectAdditionalInfoAtIndex(index);
}

void CreateBankWithdrawalView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*,
                                                                              const QDateTime& startDate,
                                                                              const QDateTime&)
{
    if (CreateBankWithdrawalViewDelegate* d = delegate())
        d->createWithdrawalDidSelectTransactionDate(startDate);
}
