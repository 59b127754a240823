/*
 * Builds the rows, closing paths and keyboard handling shared by sheets that edit one amount. Each
 * build helper appends to the same sheetLayout, so a subclass calls them in the order its rows
 * should stand. The keyboard mode given to the constructor decides two things that have to agree:
 * what the base class is told through its metrics, and whether this class puts up its own keyboard
 * observers on appearing. Keyboard moves and the account picker finish later, so their callbacks
 * hold the sheet through a QPointer and do nothing once it is gone.
 */
#include "screens/transaction/table/table_amount_sheet_controller.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/select_type.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/keyboard_manager.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/sheet_rows.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sheet's offset at rest, also added to the keyboard height so the raised sheet keeps the same
// relation to the keyboard's edge: a height of 300 gives 290, and hiding the keyboard returns the
// sheet to -10.
constexpr int kRestOffset = -10;
constexpr int kKeyboardMs = 500;

// The table forms' sheets keep editing on a touch outside the field; the withholding sheet moves
// itself above the keyboard.
AmountSheetController::Metrics withKeyboard(AmountSheetController::Metrics metrics,
                                            TableAmountSheetController::Keyboard keyboard)
{
    // Whatever is not Manager becomes Own, the same split that viewWillAppear makes. A mode added
    // to the enum would get observers there, while viewDidDisappear takes them down for RaisePanel
    // alone.
    metrics.keyboard = keyboard == TableAmountSheetController::Keyboard::Manager
                           ? AmountSheetController::KeyboardUse::Manager
                           : AmountSheetController::KeyboardUse::Own;
    return metrics;
}

}  // namespace

// The base class needs the keyboard mode while it is constructed, so it goes in through a changed
// copy of the metrics; keyboard_ keeps it for the appear and disappear hooks.
TableAmountSheetController::TableAmountSheetController(const Metrics& metrics, Keyboard keyboard, QWidget* parent)
    : AmountSheetController(withKeyboard(metrics, keyboard), parent)
    , keyboard_(keyboard)
{
}

// The three title bar members are null until this has run, so a subclass calls it before it sets
// their texts or visibility.
void TableAmountSheetController::buildTitleBar(const QString& titleName, std::function<void()> onDelete,
                                               std::function<void()> onAdd)
{
    QWidget* sheet = vMain();
    QHBoxLayout* bar = SheetRows::titleBar(sheet, &titleLabel_, titleName);
    deleteButton_ = SheetRows::deleteButton(sheet, QStringLiteral("deleteButton"), std::move(onDelete));
    bar->addWidget(deleteButton_);
    addButton_ = LinesChrome::makePrimaryButton(sheet, QStringLiteral("addButton"), QString(), std::move(onAdd));
    addButton_->setMinimumWidth(80);
    bar->addWidget(addButton_);
    sheetLayout()->addLayout(bar);
}

// The value label is returned and the caption label comes back through `caption`. The caption's
// object name is derived from the row's: "accountRow" gives "accountRowTitle".
LKLabel* TableAmountSheetController::addChoiceRow(const QString& rowName, LKLabel** caption, const QString& valueName,
                                                  std::function<void()> tapped)
{
    QWidget* sheet = vMain();
    LKLabel* value = LinesChrome::makeLabel(sheet, valueName, 2, LinesChrome::darkText());
    sheetLayout()->addWidget(
        SheetRows::captionRow(sheet, rowName, caption, rowName + QStringLiteral("Title"), value, std::move(tapped)));
    return value;
}

void TableAmountSheetController::endEditing()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TableAmountSheetController::closeAppAction()
{
    closeView(500);
}

void TableAmountSheetController::closeAndAnswer(std::function<void()> answer)
{
    // The answer runs after the sheet has gone, so it should capture what it needs by value and
    // not through the sheet.
    closeView(300, std::move(answer));
}

void TableAmountSheetController::presentAccountPicker(qint64 selectType, qint64 selectedID,
                                                      std::function<void(const std::shared_ptr<Account>&)> picked)
{
    QPointer<TableAmountSheetController> self(this);
    platform::MainQueue::after(0, this, [self, selectType, selectedID, picked = std::move(picked)] {
        if (!self)
            return;
        SelectResourceOptions options;
        options.popup = true;
        options.searchable = true;
        options.header = false;
        options.multipleSelect = false;
        options.selectedID = selectedID;
        TableSelectViewControllerDelegate answers;
        // This callback outlives the queued lambda, so it takes its own copy of `picked`. Because
        // `picked` runs only while the sheet exists, a subclass may capture its own `this` in it.
        answers.didSelectResource = [self, picked](TableSelectViewController*, const PickerItem& resource) {
            if (!self)
                return;
            // A resource that is not an account is ignored, and the sheet keeps the account it
            // had.
            if (auto account = resource.as<Account>())
                picked(account);
        };
        Router::gotoSelectResource(self, selectType, options, answers);
    });
}

void TableAmountSheetController::viewWillAppear(bool animated)
{
    AmountSheetController::viewWillAppear(animated);
    if (keyboard_ == Keyboard::Manager)
        return;
    using platform::ui::KeyboardManager;
    // A sheet can appear more than once. Dropping the earlier registration first leaves one pair
    // of handlers, where otherwise each appearance would add another and move the sheet
    // repeatedly.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    KeyboardManager::observe(this, [this](int height) { keyboardWillShow(height); }, [this] { keyboardWillHide(); });
}

void TableAmountSheetController::viewDidDisappear(bool animated)
{
    AmountSheetController::viewDidDisappear(animated);
    // In Manager mode viewWillAppear registers nothing, so there is nothing to take down here.
    if (keyboard_ == Keyboard::RaisePanel)
        platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TableAmountSheetController::keyboardWillShow(int height)
{
    QPointer<TableAmountSheetController> self(this);
    // The drag is switched off when the move has ended, not when it starts; keyboardWillHide
    // switches it on again in the same way, once the sheet is back at rest.
    moveSheet(height + kRestOffset, kKeyboardMs, [self] {
        if (self)
            self->setPanEnabled(false);
    });
}

void TableAmountSheetController::keyboardWillHide()
{
    QPointer<TableAmountSheetController> self(this);
    moveSheet(kRestOffset, kKeyboardMs, [self] {
        if (self)
            self->setPanEnabled(true);
    });
}
