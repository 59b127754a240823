#pragma once

#include <QString>

// Registers the line pickers, line editors and amount sheets with platform::ui::ScreenFactory
// under the names the router and the entry form make them by.
namespace LinesStoryboard {

inline const QString kProduct = QStringLiteral("Product");
inline const QString kCommon = QStringLiteral("Common");

void load();

}  // namespace LinesStoryboard
