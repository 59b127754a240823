// Links in a label: the linked part drawn in the link colours, a tap on it (and only on it)
// handing back its address, and the text around it never read as markup.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class LKLabelLinkTest : public testsupport::ScreenTest {
protected:
    LKLabel* label = nullptr;

    void SetUp() override
    {
        ScreenTest::SetUp();
        label = show(new LKLabel(nullptr, LKLabelStyle::forSizeCode(1)));
        processEvents();
    }
    // The first point on the label's middle line that lies on link `index` (or on no link for -1).
    QPoint pointOn(int index) const
    {
        const int y = label->height() / 2;
        for (int x = 1; x < label->width(); ++x) {
            if (label->linkAt(QPoint(x, y)) == index)
                return QPoint(x + 2, y);
        }
        return QPoint(-1, -1);
    }
};

TEST_F(LKLabelLinkTest, ATapOnTheLinkedPartHandsBackItsAddressAndTheRestIsPlainText)
{
    const QUrl help(QStringLiteral("https://help.lekora.test/user-privilege"));
    label->setTextWithLinks(QStringLiteral("<b>Ask</b> your admin: User Privilege"),
                            {{QStringLiteral("User Privilege"), help}, {QStringLiteral("not in the text"), QUrl()}});
    processEvents();
    ASSERT_EQ(label->links().size(), 1);
    EXPECT_TRUE(label->text().contains(QStringLiteral("&lt;b&gt;Ask&lt;/b&gt;")));  // shown, not read as markup
    EXPECT_TRUE(label->text().contains(UIColorExt::blueColor().name()));
    screenshot("components/lk_label-link");

    QSignalSpy tapped(label, &LKLabel::linkTapped);
    const QPoint plain = pointOn(-1);
    const QPoint link = pointOn(0);
    ASSERT_GE(link.x(), 0);
    QTest::mouseClick(label, Qt::LeftButton, {}, plain);
    EXPECT_EQ(tapped.count(), 0);

    QTest::mousePress(label, Qt::LeftButton, {}, link);
    EXPECT_TRUE(label->text().contains(UIColorExt::orangeRedColor().name()));  // pressed
    QTest::mouseRelease(label, Qt::LeftButton, {}, link);
    EXPECT_FALSE(label->text().contains(UIColorExt::orangeRedColor().name()));
    ASSERT_EQ(tapped.count(), 1);
    EXPECT_EQ(tapped.at(0).at(0).toUrl(), help);

    // A press that leaves the link before its release taps nothing.
    QTest::mousePress(label, Qt::LeftButton, {}, link);
    QTest::mouseRelease(label, Qt::LeftButton, {}, plain);
    EXPECT_EQ(tapped.count(), 1);
}

}  // namespace
