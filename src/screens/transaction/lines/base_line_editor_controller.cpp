/*
 * Runs a screen that edits a list of lines held as shared pointers, from building its widgets to
 * handing the result back. buildEditor has to run before anything that touches the table or the
 * labels, since those pointers are null until then. Changes go into products_ or its lines first
 * and the table catches up by a reload, posted to the main queue for added and removed lines and
 * immediate for a new tax. Saving passes from addAction through the subclass's isValidForSave to
 * reportOfSave, whose returned function is the completion of the dismissal.
 */
#include "screens/transaction/lines/base_line_editor_controller.h"

#include "components/kit_styles.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::AlertAction;
using platform::ui::AlertController;
using platform::ui::IndexPath;
using platform::ui::TableView;

BaseLineEditorController::BaseLineEditorController(const Texts& texts, QWidget* parent)
    : BaseViewController(parent)
    , texts_(texts)
{
}

void BaseLineEditorController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    platform::ui::KeyboardManager::shared().enableWithoutToolbar(kKeyboardDistance, true);
}

void BaseLineEditorController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

void BaseLineEditorController::buildEditor(const std::function<void(TableView*)>& registerCells)
{
    const QColor ground = UIColorExt::lineGreyColor();
    platform::ui::setBackgroundColor(this, ground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(LinesChrome::makeHeader(this, &titleLabel_, &closeButton_, [this] { closeScreenAction(); }));
    tableview_ = new OtherInfoTableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    platform::ui::setBackgroundColor(tableview_->viewport(), ground);
    column->addWidget(tableview_, 1);
    // initUI creates bottomBar_, so it has to run before the bar is added to the column. The bar
    // goes in after the table, which takes the spare height through its stretch of 1.
    initUI();
    column->addWidget(bottomBar_);
    localization();
    setupTable(registerCells);
}

void BaseLineEditorController::localization()
{
    titleLabel_->setText(platform::localized(texts_.title));
}

void BaseLineEditorController::initUI()
{
    // The bottom bar: 65 points high above a bottom safe area, else 48.
    bottomBar_ = LinesChrome::makeEditorBar(this, texts_.barName, texts_.addName, platform::localized(texts_.addTitle),
                                            &addTitleLabel_, &addButton_, [this] { selectProduct(); },
                                            [this] { addAction(); });
}

void BaseLineEditorController::setupTable(const std::function<void(TableView*)>& registerCells)
{
    // The rows are registered before the data source is set, so the table knows them by the time
    // it can ask for one.
    registerCells(tableview_);
    tableview_->setEstimatedRowHeight(44);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void BaseLineEditorController::closeScreenAction()
{
    dismissViewController(true);
}

void BaseLineEditorController::addAction()
{
    // A second press that arrives before the posted dismissal has run is ignored.
    if (saving_)
        return;
    // What is still being typed is committed first, so the check sees it.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    if (!isValidForSave())
        return;
    // Set only once the check has passed, so a refused save leaves the button working.
    saving_ = true;
    QPointer<BaseLineEditorController> self(this);
    // reportOfSave is called while the controller still exists, and the function it returns runs
    // later as the completion. delegate_ is a QPointer, so a delegate destroyed by now arrives as
    // null.
    platform::MainQueue::after(0, this, [self] {
        if (self)
            self->dismissViewController(true, self->reportOfSave(self->delegate_.data()));
    });
}

// Null for an index outside the list, which callers use as their range check: with three lines, 0
// to 2 give a line, while -1 and 3 give null.
std::shared_ptr<TransItem> BaseLineEditorController::lineAt(int index) const
{
    return index >= 0 && index < products_.size() ? products_.at(index) : nullptr;
}

// The list is read when the posted block runs, not when it is posted, so later changes are
// included. With four lines by then, the scroll goes to row 3; an empty list is not scrolled.
void BaseLineEditorController::reloadOnMainQueue(bool scrollToBottom)
{
    QPointer<BaseLineEditorController> self(this);
    platform::MainQueue::after(0, this, [self, scrollToBottom] {
        if (!self)
            return;
        self->tableview_->reloadData();
        if (scrollToBottom && !self->products_.isEmpty())
            self->tableview_->scrollToRow(IndexPath::forRow(int(self->products_.size()) - 1, 0),
                                          TableView::ScrollPosition::Bottom);
    });
}

void BaseLineEditorController::appendLine(const std::shared_ptr<TransItem>& line)
{
    products_.append(line);
    reloadOnMainQueue(true);
}

void BaseLineEditorController::remeasureRows()
{
    if (auto* table = qobject_cast<OtherInfoTableView*>(tableview_))
        table->remeasureRows();
}

void BaseLineEditorController::pickTaxForLine(int index)
{
    const auto line = lineAt(index);
    if (!line)
        return;
    // The picker's answer carries only a tax, so the line it belongs to is remembered here for
    // selectTax.
    currentProductIndex_ = index;
    const auto& pick = LinesHooks::shared().taxPicker;
    if (!pick)
        return;
    pick(this, line->tax, this);
}

// The remembered index is looked up again, and an answer for an index no longer in the list is
// dropped. A null tax clears the line's tax, which is how deletedTax works.
void BaseLineEditorController::selectTax(const std::shared_ptr<TransTax>& tax)
{
    const auto current = lineAt(currentProductIndex_);
    if (!current)
        return;
    current->tax = tax;
    tableview_->reloadData();
}

void BaseLineEditorController::deletedTax()
{
    selectTax(nullptr);
}

void BaseLineEditorController::confirmRemoval(int index)
{
    const auto line = lineAt(index);
    if (!line)
        return;
    // The alert's action holds the line itself rather than its index, so a list that changes while
    // the question is open cannot make it remove a different line.
    QPointer<BaseLineEditorController> self(this);
    // Cancel is the alert's cancel button (emphasised, on the left); Remove is a plain action.
    auto* alert = new AlertController(platform::localized(texts_.removeTitle), platform::localized(texts_.removeMessage),
                                      AlertController::Style::Alert, KitStyles::alert());
    alert->addAction({platform::localized(QStringLiteral("Common-Cancel")), AlertAction::Style::Cancel, {}});
    alert->addAction({platform::localized(QStringLiteral("Common-Remove")), AlertAction::Style::Default, [self, line] {
                          if (self)
                              self->removeThisItem(line);
                      }});
    presentViewController(alert, true);
}

// Shared pointers compare by the object they point to, so two lines with equal contents stay
// distinct. A line that is no longer in the list changes nothing.
void BaseLineEditorController::removeThisItem(const std::shared_ptr<TransItem>& line)
{
    products_.removeOne(line);
    reloadOnMainQueue(false);
}

int BaseLineEditorController::numberOfRowsInSection(TableView*, int)
{
    return int(products_.size());
}

int BaseLineEditorController::heightForHeaderInSection(TableView*, int)
{
    // The section's header and footer are a tenth of a point high: less than a whole pixel, so none.
    return 0;
}

int BaseLineEditorController::heightForFooterInSection(TableView*, int)
{
    return 0;
}
