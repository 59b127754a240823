/*
 * Builds the walkthrough's bottom bar and keeps `currentIndex_`, the two buttons and the page on
 * screen in step. The buttons set the index first and then ask the pager to show that page. A
 * swipe runs the other way: the pager reports the end of its animation, and the index follows the
 * page it shows. Both paths go through setCurrentIndex, which refreshes the buttons, so setupView
 * must have made them before an index is set.
 */
#include "screens/shell/new_walkthrough_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "screens/shell/router.h"
#include "screens/shell/walkthrough_content_page.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The bar's bottom margin from the start; setupView replaces it with kTabletIndicatorBottom on a
// tablet.
constexpr int kPhoneIndicatorBottom = 24;
}  // namespace

NewWalkthroughController::NewWalkthroughController(QWidget* parent)
    : WalkthroughPager(parent)
{
    setObjectName(QStringLiteral("NewWalkthroughController"));
}

void NewWalkthroughController::viewDidLoad()
{
    WalkthroughPager::viewDidLoad();
    setupView();
}

platform::ui::ViewController* NewWalkthroughController::viewControllerAt(int index)
{
    return makePage<NewWalkthroughContentController>(index);
}

void NewWalkthroughController::setupView()
{
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pageControlView"));
    pageControlView_ = new QHBoxLayout(bottom);
    pageControlView_->setContentsMargins(24, 8, 24, kPhoneIndicatorBottom);
    skipButton_ = new QPushButton(platform::localized("Skip", "Onboarding"), bottom);
    skipButton_->setObjectName(QStringLiteral("skipButton"));
    skipButton_->setFlat(true);
    skipButton_->setCursor(Qt::PointingHandCursor);
    skipButton_->setFont(UIFontExt::customMediumFont(16));
    KitStyles::flatButton(skipButton_, {.titleColor = UIColorExt::mediumGreyColor(),
                                        .extra = QStringLiteral("padding: 8px 0; text-align: left;")});
    skipButton_->setMinimumWidth(96);
    // "Skip" is hidden on the last page. Keeping its place while hidden stops the two stretches
    // from sharing out its width, which would shift the page control to the left.
    QSizePolicy keepPlace = skipButton_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    skipButton_->setSizePolicy(keepPlace);
    connect(skipButton_, &QPushButton::clicked, this, &NewWalkthroughController::skipButtonAction);
    nextButton_ = LKButton::initWithTitle(platform::localized("Next", "Onboarding"), UIColorExt::blueColor(), [this] { nextButtonAction(); });
    nextButton_->setParent(bottom);
    nextButton_->setObjectName(QStringLiteral("nextButton"));
    nextButton_->setMinimumWidth(96);
    pageControlView_->addWidget(skipButton_);
    pageControlView_->addStretch(1);
    pageControlView_->addWidget(pageControl());
    pageControlView_->addStretch(1);
    pageControlView_->addWidget(nextButton_);
    rootLayout()->addWidget(bottom);

    // kLastPage is an index counted from 0, so the number of pages is one more: 2 + 1 = 3.
    setupPages(kLastPage + 1);
    if (platform::Screen::main().isTablet())
        pageControlView_->setContentsMargins(24, 8, 24, kTabletIndicatorBottom);
}

int NewWalkthroughController::pageControlViewBottom() const
{
    // 0 until setupView has made the bar, then 24 on a phone or 48 on a tablet.
    return pageControlView_ ? pageControlView_->contentsMargins().bottom() : 0;
}

void NewWalkthroughController::setCurrentIndex(int index)
{
    // Stored as given, so callers keep it within 0 to kLastPage. Neither the pager nor the page
    // control is moved from here.
    currentIndex_ = index;
    updateUI();
}

void NewWalkthroughController::updateUI()
{
    skipButton_->setVisible(currentIndex_ != kLastPage);
    nextButton_->setText(platform::localized(currentIndex_ == kLastPage ? "Sign in" : "Next", "Onboarding"));
}

void NewWalkthroughController::nextButtonAction()
{
    // From index 0 this sets 1 and shows page 1; at index 2 there is no next page, so the same
    // button goes on to sign-in.
    if (currentIndex_ != kLastPage) {
        setCurrentIndex(currentIndex_ + 1);
        updateUI();
        showPage(currentIndex_);
        return;
    }
    // The window that leaveWalkthrough returns is the one that gets the sign-on page; for a null
    // one the router looks for a window itself.
    Router::gotoLoginSSOFromWalkthroght(leaveWalkthrough());
}

void NewWalkthroughController::skipButtonAction()
{
    // Goes straight to the last page and stays in the walkthrough, so "Sign in" still has to be
    // pressed to leave it.
    setCurrentIndex(kLastPage);
    updateUI();
    showPage(kLastPage);
}

void NewWalkthroughController::pageViewControllerDidFinishAnimating(platform::ui::PageViewController*, bool,
                                                                    const QList<platform::ui::ViewController*>&, bool)
{
    // The index comes from the page shown, not from the `finished` and `completed` arguments. A
    // negative one means there is no page to follow, and the state stays as it was.
    const int index = shownPageIndex(false);
    if (index < 0)
        return;
    pageControl()->setCurrentPage(index);
    setCurrentIndex(index);
}
