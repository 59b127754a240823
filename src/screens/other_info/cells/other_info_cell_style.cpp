/*
 * Makes the widgets that the text, photo and tag rows are composed of, so that the rows look
 * alike. The functions keep no state: each maker hands the new widget to the parent passed in,
 * which then owns and deletes it, and leaves the signal connections to the calling cell.
 */
#include "screens/other_info/cells/other_info_cell_style.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace OtherInfoCellStyle {

QFont valueFont()
{
    // The text fields, the height measurement and the tag chips all take their font from here; a
    // field set in another font would no longer match its measured height.
    return UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
}

LKLabel* makeTitleLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    label->setObjectName(objectName);
    return label;
}

QLineEdit* makeLineEdit(QWidget* parent, const QString& objectName)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setFont(valueFont());
    field->setFrame(false);
    KitStyles::plainField(field);
    // As high as the clear button, so the row keeps its height when that button is hidden.
    field->setMinimumHeight(28);
    return field;
}

QPlainTextEdit* makeTextView(QWidget* parent, const QString& objectName)
{
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(objectName);
    view->setFont(valueFont());
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KitStyles::plainField(view);
    view->document()->setDocumentMargin(2);
    return view;
}

QPushButton* makeClearButton(QWidget* parent, const QString& objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::mediumGreyColor()));
    button->setIconSize(QSize(14, 14));
    // The 14-point icon leaves 7 points on each side, which gives a larger area to press.
    button->setFixedSize(28, 28);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    return button;
}

QWidget* makeSeparator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, UIColorExt::searchGreyColor());
    return line;
}

}  // namespace OtherInfoCellStyle
