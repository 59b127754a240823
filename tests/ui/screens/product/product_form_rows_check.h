#pragma once

// The rows of a product form's table as they are laid out: the picture's row 160 points high and
// every other row 44; in every row each line that shows a text (a caption, a value, an entry
// field) lies whole inside its row, at its full line height, and the lines of a caption over a
// value do not overlap. Read from the widgets on screen, row by row.
#include "platform/ui/table_view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

namespace productform {

inline void expectRowsLaidOut(platform::ui::TableView* table, const QString& where)
{
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            const auto path = platform::ui::IndexPath::forRow(row, section);
            table->scrollToRow(path);
            QCoreApplication::processEvents();
            QWidget* cell = table->cellForRowAtIndexPath(path);
            const QString place = QStringLiteral("%1, row %2.%3").arg(where).arg(section).arg(row);
            ASSERT_TRUE(cell) << place.toStdString();
            EXPECT_EQ(cell->height(), section == 0 ? 160 : 44) << place.toStdString();
            if (section == 0)
                continue;
            QList<QRect> lines;
            for (QWidget* line : cell->findChildren<QWidget*>()) {
                auto* label = qobject_cast<QLabel*>(line);
                auto* field = qobject_cast<QLineEdit*>(line);
                if ((!label && !field) || !line->isVisibleTo(cell))
                    continue;
                if (label && label->text().isEmpty())
                    continue;
                const QRect frame(line->mapTo(cell, QPoint()), line->size());
                const QString what = place + QStringLiteral(" ") + line->objectName();
                EXPECT_TRUE(cell->rect().contains(frame)) << what.toStdString() << " lies outside its row";
                EXPECT_GE(frame.height(), QFontMetrics(line->font()).height()) << what.toStdString() << " is cut";
                for (const QRect& other : lines)
                    EXPECT_FALSE(frame.intersects(other) && frame.left() == other.left())
                        << what.toStdString() << " overlaps the line above it";
                lines.append(frame);
            }
        }
    }
}

}  // namespace productform
