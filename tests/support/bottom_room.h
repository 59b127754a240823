#pragma once

#include "platform/ui/table_view.h"

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// A list that keeps `room` points under its last row keeps them as its bottom content inset: the
// table reaches the bottom of `page` (no strip of ground under it), and scrolled to its end the
// content stops `room` points above the table's bottom, so the last row scrolls into that room.
// The list must hold more than its viewport shows.
inline void expectRowsScrollIntoBottomRoom(platform::ui::TableView* table, QWidget* page, int room)
{
    ASSERT_NE(table, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(table->mapTo(page, QPoint(0, table->height())).y(), page->height()) << "the list reaches the page's bottom";
    EXPECT_EQ(table->contentInset().bottom(), room);
    const int viewport = table->viewport()->height();
    ASSERT_GT(table->contentSize().height(), viewport) << "the list must be longer than its viewport";
    table->setContentOffset(QPoint(0, table->contentSize().height()));
    QCoreApplication::processEvents();
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() + room - viewport) << "the end rests above the room";
}

}  // namespace testsupport
