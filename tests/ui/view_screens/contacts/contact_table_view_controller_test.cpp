// A contact list page of the view-based section: pages of ten in letter sections (signs and digits
// before the letters), the end of the list, balances as the answer allows, the search with a list
// of its own (a late answer never lands in the other list), a failed page asked for again, the
// no-connection view gone once the retry starts, and a swiped row deleted after a question.
#include "support/screen_test.h"
#include "support/swipe_row.h"

#include "../../screens/contact/fake_contact_lists.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_notification_view.h"
#include "components/lk_label.h"
#include "components/lk_search_view.h"
#include "models/contact.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "support/records.h"
#include "support/test_support.h"
#include "view_screens/contacts/cells/contact_cell.h"
#include "view_screens/contacts/contact_table_view.h"
#include "view_screens/contacts/contact_table_view_controller.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using fakecontacts::Calls;
using fakecontacts::FakeContacts;
using fakecontacts::ListCall;
using platform::ui::IndexPath;
using platform::ui::TableView;
using Contacts = ContactTableViewController::Contacts;

namespace {

// Stands in for the section behind the page: whatever contact the page reports is appended here,
// so a test can check both how often a row was reported and which one it was.
class Choices : public QObject, public ContactTableViewControllerDelegate {
public:
    void contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact) override { chosen << contact; }
    Contacts chosen;
};

// The ID is worked into the other texts, so a cell shows which contact it was filled from: ID 2
// gives "Toko 2" and "Rp. 2.000,00". Archiving is allowed for all of them, so a missing archive
// button comes from the page and not from the contact.
std::shared_ptr<Contact> contact(qint64 id, const QString& name, bool deletable = true)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->type = 1;
    c->displayName = name;
    c->associateCompany = QStringLiteral("Toko %1").arg(id);
    c->balanceCurrencyFormatStr = QStringLiteral("Rp. %1.000,00").arg(id);
    c->isDeletable = deletable;
    c->isArchivable = true;
    return c;
}

// Names carry the running ID: page(2, "Eko", 20) gives "Eko 20" and "Eko 21". Pass a firstID
// beyond the earlier page's IDs when a test adds a second page, or names and IDs repeat.
Contacts page(int count, const QString& prefix, qint64 firstID = 1)
{
    Contacts contacts;
    for (int i = 0; i < count; ++i)
        contacts << contact(firstID + i, QStringLiteral("%1 %2").arg(prefix).arg(firstID + i));
    return contacts;
}

class ContactListPageTest : public testsupport::ScreenTest {
protected:
    // Type, view model and delegate must be in place before show(), because the first list request
    // is already recorded when this returns. The page owns its FakeContacts, but that object
    // writes to the shared `calls`, which is how the tests go on reading requests and answering
    // them.
    void open()
    {
        testsupport::signInAs({"owner"});
        page_ = new ContactTableViewController;
        page_->setType(1);
        page_->setViewModel(std::make_unique<FakeContacts>(calls));
        page_->setDelegate(&choices);
        show(page_.data(), Container::Navigation);
        processEvents();
    }
    // Without an index the newest request is answered; an index picks an older one, which is how a
    // late answer is played. Answered requests stay in the list, so its size counts those made so
    // far. At least one request must have been recorded before this is called.
    void answer(const std::optional<Contacts>& contacts, bool showTotal = true, int i = -1)
    {
        ListCall& call = calls->lists[i < 0 ? calls->lists.size() - 1 : i];
        call.completion(contacts, showTotal, std::nullopt);
        processEvents();
    }
    // Chooses the request as answer() does. The missing list (nullopt) together with an error
    // marks a failure, unlike an empty list, which is a successful answer with no contacts.
    void fail(int code, int i = -1)
    {
        ListCall& call = calls->lists[i < 0 ? calls->lists.size() - 1 : i];
        call.completion(std::nullopt, false, platform::Error{QStringLiteral("test"), code, QStringLiteral("Server failed")});
        processEvents();
    }
    // Typing does not send the search by itself: tests follow it with advance(1000) before they
    // look for the request.
    void type(const QString& text)
    {
        page_->mView()->txtSearch()->setFocus();
        QTest::keyClicks(page_->mView()->txtSearch(), text);
    }
    TableView* table() const { return page_->mView()->tableView(); }
    // Read from the page's groups and not from the cells, so rows scrolled out of sight count too.
    // Names come in section order, and a section without contacts adds nothing.
    QStringList shownNames() const
    {
        QStringList names;
        for (const Contacts& group : page_->perAlphabet())
            for (const auto& c : group)
                names << c->displayName;
        return names;
    }
    // Scrolls to the bottom first, since the footer of the last section may lie below the visible
    // part. The table stays scrolled there afterwards. A table without sections has no end line.
    bool endLineShown()
    {
        const int last = table()->numberOfSections() - 1;
        if (last < 0)
            return false;
        table()->verticalScrollBar()->setValue(table()->verticalScrollBar()->maximum());
        processEvents();
        QWidget* footer = table()->footerViewForSection(last);
        return footer && footer->isVisible();
    }
    LKEmptyView* emptyView() const { return page_->mView()->emptyView(); }
    bool emptyViewShown() const { return emptyView() && emptyView()->isVisible(); }
    // Null when the controller on top is something other than an alert, so a test can assert on it
    // before using the buttons.
    platform::ui::AlertController* shownAlert() const
    {
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }
    void swipe(const IndexPath& path)
    {
        testsupport::swipeRowToTheLeft(table(), path, window());
        processEvents();
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    Choices choices;
    // Becomes null by itself once the page is destroyed, so the fixture never holds a dangling
    // pointer.
    QPointer<ContactTableViewController> page_;
};

TEST_F(ContactListPageTest, PagesOfTenInLetterSectionsUntilAShortPageEndsTheList)
{
    open();
    ASSERT_EQ(calls->lists.size(), 1);
    EXPECT_EQ(calls->lists[0].type, 1);
    EXPECT_EQ(calls->lists[0].page, 1);
    EXPECT_TRUE(calls->lists[0].keyword.isEmpty());

    // Seven plus three makes exactly ten, a full page, so the end line must not show yet. The
    // prepends leave the order alice, Bob, 1st Store, Dewi: the digit arrives third but has to
    // head the sections, and the small "a" must land under "A".
    Contacts first = page(7, QStringLiteral("Dewi"), 4);
    first.prepend(contact(3, QStringLiteral("1st Store")));
    first.prepend(contact(2, QStringLiteral("Bob")));
    first.prepend(contact(1, QStringLiteral("alice")));
    answer(first);
    EXPECT_EQ(page_->alphabets(), QStringList({"1", "A", "B", "D"}));
    EXPECT_FALSE(endLineShown());
    // An index path is section first, then row: section 0 is "1", so section 1 is "A".
    auto* row = qobject_cast<ContactCell*>(table()->cellForRowAtIndexPath(IndexPath{1, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lblName()->text(), "alice");
    EXPECT_EQ(row->lblCompany()->text(), "Toko 1");
    EXPECT_EQ(row->lblBalanceTitle()->text(), platform::localized("Common-Balance"));
    EXPECT_EQ(row->lblBalance()->text(), "Rp. 1.000,00");
    EXPECT_TRUE(row->lblBalance()->isVisible());
    screenshot("contacts/contact_list-content");

    // A tapped row goes to the delegate.
    page_->contactTableViewDidSelectAtIndexPath(page_->mView(), IndexPath{2, 0});
    // Section 2 is "B", so Bob is the one expected.
    ASSERT_EQ(choices.chosen.size(), 1);
    EXPECT_EQ(choices.chosen[0]->displayName, "Bob");
    EXPECT_EQ(testsupport::analyticsEventsNamed("DETAIL_CONTACT"), 1);

    // A short page ends the list; balances hide when the answer says so; no further request.
    table()->triggerLoadMore();
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 2);
    // Two contacts are fewer than ten, which ends the list: 10 + 2 = 12 names. They open a fifth
    // section, "E", whose index is 4. The false is the flag that hides the balances.
    answer(page(2, QStringLiteral("Eko"), 20), false);
    EXPECT_EQ(shownNames().size(), 12);
    ASSERT_TRUE(endLineShown());
    row = qobject_cast<ContactCell*>(table()->cellForRowAtIndexPath(IndexPath{4, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->lblBalance()->isVisible());
    EXPECT_FALSE(row->lblBalanceTitle()->isVisible());
    // After the short page a further pull for more must not send a third request.
    table()->triggerLoadMore();
    EXPECT_EQ(calls->lists.size(), 2);
    screenshot("contacts/contact_list-end_of_list");
}

TEST_F(ContactListPageTest, ASearchKeepsItsOwnListAndALateAnswerNeverLandsInTheOther)
{
    open();
    answer(Contacts());
    EXPECT_TRUE(emptyViewShown());
    screenshot("contacts/contact_list-empty");
    // A refresh is the way out of the empty state: it sends a second request, and its ten contacts
    // must take the empty view away.
    page_->scrollScreenShouldRefresh(page_->mView());
    ASSERT_EQ(calls->lists.size(), 2);
    answer(page(10, QStringLiteral("Andi")));
    EXPECT_FALSE(emptyViewShown());

    type(QStringLiteral("zz"));
    advance(1000);
    ASSERT_EQ(calls->lists.size(), 3);
    EXPECT_EQ(calls->lists[2].keyword, "zz");
    EXPECT_TRUE(page_->isSearching());
    answer(Contacts());
    EXPECT_TRUE(emptyViewShown());
    screenshot("contacts/contact_list-no_result");

    // A second search is cleared before its answer comes: the full list shows as it was, and
    // the search's late answer leaves it alone.
    page_->mView()->txtSearch()->clear();
    // Uses a keyword that the late contact's name matches, so that contact is not kept out merely
    // for failing to fit the search.
    type(QStringLiteral("and"));
    advance(1000);
    ASSERT_EQ(calls->lists.size(), 4);
    page_->mView()->btnCancelDidClick();
    processEvents();
    EXPECT_FALSE(page_->isSearching());
    EXPECT_EQ(shownNames().size(), 10);
    // Index 3 is the "and" request, by now abandoned. Had its answer landed in the full list, the
    // count would no longer be 10 or the name would appear.
    answer(Contacts{contact(99, QStringLiteral("Andi Late"))}, true, 3);
    EXPECT_EQ(shownNames().size(), 10);
    EXPECT_FALSE(shownNames().contains("Andi Late"));
    EXPECT_EQ(calls->lists.size(), 4) << "ending a search asks nothing";
    screenshot("contacts/contact_list-after_search");
}

TEST_F(ContactListPageTest, AFailedPageIsAskedForAgainAndTheNoConnectionViewGoesWithTheRetry)
{
    open();
    // Fails the very first request, so there are no rows to keep and the empty view takes the
    // page.
    fail(-1009);
    ASSERT_TRUE(emptyViewShown());
    screenshot("contacts/contact_list-no_connection");
    auto* tryAgain = emptyView()->findChild<QPushButton*>(QStringLiteral("btnAction"));
    ASSERT_NE(tryAgain, nullptr);
    // Goes through the real button, so its wiring to the reload is tested as well. The new request
    // is looked for after advance(0).
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 1);
    EXPECT_FALSE(emptyViewShown()) << "the panel goes as soon as the retry starts";
    answer(page(10, QStringLiteral("Andi")));

    table()->triggerLoadMore();
    EXPECT_EQ(calls->lists.last().page, 2);
    // Now ten rows are already shown, and a failure must leave them standing. The page number may
    // move on only after a success: the next pull asks for page 2, not 3.
    fail(500);
    EXPECT_EQ(shownNames().size(), 10);
    table()->triggerLoadMore();
    EXPECT_EQ(calls->lists.last().page, 2) << "the failed page is asked for again";
}

TEST_F(ContactListPageTest, UnderItsRowsTheListShowsTheLavenderGroundOfTheTable)
{
    open();
    answer(Contacts{contact(1, QStringLiteral("Ani")), contact(2, QStringLiteral("Budi"))});
    // Two rows leave the lower part of the viewport free; the height check makes sure of that
    // room. The pixel is taken in the middle, four above the bottom edge, where no row is drawn.
    const QImage drawn = table()->viewport()->grab().toImage();
    ASSERT_GT(drawn.height(), 300);
    EXPECT_EQ(QColor(drawn.pixel(drawn.width() / 2, drawn.height() - 4)), QColor(232, 230, 241));
}

TEST_F(ContactListPageTest, ASwipedRowsDeleteButtonShowsItsPictureAboveItsTitle)
{
    open();
    answer(Contacts{contact(1, QStringLiteral("Ani")), contact(2, QStringLiteral("Budi"))});
    const QList<platform::ui::TableViewRowAction> actions =
        page_->mView()->trailingSwipeActionsForRowAtIndexPath(table(), IndexPath{0, 0});
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0].iconName, QStringLiteral("Delete"));
    // A name alone would not prove that the picture was found, so the loaded icon is checked too.
    EXPECT_FALSE(actions[0].icon.isNull());

    swipe(IndexPath{0, 0});
    testsupport::expectPictureAboveTitle(find<QAbstractButton>("btnDelete"), table()->rowActionStyle().iconSize);
}

TEST_F(ContactListPageTest, ASwipedRowIsDeletedAfterAQuestion)
{
    open();
    answer(Contacts{contact(1, QStringLiteral("Ani")), contact(2, QStringLiteral("Budi")),
                    contact(3, QStringLiteral("Cici"), false)});
    // Delete as the contact allows; the page offers no archiving.
    QStringList buttons;
    // Ani may be deleted and Cici may not, so both rows together must yield a single "btnDelete".
    // Since both are archivable, an archive button would show up here as an extra entry.
    for (const IndexPath& path : {IndexPath{0, 0}, IndexPath{2, 0}})
        for (const auto& action : page_->mView()->trailingSwipeActionsForRowAtIndexPath(table(), path))
            buttons << action.identifier;
    EXPECT_EQ(buttons, QStringList({"btnDelete"}));

    swipe(IndexPath{1, 0});
    screenshot("contacts/contact_list-swiped");
    QTest::mouseClick(find<QAbstractButton>("btnDelete"), Qt::LeftButton);
    processEvents();
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->message(), platform::localized("Contact-DeleteWarning") + " Budi ?");
    // Answering No must send nothing. The wait also lets this alert leave before the second
    // question is raised.
    QTest::mouseClick(shownAlert()->buttonWithTitle(platform::localized("Common-No")), Qt::LeftButton);
    advance(1000);
    EXPECT_TRUE(calls->deletes.isEmpty());

    // Raises the question again through the view's delegate call, without another swipe.
    page_->contactTableViewDidDeleteAtIndexPath(page_->mView(), IndexPath{1, 0});
    processEvents();
    QTest::mouseClick(shownAlert()->buttonWithTitle(platform::localized("Common-Yes")), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(calls->deletes.size(), 1);
    EXPECT_EQ(calls->deletes[0].contact->ID, 2);
    // Plays the server's success by handing back the same contact with no error; the banner, the
    // event and the shorter list are checked after it.
    calls->deletes[0].completion(calls->deletes[0].contact, std::nullopt);
    processEvents();
    EXPECT_EQ(testsupport::lastBannerText(page_->arrNotification()),
              "Budi " + platform::localized("Contact-DeleteSuccess"));
    EXPECT_EQ(testsupport::analyticsEventsNamed("Contact Deleted"), 1);
    EXPECT_EQ(shownNames(), QStringList({"Ani", "Cici"}));
    // The letter that lost its last contact keeps its header, without rows, until the next answer.
    EXPECT_EQ(page_->alphabets(), QStringList({"A", "B", "C"}));
    // Section 1 is still "B". Had it been removed with its row, index 1 would be "C" with one row.
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_NE(table()->headerViewForSection(1), nullptr);
    // The deletion is applied to the list at hand: the request from open() remains the only one.
    EXPECT_EQ(calls->lists.size(), 1);
}

}  // namespace
