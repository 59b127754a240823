// The pickers' paged letter list: letters sorted in plain order, the settings in which its twins
// differ (rows without a name, the no-result view of the product picker), the hook that runs
// before the list shown is laid out, and the spinner kept while the list shown still waits.
#include "support/screen_test.h"

#include "components/picker_letter_list.h"

#include <QIcon>

namespace {

struct Item {
    QString name;
};

// What the list asks of its view.
struct FakeView {
    bool spinner = true;
    bool endOfPage = false;
    bool infiniteScroll = true;
    QString emptyShown;  // "", "empty" or "noResult"
    int reloads = 0;

    void setActivityIndicatorVisible(bool visible) { spinner = visible; }
    void setHasReachedEndOfPage(bool reached) { endOfPage = reached; }
    void setInfiniteScrollViewEnabled(bool enabled) { infiniteScroll = enabled; }
    void reloadData() { ++reloads; }
    platform::ui::TableView* tableView() const { return nullptr; }  // a later page joins no table here
    void showEmptyViewWithImage(const QIcon&, const QString&, const QString&) { emptyShown = QStringLiteral("empty"); }
    void showNoResultFoundView() { emptyShown = QStringLiteral("noResult"); }
    void hideEmptyView() { emptyShown.clear(); }
};

using Items = QList<std::shared_ptr<Item>>;
using List = PickerLetterList<Item, FakeView>;

Items items(const QStringList& names)
{
    Items rows;
    for (const QString& name : names)
        rows << std::make_shared<Item>(Item{name});
    return rows;
}

class PickerLetterListTest : public testsupport::ScreenTest {
protected:
    struct Sent {
        bool search;
        List::Request request;
    };

    std::unique_ptr<List> make()
    {
        auto list = std::make_unique<List>(&screen, &view, nullptr, [](const std::shared_ptr<Item>& item) { return item->name; },
                                           [this](bool search, const List::Request& request) {
                                               sent.append({search, request});
                                           });
        return list;
    }
    bool answer(List& list, int i, const Items& rows, const std::function<void()>& beforeShown = {})
    {
        return list.answered(sent.at(i).search, sent.at(i).request, rows, std::nullopt, beforeShown);
    }

    BaseViewController screen;
    FakeView view;
    QList<Sent> sent;
};

TEST_F(PickerLetterListTest, LettersAreSortedAndRowsWithoutANameAreListedOnlyWhereSet)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "left out");
        sent.clear();
        std::unique_ptr<List> list = make();
        list->setNamelessRowsListed(listed);
        list->reloadFullList();
        Items rows = items({"cherry", "", "Apple", "banana", "avocado"});
        rows.insert(2, nullptr);  // a row that could not be read is never listed
        EXPECT_TRUE(answer(*list, 0, rows));
        EXPECT_EQ(list->letters(), listed ? (QStringList{"", "A", "B", "C"}) : (QStringList{"A", "B", "C"}));
        const int a = listed ? 1 : 0;
        EXPECT_EQ(list->rowCount(a), 2);
        EXPECT_EQ(list->rowAt(a, 1)->name, QStringLiteral("avocado"));
        EXPECT_EQ(list->rowAt(9, 0), nullptr);
        EXPECT_TRUE(view.endOfPage);
        EXPECT_FALSE(view.infiniteScroll);
    }
}

TEST_F(PickerLetterListTest, AnEmptySearchShowsTheScreensNoResultAndTheHookRunsOnlyForTheListShown)
{
    std::unique_ptr<List> list = make();
    int noResults = 0;
    list->setShowNoResult([&] { ++noResults; });
    list->reloadFullList();
    list->search(QStringLiteral("zz"));
    ASSERT_EQ(sent.size(), 2);

    // The full list's answer lands in its own list while the search shows: no hook, and the
    // spinner stays while the search still waits.
    int hooks = 0;
    EXPECT_FALSE(answer(*list, 0, items({"Apple"}), [&] { ++hooks; }));
    EXPECT_EQ(hooks, 0);
    EXPECT_TRUE(view.spinner);
    EXPECT_TRUE(list->groups().isEmpty());

    EXPECT_TRUE(answer(*list, 1, {}, [&] { ++hooks; }));
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(view.spinner);
    EXPECT_EQ(noResults, 1);
    EXPECT_TRUE(view.emptyShown.isEmpty()) << "the screen's own no-result display stands in";

    list->endSearch();
    EXPECT_EQ(list->letters(), QStringList{"A"});
    EXPECT_EQ(sent.size(), 2) << "a full list that had not failed is not asked again";
}

}  // namespace
