/*
 * Shows one expense line for editing: a table with the expense's rows in one section and Remove in
 * another. initialization() builds each row once, and the view then serves as the table's data
 * source and delegate, returning those same cells whenever asked. Values come in through the
 * setters, while edits and clicks go out to the delegate, which is tested for null before each
 * call. The view passes amounts on as text and does no parsing or formatting of its own.
 */
#include "screens/ctdetail/expense/ct_expense_detail_view.h"

#include "components/kit_cell_base.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kChangeFontSize = 15;

}  // namespace

// Creates no rows; the setters write to cells that exist only after initialization().
CTExpenseDetailView::CTExpenseDetailView(QWidget* parent) : BaseScreenView(parent) {}

void CTExpenseDetailView::initialization()
{
    BaseScreenView::initialization();
    build();
}

// The rows live in the table from the start (hidden until their rows show), so that the table
// owns them all whether or not they were ever on screen.
template <class T>
T* CTExpenseDetailView::adopt(T* cell)
{
    // The viewport becomes the Qt parent and deletes the cell along with itself, so the view must
    // not delete its cells.
    cell->setParent(tableView_->viewport());
    // The explicit hide() matters because Qt would otherwise show the child together with its
    // parent, before the table has placed it.
    cell->hide();
    return cell;
}

// Makes a display-only row, used for the total and the balance due. Its "0,00" stands until the
// matching setter supplies a value, and its title is looked up once, when the row is built.
DetailTableViewCell* CTExpenseDetailView::amountRow(const char* name, const char* titleKey)
{
    auto* cell = adopt(new DetailTableViewCell(nullptr, UIUtil::detailCellStyle()));
    cell->setObjectName(QString::fromLatin1(name));
    cell->textLabel()->setText(text(titleKey));
    cell->detailTextLabel()->setText(QStringLiteral("0,00"));
    platform::ui::setTextColor(cell->detailTextLabel(), Qt::black);
    cell->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
    return cell;
}

void CTExpenseDetailView::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(44);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::whiteGrayColor());
    layout->addWidget(tableView_);

    // The expense's number with its Change button at the trailing end.
    cellExpenseNumber_ = adopt(BaseTableViewCell::create<KitRowCell>());
    cellExpenseNumber_->setObjectName(QStringLiteral("cellExpenseNumber"));
    cellExpenseNumber_->setSelectionStyle(KitRowCell::SelectionStyle::None);
    auto* numberRow = new QHBoxLayout(cellExpenseNumber_);
    numberRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    lblExpenseNumber_ = new LKLabel(cellExpenseNumber_, LKLabelStyle::forSizeCode(4, LabelWeight::Regular, Qt::black));
    lblExpenseNumber_->setObjectName(QStringLiteral("lblExpenseNumber"));
    // Filler that stays in the row until setExpenseNumber() is called.
    lblExpenseNumber_->setText(QStringLiteral("Expense Name"));
    numberRow->addWidget(lblExpenseNumber_, 1);
    btnChange_ = new QPushButton(cellExpenseNumber_);
    btnChange_->setObjectName(QStringLiteral("btnChange"));
    btnChange_->setFixedWidth(kChangeWidth);
    btnChange_->setFont(UIFontExt::customRegularFont(kChangeFontSize));
    KitStyles::flatButton(btnChange_, KitStyles::FlatButtonLook{UIColorExt::clickableButtonTextColor(), {}, {},
                                                                 QStringLiteral("text-align: right;")});
    // With the view as context object, Qt drops the connection when the view is destroyed.
    connect(btnChange_, &QPushButton::clicked, this, [this] { btnChangeDidClick(); });
    numberRow->addWidget(btnChange_, 0, Qt::AlignVCenter);

    cellDescription_ = adopt(BaseTableViewCell::create<TextViewCell>());
    cellDescription_->setObjectName(QStringLiteral("cellDescription"));
    cellDescription_->setPlaceholder(text("ProductDetail-Description"));
    // Typing comes back through textViewCellTextDidChangeWithText() below.
    cellDescription_->setDelegate(this);

    cellTotal_ = amountRow("cellTotal", "TransactionDetail-Total");
    cellBalanceDue_ = amountRow("cellBalanceDue", "TransactionDetail-BalanceDue");

    cellAmountToPay_ = adopt(BaseTableViewCell::create<TextFieldSubtitleCell>());
    cellAmountToPay_->setObjectName(QStringLiteral("cellAmountToPay"));
    cellAmountToPay_->configureCellWithTitle(text("BankWithdrawalCreate-AmountToPay"), QStringLiteral("0,00"), QString());
    cellAmountToPay_->setIdentifier(QStringLiteral("txtAmountToPay"));
    cellAmountToPay_->setNumberOnly(true, true);
    // The start of editing, changes to the text and the end of editing come back through the three
    // textFieldSubtitleCell methods below.
    cellAmountToPay_->setDelegate(this);

    cellRemove_ = adopt(BaseTableViewCell::create<KitRowCell>());
    cellRemove_->setObjectName(QStringLiteral("cellRemove"));
    auto* removeRow = new QHBoxLayout(cellRemove_);
    removeRow->setContentsMargins(0, 0, 0, 0);
    lblRemove_ = new LKLabel(cellRemove_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::systemRedColor(),
                                                                   Qt::AlignCenter));
    lblRemove_->setObjectName(QStringLiteral("lblRemove"));
    removeRow->addWidget(lblRemove_);

    // The rows are white on the grouped table's ground.
    for (TableViewCell* cell : {static_cast<TableViewCell*>(cellExpenseNumber_), static_cast<TableViewCell*>(cellDescription_),
                                static_cast<TableViewCell*>(cellTotal_), static_cast<TableViewCell*>(cellBalanceDue_),
                                static_cast<TableViewCell*>(cellAmountToPay_), static_cast<TableViewCell*>(cellRemove_)})
        platform::ui::setBackgroundColor(cell, Qt::white);

    // The table is connected last, when each cell that cellForRowAtIndexPath() can return exists.
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void CTExpenseDetailView::setExpenseNumber(const QString& value)
{
    lblExpenseNumber_->setText(value);
}

void CTExpenseDetailView::setExpenseDescription(const QString& value)
{
    cellDescription_->setInput(value);
}

void CTExpenseDetailView::setExpenseTotal(const QString& value)
{
    cellTotal_->detailTextLabel()->setText(value);
}

void CTExpenseDetailView::setExpenseBalanceDue(const QString& value)
{
    cellBalanceDue_->detailTextLabel()->setText(value);
}

void CTExpenseDetailView::setExpenseAmountToPay(const QString& value)
{
    cellAmountToPay_->setInput(value);
}

void CTExpenseDetailView::btnChangeDidClick()
{
    if (auto* d = delegate_.get())
        d->expenseDidClickChange();
}

// --- The table ---

int CTExpenseDetailView::numberOfSections(TableView*)
{
    return 2;
}

int CTExpenseDetailView::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    // kRowCount has to match the rows handled in cellForRowAtIndexPath(): a surplus row would fall
    // to its default and return the amount cell a second time.
    case kSectionDetail:
        return kRowCount;
    case kSectionRemove:
        return 1;
    default:
        return 0;
    }
}

TableViewCell* CTExpenseDetailView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == kSectionRemove) {
        // Set when the row is asked for, not in build(), so a reload looks the text up again; the
        // Change button below works the same way.
        lblRemove_->setText(text("Common-Remove"));
        return cellRemove_;
    }
    switch (indexPath.row) {
    case kRowExpenseNumber:
        btnChange_->setText(text("Common-Change"));
        return cellExpenseNumber_;
    case kRowDescription:
        return cellDescription_;
    case kRowTotal:
        return cellTotal_;
    case kRowBalanceDue:
        return cellBalanceDue_;
    // Stands for kRowAmountToPay, the detail row without a case of its own.
    default:
        return cellAmountToPay_;
    }
}

QWidget* CTExpenseDetailView::viewForHeaderInSection(TableView*, int section)
{
    // The grouped table's gap above each section.
    auto* gap = new QWidget;
    // The name carries the section number, so section 1 gives "header1". The widget is made anew
    // on each call without a parent and no pointer is kept here, so the table has to take it over.
    gap->setObjectName(QStringLiteral("header%1").arg(section));
    return gap;
}

int CTExpenseDetailView::heightForHeaderInSection(TableView*, int section)
{
    // Only Remove is set off by a gap; the detail section's header gets height 0, though a widget
    // is made for it too.
    return section == kSectionRemove ? kSectionGap : 0;
}

int CTExpenseDetailView::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The section is tested first because row numbers start again in each one, and Remove's row 0
    // must not be taken for a detail row.
    if (indexPath.section == kSectionRemove)
        return kRemoveHeight;
    if (indexPath.row == kRowDescription)
        return kDescriptionHeight;
    return TableView::kAutomaticDimension;
}

void CTExpenseDetailView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Clears the selection before acting, so the row does not stay marked after the tap.
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == kSectionRemove) {
        if (auto* d = delegate_.get())
            d->expenseDidClickRemove();
        return;
    }
    // A tap anywhere in this row starts editing the amount, not just one on the field itself.
    if (indexPath.row == kRowAmountToPay)
        cellAmountToPay_->shouldEditTextField();
}

// --- The input rows ---

void CTExpenseDetailView::textViewCellTextDidChangeWithText(TextViewCell*, const QString& value)
{
    // The sending cell is ignored because the view has a single text view row; a second one would
    // have to be told apart here.
    if (auto* d = delegate_.get())
        d->expenseDescriptionDidChange(value);
}

void CTExpenseDetailView::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*, const QString& value)
{
    // The same holds for the amount row, the single TextFieldSubtitleCell in this table.
    if (auto* d = delegate_.get())
        d->expenseAmountToPayDidChange(value);
}

void CTExpenseDetailView::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*)
{
    // The text is left as typed; a delegate that wants it reformatted can write it back with
    // setExpenseAmountToPay().
    if (auto* d = delegate_.get())
        d->expenseAmountShouldEndEditing();
}

void CTExpenseDetailView::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*)
{
    if (auto* d = delegate_.get())
        d->expenseAmountShouldStartEditing();
}
