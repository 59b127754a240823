#include "screens/forms/entry_form_controller.h"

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
    backButtonDidTap();
    return false;
}
