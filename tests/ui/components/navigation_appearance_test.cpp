// The app's navigation-bar look, its text measuring and the navigation controller's back arrows.
#include "components/appearance_util.h"
#include "components/lk_navigation_view_controller.h"
#include "kit_fixture.h"
#include "platform/ui/window.h"
#include "utils/uicolor_ext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QToolButton>

#include <memory>

using platform::ui::NavigationBar;
using platform::ui::ViewController;

namespace {
// Checks the navy navigation-bar look, the measuring of text and the back button of the app's
// navigation controller. The look is shared state that a bar takes up when it is made, so the
// order of set-up, reset and construction decides what each bar shows. The measuring tests need no
// bar: they get a font from a label size code and compare the results with Qt's own font metrics.
class NavigationAppearanceUi : public KitTest {
protected:
    // Without this, a look set up in one test would still hold for the bars made by the next.
    void TearDown() override { AppearanceUtil::resetAppearance(); }
};

ViewController* screen(const QString& title)
{
    auto* controller = new ViewController;
    controller->setTitle(title);
    return controller;
}
}  // namespace

TEST_F(NavigationAppearanceUi, BarsMadeAfterTheSetUpAreNavyWithWhiteTitlesAndItems)
{
    AppearanceUtil::setupAppearance();
    // Made after the set-up on purpose, and kept through the reset below to show that a living bar
    // does not change.
    NavigationBar navy;
    EXPECT_EQ(navy.barAppearance().resolvedBarColor(), UIColorExt::navyBlueColor());
    EXPECT_EQ(navy.barAppearance().resolvedTitleColor(), QColor(Qt::white));
    EXPECT_EQ(navy.barAppearance().resolvedTintColor(), QColor(Qt::white));
    EXPECT_FALSE(navy.barAppearance().translucent);
    EXPECT_EQ(navy.titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));

    AppearanceUtil::resetAppearance();
    NavigationBar plain;
    // The reset leaves the colours unset, which is not the same as setting them to some default
    // colour.
    EXPECT_FALSE(plain.barAppearance().barTintColor.has_value());
    EXPECT_FALSE(plain.barAppearance().titleTextColor.has_value());
    EXPECT_EQ(plain.barAppearance().barStyle, platform::ui::NavigationBarAppearance::BarStyle::Default);
    EXPECT_EQ(navy.barAppearance().resolvedBarColor(), UIColorExt::navyBlueColor());  // made earlier: kept

    AppearanceUtil::setupAppearance();
    // A reset is not final: setting up again gives new bars the navy look once more.
    EXPECT_EQ(NavigationBar().barAppearance().resolvedBarColor(), UIColorExt::navyBlueColor());
}

TEST_F(NavigationAppearanceUi, EveryPushedScreenShowsTheBackArrowAlone)
{
    platform::ui::Window window;
    auto* nav = new LKNavigationViewController(screen("Dashboard"));
    window.setRootViewController(nav);
    window.show();
    // Fetched once and read after every push and pop, so the bar must keep using this same button.
    QToolButton* back = nav->navigationBar()->backButton();

    nav->pushViewController(screen("Sales"));
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(back->text().isEmpty());
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "Sales");

    nav->pushViewController(screen("Invoice"));
    EXPECT_TRUE(back->text().isEmpty());
    // Popped without animation, so the button can be read on the next line. The top screen is then
    // Sales, with Dashboard still below it.
    nav->popViewController(false);
    EXPECT_TRUE(back->text().isEmpty());
    // The root screen's back title is a single space and not an empty string, though the button
    // itself shows no text.
    EXPECT_EQ(nav->viewControllers().first()->backButtonTitle(), " ");
}

TEST_F(NavigationAppearanceUi, TextAttributesUseTheLabelSizes)
{
    // Every code gives a font that can be drawn: the label sizes, 18 points outside 0 to 6.
    const std::pair<qint64, int> sizes[] = {{0, 12}, {1, 14}, {2, 16}, {3, 17}, {4, 18}, {6, 26}, {9, 18}, {-3, 18}};
    for (const auto& [code, points] : sizes) {
        const TextAttributes attributes = AppearanceUtil::attributesForTextWithLabelSize(code, Qt::red, Qt::AlignRight);
        // QFontInfo tells the size of the font really used for drawing, not just the one asked
        // for. The code is printed on failure to show which pair was wrong.
        EXPECT_EQ(QFontInfo(attributes.font).pixelSize(), points) << code;
        EXPECT_EQ(attributes.foregroundColor, QColor(Qt::red));
        EXPECT_EQ(attributes.paragraphStyle.alignment, Qt::AlignRight);
    }
    EXPECT_FALSE(AppearanceUtil::attributedStringWithString("", {}).has_value());
    const auto chip = AppearanceUtil::attributedStringWithString("Jakarta", {QFont(), Qt::black, {}});
    // Stops the test here if there is no value, since reading an empty optional below would be
    // undefined.
    ASSERT_TRUE(chip.has_value());
    EXPECT_EQ(chip->string, "Jakarta");
}

TEST_F(NavigationAppearanceUi, MeasuredTextSizes)
{
    const QFont font = AppearanceUtil::attributesForTextWithLabelSize(1, Qt::black, Qt::AlignLeft).font;
    const QFontMetricsF metrics(font);
    // Empty text measures zero both ways, without even the height of one line.
    EXPECT_EQ(AppearanceUtil::estimatedSizeWithWithString("", font, {1000, 30}), QSizeF(0, 0));

    // One line in a wide box: the line's own width and height, not the box's.
    const QSizeF line = AppearanceUtil::estimatedSizeWithWithString("Sales by Customer", font, {1000, 30});
    // The allowances here and below leave room for rounding of fractional font metrics.
    EXPECT_NEAR(line.width(), metrics.horizontalAdvance("Sales by Customer"), 1.5);
    EXPECT_NEAR(line.height(), metrics.height(), 1.0);

    // Wrapped in a narrow box, cut at the box's height.
    const QString long_ = "Profit and loss statement of the current financial year";
    const QSizeF wrapped = AppearanceUtil::estimatedSizeWithWithString(long_, font, {120, 1000});
    EXPECT_LE(wrapped.width(), 120.0);
    // At 120 points wide the text needs three lines or more; the 1 taken off allows for rounding.
    EXPECT_GE(wrapped.height(), 3 * line.height() - 1);
    const QSizeF cut = AppearanceUtil::estimatedSizeWithWithString(long_, font, {120, line.height() * 2});
    // The same text needs at least three lines, so a box two lines high must bring the result down
    // to two.
    EXPECT_NEAR(cut.height(), 2 * line.height(), 1.0);
}
