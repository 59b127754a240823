/*
 * Builds the pieces of a sheet from the shared label and button helpers: a title bar, a
 * caption-and-value row closed by a thin line, and a delete button. The labels come back through
 * out parameters, so that the caller can change their text later.
 */
#include "screens/transaction/lines/sheet_rows.h"

#include "components/lk_label.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace SheetRows {

QHBoxLayout* titleBar(QWidget* parent, LKLabel** title, const QString& titleName)
{
    // The layout has no parent yet: the caller has to install it, and can append buttons, which
    // the title's stretch of 1 pushes to the right.
    auto* bar = new QHBoxLayout;
    bar->setSpacing(kPaddingSmall);
    *title = LinesChrome::makeLabel(parent, titleName, 4, LinesChrome::darkText(), LabelWeight::Bold);
    bar->addWidget(*title, 1);
    return bar;
}

QWidget* captionRow(QWidget* parent, const QString& name, LKLabel** caption, const QString& captionName,
                    QWidget* value, std::function<void()> tapped)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, kPaddingTiny, 0, kPaddingTiny);
    column->setSpacing(2);
    *caption = LinesChrome::makeLabel(row, captionName, 0, LinesChrome::greyText());
    column->addWidget(*caption);
    // The row becomes the parent of the value widget and so deletes it with itself.
    value->setParent(row);
    column->addWidget(value);
    auto* line = new QWidget(row);
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, Constants::Color::borderColor());
    column->addWidget(line);
    // An empty function leaves the row with the normal cursor and no tap handling.
    if (tapped) {
        row->setCursor(Qt::PointingHandCursor);
        platform::ui::addTapRecognizer(row, std::move(tapped));
    }
    return row;
}

QPushButton* deleteButton(QWidget* parent, const QString& name, std::function<void()> action)
{
    return LinesChrome::makeDeleteButton(parent, name, std::move(action));
}

}  // namespace SheetRows
