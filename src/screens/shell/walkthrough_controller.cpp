/*
 * Adds a bottom strip with the page dots and a sign-in button to the shared pager, then has the
 * pager build its pages through `viewControllerAt`. Swipes move the dots, and signing in leaves
 * the walkthrough for the start-up screen.
 */
#include "screens/shell/walkthrough_controller.h"

#include "components/lk_button.h"
#include "platform/localization.h"
#include "screens/shell/router.h"
#include "screens/shell/walkthrough_content_page.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

WalkthroughController::WalkthroughController(QWidget* parent)
    : WalkthroughPager(parent)
{
    setObjectName(QStringLiteral("WalkthroughController"));
}

void WalkthroughController::viewDidLoad()
{
    WalkthroughPager::viewDidLoad();
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomView"));
    auto* column = new QVBoxLayout(bottom);
    column->setContentsMargins(24, 8, 24, 32);
    column->setSpacing(16);
    // The pager created the dots as its own child without placing them; adding them here moves
    // them into the strip.
    column->addWidget(pageControl(), 0, Qt::AlignHCenter);
    btnSignIn_ = LKButton::initWithTitle(
        platform::Localization::shared().localized(QStringLiteral("Sign in"), QStringLiteral("Onboarding")),
        UIColorExt::blueColor(), [this] { signInAction(); });
    btnSignIn_->setParent(bottom);
    btnSignIn_->setObjectName(QStringLiteral("btnSignIn"));
    btnSignIn_->setMinimumHeight(44);
    column->addWidget(btnSignIn_);
    // The page area above has the stretch, so this strip takes just the height it needs.
    rootLayout()->addWidget(bottom);
    setupPages(kPageCount);
}

platform::ui::ViewController* WalkthroughController::viewControllerAt(int index)
{
    return makePage<WalkthroughContentController>(index);
}

void WalkthroughController::signInAction()
{
    // `leaveWalkthrough` is an argument, so it completes before the router is called: the seen
    // flag is stored and this screen hidden by then.
    Router::gotoStartUpScreen(true, leaveWalkthrough());
}

void WalkthroughController::pageViewControllerDidFinishAnimating(platform::ui::PageViewController*, bool,
                                                                 const QList<platform::ui::ViewController*>&, bool)
{
    // The callback's flags are ignored and the pager is asked what it shows now. An answer of -1
    // leaves the dots where they were.
    const int index = shownPageIndex(true);
    if (index >= 0)
        pageControl()->setCurrentPage(index);
}
