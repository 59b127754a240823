#include "screens/transaction/fieldlist/create_payment_view.h"

#include "components/default_header.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/fieldlist/cells/field_list_rows.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const char* const kZero = "0,00";
// The band's label sizes: 16 points for its texts, 12 for the total's caption, 18 for the total.
constexpr qint64 kBandTextSize = 2;
constexpr qint64 kBandCaptionSize = 0;
constexpr qint64 kBandTotalSize = 4;

QString text(const char* key)
{
    return platform::localized(key);
}

}  // namespace

QString CreatePaymentViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

void CreatePaymentViewDelegate::createPaymentDidSelectPaymentDate(const QDateTime&) {}
void CreatePaymentViewDelegate::createPaymentDidChangeInvoiceNumber(const QString&) {}
void CreatePaymentViewDelegate::createPaymentDidChangePaidAmount(const QString&) {}
void CreatePaymentViewDelegate::createPaymentDidSelectAdditionalInfoAtIndex(qint64) {}

CreatePaymentView::CreatePaymentView(QWidget* parent) : BaseScreenView(parent) {}

CreatePaymentView::~CreatePaymentView() = default;

void CreatePaymentView::initialization()
{
    BaseScreenView::initialization();
    build();
}

void CreatePaymentView::buildHeader(QLayout* column)
{
    containerHeader_ = new QWidget(this);
    containerHeader_->setObjectName(QStringLiteral("containerHeader"));
    platform::ui::setBackgroundColor(containerHeader_, UIColorExt::dodgerBlueColor());
    auto* band = new QGridLayout(containerHeader_);
    band->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    band->setHorizontalSpacing(kPadding);
    band->setVerticalSpacing(0);

    auto label = [this](const char* name, const LKLabelStyle& style) {
        auto* created = new LKLabel(containerHeader_, style);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    const QColor white = Qt::white;
    lblTransactionInfo_ = label("lblTransactionInfo", LKLabelStyle::forSizeCode(kBandTextSize, LabelWeight::Regular, white));
    lblTransactionInfo_->setText(text("TransactionCreate-TransactionInfo"));
    lblTransactionToPayNo_ = label("lblTransactionToPayNo", LKLabelStyle::forSizeCode(kBandTextSize, LabelWeight::Regular,
                                                                                     white, Qt::AlignRight | Qt::AlignVCenter));
    separatorInfo_ = new QWidget(containerHeader_);
    separatorInfo_->setObjectName(QStringLiteral("separatorInfo"));
    separatorInfo_->setFixedHeight(1);
    platform::ui::setBackgroundColor(separatorInfo_, UIColorExt::detailBlueColor());
    lblCustomerName_ = label("lblCustomerName", LKLabelStyle::forSizeCode(kBandTextSize, LabelWeight::Regular, white));
    // The caption is white like the band's other texts: the pale blue of the separator is not
    // readable on the band at the caption's small size.
    lblTotalPaymentTitle_ = label("lblTotalPaymentTitle", LKLabelStyle::forSizeCode(kBandCaptionSize, LabelWeight::Regular,
                                                                                   white, Qt::AlignRight | Qt::AlignVCenter));
    lblTotalPaymentTitle_->setText(text("TransactionCreate-TotalPayment"));
    lblTotalPayment_ = label("lblTotalPayment", LKLabelStyle::forSizeCode(kBandTotalSize, LabelWeight::Medium, white,
                                                                         Qt::AlignRight | Qt::AlignVCenter));

    band->addWidget(lblTransactionInfo_, 0, 0);
    band->addWidget(lblTransactionToPayNo_, 0, 1);
    band->addItem(new QSpacerItem(0, kPaddingSmall), 1, 0, 1, 2);
    band->addWidget(separatorInfo_, 2, 0, 1, 2);
    band->addItem(new QSpacerItem(0, kPaddingSmall), 3, 0, 1, 2);
    band->addWidget(lblCustomerName_, 4, 0, 1, 2);
    band->addItem(new QSpacerItem(0, kPaddingTiny), 5, 0, 1, 2);
    band->addWidget(lblTotalPaymentTitle_, 6, 0, 1, 2);
    band->addItem(new QSpacerItem(0, kPaddingTiny), 7, 0, 1, 2);
    band->addWidget(lblTotalPayment_, 8, 0, 1, 2);
    band->setColumnStretch(0, 0);
    band->setColumnStretch(1, 1);
    column->addWidget(containerHeader_);
}

void CreatePaymentView::build()
{
    using FieldListRows::makeValueRow;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildHeader(column);

    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(kNumberRowHeight);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::whiteGrayColor());
    column->addWidget(tableView_, 1);

    cellTransactionNumber_ = new TextFieldCell;
    cellTransactionNumber_->setObjectName(QStringLiteral("cellTransactionNumber"));
    cellTransactionNumber_->setDelegate(this);
    cellTransactionNumber_->setPlaceholder(text("Auto"));
    FieldListRows::adoptRow(tableView_, cellTransactionNumber_);

    cellPaymentDate_ = makeValueRow(tableView_, "cellPaymentDate", text("TransactionDetail-PaymentDate"));
    cellDepositTo_ = makeValueRow(tableView_, "cellDepositTo", text("TransactionDetail-DepositTo"));
    cellPaymentMethod_ = makeValueRow(tableView_, "cellPaymentMethod", text("TransactionDetail-PaymentMethod"));
    for (DetailTableViewCell* cell : {cellPaymentDate_, cellDepositTo_, cellPaymentMethod_})
        cell->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);

    auto amountRow = [this](const char* name, const char* key) {
        DetailTableViewCell* cell = makeValueRow(tableView_, name, text(key), QString::fromLatin1(kZero));
        platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
        cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
        return cell;
    };
    cellBalanceDue_ = amountRow("cellBalanceDue", "TransactionDetail-BalanceDue");
    cellPaymentAmount_ = new TextFieldSubtitleCell;
    cellPaymentAmount_->setObjectName(QStringLiteral("cellPaymentAmount"));
    cellPaymentAmount_->configureCellWithTitle(text("PaymentCreate-PaymentAmount"), QString::fromLatin1(kZero), QString());
    cellPaymentAmount_->setNumberOnly(true, true);
    cellPaymentAmount_->setDelegate(this);
    FieldListRows::adoptRow(tableView_, cellPaymentAmount_);
    cellWithholding_ =
        makeValueRow(tableView_, "cellWithholding", text("TransactionDetail-Withholding"), QString::fromLatin1(kZero));
    platform::ui::setTextColor(cellWithholding_->textLabel(), UIColorExt::dodgerBlueColor());
    cellTotal_ = amountRow("cellTotal", "TransactionDetail-Total");

    cellAddInfo_ = makeValueRow(tableView_, "cellAddInfo", text("TransactionCreate-AddInfo"),
                                text("TransactionCreate-AdditionalInfoDetail"));
    platform::ui::setTextColor(cellAddInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    // The hint is a shade darker than the light grey of disabled texts, so it stays readable on white.
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::mediumGreyColor());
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
    FieldListRows::adoptRow(tableView_, cellAttachment_);
    cellAdditionalInfoList_ = {cellAddInfo_, cellMemo_, cellTag_, cellAttachment_};

    tableView_->setDataSource(this);
    tableView_->setDelegate(this);

    popoverAddAdditionalInfo_ = BaseView::create<LKPopoverView>(this);
    popoverAddAdditionalInfo_->setObjectName(QStringLiteral("popoverAddAdditionalInfo"));
    popoverAddAdditionalInfo_->hide();
    popoverAddAdditionalInfo_->setDataSource(this);
    popoverAddAdditionalInfo_->setDelegate(this);
    popoverAddAdditionalInfo_->setTitleColor(UIColorExt::mediumGreyColor());
    popoverAddAdditionalInfo_->setIsDynamicContent(true);
}

// --- Setters ---

void CreatePaymentView::setTransactionToPayNumber(const QString& number)
{
    lblTransactionToPayNo_->setText(number);
}

void CreatePaymentView::setCustomerName(const QString& name)
{
    lblCustomerName_->setText(name);
}

void CreatePaymentView::setTotalPayment(const QString& total)
{
    lblTotalPayment_->setText(total);
}

void CreatePaymentView::setTransactionNumber(const QString& number)
{
    cellTransactionNumber_->setInput(number);
}

void CreatePaymentView::setPaymentDate(const QString& date)
{
    cellPaymentDate_->detailTextLabel()->setText(date);
}

void CreatePaymentView::setDepositAccountName(const QString& name)
{
    cellDepositTo_->detailTextLabel()->setText(name);
}

void CreatePaymentView::setPaymentMethodName(const QString& name)
{
    cellPaymentMethod_->detailTextLabel()->setText(name);
}

void CreatePaymentView::setBalanceDue(const QString& balanceDue)
{
    cellBalanceDue_->detailTextLabel()->setText(balanceDue);
}

void CreatePaymentView::setPaymentAmount(const QString& amount)
{
    cellPaymentAmount_->setInput(amount);
}

void CreatePaymentView::setWithholdingAmount(const QString& amount)
{
    cellWithholding_->detailTextLabel()->setText(amount);
}

void CreatePaymentView::setTotalAmount(const QString& total)
{
    cellTotal_->detailTextLabel()->setText(total);
}

void CreatePaymentView::setMemo(const QString& memo)
{
    cellMemo_->detailLabel()->setText(memo);
}

void CreatePaymentView::setTagDetail(const QString& tagDetail)
{
    cellTag_->detailTextLabel()->setText(tagDetail);
}

void CreatePaymentView::reloadData()
{
    tableView_->reloadData();
}

// --- The table ---

int CreatePaymentView::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CreatePaymentView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case kSectionNumber:
        return 1;
    case kSectionInfo:
        return kRowPaymentMethod + 1;
    case kSectionAmount:
        return kRowTotal + 1;
    case kSectionAdditional:
        return int(cellAdditionalInfoList_.size());
    default:
        return 0;
    }
}

TableViewCell* CreatePaymentView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    switch (indexPath.section) {
    case kSectionNumber:
        return cellTransactionNumber_;
    case kSectionInfo:
        switch (indexPath.row) {
        case kRowPaymentDate:
            return cellPaymentDate_;
        case kRowDepositTo: {
            CreatePaymentViewDataSource* source = dataSource();
            cellDepositTo_->textLabel()->setText(source ? source->titleOfDepositTo() : QString());
            return cellDepositTo_;
        }
        case kRowPaymentMethod:
            return cellPaymentMethod_;
        default:
            return nullptr;
        }
    case kSectionAmount: {
        const QList<TableViewCell*> rows{cellBalanceDue_, cellPaymentAmount_, cellWithholding_, cellTotal_};
        return rows.value(indexPath.row);
    }
    case kSectionAdditional:
        return cellAdditionalInfoList_.value(indexPath.row);
    default:
        return nullptr;
    }
}

int CreatePaymentView::heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The row is built first, so that its title follows the same answers as its height.
    cellForRowAtIndexPath(tableView, indexPath);
    switch (indexPath.section) {
    case kSectionNumber:
        return kNumberRowHeight;
    case kSectionAdditional:
        switch (indexPath.row) {
        case kRowMemo:
            return FieldListRows::subtitleRowHeight(cellMemo_, tableView_);
        case kRowTag:
            return FieldListRows::heightWhenShown(!cellTag_->detailTextLabel()->text().isEmpty(),
                                                  TableView::kAutomaticDimension);
        case kRowAttachment: {
            CreatePaymentViewDataSource* source = dataSource();
            return FieldListRows::heightWhenShown(!source || source->shouldShowAttachmentInfo(),
                                                  TableView::kAutomaticDimension);
        }
        default:
            return TableView::kAutomaticDimension;
        }
    case kSectionInfo:
    case kSectionAmount:
        return TableView::kAutomaticDimension;
    default:
        return 0;
    }
}

QWidget* CreatePaymentView::viewForHeaderInSection(TableView*, int section)
{
    static const char* const keys[kSectionCount] = {"TransactionDetail-TransactionNumber",
                                                    "TransactionCreate-TransactionInfo", "Amount-Other",
                                                    "TransactionDetail-AdditionalInfo"};
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    header->lblTitle()->setText(section >= 0 && section < kSectionCount ? text(keys[section]) : QString());
    return header;
}

int CreatePaymentView::heightForHeaderInSection(TableView*, int section)
{
    return section >= 0 && section < kSectionCount ? HeaderDefaultViewUIStyle().height : 0;
}

void CreatePaymentView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    CreatePaymentViewDelegate* d = delegate();
    if (indexPath.section == kSectionInfo) {
        if (indexPath.row == kRowPaymentDate)
            showDatePicker();
        else if (indexPath.row == kRowDepositTo && d)
            d->createPaymentDidSelectDepositAccount();
        else if (indexPath.row == kRowPaymentMethod && d)
            d->createPaymentDidSelectPaymentMethod();
    } else if (indexPath.section == kSectionAmount) {
        if (indexPath.row == kRowWithholding && d)
            d->createPaymentDidSelectWithholding();
    } else if (indexPath.section == kSectionAdditional) {
        if (indexPath.row == kRowAddInfo)
            popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
        else if (indexPath.row == kRowMemo && d)
            d->createPaymentDidSelectMemo();
        else if (indexPath.row == kRowTag && d)
            d->createPaymentDidSelectTags();
    }
}

void CreatePaymentView::showDatePicker()
{
    if (!datePickerPaymentDate_) {
        datePickerPaymentDate_ = BaseView::create<LKDatePickerView>(this);
        datePickerPaymentDate_->setObjectName(QStringLiteral("datePickerPaymentDate"));
        datePickerPaymentDate_->hide();
        datePickerPaymentDate_->setDelegate(this);
    }
    if (CreatePaymentViewDataSource* source = dataSource()) {
        if (const std::optional<QDateTime> date = source->dateOfPayment(); date && date->isValid())
            datePickerPaymentDate_->setStartDateAndEndDate(*date, QDateTime::currentDateTime());
    }
    datePickerPaymentDate_->setHasMultipleDatePicker(false);
    datePickerPaymentDate_->presentPicker();
}

// --- Fields, list and picker ---

void CreatePaymentView::textFieldCellTextDidChangeWithText(TextFieldCell*, const QString& text)
{
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidChangeInvoiceNumber(text);
}

void CreatePaymentView::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*, const QString& text)
{
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidChangePaidAmount(text);
}

void CreatePaymentView::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*)
{
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidFinishEditingPaymentAmount();
}

void CreatePaymentView::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*)
{
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidStartEditingPaymentAmount();
}

qint64 CreatePaymentView::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    CreatePaymentViewDataSource* source = dataSource();
    return view == popoverAddAdditionalInfo_ && source ? source->numberOfAdditionalInfo() : 0;
}

QString CreatePaymentView::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    CreatePaymentViewDataSource* source = dataSource();
    return view == popoverAddAdditionalInfo_ && source ? source->titleOfAdditionalInfoAtIndex(index) : QString();
}

void CreatePaymentView::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (CreatePaymentViewDelegate* d = delegate(); d && view == popoverAddAdditionalInfo_)
        d->createPaymentDidSelectAdditionalInfoAtIndex(index);
}

void CreatePaymentView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                       const QDateTime& startDate, const QDateTime&)
{
    if (CreatePaymentViewDelegate* d = delegate(); d && view == datePickerPaymentDate_)
        d->createPaymentDidSelectPaymentDate(startDate);
}
