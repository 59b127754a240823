#pragma once

#include <QColor>
#include <QMargins>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
namespace platform::ui {
struct TableViewRowActionStyle;
}

// The looks below are told by value; a file that shows an alert, a toast or a tab menu includes
// that piece's header.
namespace platform::ui {
class BarButton;
class FloatingActionButton;
class FloatingActionButtonItem;
struct AlertStyle;
struct PagingTabMenuOptions;
struct ToastStyle;
}  // namespace platform::ui

// The app's looks of the toolkit pieces the screens share: alerts, action sheets, toasts and
// the tab menus of the section and history containers.
namespace KitStyles {

platform::ui::AlertStyle alert();
platform::ui::ToastStyle toast();
// The buttons of a swiped table row: white titles in the regular face, a destructive one on the
// system red, any other on the light grey.
platform::ui::TableViewRowActionStyle rowActions();

// The tab menu of the newer containers, over `base`: a 56-point dodgerBlueColor bar, tabs fitted to their
// titles (16 points a side) and at least `minimumTabWidth` wide from the leading edge, titles
// in white at 70 % (the selected one bold and white), a white CustomIndicatorView 8 points high
// of which the top 4 show, in front of everything, and a clear border just behind it.
platform::ui::PagingTabMenuOptions pagingTabMenu(int minimumTabWidth, platform::ui::PagingTabMenuOptions base);

// The looks of the plain Qt controls that screens place themselves. Each preset sets the whole
// look of its control from the palette: screens pick one and never write a style sheet or a
// colour of their own. Backgrounds are filled with platform::ui::setBackgroundColor; a box with
// rounded corners or a border is a `box`.

// A button that shows only its icon: no frame and no fill (bar buttons, close and clear buttons).
void iconButton(QAbstractButton* button);

// A button that shows only its title: no frame and no fill.
struct FlatButtonLook {
    QColor titleColor;          // none: the button's own text colour
    QColor disabledTitleColor;  // none: the title colour
    QColor pressedColor;        // none: no fill while pressed
    QString extra;              // further declarations: padding, alignment, weight, size
};
void flatButton(QAbstractButton* button, const FlatButtonLook& look = FlatButtonLook());

// A box with a fill, rounded corners and an optional border, drawn behind its children.
struct BoxLook {
    QColor fillColor;    // none: no fill
    int cornerRadius = 0;
    QColor borderColor;  // none: no border
    int borderWidth = 1;
    bool dashed = false;
    bool bottomBorderOnly = false;  // the border along the bottom edge only (a row's hairline)
};
void box(QWidget* widget, const BoxLook& look);

// A button drawn as a box (its fill, rounded corners and border) with its title as flatButton
// draws it: round badges and outlined steppers.
void boxButton(QAbstractButton* button, const BoxLook& box, const FlatButtonLook& title = FlatButtonLook());

// A count badge: white text on the system red in a pill `height` points high, 4 points of room
// on each side of the count.
void badge(QLabel* label, int height);

// A widget that paints no ground of its own: what lies behind it shows through (a chart over
// its card).
void seeThrough(QWidget* widget);

// A pill of the tag lists: white with a dodgerBlueColor outline (the "add" chip), or filled
// with the light header blue.
BoxLook chip(bool outlined);

// The two buttons at the foot of the sheets: the main action filled in dodgerBlueColor (grey
// while it cannot be pressed), or the destructive one outlined in the system red.
void sheetAction(QPushButton* button, bool destructive);

// The search field of the list screens: dark text in a light box with a thin grey border.
void searchField(QWidget* field);
// The same field with its placeholder drawn in `placeholderColor` (none: as above).
void searchField(QWidget* field, const QColor& placeholderColor);
// A boxed number field: dark text in a box with a thin grey border.
void boxedField(QWidget* field);
// A field with a hairline under it; the text turns grey while the field cannot be edited.
void underlinedField(QWidget* field);
// A field without frame in `textColor` (none: the dark text of the forms) on `fillColor` (none:
// no fill).
void plainField(QWidget* field, const QColor& textColor = QColor(), const QColor& fillColor = QColor());
// A field without frame or fill whose text keeps the colour of its palette
// (platform::ui::setTextColor), for fields whose text colour follows their state.
void clearField(QWidget* field);

// A tab title of the section headers on their dodgerBlueColor bar: 14 points, bold and white
// while selected, regular and white at 70 % otherwise, its font shrinking to fit the button's
// width; a flat button. Off (it takes no tap), its title is drawn at half that strength.
void sectionTab(QPushButton* button, bool selected);

// How a text button of the navigation bar sets its title: bold for the finishing action (save,
// create, send, done, close), regular in the plain style.
enum class BarTextStyle { Done, Plain };
// The text button of the navigation bar (save, create, send): its title in the bar's tint (at half
// strength while disabled), bold unless plain, without frame or fill, named `name` for the tests;
// the caller connects it.
QToolButton* barTextButton(const QString& name, const QString& title, BarTextStyle style = BarTextStyle::Done);
// The picture button of the navigation bar (a close cross), the image `imageName` in the bar's
// tint, 22 points, without frame or fill, named `name`; image insets, when given, move the image
// within it. The caller connects it.
QToolButton* barImageButton(const QString& name, const QString& imageName, const QMargins& imageInsets = QMargins());
// A picture button of a screen's own bar items (a back or close arrow, the history, the option
// list): the image `imageName` in white at 24 points, without frame or fill, under `parent`,
// named `name`; its image insets move the image within it. The caller connects it.
platform::ui::BarButton* barPictureButton(QWidget* parent, const QString& name, const QString& imageName);
// A screen's own back arrow for the bar's left place: the picture button "ArrowLeft", named
// "btnBack", its image moved by `imageInsets` within it. The caller connects it.
platform::ui::BarButton* barBackArrow(const QMargins& imageInsets = QMargins());

// The floating action button's three looks, each with a dimming veil in navyBlueColor at 70 %,
// sticky over its scrolling page and without turning its image on opening:
// - DocumentMenu: the document detail view's action menu, 50 points in blueColor, "BurgerMenu"
//   ("Close" while open);
// - SalesDetailMenu: the older sales and purchase detail's action menu, 64 points in
//   dodgerBlueColor, "ic-sale-burger-white" ("ic-overview-close-white" while open);
// - SectionCreate: a section's create button, 50 points in blueColor, "Add" ("Close" while open).
enum class FloatingButtonLook { DocumentMenu, SalesDetailMenu, SectionCreate };
void floatingButton(platform::ui::FloatingActionButton* button, FloatingButtonLook look);
// The name of the button's image while its menu is open or closed.
QString floatingButtonImageName(FloatingButtonLook look, bool open);
// Shows that image on the button (its delegate calls it when the menu opens and closes).
void showFloatingButtonImage(platform::ui::FloatingActionButton* button, FloatingButtonLook look, bool open);
// A menu item in the one look of every floating menu: its title in the system font of 14 points,
// white at 70 % without shadow, its icon at 40 x 40 points; the caller sets its handler.
platform::ui::FloatingActionButtonItem* floatingItem(const QString& title, const QString& iconName);

}  // namespace KitStyles
