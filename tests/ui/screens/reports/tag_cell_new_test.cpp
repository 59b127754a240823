// The removable tag chip of the report filters: it hands back exactly the tag it shows, only
// from its delete button, and the filters size it by the shared chip rule.
#include "components/lk_label.h"
#include "models/transaction_tag.h"
#include "platform/screen.h"
#include "screens/reports/cells/tag_cell_new.h"
#include "support/screen_test.h"

#include "report_filter_fixtures.h"

#include <QPushButton>
#include <QTest>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;

using reportfilterfixtures::tagOf;

namespace {

class Receiver : public TagCellNewDelegate {
public:
    void clickOnDeleteButton(const std::shared_ptr<TransactionTag>& tag) override { handed.append(tag); }
    QList<std::shared_ptr<TransactionTag>> handed;
};

// A receiver that is a screen's object: the chip stops reaching it once it is destroyed.
class QObjectReceiver : public QObject, public TagCellNewDelegate {
public:
    void clickOnDeleteButton(const std::shared_ptr<TransactionTag>&) override { ADD_FAILURE() << "reached a gone receiver"; }
};

// A strip of chips as the filter screens lay them out.
class Strip : public QWidget, public platform::ui::CollectionViewDataSource {
public:
    explicit Strip(const QList<std::shared_ptr<TransactionTag>>& tags) : tags_(tags)
    {
        collection = new CollectionView(this);
        collection->setObjectName(QStringLiteral("collectionViewTag"));
        collection->registerCell<TagCellNew>(TagCellNew::kReuseIdentifier);
        platform::ui::CollectionViewFlowLayout flow;
        flow.sectionInset = QMargins(8, 8, 8, 8);
        flow.minimumInteritemSpacing = 8;
        flow.minimumLineSpacing = 8;
        flow.itemSize = QSize();
        collection->setCollectionViewLayout(flow);
        collection->setDataSource(this);
        collection->setGeometry(16, 0, platform::Screen::main().width() - 32, 200);
        setMinimumHeight(200);
    }
    int numberOfItemsInSection(CollectionView*, int) override { return int(tags_.size()); }
    CollectionViewCell* cellForItemAtIndexPath(CollectionView* view, const IndexPath& indexPath) override
    {
        auto* chip = static_cast<TagCellNew*>(view->dequeueReusableCell(TagCellNew::kReuseIdentifier, indexPath));
        chip->updateData(tags_.value(indexPath.row));
        chip->setDelegate(&receiver);
        return chip;
    }
    QSize sizeForItemAtIndexPath(CollectionView* view, const IndexPath& indexPath) override
    {
        return TagCellNew::sizeForTag(tags_.value(indexPath.row), view->width());
    }
    TagCellNew* chip(int row) const
    {
        return static_cast<TagCellNew*>(collection->cellForItemAtIndexPath(IndexPath::forRow(row, 0)));
    }

    CollectionView* collection = nullptr;
    Receiver receiver;

private:
    QList<std::shared_ptr<TransactionTag>> tags_;
};

class TagCellNewUi : public testsupport::ScreenTest {};

}  // namespace

TEST_F(TagCellNewUi, TheDeleteButtonHandsBackTheLatestTagAndNothingWithoutATagOrAReceiver)
{
    auto* chip = show(new TagCellNew);
    processEvents();
    Receiver receiver;
    chip->setDelegate(&receiver);
    QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);  // before the first fill
    EXPECT_TRUE(receiver.handed.isEmpty());

    const auto nameless = std::make_shared<TransactionTag>();
    nameless->ID = 4;
    chip->updateData(nameless);
    EXPECT_TRUE(chip->lblTitle()->text().isEmpty());
    QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);
    ASSERT_EQ(receiver.handed.size(), 1);
    EXPECT_EQ(receiver.handed[0], nameless);

    // A reused chip reports only its latest tag, the very record it was given.
    const auto first = tagOf(1, "Retail");
    const auto second = tagOf(2, "Grosir");
    chip->updateData(first);
    chip->updateData(second);
    EXPECT_EQ(chip->lblTitle()->text(), "Grosir");
    QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);
    ASSERT_EQ(receiver.handed.size(), 2);
    EXPECT_EQ(receiver.handed[1], second);

    // A tap on the body asks for nothing; only the delete button does.
    QTest::mouseClick(chip->lblTitle(), Qt::LeftButton);
    EXPECT_EQ(receiver.handed.size(), 2);
}

TEST_F(TagCellNewUi, AChipWhoseReceiverIsGoneOrNeverSetIgnoresTheTap)
{
    auto* chip = show(new TagCellNew);
    chip->updateData(tagOf(1, "Retail"));
    QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);  // never set
    {
        auto receiver = std::make_unique<QObjectReceiver>();
        chip->setDelegate(receiver.get());
    }
    QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);  // its screen has gone
    SUCCEED();
}

TEST_F(TagCellNewUi, SizeRuleOnAMeasuredName)
{
    struct Case {
        QSizeF measured;
        QSize chip;
    };
    // In a collection 343 wide: one line is the name + 50 by 33; more than 17 high takes 311 and + 16.
    const Case cases[] = {
        {{60, 17}, {110, 33}},
        {{200, 34}, {311, 50}},
        {{120, 17.0}, {170, 33}},  // exactly one line high stays one line
        {{0, 0}, {50, 33}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagCellNew::sizeForMeasuredName(c.measured, 343), c.chip) << c.measured.width() << "x" << c.measured.height();
    EXPECT_EQ(TagCellNew::sizeForTag(std::make_shared<TransactionTag>(), 343), QSize(50, 33));
    EXPECT_EQ(TagCellNew::sizeForTag(nullptr, 343), QSize(50, 33));
}

TEST_F(TagCellNewUi, ChipsInAStripAreCappedAtTheScreenLess32AndALongNameWraps)
{
    ASSERT_EQ(platform::Screen::main().width(), 375);
    const QString longName = "Proyek renovasi kantor cabang Surabaya tahap kedua untuk pelanggan grosir";
    auto* strip = show(new Strip({tagOf(1, "Retail"), tagOf(2, "Jakarta Selatan"), tagOf(3, longName), tagOf(4, "VIP")}));
    strip->collection->reloadData();
    processEvents();
    testsupport::saveScreenshot(strip, "reports/tag_cell_new-chips");
    EXPECT_EQ(strip->chip(0)->maxWidthConstraint(), 343);
    const QRect wrapped = strip->collection->rectForItemAtIndexPath(IndexPath::forRow(2, 0));
    EXPECT_EQ(wrapped.width(), strip->collection->width() - 32);
    EXPECT_GT(wrapped.height(), 33);
    EXPECT_LE(strip->chip(2)->width(), 343);

    QTest::mouseClick(strip->chip(1)->btnDelete(), Qt::LeftButton);
    ASSERT_EQ(strip->receiver.handed.size(), 1);
    EXPECT_EQ(strip->receiver.handed[0]->name, "Jakarta Selatan");
}
