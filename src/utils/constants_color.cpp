#include "utils/constants_color.h"

#include "components/uicolor_ext.h"

#include <QColor>

namespace Constants::Color {

#define LEKORA_NAMED_COLOR(name, hex)                                  \
    const QColor& name()                                               \
    {                                                                  \
        static const QColor color = UIColorExt::colorWithHex(hex);     \
        return color;                                                  \
    }

LEKORA_NAMED_COLOR(commonParentColor, 0xEDEDF2)
LEKORA_NAMED_COLOR(borderColor, 0xE2E2E2)
LEKORA_NAMED_COLOR(mediumGreyColor, 0x808285)
LEKORA_NAMED_COLOR(lightGreyColor, 0xBCBEC0)
LEKORA_NAMED_COLOR(navyBlueColor, 0x00303C)
LEKORA_NAMED_COLOR(defaultTableHeaderBackgroundColor, 0xE2F1F8)
LEKORA_NAMED_COLOR(defaultTableHeaderTextColor, 0x666A70)
LEKORA_NAMED_COLOR(dodgerBlueColor, 0x009BDE)
LEKORA_NAMED_COLOR(solitudeBlueColor, 0xEFEFF4)

#undef LEKORA_NAMED_COLOR

}  // namespace Constants::Color
