// The navigation bar's picture button: where its image is drawn for its image insets.
#include "platform/ui/bar_button.h"

#include "support/laid_out.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using platform::ui::BarButton;

namespace {

// A square image in solid white.
QIcon whiteSquare(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    return QIcon(pixmap);
}

}  // namespace

TEST(BarButton, TheImageIsDrawnCentredInTheButtonLessItsInsets)
{
    struct Case {
        const char* name;
        QMargins insets;  // left, top, right, bottom
        QPoint shift;     // of the image's top-left corner from where a plain button draws it
    };
    const Case cases[] = {
        {"none", QMargins(), QPoint(0, 0)},
        {"equal and opposite", QMargins(-6, 0, 6, 0), QPoint(-6, 0)},
        {"wider on the left", QMargins(-12, 0, 0, 0), QPoint(-6, 0)},
        {"wider on both sides", QMargins(-16, 0, -4, 0), QPoint(-6, 0)},
        {"wider on the right", QMargins(0, 0, -16, 0), QPoint(8, 0)},
        {"lower", QMargins(0, 4, 0, -4), QPoint(0, 4)},
    };
    BarButton plain;
    plain.setIcon(whiteSquare(20));
    plain.setIconSize(QSize(20, 20));
    plain.setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    plain.resize(44, 44);
    const QRect plainInk = testsupport::lightInkOf(plain.grab().toImage());
    ASSERT_EQ(plainInk.size(), QSize(20, 20));
    for (const Case& c : cases) {
        BarButton button;
        button.setIcon(whiteSquare(20));
        button.setIconSize(QSize(20, 20));
        button.setStyleSheet(plain.styleSheet());
        button.resize(44, 44);
        button.setImageInsets(c.insets);
        EXPECT_EQ(button.imageInsets(), c.insets) << c.name;
        const QRect ink = testsupport::lightInkOf(button.grab().toImage());
        EXPECT_EQ(ink.size(), QSize(20, 20)) << c.name << ": the image keeps its size";
        EXPECT_EQ(ink.topLeft() - plainInk.topLeft(), c.shift) << c.name;
        EXPECT_EQ(button.imageRect().toRect(), ink) << c.name;
    }
}
