// The show-more row: the face its owner asks for, and taps that only run the owner's action.
#include "components/show_more_ui_view.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"

#include <QTest>

namespace {

class ShowMoreUi : public testsupport::ScreenTest {
protected:
    // Captions are compared through the same tables the row reads, so the checks do not depend on
    // the wording of a language.
    static QString text(const char* key) { return platform::Localization::shared().localized(QString::fromLatin1(key)); }
};

}  // namespace

TEST_F(ShowMoreUi, TheFaceFollowsTheStateItIsGiven)
{
    auto* row = show(new ShowMoreUIView);
    platform::ui::setBackgroundColor(row, UIColorExt::navyBlueColor());  // the side menu's colour
    // The order takes the row from expanded to folded and then loads folded once more: repeating a
    // state must not flip the face.
    const struct {
        bool expanded;
        const char* caption;
        const char* arrow;
    } cases[] = {{true, "Common-ShowLess", "ArrowUp"}, {false, "Common-ShowMore", "ArrowDown"}, {false, "Common-ShowMore", "ArrowDown"}};
    for (const auto& c : cases) {
        row->loadData(c.expanded);
        EXPECT_EQ(row->lblName()->text(), text(c.caption));
        EXPECT_EQ(row->arrowName(), QString::fromLatin1(c.arrow));
        // A wrong arrow name could still match as text, so the picture itself must exist too.
        EXPECT_FALSE(row->imgIcon()->image().isNull());
    }
    EXPECT_EQ(row->height(), 44);
    screenshot(QStringLiteral("kit/show_more_ui_view-folded"));
    row->loadData(true);
    screenshot(QStringLiteral("kit/show_more_ui_view-expanded"));
}

TEST_F(ShowMoreUi, ATapRunsTheOwnersActionAndLeavesTheFaceAlone)
{
    auto* row = show(new ShowMoreUIView);
    row->loadData(false);
    processEvents();
    QTest::mouseClick(row, Qt::LeftButton);  // no action yet: nothing happens

    int taps = 0;
    row->setLoadMoreAction([&] { ++taps; });
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    // The tap does not fold or unfold anything by itself. The caption changes only when the owner
    // calls loadData() with the new state.
    EXPECT_EQ(row->lblName()->text(), text("Common-ShowMore"));
}
