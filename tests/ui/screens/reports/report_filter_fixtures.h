#pragma once

#include "support/screen_test.h"

#include "components/lk_popover_view.h"
#include "models/transaction_tag.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"

#include <QPushButton>
#include <QTest>

#include <QString>

#include <memory>

namespace reportfilterfixtures {

// A tag as the service lists it.
inline std::shared_ptr<TransactionTag> tagOf(qint64 id, const QString& name)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = id;
    tag->name = name;
    return tag;
}

// The steps of a filter screen's test on its drop-down lists.
class FilterListTest : public testsupport::ScreenTest {
protected:
    // The text the list's button shows.
    static QString titleOf(LKPopoverView* list)
    {
        return testsupport::findIn<QPushButton>(list, QStringLiteral("button"))->text();
    }
    // Opens the list and taps row `row`.
    void choose(LKPopoverView* list, int row)
    {
        list->showPopover();
        advance(200);
        QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)),
                          Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
};

}  // namespace reportfilterfixtures

