// The pickers against the sandbox: the resource picker pages and searches accounts, tags and
// customers (the typed keyword travels unchanged, whatever it holds), creates a tag and a
// product category on demand and finds them again; the pull-up sheets load payment methods,
// cash and bank accounts, deposit-to accounts and terms.
#include "signed_in_e2e_fixture.h"

#include "models/transaction_tag.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"

#include <QJsonDocument>

namespace {

// Holds the one picker a test opens, with helpers that open it, wait for a load, flatten its rows
// and drain the sandbox's request log. The waits follow directly on the call that starts a load,
// because they watch a loading flag and not a particular request.
class PickersE2E : public SignedInE2E {
protected:
    void TearDown() override
    {
        // The picker goes before the base class tears down what it was using. Tests that open no
        // picker leave the pointer null, and deleting null does nothing.
        delete picker.data();
        SignedInE2E::TearDown();
    }

    // Loads the view, which starts the first page, and returns once that page is in. Call it once
    // per test: a second call overwrites the pointer, and TearDown deletes only the picker it
    // points to.
    TableSelectViewController* open(qint64 kind, bool multiple = false)
    {
        picker = new TableSelectViewController(kind, true, multiple, multiple);
        picker->resize(375, 812);
        picker->loadViewIfNeeded();
        waitForFullList();
        return picker;
    }
    void waitForFullList()
    {
        EXPECT_TRUE(settle([this] { return !picker->showAllPaging().isLoading(); }));
    }
    void waitForSearch()
    {
        // Searching has a paging object of its own, so waiting for the full list says nothing
        // about a search in progress.
        EXPECT_TRUE(settle([this] { return !picker->searchingPaging().isLoading(); }));
    }
    // Flattens the sections in their shown order. While a search is active these are the search's
    // rows, and after it is cleared the full list's rows again.
    QStringList names() const
    {
        QStringList all;
        for (const auto& section : picker->valueArray())
            for (const auto& item : section)
                all << item.name;
        return all;
    }
    // The requests since the log was last cleared; clears it.
    QJsonArray takeRequests() const
    {
        // The copy is taken before the log is cleared. Callers that go on to last() or an index
        // need at least one request in it.
        const QJsonArray requests = sandbox.requests();
        sandbox.clearRequests();
        return requests;
    }

    QPointer<TableSelectViewController> picker;
};

TEST_P(PickersE2E, AccountsComeTenAPageAndTheNextPageJoinsTheirSections)
{
    sandbox.clearRequests();
    open(0);
    // Kept as a copy, because the picker's own list grows when the second page arrives.
    const QStringList first = names();
    ASSERT_EQ(first.size(), 10);
    // With a single page the load-more step below would have nothing to fetch, so the test stops
    // here.
    ASSERT_GT(picker->showAllPaging().totalPages(), 1);
    QJsonObject request = takeRequests().last().toObject();
    EXPECT_EQ(request["path"].toString(), signedInPath("internal/select2_resources/get_account"));
    EXPECT_EQ(request["query"].toObject()["page"].toString(), "1");
    EXPECT_EQ(request["query"].toObject()["size"].toString(), "10");
    EXPECT_EQ(request["query"].toObject()["type"].toString(), "account");

    picker->shouldLoadMoreData();
    waitForFullList();
    // The next page joins the sections of its categories; nothing of the first page is lost.
    EXPECT_GT(names().size(), 10);
    // Looks for each name anywhere in the list, not at its old position: a row of page 2 may land
    // in the middle, inside a section that page 1 began.
    for (const QString& name : first)
        EXPECT_TRUE(names().contains(name)) << name.toStdString();
    // The log was emptied after page 1, so the last request can only come from the load-more step.
    request = takeRequests().last().toObject();
    EXPECT_EQ(request["query"].toObject()["page"].toString(), "2");
}

TEST_P(PickersE2E, ASearchSendsTheKeywordAsTypedAndFindsByIt)
{
    open(16);
    EXPECT_FALSE(names().isEmpty());
    // Drops the request made by opening, so that each search below can be counted as exactly one.
    takeRequests();
    // The first keyword would break a query if it were sent unescaped: "a&b#c?d/e" would end at
    // the & and arrive as q = "a". "siti" has to come last, since the checks after the loop read
    // its results.
    for (const QString& keyword : {QStringLiteral("a&b#c?d/e"), QStringLiteral("siti")}) {
        picker->tableSelectViewDidSearchWithKeyword(picker->mView(), keyword);
        waitForSearch();
        const QJsonArray requests = takeRequests();
        ASSERT_EQ(requests.size(), 1);
        const QJsonObject query = requests[0].toObject()["query"].toObject();
        EXPECT_EQ(query["q"].toString(), keyword);
        EXPECT_EQ(query["type"].toString(), "customer");
        // QJsonObject returns its keys sorted, so this exact list also fails on any additional
        // parameter.
        EXPECT_EQ(query.keys(), (QStringList{"page", "q", "type"}));
    }
    EXPECT_FALSE(names().isEmpty());
    for (const QString& name : names())
        EXPECT_TRUE(name.contains("siti", Qt::CaseInsensitive)) << name.toStdString();
    // Leaving the search shows the full list from memory: rows are there without a wait, and the
    // log stays empty.
    picker->tableSelectViewDidClearSearching(picker->mView());
    EXPECT_FALSE(names().isEmpty());
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_P(PickersE2E, ATagCreatedOnDemandIsChosenAndListed)
{
    // Kind 14 is the tags, opened for choosing several.
    open(14, true);
    const QString name = QStringLiteral("Musim & Hujan #1");
    picker->mView()->searchView()->searchField()->setText(name);
    picker->tableSelectViewDidSearchWithKeyword(picker->mView(), name);
    waitForSearch();
    // The name must be new to the sandbox. The empty result is what makes it creatable, and it
    // lets the final search expect exactly one row.
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(picker->mView()->isCreatableWithName());
    takeRequests();

    picker->shouldCreateOnDemandWithName(name);
    // Two waits, because two things follow in turn: the answer to the create fills the selection,
    // then the full list may still be loading.
    EXPECT_TRUE(settle([this] { return !picker->dictOfSelectedResources().isEmpty(); }));
    waitForFullList();
    const QJsonArray requests = takeRequests();
    // At least two requests: the create comes first, and what follows it is not pinned to a
    // number.
    ASSERT_GE(requests.size(), 2);
    const QJsonObject create = requests[0].toObject();
    EXPECT_EQ(create["method"].toString(), "POST");
    EXPECT_EQ(create["path"].toString(), signedInPath("v1/tags"));
    const QJsonObject body = QJsonDocument::fromJson(create["body"].toString().toUtf8()).object();
    // Compared whole, so "id" has to be present as an explicit null; an absent key would not be
    // equal. The & and # in the name arrive as typed.
    EXPECT_EQ(body, (QJsonObject{{"tag", QJsonObject{{"id", QJsonValue::Null}, {"name", name}}}}));
    EXPECT_FALSE(picker->isSearching());
    const PickerItem created = picker->dictOfSelectedResources().first();
    EXPECT_EQ(created.name, name);
    // The request carried a null id, so a positive one here comes from the service's answer.
    EXPECT_GT(created.ID, 0);

    picker->tableSelectViewDidSearchWithKeyword(picker->mView(), name);
    waitForSearch();
    EXPECT_EQ(names(), QStringList{name});
}

TEST_P(PickersE2E, ACategoryCreatedOnDemandPostsToTheCategories)
{
    open(13, true);
    takeRequests();
    // Calls the save directly, without a search before it. The kind passed here is 13, and the
    // request goes to v1/product_categories, where the tag test with kind 14 posts to v1/tags.
    picker->saveTagWithName(QStringLiteral("Minuman Dingin"), 13);
    EXPECT_TRUE(settle([this] { return !picker->dictOfSelectedResources().isEmpty(); }));
    const QJsonObject create = takeRequests()[0].toObject();
    EXPECT_EQ(create["path"].toString(), signedInPath("v1/product_categories"));
    const QJsonObject body = QJsonDocument::fromJson(create["body"].toString().toUtf8()).object();
    EXPECT_EQ(body["product_category"].toObject()["name"].toString(), "Minuman Dingin");
}

TEST_P(PickersE2E, TheSheetsLoadTheirListsFromTheService)
{
    // The three sheets are raw pointers deleted at the end. An ASSERT in between would return
    // early and skip those deletes, which is why a failure here must let the test run on.
    auto* methods = new SelectedItemPopupController;
    // The kind is set before the view loads, since loading the view is what starts the request.
    methods->selectType = 12;
    methods->resize(375, 812);
    methods->loadViewIfNeeded();
    EXPECT_TRUE(settle([methods] { return !methods->paging().isLoading(); }));
    EXPECT_FALSE(methods->rowTexts().isEmpty());
    // The payment methods fit in one answer, so the paging is already at its end after the first
    // load.
    EXPECT_TRUE(methods->paging().isEndOfList());

    auto* accounts = new SelectedItemPopupController;
    accounts->selectType = 1;
    accounts->resize(375, 812);
    accounts->loadViewIfNeeded();
    EXPECT_TRUE(settle([accounts] { return !accounts->paging().isLoading(); }));
    EXPECT_FALSE(accounts->rowTexts().isEmpty());
    for (const QString& row : accounts->rowTexts())
        EXPECT_TRUE(row.startsWith(QLatin1Char('('))) << row.toStdString();

    auto* terms = new NewSelectTermController;
    terms->resize(375, 812);
    terms->loadViewIfNeeded();
    // This sheet is waited for through its own calling flag, not through a paging object as the
    // two above.
    EXPECT_TRUE(settle([terms] { return !terms->isCallingApi(); }));
    EXPECT_FALSE(terms->arrayTerm().isEmpty());
    delete methods;
    delete accounts;
    delete terms;
}

// The older sheet's deposit-to kind asks the older account look-up for the cash and bank
// accounts, 30 a page.
TEST_P(PickersE2E, TheOlderSheetAsksForTheDepositToAccounts)
{
    sandbox.clearRequests();
    // Owned by a unique_ptr, so the ASSERT below can return early and the sheet is still deleted.
    auto sheet = std::make_unique<SelectedItemPopupViewController>();
    sheet->selectType = 19;
    sheet->resize(375, 812);
    sheet->loadViewIfNeeded();
    EXPECT_TRUE(settle([&sheet] { return !sheet->paging().isLoading(); }));
    const QJsonArray requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests[0].toObject();
    EXPECT_EQ(request["method"].toString(), "GET");
    EXPECT_EQ(request["path"].toString(), signedInPath("internal/select2_resources/get_account"));
    const QJsonObject query = request["query"].toObject();
    EXPECT_EQ(query["type"].toString(), "cash");
    EXPECT_EQ(query["priority"].toString(), "cash-bank");
    EXPECT_EQ(query["page"].toString(), "1");
    EXPECT_EQ(query["size"].toString(), "30");
    // The default "absent" separates a missing key from an empty one: q has to be sent, with an
    // empty value.
    EXPECT_EQ(query["q"].toString("absent"), "");
    EXPECT_FALSE(sheet->rowTexts().isEmpty());
}

}  // namespace

// The parameterised tests above run only for the flavours listed here.
INSTANTIATE_TEST_SUITE_P(Flavours, PickersE2E, ::testing::Values("staging"));
