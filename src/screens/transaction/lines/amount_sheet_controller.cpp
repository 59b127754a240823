/*
 * Base for bottom sheets that edit an amount: it joins a Sheet, its drag and backdrop handling,
 * and the keyboard manager to the life of the screen. The constructor creates the sheet and its
 * handlers, viewDidLoad gives the panel its layout, and viewDidAppear opens it. Closing, moving
 * and dragging are all passed on to the sheet, which therefore holds the position.
 */
#include "screens/transaction/lines/amount_sheet_controller.h"

#include "components/lk_label.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "utils/constants_layout.h"

#include <QVBoxLayout>

AmountSheetController::AmountSheetController(const Metrics& metrics, QWidget* parent)
    : BaseViewController(parent)
    , style_(platform::ui::SheetStyle::amount(metrics.hiddenOffset, metrics.closeDistance, metrics.upperMargin,
                                              metrics.returnMs))
    , keyboard_(metrics.keyboard)
    , sheet_(new platform::ui::Sheet(this, style_))
{
    sheet_->backdrop()->setObjectName(QStringLiteral("vCancel"));
    sheet_->panel()->setObjectName(QStringLiteral("vMain"));
    sheet_->setBackdropTapHandler([this] { backdropTapped(); });
    // A closing drag takes its duration from the style, while other callers of closeView give
    // their own.
    sheet_->setDragCloseHandler([this] { closeView(style_.drag.closeMs); });
}

void AmountSheetController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setAttribute(Qt::WA_TranslucentBackground);
    sheetLayout_ = new QVBoxLayout(sheet_->panel());
    // The bottom 10 points lie below the screen's edge at rest.
    sheetLayout_->setContentsMargins(kPadding, kPadding, kPadding, kPadding - style_.restOffset);
    sheetLayout_->setSpacing(kPaddingSmall);
}

platform::ui::TextField* AmountSheetController::makeAmountField(const QString& name, std::function<void()> changed,
                                                               int maxLength)
{
    // The field belongs to the panel but is not put in its layout; the caller has to place it.
    auto* field = new platform::ui::TextField(sheet_->panel());
    field->setObjectName(name);
    field->setFrame(false);
    field->setFont(LKLabelStyle::forSizeCode(2).font);
    field->setShouldChangeCharacters([field, maxLength](int location, int length, const QString& replacement) {
        // The field's text is read at each change, so the length limit is measured against what
        // stands there before the insertion.
        return AmountInput::acceptsChange(field->text(), location, length, replacement, maxLength);
    });
    // textEdited is not emitted by setText, so a callback may write the regrouped text back
    // without calling itself again. An empty callback is allowed.
    connect(field, &QLineEdit::textEdited, this, [changed = std::move(changed)] {
        if (changed)
            changed();
    });
    connect(field, &QLineEdit::returnPressed, this, [this, field] {
        field->clearFocus();
        // Return ends the editing and makes the sheet draggable again.
        setPanEnabled(true);
    });
    return field;
}

void AmountSheetController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // A sheet that handles the keyboard on its own leaves the shared manager alone, both here and
    // on disappearing; otherwise the manager is on only between these two calls.
    if (keyboard_ != KeyboardUse::Own)
        platform::ui::KeyboardManager::shared().enableWithoutToolbar(
            kKeyboardDistance, keyboard_ == KeyboardUse::ManagerEndingEditingOnTouchOutside);
}

void AmountSheetController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    if (keyboard_ != KeyboardUse::Own)
        platform::ui::KeyboardManager::shared().setEnable(false);
}

void AmountSheetController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    sheet_->open();
}

void AmountSheetController::closeView(int ms, std::function<void()> then)
{
    sheet_->closeAndDismiss(this, ms, false, std::move(then));
}

void AmountSheetController::moveSheet(double offset, int ms, std::function<void()> completion)
{
    sheet_->moveTo(offset, ms, std::move(completion));
}

void AmountSheetController::gestureMove(double y, bool ended)
{
    sheet_->drag(y, ended);
}
