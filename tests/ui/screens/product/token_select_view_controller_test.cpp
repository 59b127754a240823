// The category token picker: the box's texts by the number of tokens, chips removed one by one,
// the real category list opened from the box (its Done replaces the tokens wholly, going back
// without it changes nothing), and the tag kind whose box opens nothing. The opener hears of
// every change and of nothing else.
#include "support/screen_test.h"

#include "../pickers/fake_picker_view_model.h"

#include "components/lk_label.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/token_select_view_controller.h"
#include "screens/shell/router.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using namespace pickerfixtures;

// The form that opens the picker: records every list it is told.
class TokenOpener : public platform::ui::ViewController, public TokenSelectViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TokenSelectViewControllerDelegate)
public:
    // Keeps the names and drops the picker pointer, so a test can compare what was told with plain
    // lists of strings. Ids are not recorded.
    void tokenSelectViewController(TokenSelectViewController*, const QList<std::shared_ptr<TransactionTag>>& tokens) override
    {
        QStringList names;
        for (const auto& token : tokens)
            names << token->name;
        told << names;
    }
    // One entry per call, in call order. A call with no tokens still adds an entry, an empty list,
    // so the size counts the calls and an emptied picker can be told from a silent one.
    QList<QStringList> told;
};

namespace {

// Sets the id and the name and leaves the rest of the tag at its defaults.
std::shared_ptr<TransactionTag> category(qint64 id, const QString& name)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = id;
    tag->name = name;
    return tag;
}

class TokenSelectViewControllerTest : public testsupport::ScreenTest {
protected:
    // The screen is registered before the opener is shown, so the box finds this factory when it
    // asks for the category list. The factory body runs when a list is built, not here, so lookups
    // stays null until then.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The real category list, answering from a fake look-up.
        platform::ui::ScreenFactory::shared().registerScreen(
            PickersStoryboard::kName, PickersStoryboard::kTableSelectViewController, [this] {
                auto* list = new TableSelectViewController;
                auto fake = std::make_unique<FakePickerViewModel>();
                // The log has to be taken before the move below, which leaves fake null. Holding
                // it by shared pointer lets the test answer requests after the controller owns the
                // view model.
                lookups = fake->log;
                list->setViewModel(std::move(fake));
                return list;
            });
        opener = new TokenOpener;
        show(opener, Container::Navigation);
    }

    // Goes through the router as the form would, then lets the transition run out so that the
    // picker is in place before a test reads or clicks it.
    TokenSelectViewController* open(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens)
    {
        TokenSelectViewController* picker = Router::gotoTokenSelect(opener, type, tokens);
        advance(platform::ui::Window::kTransitionMs);
        return picker;
    }
    QString subtitle(TokenSelectViewController* picker) const { return picker->mView()->lblSubtitleTokenSelect()->text(); }
    // Reads the titles from the cells rather than from the picker's tokens, so it also fails when
    // the collection was not reloaded after a change. The unchecked cast relies on section 0
    // holding TagCell items alone.
    QStringList chips(TokenSelectViewController* picker) const
    {
        QStringList titles;
        auto* collection = picker->mView()->collectionViewToken();
        for (int row = 0; row < collection->numberOfItemsInSection(0); ++row)
            titles << static_cast<TagCell*>(collection->cellForItemAtIndexPath(IndexPath::forRow(row, 0)))->lblTitle()->text();
        return titles;
    }
    // The row is the chip's present position, not a token id. Chips after a deleted one move up,
    // so the same row can be deleted twice in turn and hit two different tokens.
    void deleteChip(TokenSelectViewController* picker, int row)
    {
        auto* chip = static_cast<TagCell*>(
            picker->mView()->collectionViewToken()->cellForItemAtIndexPath(IndexPath::forRow(row, 0)));
        QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);
        processEvents();
    }
    // Ticks or unticks the listed category of that name.
    void tick(TableSelectViewController* list, const QString& name)
    {
        // Rows exist once the look-up has been answered, so onSuccess must run first. The row's
        // selection handler is called directly, which toggles it: a category already ticked
        // becomes unticked. The first match by name wins.
        const auto sections = list->valueArray();
        for (int section = 0; section < sections.size(); ++section)
            for (int row = 0; row < sections[section].size(); ++row)
                if (sections[section][row].name == name) {
                    list->mView()->didSelectRowAtIndexPath(list->mView()->tableView(), IndexPath{section, row});
                    return;
                }
        // ADD_FAILURE is not fatal: the test is marked failed but carries on with the ticks it
        // has.
        ADD_FAILURE() << "not listed: " << name.toStdString();
    }
    // Clicks near the box's top left corner instead of the centre that mouseClick takes by
    // default. The wait covers a whole transition, so a test that expects no new screen has given
    // one time to arrive.
    void tapBox(TokenSelectViewController* picker)
    {
        QTest::mouseClick(picker->mView()->containerTokenSelect(), Qt::LeftButton, {}, QPoint(20, 12));
        advance(platform::ui::Window::kTransitionMs);
    }

    TokenOpener* opener = nullptr;
    // Null until a category list is built, then pointed at the log of the latest one.
    std::shared_ptr<FakePickerViewModel::Log> lookups;
};

TEST_F(TokenSelectViewControllerTest, TheBoxCountsTheCategoriesInTheSingularUpToOne)
{
    // Zero takes the singular form as well as one; 3 stands for the plural.
    const struct {
        int count;
        const char* subtitle;
    } cases[] = {{0, "0 category selected"}, {1, "1 category selected"}, {3, "3 categories selected"}};
    for (const auto& c : cases) {
        QList<std::shared_ptr<TransactionTag>> tokens;
        for (int i = 1; i <= c.count; ++i)
            tokens << category(i, QStringLiteral("Kategori %1").arg(i));
        TokenSelectViewController* picker = open(TokenSelectType::kCategory, tokens);
        ASSERT_TRUE(picker);
        EXPECT_EQ(subtitle(picker), c.subtitle);
        EXPECT_EQ(picker->title(), "Select Category");
        EXPECT_EQ(picker->mView()->lblTitleTokenSelect()->text(), "Select Categories");
        EXPECT_TRUE(picker->mView()->containerFilterMethod()->isHidden());
        EXPECT_EQ(chips(picker).size(), c.count);
        // Drops the picker without animation so that the next case opens its own from the opener
        // again.
        navigationController()->popViewController(false);
        processEvents();
    }
    EXPECT_TRUE(opener->told.isEmpty()) << "opening and closing tell nothing";
}

TEST_F(TokenSelectViewControllerTest, DeletingChipsTellsTheOpenerEachTimeDownToAnEmptyList)
{
    TokenSelectViewController* picker =
        open(TokenSelectType::kCategory, {category(1, "Minuman"), category(2, "Makanan Ringan"), category(3, "Alat Tulis")});
    screenshot("product/token_select-categories");
    // Row 1 of the three is Makanan Ringan, which leaves Minuman at row 0 and Alat Tulis at row 1.
    deleteChip(picker, 1);
    EXPECT_EQ(chips(picker), (QStringList{"Minuman", "Alat Tulis"}));
    EXPECT_EQ(subtitle(picker), "2 categories selected");
    // Row 1 is now Alat Tulis, and after it Minuman is the one chip left at row 0.
    deleteChip(picker, 1);
    deleteChip(picker, 0);
    // Three deletions give three entries, each holding what was left afterwards. The last is the
    // empty list: removing the final token is told like any other change.
    EXPECT_EQ(opener->told, (QList<QStringList>{{"Minuman", "Alat Tulis"}, {"Minuman"}, {}}));
    EXPECT_EQ(subtitle(picker), "0 category selected");
    screenshot("product/token_select-empty");
    picker->tokenDidClickDeleteAtIndex(0);  // a stale delete mark: nothing to remove
    EXPECT_EQ(opener->told.size(), 3);
}

TEST_F(TokenSelectViewControllerTest, TheCategoryListsDoneReplacesTheTokensAndGoingBackChangesNothing)
{
    TokenSelectViewController* picker =
        open(TokenSelectType::kCategory, {category(1, "Minuman"), category(2, "Makanan Ringan")});
    tapBox(picker);
    auto* list = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(list) << "the box opens the category list";
    // Opening the list sends its look-up at once. Nothing is listed until the test answers it
    // through onSuccess.
    ASSERT_EQ(lookups->calls.size(), 1);
    EXPECT_EQ(lookups->calls[0].kind, SelectTypeCategory);
    lookups->calls[0].onSuccess({tag(1, "Minuman", SelectTypeCategory), tag(2, "Makanan Ringan", SelectTypeCategory),
                                 tag(3, "Alat Tulis", SelectTypeCategory)},
                                1);
    processEvents();

    // Back without Done: the tokens stay and nobody is told.
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(chips(picker), (QStringList{"Minuman", "Makanan Ringan"}));
    EXPECT_TRUE(opener->told.isEmpty());

    // Again, untick Minuman, tick Alat Tulis, Done.
    tapBox(picker);
    // The list of the first visit has been popped, so its pointer must not be used again; the box
    // has opened another one.
    list = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(list);
    // The latest call is the one that belongs to the list now on top.
    lookups->calls.last().onSuccess({tag(1, "Minuman", SelectTypeCategory), tag(2, "Makanan Ringan", SelectTypeCategory),
                                     tag(3, "Alat Tulis", SelectTypeCategory)},
                                    1);
    processEvents();
    // The list starts with the picker's tokens ticked. Toggling Minuman takes it out and toggling
    // Alat Tulis puts it in, so {Minuman, Makanan Ringan} becomes {Makanan Ringan, Alat Tulis}.
    tick(list, "Minuman");
    tick(list, "Alat Tulis");
    QTest::mouseClick(find<QToolButton>(QStringLiteral("btnDone")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), picker);
    QStringList shown = chips(picker);
    // Sorted because the order in which Done hands the categories back is not what is checked
    // here.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Alat Tulis", "Makanan Ringan"}));
    // One entry for two toggles: ticking inside the list stays there, and the opener hears of the
    // outcome once, on Done.
    ASSERT_EQ(opener->told.size(), 1);
    EXPECT_EQ(subtitle(picker), "2 categories selected");

    // Done with nothing ticked empties the tokens, and says so.
    tapBox(picker);
    list = qobject_cast<TableSelectViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(list);
    // Both categories answered here are the tokens the picker holds, so they arrive ticked and the
    // two toggles below untick them.
    lookups->calls.last().onSuccess({tag(2, "Makanan Ringan", SelectTypeCategory), tag(3, "Alat Tulis", SelectTypeCategory)}, 1);
    processEvents();
    tick(list, "Makanan Ringan");
    tick(list, "Alat Tulis");
    QTest::mouseClick(find<QToolButton>(QStringLiteral("btnDone")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(chips(picker).isEmpty());
    // The emptied choice reaches the opener as an entry of its own, not as silence.
    EXPECT_EQ(opener->told.last(), QStringList{});
}

TEST_F(TokenSelectViewControllerTest, TagKindUsesItsFixedTextsAndItsBoxOpensNothing)
{
    TokenSelectViewController* picker = open(TokenSelectType::kTag, {category(7, "Promo"), category(8, "Grosir")});
    EXPECT_EQ(picker->title(), "Filter by Tags");
    EXPECT_EQ(picker->mView()->lblTitleTokenSelect()->text(), "Select Tags");
    EXPECT_EQ(subtitle(picker), "2 Tags Selected");
    EXPECT_FALSE(picker->mView()->containerFilterMethod()->isHidden());
    tapBox(picker);
    EXPECT_EQ(navigationController()->topViewController(), picker);
    // Stronger than the check of the top screen: lookups is set inside the registered factory, so
    // null means that no category list was even built.
    EXPECT_TRUE(lookups == nullptr);
}

}  // namespace

#include "token_select_view_controller_test.moc"
