#include "screens/pickers/pull_up_sheet_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/layer.h"
#include "screens/pickers/panel_drag.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::Animation;

namespace {

constexpr int kHeaderHeight = 56;
constexpr int kCloseDragDistance = 150;
constexpr int kTopLimit = 20;

}  // namespace

PullUpSheetController::PullUpSheetController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

double PullUpSheetController::screenHeight() const
{
    return platform::Screen::main().height();
}

void PullUpSheetController::viewDidLoad()
{
    BaseViewController::viewDidLoad();

    cancelView_ = PanelDrag::makeBackdrop(this);

    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    mainView_->setAutoFillBackground(true);
    QPalette white = mainView_->palette();
    white.setColor(QPalette::Window, Qt::white);
    mainView_->setPalette(white);
    platform::ui::Layer::of(mainView_)->setCornerRadius(12);
    QPointer<PullUpSheetController> self(this);
    PanelDrag::follow(mainView_, [self](double translation, bool ended) {
        if (self)
            self->panGestureView(translation, ended);
    });

    auto* column = new QVBoxLayout(mainView_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(mainView_);
    header->setFixedHeight(kHeaderHeight);
    auto* headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(kPadding, 0, kPaddingSmall, 0);
    headerLine->setSpacing(kPaddingSmall);
    titleLabel_ = new LKLabel(header, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(titleObjectName());
    titleLabel_->setWordWrap(false);
    loadingActivity_ = new platform::ui::ActivityIndicator(header);
    loadingActivity_->setObjectName(QStringLiteral("loadingActivity"));
    loadingActivity_->setHidesWhenStopped(true);
    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    close->setIconSize(QSize(20, 20));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, this, [this] { closeButtonAction(); });
    closeButton_ = close;
    headerLine->addWidget(titleLabel_, 1);
    headerLine->addWidget(loadingActivity_);
    headerLine->addWidget(close);
    column->addWidget(header);

    tableView_ = new platform::ui::TableView(mainView_);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setEstimatedRowHeight(44);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->addLoadMore([self] {
        if (self)
            self->loadMore();
    });
    column->addWidget(tableView_, 1);

    // Parked below the screen until the sheet has appeared.
    topPadding_ = Helpers::getTopPadding();
    heighOfMainView_ = kInitialPanelHeight;
    height_ = kInitialPanelHeight;
    top_ = int(screenHeight());
    placePanel();
}

int PullUpSheetController::heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&)
{
    return kRowHeight;
}

void PullUpSheetController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    if (cancelView_)
        placePanel();
}

void PullUpSheetController::placePanel()
{
    cancelView_->setGeometry(rect());
    mainView_->setGeometry(0, top_, width(), height_);
    mainView_->raise();
}

void PullUpSheetController::animatePanel(int ms, std::function<void()> completion)
{
    const QRect from = mainView_->geometry();
    const QRect to(0, top_, width(), height_);
    QPointer<QWidget> panel(mainView_);
    Animation::animate(
        mainView_, "panel", ms,
        [panel, from, to](double t) {
            if (!panel)
                return;
            panel->setGeometry(0, int(from.y() + (to.y() - from.y()) * t), to.width(),
                               int(from.height() + (to.height() - from.height()) * t));
        },
        std::move(completion));
}

void PullUpSheetController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (leaving_)
        return;
    top_ = int(screenHeight() - heighOfMainView_);
    currentTopMain_ = top_;
    QPointer<PullUpSheetController> self(this);
    animatePanel(kSlideInMs, [self] {
        if (self)
            Animation::setOpacity(self->cancelView_, kBackdropAlpha);
    });
}

void PullUpSheetController::updateConstraintTable()
{
    if (!mainView_ || leaving_)
        return;
    const double h = screenHeight();
    const double content = numberOfRows() * kRowHeight + fitContentExtra();
    if (content > h) {
        currentTopMain_ = topPadding_;
        height_ = int(h - topPadding_);
        top_ = int(topPadding_);
        heighOfMainView_ = h;
    } else {
        heighOfMainView_ = content;
        currentTopMain_ = h - content;
        height_ = int(content);
        top_ = int(currentTopMain_);
    }
    animatePanel(kFitMs);
}

void PullUpSheetController::updateConstraintTopMainView()
{
    const double h = screenHeight();
    const double content = numberOfRows() * kRowHeight + snapContentExtra();
    currentTopMain_ = content > h ? topPadding_ : h - heighOfMainView_;
    top_ = int(currentTopMain_);
    animatePanel(kFitMs);
}

void PullUpSheetController::panGestureView(double translation, bool ended)
{
    if (leaving_)
        return;
    const double h = screenHeight();
    const double newTop = currentTopMain_ + translation;
    if (newTop >= h - kCloseDragDistance)
        closeView(kDragCloseMs);
    else if (newTop <= kTopLimit || ended)
        updateConstraintTopMainView();
    else {
        top_ = int(newTop);
        placePanel();
    }
}

void PullUpSheetController::closeButtonAction()
{
    closeView(kCloseMs);
}

void PullUpSheetController::closeView(int ms)
{
    if (leaving_)
        return;
    leaving_ = true;
    top_ = int(screenHeight());
    Animation::fade(cancelView_, 0.0, ms);
    QPointer<PullUpSheetController> self(this);
    animatePanel(ms, [self] {
        if (self)
            self->dismissViewController(true);
    });
}

void PullUpSheetController::closeAfterChoice(std::function<void()> tell)
{
    QPointer<PullUpSheetController> self(this);
    platform::MainQueue::after(kChoiceDelayMs, this, [self, tell = std::move(tell)] {
        if (!self || self->leaving_)
            return;
        self->leaving_ = true;
        self->top_ = int(self->screenHeight());
        Animation::fade(self->cancelView_, 0.0, kChoiceCloseMs);
        self->animatePanel(kChoiceCloseMs, [self, tell] {
            if (self)
                self->dismissViewController(false, tell);
        });
    });
}

void PullUpSheetController::setLoadMoreEnabled(bool enabled)
{
    tableView_->setLoadMoreEnabled(enabled);
}

void PullUpSheetController::stopLoadMore()
{
    if (auto* control = tableView_->loadMoreControl())
        control->stopAnimating();
}
