#pragma once

#include "components/base_view_controller.h"

#include <functional>

class QVBoxLayout;
namespace platform::ui {
class ScrollView;
}

// The ground of the contact detail screen's pages (details and transactions): a pull-to-reload
// scroll page on the detail's light blue, whose spinner stops each time the page shows again.
class ContactDetailPage : public BaseViewController {
    Q_OBJECT
public:
    platform::ui::ScrollView* scrollView() const { return scrollView_; }

protected:
    using BaseViewController::BaseViewController;

    void viewWillAppear(bool animated) override;

    // Builds the scroll page over the whole screen and returns the column of its content; the
    // caller fills it and then calls `finishScrollPage`. A pull runs `reload`.
    QVBoxLayout* buildScrollPage(std::function<void()> reload);
    void finishScrollPage();

    platform::ui::ScrollView* scrollView_ = nullptr;

private:
    QWidget* content_ = nullptr;
};
