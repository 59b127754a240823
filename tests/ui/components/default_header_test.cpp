// The section headers and the top bar.
#include "components/default_header.h"
#include "components/top_bar_view.h"
#include "support/screen_test.h"
#include "utils/constants_layout.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Counts the two taps separately, so a button wired to the wrong call would show up.
class Taps : public QObject, public TopBarViewDelegate {
public:
    int back = 0;
    int create = 0;
    void backBtnTap() override { ++back; }
    void createBtnTap() override { ++create; }
};

// Adds nothing to ScreenTest; it gives these tests a suite name of their own.
class HeadersUi : public testsupport::ScreenTest {};

}  // namespace

TEST_F(HeadersUi, TheOlderHeaderKeepsItsMarginsAroundAWrappedTitle)
{
    auto* column = show(new QWidget);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPaddingSmall);
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(QStringLiteral("Wednesday, 16 December 2026 - invoices sent to customers in the Jakarta and "
                                                "Bandung branches"));
    auto* empty = BaseView::create<DefaultHeader>();
    // A null title must leave the label empty and not keep some default text.
    empty->configureHeaderTitle(QString());
    auto* newer = new HeaderDefaultViewUI;
    newer->lblTitle()->setText(QStringLiteral("17 Dec 2026"));
    auto* overview = new HeaderOverviewView;
    overview->loadTitle(QStringLiteral("Overview"));
    // The casts give the list one element type; without them the range of a braced list of
    // different pointer types would not compile.
    for (QWidget* view : {static_cast<QWidget*>(header), static_cast<QWidget*>(empty), static_cast<QWidget*>(newer),
                          static_cast<QWidget*>(overview)})
        layout->addWidget(view);
    // The geometries below are valid once the layout has run.
    processEvents();

    const QRect label = header->label()->geometry();
    EXPECT_EQ(label.left(), 16);
    // QRect::right() is the last column inside the rectangle, one less than left plus width, hence
    // the - 1. In a header 375 wide, a label from 16 with width 343 has right() 358, and 375 - 358
    // - 1 is 16. bottom() works the same way for the 8 points below.
    EXPECT_EQ(header->width() - label.right() - 1, 16);
    EXPECT_EQ(label.top(), 8);
    EXPECT_EQ(header->height() - label.bottom() - 1, 8);
    // Two lines of text, less 2 points of tolerance, is the least height that shows wrapping.
    EXPECT_GT(label.height(), 2 * header->label()->fontMetrics().height() - 2);  // wrapped
    EXPECT_EQ(header->palette().color(QPalette::Window), UIColorExt::defaultTableHeaderBackgroundColor());
    EXPECT_EQ(header->label()->palette().color(QPalette::WindowText), UIColorExt::defaultTableHeaderTextColor());
    EXPECT_TRUE(empty->label()->text().isEmpty());
    // This header has a fixed look of its own: 44 points high for a one-line title.
    EXPECT_EQ(newer->height(), 44);
    EXPECT_EQ(overview->titleLable()->text(), QStringLiteral("Overview"));
    screenshot(QStringLiteral("kit/section_headers"));
}

TEST_F(HeadersUi, TheTopBarTellsItsDelegateOfEachTapAndNobodyWithoutOne)
{
    auto* bar = show(new TopBarView);
    bar->topLabel()->setText(QStringLiteral("Products"));
    processEvents();
    QTest::mouseClick(bar->backBtn(), Qt::LeftButton);  // no delegate: nothing happens
    QTest::mouseClick(bar->createBtn(), Qt::LeftButton);

    Taps taps;
    // The bar is given a pointer to the counter. The two earlier clicks are not made up for: the
    // counts below cover the clicks from here on, one back and two create.
    bar->setDelegate(&taps);
    QTest::mouseClick(bar->backBtn(), Qt::LeftButton);
    QTest::mouseClick(bar->createBtn(), Qt::LeftButton);
    QTest::mouseClick(bar->createBtn(), Qt::LeftButton);
    EXPECT_EQ(taps.back, 1);
    EXPECT_EQ(taps.create, 2);
    screenshot(QStringLiteral("kit/top_bar_view"));
}
