#pragma once

#include "screens/shell/walkthrough_pager.h"

class LKButton;

// The earlier walkthrough: four swipeable introduction pages and one sign-in button that works
// on every page. It records that the walkthrough has been seen and makes the start-up screen the
// window's root, marked as coming from the walkthrough.
class WalkthroughController : public WalkthroughPager {
    Q_OBJECT
public:
    static constexpr int kPageCount = 4;

    explicit WalkthroughController(QWidget* parent = nullptr);

    LKButton* btnSignIn() const { return btnSignIn_; }
    void signInAction();

    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

protected:
    void viewDidLoad() override;
    platform::ui::ViewController* viewControllerAt(int index) override;

private:
    LKButton* btnSignIn_ = nullptr;
};
