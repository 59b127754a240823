#pragma once

// Checks shared by the history pages' tests: the room kept below a list's last row (a failed first
// answer is checked with support/told_failure.h).
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/ui/table_view.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>

namespace historytest {

// The list reaches the bottom of `page`, and its last row scrolls into the `below` points kept
// under the rows; `settle` lets the page lay out.
inline void expectLastRowScrollsIntoTheRoomBelow(platform::ui::TableView* table, QWidget* page, int below,
                                                 const std::function<void()>& settle)
{
    EXPECT_EQ(table->mapTo(page, QPoint(0, table->height())).y(), page->height());
    EXPECT_EQ(table->contentInset().bottom(), below);
    const int viewport = table->viewport()->height();
    ASSERT_GT(table->contentSize().height(), viewport);
    // Rows are measured as they come into view: scroll until the end stays put.
    for (int i = 0; i < 8; ++i) {
        table->setContentOffset(QPoint(0, table->contentSize().height()));
        settle();
    }
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() + below - viewport);
}

}  // namespace historytest
