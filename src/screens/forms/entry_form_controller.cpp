#include "screens/forms/entry_form_controller.h"

#include "components/kit_styles.h"
#include "platform/ui/bar_button.h"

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

void EntryFormController::installBackArrow()
{
    platform::ui::BarButton* back = KitStyles::barBackArrow(QMargins(-11, 0, 0, 0));
    connect(back, &QToolButton::clicked, this, [this] { backButtonDidTap(); });
    setLeftBarWidget(back);
}
