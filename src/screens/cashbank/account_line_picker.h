#pragma once

#include <QtGlobal>

#include <functional>

namespace platform::ui {
class ViewController;
}

// The "Add Account" road of the bank forms, written once for the deposit and the withdrawal: the
// searchable picker of every account, tagged `pickerTag`, pushed over `form`; the account picked
// opens its line editor over the picker with `form` as the editor's caller, so that the new line
// is answered to the form (not to the picker), and the editor's Done closes both. `willOpenEditor`
// runs first: the form forgets any line it had open, so the answer comes back as a new line.
namespace AccountLinePicker {

void open(platform::ui::ViewController* form, qint64 pickerTag, std::function<void()> willOpenEditor);

}  // namespace AccountLinePicker
