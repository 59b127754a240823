#pragma once

#include <QString>

// Names of the fonts requested by name (utils/uifont_ext.h draws each with a face of the app's family).
namespace Constants::FontName {

inline const QString sFProTextLight = QStringLiteral("SFProText-Light");
inline const QString sFProTextRegular = QStringLiteral("SFProText-Regular");    // body text
inline const QString sFProTextMedium = QStringLiteral("SFProText-Medium");      // list section headers
inline const QString sFProTextSemibold = QStringLiteral("SFProText-Semibold");  // settings section headers
inline const QString sFProTextBold = QStringLiteral("SFProText-Bold");          // selected tabs, side-menu items
inline const QString sFProDisplayBold = QStringLiteral("SFProDisplay-Bold");
inline const QString sFProTextItalic = QStringLiteral("SFProText-Italic");
inline const QString sFProTextBoldItalic = QStringLiteral("SFProText-BoldItalic");

}  // namespace Constants::FontName
