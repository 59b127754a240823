// The account picker and the account, deposit and withholding editors against the sandbox's demo
// chart of accounts over real HTTP on loopback: the look-ups they send and what they show of the
// answers.
#include "screens_e2e_fixture.h"

#include "models/account.h"
#include "platform/ui/table_view.h"
#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"
#include "screens/ctdetail/ctdetail_routes.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"

#include <QLineEdit>

namespace {

// Drives the account picker and the editors that look accounts and taxes up, checking both the
// requests the sandbox logged and what the screens then hold. A test shows a screen, waits until
// the asynchronous answer has changed its state, and only then reads the log. The log keeps
// growing during a test, so it is cleared before a step whose requests are to be counted alone.
// Pickers are shown directly, while editors are pushed over a plain view controller.
class CTAccountEditorsE2E : public ScreensE2E {
protected:
    // Filters the log in the order received, so an earlier page comes first. The path must match
    // exactly: a request to "v1/taxes" is not counted under "v1/taxes/3".
    QList<QJsonObject> requestsTo(const QString& path) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString() == signedInPath(path))
                found.append(request.toObject());
        return found;
    }
    // The editor over a plain form, in a new window; the form is the one it answers.
    template <class Editor>
    Editor* showOverForm(Editor* editor)
    {
        // The form has to be shown first, because the editor is pushed onto the form's navigation
        // controller.
        auto* form = show(new platform::ui::ViewController);
        form->navigationController()->pushViewController(editor, false);
        return editor;
    }
    // Every value is a string, as query parameters arrive as text; a numeric 30 would not equal
    // "30". Callers compare the whole object, so a missing or extra parameter fails too.
    static QJsonObject accountQuery(const QString& page, const QString& keyword, const QString& type,
                                    const QString& priority)
    {
        return QJsonObject{{"page", page},         {"q", keyword},   {"type", type}, {"priority", priority},
                           {"category", ""},       {"size", "30"},   {"exclude", ""}};
    }
};

}  // namespace

TEST_F(CTAccountEditorsE2E, ThePickerPagesEveryAccountAndSearchesTheCashAndBankOnes)
{
    // Every account: 30 on the first page (not the end: only a page under 10 ends), the rest next.
    auto* all = show(CTAccountListViewController::initWithType(1, 2));
    // Being idle does not by itself prove that the page arrived, so the row count is waited for as
    // well.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !all->accountPaging().isLoading() && all->accountList().size() == 30; }));
    EXPECT_FALSE(all->isShowAllEndOfPage());
    all->scrollScreenShouldLoadMore(all->mView());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !all->accountPaging().isLoading() && all->accountList().size() > 30; }));
    // The flag needs a second page of 1 to 9 accounts, so this look-up must yield 31 to 39 in all;
    // demo accounts added beyond that would break the test.
    EXPECT_TRUE(all->isShowAllEndOfPage());
    QList<QJsonObject> requests = requestsTo("internal/select2_resources/get_account");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0]["method"].toString(), "GET");
    EXPECT_EQ(requests[0]["query"].toObject(), accountQuery("1", "", "account", "all"));
    EXPECT_EQ(requests[1]["query"].toObject(), accountQuery("2", "", "account", "all"));
    EXPECT_TRUE(all->accountCategories().contains(QStringLiteral("KAS & BANK")));
    EXPECT_TRUE(all->accountCategories().contains(QStringLiteral("BEBAN")));

    // Cash and bank: one short page, one section; a search sends its keyword as typed.
    sandbox.clearRequests();
    // The arguments choose the look-up's filter: 0, 0 asks for type "cash" with priority
    // "cash-bank", where 1, 2 above asked for "account" with "all".
    auto* cash = show(CTAccountListViewController::initWithType(0, 0));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !cash->accountPaging().isLoading() && !cash->accountList().isEmpty(); }));
    EXPECT_TRUE(cash->isShowAllEndOfPage());
    EXPECT_EQ(cash->accountCategories(), QStringList{QStringLiteral("KAS & BANK")});
    cash->mView()->txtSearch()->setText(QStringLiteral("Bank &"));
    cash->mView()->searchRow()->getHintsFromTextField();
    // The first search must have ended before the log is cleared, or its request could be counted
    // with the next one.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !cash->searchingPaging().isLoading() && cash->searchingPaging().page() == 1; }));
    sandbox.clearRequests();
    cash->mView()->txtSearch()->setText(QStringLiteral("Bank"));
    cash->mView()->searchRow()->getHintsFromTextField();
    // Bank BCA and Bank Mandiri: Rekening Bank above them holds sub-accounts and is in no look-up.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !cash->searchingPaging().isLoading() && cash->searchingList().size() == 2; }));
    requests = requestsTo("internal/select2_resources/get_account");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["query"].toObject(), accountQuery("1", "Bank", "cash", "cash-bank"));
    // The table must now show the two search results, not the full list that is still held beside
    // them.
    EXPECT_EQ(cash->mView()->tableView()->numberOfRowsInSection(0), 2);
}

TEST_F(CTAccountEditorsE2E, TheDepositAndWithholdingEditorsFillInTheFirstAccountOfTheirKind)
{
    auto* deposit = showOverForm(CTDetailRoutes::makeDepositEditor(QString(), nullptr, nullptr));
    // Nothing is tapped: the account comes from the look-up the editor sends by itself.
    ASSERT_TRUE(testsupport::waitUntil([&] { return deposit->selectedAccount() != nullptr; }));
    EXPECT_EQ(deposit->selectedAccount()->name, QStringLiteral("Kas"));
    QList<QJsonObject> requests = requestsTo("internal/select2_resources/get_account");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["query"].toObject(), accountQuery("1", "", "cash", "cash-bank"));

    // Both editors ask the same path, so without this the count below would be 2.
    sandbox.clearRequests();
    auto* withholding = showOverForm(CTDetailRoutes::makeWithholdingEditor(0, QString(), nullptr, nullptr));
    ASSERT_TRUE(testsupport::waitUntil([&] { return withholding->selectedAccount() != nullptr; }));
    // Compared with the selected account, not a fixed name, so the row and the model must agree
    // whichever account comes first.
    EXPECT_EQ(withholding->cellAccount()->lblSubtitle()->text(), withholding->selectedAccount()->name);
    requests = requestsTo("internal/select2_resources/get_account");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["query"].toObject(), accountQuery("1", "", "account", "all"));
}

TEST_F(CTAccountEditorsE2E, TheLineEditorReadsADefaultTaxByItsIdentifier)
{
    auto line = std::make_shared<TransItem>();
    line->itemID = 10;
    line->itemName = QStringLiteral("Biaya Listrik");
    line->accountNumber = QStringLiteral("6-60200");
    // Only the tax's ID is set, so the name and rate expected below can come only from the answer.
    line->tax = std::make_shared<TransTax>();
    line->tax->ID = 3;
    auto* editor = showOverForm(CTDetailRoutes::makeAccountDetailEditor(line, nullptr));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !editor->cellTax()->lblSubtitle()->text().isEmpty(); }));
    EXPECT_EQ(editor->cellTax()->lblSubtitle()->text(), QStringLiteral("PB1 10.00%"));
    // The edited item must receive the name too, not just the label.
    EXPECT_EQ(editor->tempItem()->tax->name, QStringLiteral("PB1"));
    const QList<QJsonObject> requests = requestsTo("v1/taxes/3");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["method"].toString(), "GET");
}
