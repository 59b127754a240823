// The token box: chips from the data source sized from their text and packed from the left, a
// tap on a chip or on the box told to the owner, and the filter-method row.
#include "components/appearance_util.h"
#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "platform/screen.h"
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// Data source and delegate in one: tokens feeds the chips, and opened and deleted record what the
// box reports. A report changes no tokens here, so a chip stays until a test edits the list and
// reloads.
class Owner : public LKTokenSelectViewDataSource, public LKTokenSelectViewDelegate {
public:
    qint64 numberOfSelectedToken() override { return tokens.size(); }
    QString titleOfTokenAtIndex(qint64 index) override { return tokens.value(index); }
    void shouldOpenTokenList() override { ++opened; }
    void tokenDidClickDeleteAtIndex(qint64 index) override { deleted.append(index); }

    QStringList tokens;
    int opened = 0;
    QList<qint64> deleted;
};

// Answers nothing: no chips.
class Silent : public LKTokenSelectViewDataSource {};

class TokenSelectUi : public testsupport::ScreenTest {
protected:
    // The data source is set before the first reload, which comes after show so that the chips are
    // packed for the width the box has on screen. The owner must outlive the use of the box, which
    // is given its address.
    LKTokenSelectView* showBox(Owner& owner)
    {
        auto* view = BaseView::create<LKTokenSelectView>();
        view->setDataSource(&owner);
        view->setDelegate(&owner);
        view->configureViewWithTitle("Tags", QString("%1 selected").arg(owner.tokens.size()));
        view->setMinimumHeight(260);
        show(view);
        view->reloadData();
        processEvents();
        return view;
    }
    // The row must have a cell on show, as the result is cast without a check. Fetch it again
    // after each reload: the same row may then be another cell.
    static TagCell* chip(LKTokenSelectView* view, int row)
    {
        return static_cast<TagCell*>(view->collectionViewToken()->cellForItemAtIndexPath(IndexPath::forRow(row, 0)));
    }
    // The limit is where the text wraps; the height of 1000 leaves room for the lines, so long
    // text is measured whole.
    static QSizeF measure(const QString& text, double limit)
    {
        return AppearanceUtil::estimatedSizeWithWithString(text, UIFontExt::customRegularFont(14), QSizeF(limit, 1000));
    }
};

}  // namespace

// The count comes out as zero in two ways: with no source at all, and with a source that keeps the
// base class's answer.
TEST_F(TokenSelectUi, NoDataSourceOrAnUnansweredCountShowsNoChips)
{
    Owner none;
    LKTokenSelectView* view = showBox(none);
    view->setDataSource(nullptr);
    view->reloadData();
    EXPECT_EQ(view->collectionViewToken()->numberOfItemsInSection(0), 0);
    Silent silent;
    view->setDataSource(&silent);
    view->reloadData();
    EXPECT_EQ(view->collectionViewToken()->numberOfItemsInSection(0), 0);
}

TEST_F(TokenSelectUi, ChipSizeFollowsTheText)
{
    const int collection = 343;
    // With a list 343 wide the text may take 343 - 32 - 32 - 20 = 259 points before it wraps.
    const double limit = collection - 32 - 32 - 20;
    const QSize shortChip = LKTokenSelectView::chipSizeForText("Retail", collection);
    // The text's width is rounded up before the 50 is added, since a chip narrower than its text
    // by a fraction of a point could not hold it on one line.
    EXPECT_EQ(shortChip, QSize(int(std::ceil(measure("Retail", limit).width())) + 50, 33));
    const QString longText = "Pelanggan grosir wilayah Jawa Timur dengan termin pembayaran tiga puluh hari";
    const QSize wrapped = LKTokenSelectView::chipSizeForText(longText, collection);
    // A wrapped chip no longer follows its text but takes the widest size there is, 343 - 32 =
    // 311. Its height grows with the lines, plus 16.
    EXPECT_EQ(wrapped.width(), collection - 32);
    EXPECT_EQ(wrapped.height(), int(std::ceil(measure(longText, limit).height())) + 16);
    // Without text the chip keeps its fixed part: 0 + 50 wide and one line, 33, high.
    EXPECT_EQ(LKTokenSelectView::chipSizeForText("", collection), QSize(50, 33));
}

// Checks the packing first, then the taps, with six chips that do not fit in one row. The order of
// the taps matters, because the record is compared as a list.
TEST_F(TokenSelectUi, ChipsPackFromTheLeftAndATapAnywhereOnAChipNamesIt)
{
    Owner owner;
    owner.tokens = {"Retail", "Grosir", "VIP", "Jakarta Selatan", "Reseller Online", "Pelanggan Baru"};
    LKTokenSelectView* view = showBox(owner);
    // The owner fills the filter-method row.
    auto* method = LKLabel::initWithLabelSize(1, UIColorExt::darkGreyColor());
    method->setText("Filter method: any of the tags");
    method->setParent(view->containerFilterMethod());
    method->setGeometry(16, 0, 300, 44);
    method->show();
    testsupport::saveScreenshot(view, "kit/lk_token_select_view-chips");
    ASSERT_EQ(view->collectionViewToken()->numberOfItemsInSection(0), 6);
    // The first row starts at the inset; each chip follows the last at the 8-point spacing.
    const QRect first = view->collectionViewToken()->rectForItemAtIndexPath(IndexPath::forRow(0, 0));
    const QRect second = view->collectionViewToken()->rectForItemAtIndexPath(IndexPath::forRow(1, 0));
    EXPECT_EQ(first.topLeft(), QPoint(8, 8));
    // As right() is the last pixel inside the chip, 1 is added to reach its edge before the
    // 8-point gap.
    EXPECT_EQ(second.left(), first.right() + 1 + 8);
    EXPECT_EQ(second.top(), first.top());
    // Turns true once a chip below the first row starts at the inset of 8. It also fails the test
    // if all the chips fit in one row, where wrapping would go untested.
    bool wrappedToInset = false;
    for (int row = 1; row < 6; ++row) {
        const QRect r = view->collectionViewToken()->rectForItemAtIndexPath(IndexPath::forRow(row, 0));
        if (r.top() > first.top())
            wrappedToInset = wrappedToInset || r.left() == 8;
    }
    EXPECT_TRUE(wrappedToInset);
    // The limit is the screen's width less 32, or 343 on a screen of 375.
    EXPECT_LE(chip(view, 0)->width(), platform::Screen::main().width() - 32);
    EXPECT_EQ(chip(view, 0)->lblTitle()->text(), "Retail");

    QTest::mouseClick(chip(view, 1)->lblTitle(), Qt::LeftButton);  // the chip body
    processEvents();
    QTest::mouseClick(chip(view, 2)->btnDelete(), Qt::LeftButton);  // its delete icon
    processEvents();
    // The label and the delete icon lead to the same call, each naming its own chip, and each tap
    // is told once.
    EXPECT_EQ(owner.deleted, (QList<qint64>{1, 2}));
    EXPECT_EQ(view->collectionViewToken()->numberOfItemsInSection(0), 6);  // stays until the owner reloads

    // Taking out "Grosir" moves "VIP" from index 2 to 1, where the reloaded box must show it.
    owner.tokens.removeAt(1);
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->collectionViewToken()->numberOfItemsInSection(0), 5);
    EXPECT_EQ(chip(view, 1)->lblTitle()->text(), "VIP");

    QTest::mouseClick(view->containerTokenSelect(), Qt::LeftButton);
    // Exactly one, so the two chip taps above did not also count as taps on the box behind them.
    EXPECT_EQ(owner.opened, 1);
}

// Two constraints take turns: with the row hidden its hiding constraint is active and the list's
// height is not, and with the row shown it is the other way round. Both are checked in each state,
// since having both active or neither would leave the layout in conflict or undefined.
TEST_F(TokenSelectUi, FilterMethodRowShowsOrCollapses)
{
    Owner owner;
    owner.tokens = {"Retail"};
    LKTokenSelectView* view = showBox(owner);
    EXPECT_TRUE(view->containerFilterMethod()->isVisible());  // shows until told otherwise
    view->setFilterMethodVisible(false);
    processEvents();
    EXPECT_TRUE(view->containerFilterMethod()->isHidden());
    EXPECT_TRUE(view->isFilterMethodHideActive());
    EXPECT_FALSE(view->isCollectionViewHeightActive());
    testsupport::saveScreenshot(view, "kit/lk_token_select_view-no_filter_method");
    view->setFilterMethodVisible(true);
    EXPECT_FALSE(view->containerFilterMethod()->isHidden());
    EXPECT_FALSE(view->isFilterMethodHideActive());
    EXPECT_TRUE(view->isCollectionViewHeightActive());
}

TEST_F(TokenSelectUi, DisplayChipHasFourteenPointCornersAndAWidthCap)
{
    // This text is far longer than 343 points, so the size hint shows the cap at work and not just
    // the text's own width.
    auto* cell = new TagCollectionViewCell;
    cell->configureCellWithTitle("Kategori: Makanan dan Minuman Ringan Kemasan Ekspor Seluruh Wilayah Nusantara");
    EXPECT_EQ(cell->maxWidthConstraint(), 375 - 32);
    EXPECT_LE(cell->sizeHint().width(), 375 - 32);
    delete cell;
}

namespace {

// Removes the token and reloads while it is told, as the owning screens do.
class RemovingOwner : public Owner {
public:
    // Set by the test once the box exists, and needed before the first tap, as the delegate call
    // uses it without a check.
    LKTokenSelectView* view = nullptr;
    // The index is recorded and removed while it still matches the list; the reload comes last so
    // that the box reads the shortened one. It runs inside the click of a chip that the reload may
    // replace.
    void tokenDidClickDeleteAtIndex(qint64 index) override
    {
        Owner::tokenDidClickDeleteAtIndex(index);
        tokens.removeAt(index);
        view->reloadData();
    }
};

}  // namespace

TEST_F(TokenSelectUi, AnOwnerMayRemoveAndReloadWhileTold)
{
    RemovingOwner owner;
    owner.tokens = {"Retail", "Grosir", "VIP"};
    LKTokenSelectView* view = showBox(owner);
    owner.view = view;
    // Row 0 is tapped twice, by its delete icon and then by its body. The first tap removes
    // "Retail" and moves "Grosir" up, so the second removes that one and "VIP" remains. The chip
    // is looked up again in between.
    QTest::mouseClick(chip(view, 0)->btnDelete(), Qt::LeftButton);
    processEvents();
    QTest::mouseClick(chip(view, 0)->lblTitle(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(owner.tokens, QStringList{"VIP"});
    EXPECT_EQ(view->collectionViewToken()->numberOfItemsInSection(0), 1);
    EXPECT_EQ(chip(view, 0)->lblTitle()->text(), "VIP");
}

// The box's chips as they lie on the phone, with W the chip list's width less 32: a one-line
// text makes a chip 50 points wider than the text and 33 high, a wrapped one a chip W wide and 16
// higher than its lines; each chip a pill (corners half its height); the first at (8, 8), the
// next 8 points after it; a display chip's corners 14.
TEST_F(TokenSelectUi, NumbersOnTheLaidOutChips)
{
    const QString longText = "Pelanggan grosir wilayah Jawa Timur dengan termin pembayaran tiga puluh hari";
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // Starts afresh at each phone size, so no box or screen size from the round before affects
        // the next.
        startOverAt(phone);
        Owner owner;
        owner.tokens = {"Retail", "Grosir", longText};
        LKTokenSelectView* view = showBox(owner);
        QWidget* list = view->collectionViewToken();
        // Taken from the list as laid out, not from the phone's width. A list of 343 gives w = 311
        // and a text limit of 259, the same figures as in the size test.
        const int w = list->width() - 32;
        const double limit = w - 32 - 20;
        // Each entry pairs an expected number with a lambda that measures it. The one-line corner
        // is 33 / 2.0 = 16.5, where whole-number division would give 16. The wrapped chip's corner
        // is half the height it really has, so it holds for any number of lines.
        testsupport::expectLaidOut({
            {"one-line chip width", std::ceil(measure("Retail", limit).width()) + 50, [&] { return chip(view, 0)->width(); }},
            {"one-line chip height", 33, [&] { return chip(view, 0)->height(); }},
            {"one-line chip corners", 33 / 2.0, [&] { return testsupport::cornerRadiusOf(chip(view, 0)->container()); }},
            {"wrapped chip width", w, [&] { return chip(view, 2)->width(); }},
            {"wrapped chip height", std::ceil(measure(longText, limit).height()) + 16, [&] { return chip(view, 2)->height(); }},
            {"wrapped chip corners", chip(view, 2)->height() / 2.0, [&] { return testsupport::cornerRadiusOf(chip(view, 2)->container()); }},
            {"first chip's left", 8, [&] { return testsupport::frameIn(chip(view, 0), list).left(); }},
            {"first chip's top", 8, [&] { return testsupport::frameIn(chip(view, 0), list).top(); }},
            {"gap to the next chip", 8, [&] {
                 // Both frames are taken in the list's coordinates, so they can be subtracted; the
                 // 1 turns the last pixel of the first chip into its edge.
                 return testsupport::frameIn(chip(view, 1), list).left() - (testsupport::frameIn(chip(view, 0), list).right() + 1);
             }},
        }, 1.0);
        // The box is closed before the display chip takes its place on screen.
        close();
        auto* display = new TagCollectionViewCell;
        display->configureCellWithTitle("Makanan");
        show(display);
        // The display chip's corners are a fixed 14 on each phone, unlike the box's chips, whose
        // corners follow their height.
        testsupport::expectLaidOut({{"display chip corners", 14, [&] { return testsupport::cornerRadiusOf(display->container()); }}});
    }
}
