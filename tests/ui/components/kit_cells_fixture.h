#pragma once

#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"

#include <QList>
#include <QVBoxLayout>
#include <QWidget>

// Cells of the kit stacked on a grey sheet in the phone window, as a form shows them.
class KitCellsTest : public testsupport::ScreenTest {
protected:
    QWidget* sheetOf(const QList<QWidget*>& cells)
    {
        auto* sheet = new QWidget;
        platform::ui::setBackgroundColor(sheet, UIColorExt::solitudeBlueColor());
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(0);
        for (QWidget* cell : cells)
            column->addWidget(cell);
        show(sheet);
        processEvents();
        return sheet;
    }
};
