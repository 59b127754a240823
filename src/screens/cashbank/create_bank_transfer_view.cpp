#include "screens/cashbank/create_bank_transfer_view.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {


QString text(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

DetailTableViewCell* detailCell(const char* name, const QString& title, bool disclosure)
{
    auto* cell = UIUtil::createDetailCellWithIdentifier(QString::fromLatin1(name), title, QString());
    cell->setAccessoryType(disclosure ? DetailTableViewCell::AccessoryType::DisclosureIndicator
                                      : DetailTableViewCell::AccessoryType::None);
    return cell;
}

// A row of the additional info: its title in dodgerBlueColor, its detail in the system face of
// 17 points on one line.
DetailTableViewCell* additionalInfoCell(const char* name, const QString& title, bool disclosure)
{
    auto* cell = detailCell(name, title, disclosure);
    platform::ui::setTextColor(cell->textLabel(), UIColorExt::dodgerBlueColor());
    return cell;
}

}  // namespace

CreateBankTransferView::CreateBankTransferView(QWidget* parent) : BaseScreenView(parent) {}

void CreateBankTransferView::initialization()
{
    BaseScreenView::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tbl"));
    tableView_->setEstimatedRowHeight(44);
    layout->addWidget(tableView_);

    // Section 0: the number.
    cellTransactionNumber_ = BaseTableViewCell::create<TextFieldCell>();
    cellTransactionNumber_->setObjectName(QStringLiteral("cellTransactionNumber"));
    cellTransactionNumber_->setPlaceholder(QStringLiteral("Auto"));
    cellTransactionNumber_->setDelegate(this);

    // Section 1: the transfer.
    cellTransferFrom_ = detailCell("cellTransferFrom", text("TransactionDetail-TransferFrom"), true);
    cellDepositTo_ = detailCell("cellDepositTo", text("TransactionDetail-DepositTo"), true);
    cellTransferAmount_ = BaseTableViewCell::create<TextFieldSubtitleCell>();
    cellTransferAmount_->setObjectName(QStringLiteral("cellTransferAmount"));
    cellTransferAmount_->configureCellWithTitle(text("PaymentCreate-PaymentAmount"), QStringLiteral("0,00"), QString());
    cellTransferAmount_->setIdentifier(QStringLiteral("txtAmount"));
    cellTransferAmount_->setNumberOnly(true, true);
    cellTransferAmount_->setDelegate(this);
    cellTransactionDate_ = detailCell("cellTransactionDate", text("TransactionDetail-TransactionDate"), true);

    // Section 2: the additional info.
    cellAddInfo_ = additionalInfoCell("cellAddInfo", text("TransactionCreate-AddInfo"), false);
    cellAddInfo_->detailTextLabel()->setText(text("TransactionCreate-AdditionalInfoDetail"));
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::lightGreyColor());
    KitCellStyle memoStyle;
    memoStyle.titleColor = UIColorExt::dodgerBlueColor();
    memoStyle.detailColor = UIColorExt::defaultDetailTextColor();
    cellMemo_ = new LKSubtitleCell(nullptr, memoStyle);
    cellMemo_->setObjectName(QStringLiteral("cellMemo"));
    cellMemo_->titleLabel()->setText(text("TransactionDetail-Memo"));
    cellMemo_->detailLabel()->setWordWrap(true);
    cellTag_ = additionalInfoCell("cellTag", text("TransactionDetail-Tags"), true);
    cellTag_->detailTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cellAttachment_ = BaseTableViewCell::create<CTAttachmentTableCell>();
    cellAttachment_->setObjectName(QStringLiteral("cellAttachment"));
    cellAttachment_->detailTextLabel()->setText(QStringLiteral("."));
    cellAdditionalInfoList_ = {cellAddInfo_, cellMemo_, cellTag_, cellAttachment_};

    for (TableViewCell* cell : {static_cast<TableViewCell*>(cellTransactionNumber_), static_cast<TableViewCell*>(cellTransferFrom_),
                                static_cast<TableViewCell*>(cellDepositTo_), static_cast<TableViewCell*>(cellTransferAmount_),
                                static_cast<TableViewCell*>(cellTransactionDate_)}) {
        cell->setParent(tableView_);
        cell->hide();
    }
    for (TableViewCell* cell : std::as_const(cellAdditionalInfoList_)) {
        cell->setParent(tableView_);
        cell->hide();
    }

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

// --- What the controller pushes in ---

void CreateBankTransferView::setTransactionNumber(const QString& text)
{
    cellTransactionNumber_->setInput(text);
}

void CreateBankTransferView::setTransferFrom(const QString& text)
{
    cellTransferFrom_->detailTextLabel()->setText(text);
}

void CreateBankTransferView::setDepositTo(const QString& text)
{
    cellDepositTo_->detailTextLabel()->setText(text);
}

void CreateBankTransferView::setTransferAmount(const QString& text)
{
    cellTransferAmount_->setInput(text);
}

void CreateBankTransferView::setTransactionDate(const QString& text)
{
    cellTransactionDate_->detailTextLabel()->setText(text);
}

void CreateBankTransferView::setMemo(const QString& text)
{
    cellMemo_->detailLabel()->setText(text);
}

void CreateBankTransferView::setTagDetail(const QString& text)
{
    cellTag_->detailTextLabel()->setText(text);
}

void CreateBankTransferView::reloadData()
{
    updateDepositToErrorMark();
    tableView_->reloadData();
}

void CreateBankTransferView::updateDepositToErrorMark()
{
    CreateBankTransferViewDataSource* source = dataSource_.get();
    const bool show = source && source->shouldShowErrorDepositToAccount();
    if (!show) {
        delete depositToError_.data();
        return;
    }
    if (depositToError_)
        return;
    depositToError_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Error-Form")),
                                                  platform::ui::ImageView::ContentMode::ScaleAspectFit, cellDepositTo_);
    depositToError_->setObjectName(QStringLiteral("depositToErrorMark"));
    QLabel* title = cellDepositTo_->textLabel();
    // 20 points square, centred on the row, kPaddingMedium after the title.
    platform::ui::pin(depositToError_, [title](const QWidget* parent) {
        const int left = kPadding + title->fontMetrics().horizontalAdvance(title->text()) + kPaddingMedium;
        return QRect(left, (parent->height() - 20) / 2, 20, 20);
    });
    depositToError_->show();
}

// --- The table ---

int CreateBankTransferView::numberOfSections(TableView*)
{
    return 3;
}

int CreateBankTransferView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case SectionNumber:
        return 1;
    case SectionTransfer:
        return 4;
    case SectionAdditionalInfo:
        return int(shownAdditionalInfo().size());
    default:
        return 0;
    }
}

// The rows of the additional info that have something to show: the add-info row always; the
// memo and the tags once they have a detail; the attachments once the draft has one.
QList<TableViewCell*> CreateBankTransferView::shownAdditionalInfo() const
{
    QList<TableViewCell*> shown{cellAddInfo_};
    if (!cellMemo_->detailLabel()->text().isEmpty())
        shown.append(cellMemo_);
    if (!cellTag_->detailTextLabel()->text().isEmpty())
        shown.append(cellTag_);
    CreateBankTransferViewDataSource* source = dataSource_.get();
    if (source && source->shouldShowAttachmentInfo())
        shown.append(cellAttachment_);
    return shown;
}

TableViewCell* CreateBankTransferView::cellAt(const IndexPath& indexPath) const
{
    const int row = indexPath.row;
    switch (indexPath.section) {
    case SectionNumber:
        return cellTransactionNumber_;
    case SectionTransfer: {
        const QList<TableViewCell*> rows = {cellTransferFrom_, cellDepositTo_, cellTransferAmount_, cellTransactionDate_};
        return row >= 0 && row < rows.size() ? rows[row] : nullptr;
    }
    case SectionAdditionalInfo: {
        const QList<TableViewCell*> rows = shownAdditionalInfo();
        return row >= 0 && row < rows.size() ? rows[row] : nullptr;
    }
    default:
        return nullptr;
    }
}

TableViewCell* CreateBankTransferView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return cellAt(indexPath);
}

int CreateBankTransferView::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The number row is one line; every other row sizes itself (the amount row's caption sits
    // over its field, the memo wraps over as many lines as it needs).
    return cellAt(indexPath) == cellTransactionNumber_ ? kTextAddNewField : TableView::kAutomaticDimension;
}

QWidget* CreateBankTransferView::viewForHeaderInSection(TableView*, int section)
{
    static const char* const titles[] = {"TransactionDetail-TransactionNumber", "BankTransferCreate-TransferInfo",
                                         "TransactionDetail-AdditionalInfo"};
    if (section < 0 || section > 2)
        return nullptr;
    auto* header = new HeaderDefaultViewUI;
    header->lblTitle()->setText(text(titles[section]));
    return header;
}

int CreateBankTransferView::heightForHeaderInSection(TableView*, int)
{
    return HeaderDefaultViewUIStyle().height;
}

void CreateBankTransferView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    TableViewCell* cell = cellAt(indexPath);
    CreateBankTransferViewDelegate* delegate = delegate_.get();
    if (cell == cellTransactionDate_) {
        showDatePicker();
        return;
    }
    if (cell == cellAddInfo_) {
        popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
        return;
    }
    if (!delegate)
        return;
    if (cell == cellTransferFrom_)
        delegate->createTransferDidSelectTransferFrom();
    else if (cell == cellDepositTo_)
        delegate->createTransferDidSelectDepositTo();
    else if (cell == cellMemo_)
        delegate->createTransferDidSelectMemo();
    else if (cell == cellTag_)
        delegate->createTransferDidSelectTags();
}

void CreateBankTransferView::showDatePicker()
{
    if (!datePickerTransactionDate_) {
        datePickerTransactionDate_ = BaseView::create<LKDatePickerView>(this);
        datePickerTransactionDate_->setObjectName(QStringLiteral("datePickerTransactionDate"));
        datePickerTransactionDate_->setHasMultipleDatePicker(false);
        datePickerTransactionDate_->setDelegate(this);
    }
    CreateBankTransferViewDataSource* source = dataSource_.get();
    datePickerTransactionDate_->setStartDateAndEndDate(source ? source->dateOfTransaction() : QDateTime(), QDateTime());
    datePickerTransactionDate_->presentPicker();
}

// --- Fields, popover and date picker ---

void CreateBankTransferView::textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidChangeTransactionNumber(text);
}

void CreateBankTransferView::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*, const QString& text)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidChangeTransferAmount(text);
}

void CreateBankTransferView::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidStartEditingTransferAmount();
}

void CreateBankTransferView::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidFinishEditingTransferAmount();
}

qint64 CreateBankTransferView::numberOfItemsAtPopOverView(LKPopoverView*)
{
    CreateBankTransferViewDataSource* source = dataSource_.get();
    return source ? source->numberOfAdditionalInfo() : 0;
}

QString CreateBankTransferView::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    CreateBankTransferViewDataSource* source = dataSource_.get();
    return source ? source->titleOfAdditionalInfoAtIndex(index) : QString();
}

void CreateBankTransferView::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidSelectAdditionalInfoAtIndex(index);
}

void CreateBankTransferView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                          const QDateTime&)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidSelectTransactionDate(startDate);
}
