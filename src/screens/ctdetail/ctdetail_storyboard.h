#pragma once

#include <QString>

// The field sub-editors and their pickers: the storyboard "CTDetail", each screen under its own
// class name.
namespace CTDetailStoryboard {

inline const QString kCTDetail = QStringLiteral("CTDetail");

// --- text editors, tags, shipping, term and tax pickers ---
inline const QString kCTMemoViewController = QStringLiteral("CTMemoViewController");
inline const QString kCTMessageViewController = QStringLiteral("CTMessageViewController");
inline const QString kCTCustomerRefNoViewController = QStringLiteral("CTCustomerRefNoViewController");
inline const QString kCTMultilineMessageViewController = QStringLiteral("CTMultilineMessageViewController");
inline const QString kCTTagListViewController = QStringLiteral("CTTagListViewController");
inline const QString kCTShippingFeeViewController = QStringLiteral("CTShippingFeeViewController");
inline const QString kCTTermViewController = QStringLiteral("CTTermViewController");
inline const QString kCTTaxViewController = QStringLiteral("CTTaxViewController");

// --- contact editor, contact and warehouse pickers ---
inline const QString kCTContactDetailViewController = QStringLiteral("CTContactDetailViewController");
inline const QString kCTContactListViewController = QStringLiteral("CTContactListViewController");
inline const QString kCTWarehouseListViewController = QStringLiteral("CTWarehouseListViewController");

// --- account picker; account line, discount, deposit and withholding editors ---
inline const QString kCTAccountListViewController = QStringLiteral("CTAccountListViewController");
inline const QString kCTAccountDetailViewController = QStringLiteral("CTAccountDetailViewController");
inline const QString kCTDiscountViewController = QStringLiteral("CTDiscountViewController");
inline const QString kCTDepositViewController = QStringLiteral("CTDepositViewController");
inline const QString kCTWithholdingViewController = QStringLiteral("CTWithholdingViewController");

// --- unpaid expense picker and expense line editor ---
inline const QString kCTExpenseListViewController = QStringLiteral("CTExpenseListViewController");
inline const QString kCTExpenseDetailViewController = QStringLiteral("CTExpenseDetailViewController");

// --- product picker and product line editor ---
inline const QString kCTProductListViewController = QStringLiteral("CTProductListViewController");
inline const QString kCTProductDetailViewController = QStringLiteral("CTProductDetailViewController");

// Registers the screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace CTDetailStoryboard
