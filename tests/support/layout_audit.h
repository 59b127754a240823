#pragma once

// The layout audit run on every screen picture: it looks at what was painted, not at widget
// state. Each finding names the widget and what a user would see wrong:
// - a text that lies partly outside the window, or is cut off by a parent that does not scroll;
// - a text covered by a widget drawn above it (the floating button over a total);
// - a text that neither fits its label or button nor was elided;
// - a text whose painted pixels contrast less than 3:1 with the pixels behind it (white on
//   near-white), or that was not painted at all;
// - a list that has rows but shows none of them whole (a sheet squeezed to a strip), and a
//   shown popover whose card holds nothing painted.

#include <QImage>
#include <QStringList>

class QWidget;

namespace testsupport {

// `painted` is `root` as grabbed (QWidget::grab), at the picture's device pixel ratio.
QStringList auditLayout(QWidget* root, const QImage& painted);

// WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(QRgb a, QRgb b);

}  // namespace testsupport
