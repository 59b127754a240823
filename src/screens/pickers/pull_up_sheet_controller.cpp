/*
 * Builds the panel shared by the pull-up pickers and computes where it stands on the screen.
 * viewDidLoad parks the panel below the screen, viewDidAppear slides it in, and from then on
 * updateConstraintTable refits it whenever the subclass has new rows. The placement is kept in
 * top_, height_, currentTopMain_ and heighOfMainView_, which animatePanel turns into the offset
 * that the ui::Sheet understands. Both ways out, closeView and closeAfterChoice, end in the
 * sheet's closeAndDismiss, and once the sheet is closing the fitting and opening steps do nothing.
 */
#include "screens/pickers/pull_up_sheet_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHeaderHeight = 56;

}  // namespace

PullUpSheetController::PullUpSheetController(QWidget* parent) : BaseViewController(parent)
{
    // OverFullScreen keeps the opener visible behind the backdrop while the sheet is up.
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

    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    sheet_ = new platform::ui::Sheet(this, platform::ui::SheetStyle::pullUp(), mainView_);
    sheet_->backdrop()->setObjectName(QStringLiteral("cancelView"));
    sheet_->setDragCloseHandler([this] { closeView(sheetStyle().drag.closeMs); });
    sheet_->setSnapBackHandler([this](int) { updateConstraintTopMainView(); });
    // The load-more handler is held by the table, so it reaches the sheet through this guarded
    // pointer and does nothing once the sheet is gone.
    QPointer<PullUpSheetController> self(this);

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
    // heighOfMainView_ is the height that viewDidAppear and the snap back measure the top edge
    // from, while height_ is the height the panel really gets. They start equal and differ once
    // the rows outgrow the screen.
    heighOfMainView_ = kInitialPanelHeight;
    height_ = kInitialPanelHeight;
    top_ = int(screenHeight());
    sheet_->setPanelHeight(height_);
    sheet_->park();
}

int PullUpSheetController::heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&)
{
    return kRowHeight;
}

// The offset is the distance of the panel's bottom edge above the screen's bottom edge. On a
// screen of 800 points, a panel 296 high with its top at 504 gives 800 - 296 - 504 = 0, so it
// stands on the bottom edge. The rest offset is set along with the move so that a later drag
// starts from the new place.
void PullUpSheetController::animatePanel(int ms)
{
    const double offset = screenHeight() - height_ - top_;
    sheet_->setRestOffset(offset);
    sheet_->reframe(offset, height_, ms);
}

void PullUpSheetController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (sheet_->isClosing())
        return;
    // A load may have been answered before the sheet appeared, so the top edge comes from the last
    // fitted height and not from the initial 134 points.
    top_ = int(screenHeight() - heighOfMainView_);
    currentTopMain_ = top_;
    sheet_->setRestOffset(screenHeight() - height_ - top_);
    sheet_->open();
}

// Without an empty view and with the default extra of 56, 5 rows on a screen of 800 points give 5
// * 48 + 56 = 296, so the top edge goes to 504. 20 rows give 1016, more than the screen: the panel
// then starts at topPadding_, fills the rest of the height, and the list scrolls inside it.
void PullUpSheetController::updateConstraintTable()
{
    // Guards a call made before viewDidLoad has built the panel, and a late answer that would pull
    // a leaving panel back.
    if (!mainView_ || sheet_->isClosing())
        return;
    const double h = screenHeight();
    // An empty or error view shown in place of the rows gets the room it needs.
    const LKEmptyView* empty = mainView_->emptyView();
    const int emptyHeight = empty && !empty->isHidden() ? empty->sizeHint().height() : 0;
    const double rows = std::max<double>(numberOfRows() * kRowHeight, emptyHeight);
    const double content = rows + fitContentExtra();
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

// snapContentExtra only helps to decide whether the rows outgrow the screen; the resting place
// itself comes from the last fit. With 5 rows on 800 points the test value is 240 + 86 = 326, and
// the top edge returns to 800 - 296 = 504. The panel's height stays as it was.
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
    sheet_->drag(translation, ended);
}

void PullUpSheetController::closeButtonAction()
{
    closeView(kCloseMs);
}

void PullUpSheetController::closeView(int ms)
{
    sheet_->closeAndDismiss(this, ms, true);
}

// The delay leaves the new radio mark on view before the panel moves. Closing the sheet during
// these 0.4 s cancels the choice, since the closing test then returns without running `tell`. Two
// quick taps queue two calls; the first starts the closing and the second stops at the same test,
// so `tell` runs for one of them.
void PullUpSheetController::closeAfterChoice(std::function<void()> tell)
{
    QPointer<PullUpSheetController> self(this);
    platform::MainQueue::after(kChoiceDelayMs, this, [self, tell = std::move(tell)] {
        if (!self || self->sheet_->isClosing())
            return;
        self->sheet_->closeAndDismiss(self, kChoiceCloseMs, false, tell);
    });
}

void PullUpSheetController::setLoadMoreEnabled(bool enabled)
{
    tableView_->setLoadMoreEnabled(enabled);
}

void PullUpSheetController::stopLoadMore()
{
    // The table may have no load-more control, so the pointer is tested before use.
    if (auto* control = tableView_->loadMoreControl())
        control->stopAnimating();
}
