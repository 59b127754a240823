#pragma once

#include "components/base_view_controller.h"

// The screen every product and contact form is: each time it appears it shows its title and no
// bar logo, and the bar's back arrow does not pop it but asks the form (backButtonDidTap), which
// leaves at once or after asking, as the form decides.
class EntryFormController : public BaseViewController {
    Q_OBJECT
public:
    explicit EntryFormController(QWidget* parent = nullptr);
    ~EntryFormController() override;

    // The way back: the bar's back arrow and the form's own close button.
    virtual void backButtonDidTap() = 0;

protected:
    // The title shown each time the form appears.
    virtual QString formTitle() const = 0;

    // The form's own "ArrowLeft" at the left of the bar, its image moved 11 points to the left,
    // leaving through backButtonDidTap: pushed or presented (a presented form has no other way back).
    void installBackArrow();

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    bool navigationShouldPopOnBackButton() override;
};
