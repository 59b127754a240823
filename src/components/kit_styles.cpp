#include "components/kit_styles.h"

#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

namespace KitStyles {

platform::ui::AlertStyle alert()
{
    platform::ui::AlertStyle style;
    style.dimColor = UIColorExt::lightBlackOverlayColor();
    style.cardColor = UIColorExt::whiteGrayColor();
    style.titleColor = UIColorExt::darkGreyColor();
    style.messageColor = UIColorExt::darkGreyColor();
    style.actionColor = UIColorExt::dodgerBlueColor();
    style.destructiveColor = UIColorExt::orangeredColor();
    style.separatorColor = UIColorExt::defaultGrayColor();
    style.pressedColor = UIColorExt::defaultGrayColor();
    style.titleFont = UIFontExt::customSemiBoldFont(kLabelSizeDefault);
    style.messageFont = UIFontExt::customRegularFont(kAlertMessageSize);
    style.actionFont = UIFontExt::customRegularFont(kLabelSizeDefault);
    style.cancelFont = UIFontExt::customSemiBoldFont(kLabelSizeDefault);
    style.alertWidth = kAlertWidth;
    style.sheetMargin = kPaddingSmall;
    style.cornerRadius = kAlertCornerRadius;
    style.padding = kPadding;
    style.actionHeight = kTextAddNewField;
    return style;
}

platform::ui::ToastStyle toast()
{
    platform::ui::ToastStyle style;
    style.backgroundColor = UIColorExt::darkBlackOverlayColor();
    style.textColor = Qt::white;
    style.font = UIFontExt::customRegularFont(kLabelSizeSmall);
    style.cornerRadius = kToastCornerRadius;
    style.padding = kPaddingSmall + kPaddingTiny;
    style.margin = kPadding;
    return style;
}

}  // namespace KitStyles
