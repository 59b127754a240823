// The tag filter: it edits the opener's filter object in place (chips removed, the picker's
// choice, the method), shows the count and the method, and its back button posts the finish
// notification with that very object before it goes.
#include "support/screen_test.h"

#include "report_filter_fixtures.h"

#include "../pickers/fake_picker_view_model.h"

#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "models/report_filter.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"
#include "screens/reports/report_routes.h"
#include "utils/notification_names.h"
#include "utils/uiimage_ext.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using namespace pickerfixtures;

using reportfilterfixtures::tagOf;

namespace {

// The fixture opens the tag filter screen over a plain opener in a navigation container, on a
// filter object that the tests keep a pointer to. The helpers act as a user would, with clicks
// followed by enough event or transition time, so a test can then check both the shared filter and
// the texts on screen. SetUp has to come before open(): it puts a fake lookup behind the picker
// and starts recording the finish notifications, which the last test reads after the screen has
// left.
class ReportFilterTagTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The picker is the real list screen and only its view model is fake. The block runs when
        // a route asks the factory for the picker, so lookups stays null until a test opens it.
        platform::ui::ScreenFactory::shared().registerScreen(
            PickersStoryboard::kName, PickersStoryboard::kTableSelectViewController, [this] {
                auto* list = new TableSelectViewController;
                auto fake = std::make_unique<FakePickerViewModel>();
                // The log is shared, and its pointer has to be taken before the move below, which
                // leaves fake empty.
                lookups = fake->log;
                list->setViewModel(std::move(fake));
                return list;
            });
        auto& center = platform::NotificationCenter::defaultCenter();
        // The values are recorded at the moment of the post, because whether the screen was still
        // on top can't be told once it has been popped. A payload of another type would be
        // recorded as a null filter.
        center.addObserver(&observer, kNotificationReportFilterTagFinish, [this](const platform::Notification& note) {
            finished.append(note.userInfo.value(NotificationKey::kFilter).value<std::shared_ptr<ReportFilter>>());
            finishedWhileOnTop.append(navigationController()->topViewController() == screen);
            finishedKeys.append(note.userInfo.keys());
        });
    }

    // Makes a new filter for each call, so one test can open the screen several times. The opener
    // lies underneath to give the back button a screen to return to. The result is null, with
    // nothing pushed, if the route builds another type of screen, so callers assert it first.
    ReportFilterTagViewController* open(const QList<std::shared_ptr<TransactionTag>>& tags, qint64 method = 0)
    {
        filter = std::make_shared<ReportFilter>();
        filter->tags = tags;
        filter->method = method;
        auto* opener = new platform::ui::ViewController;
        show(opener, Container::Navigation);
        screen = qobject_cast<ReportFilterTagViewController*>(ReportRoutes::makeReportTagFilter(filter));
        if (screen)
            navigationController()->pushViewController(screen, false);
        processEvents();
        return screen;
    }
    ReportFilterTagView* view() const { return screen->mView(); }
    QString countText() const { return view()->lblSelectTagValue()->text(); }
    QString methodTitle() { return find<QPushButton>(QStringLiteral("button"), view()->popoverFilterMethod())->text(); }
    // Reads the titles from the cells rather than from the filter, so a list that was not reloaded
    // after a change shows up as a difference.
    QStringList chips() const
    {
        QStringList titles;
        auto* collection = view()->collectionViewTag();
        for (int row = 0; row < collection->numberOfItemsInSection(0); ++row)
            titles << static_cast<TagCell*>(collection->cellForItemAtIndexPath(IndexPath::forRow(row, 0)))->lblTitle()->text();
        return titles;
    }
    // The row counts the chips as they are now: a removal shifts the later ones down by one, and
    // the cell is looked up again on each call.
    void tapChip(int row)
    {
        auto* chip = static_cast<TagCell*>(view()->collectionViewTag()->cellForItemAtIndexPath(IndexPath::forRow(row, 0)));
        QTest::mouseClick(chip->lblTitle(), Qt::LeftButton);
        processEvents();
    }
    // Opens the method list and answers the check marks of its rows.
    QList<bool> openMethodList()
    {
        view()->popoverFilterMethod()->showPopover();
        advance(200);  // the fade-in
        QList<bool> checks;
        auto* table = view()->popoverFilterMethod()->tableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row)
            checks << qobject_cast<LKListItemCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)))->isChecked();
        return checks;
    }
    // Doesn't open the list itself, so openMethodList() has to come first.
    void pickMethodRow(int row)
    {
        auto* table = view()->popoverFilterMethod()->tableView();
        QTest::mouseClick(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    void tapBack()
    {
        QTest::mouseClick(find<QToolButton>("btnBack"), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }

    QObject observer;
    // The same object the screen edits, so tests see its changes without asking the screen.
    std::shared_ptr<ReportFilter> filter;
    ReportFilterTagViewController* screen = nullptr;
    std::shared_ptr<FakePickerViewModel::Log> lookups;
    // This list and the two below grow together: the same index in each describes the same
    // notification.
    QList<std::shared_ptr<ReportFilter>> finished;
    QList<bool> finishedWhileOnTop;
    QList<QStringList> finishedKeys;
};

}  // namespace

TEST_F(ReportFilterTagTest, WithoutTagsTheCountAsksToChooseAndTheListTakesNoRoom)
{
    ASSERT_TRUE(open({}));
    screenshot("reports/report_filter_tag-empty");
    EXPECT_EQ(screen->title(), "Filter by Tags");
    EXPECT_EQ(countText(), "Choose");
    EXPECT_TRUE(chips().isEmpty());
    EXPECT_EQ(view()->heightCollectionViewTag(), 0);
    EXPECT_EQ(view()->collectionViewTag()->height(), 0);
    EXPECT_EQ(methodTitle(), "Include all tags");
}

TEST_F(ReportFilterTagTest, ChipsRemoveTheirTagFromTheOpenersFilterDownToNone)
{
    ASSERT_TRUE(open({tagOf(3, "Proyek Jakarta"), tagOf(9, "Cabang Surabaya"), tagOf(12, "Promo Akhir Tahun")}, 1));
    screenshot("reports/report_filter_tag-tags");
    EXPECT_EQ(countText(), "Tags selected: 3");
    EXPECT_EQ(chips(), (QStringList{"Proyek Jakarta", "Cabang Surabaya", "Promo Akhir Tahun"}));
    EXPECT_GT(view()->heightCollectionViewTag(), 0);
    EXPECT_EQ(methodTitle(), "Any of the tags");

    // From ids 3, 9, 12 this removes 9, so 12 moves to index 1. The two taps on row 0 further down
    // then remove 3 and 12 in turn.
    tapChip(1);
    ASSERT_EQ(filter->tags.size(), 2);
    EXPECT_EQ(filter->tags[1]->name, "Promo Akhir Tahun");
    EXPECT_EQ(countText(), "Tags selected: 2");
    tapChip(0);
    tapChip(0);
    EXPECT_TRUE(filter->tags.isEmpty());
    EXPECT_EQ(countText(), "Choose");
    EXPECT_EQ(view()->heightCollectionViewTag(), 0);
}

TEST_F(ReportFilterTagTest, TheMethodListWritesTheMethodAndMarksIt)
{
    ASSERT_TRUE(open({tagOf(3, "Proyek Jakarta")}));
    EXPECT_EQ(openMethodList(), (QList<bool>{true, false}));
    screenshot("reports/report_filter_tag-method");
    pickMethodRow(1);
    EXPECT_EQ(filter->method, 1);
    EXPECT_EQ(methodTitle(), "Any of the tags");
    // Opening the list a second time shows that the marks follow the new method and are not left
    // from the first opening.
    EXPECT_EQ(openMethodList(), (QList<bool>{false, true}));
    pickMethodRow(0);
    EXPECT_EQ(filter->method, 0);
}

TEST_F(ReportFilterTagTest, AMethodThatIsNeitherShowsNoTextAndMarksNoRow)
{
    // The values lie just above and just below the two known methods, and one needs more than 32
    // bits. Cut to 32 bits, 1 << 40 would become 0 and pass for "Include all tags".
    for (const qint64 method : {qint64(2), qint64(-1), qint64(1) << 40}) {
        ASSERT_TRUE(open({}, method));
        EXPECT_EQ(view()->selectedFilterMethodIndex(), -1) << method;
        EXPECT_TRUE(methodTitle().isEmpty()) << method;
        EXPECT_EQ(openMethodList(), (QList<bool>{false, false})) << method;
        view()->popoverFilterMethod()->dismissPopOver();
        close();
    }
}

TEST_F(ReportFilterTagTest, ThePickerOpensWithTheTagsChosenAndItsDoneReplacesThem)
{
    ASSERT_TRUE(open({tagOf(9, "Cabang Surabaya")}));
    QTest::mouseClick(view()->containerSelectTag(), Qt::LeftButton, {}, QPoint(20, 12));
    advance(platform::ui::Window::kTransitionMs);
    auto* list = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(list);
    // The null check comes first because lookups is set only when the picker gets built.
    ASSERT_TRUE(lookups && lookups->calls.size() == 1);
    EXPECT_EQ(lookups->calls[0].kind, SelectTypeTag);
    EXPECT_EQ(list->title(), "Select Tag");

    // A QMap iterates by key, so the names are expected as 3, 12 although 12 goes in first. Tag 9
    // is not among them, which shows that the choice replaces the old tags and is not added to
    // them.
    QMap<qint64, PickerItem> chosen;
    chosen.insert(12, tag(12, "Promo Akhir Tahun"));
    chosen.insert(3, tag(3, "Proyek Jakarta"));
    ASSERT_TRUE(list->delegate.didSaveResourcesOfDictionary);
    list->delegate.didSaveResourcesOfDictionary(list, chosen);
    processEvents();
    QStringList names;
    for (const auto& t : filter->tags)
        names << t->name;
    EXPECT_EQ(names, (QStringList{"Proyek Jakarta", "Promo Akhir Tahun"}));  // the choice's own order
    EXPECT_EQ(countText(), "Tags selected: 2");

    // An empty choice is still a choice: it clears the tags.
    list->delegate.didSaveResourcesOfDictionary(list, {});
    processEvents();
    EXPECT_TRUE(filter->tags.isEmpty());
    EXPECT_EQ(countText(), "Choose");
}

TEST_F(ReportFilterTagTest, ASelectedTagsNotificationReplacesTheTagsOnlyWithAList)
{
    ASSERT_TRUE(open({tagOf(9, "Cabang Surabaya")}));
    auto& center = platform::NotificationCenter::defaultCenter();
    // Neither a missing key nor a value of another type may touch the tags. The last post carries
    // an empty list of the right type, which does clear them, so "no list" and "an empty list"
    // must stay distinct.
    center.post(kNotificationSelectFilterTag, nullptr, {{QStringLiteral("Other"), 1}});
    center.post(kNotificationSelectFilterTag, nullptr, {{NotificationKey::kSelectedTags, QStringLiteral("not tags")}});
    processEvents();
    EXPECT_EQ(filter->tags.size(), 1);
    center.post(kNotificationSelectFilterTag, nullptr,
                {{NotificationKey::kSelectedTags, QVariant::fromValue(QList<std::shared_ptr<TransactionTag>>{})}});
    processEvents();
    EXPECT_TRUE(filter->tags.isEmpty());
    EXPECT_EQ(countText(), "Choose");
}

TEST_F(ReportFilterTagTest, BackPostsTheSameFilterOnceBeforeLeavingEvenWithoutChanges)
{
    ASSERT_TRUE(open({tagOf(9, "Cabang Surabaya")}));
    // The way back is the screen's own "ArrowLeft" at the left of the bar, in place of the bar's.
    auto* back = find<QToolButton>("btnBack");
    EXPECT_EQ(screen->leftBarWidget(), back);
    EXPECT_FALSE(navigationController()->navigationBar()->backButton()->isVisible());
    // QIcon has no equality operator, so both icons are drawn at the same size and their pixels
    // compared.
    EXPECT_EQ(back->icon().pixmap(24, 24).toImage(),
              UIImageExt::imageNamedWithColor(QStringLiteral("ArrowLeft"), Qt::white).pixmap(24, 24).toImage());
    const std::shared_ptr<ReportFilter> given = filter;
    tapBack();
    ASSERT_EQ(finished.size(), 1);
    // Comparing shared pointers compares addresses, so a copy with equal contents would fail here.
    EXPECT_EQ(finished[0], given);
    EXPECT_EQ(finishedKeys[0], QStringList{"Filter"});
    EXPECT_TRUE(finishedWhileOnTop[0]) << "posted before the screen goes";
    EXPECT_NE(navigationController()->topViewController(), screen);
    // Only the opener is left on the stack.
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}
