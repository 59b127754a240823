#pragma once

#include <QString>

// The payment detail, made from its own interface file: storyboard and identifier are its name.
namespace PaymentDetailStoryboard {

inline const QString kPaymentTransactionDetailViewController = QStringLiteral("PaymentTransactionDetailViewController");

// Registers the screen with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace PaymentDetailStoryboard
