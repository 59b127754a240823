#pragma once

// Margins, heights and font sizes of the screens built in code, in points.

// Margins and gaps. The namespace members are reals, the global constants integers.
namespace Constants::Padding {
inline constexpr double kPaddingSmall = 8.0;
inline constexpr double kPadding = 16.0;
}  // namespace Constants::Padding

inline constexpr int kPaddingSmall = 8;
inline constexpr int kPadding = 16;
inline constexpr int kPaddingMedium = 24;
inline constexpr int kPaddingTiny = 4;

// Heights and sizes.
inline constexpr int kTextFieldHeight = 40;
inline constexpr int kButtonHeightBig = 50;
inline constexpr int kButtonHeightMedium = 45;
inline constexpr int kButtonHeight = 40;
inline constexpr int kButtonHeightSmall = 35;
inline constexpr int kButtonHeightTiny = 30;
inline constexpr int kSearchViewHeight = 55;
inline constexpr int kTextAddNewField = 44;
inline constexpr double kSeparatorHeight = 0.3;
inline constexpr int kContainerCheckBoxHeight = 40;
inline constexpr int kCircleSmall = 10;
inline constexpr int kIconSideMenuSize = 20;
inline constexpr int kFontSizeNormal = 17;

// Point sizes of the label size presets 0 to 6.
inline constexpr int kLabelSizeTiny = 12;
inline constexpr int kLabelSizeSmall = 14;
inline constexpr int kLabelSizeSemiSmall = 16;
inline constexpr int kLabelSizeDefault = 17;
inline constexpr int kLabelSize = 18;
inline constexpr int kLabelSizeMedium = 22;
inline constexpr int kLabelSizeBig = 26;

// Corner radius of the kit's one-colour buttons.
inline constexpr int kButtonCornerRadius = 3;

// Empty states of the screen views: picture widths, title and detail sizes, the action's height.
inline constexpr int kEmptyImageWidth = 100;
inline constexpr int kEmptyImageWidthBig = 200;
inline constexpr int kEmptyTitleSize = 20;
inline constexpr int kEmptyDetailSize = kLabelSizeDefault;
inline constexpr int kEmptyActionHeight = 44;

// Design-tool outlines: dash and gap lengths and the line width, in points.
inline constexpr double kDashLength = 8;
inline constexpr double kDashGap = 4;
inline constexpr double kOutlineWidth = 1;
// A scroll view has enough to scroll when this much content is left below the distance.
inline constexpr double kScrollDistanceMargin = 40;

// The diameter of the loading overlay's large spinner.
inline constexpr int kSpinnerLarge = 37;

// The notification banner: its height without the status-bar room, the status icon's side and the
// coloured line along its bottom edge.
inline constexpr int kNotificationHeight = 64;
inline constexpr int kNotificationIconSize = 24;
inline constexpr int kNotificationLineHeight = 3;
// A drag shorter than this is a tap, not a swipe.
inline constexpr int kSwipeThreshold = 10;

// The logo in the middle of the section roots' navigation bar.
inline constexpr int kNavigationLogoWidth = 84;
inline constexpr int kNavigationLogoHeight = 32;
// Alerts and toasts: the alert card's width and corner radius, the toast's corner radius.
inline constexpr int kAlertWidth = 270;
inline constexpr int kAlertCornerRadius = 14;
inline constexpr int kAlertMessageSize = 13;
inline constexpr int kToastCornerRadius = 10;
