#pragma once

#include <QString>

// Names of the fonts requested by name.
namespace Constants::FontName {

inline const QString sFProTextRegular = QStringLiteral("SFProText-Regular");    // body text
inline const QString sFProTextMedium = QStringLiteral("SFProText-Medium");      // list section headers
inline const QString sFProTextSemibold = QStringLiteral("SFProText-Semibold");  // settings section headers
inline const QString sFProTextBold = QStringLiteral("SFProText-Bold");          // selected tabs, side-menu items

}  // namespace Constants::FontName
