#pragma once

#include <QString>

// The field-list entry forms (purchase, expense, payment): each form has an interface file of its
// own, which is its storyboard and its identifier.
namespace FieldListStoryboard {

inline const QString kCreateExpenseViewController = QStringLiteral("CreateExpenseViewController");
inline const QString kCreatePaymentViewController = QStringLiteral("CreatePaymentViewController");

// Registers the forms with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace FieldListStoryboard
