// The contact picker: letter sections, the end of the list, the debounced search with a list of
// its own (an answer goes to the list that asked, whichever shows), a failed page asked for again,
// the swipe buttons and deleting (the contact leaves both lists), and a pick told to the delegate.
#include "support/screen_test.h"
#include "support/swipe_row.h"
#include "support/told_failure.h"

#include "components/default_header.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_search_view.h"
#include "models/contact.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "screens/contact/cells/new_contact_table_cell.h"
#include "screens/contact/contact_view_model.h"
#include "../contact/fake_contact_lists.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "view_screens/contacts/cells/contact_cell.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using Contacts = CTContactListViewController::Contacts;

namespace {

using fakecontacts::Calls;
using fakecontacts::FakeContacts;
using fakecontacts::ListCall;

// Records picks in the order they arrive. The picker gets it as a plain pointer, so it lives in
// the fixture and not inside a helper function.
class Picks : public QObject, public CTContactListViewControllerDelegate {
public:
    void contactDidSelect(const std::shared_ptr<Contact>& contact) override { picked << contact; }
    Contacts picked;
};

// Company and balance follow from the id so that a row can be checked against its contact: id 2
// gives "Toko 2" and "Rp. 2.000,00". Deleting and archiving are allowed unless a test says
// otherwise.
std::shared_ptr<Contact> contact(qint64 id, const QString& name, bool deletable = true, bool archivable = true)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->type = 1;
    c->displayName = name;
    c->associateCompany = QStringLiteral("Toko %1").arg(id);
    c->balanceCurrencyFormatStr = QStringLiteral("Rp. %1.000,00").arg(id);
    c->isDeletable = deletable;
    c->isArchivable = archivable;
    return c;
}

// Numbers the names by id: page(7, "Dewi", 4) gives "Dewi 4" to "Dewi 10". With one prefix all of
// them fall under the same letter and fill a single section.
Contacts page(int count, const QString& prefix, qint64 firstID = 1)
{
    Contacts contacts;
    for (int i = 0; i < count; ++i)
        contacts << contact(firstID + i, QStringLiteral("%1 %2").arg(prefix).arg(firstID + i));
    return contacts;
}

// The message stays the same and only the code varies, so a difference in how a failure is shown
// comes from its code. The toast tests look for this exact text.
platform::Error failure(int code)
{
    return platform::Error{QStringLiteral("test"), code, QStringLiteral("Server failed")};
}

// The picker runs against a fake that records each request with its completion. Nothing is
// answered until the test calls answer() or fail(), so answers can be held back or given out of
// order.
class CTContactListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The search delay is measured on this manual clock, which lets a test stop one
        // millisecond before it runs out.
        platform::MainQueue::setManual(true);
    }
    void open(qint64 type = 1)
    {
        picker = new CTContactListViewController;
        picker->setType(type);
        // Type, view model and delegate are all in place before show(), since showing the picker
        // sends the first request. The fake shares `calls` with the fixture, so its requests stay
        // readable after the picker has taken the view model over.
        picker->setViewModel(std::make_unique<FakeContacts>(calls));
        picker->setDelegate(&picks);
        show(picker.data(), Container::Navigation);
        processEvents();
    }
    void answer(const std::optional<Contacts>& contacts, int i = -1)
    {
        // Without an index the newest request is answered; index 0 is the one made on opening.
        // Answered requests stay in the list, so its size counts all requests made so far and the
        // indexes do not shift.
        ListCall& call = calls->lists[i < 0 ? calls->lists.size() - 1 : i];
        // Success is reported even when `contacts` is nullopt. That is how the last test makes an
        // answer which is neither a list nor an error.
        call.completion(contacts, true, std::nullopt);
        processEvents();
    }
    void fail(int code, int i = -1)
    {
        ListCall& call = calls->lists[i < 0 ? calls->lists.size() - 1 : i];
        // A failure has no list, a false flag and an error, the opposite of answer() in all three
        // arguments.
        call.completion(std::nullopt, false, failure(code));
        processEvents();
    }
    void type(const QString& text)
    {
        picker->mView()->txtSearch()->setFocus();
        // The keys arrive one by one, so "abc" changes the text three times, and the search test
        // still expects a single request for it.
        QTest::keyClicks(picker->mView()->txtSearch(), text);
    }
    TableView* table() const { return picker->mView()->tableView(); }
    QStringList shownNames() const
    {
        // Flattens the sections in the order shown, rows within each. It reads whichever list is
        // on screen, so during a search it gives the results and not the full list.
        QStringList names;
        for (const Contacts& group : picker->perAlphabet())
            for (const auto& c : group)
                names << c->displayName;
        return names;
    }
    // Scrolls to the end of the list and answers whether the end line shows under it.
    bool endLineShown()
    {
        // With no sections this is -1, and the method answers false before it asks for a row or a
        // footer that does not exist.
        const int last = table()->numberOfSections() - 1;
        if (last < 0)
            return false;
        table()->scrollToRow(IndexPath{last, table()->numberOfRowsInSection(last) - 1}, TableView::ScrollPosition::Bottom);
        processEvents();
        // Scrolling to the last row stops at that row, while the end line is a footer below it;
        // only the bar's maximum brings it into view.
        table()->verticalScrollBar()->setValue(table()->verticalScrollBar()->maximum());
        processEvents();
        QWidget* footer = table()->footerViewForSection(last);
        return footer && footer->isVisible();
    }
    LKEmptyView* emptyView() const { return picker->mView()->emptyView(); }
    platform::ui::AlertController* shownAlert() const
    {
        // Alerts are looked for on the window and not on the navigation stack. The result is null
        // while no alert is on top, which tests also use to check that none was shown.
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }
    // Asks to delete the contact of a row and answers Yes to the warning.
    void deleteConfirmed(const IndexPath& row)
    {
        // Enters where the swipe's Delete button would, so tests that are not about swiping can
        // skip the gesture. The warning still has to be answered before a delete request goes out.
        picker->contactTableViewDidDeleteAtIndexPath(picker->mView(), row);
        processEvents();
        QTest::mouseClick(shownAlert()->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
        // Gives the alert time to go away, so the next step finds the picker on top again.
        advance(1000);
    }
    QString toast() const
    {
        platform::ui::Toast* shown = platform::ui::Toast::current(picker);
        return shown ? shown->message() : QString();
    }
    void swipe(const IndexPath& path)
    {
        testsupport::swipeRowToTheLeft(table(), path, window());
        processEvents();
    }

    // Shared with the fake view model. A test that opens several pickers must replace it before
    // open(), or the requests of all of them would be counted together.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    Picks picks;
    QPointer<CTContactListViewController> picker;
};

TEST_F(CTContactListTest, ListsLetterSectionsAndEndsAtAShortPage)
{
    open(2);
    ASSERT_EQ(calls->lists.size(), 1);
    EXPECT_EQ(calls->lists[0].type, 2);
    EXPECT_EQ(calls->lists[0].page, 1);
    EXPECT_TRUE(calls->lists[0].keyword.isEmpty());

    // A full page: sections by the upper-cased first letter, sorted, rows in arrival order.
    Contacts first = page(7, QStringLiteral("Dewi"), 4);
    // After the three prepends the order is alice, Bob, bert, Dewi 4 to Dewi 10: ten contacts,
    // which counts as a full page, so the list stays open.
    first.prepend(contact(3, QStringLiteral("bert")));
    first.prepend(contact(2, QStringLiteral("Bob")));
    first.prepend(contact(1, QStringLiteral("alice")));
    answer(first);
    EXPECT_EQ(picker->alphabets(), QStringList({"A", "B", "D"}));
    // Bob stands before bert because he arrived first. Sorting the rows by name regardless of case
    // would swap them.
    EXPECT_EQ(shownNames().mid(0, 3), QStringList({"alice", "Bob", "bert"}));
    EXPECT_FALSE(endLineShown());
    // Section 1 is the letter B, and its first row is Bob with id 2, hence "Toko 2" and "Rp.
    // 2.000,00" below.
    auto* row = qobject_cast<NewContactTableCell*>(table()->cellForRowAtIndexPath(IndexPath{1, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameLabel()->text(), "Bob");
    EXPECT_EQ(row->companyLabel()->text(), "Toko 2");
    EXPECT_EQ(row->balanceLabel()->text(), "Rp. 2.000,00");
    ASSERT_NE(qobject_cast<ContactCell*>(row), nullptr) << "each row is a contact row";
    EXPECT_EQ(row->balanceTitleLabel()->text(), platform::localized("Common-Balance"));
    // The table's ground is its own (232, 230, 241) under the view's solitude blue.
    EXPECT_EQ(table()->viewport()->palette().color(table()->viewport()->backgroundRole()), QColor(232, 230, 241));
    EXPECT_EQ(picker->mView()->palette().color(picker->mView()->backgroundRole()), UIColorExt::solitudeBlueColor());
    screenshot("ctdetail/ct_contact_list-content");

    // The next page is short: the list ends with its end line, and reaching the end asks nothing.
    table()->triggerLoadMore();
    // The first page was full, so reaching the end asks for the next one.
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 2);
    answer(page(2, QStringLiteral("Eko"), 20));
    // Ten rows from the first page and two from this one. Two are fewer than a full page, and that
    // alone closes the list.
    EXPECT_EQ(shownNames().size(), 12);
    ASSERT_TRUE(endLineShown());
    table()->triggerLoadMore();
    // The count is unchanged: once the list has ended, reaching its end sends no further request.
    EXPECT_EQ(calls->lists.size(), 2);
    // Asked again to show that the extra load-more left the end line in place, and to have it on
    // screen for the checks below.
    ASSERT_TRUE(endLineShown());
    {
        // The end line: 44 points of grey text in the small font, centred.
        auto* end = qobject_cast<QLabel*>(table()->footerViewForSection(table()->numberOfSections() - 1));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->text(), platform::localized("Common-FooterPage"));
        EXPECT_EQ(end->font(), UIFontExt::smallFont());
        EXPECT_EQ(QFontInfo(end->font()).pixelSize(), 14);
        EXPECT_EQ(end->height(), 44);
        EXPECT_EQ(end->alignment(), Qt::AlignCenter);
    }
    screenshot("ctdetail/ct_contact_list-end_of_list");
}

// The sections are sorted: a later page's rows join sections before the last and open sections
// between them, and the rows there keep their cells where they go.
TEST_F(CTContactListTest, ALaterPageJoinsTheSortedSectionsAndTheRowsKeepTheirCells)
{
    open(2);
    // Eight here and the two prepended make ten, a full page; with fewer the list would end and no
    // second page could be asked for.
    Contacts first = page(8, QStringLiteral("Dewi"), 4);
    first.prepend(contact(2, QStringLiteral("Bob")));
    first.prepend(contact(1, QStringLiteral("alice")));
    answer(first);
    ASSERT_EQ(picker->alphabets(), QStringList({"A", "B", "D"}));
    // The pointers are kept only to compare cells afterwards. The same address after the second
    // page means the row was moved or left alone and not built anew.
    TableViewCell* alice = table()->cellForRowAtIndexPath(IndexPath{0, 0});
    TableViewCell* bob = table()->cellForRowAtIndexPath(IndexPath{1, 0});
    TableViewCell* dewi = table()->cellForRowAtIndexPath(IndexPath{2, 0});
    ASSERT_TRUE(alice && bob && dewi);

    table()->triggerLoadMore();
    ASSERT_EQ(calls->lists.size(), 2);
    // Budi joins the end of the existing section B. Citra opens section C at index 2, which pushes
    // D from 2 to 3, so the Dewi cell is looked for at section 3 below.
    answer(Contacts{contact(30, QStringLiteral("Budi")), contact(31, QStringLiteral("Citra"))});
    EXPECT_EQ(picker->alphabets(), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(shownNames().mid(0, 4), QStringList({"alice", "Bob", "Budi", "Citra"}));
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath{0, 0}), alice);
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath{1, 0}), bob);
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath{3, 0}), dewi);
    auto* budi = qobject_cast<NewContactTableCell*>(table()->cellForRowAtIndexPath(IndexPath{1, 1}));
    ASSERT_NE(budi, nullptr);
    EXPECT_EQ(budi->nameLabel()->text(), "Budi");
    EXPECT_TRUE(endLineShown());
}

TEST_F(CTContactListTest, AnEmptyFirstPageShowsTheEmptyView)
{
    open();
    // A list with nothing in it, unlike a missing list: the company simply has no contacts, and
    // the empty view says so.
    answer(Contacts());
    ASSERT_NE(emptyView(), nullptr);
    EXPECT_TRUE(emptyView()->isVisible());
    EXPECT_EQ(table()->numberOfSections(), 0);
    // There is no section to carry a footer, so the end line cannot appear beside the empty view.
    EXPECT_FALSE(endLineShown());
    screenshot("ctdetail/ct_contact_list-empty");
}

TEST_F(CTContactListTest, SearchesOnceASecondAfterTypingAndKeepsEachListsOwnAnswers)
{
    open();
    type(QStringLiteral("abc"));
    // At 999 ms the only request is still the one from opening; one more millisecond completes the
    // second and sends the search.
    advance(999);
    EXPECT_EQ(calls->lists.size(), 1);
    advance(1);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].keyword, "abc");
    EXPECT_EQ(calls->lists[1].page, 1);
    EXPECT_TRUE(picker->isSearching());

    // The full list's first page arrives while the search shows: it fills the full list only.
    answer(page(10, QStringLiteral("Andi")), 0);
    // The ten contacts went to the full list, which is hidden at the moment, so the search results
    // must still be empty.
    EXPECT_TRUE(shownNames().isEmpty());
    // Request 1 is the search. Its empty answer shows the no-result text, which sets it apart from
    // a company without contacts.
    answer(Contacts(), 1);
    ASSERT_NE(emptyView(), nullptr);
    EXPECT_EQ(emptyView()->findChild<QLabel*>(QStringLiteral("textLabel"))->text(),
              platform::localized("NoResult-Title"));
    screenshot("ctdetail/ct_contact_list-no_result");

    // The clear button ends the search at once: the full list shows as it was, still open.
    picker->mView()->btnCancelDidClick();
    processEvents();
    EXPECT_FALSE(picker->isSearching());
    // These ten arrived while the search was showing, so seeing them now proves they were stored
    // and not dropped. No new request was needed.
    EXPECT_EQ(shownNames().size(), 10);
    EXPECT_TRUE(emptyView() == nullptr || !emptyView()->isVisible());
    EXPECT_FALSE(endLineShown());
    table()->scrollToRow(IndexPath{0, 0});
    // Clearing the field is a change of text too. Waiting out the full delay shows that it starts
    // no search: the count stays at 2.
    advance(1000);
    EXPECT_EQ(calls->lists.size(), 2);
}

TEST_F(CTContactListTest, AFailedPageIsAskedForAgainAndFailuresShowByKind)
{
    open();
    // Offline first page: the no-connection view, whose "try again" asks for page 1 again.
    fail(-1009);
    ASSERT_NE(emptyView(), nullptr);
    screenshot("ctdetail/ct_contact_list-no_connection");
    auto* tryAgain = emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    // Runs what was queued without a delay; the button's request is not sent within the click
    // itself.
    advance(0);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 1);
    answer(page(10, QStringLiteral("Andi")));

    // A failed page 2 keeps the rows and steps back: the next load-more asks for page 2 again.
    table()->triggerLoadMore();
    // The ten rows just answered fill page 1, so the list is open and the next page is 2.
    EXPECT_EQ(calls->lists.last().page, 2);
    fail(500);
    EXPECT_EQ(toast(), QStringLiteral("Server failed"));
    EXPECT_EQ(shownNames().size(), 10);
    table()->triggerLoadMore();
    // Were the page number not stepped back after the failure, this would ask for page 3 and the
    // contacts of page 2 would be skipped.
    EXPECT_EQ(calls->lists.last().page, 2);

    // A time-out: the retry alert, whose Retry asks for the same page.
    fail(-1001);
    ASSERT_NE(shownAlert(), nullptr);
    QTest::mouseClick(shownAlert()->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(calls->lists.last().page, 2);
    // Five in all: opening, try again, page 2, page 2 after the server error, and page 2 from
    // Retry.
    EXPECT_EQ(calls->lists.size(), 5);
}

TEST_F(CTContactListTest, AFailedFirstPageIsToldByItsKindBesideItsView)
{
    for (const testsupport::FirstPageFailure& c : testsupport::kFirstPageFailures) {
        SCOPED_TRACE(c.code);
        // A new record for each kind of failure, made before open() hands it to the fake, so each
        // turn expects exactly two requests.
        calls = std::make_shared<Calls>();
        open();
        fail(c.code);
        ASSERT_NE(emptyView(), nullptr);
        EXPECT_TRUE(emptyView()->isVisible());
        // A case may leave the view's name out; then it is enough that some view with a retry
        // button shows.
        if (!c.view.isEmpty())
            EXPECT_EQ(emptyView()->objectName(), c.view);
        // An alert comes back only for the kinds told by one. It lies over the picker, so it is
        // dismissed before the button underneath is clicked.
        if (auto* alert = testsupport::expectToldByKind(c, window(), picker.data(), QStringLiteral("Server failed"))) {
            alert->dismissViewController(false);
            processEvents();
        }
        QTest::mouseClick(emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
        advance(0);
        ASSERT_EQ(calls->lists.size(), 2);
        // The failed first page did not count as loaded, so trying again asks for page 1 and not
        // 2.
        EXPECT_EQ(calls->lists[1].page, 1);
        close();
    }
}

TEST_F(CTContactListTest, SwipeButtonsFollowWhatTheContactAllows)
{
    open();
    // Four names with four different first letters, so each contact is row 0 of its own section
    // and the section number tells which pair of flags is tested.
    answer(Contacts{contact(1, QStringLiteral("Ani"), true, true), contact(2, QStringLiteral("Budi"), false, true),
                    contact(3, QStringLiteral("Cici"), true, false), contact(4, QStringLiteral("Dodi"), false, false)});
    const struct {
        IndexPath path;
        QStringList buttons;
    } cases[] = {
        {IndexPath{0, 0}, {"btnDelete", "btnArchive"}},
        {IndexPath{1, 0}, {"btnArchive"}},
        {IndexPath{2, 0}, {"btnDelete"}},
        {IndexPath{3, 0}, {}},
    };
    for (const auto& c : cases) {
        QStringList buttons;
        // Asks the view for its actions without swiping. The order is compared too: Delete comes
        // before Archive when both are allowed.
        for (const auto& action : picker->mView()->trailingSwipeActionsForRowAtIndexPath(table(), c.path))
            buttons << action.identifier;
        EXPECT_EQ(buttons, c.buttons) << c.path.section;
    }
    // Delete on the system red, Archive on the palette's blue-grey.
    EXPECT_EQ(table()->rowActionStyle().destructiveColor, UIColorExt::systemRedColor());
    EXPECT_EQ(table()->rowActionStyle().normalColor, QColor(0x90, 0xA4, 0xAE));
    for (const auto& action : picker->mView()->trailingSwipeActionsForRowAtIndexPath(table(), IndexPath{1, 0}))
        EXPECT_EQ(action.titleColor, QColor(0x41, 0x40, 0x42));
    // Each button shows its picture, "Delete" or "Archive", above its title, the same word in
    // every language.
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    QStringList titles;
    for (const auto& action : picker->mView()->trailingSwipeActionsForRowAtIndexPath(table(), IndexPath{0, 0})) {
        EXPECT_FALSE(action.icon.isNull()) << action.identifier.toStdString();
        titles << action.title;
    }
    // The language is shared state, so it is put back before the comparison and the rest of the
    // test reads English again.
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    EXPECT_EQ(titles, (QStringList{"Delete", "Archive"}));
    // The actions checked so far are only descriptions. The real button widgets, with their icons,
    // are looked up after a swipe has opened the row.
    swipe(IndexPath{0, 0});
    for (const char* button : {"btnDelete", "btnArchive"})
        EXPECT_FALSE(find<QAbstractButton>(button)->icon().isNull()) << button;
    screenshot("ctdetail/ct_contact_list-swipe_buttons");
    // Closed again so that the next swipe starts from a row at rest.
    table()->closeSwipedRow();
    processEvents();

    // Each button draws its picture centred above its title.
    QStringList pictures;
    for (const auto& action : picker->mView()->trailingSwipeActionsForRowAtIndexPath(table(), IndexPath{0, 0}))
        pictures << action.iconName;
    EXPECT_EQ(pictures, QStringList({"Delete", "Archive"}));
    swipe(IndexPath{0, 0});
    for (const char* name : {"btnDelete", "btnArchive"})
        testsupport::expectPictureAboveTitle(find<QAbstractButton>(name), table()->rowActionStyle().iconSize);
    table()->closeSwipedRow();
    processEvents();

    // Archive closes the swipe and does nothing else.
    swipe(IndexPath{1, 0});
    // Makes sure the row really is open first; without this the check after the click could pass
    // on a row that never opened.
    EXPECT_EQ(table()->indexPathForSwipedRow(), (IndexPath{1, 0}));
    QTest::mouseClick(find<QAbstractButton>("btnArchive"), Qt::LeftButton);
    processEvents();
    // An invalid path means that no row is swiped open.
    EXPECT_FALSE(table()->indexPathForSwipedRow().isValid());
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_TRUE(calls->deletes.isEmpty());
}

TEST_F(CTContactListTest, AContactDeletedDuringASearchLeavesBothLists)
{
    open();
    answer(Contacts{contact(1, QStringLiteral("Ani")), contact(2, QStringLiteral("Budi")),
                    contact(3, QStringLiteral("Bayu"))});
    type(QStringLiteral("b"));
    advance(1000);
    // The results hold only the letter B, so Bayu is at section 0, row 1. In the full list he is
    // at section 1, row 1, so removing him there by the row's path would hit the wrong place; the
    // contact itself has to be matched.
    answer(Contacts{contact(2, QStringLiteral("Budi")), contact(3, QStringLiteral("Bayu"))});

    swipe(IndexPath{0, 1});
    screenshot("ctdetail/ct_contact_list-swiped");
    QTest::mouseClick(find<QAbstractButton>("btnDelete"), Qt::LeftButton);
    processEvents();
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->message(), platform::localized("Contact-DeleteWarning") + " Bayu ?");

    // No leaves everything; Yes deletes, first offline: the no-connection view sends it again.
    QTest::mouseClick(shownAlert()->buttonWithTitle(platform::localized("Common-No")), Qt::LeftButton);
    advance(1000);
    EXPECT_TRUE(calls->deletes.isEmpty());
    deleteConfirmed(IndexPath{0, 1});
    ASSERT_EQ(calls->deletes.size(), 1);
    EXPECT_EQ(calls->deletes[0].contact->ID, 3);
    // A failed delete gives back no contact and an error.
    calls->deletes[0].completion(nullptr, failure(-1009));
    processEvents();
    // Rows leave the list only once the delete has succeeded, so Bayu is still there after the
    // failure.
    EXPECT_EQ(shownNames(), QStringList({"Budi", "Bayu"}));
    ASSERT_NE(emptyView(), nullptr);
    QTest::mouseClick(emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction")), Qt::LeftButton);
    advance(0);
    // The button repeats the action that failed, here the delete. It does not reload the list, and
    // the warning is not asked again.
    ASSERT_EQ(calls->deletes.size(), 2);
    // Success gives the deleted contact back with no error, and only then is the banner shown and
    // the row removed.
    calls->deletes[1].completion(calls->deletes[1].contact, std::nullopt);
    processEvents();
    EXPECT_EQ(testsupport::lastBannerText(picker->arrNotification()),
              "Bayu " + platform::localized("Contact-DeleteSuccess"));
    EXPECT_EQ(shownNames(), QStringList({"Budi"}));

    // Ending the search: the full list has lost the contact too.
    picker->mView()->btnCancelDidClick();
    processEvents();
    // Bayu is gone although the delete was made from the search results, and no reload of the full
    // list was answered in between.
    EXPECT_EQ(shownNames(), QStringList({"Ani", "Budi"}));
}

// The letter of a deleted contact that was its last keeps its header, without rows, until the
// list is loaded again.
TEST_F(CTContactListTest, DeletingTheLastContactOfALetterKeepsItsHeaderWithoutRows)
{
    open();
    answer(Contacts{contact(1, QStringLiteral("Ani")), contact(2, QStringLiteral("Budi")),
                    contact(3, QStringLiteral("Citra"))});
    // Budi is the only contact under B, so deleting him empties section 1.
    deleteConfirmed(IndexPath{1, 0});
    ASSERT_EQ(calls->deletes.size(), 1);
    EXPECT_EQ(calls->deletes[0].contact->ID, 2);
    calls->deletes[0].completion(calls->deletes[0].contact, std::nullopt);
    processEvents();

    EXPECT_EQ(shownNames(), QStringList({"Ani", "Citra"}));
    // Three sections remain, so C keeps its index 2. Dropping B at once would move C to index 1.
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    auto* header = qobject_cast<DefaultHeader*>(table()->headerViewForSection(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->label()->text(), "B");
    EXPECT_EQ(qobject_cast<DefaultHeader*>(table()->headerViewForSection(2))->label()->text(), "C");
    screenshot("ctdetail/ct_contact_list-empty_letter");
}

TEST_F(CTContactListTest, APickGoesToTheDelegateAndThePickerStays)
{
    open();
    answer(Contacts{contact(1, QStringLiteral("Ani")), contact(2, QStringLiteral("Budi"))});
    // Ani and Budi fall under different letters, so section 1, row 0 is Budi with id 2.
    QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath{1, 0}), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(picks.picked.size(), 1);
    EXPECT_EQ(picks.picked[0]->ID, 2);
    // The picker only reports the choice and does not leave the stack by itself; going on from
    // there is up to the delegate.
    EXPECT_EQ(navigationController()->topViewController(), picker.data());
}

}  // namespace

namespace {

// An answer that holds no list cannot be told from a failure: it is not a company without
// contacts, and it offers to try again.
TEST_F(CTContactListTest, AFirstPageWithoutAListShowsTheFailureWithTryAgainNotTheEmptyView)
{
    open();
    // The request is reported as successful but carries no list. Taking that for an empty list
    // would show "no contacts" where the contacts are simply unknown.
    answer(std::nullopt);
    ASSERT_NE(emptyView(), nullptr);
    EXPECT_TRUE(emptyView()->isVisible());
    auto* tryAgain = emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(tryAgain, nullptr);
    ASSERT_TRUE(tryAgain->isVisible());
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->lists.size(), 2);
    // Nothing was loaded, so the page number must not have moved on.
    EXPECT_EQ(calls->lists[1].page, 1);
    answer(Contacts{contact(1, QStringLiteral("Ani"))});
    // A proper answer replaces the failure view with rows, so the picker recovers without being
    // opened again.
    EXPECT_EQ(shownNames(), QStringList{"Ani"});
}

}  // namespace
