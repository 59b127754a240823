/*
 * Switches table rows and text fields between an editable and a locked look by writing colours,
 * selection style, arrow, focus and mouse handling straight to the widget passed in. The field and
 * text view calls first go through one shared helper that cuts off or restores the user's access,
 * then set read-only and the colours. Nothing is remembered between calls, so unlocking writes
 * fixed values rather than what the widget had before. A null widget is handed straight back.
 */
#include "components/ui_util.h"

#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using platform::ui::DetailTableViewCell;

namespace {

// Whether the user can reach the field at all: typing, tapping and focus.
void setUserInteraction(QWidget* field, bool enabled)
{
    field->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    // A scroll area gets its mouse events through its viewport, a widget of its own, so the flag
    // is set there too. A QLineEdit has no viewport and skips this.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field))
        area->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    // Enabling gives StrongFocus (tab and click) whatever policy the field had before it was
    // locked.
    field->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    // A new focus policy does not take away focus the field already holds; without this a field
    // locked during editing would keep the keyboard.
    if (!enabled)
        field->clearFocus();
}

}  // namespace

platform::ui::DetailTableViewCellStyle UIUtil::detailCellStyle()
{
    platform::ui::DetailTableViewCellStyle style;
    style.titleFont = UIFontExt::customRegularFont(kLabelSizeDefault);
    style.detailFont = UIFontExt::customRegularFont(kLabelSizeDefault);
    style.titleColor = Qt::black;
    style.detailColor = UIColorExt::defaultDetailTextColor();
    style.accessoryColor = UIColorExt::lightGreyColor();
    style.selectedBackgroundColor = UIColorExt::solitudeBlueColor();
    style.height = kTextAddNewField;
    style.margin = kPadding;
    return style;
}

DetailTableViewCell* UIUtil::createDetailCellWithIdentifier(const QString& identifier, const QString& title,
                                                            const QString& detail)
{
    auto* cell = new DetailTableViewCell(nullptr, detailCellStyle());
    cell->setObjectName(identifier);
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(detail);
    // The arrow and the style's detail colour are those setCellViewPropertiesIsDisable sets for an
    // enabled row, so a new row needs no such call to match.
    cell->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

DetailTableViewCell* UIUtil::setCellViewPropertiesIsDisable(DetailTableViewCell* cell, bool isDisable)
{
    return setCellViewPropertiesIsDisableWithAccessory(cell, isDisable, true);
}

DetailTableViewCell* UIUtil::setCellViewPropertiesIsDisableWithAccessory(DetailTableViewCell* cell, bool isDisable,
                                                                         bool withAccessory)
{
    if (!cell)
        return cell;
    // Only the detail is recoloured. A title made blue by setCellViewPropertiesIsDetail stays blue
    // on a disabled row.
    platform::ui::setTextColor(cell->detailTextLabel(),
                  isDisable ? UIColorExt::lightGreyColor() : UIColorExt::defaultDetailTextColor());
    cell->setSelectionStyle(isDisable ? DetailTableViewCell::SelectionStyle::None
                                      : DetailTableViewCell::SelectionStyle::Default);
    if (withAccessory)
        cell->setAccessoryType(isDisable ? DetailTableViewCell::AccessoryType::None
                                         : DetailTableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

DetailTableViewCell* UIUtil::setCellViewPropertiesIsDetail(DetailTableViewCell* cell, bool isDetail)
{
    if (!cell)
        return cell;
    // The arrow is left alone here; a row that must lose it as well needs
    // setCellViewPropertiesIsDisable.
    platform::ui::setTextColor(cell->textLabel(), isDetail ? QColor(Qt::black) : UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cell->detailTextLabel(), isDetail ? QColor(Qt::black) : UIColorExt::defaultDetailTextColor());
    cell->setSelectionStyle(isDetail ? DetailTableViewCell::SelectionStyle::None
                                     : DetailTableViewCell::SelectionStyle::Default);
    return cell;
}

QLineEdit* UIUtil::setTextFieldProperties(QLineEdit* textField, bool isDisable)
{
    // The field's own text as the substitute changes nothing: it is used only when that text is
    // empty. The null check has to come first because text() is read before the overload can
    // check.
    return textField ? setTextFieldProperties(textField, isDisable, textField->text()) : textField;
}

QLineEdit* UIUtil::setTextFieldProperties(QLineEdit* textField, bool isDisable, const QString& emptyDisableText)
{
    if (!textField)
        return textField;
    setUserInteraction(textField, !isDisable);
    textField->setReadOnly(isDisable);
    if (isDisable) {
        textField->setPlaceholderText(QString());
        platform::ui::setTextColor(textField, Qt::black);
        // With "None" as the substitute, an empty field shows "None" while one holding "12" keeps
        // "12". The substitute becomes the field's real text: textChanged is sent, text() returns
        // it, and enabling the field later does not remove it.
        if (textField->text().isEmpty())
            textField->setText(emptyDisableText);
    } else {
        platform::ui::setTextColor(textField, UIColorExt::defaultDetailTextColor());
    }
    return textField;
}

QPlainTextEdit* UIUtil::setTextViewProperties(QPlainTextEdit* textView, bool isDisable)
{
    if (!textView)
        return textView;
    setUserInteraction(textView, !isDisable);
    textView->setReadOnly(isDisable);
    // Cleared so that an empty locked view does not go on prompting for input. Unlike the one-line
    // field, it gets no substitute text.
    if (isDisable)
        textView->setPlaceholderText(QString());
    platform::ui::setTextColor(textView, isDisable ? QColor(Qt::black) : UIColorExt::defaultDetailTextColor());
    return textView;
}
