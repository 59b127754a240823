// The customer and vendor list: letter sections over pages of ten, the end line, the outer scroll
// view that pulls and loads more with the table at its content height, the debounced search with
// its own list, the paging state (a page counts only with its answer; an empty first page empties
// the list), a row opening the detail after its detail request, and the list following deleted,
// changed and created contacts.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/paged_letter_list_view.h"
#include "models/contact.h"
#include "platform/error.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "screens/contact/cells/new_contact_table_cell.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/contact_view_model.h"
#include "fake_contact_lists.h"

#include <QLineEdit>
#include <QTest>

using platform::ui::IndexPath;
using Contacts = ContactListController::Contacts;

namespace {

using fakecontacts::Calls;
using fakecontacts::FakeContacts;
using fakecontacts::ListCall;

std::shared_ptr<Contact> contact(qint64 id, const QString& name, qint64 type = 1)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->type = type;
    c->displayName = name;
    c->associateCompany = QStringLiteral("Toko %1").arg(id);
    c->balanceCurrencyFormatStr = QStringLiteral("Rp. %1.000,00").arg(id);
    return c;
}

Contacts page(int count, const QString& prefix, qint64 firstID = 1)
{
    Contacts contacts;
    for (int i = 0; i < count; ++i)
        contacts << contact(firstID + i, QStringLiteral("%1 %2").arg(prefix).arg(firstID + i));
    return contacts;
}

class ContactListTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::MainQueue::setManual(true);
    }
    ContactListController* open(qint64 type = 1)
    {
        list = new ContactListController;
        list->setType(type);
        list->setViewModel(std::make_unique<FakeContacts>(calls));
        show(list.data(), Container::Navigation);
        processEvents();
        return list;
    }
    void answer(int i, const std::optional<Contacts>& contacts, bool showTotal = true,
                const ContactViewModel::Error& error = std::nullopt)
    {
        ASSERT_LT(i, calls->lists.size());
        calls->lists[i].completion(contacts, showTotal, error);
        processEvents();
    }
    void type(const QString& text)
    {
        list->txtSearch()->setFocus();
        QTest::keyClicks(list->txtSearch(), text);
    }
    NewContactTableCell* cellAt(int section, int row)
    {
        return qobject_cast<NewContactTableCell*>(list->tableView()->cellForRowAtIndexPath(IndexPath{section, row}));
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (const Contacts& group : list->perAlphabet())
            for (const auto& c : group)
                names << c->displayName;
        return names;
    }
    bool endLineShown()
    {
        const int last = list->tableView()->numberOfSections() - 1;
        return last >= 0 && list->tableView()->footerViewForSection(last) != nullptr;
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QPointer<ContactListController> list;
};

TEST_F(ContactListTest, GroupsByTheFirstCharacterInArrivalOrderAndPagesUntilAShortPage)
{
    open();
    ASSERT_EQ(calls->lists.size(), 1);
    EXPECT_EQ(calls->lists[0].type, 1);
    EXPECT_EQ(calls->lists[0].page, 1);
    EXPECT_TRUE(calls->lists[0].keyword.isEmpty());
    EXPECT_EQ(list->txtSearch()->objectName(), "txt_search_field_customer_list");
    EXPECT_EQ(list->tableView()->accessibleName(), "customer_list");

    Contacts first{contact(1, "apple"), contact(2, "Banana"), contact(3, "avocado"), contact(4, "1 Cable"),
                   contact(5, "#hash"), contact(6, "\u00e9clair"), contact(7, "E\u0301toile")};
    first << page(3, "Zed", 10);
    answer(0, first);
    EXPECT_EQ(list->alphabets(), (QStringList{"A", "B", "1", "#", "\u00c9", "E\u0301", "Z"}));
    EXPECT_EQ(list->perAlphabet().at(0).size(), 2);  // apple, avocado
    EXPECT_FALSE(list->hasReachedEndOfPage());      // a full page of ten is not the end
    EXPECT_FALSE(endLineShown());
    NewContactTableCell* cell = cellAt(0, 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel()->text(), "avocado");
    EXPECT_EQ(cell->nameLabel()->accessibleName(), "customer_item_name_[0, 1]");
    EXPECT_EQ(cell->balanceLabel()->text(), "Rp. 3.000,00");
    // The table is as tall as its rows: the outer scroll view does the scrolling.
    EXPECT_FALSE(list->tableView()->isScrollEnabled());
    EXPECT_EQ(list->tableView()->height(), list->tableView()->contentSize().height());
    screenshot("contact/contact_list-customers-filled");

    list->scrollView()->triggerLoadMore();
    processEvents();
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 2);
    answer(1, page(3, "Zed", 20));
    EXPECT_TRUE(list->hasReachedEndOfPage());
    EXPECT_TRUE(endLineShown());
    EXPECT_FALSE(list->scrollView()->isLoadMoreEnabled());
    list->scrollView()->triggerLoadMore();
    processEvents();
    EXPECT_EQ(calls->lists.size(), 2);  // nothing after the end
    list->scrollView()->setContentOffset(QPoint(0, list->scrollView()->contentSize().height()));
    processEvents();
    screenshot("contact/contact_list-customers-at-the-end");
}

TEST_F(ContactListTest, AnEmptyLaterPageEndsTheListWithTheEndLineNotTheEmptyView)
{
    open(2);
    EXPECT_EQ(list->tableView()->objectName(), "vendor_list");
    answer(0, page(10, "Vendor"));
    list->scrollView()->triggerLoadMore();
    answer(1, page(10, "Vendor", 11));
    list->scrollView()->triggerLoadMore();
    ASSERT_EQ(calls->lists.size(), 3);
    EXPECT_EQ(calls->lists[2].page, 3);
    answer(2, Contacts());
    EXPECT_EQ(shownNames().size(), 20);
    EXPECT_TRUE(endLineShown());
    EXPECT_FALSE(list->emptyView()->isVisible());
    EXPECT_EQ(cellAt(0, 0)->nameLabel()->accessibleName(), "vendor_item_name_[0, 0]");
    screenshot("contact/contact_list-vendors-filled");
}

// A page counts only once its answer came: a load-more while a page is on its way, or a failed
// page, leaves the next page to ask for where it was.
TEST_F(ContactListTest, ThePageRisesOnlyWithAnAnswer)
{
    open();
    answer(0, page(10, "Ani"));
    list->scrollView()->triggerLoadMore();
    list->scrollView()->triggerLoadMore();  // while page 2 is on its way
    processEvents();
    ASSERT_EQ(calls->lists.size(), 2);
    answer(1, std::nullopt, true, platform::Error{.code = -1009, .message = QStringLiteral("offline")});
    EXPECT_EQ(shownNames().size(), 10);  // the rows stay
    list->scrollView()->triggerLoadMore();
    processEvents();
    ASSERT_EQ(calls->lists.size(), 3);
    EXPECT_EQ(calls->lists[2].page, 2);
    answer(2, page(10, "Ani", 11));
    list->scrollView()->triggerLoadMore();
    processEvents();
    EXPECT_EQ(calls->lists[3].page, 3);
}

TEST_F(ContactListTest, AnEmptyFirstPageEmptiesTheListAndShowsTheEmptyView)
{
    open();
    answer(0, page(4, "Ani"));
    list->scrollView()->triggerPullToRefresh();
    processEvents();
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 1);
    answer(1, Contacts());
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_TRUE(list->emptyView()->isVisible());
    EXPECT_FALSE(list->tableView()->isVisible());
    EXPECT_FALSE(list->scrollView()->isScrollEnabled());
}

// The failure of the first page stands where the list goes, with Retry; an empty list of a
// company shows the no-result view, as an empty search does.
TEST_F(ContactListTest, AFailedFirstPageShowsRetryAndAnEmptyListTheNoResultView)
{
    open(2);
    answer(0, std::nullopt, true, platform::Error{.code = 500, .message = QStringLiteral("Server down")});
    LKEmptyView* failure = list->listView()->errorView();
    ASSERT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->textLabel()->text(), "Server down");
    EXPECT_FALSE(list->tableView()->isVisible());
    screenshot(QStringLiteral("contact/contact_list-first_page_failed"));
    QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].page, 1);
    answer(1, Contacts());
    EXPECT_FALSE(failure->isVisible());
    ASSERT_TRUE(list->emptyView()->isVisible());
    EXPECT_EQ(list->emptyView()->textLabel()->text(), "No Result Found");
    EXPECT_EQ(list->emptyView()->detailTextLabel()->text(), "Try another keyword");
    screenshot("contact/contact_list-empty");
}

TEST_F(ContactListTest, SearchesOnceASecondAfterTheLastKeyAndEndsBackOnTheFullList)
{
    open();
    answer(0, page(3, "Budi"));
    type("Mar");
    advance(ContactListController::kSearchDelayMs - 1);
    EXPECT_EQ(calls->lists.size(), 1);
    type("k");
    advance(ContactListController::kSearchDelayMs);
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(calls->lists[1].keyword, "Mark");
    EXPECT_EQ(calls->lists[1].page, 1);
    EXPECT_TRUE(list->isSearching());
    EXPECT_TRUE(list->loadingIcon()->isAnimating());
    EXPECT_FALSE(list->tableView()->isVisible());
    screenshot("contact/contact_list-searching");

    answer(1, Contacts{contact(40, "Markus")});
    EXPECT_EQ(shownNames(), QStringList{"Markus"});
    EXPECT_TRUE(endLineShown());

    // A pull while searching reloads the search.
    list->scrollView()->triggerPullToRefresh();
    processEvents();
    EXPECT_EQ(calls->lists[2].keyword, "Mark");
    answer(2, Contacts());
    EXPECT_TRUE(list->emptyView()->isVisible());
    EXPECT_EQ(list->emptyView()->textLabel()->text(), "No Result Found");
    EXPECT_EQ(list->emptyView()->detailTextLabel()->text(), "Try another keyword");
    screenshot("contact/contact_list-no-result");

    list->txtSearch()->clear();  // the field's clear button
    processEvents();
    EXPECT_FALSE(list->isSearching());
    EXPECT_FALSE(list->emptyView()->isVisible());
    EXPECT_EQ(shownNames().size(), 3);
    EXPECT_TRUE(endLineShown());
    EXPECT_EQ(calls->lists.size(), 3);  // nothing asked
}

TEST_F(ContactListTest, AnAnswerOfAnEarlierSearchIsNotShown)
{
    open();
    answer(0, page(3, "Budi"));
    type("ma");
    advance(ContactListController::kSearchDelayMs);
    type("ju");
    advance(ContactListController::kSearchDelayMs);
    ASSERT_EQ(calls->lists.size(), 3);
    answer(2, Contacts{contact(3, "PT Maju Jaya")});
    answer(1, Contacts{contact(2, "Siti Rahma"), contact(3, "PT Maju Jaya")});
    EXPECT_EQ(shownNames(), QStringList{"PT Maju Jaya"});
}

TEST_F(ContactListTest, BalancesFollowTheServicesShowTotalFlag)
{
    open();
    answer(0, page(2, "Ani"), false);
    EXPECT_FALSE(list->showTotal());
    EXPECT_FALSE(cellAt(0, 0)->balanceLabel()->isVisible());
    EXPECT_FALSE(cellAt(0, 0)->balanceTitleLabel()->isVisible());
    list->scrollView()->triggerPullToRefresh();
    answer(1, page(2, "Ani"), true);
    EXPECT_TRUE(cellAt(0, 0)->balanceLabel()->isVisible());
}

TEST_F(ContactListTest, ARowOpensTheDetailOnlyAfterItsDetailRequest)
{
    open();
    answer(0, Contacts{contact(5, "CV Sumber Kopi", 2), contact(6, "CV Mitra", 2)});
    ASSERT_TRUE(cellAt(0, 1));
    QTest::mouseClick(cellAt(0, 1), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->details.size(), 1);
    EXPECT_EQ(calls->details[0].contact->ID, 6);
    EXPECT_EQ(navigationController()->topViewController(), list.data());

    calls->details[0].completion(nullptr, false, platform::Error{.code = 500, .message = QStringLiteral("Server error")});
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), list.data());

    list->contactTableViewDidSelectContact(calls->details[0].contact);
    ASSERT_EQ(calls->details.size(), 2);
    calls->details[1].completion(calls->details[1].contact, false, std::nullopt);
    processEvents();
    auto* detail = qobject_cast<ContactDetailController*>(navigationController()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->contact(), calls->details[1].contact);  // the very record
    EXPECT_TRUE(detail->hideVendorTransaction());
}

TEST_F(ContactListTest, FollowsDeletedChangedAndCreatedContacts)
{
    open();
    answer(0, Contacts{contact(1, "Agus"), contact(2, "Budi"), contact(3, "Bayu")});
    type("b");
    advance(ContactListController::kSearchDelayMs);
    answer(1, Contacts{contact(2, "Budi"), contact(3, "Bayu")});

    // Deleted while searching: gone from the search at once, nothing asked; the full list keeps it.
    list->contactDidDelete(contact(2, "Budi"));
    EXPECT_EQ(shownNames(), QStringList{"Bayu"});
    EXPECT_EQ(calls->lists.size(), 2);
    list->btnCancelTouchUpInside();
    EXPECT_EQ(shownNames(), (QStringList{"Agus", "Budi", "Bayu"}));

    // Changed: back to page 1 of the full list, the search emptied.
    type("x");
    list->contactDetailDidChange(contact(1, "Agus"));
    ASSERT_EQ(calls->lists.size(), 3);
    EXPECT_EQ(calls->lists[2].page, 1);
    EXPECT_TRUE(calls->lists[2].keyword.isEmpty());
    EXPECT_TRUE(list->txtSearch()->text().isEmpty());
    advance(ContactListController::kSearchDelayMs);
    EXPECT_EQ(calls->lists.size(), 3);  // the typed search was dropped

    // A contact of neither kind changes nothing.
    list->contactDetailDidChange(contact(9, "Nobody", 0));
    EXPECT_EQ(calls->lists.size(), 3);

    // Created: the banner, page 1 again, and the new contact's detail.
    list->onSuccessfullyCreatedContact(contact(50, "Zaki"));
    EXPECT_EQ(testsupport::lastBannerText(list->arrNotification()), "Contact Successfully Created");
    ASSERT_EQ(calls->lists.size(), 4);
    EXPECT_EQ(calls->lists[3].page, 1);
    ASSERT_EQ(calls->details.size(), 1);
    EXPECT_EQ(calls->details[0].contact->ID, 50);
}

}  // namespace

// The list's numbers as it lies on the phone: the 40-point letter headers as wide as the screen,
// no footer under a letter but the last (a whole pixel of none for the 0.1 points given), and the
// end line under the last one 44 high, as wide as the screen, in the 14-point face.
TEST_F(ContactListTest, NumbersOnTheLaidOutList)
{
    atEachPhoneSize([&](const QSize&) {
        calls->lists.clear();
        open();
        answer(0, Contacts{contact(1, "apple"), contact(2, "Banana"), contact(3, "avocado")});
        ASSERT_TRUE(endLineShown());
        platform::ui::TableView* table = list->tableView();
        const int last = table->numberOfSections() - 1;
        QWidget* endLine = table->footerViewForSection(last);
        testsupport::expectLaidOut({
            {"letter header height", 40, [&] { return testsupport::laidOutHeaderHeight(table, 0); }},
            {"last letter header height", 40, [&] { return testsupport::laidOutHeaderHeight(table, last); }},
            {"letter header width", 375, [&] { return table->headerViewForSection(0)->width(); }},
            {"letter's footer", 0, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
            {"end line height", 44, [&] { return testsupport::laidOutFooterHeight(table, last); }},
            {"end line width", 375, [&] { return endLine->width(); }},
            {"end line face", 14, [&] { return testsupport::fontSizeOf(endLine); }},
        });
        close();
    });
}
