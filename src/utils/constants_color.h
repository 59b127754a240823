#pragma once

class QColor;

// Named colours of the screens built in code. Each is built once, at its first use, from
// 0xRRGGBB at full opacity.
namespace Constants::Color {

const QColor& commonParentColor();                  // #EDEDF2
const QColor& borderColor();                        // #E2E2E2
const QColor& mediumGreyColor();                    // #808285
const QColor& lightGreyColor();                     // #BCBEC0
const QColor& navyBlueColor();                      // #00303C
const QColor& defaultTableHeaderBackgroundColor();  // #E2F1F8
const QColor& defaultTableHeaderTextColor();        // #666A70
const QColor& dodgerBlueColor();                    // #009BDE
const QColor& solitudeBlueColor();                  // #EFEFF4

}  // namespace Constants::Color
