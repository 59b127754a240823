/*
 * Pushes the searchable account picker for a bank form and turns the account picked into a
 * transaction line, whose editor then answers to the form.
 */
#include "screens/cashbank/account_line_picker.h"

#include "models/account.h"
#include "models/select_type.h"
#include "models/transaction_util.h"
#include "platform/ui/view_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"

#include <QPointer>

namespace AccountLinePicker {

void open(platform::ui::ViewController* form, qint64 pickerTag, std::function<void()> willOpenEditor)
{
    if (!form)
        return;
    SelectResourceOptions options;
    options.searchable = true;
    // The picker must stay in place after a pick, since the line editor opens on top of it.
    options.popAfterSelect = false;
    options.tag = pickerTag;
    TableSelectViewControllerDelegate answers;
    // The pick may come after the form has been destroyed. The pointer is null by then and the
    // pick is dropped.
    QPointer<platform::ui::ViewController> target(form);
    answers.didSelectResource = [target, willOpenEditor = std::move(willOpenEditor)](TableSelectViewController* picker,
                                                                                      const PickerItem& item) {
        const auto account = item.as<Account>();
        if (!target || !picker || !account)
            return;
        if (willOpenEditor)
            willOpenEditor();
        Router::gotoAccountDetailEditor(target, TransactionUtil::transactionItemWithAccount(*account));
    };
    Router::gotoSelectResource(form, SelectTypeAccountAll, options, answers);
}

}  // namespace AccountLinePicker
