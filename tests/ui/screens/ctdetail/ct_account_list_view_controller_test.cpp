// The account picker: accounts in sorted category sections, pages until one of fewer than 10,
// the search with its own pages, answers kept by the list that asked, failed pages asked for again,
// the check mark by identifier and the pick that pops the picker.
#include "support/screen_test.h"

#include "../transaction/fake_create_form_view_model.h"

#include "components/default_header.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/pickers/cells/table_select_row_cell.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"
#include "support/request_failure.h"
#include "support/told_failure.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

using Accounts = CTAccountListViewController::Accounts;

std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& category)
{
    auto made = formtest::account(id, name, QStringLiteral("1-%1").arg(id));
    if (!category.isNull()) {
        made->category = std::make_shared<AccountCategory>();
        made->category->name = category;
    }
    return made;
}

// `count` accounts from identifier `first`, alternating between two categories.
Accounts page(int count, int first = 1)
{
    Accounts accounts;
    for (int i = 0; i < count; ++i) {
        const int id = first + i;
        accounts.append(account(id, QStringLiteral("Kas %1").arg(id), id % 2 ? QStringLiteral("Kas & Bank")
                                                                             : QStringLiteral("Beban")));
    }
    return accounts;
}

class Receiver : public QObject, public CTAccountListViewControllerDelegate {
public:
    void accountDidSelect(const std::shared_ptr<Account>& account) override { picked.append(account); }
    Accounts picked;
};

class CTAccountListViewControllerTest : public testsupport::ScreenTest {
protected:
    CTAccountListViewController* open(bool pushed = false)
    {
        screen = CTAccountListViewController::initWithType(1, 2);
        auto fake = std::make_unique<formtest::FakeCreateFormViewModel>();
        requests = fake.get();
        screen->setViewModel(std::move(fake));
        if (pushed) {
            auto* form = new platform::ui::ViewController;
            show(form, Container::Navigation);
            navigationController()->pushViewController(screen, false);
        } else {
            show(screen.data(), Container::Navigation);
        }
        processEvents();
        return screen;
    }

    void answer(const Accounts& accounts, int index = -1)
    {
        ASSERT_FALSE(requests->accounts.isEmpty());
        (index < 0 ? requests->accounts.last() : requests->accounts[index]).completion(accounts, std::nullopt);
        advance(0);
        processEvents();
    }
    void fail(int code)
    {
        requests->accounts.last().completion({}, testsupport::failure(code));
        advance(0);
        processEvents();
    }
    QString lastRequest() const
    {
        const auto& call = requests->accounts.last();
        return QStringLiteral("%1/%2/%3/%4").arg(call.accountType).arg(call.priority).arg(call.page).arg(call.keyword);
    }
    void type(const QString& text)
    {
        QTest::keyClicks(screen->mView()->txtSearch(), text);
        advance(TransactionSearchCell::kKeywordDelayMs);
        processEvents();
    }

    TableView* table() const { return screen->mView()->tableView(); }
    QStringList sections() const
    {
        QStringList titles;
        for (int section = 0; section < table()->numberOfSections(); ++section) {
            auto* header = qobject_cast<DefaultHeader*>(table()->headerViewForSection(section));
            titles.append(header ? header->label()->text() : QStringLiteral("?"));
        }
        return titles;
    }
    TableSelectRowCell* row(int section, int index) const
    {
        return qobject_cast<TableSelectRowCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(index, section)));
    }
    bool showsFooter() const
    {
        return table()->numberOfSections() > 0
               && table()->footerViewForSection(table()->numberOfSections() - 1) != nullptr;
    }

    formtest::FakeCreateFormViewModel* requests = nullptr;
    QPointer<CTAccountListViewController> screen;
};

TEST_F(CTAccountListViewControllerTest, SectionsAreSortedUpperCasedCategoriesAndOnlyAShortPageEndsTheList)
{
    open();
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/1/"));
    // 12 accounts (a page asks for 30): not the end. "Cash" and "cash" share one section; an
    // account without a category goes under the empty title, first.
    Accounts first = page(10);
    first.append(account(11, QStringLiteral("Kas Kecil"), QStringLiteral("Cash")));
    first.append(account(12, QStringLiteral("Kas Toko"), QStringLiteral("cash")));
    first.append(account(13, QStringLiteral("Selisih"), QString()));
    answer(first);
    EXPECT_EQ(sections(), (QStringList{QString(), QStringLiteral("BEBAN"), QStringLiteral("CASH"),
                                       QStringLiteral("KAS & BANK")}));
    EXPECT_EQ(table()->numberOfRowsInSection(2), 2);
    EXPECT_EQ(row(2, 1)->textLabel()->text(), QStringLiteral("Kas Toko"));
    EXPECT_FALSE(showsFooter());
    EXPECT_TRUE(table()->isLoadMoreEnabled());
    screenshot("ctdetail/ct_account_list-filled");

    // The next page answers empty: the end, with its footer; the end asks for nothing more.
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/2/"));
    answer({});
    EXPECT_TRUE(showsFooter());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_EQ(screen->accountList().size(), 13);
    const auto before = requests->accounts.size();
    screen->scrollScreenShouldLoadMore(screen->mView());
    EXPECT_EQ(requests->accounts.size(), before);
    table()->scrollToRow(IndexPath::forRow(4, 3), TableView::ScrollPosition::Bottom);
    processEvents();
    screenshot("ctdetail/ct_account_list-end_footer");

    // A refresh of 7 ends at once.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/1/"));
    answer(page(7, 40));
    EXPECT_TRUE(showsFooter());
    EXPECT_EQ(screen->accountList().size(), 7);
}

TEST_F(CTAccountListViewControllerTest, ALaterPageJoinsTheSortedSectionsAsAnInsertion)
{
    open();
    answer(page(10));
    ASSERT_EQ(sections(), (QStringList{QStringLiteral("BEBAN"), QStringLiteral("KAS & BANK")}));
    TableSelectRowCell* first = row(0, 0);
    ASSERT_NE(first, nullptr);

    // A new section sorts between the two, and a row joins the first: the rows shown keep their
    // cells, in their places.
    table()->triggerLoadMore();
    answer(Accounts{account(21, QStringLiteral("Kas Kecil"), QStringLiteral("Cash")),
                    account(22, QStringLiteral("Listrik"), QStringLiteral("Beban"))});
    table()->setContentOffset(QPoint(0, 0));
    processEvents();
    EXPECT_EQ(sections(), (QStringList{QStringLiteral("BEBAN"), QStringLiteral("CASH"), QStringLiteral("KAS & BANK")}));
    EXPECT_EQ(table()->numberOfRowsInSection(0), 6);
    EXPECT_EQ(row(0, 0), first) << "the page joined the rows there";
    ASSERT_NE(row(1, 0), nullptr);
    EXPECT_EQ(row(1, 0)->textLabel()->text(), QStringLiteral("Kas Kecil"));
    EXPECT_TRUE(showsFooter()) << "a short page ends the list under the last section";
}

TEST_F(CTAccountListViewControllerTest, NoAccountShowsTheEmptyView)
{
    open();
    answer({});
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 0);
    screenshot("ctdetail/ct_account_list-empty");
}

TEST_F(CTAccountListViewControllerTest, SearchKeepsItsOwnPagesAndAnswersGoToTheListThatAsked)
{
    open();
    answer(page(10));
    table()->triggerLoadMore();  // page 2 of the whole list, still under way
    const int wholePage2 = int(requests->accounts.size()) - 1;

    type(QStringLiteral("kas"));
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/1/kas"));
    EXPECT_TRUE(screen->isSearching());
    const int searchPage1 = int(requests->accounts.size()) - 1;
    // The whole list's page arrives while the search shows: it joins the whole list only.
    answer(page(10, 11), wholePage2);
    EXPECT_EQ(screen->accountList().size(), 20);
    EXPECT_TRUE(screen->searchingList().isEmpty());
    EXPECT_EQ(table()->numberOfSections(), 0);
    answer(page(3, 100), searchPage1);
    EXPECT_EQ(screen->searchingList().size(), 3);
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_TRUE(showsFooter());
    screenshot("ctdetail/ct_account_list-searching");

    // A pick while searching comes from the search results.
    Receiver receiver;
    screen->setDelegate(&receiver);
    screen->accountDidSelectAtIndexPath(IndexPath::forRow(0, 1));
    ASSERT_EQ(receiver.picked.size(), 1);
    EXPECT_EQ(receiver.picked.first()->ID, 101);
    screen->setDelegate(nullptr);

    // Nothing found: the no-result view under the search field.
    QTest::keyClick(screen->mView()->txtSearch(), Qt::Key_Z);
    advance(TransactionSearchCell::kKeywordDelayMs);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/1/kasz"));
    answer({});
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    screenshot("ctdetail/ct_account_list-no_result");

    // Cancel ends the search: the whole list as loaded, and the next page is the one after it.
    const auto before = requests->accounts.size();
    screen->mView()->btnCancelDidClick();
    processEvents();
    EXPECT_EQ(requests->accounts.size(), before);
    EXPECT_FALSE(screen->isSearching());
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(screen->mView()->txtSearch()->text(), QString());
    EXPECT_EQ(table()->numberOfRowsInSection(0) + table()->numberOfRowsInSection(1), 20);
    table()->triggerLoadMore();
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/3/"));
}

// A failed first page: the no-connection view, or the error view over the empty list with the
// retry alert for a time-out or a toast beside it. Each asks for the page again.
TEST_F(CTAccountListViewControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::viewFormFailures()) {
        SCOPED_TRACE(c.code);
        open();
        fail(c.code);
        testsupport::expectToldThenAskAgain(screen, screen->mView(), window(), c, testsupport::failure(c.code).message,
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(requests->accounts.size(), 2);
        close();
        advance(6000);
    }
}

TEST_F(CTAccountListViewControllerTest, AFailedPageIsAskedForAgain)
{
    open();
    // The first page fails: the error view with Retry, which asks for page 1 again.
    fail(500);
    auto* errorView = screen->mView()->findChild<QWidget*>(QStringLiteral("errorView"));
    ASSERT_NE(errorView, nullptr);
    screenshot("ctdetail/ct_account_list-error");
    auto* retry = errorView->findChild<QPushButton*>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    advance(0);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/1/"));
    answer(page(10));

    // Page 2 fails without a connection: the rows stay and load-more asks for page 2 again.
    table()->triggerLoadMore();
    fail(-1009);
    EXPECT_EQ(screen->accountList().size(), 10);
    EXPECT_EQ(screen->accountPaging().page(), 1);
    screen->scrollScreenShouldLoadMore(screen->mView());
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/2/"));

    // A time-out offers Retry, which asks for the same page.
    fail(-1001);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(lastRequest(), QStringLiteral("1/2/2/"));
}

TEST_F(CTAccountListViewControllerTest, TheOpenersAccountIsTickedAndAPickGoesToTheDelegateAndPops)
{
    open(true);
    // The opener's own object, equal only by identifier to a row the picker loads.
    screen->setSelectedAccount(account(4, QStringLiteral("Kas 4"), QStringLiteral("Beban")));
    answer(page(6));
    EXPECT_TRUE(row(0, 1)->isChecked());  // BEBAN: 2, 4, 6
    EXPECT_FALSE(row(0, 0)->isChecked());
    EXPECT_FALSE(row(1, 0)->isChecked());
    EXPECT_EQ(row(0, 1)->reuseIdentifier(), "customerCell");
    screenshot("ctdetail/ct_account_list-ticked");

    // Without a delegate a tap does nothing and the picker stays.
    screen->mView()->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    EXPECT_EQ(navigationController()->topViewController(), screen.data());

    Receiver receiver;
    screen->setDelegate(&receiver);
    screen->mView()->didSelectRowAtIndexPath(table(), IndexPath::forRow(2, 1));  // KAS & BANK: 1, 3, 5
    ASSERT_EQ(receiver.picked.size(), 1);
    EXPECT_EQ(receiver.picked.first()->ID, 5);
    advance(1000);
    EXPECT_NE(navigationController()->topViewController(), screen.data());
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

}  // namespace
