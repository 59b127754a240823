#pragma once

#include "platform/ui/view_controller.h"

class LKLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace platform::ui {
class ImageView;
}

// One page of a walkthrough: a picture, a headline and a sentence below it, set up when the page
// loads from its `index` (set before it loads; a later change does not change the page) by
// `setupView`, which also fits the page to the screen.
class WalkthroughContentPage : public platform::ui::ViewController {
    Q_OBJECT
public:
    // The page's top spacings above the picture, the headline and the sentence.
    static constexpr int kTopPhoto = 48;
    static constexpr int kTopTitle = 24;
    static constexpr int kTopDescription = 12;

    explicit WalkthroughContentPage(QWidget* parent = nullptr);

    qint64 index = 0;

    LKLabel* headerLabel() const { return headerLabel_; }
    LKLabel* bottomLabel() const { return bottomLabel_; }
    platform::ui::ImageView* imageView() const { return imageView_; }
    // Whether the headline's font shrinks until the text fits the label's width on one line.
    bool headlineShrinksToFit() const { return headlineShrinksToFit_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // Sets the texts and picture for `index` and the page's metrics.
    virtual void setupView() = 0;
    void setContent(const QString& header, const QString& bottom, const QString& image);
    void setHeadlineShrinksToFit(bool shrinks);
    // The spacing above the picture, the headline and the sentence.
    void setTopSpacings(int photo, int title, int description);
    // The picture's leading and trailing insets.
    void setImageInsets(double leading, double trailing);

private:
    void fitHeadline();

    QVBoxLayout* column_ = nullptr;
    QHBoxLayout* imageRow_ = nullptr;
    LKLabel* headerLabel_ = nullptr;
    LKLabel* bottomLabel_ = nullptr;
    platform::ui::ImageView* imageView_ = nullptr;
    bool headlineShrinksToFit_ = false;
};

// A page of the onboarding walkthrough (table "Onboarding"; pictures "img_walkthrough_1" to 3;
// any index but 1 and 2 shows the first page).
class NewWalkthroughContentController : public WalkthroughContentPage {
    Q_OBJECT
public:
    static constexpr double kImageInset = 24;  // on a 375-point phone

    using WalkthroughContentPage::WalkthroughContentPage;

    double imageViewLeadingConstraint() const { return imageViewLeadingConstraint_; }
    double imageViewTrailingConstraint() const { return imageViewTrailingConstraint_; }

protected:
    void setupView() override;

private:
    double imageViewLeadingConstraint_ = kImageInset;
    double imageViewTrailingConstraint_ = kImageInset;
};

// A page of the earlier walkthrough: page index + 1 for index 0 to 2, page 4 otherwise
// (table "Walkthrough"; pictures "Scene 1" to "Scene 4").
class WalkthroughContentController : public WalkthroughContentPage {
    Q_OBJECT
public:
    // Every top spacing on screens at most 600 points high.
    static constexpr int kSmallScreenTop = 50;

    using WalkthroughContentPage::WalkthroughContentPage;

    int constraintTopPhoto() const { return constraintTopPhoto_; }
    int constraintTopTitle() const { return constraintTopTitle_; }
    int constraintTopDescription() const { return constraintTopDescription_; }

protected:
    void setupView() override;

private:
    int constraintTopPhoto_ = kTopPhoto;
    int constraintTopDescription_ = kTopDescription;
    int constraintTopTitle_ = kTopTitle;
};
