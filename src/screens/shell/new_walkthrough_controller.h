#pragma once

#include "screens/shell/walkthrough_pager.h"

class LKButton;
class QPushButton;
class QHBoxLayout;

// The onboarding walkthrough, the window's root on a new installation: three swipeable pages
// with "Skip" and "Next", which turns into "Sign in" on the last page. "Sign in" records that
// the walkthrough has been seen and hands the window to the single-sign-on page.
class NewWalkthroughController : public WalkthroughPager {
    Q_OBJECT
public:
    static constexpr int kLastPage = 2;
    static constexpr int kTabletIndicatorBottom = 48;

    explicit NewWalkthroughController(QWidget* parent = nullptr);

    LKButton* nextButton() const { return nextButton_; }
    QPushButton* skipButton() const { return skipButton_; }
    int currentIndex() const { return currentIndex_; }
    // Every change runs updateUI.
    void setCurrentIndex(int index);
    // The distance of the indicator area from the bottom.
    int pageControlViewBottom() const;

    void skipButtonAction();
    void nextButtonAction();
    void updateUI();

    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

protected:
    void viewDidLoad() override;
    platform::ui::ViewController* viewControllerAt(int index) override;

private:
    void setupView();

    LKButton* nextButton_ = nullptr;
    QPushButton* skipButton_ = nullptr;
    QHBoxLayout* pageControlView_ = nullptr;
    int currentIndex_ = 0;
};
