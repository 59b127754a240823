/*
 * Converts the top-and-height geometry that subclasses use into the bottom offsets the sheet
 * takes, and routes the sheet's gestures through overridable methods. The sheet is created in
 * viewDidLoad, so placing, resting and dragging come after it, while a close before it does
 * nothing.
 */
#include "screens/other_info/bottom_sheet_controller.h"

#include "platform/screen.h"
#include "platform/ui/keyboard_manager.h"

#include <utility>

BottomSheetController::BottomSheetController(const platform::ui::SheetStyle& style, QWidget* parent)
    : BaseViewController(parent)
    , style_(style)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void BottomSheetController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setAttribute(Qt::WA_TranslucentBackground, true);
    sheet_ = new platform::ui::Sheet(this, style_);
    sheet_->backdrop()->setObjectName(QStringLiteral("cancelView"));
    sheet_->panel()->setObjectName(QStringLiteral("mainView"));
    sheet_->setBackdropTapHandler([this] { backdropTapped(); });
    sheet_->setDragHandler([this](double translation, bool ended) { panelDragged(int(translation), ended); });
    sheet_->setDragCloseHandler([this] { closeView(style_.drag.closeMs); });
    sheet_->setSnapBackHandler([this](int ms) { snapBack(ms); });
    // Starts as a zero-height panel on the bottom edge: the offset is H - 0 - H = 0.
    placePanel(screenHeight(), 0);
}

void BottomSheetController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (keyboardDistance_ >= 0)
        platform::ui::KeyboardManager::shared().enableWithoutToolbar(keyboardDistance_, true);
}

void BottomSheetController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    if (keyboardDistance_ >= 0)
        platform::ui::KeyboardManager::shared().setEnable(false);
}

int BottomSheetController::screenHeight() const
{
    return height() > 0 ? height() : platform::Screen::main().height();
}

void BottomSheetController::placePanel(int top, int height, int ms, std::function<void()> completion)
{
    // The sheet counts from the bottom edge. On a height of 800, top 300 and height 400 give 100
    // above the edge; top 500 gives -100, the lower 100 points below it.
    sheet_->reframe(screenHeight() - height - top, height, ms, std::move(completion));
}

void BottomSheetController::placePanelTop(int top, int ms, std::function<void()> completion)
{
    placePanel(top, panelHeight(), ms, std::move(completion));
}

void BottomSheetController::setRestingTop(int top)
{
    // Uses the panel's present height, so call it after the height is placed and again when it
    // changes.
    sheet_->setRestOffset(screenHeight() - panelHeight() - top);
}

void BottomSheetController::closeView(int ms, std::function<void()> then)
{
    // A refused close also drops its `then`; it isn't queued behind the running one.
    if (!sheet_ || sheet_->isClosing())
        return;
    sheet_->closeAndDismiss(this, ms, false, std::move(then));
}

void BottomSheetController::closeViewTo(double offset, int ms, bool animated, std::function<void()> then)
{
    if (!sheet_ || sheet_->isClosing())
        return;
    sheet_->closeToAndDismiss(this, offset, ms, animated, std::move(then));
}

void BottomSheetController::panelDragged(int translation, bool ended)
{
    sheet_->drag(translation, ended);
}

void BottomSheetController::snapBack(int ms)
{
    sheet_->settle(ms);
}

void BottomSheetController::fitPanelToContent()
{
    sheet_->panel()->adjustSize();
    // A top equal to the screen height gives an offset of minus the panel's height, just out of
    // sight.
    placePanel(screenHeight(), sheet_->panel()->sizeHint().height());
}

int BottomSheetController::bottomOpenTop() const
{
    return screenHeight() - panelHeight() - style_.restOffset;
}

void BottomSheetController::slideInFromBottom()
{
    sheet_->open();
}
