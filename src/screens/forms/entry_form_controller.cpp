/*
 * Routes both ways back, the navigation bar's and the form's own arrow, through backButtonDidTap,
 * and refreshes the title on each appearance.
 */
#include "screens/forms/entry_form_controller.h"

#include "components/form_bar_buttons.h"

EntryFormController::EntryFormController(QWidget* parent) : BaseViewController(parent) {}

EntryFormController::~EntryFormController() = default;

void EntryFormController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(formTitle());
}

void EntryFormController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

bool EntryFormController::navigationShouldPopOnBackButton()
{
    // The form decides whether and how it leaves; returning false keeps the bar from popping it as
    // well.
    backButtonDidTap();
    return false;
}

void EntryFormController::installBackArrow()
{
    FormBarButtons::installBackArrow(this, [this] { backButtonDidTap(); });
}
