#include "screens/other_info/bottom_sheet_controller.h"

#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "utils/helpers.h"

#include <QMouseEvent>
#include <QPointer>

#include <utility>

BottomSheetController::BottomSheetController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void BottomSheetController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setAttribute(Qt::WA_TranslucentBackground, true);
    cancelView_ = new QWidget(this);
    cancelView_->setObjectName(QStringLiteral("cancelView"));
    cancelView_->setAttribute(Qt::WA_StyledBackground, true);
    cancelView_->setStyleSheet(QStringLiteral("#cancelView { background: %1; }").arg(QColor(Qt::black).name()));
    platform::ui::Animation::setOpacity(cancelView_, 0);
    cancelView_->installEventFilter(this);
    mainView_ = new QWidget(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    mainView_->setAttribute(Qt::WA_StyledBackground, true);
    mainView_->setStyleSheet(QStringLiteral("#mainView { background: %1; border-top-left-radius: 12px; "
                                            "border-top-right-radius: 12px; }")
                                 .arg(QColor(Qt::white).name()));
    mainView_->installEventFilter(this);
    panelTop_ = screenHeight();
    panelHeight_ = 0;
}

int BottomSheetController::screenHeight() const
{
    return height() > 0 ? height() : platform::Screen::main().height();
}

void BottomSheetController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    if (!cancelView_)
        return;
    cancelView_->setGeometry(rect());
    mainView_->setGeometry(0, panelTop_, width(), panelHeight_);
}

void BottomSheetController::placePanel(int top, int height, int ms, std::function<void()> completion)
{
    panelHeight_ = height;
    if (mainView_)
        mainView_->resize(width(), height);
    placePanelTop(top, ms, std::move(completion));
}

void BottomSheetController::placePanelTop(int top, int ms, std::function<void()> completion)
{
    panelTop_ = top;
    if (!mainView_)
        return;
    mainView_->resize(width(), panelHeight_);
    // What the slide under way (the sheet rising, say) was to do at its end is done when the
    // panel is in its new place: the new placement replaces the slide, not its follow-up.
    std::function<void()> pending = std::exchange(slideDone_, {});
    if (ms <= 0) {
        // The slide would carry the panel back to where it was headed: placing it at once ends it.
        platform::ui::Animation::setPosition(mainView_, QPoint(0, top));
        if (pending)
            pending();
        if (completion)
            completion();
        return;
    }
    slideDone_ = [pending = std::move(pending), completion = std::move(completion)] {
        if (pending)
            pending();
        if (completion)
            completion();
    };
    platform::ui::Animation::slide(mainView_, QPoint(0, top), ms, platform::ui::guarded(this, [this] {
                                       if (auto done = std::exchange(slideDone_, {}))
                                           done();
                                   }));
}

void BottomSheetController::closeView(int ms, std::function<void()> then)
{
    if (closing_)
        return;
    closing_ = true;
    slideDone_ = nullptr;  // the sheet leaves: nothing its rise was to do is done now
    platform::ui::Animation::fade(cancelView_, 0, ms);
    // The sheet stays alive until its follow-up has run: the presentation keeps it until the
    // dismissal completes.
    placePanelTop(screenHeight(), ms, [this, then = std::move(then)] {
        dismissViewController(false, then);
    });
}

bool BottomSheetController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cancelView_ && event->type() == QEvent::MouseButtonRelease && !closing_) {
        backdropTapped();
        return true;
    }
    if (watched == mainView_ && !closing_) {
        // Only the three mouse events are QMouseEvents: the panel also gets resizes, paints...
        const auto globalY = [event] { return int(static_cast<QMouseEvent*>(event)->globalPosition().y()); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            dragging_ = true;
            dragStartY_ = globalY();
            break;
        case QEvent::MouseMove:
            if (dragging_)
                panelDragged(globalY() - dragStartY_, false);
            break;
        case QEvent::MouseButtonRelease:
            if (dragging_) {
                dragging_ = false;
                panelDragged(globalY() - dragStartY_, true);
            }
            break;
        default:
            break;
        }
    }
    return BaseViewController::eventFilter(watched, event);
}

void BottomSheetController::fitPanelToContent()
{
    mainView_->adjustSize();
    placePanel(screenHeight(), mainView_->sizeHint().height());
}

int BottomSheetController::bottomOpenTop() const
{
    return screenHeight() - panelHeight_ - kBottomOpenOffset;
}

void BottomSheetController::slideInFromBottom(int ms)
{
    placePanelTop(bottomOpenTop(), ms, platform::ui::guarded(this, [this] {
                      platform::ui::Animation::setOpacity(cancelView_, kBackdropAlpha);
                  }));
}

void BottomSheetController::dragBottomSheet(int translation, bool ended, int releaseMs)
{
    if (translation >= kBottomCloseDrag) {
        closeView(200);
        return;
    }
    if (-translation > screenHeight() - int(Helpers::getTopPadding()) - 240)
        placePanelTop(bottomOpenTop(), 300);
    else if (ended)
        placePanelTop(bottomOpenTop(), releaseMs);
    else
        placePanelTop(bottomOpenTop() + translation);
}
