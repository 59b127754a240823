#pragma once

#include "platform/ui/view_controller.h"

// A plain screen that stands where a screen of the start-up road is not built yet: the app's
// logo and the screen's name.
class ShellPlaceholderController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit ShellPlaceholderController(const QString& name, QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;

private:
    QString name_;
};
