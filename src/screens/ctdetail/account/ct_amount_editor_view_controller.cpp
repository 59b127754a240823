/*
 * Builds and runs the table shared by the amount editors: Layout decides which standard rows
 * exist, and subclasses supply Done, Remove and any further rows. build() makes the cells while
 * the view loads and keeps them in rows_, which the table callbacks index. unitType_ sets how the
 * amount is entered, and setAccount() is the one place that changes the chosen account, whether it
 * comes from the default request or the picker. The amount cell does not exist before build(), so
 * setUnit() and amountForAnswer() need a loaded view.
 */
#include "screens/ctdetail/account/ct_amount_editor_view_controller.h"

#include "components/default_header.h"
#include "components/form_bar_buttons.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "models/account.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/text_field.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "utils/localized_text.h"
#include "utils/uifont_ext.h"

#include <QPointer>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kHeaderHeight = 44;
constexpr int kGapHeight = 24;
const QString kValueUnit = QStringLiteral("Rp");
const QString kPercentUnit = QStringLiteral("%");
const QString kPercentPlaceholder = QStringLiteral("%");

}  // namespace

CTAmountEditorViewController::CTAmountEditorViewController(const Layout& layout, QWidget* parent)
    : BaseCTDetailViewController(parent), layout_(layout), viewModel_(std::make_unique<CreateFormViewModel>())
{
}

CTAmountEditorViewController::~CTAmountEditorViewController() = default;

void CTAmountEditorViewController::setViewModel(std::unique_ptr<CreateFormViewModel> viewModel)
{
    // Null is ignored, so getDefaultAccount() always has a model to ask.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTAmountEditorViewController::viewDidLoad()
{
    BaseCTDetailViewController::viewDidLoad();
    setTitle(text(QStringLiteral("Amount-Other")));
    FormBarButtons::install(this, text(QStringLiteral("Common-Done")), [this] { btnDoneDidClick(); });
    build();
}

void CTAmountEditorViewController::build()
{
    // With an empty key cellUnit_ stays null, which is why setUnit() and popoverUnit() test it
    // before use.
    if (!layout_.unitTitleKey.isEmpty()) {
        cellUnit_ = new CTPopoverCell;
        cellUnit_->setObjectName(QStringLiteral("cellUnit"));
        cellUnit_->lblTitle()->setText(text(layout_.unitTitleKey));
        LKPopoverView* popover = cellUnit_->popover();
        popover->setTitleFont(UIFontExt::normalFont());
        popover->setTitleColor(UIColorExt::defaultDetailTextColor());
        popover->setTitleAlignment(Qt::AlignRight | Qt::AlignVCenter);
        popover->setDataSource(this);
        popover->setDelegate(this);
        rows_.append(cellUnit_);
    }
    cellAmount_ = new CTAmountCell;
    cellAmount_->setObjectName(QStringLiteral("cellAmount"));
    cellAmount_->lblTitle()->setText(text(layout_.amountTitleKey));
    cellAmount_->setFitMargin(layout_.fitMargin);
    rows_.append(cellAmount_);
    if (layout_.accountRow) {
        cellAccount_ = new HorizontalSubtitleCell;
        cellAccount_->setObjectName(QStringLiteral("cellAccount"));
        cellAccount_->setTitle(text(QStringLiteral("EmptyTitle-Account")));
        cellAccount_->accessory()->show();
        rows_.append(cellAccount_);
    }
    // The order of the appends is the order on screen. This virtual call is made while the view
    // loads because in the constructor it would not reach a subclass's override.
    rows_.append(makeOwnRows());
    // Kept out of rows_, since it is the single row of the second section.
    cellDelete_ = new CTRemoveCell;
    cellDelete_->setObjectName(QStringLiteral("cellDelete"));
    cellDelete_->lblRemove()->setText(text(QStringLiteral("Common-Remove")));

    // Every editor starts in value mode. This must follow the creation of the amount cell, which
    // setUnit() uses without a check.
    setUnit(0);
    TableView* table = tableView();
    table->setDataSource(this);
    table->setDelegate(this);
    table->reloadData();
}

void CTAmountEditorViewController::viewWillAppear(bool animated)
{
    BaseCTDetailViewController::viewWillAppear(animated);
    // An editor without an account row never asks for a default here.
    if (!selectedAccount_ && layout_.accountRow)
        getDefaultAccount();
}

// --- Unit ----------------------------------------------------------------------------------------

QString CTAmountEditorViewController::unitTitle(qint64 type) const
{
    return type == 0 ? kValueUnit : kPercentUnit;
}

void CTAmountEditorViewController::setUnit(qint64 type)
{
    // Stored first, because isCurrencyMode() below reads it. Type 1 gives percent mode and the "%"
    // placeholder; type 0 gives value mode and the layout's placeholder.
    unitType_ = type;
    if (cellUnit_)
        cellUnit_->popover()->setTitle(unitTitle(type));
    cellAmount_->setPercentMode(!isCurrencyMode());
    cellAmount_->txtAmount()->setPlaceholderText(isCurrencyMode() ? layout_.amountPlaceholder : kPercentPlaceholder);
}

LKPopoverView* CTAmountEditorViewController::popoverUnit() const
{
    return cellUnit_ ? cellUnit_->popover() : nullptr;
}

qint64 CTAmountEditorViewController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    // This count, the titles below and the index mapping in popoverViewDidSelectAtIndex describe
    // the same two units and must change together.
    return 2;
}

QString CTAmountEditorViewController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    // The list does not go through unitTitle(), so an override of that changes the title on the
    // unit row but not these entries.
    return index == 0 ? kValueUnit : kPercentUnit;
}

void CTAmountEditorViewController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (view != popoverUnit())
        return;
    // The mode has to change before the amount is reformatted, or the old unit's limit would
    // apply: 150 entered under "Rp" becomes 100 when "%" is chosen.
    setUnit(index == 0 ? 0 : 1);
    // As after a keystroke: a value above 100 becomes 100 once the unit is a percentage.
    cellAmount_->reformat();
}

// --- Amount and account --------------------------------------------------------------------------

QString CTAmountEditorViewController::amountForAnswer() const
{
    const QString amount = cellAmount_->plainAmount();
    return amount.isEmpty() ? QStringLiteral("0") : amount;
}

std::shared_ptr<Account> CTAmountEditorViewController::requiredAccount(const QString& blankKey)
{
    // An account with identifier 0 or below counts as not chosen. Callers must stop on a null
    // result; the user has already been told.
    if (selectedAccount_ && selectedAccount_->ID > 0)
        return selectedAccount_;
    showFailedNotificationWithMessage(text(blankKey));
    return nullptr;
}

void CTAmountEditorViewController::setAccount(const std::shared_ptr<Account>& account)
{
    selectedAccount_ = account;
    // The account is kept even where no row exists to show it; a null account clears both the
    // choice and the row's text.
    if (cellAccount_)
        cellAccount_->setSubtitle(account ? account->name : QString());
}

void CTAmountEditorViewController::accountDidSelect(const std::shared_ptr<Account>& account)
{
    setAccount(account);
}

void CTAmountEditorViewController::getDefaultAccount()
{
    setActivityIndicatorVisible(true);
    // Asks for page 1 with no keyword and takes its first account. The choice is tested again when
    // the answer arrives, because the user may have picked an account while the request was
    // running.
    viewModel_->getAccountWithType(
        layout_.defaultAccountType, layout_.defaultAccountPriority, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            setActivityIndicatorVisible(false);
            // A failure says nothing: the account can still be picked from its row.
            if (!error && !accounts.isEmpty() && !selectedAccount_)
                setAccount(accounts.first());
        }));
}

void CTAmountEditorViewController::openAccountPicker()
{
    SelectResourceOptions options;
    options.searchable = true;
    // 0 stands for no selection.
    options.selectedID = selectedAccount_ ? selectedAccount_->ID : 0;
    TableSelectViewControllerDelegate answers;
    // The picker holds this callback, so the editor is tracked by a QPointer and a choice made
    // after it is gone is ignored, as is an item that is not an Account.
    QPointer<CTAmountEditorViewController> self(this);
    answers.didSelectResource = [self](TableSelectViewController*, const PickerItem& resource) {
        if (self) {
            if (const auto account = resource.as<Account>())
                self->setAccount(account);
        }
    };
    Router::gotoSelectResource(this, layout_.accountSelectType, options, answers);
}

void CTAmountEditorViewController::answer(const QString& name, const QVariantMap& userInfo)
{
    postAnswer(name, userInfo);
    closeEditor();
}

// --- The table -----------------------------------------------------------------------------------

int CTAmountEditorViewController::numberOfSections(TableView*)
{
    return 2;
}

int CTAmountEditorViewController::numberOfRowsInSection(TableView*, int section)
{
    // Section 0 holds the editor's rows, section 1 just the Remove row.
    return section == 0 ? int(rows_.size()) : 1;
}

TableViewCell* CTAmountEditorViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == 1)
        return cellDelete_;
    // The same cell objects are returned on each reload, so what was typed into the amount field
    // is not lost. An index out of range gives null.
    return rows_.value(indexPath.row);
}

int CTAmountEditorViewController::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    // One height serves all rows, the Remove row included.
    return layout_.rowHeight;
}

QWidget* CTAmountEditorViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    // The second section gets a header without text, which acts as the gap above the Remove row.
    header->configureHeaderTitle(section == 0 ? text(layout_.headerKey) : QString());
    return header;
}

int CTAmountEditorViewController::heightForHeaderInSection(TableView*, int section)
{
    return section == 0 ? kHeaderHeight : kGapHeight;
}

void CTAmountEditorViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselecting comes first because remove() may close the editor.
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == 1) {
        remove();
        return;
    }
    // The row is recognised by its cell, as its position depends on the layout: the account row is
    // at index 2 with a unit row and at 1 without. The null test matters too: with no account row,
    // an index out of range would otherwise compare null with null and open the picker.
    const TableViewCell* row = rows_.value(indexPath.row);
    if (row && row == cellAccount_)
        openAccountPicker();
}
