#pragma once

#include "platform/ui/bar_button.h"
#include "platform/ui/navigation_controller.h"
#include "utils/uiimage_ext.h"

#include <QImage>
#include <QMargins>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// Checks that `screen`, on top of its stack, shows its own back arrow in the bar's left place
// instead of the stack's back button: a bar button named `name` drawing "ArrowLeft" with `insets`.
// Answers it, or null when there is none.
inline platform::ui::BarButton* ownBackArrow(platform::ui::ViewController* screen, const QMargins& insets,
                                             const QString& name = QStringLiteral("btnBack"))
{
    auto* arrow = qobject_cast<platform::ui::BarButton*>(screen->leftBarWidget());
    EXPECT_NE(arrow, nullptr) << "no arrow of its own at the left";
    if (!arrow)
        return nullptr;
    EXPECT_EQ(arrow->objectName(), name);
    EXPECT_EQ(arrow->imageInsets(), insets);
    const QSize side = arrow->iconSize();
    EXPECT_EQ(arrow->icon().pixmap(side).toImage(),
              UIImageExt::imageNamedWithColor(QStringLiteral("ArrowLeft"), Qt::white).pixmap(side).toImage())
        << "not the \"ArrowLeft\" picture";
    if (platform::ui::NavigationController* stack = screen->navigationController()) {
        EXPECT_EQ(arrow->parentWidget(), stack->navigationBar());
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_FALSE(stack->navigationBar()->backButton()->isVisible()) << "the stack's own back button shows";
    }
    return arrow;
}

// Taps the screen's own back arrow (one of `ownBackArrow`'s).
inline void tapOwnBackArrow(platform::ui::ViewController* screen, const QMargins& insets,
                            const QString& name = QStringLiteral("btnBack"))
{
    platform::ui::BarButton* arrow = ownBackArrow(screen, insets, name);
    ASSERT_NE(arrow, nullptr);
    QTest::mouseClick(arrow, Qt::LeftButton);
}

}  // namespace testsupport
