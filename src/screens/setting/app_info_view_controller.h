#pragma once

#include "components/base_view_controller.h"

class AppInfoView;

// The view-based about screen: its view shows the version as "2.3.1.120".
class AppInfoViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit AppInfoViewController(QWidget* parent = nullptr);

    AppInfoView* mView() const { return mView_; }

protected:
    void viewDidLoad() override;

private:
    AppInfoView* mView_ = nullptr;
};
