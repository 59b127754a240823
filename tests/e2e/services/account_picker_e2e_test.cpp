// The account picker sheet against the sandbox: its pages, its groups and its search, with the
// requests it sends.
#include "signed_in_e2e_fixture.h"

#include "models/account.h"
#include "platform/main_queue.h"
#include "screens/other_info/other_info_storyboard.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/contact/contact_view_model.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// Each test goes through open(), which builds a fresh picker, empties the sandbox's request record
// and waits for the first load; the test then compares the sheet's groups with the requests left
// in that record. The flavour is the test parameter, so each test runs once for staging and once
// for production.
class AccountPickerE2E : public SignedInE2E {
protected:
    void TearDown() override
    {
        // The sheet goes before the base teardown. The QPointer reads null if the sheet was never
        // opened or is already destroyed, and deleting null does nothing.
        delete sheet.data();
        SignedInE2E::TearDown();
    }

    SelectPaymentController* open(qint64 selectType)
    {
        sheet = OtherInfoStoryboard::makeAccountPicker(selectType, 0, false, nullptr);
        sheet->resize(375, 812);
        // Emptied before the view loads, so that onlyRequest() in a test sees just what the
        // loading itself sends.
        sandbox.clearRequests();
        sheet->loadViewIfNeeded();
        waitIdle();
        return sheet;
    }

    void waitIdle()
    {
        // The full list and the search keep separate states, and a test may have started either,
        // so both must be at rest.
        EXPECT_TRUE(settle([this] { return !sheet->fullListState().isLoading() && !sheet->searchState().isLoading(); }));
    }

    qsizetype shownAccounts() const
    {
        qsizetype count = 0;
        for (const auto& group : sheet->isSearching() ? sheet->searchingPerAlphabet() : sheet->accounts())
            count += group.size();
        return count;
    }

    QPointer<SelectPaymentController> sheet;
};

TEST_P(AccountPickerE2E, CashAndBankAccountsComeInOnePageUnderTheirCategory)
{
    open(1);
    EXPECT_EQ(sheet->characterArray(), (QStringList{"Kas & Bank"}));
    // Rekening Bank holds sub-accounts and is in no look-up.
    EXPECT_EQ(shownAccounts(), 4);
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
    const QJsonObject request = onlyRequest();
    EXPECT_EQ(request["path"].toString(), signedInPath("internal/select2_resources/get_account"));
    // The whole query object is compared, so an extra parameter fails here just as a dropped one
    // does.
    EXPECT_EQ(request["query"].toObject(), (QJsonObject{{"type", "cash"}, {"priority", "cash-bank"}, {"page", "1"},
                                                        {"q", ""}, {"size", "10"}, {"category", ""}, {"exclude", ""}}));
    expectSignedInHeaders(request["headers"].toObject());
}

TEST_P(AccountPickerE2E, PagesThroughTheWholeChartAndGroupsLaterPagesIntoKnownCategories)
{
    open(0);
    EXPECT_EQ(shownAccounts(), 10);
    EXPECT_FALSE(sheet->hasReachedEndOfPage());
    // With ten rows a page, 36 accounts take four pages: 10 + 10 + 10 + 6.
    for (int page = 2; page <= 4; ++page) {
        sheet->loadMore();
        waitIdle();
    }
    EXPECT_EQ(shownAccounts(), 36);
    EXPECT_TRUE(sheet->hasReachedEndOfPage());
    EXPECT_EQ(sheet->characterArray().size(), sheet->accounts().size());
    QStringList names = sheet->characterArray();
    EXPECT_EQ(names.removeDuplicates(), 0);  // a category heads one group only
    sandbox.clearRequests();
    sheet->loadMore();  // the end: nothing more is asked
    EXPECT_TRUE(sandbox.requests().isEmpty());
}

TEST_P(AccountPickerE2E, SearchSendsTheTypedTextAsOneParameterAndEndsWithoutARequest)
{
    open(0);
    // In manual mode the search delay passes when the test calls advance(), so the test decides
    // when typed text is acted on.
    platform::MainQueue::setManual(true);
    sandbox.clearRequests();
    for (const QString& typed : {QStringLiteral("Bank"), QStringLiteral("a&b=c#d?e/f")}) {
        sheet->txtSearch()->setText(typed);
        platform::MainQueue::advance(SelectPaymentController::kSearchDelayMs);
        waitIdle();
        const QJsonObject request = onlyRequest();
        EXPECT_EQ(request["query"].toObject()["q"].toString(), typed);
        EXPECT_EQ(request["query"].toObject()["page"].toString(), "1");
        EXPECT_EQ(request["query"].toObject().size(), 7);
    }
    EXPECT_TRUE(sheet->isSearching());
    EXPECT_EQ(shownAccounts(), 0);  // nothing matches the second text
    sheet->txtSearch()->setText(QString());
    platform::MainQueue::advance(SelectPaymentController::kSearchDelayMs);
    EXPECT_FALSE(sheet->isSearching());
    EXPECT_EQ(shownAccounts(), 10);  // the full list as it was
    EXPECT_TRUE(sandbox.requests().isEmpty());
    // The mode is set through a static call and does not belong to the fixture, so it is handed
    // back for the tests that follow.
    platform::MainQueue::setManual(false);
}

INSTANTIATE_TEST_SUITE_P(Flavours, AccountPickerE2E, ::testing::Values("staging", "production"));

}  // namespace
