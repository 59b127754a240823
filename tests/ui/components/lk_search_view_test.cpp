// The search view: the change calls before each edit, clearing, returning, the keyword as typed
// and the bar's measures.

#include "components/lk_search_view.h"
#include "picker_fixture.h"
#include "platform/ui/image_view.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

namespace {

// One change call, frozen as it arrives: textBefore is the keyword the view still held at that
// moment. Comparing all four members therefore checks the arguments and, in the same step, that
// the call came ahead of the edit.
struct Change {
    qsizetype start;
    qsizetype length;
    QString newString;
    QString textBefore;
    bool operator==(const Change&) const = default;
};

class SearchRecorder : public LKSearchViewDelegate {
public:
    void searchViewBeginSearching(LKSearchView*) override { events << "begin"; }
    void searchViewEndSearching(LKSearchView*) override { events << "end"; }
    void searchViewDidClear(LKSearchView*) override { events << "clear"; }
    void searchViewDidReturn(LKSearchView*) override { events << "return"; }
    // Reads the keyword back from the view while the call is still running. Reading it after the
    // call returned would give the edited text and say nothing about the order.
    void searchViewDidChangeCharactersInRangeWithNewString(LKSearchView* view, qsizetype start, qsizetype length,
                                                           const QString& newString) override
    {
        events << "change";
        changes.append({start, length, newString, view->getCurrentSearchKeyword()});
    }
    QStringList events;
    QList<Change> changes;
};

// Puts one search view on screen with the recorder as its delegate. The delegates are members, so
// they outlast the test body that types into the view.
class SearchViewUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        search = BaseView::create<LKSearchView>();
        search->setDelegate(&recorder);
        // The last test's icon size rests on this height: 44 times 0.37 is 16.28, laid out as 16.
        search->setFixedHeight(44);
        show(search);
    }
    // The clear button is recognised by the object name of its default action, since the tool
    // button is a child of the field and not a member of the view. The result is null when no
    // child matches, so a test asserts on it before clicking.
    QToolButton* clearButton() const
    {
        for (QToolButton* button : search->searchField()->findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->objectName() == "clearButton")
                return button;
        return nullptr;
    }
    LKSearchView* search = nullptr;
    SearchRecorder recorder;
    LKSearchViewDelegate silent;
};

}  // namespace

TEST_F(SearchViewUi, EachEditIsReportedBeforeItReachesTheField)
{
    search->searchField()->setFocus();
    QTest::keyClicks(search->searchField(), "ab");
    QTest::keyClick(search->searchField(), Qt::Key_Backspace);
    ASSERT_EQ(recorder.changes.size(), 3);
    EXPECT_EQ(recorder.changes[0], (Change{0, 0, "a", ""}));
    EXPECT_EQ(recorder.changes[1], (Change{1, 0, "b", "a"}));
    // Backspace arrives as the range it removes with an empty new string: from "ab", start 1 and
    // length 1 leave "a".
    EXPECT_EQ(recorder.changes[2], (Change{1, 1, "", "ab"}));
    EXPECT_EQ(recorder.events.first(), "begin");
    EXPECT_EQ(search->getCurrentSearchKeyword(), "a");

    // The spaces at both ends stay in the keyword, which makes it 6 characters long. Typing over
    // the full selection is then one change from 0 to 6, not a removal followed by an insertion.
    QTest::keyClicks(search->searchField(), " kas ");
    EXPECT_EQ(search->getCurrentSearchKeyword(), "a kas ");
    search->searchField()->selectAll();
    QTest::keyClick(search->searchField(), Qt::Key_Z);
    EXPECT_EQ(recorder.changes.last(), (Change{0, 6, "z", "a kas "}));
    screenshot(QStringLiteral("kit/lk_search_view-typed"));
}

TEST_F(SearchViewUi, TheClearButtonEmptiesTheFieldClosesTheKeyboardAndTellsOnce)
{
    search->searchField()->setFocus();
    QTest::keyClicks(search->searchField(), "bank");
    ASSERT_TRUE(clearButton());
    // Drops the begin and change entries left by the typing, so the counts below cover the click
    // alone.
    recorder.events.clear();
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    EXPECT_TRUE(search->getCurrentSearchKeyword().isEmpty());
    EXPECT_FALSE(search->searchField()->hasFocus());
    EXPECT_EQ(recorder.events.count("clear"), 1);
    EXPECT_EQ(recorder.events.count("change"), 0);

    recorder.events.clear();
    search->resetKeyword();  // not editing, already empty: still told once
    // Comparing the whole list also proves that no "end" is sent when the field had no focus to
    // lose.
    EXPECT_EQ(recorder.events, QStringList{"clear"});
    screenshot(QStringLiteral("kit/lk_search_view-empty"));
}

TEST_F(SearchViewUi, ReturnClosesTheKeyboardThenTells)
{
    search->searchField()->setFocus();
    QTest::keyClicks(search->searchField(), "inv");
    recorder.events.clear();
    QTest::keyClick(search->searchField(), Qt::Key_Return);
    // The order matters: by the time the owner hears of the return, editing has already ended.
    EXPECT_EQ(recorder.events, (QStringList{"end", "return"}));
    EXPECT_EQ(search->getCurrentSearchKeyword(), "inv");

    // The base delegate leaves its calls unhandled. The new letters land after the kept "inv", so
    // a delegate without answers does not block an edit.
    search->setDelegate(&silent);  // answers nothing: editing works as usual
    search->searchField()->setFocus();
    QTest::keyClicks(search->searchField(), "oice");
    EXPECT_EQ(search->getCurrentSearchKeyword(), "invoice");
}

TEST_F(SearchViewUi, TheBarIsAsWideAsTheScreenWithItsIconAThirdOfItsHeight)
{
    EXPECT_EQ(search->width(), 375);
    EXPECT_EQ(search->searchImage()->width(), 16);  // 0.37 of 44
    EXPECT_EQ(search->searchImage()->x(), 16);
    // QRect::right() is the last pixel inside, hence the 1 added for the edge: the icon ends at 16
    // + 16 = 32 and the field starts at 40. Its last pixel is 358, which leaves 16 points to the
    // screen edge.
    EXPECT_EQ(search->searchField()->x(), search->searchImage()->geometry().right() + 1 + 8);
    EXPECT_EQ(search->searchField()->geometry().right(), 375 - 16 - 1);
    EXPECT_EQ(search->separator()->geometry().bottom(), 43);
    EXPECT_EQ(search->searchField()->placeholderText(), text("Common-Search"));
    // A keyword is searched as typed: the field offers no corrections.
    EXPECT_TRUE(search->searchField()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    // No events are processed before the next check, so the bar has to take the new screen width
    // at once.
    platform::Screen::main().setSize(QSize(414, 896));
    EXPECT_EQ(search->width(), 414);
}
