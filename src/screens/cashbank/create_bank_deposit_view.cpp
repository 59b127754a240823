#include "screens/cashbank/create_bank_deposit_view.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const QString kErrorMarkName = QStringLiteral("imgErrorAddItem");
constexpr int kValueFontSize = 17;

const char* const kSectionHeaders[] = {"TransactionDetail-TransactionNumber", "BankDepositCreate-PayerDepositInfo",
                                       "BankDepositCreate-ReceiveFrom", "Amount-Other",
                                       "TransactionDetail-AdditionalInfo"};

QString text(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

}  // namespace

CreateBankDepositView::CreateBankDepositView(QWidget* parent) : BaseScreenView(parent) {}

DetailTableViewCell* CreateBankDepositView::makeValueCell(const char* name, const QString& title, bool disclosure)
{
    auto* cell = UIUtil::createDetailCellWithIdentifier(QString::fromLatin1(name), title, QString());
    cell->setParent(tableView_->viewport());
    cell->hide();
    cell->setAccessoryType(disclosure ? DetailTableViewCell::AccessoryType::DisclosureIndicator
                                      : DetailTableViewCell::AccessoryType::None);
    return cell;
}

void CreateBankDepositView::initialization()
{
    BaseScreenView::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    tableView_->registerCell<CTItemCell>();
    tableView_->setRowActionStyle(KitStyles::rowActions());
    layout->addWidget(tableView_);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());

    cellTransactionNumber_ = new TextFieldCell(tableView_->viewport());
    cellTransactionNumber_->setObjectName(QStringLiteral("cellTransactionNumber"));
    cellTransactionNumber_->hide();
    cellTransactionNumber_->setPlaceholder(QStringLiteral("Auto"));
    cellTransactionNumber_->setDelegate(this);

    cellPayerName_ = makeValueCell("cellPayerName", text("BankDepositCreate-Payer"), true);
    cellTransactionDate_ = makeValueCell("cellTransactionDate", text("TransactionDetail-TransactionDate"), true);
    cellDepositTo_ = makeValueCell("cellDepositTo", text("TransactionDetail-DepositTo"), true);
    cellAddItem_ = makeValueCell("cellAddItem", text("BankWithdrawalCreate-AddAccount"), false);
    platform::ui::setTextColor(cellAddItem_->textLabel(), UIColorExt::dodgerBlueColor());

    cellSubtotal_ = makeValueCell("cellSubtotal", text("TransactionDetail-Subtotal"), false);
    cellTax_ = BaseTableViewCell::create<CTTaxCell>(tableView_->viewport());
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    cellTax_->hide();
    cellTax_->setTitle(text("TransactionDetail-Tax"));
    cellTax_->configureCellWithValue(QStringLiteral("0,00"), {}, {});
    cellTotal_ = makeValueCell("cellTotal", text("TransactionDetail-Total"), false);
    for (DetailTableViewCell* cell : {cellSubtotal_, cellTotal_}) {
        cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
        platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
        cell->detailTextLabel()->setText(QStringLiteral("0,00"));
    }
    cellAmountOtherList_ = {cellSubtotal_, cellTax_, cellTotal_};

    cellAddInfo_ = makeValueCell("cellAddInfo", text("TransactionCreate-AddInfo"), false);
    platform::ui::setTextColor(cellAddInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    // The hint is a shade darker than the light grey of disabled texts, so it stays readable on white.
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::mediumGreyColor());
    cellAddInfo_->detailTextLabel()->setText(text("TransactionCreate-AdditionalInfoDetail"));
    cellMemo_ = BaseTableViewCell::create<VerticalSubtitleCell>(tableView_->viewport());
    cellMemo_->setObjectName(QStringLiteral("cellMemo"));
    cellMemo_->hide();
    cellMemo_->configureCellWithTitle(text("TransactionDetail-Memo"), QString());
    platform::ui::setTextColor(cellMemo_->lblTitle(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cellMemo_->lblSubtitle(), UIColorExt::defaultDetailTextColor());
    cellMemo_->lblSubtitle()->setWordWrap(true);
    cellTag_ = makeValueCell("cellTag", text("TransactionDetail-Tags"), true);
    platform::ui::setTextColor(cellTag_->textLabel(), UIColorExt::dodgerBlueColor());
    cellTag_->detailTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cellAttachment_ = BaseTableViewCell::create<CTAttachmentTableCell>(tableView_->viewport());
    cellAttachment_->setObjectName(QStringLiteral("cellAttachment"));
    cellAttachment_->hide();
    cellAdditionalInfoList_ = {cellAddInfo_, cellMemo_, cellTag_, cellAttachment_};
    for (DetailTableViewCell* cell : {cellAddInfo_, cellTag_})
        cell->detailTextLabel()->setFont(UIFontExt::customRegularFont(kValueFontSize));
    cellMemo_->lblSubtitle()->setFont(UIFontExt::customRegularFont(kValueFontSize));

    for (QWidget* cell : std::initializer_list<QWidget*>{cellTransactionNumber_, cellPayerName_, cellTransactionDate_,
                                                         cellDepositTo_, cellAddItem_, cellSubtotal_, cellTax_, cellTotal_,
                                                         cellAddInfo_, cellMemo_, cellTag_, cellAttachment_})
        platform::ui::setBackgroundColor(cell, Qt::white);

    popoverAddAdditionalInfo_ = BaseView::create<LKPopoverView>(this);
    popoverAddAdditionalInfo_->setObjectName(QStringLiteral("popoverAddAdditionalInfo"));
    popoverAddAdditionalInfo_->hide();
    popoverAddAdditionalInfo_->setTitleColor(UIColorExt::mediumGreyColor());
    popoverAddAdditionalInfo_->setIsDynamicContent(true);
    popoverAddAdditionalInfo_->setDataSource(this);
    popoverAddAdditionalInfo_->setDelegate(this);

    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

qint64 CreateBankDepositView::itemCount() const
{
    auto* source = dataSource_.get();
    return source ? std::max<qint64>(source->numberOfItems(), 0) : 0;
}

platform::ui::ImageView* CreateBankDepositView::errorMarkAddItem() const
{
    return cellAddItem_->findChild<platform::ui::ImageView*>(kErrorMarkName, Qt::FindDirectChildrenOnly);
}

// The mark follows the data source each time the row is handed to the table: made once when it
// is asked for, removed when it is not.
void CreateBankDepositView::syncErrorMark()
{
    auto* source = dataSource_.get();
    const bool wanted = source && source->shouldShowErrorAddItem();
    platform::ui::ImageView* mark = errorMarkAddItem();
    if (wanted && !mark) {
        mark = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Error-Form")),
                                           platform::ui::ImageView::ContentMode::ScaleAspectFit, cellAddItem_);
        mark->setObjectName(kErrorMarkName);
        platform::ui::pin(mark, [](const QWidget* parent) {
            return QRect(parent->width() - kPadding - kErrorMarkTrailing - kErrorMarkSide,
                         (parent->height() - kErrorMarkSide) / 2, kErrorMarkSide, kErrorMarkSide);
        });
        mark->show();
    } else if (!wanted && mark) {
        delete mark;
    }
}

void CreateBankDepositView::reloadData()
{
    tableView_->reloadData();
}

void CreateBankDepositView::setTransactionNumber(const QString& number)
{
    cellTransactionNumber_->setInput(number);
}

void CreateBankDepositView::setPayerName(const QString& name)
{
    cellPayerName_->detailTextLabel()->setText(name);
}

void CreateBankDepositView::setTransactionDate(const QString& date)
{
    cellTransactionDate_->detailTextLabel()->setText(date);
}

void CreateBankDepositView::setDepositToName(const QString& name)
{
    cellDepositTo_->detailTextLabel()->setText(name);
}

void CreateBankDepositView::setSubtotal(const QString& subtotal)
{
    cellSubtotal_->detailTextLabel()->setText(subtotal);
}

void CreateBankDepositView::setTotal(const QString& total)
{
    cellTotal_->detailTextLabel()->setText(total);
}

void CreateBankDepositView::setMemo(const QString& memo)
{
    cellMemo_->lblSubtitle()->setText(memo);
}

void CreateBankDepositView::setTagDetail(const QString& detail)
{
    cellTag_->detailTextLabel()->setText(detail);
}

void CreateBankDepositView::setTaxValue(const QString& value, const QStringList& detailNames,
                                        const QStringList& detailValues)
{
    cellTax_->configureCellWithValue(value, detailNames, detailValues);
}

bool CreateBankDepositView::canDeleteRowAtIndexPath(const IndexPath& indexPath)
{
    return indexPath.section == kSectionItems && indexPath.row >= 0 && indexPath.row < itemCount();
}

void CreateBankDepositView::commitDeleteRowAtIndexPath(const IndexPath& indexPath)
{
    if (!canDeleteRowAtIndexPath(indexPath))
        return;
    if (auto* target = delegate())
        target->createDepositDidDeleteItemAtIndex(indexPath.row);
}

QList<platform::ui::TableViewRowAction> CreateBankDepositView::trailingSwipeActionsForRowAtIndexPath(
    TableView*, const IndexPath& indexPath)
{
    if (!canDeleteRowAtIndexPath(indexPath))
        return {};
    platform::ui::TableViewRowAction remove;
    remove.title = platform::localized("Common-Delete", "Common");
    remove.style = platform::ui::TableViewRowAction::Style::Destructive;
    remove.identifier = QStringLiteral("btnDeleteItem");
    QPointer<CreateBankDepositView> self(this);
    remove.handler = [self](const IndexPath& path) {
        if (self)
            self->commitDeleteRowAtIndexPath(path);
    };
    return {remove};
}

int CreateBankDepositView::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CreateBankDepositView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case kSectionNumber:
        return 1;
    case kSectionInfo:
        return 3;
    case kSectionItems:
        return int(itemCount()) + 1;
    case kSectionAmount:
        return int(cellAmountOtherList_.size());
    case kSectionAdditional:
        return int(cellAdditionalInfoList_.size());
    default:
        return 0;
    }
}

TableViewCell* CreateBankDepositView::lineCell(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<CTItemCell>(indexPath);
    auto* source = dataSource_.get();
    const qint64 row = indexPath.row;
    cell->configureCellWithTitle(source ? source->titleOfItemAtIndex(row) : QString(),
                                 source ? source->detailOfItemAtIndex(row) : QString(),
                                 source ? source->subtotalOfItemAtIndex(row) : QString(),
                                 source ? source->taxOfItemAtIndex(row) : QString());
    return cell;
}

TableViewCell* CreateBankDepositView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* source = dataSource_.get();
    switch (indexPath.section) {
    case kSectionNumber:
        return cellTransactionNumber_;
    case kSectionInfo: {
        DetailTableViewCell* rows[] = {cellPayerName_, cellTransactionDate_, cellDepositTo_};
        return indexPath.row >= 0 && indexPath.row < 3 ? rows[indexPath.row] : nullptr;
    }
    case kSectionItems:
        if (indexPath.row < itemCount())
            return lineCell(tableView, indexPath);
        syncErrorMark();
        return cellAddItem_;
    case kSectionAmount: {
        if (indexPath.row < 0 || indexPath.row >= cellAmountOtherList_.size())
            return nullptr;
        TableViewCell* cell = cellAmountOtherList_.at(indexPath.row);
        cell->setVisible(cell != cellTax_ || (source && source->shouldShowTax()));
        return cell;
    }
    case kSectionAdditional: {
        if (indexPath.row < 0 || indexPath.row >= cellAdditionalInfoList_.size())
            return nullptr;
        TableViewCell* cell = cellAdditionalInfoList_.at(indexPath.row);
        if (cell == cellAttachment_)
            cell->setVisible(source && source->shouldShowAttachmentInfo());
        else if (cell == cellMemo_)
            cell->setVisible(!cellMemo_->lblSubtitle()->text().isEmpty());
        else
            cell->setVisible(!static_cast<DetailTableViewCell*>(cell)->detailTextLabel()->text().isEmpty());
        return cell;
    }
    default:
        return nullptr;
    }
}

// Decided on the very cell the data source hands out for the row.
int CreateBankDepositView::heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* source = dataSource_.get();
    switch (indexPath.section) {
    case kSectionNumber:
        return kNumberRowHeight;
    case kSectionItems:
        return indexPath.row < itemCount() ? kItemRowHeight : TableView::kAutomaticDimension;
    case kSectionAmount:
        return indexPath.row == kRowTax && !(source && source->shouldShowTax()) ? 0 : TableView::kAutomaticDimension;
    case kSectionAdditional:
        switch (indexPath.row) {
        case kRowMemo:
            return cellMemo_->lblSubtitle()->text().isEmpty() ? 0 : TableView::kAutomaticDimension;
        case kRowTag:
            return cellTag_->detailTextLabel()->text().isEmpty() ? 0 : TableView::kAutomaticDimension;
        case kRowAttachment:
            return source && source->shouldShowAttachmentInfo() ? TableView::kAutomaticDimension : 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    Q_UNUSED(tableView);
    return TableView::kAutomaticDimension;
}

QWidget* CreateBankDepositView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    if (section >= 0 && section < kSectionCount)
        header->lblTitle()->setText(text(kSectionHeaders[section]));
    return header;
}

int CreateBankDepositView::heightForHeaderInSection(TableView*, int section)
{
    return section >= 0 && section < kSectionCount ? HeaderDefaultViewUIStyle().height : 0;
}

void CreateBankDepositView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    auto* target = delegate();
    switch (indexPath.section) {
    case kSectionInfo:
        if (indexPath.row == kRowDate)
            showDatePicker();
        else if (target && indexPath.row == kRowPayer)
            target->createDepositDidSelectPayer();
        else if (target && indexPath.row == kRowDepositTo)
            target->createDepositDidSelectDepositTo();
        return;
    case kSectionItems:
        if (!target)
            return;
        if (indexPath.row < itemCount())
            target->createDepositDidSelectItemAtIndex(indexPath.row);
        else
            target->createDepositDidSelectAddItem();
        return;
    case kSectionAdditional:
        if (indexPath.row == kRowAddInfo)
            popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
        else if (target && indexPath.row == kRowMemo)
            target->createDepositDidSelectMemo();
        else if (target && indexPath.row == kRowTag)
            target->createDepositDidSelectTags();
        return;
    default:
        return;
    }
}

void CreateBankDepositView::showDatePicker()
{
    if (!datePickerTransactionDate_) {
        datePickerTransactionDate_ = BaseView::create<LKDatePickerView>(this);
        datePickerTransactionDate_->setObjectName(QStringLiteral("datePickerTransactionDate"));
    }
    auto* source = dataSource_.get();
    datePickerTransactionDate_->setStartDateAndEndDate(source ? source->dateOfTransaction() : QDateTime(),
                                                       QDateTime());
    datePickerTransactionDate_->setHasMultipleDatePicker(false);
    datePickerTransactionDate_->setDelegate(this);
    datePickerTransactionDate_->presentPicker();
}

qint64 CreateBankDepositView::numberOfItemsAtPopOverView(LKPopoverView*)
{
    auto* source = dataSource_.get();
    return source ? std::max<qint64>(source->numberOfAdditionalInfo(), 0) : 0;
}

QString CreateBankDepositView::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    auto* source = dataSource_.get();
    return source ? source->titleOfAdditionalInfoAtIndex(index) : QString();
}

void CreateBankDepositView::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (auto* target = delegate())
        target->createDepositDidSelectAdditionalInfoAtIndex(index);
}

void CreateBankDepositView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                          const QDateTime&)
{
    if (auto* target = delegate())
        target->createDepositDidSelectTransactionDate(startDate);
}

void CreateBankDepositView::textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text)
{
    if (auto* target = delegate())
        target->createDepositDidChangeTransactionNumber(text);
}
