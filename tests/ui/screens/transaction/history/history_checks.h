#pragma once

// Checks shared by the history pages' tests: how a failed first answer is told beside the view
// that takes the page's place, and the room kept below a list's last row.
#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QList>

#include <functional>

namespace historytest {

// A failed first answer: the error view (else the no-connection view) in the page's place, and
// beside it the failure told by its code.
struct FirstFailure {
    int code;
    bool errorView;
    bool alert;
    bool toast;
    bool banner;
};

inline QList<FirstFailure> firstFailures()
{
    return {{500, true, false, true, false},
            {-1001, true, true, false, false},
            {-1009, false, false, false, true},
            {-1005, false, false, false, true}};
}

// Checks what `screen` shows after the failure `c` whose text is `message`, and returns the
// button that asks again: the alert's Retry, else the view's own action.
inline QAbstractButton* expectToldBesideView(BaseViewController* screen, BaseScreenView* view,
                                             platform::ui::Window* window, const FirstFailure& c,
                                             const QString& message)
{
    LKEmptyView* shown = view->emptyView();
    EXPECT_NE(shown, nullptr);
    if (!shown)
        return nullptr;
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->objectName() == "errorView", c.errorView);
    if (c.errorView)
        EXPECT_EQ(shown->textLabel()->text(), message);
    const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
    EXPECT_EQ(toast != nullptr, c.toast);
    if (toast)
        EXPECT_EQ(toast->message(), message);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window->topViewController());
    EXPECT_EQ(alert != nullptr, c.alert);
    EXPECT_EQ(screen->arrNotification().size(), c.banner ? 1 : 0);
    if (alert)
        return alert->buttonWithTitle(QStringLiteral("Retry"));
    return shown->btnAction();
}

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
