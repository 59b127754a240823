#pragma once

#include <QString>

// The table entry forms' screens, registered with platform::ui::ScreenFactory under the
// storyboard "TableForms", each under its class name.
namespace TableStoryboard {

inline const QString kTableForms = QStringLiteral("TableForms");
inline const QString kOtherInfoViewController = QStringLiteral("OtherInfoViewController");
inline const QString kOtherInfoPaymentViewController = QStringLiteral("OtherInfoPaymentViewController");
inline const QString kCreateSaleQuoteViewController = QStringLiteral("CreateSaleQuoteViewController");
inline const QString kCreateNewPurchaseViewController = QStringLiteral("CreateNewPurchaseViewController");
inline const QString kDiscountViewController = QStringLiteral("DiscountViewController");
inline const QString kDepositViewController = QStringLiteral("DepositViewController");
// The receive-payment form has an interface file of its own, which is its storyboard and its
// identifier.
inline const QString kCreateSalesReceiveViewController = QStringLiteral("CreateSalesReceiveViewController");

// Registers the screens; called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace TableStoryboard
