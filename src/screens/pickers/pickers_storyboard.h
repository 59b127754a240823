#pragma once

#include <QString>

// The "Pickers" storyboard: the selection pickers, made by the screen factory under their class
// names (TableSelectViewController, SelectedItemPopupController, NewSelectTermController, and
// the sheets of the older forms: SelectedItemPopupViewController, SelectTaxViewController,
// SelectTermViewController).
namespace PickersStoryboard {

inline const QString kName = QStringLiteral("Pickers");

// Registers the storyboard's screens with platform::ui::ScreenFactory; later calls do nothing.
void load();

}  // namespace PickersStoryboard
