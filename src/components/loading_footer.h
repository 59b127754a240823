#pragma once

#include "components/base_view.h"
#include "components/lk_label.h"
#include "platform/ui/activity_indicator.h"
#include "utils/uicolor_ext.h"

// The footer of a list's last section: a turning spinner while more pages may come, then the
// end-of-list text once the list is complete.
struct LoadingFooterStyle {
    int height = 60;
    LKLabelStyle label = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::lightGreyColor(), Qt::AlignCenter);
};

class LoadingFooter : public BaseView {
    Q_OBJECT
public:
    explicit LoadingFooter(QWidget* parent = nullptr, const LoadingFooterStyle& st = LoadingFooterStyle());

    LKLabel* labelFooter() const { return labelFooter_; }
    platform::ui::ActivityIndicator* activityIndicator() const { return activityIndicator_; }

    // The list is complete: the spinner stops and hides, the end-of-list text shows.
    void showEndOfPageFooter();

    QSize sizeHint() const override;

protected:
    void initialization() override;

private:
    LoadingFooterStyle st_;
    LKLabel* labelFooter_ = nullptr;
    platform::ui::ActivityIndicator* activityIndicator_ = nullptr;
};
