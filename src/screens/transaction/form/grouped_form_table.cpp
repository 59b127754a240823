#include "screens/transaction/form/grouped_form_table.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/localized_text.h"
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
// The value font of the additional-information rows.
constexpr double kDetailFontSize = 17;

}  // namespace

GroupedFormTable::GroupedFormTable(QWidget* parent) : BaseScreenView(parent) {}

GroupedFormTable::~GroupedFormTable() = default;

void GroupedFormTable::buildTable(const Settings& settings, QBoxLayout* column)
{
    settings_ = settings;
    if (!column) {
        column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
    }
    tableView_ = new TableView(this);
    tableView_->setObjectName(settings.tableName);
    tableView_->setEstimatedRowHeight(settings.estimatedRowHeight);
    tableView_->setRowActionStyle(KitStyles::rowActions());
    platform::ui::setBackgroundColor(tableView_->viewport(),
                                     settings.ground.isValid() ? settings.ground : UIColorExt::whiteGrayColor());
    tableView_->registerCell<CTItemCell>();
    column->addWidget(tableView_, 1);
}

void GroupedFormTable::setSections(QList<Section> sections)
{
    sections_ = std::move(sections);
    endSections();
}

void GroupedFormTable::openSection(const QString& title, int linesAt, bool leavesOutHidden, Cells cells)
{
    sections_.append(Section(title, {}, linesAt, leavesOutHidden, cells));
}

QList<TableViewCell*> GroupedFormTable::cellsOf(Cells cells) const
{
    QList<TableViewCell*> list;
    for (const Section& section : sections_) {
        if (section.cells != cells)
            continue;
        for (const Row& row : section.rows)
            list.append(row.cell);
    }
    return list;
}

void GroupedFormTable::placeRow(Row row)
{
    if (sections_.isEmpty())
        openSection(QString());
    sections_.last().rows.append(std::move(row));
}

void GroupedFormTable::endSections()
{
    // Wired once the rows are known, so that the table's first questions find them.
    if (tableView_ && !tableView_->dataSource()) {
        textRows_.showAll();
        tableView_->setDataSource(this);
        tableView_->setDelegate(this);
    }
}

// --- The rows' makers ---

void GroupedFormTable::adoptRow(QWidget* row)
{
    row->setParent(tableView_->viewport());
    row->hide();
    platform::ui::setBackgroundColor(row, Qt::white);
}

DetailTableViewCell* GroupedFormTable::makeValueRow(const char* name, const QString& title, const QString& value,
                                                    bool disclosure)
{
    auto* cell = new DetailTableViewCell(nullptr, UIUtil::detailCellStyle());
    cell->setObjectName(QString::fromLatin1(name));
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(value);
    if (disclosure)
        cell->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    adoptRow(cell);
    return cell;
}

LKSubtitleCell* GroupedFormTable::makeSubtitleRow(const char* name, const QString& title)
{
    auto* cell = new LKSubtitleCell;
    cell->setObjectName(QString::fromLatin1(name));
    cell->configureCellWithTitle(title, QString());
    platform::ui::setTextColor(cell->titleLabel(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cell->detailLabel(), UIColorExt::defaultDetailTextColor());
    cell->detailLabel()->setFont(UIFontExt::customRegularFont(kDetailFontSize));
    cell->detailLabel()->setWordWrap(true);
    cell->fitVerticalRoom(kSubtitlePadding);
    adoptRow(cell);
    return cell;
}

DetailTableViewCell* GroupedFormTable::makeAmountRow(const char* name, const QString& title)
{
    DetailTableViewCell* cell = makeValueRow(name, title, QString::fromLatin1(kZero));
    platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
    cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
    return cell;
}

TextFieldCell* GroupedFormTable::makeTextRow(const char* name, const QString& placeholder, TextBinding binding)
{
    auto* row = new TextFieldCell;
    row->setObjectName(QString::fromLatin1(name));
    row->setDelegate(this);
    row->setPlaceholder(placeholder);
    adoptRow(row);
    bindText(row, std::move(binding));
    return row;
}

void GroupedFormTable::bindText(TextFieldCell* row, TextBinding binding)
{
    textRows_.bind(row, std::move(binding));
    textRows_.showAll();
}

TextFieldCell* GroupedFormTable::makeNumberRow(const char* name, TextBinding binding)
{
    // "Auto" stands as it is in every language.
    cellTransactionNumber_ = makeTextRow(name, QStringLiteral("Auto"), std::move(binding));
    return cellTransactionNumber_;
}

DetailTableViewCell* GroupedFormTable::makeDateRow(const char* name, const QString& title)
{
    cellTransactionDate_ =
        makeValueRow(name, title.isNull() ? text("TransactionDetail-TransactionDate") : title, QString(), true);
    return cellTransactionDate_;
}

DetailTableViewCell* GroupedFormTable::makeDueDateRow()
{
    cellDueDate_ = makeValueRow("cellDueDate", text("TransactionCreate-DueDate"), QString(), true);
    return cellDueDate_;
}

DetailTableViewCell* GroupedFormTable::makeAddItemRow(const char* name, const QString& title)
{
    cellAddItem_ = makeValueRow(name, title);
    platform::ui::setTextColor(cellAddItem_->textLabel(), UIColorExt::dodgerBlueColor());
    return cellAddItem_;
}

DetailTableViewCell* GroupedFormTable::makeSubtotalRow()
{
    cellSubtotal_ = makeAmountRow("cellSubtotal", text("TransactionDetail-Subtotal"));
    return cellSubtotal_;
}

CTTaxCell* GroupedFormTable::makeTaxRow()
{
    cellTax_ = BaseTableViewCell::create<CTTaxCell>();
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    cellTax_->setTitle(text("TransactionDetail-Tax"));
    cellTax_->configureCellWithValue(QString::fromLatin1(kZero), {}, {});
    adoptRow(cellTax_);
    return cellTax_;
}

DetailTableViewCell* GroupedFormTable::makeTotalRow()
{
    cellTotal_ = makeAmountRow("cellTotal", text("TransactionDetail-Total"));
    return cellTotal_;
}

DetailTableViewCell* GroupedFormTable::makeWithholdingRow()
{
    cellWithholding_ = makeValueRow("cellWithholding", text("TransactionDetail-Withholding"), QString::fromLatin1(kZero));
    platform::ui::setTextColor(cellWithholding_->textLabel(), UIColorExt::dodgerBlueColor());
    return cellWithholding_;
}

DetailTableViewCell* GroupedFormTable::makeBalanceDueRow()
{
    cellBalanceDue_ = makeAmountRow("cellBalanceDue", text("TransactionDetail-BalanceDue"));
    return cellBalanceDue_;
}

DetailTableViewCell* GroupedFormTable::makeAddInfoRow()
{
    cellAddInfo_ =
        makeValueRow("cellAddInfo", text("TransactionCreate-AddInfo"), text("TransactionCreate-AdditionalInfoDetail"));
    platform::ui::setTextColor(cellAddInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cellAddInfo_->detailTextLabel(), UIColorExt::lightGreyColor());
    cellAddInfo_->detailTextLabel()->setFont(UIFontExt::customRegularFont(kDetailFontSize));
    return cellAddInfo_;
}

LKSubtitleCell* GroupedFormTable::makeMemoRow()
{
    cellMemo_ = makeSubtitleRow("cellMemo", text("TransactionDetail-Memo"));
    return cellMemo_;
}

DetailTableViewCell* GroupedFormTable::makeTagRow()
{
    cellTag_ = makeValueRow("cellTag", text("TransactionDetail-Tags"), QString(), true);
    platform::ui::setTextColor(cellTag_->textLabel(), UIColorExt::dodgerBlueColor());
    cellTag_->detailTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cellTag_->detailTextLabel()->setFont(UIFontExt::customRegularFont(kDetailFontSize));
    return cellTag_;
}

CTAttachmentTableCell* GroupedFormTable::makeAttachmentRow()
{
    cellAttachment_ = BaseTableViewCell::create<CTAttachmentTableCell>();
    cellAttachment_->setObjectName(QStringLiteral("cellAttachment"));
    cellAttachment_->detailTextLabel()->setText(QStringLiteral("."));
    adoptRow(cellAttachment_);
    return cellAttachment_;
}

QList<GroupedFormTable::Row> GroupedFormTable::rowsOf(const QList<TableViewCell*>& cells,
                                                      const std::function<Row(TableViewCell*)>& rowFor)
{
    QList<Row> rows;
    rows.reserve(cells.size());
    for (TableViewCell* cell : cells) {
        Row row = rowFor ? rowFor(cell) : Row{};
        row.cell = cell;
        rows.append(std::move(row));
    }
    return rows;
}

// --- The shared rows' setters ---

void GroupedFormTable::setTransactionNumber(const QString& number)
{
    if (cellTransactionNumber_ && cellTransactionNumber_->input() != number)
        cellTransactionNumber_->setInput(number);
}

void GroupedFormTable::setTransactionDate(const QString& date)
{
    if (cellTransactionDate_)
        cellTransactionDate_->detailTextLabel()->setText(date);
}

void GroupedFormTable::setDueDate(const QString& date)
{
    if (cellDueDate_)
        cellDueDate_->detailTextLabel()->setText(date);
}

void GroupedFormTable::setSubtotal(const QString& subtotal)
{
    if (cellSubtotal_)
        cellSubtotal_->detailTextLabel()->setText(subtotal);
}

void GroupedFormTable::setTaxValueAndTaxDetailNameAndTaxDetailValue(const QString& value, const QStringList& names,
                                                                   const QStringList& values)
{
    if (!cellTax_)
        return;
    cellTax_->configureCellWithValue(value, names, values);
    // Shown now rather than on the next turn of the event loop, so that the row's height, asked
    // at the next reload, counts them.
    for (const auto& [name, amount] : cellTax_->detailRows()) {
        name->show();
        amount->show();
    }
}

void GroupedFormTable::setTotal(const QString& total)
{
    if (cellTotal_)
        cellTotal_->detailTextLabel()->setText(total);
}

void GroupedFormTable::setWithholdingAmount(const QString& amount)
{
    if (cellWithholding_)
        cellWithholding_->detailTextLabel()->setText(amount);
}

void GroupedFormTable::setBalanceDue(const QString& balanceDue)
{
    if (cellBalanceDue_)
        cellBalanceDue_->detailTextLabel()->setText(balanceDue);
}

void GroupedFormTable::setMemo(const QString& memo)
{
    if (cellMemo_)
        cellMemo_->detailLabel()->setText(memo);
}

void GroupedFormTable::setTagDetail(const QString& tagDetail)
{
    if (cellTag_)
        cellTag_->detailTextLabel()->setText(tagDetail);
}

void GroupedFormTable::reloadData()
{
    textRows_.showAll();
    tableView_->reloadData();
}

void GroupedFormTable::reloadDataWithAnimation(bool animated)
{
    textRows_.showAll();
    if (animated)
        tableView_->reloadRowHeightsWithAnimation();
    else
        tableView_->reloadData();
}

// --- Height rules ---

std::function<int()> GroupedFormTable::fixedHeight(int height)
{
    return [height] { return height; };
}

std::function<int()> GroupedFormTable::heightWhen(std::function<bool()> shown)
{
    return [shown = std::move(shown)] { return shown() ? TableView::kAutomaticDimension : 0; };
}

int GroupedFormTable::subtitleRowHeight(const LKSubtitleCell* row) const
{
    return row ? subtitleRowHeight(row, row->titleLabel(), row->detailLabel()) : 0;
}

int GroupedFormTable::subtitleRowHeight(const QWidget* row, const QLabel* title, const QLabel* detail) const
{
    if (!row || !title || !detail || detail->text().isEmpty())
        return 0;
    const QMargins margins = row->layout() ? row->layout()->contentsMargins() : QMargins();
    const int width = std::max(tableView_->viewport()->width() - margins.left() - margins.right(), 1);
    return title->sizeHint().height() + detail->heightForWidth(width) + kSubtitlePadding;
}

int GroupedFormTable::taxRowHeight(bool shown) const
{
    if (!shown || !cellTax_)
        return 0;
    cellTax_->layout()->activate();
    return cellTax_->sizeHint().height();
}

// --- The table ---

qint64 GroupedFormTable::lineCount() const
{
    return lines_.count ? std::max<qint64>(lines_.count(), 0) : 0;
}

int GroupedFormTable::lineRows(int section) const
{
    if (section < 0 || section >= sections_.size() || sections_.at(section).linesAt < 0)
        return 0;
    return int(std::min<qint64>(lineCount(), std::numeric_limits<int>::max() / 2));
}

qint64 GroupedFormTable::lineIndexAt(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= sections_.size())
        return -1;
    return indexPath.row - std::max(sections_.at(indexPath.section).linesAt, 0);
}

bool GroupedFormTable::isLineRow(const IndexPath& indexPath)
{
    const qint64 line = lineIndexAt(indexPath);
    return line >= 0 && line < lineRows(indexPath.section);
}

const GroupedFormTable::Row* GroupedFormTable::rowAt(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= sections_.size())
        return nullptr;
    const Section& section = sections_.at(indexPath.section);
    if (section.leavesOutHidden) {
        const QList<const Row*> shown = shownRows(section);
        return indexPath.row >= 0 && indexPath.row < shown.size() ? shown.at(indexPath.row) : nullptr;
    }
    int index = indexPath.row;
    if (section.linesAt >= 0 && index >= section.linesAt)
        index -= lineRows(indexPath.section);
    if (section.linesAt >= 0 && indexPath.row >= section.linesAt && index < section.linesAt)
        return nullptr;  // a line row
    return index >= 0 && index < section.rows.size() ? &section.rows.at(index) : nullptr;
}

QList<const GroupedFormTable::Row*> GroupedFormTable::shownRows(const Section& section) const
{
    QList<const Row*> shown;
    for (const Row& row : section.rows) {
        if (!section.leavesOutHidden || !row.height || row.height() != 0)
            shown.append(&row);
    }
    return shown;
}

TableViewCell* GroupedFormTable::fixedCellAt(const IndexPath& indexPath)
{
    const Row* row = rowAt(indexPath);
    return row ? row->cell : nullptr;
}

int GroupedFormTable::numberOfSections(TableView*)
{
    return int(sections_.size());
}

int GroupedFormTable::numberOfRowsInSection(TableView*, int section)
{
    if (section < 0 || section >= sections_.size())
        return 0;
    return lineRows(section) + int(shownRows(sections_.at(section)).size());
}

TableViewCell* GroupedFormTable::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (isLineRow(indexPath)) {
        auto* cell = tableView->dequeueCell<CTItemCell>(indexPath);
        if (lines_.configure)
            lines_.configure(cell, lineIndexAt(indexPath));
        return cell;
    }
    const Row* row = rowAt(indexPath);
    if (!row)
        return nullptr;
    if (row->prepare)
        row->prepare();
    return row->cell;
}

int GroupedFormTable::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (isLineRow(indexPath))
        return settings_.lineRowHeight;
    const Row* row = rowAt(indexPath);
    if (!row)
        return 0;
    if (settings_.prepareBeforeHeight && row->prepare)
        row->prepare();
    if (row->cell && row->cell == cellTransactionNumber_ && !row->height)
        return settings_.numberRowHeight;
    return row->height ? row->height() : TableView::kAutomaticDimension;
}

QWidget* GroupedFormTable::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    if (section >= 0 && section < sections_.size())
        header->lblTitle()->setText(sections_.at(section).title);
    return header;
}

int GroupedFormTable::heightForHeaderInSection(TableView*, int section)
{
    return section >= 0 && section < sections_.size() ? HeaderDefaultViewUIStyle().height : 0;
}

void GroupedFormTable::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (isLineRow(indexPath)) {
        if (lines_.select)
            lines_.select(lineIndexAt(indexPath));
        return;
    }
    if (const Row* row = rowAt(indexPath); row && row->select)
        row->select();
}

QList<platform::ui::TableViewRowAction> GroupedFormTable::trailingSwipeActionsForRowAtIndexPath(
    TableView*, const IndexPath& indexPath)
{
    if (!isLineRow(indexPath) || (lines_.removable && !lines_.removable()))
        return {};
    platform::ui::TableViewRowAction remove;
    remove.title = text("Common-Delete");
    remove.style = platform::ui::TableViewRowAction::Style::Destructive;
    remove.identifier = settings_.deleteActionIdentifier;
    QPointer<GroupedFormTable> self(this);
    remove.handler = [self](const IndexPath& path) {
        // The line may have gone between the swipe and the tap.
        if (!self || !self->isLineRow(path) || (self->lines_.removable && !self->lines_.removable()))
            return;
        if (self->lines_.remove)
            self->lines_.remove(self->lineIndexAt(path));
    };
    return {remove};
}

// --- Fields, lists and pickers ---

void GroupedFormTable::textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& text)
{
    textRows_.edit(cell, text);
}

LKPopoverView* GroupedFormTable::makePopover(const char* name, bool dynamic, PopoverList list)
{
    auto* popover = BaseView::create<LKPopoverView>(this);
    popover->setObjectName(QString::fromLatin1(name));
    popover->hide();
    popover->setDataSource(this);
    popover->setDelegate(this);
    popover->setTitleColor(UIColorExt::mediumGreyColor());
    popover->setIsDynamicContent(dynamic);
    popoverLists_.insert(popover, std::move(list));
    return popover;
}

void GroupedFormTable::makeAddInfoPopover(PopoverList list)
{
    popoverAddAdditionalInfo_ = makePopover("popoverAddAdditionalInfo", true, std::move(list));
}

void GroupedFormTable::showAddInfoPopover()
{
    if (popoverAddAdditionalInfo_ && cellAddInfo_)
        popoverAddAdditionalInfo_->showPopoverFromView(cellAddInfo_->detailTextLabel());
}

void GroupedFormTable::makeDueDatePopover(std::function<std::optional<QDateTime>()> date,
                                          std::function<void(const QDateTime&)> submit, std::function<void()> term)
{
    QPointer<GroupedFormTable> self(this);
    popoverDueDate_ = makePopover(
        "popoverDueDate", false,
        {[] { return qint64(kDueDateChoiceCount); },
         [](qint64 index) {
             if (index == kDueDateChoiceDate)
                 return text("TransactionCreate-SelectDueDate");
             return index == kDueDateChoiceTerm ? text("Select-Term") : QString();
         },
         {},
         [self, date = std::move(date), submit = std::move(submit), term = std::move(term)](qint64 index) {
             if (!self)
                 return;
             if (index == kDueDateChoiceDate)
                 self->presentDatePicker(self->datePickerDueDate_, "datePickerDueDate",
                                         date ? date() : std::nullopt, submit);
             else if (index == kDueDateChoiceTerm && term)
                 term();
         }});
}

void GroupedFormTable::showDueDatePopover()
{
    if (popoverDueDate_ && cellDueDate_)
        popoverDueDate_->showPopoverFromView(cellDueDate_);
}

qint64 GroupedFormTable::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    const auto it = popoverLists_.constFind(view);
    return it != popoverLists_.constEnd() && it->count ? std::max<qint64>(it->count(), 0) : 0;
}

QString GroupedFormTable::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    const auto it = popoverLists_.constFind(view);
    return it != popoverLists_.constEnd() && it->title ? it->title(index) : QString();
}

bool GroupedFormTable::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    const auto it = popoverLists_.constFind(view);
    return it != popoverLists_.constEnd() && it->isSelected && it->isSelected(index);
}

void GroupedFormTable::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    const auto it = popoverLists_.constFind(view);
    if (it != popoverLists_.constEnd() && it->select)
        it->select(index);
}

LKDatePickerView* GroupedFormTable::presentDatePicker(QPointer<LKDatePickerView>& picker, const char* name,
                                                      const std::optional<QDateTime>& date,
                                                      std::function<void(const QDateTime&)> submit)
{
    if (!picker) {
        picker = BaseView::create<LKDatePickerView>(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->hide();
        picker->setDelegate(this);
    }
    pickerSubmits_.insert(picker.data(), std::move(submit));
    if (date && date->isValid())
        picker->setStartDateAndEndDate(*date, QDateTime::currentDateTime());
    picker->setHasMultipleDatePicker(false);
    picker->presentPicker();
    return picker;
}

LKDatePickerView* GroupedFormTable::presentTransactionDatePicker(const std::optional<QDateTime>& date,
                                                                 std::function<void(const QDateTime&)> submit)
{
    return presentDatePicker(datePickerTransactionDate_, "datePickerTransactionDate", date, std::move(submit));
}

void GroupedFormTable::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                      const QDateTime& startDate, const QDateTime&)
{
    const auto it = pickerSubmits_.constFind(view);
    if (it != pickerSubmits_.constEnd() && *it)
        (*it)(startDate);
}

platform::ui::ImageView* GroupedFormTable::errorMarkOf(const QWidget* row, int tag)
{
    return FieldErrorMark::markOf(row, tag);
}

void GroupedFormTable::setErrorMark(QWidget* row, bool show, int tag, const QString& name)
{
    FieldErrorMark::update(row, show, tag, UIUtil::detailCellStyle().margin);
    if (FieldErrorMark* mark = FieldErrorMark::markOf(row, tag); mark && !name.isEmpty())
        mark->setObjectName(name);
}
