#pragma once

#include <QString>

// The "Pickers" storyboard: the selection pickers, made by the screen factory under their class
// names (TableSelectViewController, SelectedItemPopupController, NewSelectTermController, and
// the sheets of the older forms: SelectedItemPopupViewController, SelectTaxViewController,
// SelectTermViewController).
namespace PickersStoryboard {

inline const QString kName = QStringLiteral("Pickers");

inline const QString kTableSelectViewController = QStringLiteral("TableSelectViewController");
inline const QString kSelectedItemPopupController = QStringLiteral("SelectedItemPopupController");
inline const QString kNewSelectTermController = QStringLiteral("NewSelectTermController");
inline const QString kSelectedItemPopupViewController = QStringLiteral("SelectedItemPopupViewController");
inline const QString kSelectTaxViewController = QStringLiteral("SelectTaxViewController");
inline const QString kSelectTermViewController = QStringLiteral("SelectTermViewController");
inline const QString kCustomerListViewController = QStringLiteral("CustomerListViewController");
inline const QString kSelectCustomerViewController = QStringLiteral("SelectCustomerViewController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace PickersStoryboard
