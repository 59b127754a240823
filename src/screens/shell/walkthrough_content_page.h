#pragma once

#include "platform/ui/view_controller.h"

class LKLabel;

namespace platform::ui {
class ImageView;
}

// One page of a walkthrough: a picture, a header and a line below it, filled when the page loads
// from its `index` (set before it loads) by `fill`.
class WalkthroughContentPage : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit WalkthroughContentPage(QWidget* parent = nullptr);

    qint64 index = 0;

    LKLabel* headerLabel() const { return lblHeader_; }
    LKLabel* bottomLabel() const { return lblBottom_; }
    platform::ui::ImageView* imageView() const { return imgView_; }

protected:
    void viewDidLoad() override;
    // Sets the texts and picture for `index`.
    virtual void fill() = 0;
    void setContent(const QString& header, const QString& bottom, const QString& image);

private:
    LKLabel* lblHeader_ = nullptr;
    LKLabel* lblBottom_ = nullptr;
    platform::ui::ImageView* imgView_ = nullptr;
};

// A page of the onboarding walkthrough (table "Onboarding"; pictures "img_walkthrough_1" to 3;
// any index but 1 and 2 shows the first page).
class NewWalkthroughContentController : public WalkthroughContentPage {
    Q_OBJECT
public:
    using WalkthroughContentPage::WalkthroughContentPage;

protected:
    void fill() override;
};

// A page of the earlier walkthrough: page index + 1 for index 0 to 2, page 4 otherwise
// (table "Walkthrough"; pictures "Scene 1" to "Scene 4").
class WalkthroughContentController : public WalkthroughContentPage {
    Q_OBJECT
public:
    using WalkthroughContentPage::WalkthroughContentPage;

protected:
    void fill() override;
};
