// The kit's presets as they paint: a field's text in the preset's colour or, for a clear field,
// in whatever its palette says later (a field that turns black when it is locked), and the boxed
// buttons and badges filling their box.
#include "components/kit_styles.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// How many pixels of `widget`, drawn on its own, are exactly `colour`.
int pixelsOf(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    return count;
}

class KitStylesTest : public testsupport::ScreenTest {};

}  // namespace

TEST_F(KitStylesTest, FieldTextTakesThePresetsColourOrFollowsItsPalette)
{
    const QColor locked(Qt::black);
    const QColor later(UIColorExt::systemRedColor());
    struct Case {
        const char* name;
        std::function<void(QLineEdit*)> preset;
        QColor drawn;  // the colour the text is drawn in once the palette says `later`
    };
    const QList<Case> cases = {
        {"clear field: the palette's colour", [](QLineEdit* field) { KitStyles::clearField(field); }, later},
        {"plain field: its own colour", [](QLineEdit* field) { KitStyles::plainField(field, UIColorExt::dodgerBlueColor()); },
         UIColorExt::dodgerBlueColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget ground;
        platform::ui::setBackgroundColor(&ground, Qt::white);
        ground.resize(240, 60);
        auto* field = new QLineEdit(QStringLiteral("WWWW"), &ground);
        field->setFrame(false);
        QFont font = field->font();
        font.setPixelSize(40);
        font.setBold(true);
        field->setFont(font);
        field->setGeometry(0, 0, 240, 60);
        c.preset(field);
        platform::ui::setTextColor(field, locked);
        platform::ui::setTextColor(field, later);
        EXPECT_GT(pixelsOf(&ground, c.drawn), 50);
        EXPECT_EQ(pixelsOf(&ground, c.drawn == later ? UIColorExt::dodgerBlueColor() : later), 0);
    }
}

TEST_F(KitStylesTest, BoxedButtonsAndBadgesFillTheirBoxWithRoundCorners)
{
    QWidget ground;
    platform::ui::setBackgroundColor(&ground, Qt::white);
    ground.resize(120, 40);
    auto* button = new QPushButton(&ground);
    button->setGeometry(0, 0, 32, 32);
    KitStyles::BoxLook look = KitStyles::chip(true);
    look.fillColor = UIColorExt::inkOverlayColor().toRgb();
    look.fillColor.setAlpha(255);
    look.cornerRadius = 16;
    KitStyles::boxButton(button, look);
    auto* badge = new QLabel(QStringLiteral("12"), &ground);
    badge->setGeometry(60, 0, 40, 20);
    KitStyles::badge(badge, 20);

    const QImage image = ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(image.pixel(16, 8)), look.fillColor);   // inside the circle
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));  // outside its round corner
    EXPECT_EQ(QColor(image.pixel(63, 10)), UIColorExt::systemRedColor());
    EXPECT_EQ(QColor(image.pixel(60, 0)), QColor(Qt::white));
}

// A section tab's title keeps its 14 points while it fits the button and shrinks to the button's
// width when it does not, bold or regular, growing back when the button widens.
TEST_F(KitStylesTest, SectionTabTitlesShrinkToFitTheirWidth)
{
    auto* bar = new QWidget;
    bar->resize(375, 44);
    auto* shortTitle = new QPushButton(QStringLiteral("DETAIL"), bar);
    auto* longTitle = new QPushButton(QStringLiteral("TRANSAKSI TERBARU"), bar);
    shortTitle->setGeometry(0, 0, 120, 44);
    longTitle->setGeometry(120, 0, 120, 44);
    show(bar);
    const auto fits = [](QPushButton* button) {
        return QFontMetrics(button->font()).horizontalAdvance(button->text()) <= button->width();
    };
    for (bool selected : {true, false}) {
        KitStyles::sectionTab(shortTitle, selected);
        KitStyles::sectionTab(longTitle, !selected);
        processEvents();
        EXPECT_EQ(shortTitle->font().pixelSize(), 14) << selected;
        EXPECT_LT(longTitle->font().pixelSize(), 14) << selected;
        EXPECT_TRUE(fits(longTitle)) << selected;
        EXPECT_EQ(longTitle->font().bold(), !selected);
    }
    screenshot("kit/section_tabs-shrunk");
    longTitle->setGeometry(120, 0, 255, 44);
    processEvents();
    EXPECT_EQ(longTitle->font().pixelSize(), 14);
}
