/*
 * Gives the app's widgets their looks in two ways: it fills style structs that callers pass on to
 * row actions, alerts, toasts and tab menus, and it writes style sheets onto widgets that exist
 * already. The flat, boxed, icon and bar buttons all get their sheet from `buttonSheet`, and the
 * field looks take their type selector from `fieldSelector`. Setting a sheet replaces the widget's
 * former one, so of two looks given to one widget the later stays. Functions that style an
 * existing widget do nothing for null.
 */
#include "components/kit_styles.h"

#include "components/lk_label.h"
#include "components/lk_tab_bar_view.h"
#include "platform/fonts.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/paging_tab_menu.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "utils/constants_color.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <limits>

namespace KitStyles {

platform::ui::TableViewRowActionStyle rowActions()
{
    platform::ui::TableViewRowActionStyle style;
    style.font = UIFontExt::customRegularFont(kLabelSizeDefault);
    style.titleColor = QColor(Qt::white);
    style.destructiveColor = UIColorExt::systemRedColor();
    style.normalColor = UIColorExt::lightGreyColor();
    style.padding = kPadding;
    return style;
}

// The title and the cancel action share the semibold face, while the message and the other actions
// are regular, so cancel stands out by weight and not by colour.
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
    // `base` is the caller's own copy to give away: options not set below keep the values it came
    // with, and those set below override it.
    Options options = std::move(base);
    options.itemSize = Options::ItemSize::SizeToFit;
    options.minimumWidth = minimumTabWidth;
    options.menuHeight = 56;
    options.menuBackgroundColor = UIColorExt::dodgerBlueColor();
    options.alignment = Options::Alignment::Left;
    options.font = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 14);
    options.selectedFont = UIFontExt::fontWithName(Constants::FontName::sFProTextBold, 14);
    options.textColor = UIColorExt::lightWhiteColor();
    options.selectedTextColor = Qt::white;
    options.itemLabelSpacing = 16;
    options.borderShown = true;
    options.borderHeight = 1;
    options.borderColor = Qt::transparent;
    options.borderInsets = QMargins();
    options.indicatorShown = true;
    options.indicatorColor = Qt::white;
    // The menu calls this with the parent it wants, and the new indicator is that parent's child;
    // nothing here keeps a pointer to it.
    options.indicatorView = [](QWidget* parent) { return new CustomIndicatorView(parent); };
    options.indicatorHeight = 8;
    // The indicator takes the highest possible index and the border the one just under it, so the
    // indicator stays in front where the two overlap. The border's index is derived from the
    // indicator's: keep this order of lines.
    options.indicatorZIndex = std::numeric_limits<int>::max();
    options.borderZIndex = options.indicatorZIndex - 1;
    options.indicatorSpacing = QMargins();
    options.indicatorInsets = QMargins(8, 4, 8, 0);
    return options;
}

namespace {

constexpr int kSectionTabFontSize = 14;
constexpr int kBarImageSize = 22;
constexpr int kBarPictureSize = 24;

// A colour as a style sheet reads it, alpha included.
QString css(const QColor& color)
{
    // The alpha comes first in this form: white at alpha 128 reads "#80ffffff". The plain name of
    // a colour would drop the alpha and draw the overlays' and faded titles' colours solid.
    return color.name(QColor::HexArgb);
}

// The type selector of a button's look: the Qt class it is drawn as.
QString buttonSelector(const QAbstractButton* button)
{
    // A type selector also matches subclasses, so a `BarButton`, being a tool button, is styled by
    // "QToolButton". Neither of the two classes derives from the other, so the order of the tests
    // does not matter.
    if (qobject_cast<const QPushButton*>(button))
        return QStringLiteral("QPushButton");
    if (qobject_cast<const QToolButton*>(button))
        return QStringLiteral("QToolButton");
    return QStringLiteral("QAbstractButton");
}

// The declarations of a box's fill, border and corners.
QString boxDeclarations(const BoxLook& look)
{
    // Each part is added only when its colour is valid or its radius is above 0, so a look with
    // nothing set gives an empty string. Each declaration ends in "; ", so that parts can simply
    // be joined.
    QString sheet;
    if (look.fillColor.isValid())
        sheet += QStringLiteral("background: %1; ").arg(css(look.fillColor));
    if (look.borderColor.isValid()) {
        const QString line = QStringLiteral("%1px %2 %3")
                                 .arg(look.borderWidth)
                                 .arg(look.dashed ? QStringLiteral("dashed") : QStringLiteral("solid"), css(look.borderColor));
        // "border: none" has to come before the bottom line: as the shorthand for all four sides
        // it would wipe out a bottom border declared ahead of it.
        sheet += look.bottomBorderOnly ? QStringLiteral("border: none; border-bottom: %1; ").arg(line)
                                       : QStringLiteral("border: %1; ").arg(line);
    }
    if (look.cornerRadius > 0)
        sheet += QStringLiteral("border-radius: %1px; ").arg(look.cornerRadius);
    return sheet;
}

// A button's sheet: no frame and no fill, then `box` over them, then the title's look.
QString buttonSheet(const QAbstractButton* button, const QString& box, const FlatButtonLook& look)
{
    // Within one rule a later declaration overrides an earlier one, so the order is the
    // precedence: the box's fill beats "transparent", and `extra` beats all before it. With no
    // box, a white title and nothing else set, a tool button's sheet is "QToolButton { border:
    // none; background: transparent; color: #ffffffff; }".
    const QString selector = buttonSelector(button);
    QString sheet = QStringLiteral("%1 { border: none; background: transparent;").arg(selector);
    if (!box.isEmpty())
        sheet += QLatin1Char(' ') + box.trimmed();
    if (look.titleColor.isValid())
        sheet += QStringLiteral(" color: %1;").arg(css(look.titleColor));
    if (!look.extra.isEmpty())
        sheet += QLatin1Char(' ') + look.extra;
    sheet += QStringLiteral(" }");
    // The states need rules of their own after the base rule is closed. The disabled one changes
    // only the title's colour and the pressed one only the fill, so each leaves the rest of the
    // base look in place.
    if (look.disabledTitleColor.isValid())
        sheet += QStringLiteral(" %1:disabled { color: %2; }").arg(selector, css(look.disabledTitleColor));
    if (look.pressedColor.isValid())
        sheet += QStringLiteral(" %1:pressed { background: %2; }").arg(selector, css(look.pressedColor));
    return sheet;
}

// Gives the standard class for the two usual field types, subclasses included, and the widget's
// own class name for anything else. It reads the field without a null test, so callers must test
// first, as those below do.
QString fieldSelector(const QWidget* field)
{
    if (qobject_cast<const QPlainTextEdit*>(field))
        return QStringLiteral("QPlainTextEdit");
    if (qobject_cast<const QLineEdit*>(field))
        return QStringLiteral("QLineEdit");
    return QString::fromLatin1(field->metaObject()->className());
}

}  // namespace

void iconButton(QAbstractButton* button)
{
    flatButton(button);
}

void flatButton(QAbstractButton* button, const FlatButtonLook& look)
{
    if (!button)
        return;
    // The whole sheet is replaced: calling this after `boxButton` takes the box away again.
    button->setStyleSheet(buttonSheet(button, QString(), look));
}

void boxButton(QAbstractButton* button, const BoxLook& box, const FlatButtonLook& title)
{
    if (!button)
        return;
    button->setStyleSheet(buttonSheet(button, boxDeclarations(box), title));
}

void badge(QLabel* label, int height)
{
    if (!label)
        return;
    // Half the height as radius rounds the ends fully: a height of 18 gives 9. The height serves
    // only for this; the label's size is not set here, so the caller must give the label the same
    // height.
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; padding: 0 4px; }")
                             .arg(css(UIColorExt::systemRedColor()), css(Qt::white))
                             .arg(height / 2));
}

void seeThrough(QWidget* widget)
{
    // Written without a selector, the declaration applies to the widget's children too, unlike the
    // sheet `box` writes.
    if (widget)
        widget->setStyleSheet(QStringLiteral("background: transparent"));
}

void box(QWidget* widget, const BoxLook& look)
{
    if (!widget)
        return;
    // A widget of a custom class does not paint a style sheet's background by itself; without this
    // attribute the fill and border could stay unseen.
    widget->setAttribute(Qt::WA_StyledBackground, true);
    const QString sheet = boxDeclarations(look);
    // Only the widget itself: its children keep their own looks.
    const QString selector = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : QLatin1Char('#') + widget->objectName();
    widget->setStyleSheet(QStringLiteral("%1 { %2}").arg(selector, sheet));
}

BoxLook chip(bool outlined)
{
    BoxLook look;
    look.cornerRadius = 14;
    look.fillColor = outlined ? QColor(Qt::white) : UIColorExt::defaultTableHeaderBackgroundColor();
    // The filled chip gets a border in its own fill colour instead of none, so a chip has the same
    // border width, and so the same size, in both states.
    look.borderColor = outlined ? UIColorExt::dodgerBlueColor() : look.fillColor;
    return look;
}

void sheetAction(QPushButton* button, bool destructive)
{
    if (!button)
        return;
    const QColor red = UIColorExt::systemRedColor();
    // In the destructive sheet "%1" stands twice and both places take the red, for border and
    // title alike; the other form has no border and a fill that changes while disabled.
    button->setStyleSheet(
        destructive ? QStringLiteral("QPushButton { border: 1px solid %1; color: %1; background: %2; "
                                     "border-radius: 4px; font-weight: 600; }")
                          .arg(css(red), css(Qt::white))
                    : QStringLiteral("QPushButton { border: none; color: %1; background: %2; "
                                     "border-radius: 4px; font-weight: 600; }"
                                     "QPushButton:disabled { background: %3; }")
                          .arg(css(Qt::white), css(UIColorExt::dodgerBlueColor()), css(UIColorExt::disabledFillColor())));
}

void searchField(QWidget* field)
{
    if (!field)
        return;
    field->setStyleSheet(QStringLiteral("%1 { border: 1px solid %2; border-radius: 4px; padding: 0 8px; "
                                        "background: %3; color: %4; }")
                             .arg(fieldSelector(field), css(Constants::Color::borderColor()),
                                  css(UIColorExt::fieldGroundColor()), css(UIColorExt::darkTextColor())));
}

void searchField(QWidget* field, const QColor& placeholderColor)
{
    if (!field)
        return;
    // An invalid colour means no wish for the placeholder: the field then gets the plain search
    // look, whose sheet names the text colour.
    if (!placeholderColor.isValid()) {
        searchField(field);
        return;
    }
    // A sheet's text colour also sets the placeholder's (at half its strength), so the text
    // colour goes through the palette here, beside the placeholder's own.
    field->setStyleSheet(QStringLiteral("%1 { border: 1px solid %2; border-radius: 4px; padding: 0 8px; "
                                        "background: %3; }")
                             .arg(fieldSelector(field), css(Constants::Color::borderColor()),
                                  css(UIColorExt::fieldGroundColor())));
    // Starting from the field's own palette changes just these two roles and keeps the others. Do
    // not name a text colour in the sheet above, as it would take precedence over both.
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, UIColorExt::darkTextColor());
    colours.setColor(QPalette::PlaceholderText, placeholderColor);
    field->setPalette(colours);
}

void boxedField(QWidget* field)
{
    if (!field)
        return;
    field->setStyleSheet(QStringLiteral("%1 { border: 1px solid %2; border-radius: 4px; padding: 0 8px; color: %3; }")
                             .arg(fieldSelector(field), css(UIColorExt::defaultGrayColor()),
                                  css(UIColorExt::darkTextColor())));
}

void underlinedField(QWidget* field)
{
    if (!field)
        return;
    const QString selector = fieldSelector(field);
    // The bottom line again follows "border: none", which would otherwise remove it. "%1" is used
    // twice, so the disabled rule addresses the same type as the main one.
    field->setStyleSheet(QStringLiteral("%1 { border: none; border-bottom: 1px solid %2; color: %3; "
                                        "background: transparent; } %1:disabled { color: %4; }")
                             .arg(selector, css(Constants::Color::borderColor()), css(UIColorExt::darkTextColor()),
                                  css(UIColorExt::disabledTextColor())));
}

void plainField(QWidget* field, const QColor& textColor, const QColor& fillColor)
{
    if (!field)
        return;
    // Either colour may be left invalid: the fill then becomes transparent and the text takes the
    // dark text colour. The text colour is always written, so it does not follow the field's
    // palette.
    field->setStyleSheet(QStringLiteral("%1 { background: %2; border: none; color: %3; padding: 0; }")
                             .arg(fieldSelector(field),
                                  fillColor.isValid() ? css(fillColor) : QStringLiteral("transparent"),
                                  css(textColor.isValid() ? textColor : UIColorExt::darkTextColor())));
}

void clearField(QWidget* field)
{
    // Names no text colour, unlike `plainField`, so the text keeps the colour of the field's
    // palette.
    if (field)
        field->setStyleSheet(QStringLiteral("%1 { background: transparent; border: none; }").arg(fieldSelector(field)));
}

namespace {

// The smallest size a tab title shrinks to.
constexpr int kSectionTabSmallestFontSize = 8;

// Keeps a tab title at the largest size up to its face's own at which it fits the button's
// width, each time the button is restyled or resized.
class SectionTabFit : public QObject {
public:
    // The button is both parent and watched object: the filter is deleted with it, so `button_`
    // never outlives its target while events arrive.
    explicit SectionTabFit(QPushButton* button) : QObject(button), button_(button) { button->installEventFilter(this); }

    void setFace(const QFont& face)
    {
        // The full-size face is kept apart from the button's font, which may be shrunk. Each fit
        // starts from it, so a title made smaller in a narrow tab grows again when the tab widens.
        face_ = face;
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a resize leads to a new fit here. A title changed later at the same width is not
        // measured until the next resize or `sectionTab` call, so set the text first.
        if (watched == button_ && event->type() == QEvent::Resize)
            fit();
        // The event is only observed: returning true would keep the resize from the button itself.
        return false;
    }

private:
    void fit()
    {
        const QFont font = platform::fontFittingWidth(face_, button_->text(), button_->width(), kSectionTabSmallestFontSize);
        // Setting a font can ask for a new layout and so another resize; leaving an equal font
        // alone keeps that from going round.
        if (button_->font() != font)
            button_->setFont(font);
    }

    QPushButton* button_;
    QFont face_;
};

}  // namespace

void sectionTab(QPushButton* button, bool selected)
{
    if (!button)
        return;
    SectionTabFit* fit = nullptr;
    // Tabs are restyled each time the selection moves, so the fitter of an earlier call is looked
    // up and used again; otherwise each call would add one more event filter. The class has no
    // `Q_OBJECT`, hence the `dynamic_cast`.
    for (QObject* child : button->children()) {
        if ((fit = dynamic_cast<SectionTabFit*>(child)))
            break;
    }
    if (!fit)
        fit = new SectionTabFit(button);
    // Bold and regular titles differ in width, so a change of selection needs a new fit even when
    // the tab keeps its size; `setFace` does it at once.
    fit->setFace(UIFontExt::fontWithName(selected ? Constants::FontName::sFProTextBold
                                                  : Constants::FontName::sFProTextRegular,
                                         kSectionTabFontSize));
    FlatButtonLook look;
    look.titleColor = selected ? QColor(Qt::white) : UIColorExt::lightWhiteColor();
    // A tab that takes no tap (the inbox's, in edit mode) shows it: its title at half strength.
    look.disabledTitleColor = look.titleColor;
    // The title's own alpha is halved, not set to a half: a colour at 0.6 fades to 0.3 and solid
    // white to 0.5.
    look.disabledTitleColor.setAlphaF(look.titleColor.alphaF() * 0.5f);
    flatButton(button, look);
}

QToolButton* barTextButton(const QString& name, const QString& title, BarTextStyle style)
{
    // Made without a parent, so it belongs to the caller until a bar or another parent takes it.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(title);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(
        LKLabelStyle::forSizeCode(2, style == BarTextStyle::Plain ? LabelWeight::Regular : LabelWeight::Bold).font);
    // The tint is read once, as the button is made; a later change of the bar's appearance does
    // not recolour it.
    const QColor tint = platform::ui::NavigationBar::appearance().resolvedTintColor();
    // Disabled (a choice is still missing) the title fades to half strength.
    QColor faded = tint;
    faded.setAlphaF(tint.alphaF() / 2);
    flatButton(button, {.titleColor = tint, .disabledTitleColor = faded, .extra = QStringLiteral("padding: 0 8px;")});
    return button;
}

QToolButton* barImageButton(const QString& name, const QString& imageName, const QMargins& imageInsets)
{
    auto* button = new platform::ui::BarButton;
    button->setImageInsets(imageInsets);
    button->setObjectName(name);
    // The picture is coloured with the bar's tint of this moment, as the text buttons' titles are,
    // so both kinds match in one bar.
    button->setIcon(UIImageExt::imageNamedWithColor(imageName, platform::ui::NavigationBar::appearance().resolvedTintColor()));
    button->setIconSize(QSize(kBarImageSize, kBarImageSize));
    iconButton(button);
    return button;
}

platform::ui::BarButton* barPictureButton(QWidget* parent, const QString& name, const QString& imageName)
{
    auto* button = new platform::ui::BarButton(parent);
    button->setObjectName(name);
    // White whatever the bar's tint is, unlike `barImageButton`, and at 24 points, not 22. The
    // parent may be null, as `barBackArrow` passes it; the button then belongs to the caller.
    button->setIcon(UIImageExt::imageNamedWithColor(imageName, Qt::white));
    button->setIconSize(QSize(kBarPictureSize, kBarPictureSize));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    iconButton(button);
    return button;
}

platform::ui::BarButton* barBackArrow(const QMargins& imageInsets)
{
    platform::ui::BarButton* back = barPictureButton(nullptr, QStringLiteral("btnBack"), QStringLiteral("ArrowLeft"));
    back->setImageInsets(imageInsets);
    return back;
}

namespace {

constexpr int kFloatingMenuSize = 50;
constexpr int kFloatingSalesMenuSize = 64;
constexpr int kFloatingItemIconSize = 40;
constexpr double kFloatingVeilAlpha = 0.7;
constexpr double kFloatingItemTitleAlpha = 0.7;

}  // namespace

QString floatingButtonImageName(FloatingButtonLook look, bool open)
{
    // There is no default case, so compilers that check switches over enums can point out a look
    // added later. `DocumentMenu` leaves the switch and takes the return at the end, which would
    // also serve an unhandled look.
    switch (look) {
    case FloatingButtonLook::SalesDetailMenu:
        return open ? QStringLiteral("ic-overview-close-white") : QStringLiteral("ic-sale-burger-white");
    case FloatingButtonLook::SectionCreate:
        return open ? QStringLiteral("Close") : QStringLiteral("Add");
    case FloatingButtonLook::DocumentMenu:
        break;
    }
    return open ? QStringLiteral("Close") : QStringLiteral("BurgerMenu");
}

void showFloatingButtonImage(platform::ui::FloatingActionButton* button, FloatingButtonLook look, bool open)
{
    if (!button)
        return;
    // Changes the picture only and keeps no state: whoever opens or closes the menu has to call
    // this with the new `open`.
    const QString name = floatingButtonImageName(look, open);
    // The white pictures are drawn white already; the line icons take white on the blue button.
    button->setButtonImage(look == FloatingButtonLook::SalesDetailMenu
                               ? UIImageExt::imageNamed(name)
                               : UIImageExt::imageNamedWithColor(name, QColor(Qt::white)));
}

void floatingButton(platform::ui::FloatingActionButton* button, FloatingButtonLook look)
{
    if (!button)
        return;
    const bool sales = look == FloatingButtonLook::SalesDetailMenu;
    button->setSize(sales ? kFloatingSalesMenuSize : kFloatingMenuSize);
    button->setButtonColor(sales ? UIColorExt::dodgerBlueColor() : UIColorExt::blueColor());
    // The button starts with its closed picture. With the rotation at 0 below, an open menu is
    // told by swapping the picture, not by turning it.
    showFloatingButtonImage(button, look, false);
    QColor veil = UIColorExt::navyBlueColor();
    // The alpha goes on a local copy of the navy colour: at 0.7 the screen behind still shows
    // through at three tenths.
    veil.setAlphaF(kFloatingVeilAlpha);
    button->setOverlayColor(veil);
    button->setSticky(true);
    button->setRotationDegrees(0);
}

platform::ui::FloatingActionButtonItem* floatingItem(const QString& title, const QString& iconName)
{
    // Made without a parent: the caller must add the item to a button or delete it.
    auto* item = new platform::ui::FloatingActionButtonItem;
    item->setTitleFont(UIFontExt::smallFont());
    QColor titleColor(Qt::white);
    titleColor.setAlphaF(kFloatingItemTitleAlpha);
    item->setTitleColor(titleColor);
    item->setTitleShadowColor(Qt::transparent);
    item->setTitle(title);
    item->setIcon(UIImageExt::imageNamed(iconName));
    // The name is stored beside the picture made from it; keep the two in step when changing
    // either.
    item->setIconName(iconName);
    item->setIconSize(QSize(kFloatingItemIconSize, kFloatingItemIconSize));
    return item;
}

}  // namespace KitStyles
