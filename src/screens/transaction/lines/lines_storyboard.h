#pragma once

#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"

#include <QString>

// Registers the line pickers, line editors and amount sheets with platform::ui::ScreenFactory
// under the names the router and the entry form make them by.
namespace LinesStoryboard {

inline const QString kProduct = QStringLiteral("Product");
inline const QString kCommon = QStringLiteral("Common");

inline const QString kSelectProductListController = QStringLiteral("SelectProductListController");  // in kProduct
inline const QString kDiscountController = QStringLiteral("DiscountController");                    // in kCommon
inline const QString kDepositController = QStringLiteral("DepositController");                      // in kCommon
// Screens kept in an interface file of their own: their class name is storyboard and identifier.
inline const QString kPaymentAmountViewController = QStringLiteral("PaymentAmountViewController");
inline const QString kSelectEditProductViewController = QStringLiteral("SelectEditProductViewController");
inline const QString kSelectProductionListViewController = QStringLiteral("SelectProductionListViewController");
inline const QString kEditExpensesItemViewController = QStringLiteral("EditExpensesItemViewController");

// Registers the lines' screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

// A new screen of class T as the screen factory makes it under `storyboard` and `identifier`
// (a test may register its own maker there); a plain one when the factory makes none of T.
template <class T>
T* make(const QString& storyboard, const QString& identifier)
{
    platform::ui::ViewController* screen = platform::ui::ScreenFactory::shared().instantiate(storyboard, identifier);
    if (auto* typed = qobject_cast<T*>(screen))
        return typed;
    delete screen;
    return new T;
}

}  // namespace LinesStoryboard
