/*
 * Holds the shared steps of leaving an entry form and of opening its resource picker, as free
 * functions that keep no state. The caller passes the form, says whether it was presented or
 * pushed, and supplies callbacks for what happens next. Callbacks that wait for the user's answer
 * are wrapped in platform::ui::guarded with the form.
 */
#include "screens/forms/entry_form_flow.h"

#include "components/base_view_controller.h"
#include "components/view_controller_util.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"

namespace EntryFormFlow {

namespace {

QString commonText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Common"));
}

}  // namespace

bool passesCheck(BaseViewController* form, const QString& failure)
{
    if (failure.isEmpty())
        return true;
    form->showFailedNotificationWithMessage(failure);
    return false;
}

void confirmLeaving(BaseViewController* form, bool isValueChanged, const std::function<void()>& leave)
{
    if (!isValueChanged) {
        leave();
        return;
    }
    // The answer comes after this function may have returned, so the lambda keeps its own copy of
    // `leave`. On No nothing runs and the form stays with its changes.
    Router::showAlert(form, commonText("Common-Confirmation"), commonText("Common-DiscardConfirmation"),
                      commonText("Common-Yes"), commonText("Common-No"),
                      platform::ui::guarded(form, [leave](bool yes) {
                          if (yes)
                              leave();
                      }));
}

void dismissPresented(BaseViewController* form, std::function<void()> completion)
{
    // Only one of the two branches runs, so moving `completion` in both is fine.
    if (platform::ui::NavigationController* navigation = form->navigationController())
        navigation->dismissViewController(true, std::move(completion));
    else
        form->dismissViewController(true, std::move(completion));
}

void leave(BaseViewController* form, bool isPresented)
{
    if (isPresented) {
        dismissPresented(form, {});
        return;
    }
    if (platform::ui::NavigationController* navigation = form->navigationController())
        navigation->popViewController(true);
}

void leaveAfterSave(BaseViewController* form, bool isPresented, bool isUpdate, const std::function<void()>& tell)
{
    if (isPresented) {
        dismissPresented(form, tell);
        return;
    }
    // The opener may push a screen inside `tell`, so a new form is then removed by identity and
    // not by popping the top of the stack.
    tell();
    if (!isUpdate) {
        UIViewControllerExt::removeFromViewControllerStack(form);
        return;
    }
    if (platform::ui::NavigationController* navigation = form->navigationController())
        navigation->popViewController(true);
}

void openResourcePicker(BaseViewController* form, qint64 selectType, qint64 tag, bool showNone,
                        const PickedResource& picked, const PickedNone& pickedNone)
{
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    options.showNone = showNone;
    options.tag = tag;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(form, picked);
    // Wrapped only when given: calling an empty std::function throws std::bad_function_call, so
    // without a handler the answer stays unset. A caller that passes `showNone` should therefore
    // pass `pickedNone` too if it wants to hear of that row.
    if (pickedNone)
        answers.didSelectNoneResource = platform::ui::guarded(form, pickedNone);
    Router::gotoSelectResource(form, selectType, options, answers);
}

}  // namespace EntryFormFlow
