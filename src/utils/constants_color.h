#pragma once

class QColor;

// Named colours of the screens built in code: the palette's names with the values of
// utils/palette.h (its own entries laid over the palette), each built once, at its first use.
namespace Constants::Color {

const QColor& darkGreyColor();
const QColor& mediumGreyColor();
const QColor& lightGreyColor();
const QColor& navyBlueColor();
const QColor& blueColor();
const QColor& defaultGrayColor();
const QColor& defaultDetailTextColor();
const QColor& defaultTableHeaderBackgroundColor();
const QColor& defaultTableHeaderTextColor();
const QColor& dodgerBlueColor();
const QColor& greenColor();
const QColor& lightOrangeColor();
const QColor& orangeredColor();
const QColor& lightWarningRedColor();
const QColor& lightWarningPinkColor();
const QColor& lightEmptyBlueColor();
const QColor& detailBlueColor();
const QColor& clickableButtonTextColor();
const QColor& sidemenuSeparatorColor();
const QColor& lightMediumGreyColor();
const QColor& lightBlueColor();
const QColor& orangeRedColor();
const QColor& whiteGrayColor();
const QColor& lightWhiteColor();
const QColor& lightBlackOverlayColor();
const QColor& blackOverlayColor();
const QColor& darkBlackOverlayColor();
const QColor& lightGrayOverlayColor();
const QColor& solitudeBlueColor();
const QColor& boticelliBlueColor();
const QColor& lightSlateGreyColor();
const QColor& lightTransparentWhiteColor();
const QColor& commonParentColor();
const QColor& borderColor();

}  // namespace Constants::Color
