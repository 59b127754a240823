#pragma once

#include "components/base_view_controller.h"

class LKLabel;

// The about screen: the app's name, its version as "2.3.1 (120)" and the maker's notice line,
// with a close button. It is presented in a navigation stack of its own.
class AppInfoController : public BaseViewController {
    Q_OBJECT
public:
    explicit AppInfoController(QWidget* parent = nullptr);

    void dismissView();

protected:
    void viewDidLoad() override;
};
