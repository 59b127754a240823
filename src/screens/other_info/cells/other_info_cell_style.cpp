#include "screens/other_info/cells/other_info_cell_style.h"

#include "components/lk_label.h"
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
    return UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
}

LKLabel* makeTitleLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    label->setObjectName(objectName);
    return label;
}

namespace {
QString fieldSheet(const char* type)
{
    return QStringLiteral("%1 { background: transparent; border: none; color: #212121; padding: 0; }")
        .arg(QLatin1String(type));
}
}  // namespace

QLineEdit* makeLineEdit(QWidget* parent, const QString& objectName)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setFont(valueFont());
    field->setFrame(false);
    field->setStyleSheet(fieldSheet("QLineEdit"));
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
    view->setStyleSheet(fieldSheet("QPlainTextEdit"));
    view->document()->setDocumentMargin(2);
    return view;
}

QPushButton* makeClearButton(QWidget* parent, const QString& objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::mediumGreyColor()));
    button->setIconSize(QSize(14, 14));
    button->setFixedSize(28, 28);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return button;
}

QWidget* makeSeparator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    line->setStyleSheet(QStringLiteral("background: #E9E9E9;"));
    return line;
}

}  // namespace OtherInfoCellStyle
