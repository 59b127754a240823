#pragma once

#include <QString>

// The field sub-editors and their pickers: the storyboard "CTDetail", each screen under its own
// class name.
namespace CTDetailStoryboard {

inline const QString kCTDetail = QStringLiteral("CTDetail");

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

// --- product picker and product line editor ---
inline const QString kCTProductListViewController = QStringLiteral("CTProductListViewController");
inline const QString kCTProductDetailViewController = QStringLiteral("CTProductDetailViewController");

// Registers the screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace CTDetailStoryboard
