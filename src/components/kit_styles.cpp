#include "components/kit_styles.h"

#include "components/lk_tab_bar_view.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <limits>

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

platform::ui::PagingTabMenuOptions pagingTabMenu(int minimumTabWidth, platform::ui::PagingTabMenuOptions base)
{
    using Options = platform::ui::PagingTabMenuOptions;
    Options options = std::move(base);
    options.itemSize = Options::ItemSize::SizeToFit;
    options.minimumWidth = minimumTabWidth;
    options.menuHeight = 56;
    options.menuBackgroundColor = UIColorExt::colorWithHex(0x009BDE);
    options.alignment = Options::Alignment::Left;
    options.font = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 14);
    options.selectedFont = UIFontExt::fontWithName(Constants::FontName::sFProTextBold, 14);
    options.textColor = UIColorExt::colorWithHex(0xFFFFFF, 0.7);
    options.selectedTextColor = Qt::white;
    options.itemLabelSpacing = 16;
    options.borderShown = true;
    options.borderHeight = 1;
    options.borderColor = Qt::transparent;
    options.borderInsets = QMargins();
    options.indicatorShown = true;
    options.indicatorColor = Qt::white;
    options.indicatorView = [](QWidget* parent) { return new CustomIndicatorView(parent); };
    options.indicatorHeight = 8;
    options.indicatorZIndex = std::numeric_limits<int>::max();
    options.borderZIndex = options.indicatorZIndex - 1;
    options.indicatorSpacing = QMargins();
    options.indicatorInsets = QMargins(8, 4, 8, 0);
    return options;
}

}  // namespace KitStyles
