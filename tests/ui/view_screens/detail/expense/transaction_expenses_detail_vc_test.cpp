// The expense detail screen: its load (spinner, sections, a failed first load in place with its
// retry), the header card, the foldable sections and the last-update footer, the amounts panel
// (one line per tax, payments, currency), and its actions: delete, PDF, pay bill and back.
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "ui/view_screens/detail/expense/expense_detail_fakes.h"
#include "support/widget_ground.h"
#include "ui/view_screens/detail/detail_shadow.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "models/trx_expense.h"
#include "view_screens/detail/sale_detail_header_view.h"
#include "screens/transaction/transaction_view_model.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "components/lk_navigation_view_controller.h"
#include "support/records.h"
#include "view_screens/detail/expense/detail_header_info_cell.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"
#include "view_screens/detail/expense/transaction_expenses_detail_view_model.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

using expensedetail::Calls;
using expensedetail::FakeModel;

// The screen that opened the detail: hears a delete and the reload on back.
class Opener : public platform::ui::ViewController, public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    // A missing document is noted as 0, so a wrong call shows up as a wrong ID in the comparison
    // instead of crashing the test.
    void deleted(const std::shared_ptr<TransInvoice>& document) override { deletedIDs << (document ? document->ID : 0); }
    // Each call adds an entry, so an empty list proves that back asked for nothing and a single
    // entry that it asked once.
    void reloadAfterSuccessWith(qint64 type) override { reloads << type; }
    QList<qint64> deletedIDs;
    QList<qint64> reloads;
};

// The code decides which failure view the tests expect: -1009 gives the no-connection view, 500
// the general error view.
platform::Error failure(int code, const QString& message = QStringLiteral("Service unavailable"))
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

// Expected wording is looked up by its key, so these checks follow the app's own strings instead
// of repeating them.
QString text(const char* key)
{
    return platform::localized(QLatin1String(key));
}

class ExpenseDetailTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        // The base sets up first, then an owner is signed in, so a session is in place before a
        // test opens its screen.
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, true));
    }

    static std::shared_ptr<TransInvoice> expense(const char* key) { return expensedetail::expense(key); }

    // The screen pushed over its opener, as the expenses section pushes it.
    TransactionExpensesDetailVC* open(qint64 id = 3601)
    {
        // Every call builds a new opener and a new screen; the members then point to the latest
        // pair.
        opener = new Opener;
        show(opener.data(), Container::Navigation);
        screen = new TransactionExpensesDetailVC;
        // Apart from its type and ID this document carries nothing a test relies on, so what the
        // screen shows later has to come from the answer.
        screen->setInvoice(testsupport::document(TransactionTypeExpense, id));
        screen->setDelegate(opener);
        // The fake model must be in place before the push, because opening the screen already
        // sends the detail request. It keeps the `calls` it is given here, so a test that wants an
        // empty record replaces `calls` before open().
        screen->setViewModel(std::make_unique<FakeModel>(calls));
        navigationController()->pushViewController(screen, false);
        processEvents();
        return screen;
    }

    void answer(const std::shared_ptr<TransInvoice>& shown)
    {
        // Without a request there is no block to call. The assertion leaves only this helper, so
        // the test itself goes on after the failure.
        ASSERT_FALSE(calls->details.isEmpty());
        // The latest request is answered, which after a reload is the reload's. A null expense is
        // passed on as it is, for the test of an answer without one.
        calls->details.last().onSuccess(shown);
        // The loading view needs this long to fade; checks made before would still find it over
        // the content.
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }
    // The counterpart of answer(): it ends the latest request through its failure block and waits
    // out the same fade.
    void fail(int code)
    {
        ASSERT_FALSE(calls->details.isEmpty());
        calls->details.last().onFailure(failure(code));
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }

    TableView* table() const { return screen->tableview; }
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        // The row is scrolled into view and laid out first, so that the table has a cell to give
        // for it. The cast gives null for a cell of another class, which is why callers assert the
        // result.
        table()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<Cell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // Gives the object names in the order of the items, so a comparison also checks their order. A
    // screen without the button counts as one without items.
    QStringList floatingItems() const
    {
        QStringList names;
        if (screen->btnAction)
            for (auto* item : screen->btnAction->items())
                names << item->objectName();
        return names;
    }
    void tapItem(const QString& name)
    {
        // A name that is not offered taps nothing; the test then notices at its next check, where
        // the request or the form is missing.
        for (auto* item : screen->btnAction->items())
            if (item->objectName() == name)
                item->tap();
        advance(platform::ui::Window::kTransitionMs);
    }
    // Taps the button of the alert or sheet on top.
    void tapAlert(const QString& title)
    {
        // The first wait lets the alert finish coming up, the one after the click lets it go and a
        // following alert take its place. That is why two calls in a row can answer a sheet and
        // then its confirmation.
        advance(platform::ui::Window::kTransitionMs);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        ASSERT_TRUE(alert) << title.toStdString();
        QPushButton* button = alert->buttonWithTitle(title);
        ASSERT_TRUE(button) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }

    // Opens the option menu and gives its titles (none: no sheet came up).
    QStringList optionTitles()
    {
        // The sheet is left open on return. The caller has to tap one of its buttons, as the
        // delete test does with Delete and the menu test with Cancel.
        screen->optionAction();
        advance(platform::ui::Window::kTransitionMs);
        auto* sheet = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        QStringList titles;
        if (sheet)
            for (const auto& action : sheet->actions())
                titles << action.title;
        return titles;
    }

    // Shared between the test and the fake model of the screen, so requests can still be answered
    // after the model was moved into the screen.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    // These pointers turn null when their objects are deleted, so they own nothing and cannot keep
    // a closed screen alive.
    QPointer<Opener> opener;
    QPointer<TransactionExpensesDetailVC> screen;
};

}  // namespace

TEST_F(ExpenseDetailTest, OpeningReadsTheExpenseAndShowsItsCardSectionsAndFooter)
{
    open();
    ASSERT_EQ(calls->details.size(), 1);
    EXPECT_EQ(calls->details.first().id, 3601);
    // Until the answer comes the table has no sections at all, so the opener's bare document is
    // not shown as if it were the expense.
    EXPECT_EQ(table()->numberOfSections(), 0);
    advance(1000);
    // Back is there while the load still runs, so a slow answer can be left.
    EXPECT_TRUE(screen->backButton->isVisible());
    screenshot(QStringLiteral("detail/expense_detail-loading"));

    answer(expense("open"));
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("Expense Detail"));
    // Section 0 is the header card, 1 the expense lines and 2 the other information; the tests
    // below use these numbers.
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    EXPECT_TRUE(screen->historyButton->isVisible());
    EXPECT_TRUE(screen->optionButton->isVisible());
    EXPECT_EQ(floatingItems(), (QStringList{QStringLiteral("itemPDF"), QStringLiteral("itemPayBill")}));

    auto* card = cell<DetailHeaderInfoCell>(0, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->transactionNumberLabel->text(), QStringLiteral("#EXP/00001"));
    EXPECT_EQ(card->customerNameLabel->text(), QStringLiteral("PLN Persero"));
    EXPECT_EQ(card->dueDateValueLabel->text(), QStringLiteral("11/04/2024"));
    EXPECT_EQ(card->termValueLabel->text(), QStringLiteral("Net 30"));
    // This expense is paid later, so the pay-from row is hidden even though its value is filled
    // in, as the next check shows.
    EXPECT_FALSE(card->payFromView->isVisibleTo(card));
    EXPECT_EQ(card->payFromValueLabel->text(), QStringLiteral("(1-10001) Kas"));
    for (int row : {0, 1}) {
        auto* line = cell<ProductItemTableViewCell>(1, row);
        ASSERT_TRUE(line) << row;
        EXPECT_EQ(testsupport::groundOf(line).alpha(), 0) << "a line row has a clear ground, not white: " << row;
    }

    // The titles are taken from the screen's list of rows, not from the cells, so rows that are
    // scrolled out of view are compared too.
    QStringList otherInfo;
    for (const auto& row : screen->arrayTitleOfOtherInfo)
        otherInfo << row->title;
    EXPECT_EQ(otherInfo, (QStringList{QStringLiteral("Billing address"), text("TransactionDetail-Memo"),
                                      text("TransactionDetail-Tags")}));
    auto* footer = qobject_cast<SaleDetailFooterView*>(table()->footerViewForSection(2));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->titleName1Label->text(), QStringLiteral("Last updated"));
    // Here the time only has to be present; how it is converted is checked by the test of
    // lastUpdatedInstant.
    EXPECT_FALSE(footer->titleName2Label->text().isEmpty());
    EXPECT_TRUE(footer->button->isVisibleTo(footer));
    screenshot(QStringLiteral("detail/expense_detail-open"));
    // Row 2 is the last of the three rows of other information, so this brings the end of the
    // table into the second picture.
    table()->scrollToRow(IndexPath::forRow(2, 2));
    processEvents();
    screenshot(QStringLiteral("detail/expense_detail-other_info"));
}

TEST_F(ExpenseDetailTest, TheAmountsPanelListsEachTaxOnItsOwnLineAndOpensByTapOrDrag)
{
    open();
    answer(expense("open"));
    TotalsPanel* panel = screen->viewSubtotal;
    EXPECT_FALSE(panel->isExpanded());
    // The panel casts the faint shadow of the detail screens: the dark text colour at alpha 0.1,
    // opacity 0.3, unmoved.
    const platform::ui::Layer* layer = platform::ui::Layer::of(panel);
    testsupport::expectDetailShadow(layer, 0.1, QSizeF(0, 0));
    screenshot(QStringLiteral("detail/expense_detail-panel_folded"));

    QTest::mouseClick(panel->btnMoreAmount, Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(panel->isExpanded());
    // Two taxes named alike keep a line each, with their own amounts.
    EXPECT_EQ(panel->taxTitleLabel->text(), QStringLiteral("Tax (VAT)\nTax (City levy)\nTax (VAT)"));
    // Titles and amounts are two labels of several lines each, so a tax and its amount belong
    // together by line number alone. Merging taxes of one name, or leaving a line out of one
    // label, would shift the amounts against the titles.
    EXPECT_EQ(panel->taxValueLabel->text(),
              QStringLiteral("+Rp. 100.000,00\n+Rp. 10.000,00\n+Rp. 110.000,00"));
    EXPECT_EQ(panel->withholdingValueLabel->text(), QStringLiteral("-Rp. 30.000,00"));
    // A partial expense shows what was paid; taxes less withholding and payments.
    EXPECT_TRUE(panel->paymentPaidView->isVisibleTo(panel));
    EXPECT_EQ(panel->paymentPaidValueLabel->text(), QStringLiteral("-Rp. 500.000,00"));
    // The three taxes make 100.000 + 10.000 + 110.000 = 220.000; less 30.000 withheld and 500.000
    // paid that is -310.000. This sum is written without the ",00" that the single amounts carry.
    EXPECT_EQ(panel->lblMoreAmountValue->text(), QStringLiteral("-Rp. 310.000"));
    // In step with the sum above: 1.000.000 less 310.000 leaves 690.000.
    EXPECT_EQ(panel->balanceDueValueLabel->text(), QStringLiteral("Rp. 690.000,00"));
    screenshot(QStringLiteral("detail/expense_detail-panel_open"));

    // A drag down closes it (animated); one of no height changes nothing.
    panel->panGestureView(0);
    EXPECT_TRUE(panel->isExpanded());
    // A negative height is the drag that closes. The folding is animated, so the state is checked
    // after the animation's time has passed.
    panel->panGestureView(-40);
    advance(TotalsPanel::kExpandAnimationMs);
    EXPECT_FALSE(panel->isExpanded());
}

// Under its subtotal an expense has taxes, withholding and payments only: "more amounts" is the
// taxes less the withholding and the payments, and amounts of other kinds in the answer (discount,
// shipping, deposit) neither show a row nor count.
TEST_F(ExpenseDetailTest, MoreAmountsAreTheTaxesLessWithholdingAndPayments)
{
    // The number goes into the sum and the text into the tax's row, so a tax needs both to be
    // shown and counted.
    const auto tax = [](double amount) {
        auto line = std::make_shared<TransTax>();
        line->name = QStringLiteral("VAT");
        line->amount = amount;
        line->amountStr = QStringLiteral("Rp. %1").arg(amount);
        return line;
    };
    // The first case gives 100 - 30 - 100 = -30, with the minus sign before the currency. The
    // second leaves the tax alone, and the third has nothing to list, so the placeholder view
    // takes the place of the rows.
    const struct {
        double tax, withholding, paid;
        QString moreAmounts;
        bool emptyShown;
    } cases[] = {
        {100, 30, 100, QStringLiteral("-Rp. 30"), false},
        {100, 0, 0, QStringLiteral("Rp. 100"), false},
        {0, 0, 0, QStringLiteral("Rp. 0"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moreAmounts.toStdString());
        // A new record for each round, so that the request answered below is the one of the screen
        // just opened.
        calls = std::make_shared<Calls>();
        open();
        auto shown = expense("paid");
        // The "paid" expense is in dollars; the currency is changed so that the sums read "Rp.".
        shown->currency = QStringLiteral("IDR");
        // Without a tax the list is empty, not a list with a tax of zero, which would still be an
        // entry.
        shown->arrTax = c.tax != 0 ? QList<std::shared_ptr<TransTax>>{tax(c.tax)} : QList<std::shared_ptr<TransTax>>{};
        shown->withholding = c.withholding;
        shown->withholdingStr = QStringLiteral("Rp. %1").arg(c.withholding);
        shown->amountReceived = c.paid;
        shown->amountReceivedStr = QStringLiteral("Rp. %1").arg(c.paid);
        // These four amounts are set in every case to show that they stay out of the sum: taking
        // off the discount of 50 alone would turn the second case's 100 into 50.
        shown->discount = 50;
        shown->discountPerLine = 5;
        shown->shippingFee = 20;
        shown->deposit = 10;
        answer(shown);
        TotalsPanel* panel = screen->viewSubtotal;
        // The rows are looked at with the panel opened, so one that is hidden is hidden for its
        // own sake and not because the panel is folded.
        panel->loadMoreAmountAction();
        processEvents();
        EXPECT_EQ(panel->lblMoreAmountValue->text(), c.moreAmounts);
        for (QWidget* row : {panel->discountPerLineView, panel->discountView,
                             panel->shippingFeeView, panel->depositView})
            EXPECT_FALSE(row->isVisibleTo(panel)) << row->objectName().toStdString();
        EXPECT_EQ(panel->emptyExtensionView->isVisibleTo(panel), c.emptyShown);
        // Takes this round's screen away before the next round opens another.
        close();
    }
}

TEST_F(ExpenseDetailTest, APaidExpenseInDollarsOffersOnlyThePdfAndShowsItsPayFromAccount)
{
    open(3602);
    answer(expense("paid"));
    // The text that stands before the amounts, here for dollars; the zero payment below is written
    // with it too.
    EXPECT_EQ(screen->currentcy(), QStringLiteral("(US)$"));
    EXPECT_EQ(floatingItems(), QStringList{QStringLiteral("itemPDF")});
    // Both ways to the history are gone for this expense: the button in the bar here and the one
    // in the footer further down.
    EXPECT_FALSE(screen->historyButton->isVisible());
    EXPECT_FALSE(screen->optionButton->isVisible());
    auto* card = cell<DetailHeaderInfoCell>(0, 0);
    ASSERT_TRUE(card);
    // The reverse of the open expense: paid at once, so the account is shown and the due date and
    // term are not.
    EXPECT_TRUE(card->payFromView->isVisibleTo(card));
    EXPECT_FALSE(card->dueDateView->isVisibleTo(card));
    EXPECT_FALSE(card->termView->isVisibleTo(card));
    // The other-info section keeps its header and footer without rows.
    EXPECT_EQ(table()->numberOfRowsInSection(2), 0);
    auto* footer = qobject_cast<SaleDetailFooterView*>(table()->footerViewForSection(2));
    ASSERT_TRUE(footer);
    EXPECT_FALSE(footer->button->isVisibleTo(footer));

    TotalsPanel* panel = screen->viewSubtotal;
    panel->loadMoreAmountAction();
    processEvents();
    // With nothing under the subtotal the panel still opens, and shows its placeholder.
    EXPECT_TRUE(panel->emptyExtensionView->isVisibleTo(panel));
    EXPECT_EQ(panel->paymentPaidValueLabel->text(), QStringLiteral("(US)$ 0"));
    screenshot(QStringLiteral("detail/expense_detail-paid"));
}

// Each expense line is the document line row in its expense mode: account, amount, description
// and tax, the unit-price detail in the expense's currency, a line under every row but the last.
TEST_F(ExpenseDetailTest, TheExpenseLinesAreLineRowsInExpenseMode)
{
    open();
    answer(expense("open"));
    ASSERT_EQ(table()->numberOfRowsInSection(1), 2);
    // The reference points into the expense the screen holds, so nothing in the loop may load it
    // again.
    const QList<std::shared_ptr<TransItem>>& items = screen->invoice()->items;
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto* line = cell<ProductItemTableViewCell>(1, row);
        ASSERT_TRUE(line);
        // Name and amount are compared with the loaded items, so the rows must also keep the
        // items' order.
        EXPECT_EQ(line->productNameLabel->text(), items[row]->itemName);
        EXPECT_EQ(line->priceLabel->text(), items[row]->amountStr);
        EXPECT_EQ(line->descriptionExpensesLabel->text(), row == 0 ? "Head office" : "Branch office");
        EXPECT_TRUE(line->expensesView->isVisibleTo(line));
        // The description belongs in the expense view's own label; the general description view
        // would show it a second time.
        EXPECT_FALSE(line->viewExistDescription->isVisibleTo(line));
        // With two rows, only row 0 has a line under it.
        EXPECT_EQ(line->lineView->isVisibleTo(line), row == 0);
        EXPECT_TRUE(line->isShowDetail);
        EXPECT_EQ(line->currency, screen->currentcy());
    }
}

TEST_F(ExpenseDetailTest, FoldingASectionHidesItsRowsAndAReloadOpensItAgain)
{
    open();
    answer(expense("open"));
    auto* header = qobject_cast<SaleDetailHeaderView*>(table()->headerViewForSection(1));
    ASSERT_TRUE(header);
    QTest::mouseClick(header->button, Qt::LeftButton);
    processEvents();
    // Folding takes the rows out of the table's count instead of hiding cells. The next check
    // shows that it is kept per section: the other information still has its three rows.
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_EQ(table()->numberOfRowsInSection(2), 3);
    screenshot(QStringLiteral("detail/expense_detail-lines_folded"));

    // Asks for the expense again, as a second request that has to be answered like the first.
    screen->getTransactionDetail(true);
    ASSERT_EQ(calls->details.size(), 2);
    answer(expense("open"));
    // A new answer opens the folded section again; the fold is not carried over.
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
}

TEST_F(ExpenseDetailTest, AFailedFirstLoadShowsInPlaceAndItsButtonLoadsAgain)
{
    struct Case {
        int code;
        const char* view;
        const char* title;
    };
    // A case with a title is recognised by the view's text, the other by the view's object name;
    // the empty name of the first case is not looked at.
    for (const Case& c : {Case{-1009, "", "NoConnection-Title"}, Case{500, "errorView", nullptr}}) {
        SCOPED_TRACE(c.code);
        calls = std::make_shared<Calls>();
        open();
        fail(c.code);
        // The failure stands in place of the content, with no half-filled sections behind it.
        EXPECT_EQ(table()->numberOfSections(), 0);
        LKEmptyView* shown = screen->mainView->emptyView();
        ASSERT_TRUE(shown && shown->isVisible());
        if (c.title)
            EXPECT_EQ(shown->textLabel()->text(), text(c.title));
        else
            EXPECT_EQ(shown->objectName(), QLatin1String(c.view));
        // Back stays in reach over the failure.
        EXPECT_TRUE(screen->backButton->isVisible());
        // The sign is dropped for the file name: -1009 becomes "failed_1009".
        screenshot(QStringLiteral("detail/expense_detail-failed_%1").arg(c.code < 0 ? -c.code : c.code));
        QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
        processEvents();
        // The first request and the retry. The new one stays unanswered, since the test only asks
        // whether the button sends it.
        EXPECT_EQ(calls->details.size(), 2);
        close();
    }
}

TEST_F(ExpenseDetailTest, DeleteIsConfirmedSentOnceAndTellsTheOpener)
{
    open();
    answer(expense("open"));
    // Besides giving the titles this leaves the sheet open, and the first tap below needs it.
    EXPECT_EQ(optionTitles(), (QStringList{text("Common-Edit"), text("Common-Delete"), text("Common-Cancel")}));
    // The first Delete is the menu's entry, the second the button of the confirmation that
    // follows; the request goes out after both.
    tapAlert(text("Common-Delete"));
    tapAlert(text("Common-Delete"));
    ASSERT_EQ(calls->deletes.size(), 1);
    // A second delete while the first runs sends nothing.
    screen->deleteTransaction();
    EXPECT_EQ(calls->deletes.size(), 1);

    // Without connection: the no-connection view's button sends it again.
    calls->deletes.first().onFailure(failure(-1009));
    advance(LKLoadingView::kFadeMs);
    ASSERT_TRUE(screen->mainView->emptyView());
    QTest::mouseClick(screen->mainView->emptyView()->btnAction(), Qt::LeftButton);
    // The failure must free the screen for another delete, otherwise the rule of one at a time
    // would swallow this retry. The button sends directly, with no second confirmation.
    ASSERT_EQ(calls->deletes.size(), 2);
    calls->deletes.last().onSuccess();
    advance(LKLoadingView::kFadeMs);
    // One entry for two attempts: the opener hears of the delete when it has succeeded, not when
    // it was tried.
    EXPECT_EQ(opener->deletedIDs, QList<qint64>{3601});
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), QStringLiteral("Expense EXP/00001 has been deleted"));
}

// The option menu offers what the service allows: Edit for an editable expense, Delete for a
// deletable one. Edit opens the expense form on the stored expense with this screen as its
// delegate; a saved edit (either answer of the form) reads the expense again, and back then asks
// the opener to reload.
TEST_F(ExpenseDetailTest, TheMenuOffersEditAndASavedEditReadsTheExpenseAgain)
{
    // Cancel accompanies the other entries and does not make a menu by itself: with neither right
    // there is no option button at all.
    const struct {
        bool editable;
        bool deletable;
        QStringList titles;
    } cases[] = {
        {true, true, {text("Common-Edit"), text("Common-Delete"), text("Common-Cancel")}},
        {true, false, {text("Common-Edit"), text("Common-Cancel")}},
        {false, true, {text("Common-Delete"), text("Common-Cancel")}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("editable %1, deletable %2").arg(c.editable).arg(c.deletable).toStdString());
        calls = std::make_shared<Calls>();
        open();
        auto shown = expense("open");
        // The rights are set on the answer, since that is where the screen has to take them from.
        shown->isEditable = c.editable;
        shown->isDeletable = c.deletable;
        answer(shown);
        EXPECT_EQ(screen->optionButton->isVisible(), !c.titles.isEmpty());
        if (!c.titles.isEmpty()) {
            EXPECT_EQ(optionTitles(), c.titles);
            // Closes the sheet that optionTitles() left open before the screen itself is closed.
            tapAlert(text("Common-Cancel"));
        }
        close();
    }

    // The second half needs an empty record again, because it counts the requests from the first
    // load on.
    calls = std::make_shared<Calls>();
    open();
    answer(expense("open"));
    screen->optionAction();
    tapAlert(text("Common-Edit"));
    auto* form = qobject_cast<CreateExpensesVC*>(navigationController()->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->transaction()->ID, 3601);
    // The form reports to its delegate, so without this link a saved edit would never reach the
    // detail.
    EXPECT_EQ(form->delegate(), static_cast<QObject*>(screen.data()));

    // The form saves, tells the screen and goes; the screen reads the expense again.
    ASSERT_EQ(calls->details.size(), 1);
    // Called by hand in place of the form's save, and before the form is popped, the order in
    // which the real form does it. Both steps together must give one new request, not two.
    screen->saveSuccessfully();
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->details.size(), 2);
    auto edited = expense("open");
    edited->memo = QStringLiteral("Corrected memo");
    answer(edited);
    QStringList contents;
    for (const auto& row : screen->arrayTitleOfOtherInfo)
        contents << row->content;
    EXPECT_TRUE(contents.contains(QStringLiteral("Corrected memo")));
    // The other answer of the form, heard with the detail already on top, asks for the expense at
    // once: the third request.
    screen->onSuccessfullyCreatedSalesQuote(edited);
    EXPECT_EQ(calls->details.size(), 3);
    screen->backAction();
    // Two saved edits still give a single reload when the screen is left.
    EXPECT_EQ(opener->reloads, QList<qint64>{TransactionTypeExpense});
}

TEST_F(ExpenseDetailTest, ThePdfOpensTheSavedFileInTheViewer)
{
    open();
    answer(expense("open"));
    tapItem(QStringLiteral("itemPDF"));
    ASSERT_EQ(calls->exports.size(), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_EXPENSES"), 1);
    // Only a file the request layer saved opens.
    calls->exports.first().onFile(QUrl(QStringLiteral("http://127.0.0.1:1/EXP-00001.pdf")));
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(window()->findChild<DownloadableWebViewController*>());

    QTemporaryDir folder;
    // Only the path is made, no file is written there: a local address is what brings up the
    // viewer.
    const QString saved = folder.filePath(QStringLiteral("Expense_EXP-00001.pdf"));
    tapItem(QStringLiteral("itemPDF"));
    // The first export has ended, though its file was not opened, so the button sends a new one.
    ASSERT_EQ(calls->exports.size(), 2);
    calls->exports.last().onFile(QUrl::fromLocalFile(saved));
    advance(platform::ui::Window::kTransitionMs);
    auto* viewer = window()->findChild<DownloadableWebViewController*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->url(), QUrl::fromLocalFile(saved));
    // The title is built from the expense's number, not from the file's name, in which the slash
    // had become a dash.
    EXPECT_EQ(viewer->pageTitle(), QStringLiteral("Expense - EXP/00001"));
}

TEST_F(ExpenseDetailTest, PayingTheBillReadsTheExpenseAgainAndBackAsksTheOpenerToReload)
{
    open();
    answer(expense("open"));
    tapItem(QStringLiteral("itemPayBill"));
    auto* form = qobject_cast<CreateBankWithdrawalViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->transaction()->isFromExpense);
    // The withdrawal starts with one line whose itemID is the expense's own ID, which ties the
    // payment to this bill.
    ASSERT_EQ(form->transaction()->items.size(), 1);
    EXPECT_EQ(form->transaction()->items.first()->itemID, 3601);

    // The form goes once the withdrawal is saved; the screen shows the withdrawal and reads the
    // expense again, which no longer offers Pay bill.
    auto withdrawal = testsupport::document(TransactionTypeBankWithdrawal, 3801, QStringLiteral("BW/00009"));
    // The screen is told while the form is still in the stack, so the withdrawal's detail goes on
    // top of it. The form is then taken out from between, and must not pull the detail away with
    // it.
    screen->onSuccessfullyCreatedBankWithdrawal(withdrawal);
    UIViewControllerExt::removeFromViewControllerStack(form);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->details.size(), 2);
    EXPECT_TRUE(qobject_cast<TransactionDetailViewController*>(navigationController()->topViewController()));
    // The opener, the expense and the new withdrawal; the form is no longer among them.
    EXPECT_EQ(navigationController()->viewControllers().size(), 3);
    auto paid = expense("open");
    // The answer differs from the first one in its status alone, so it is the status that takes
    // Pay bill away.
    paid->status = TransactionStatusPaid;
    answer(paid);
    EXPECT_EQ(floatingItems(), QStringList{QStringLiteral("itemPDF")});

    // Leaves the withdrawal's detail, so that the expense is on top when back is called.
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);
    screen->backAction();
    EXPECT_EQ(opener->reloads, QList<qint64>{TransactionTypeExpense});
}

TEST_F(ExpenseDetailTest, TheBarsAndTheFootersHistoryButtonsOpenTheExpensesHistory)
{
    open();
    answer(expense("open"));
    // Compares the objects, not just the IDs: the history has to be given the expense that the
    // screen holds.
    const auto historyOnTop = [this] {
        auto* history = qobject_cast<TransactionHistoryViewController*>(navigationController()->topViewController());
        return history && history->transaction() == screen->invoice();
    };
    QTest::mouseClick(screen->historyButton, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(historyOnTop());
    // The first history is popped, otherwise the second check could pass on the one still lying on
    // top.
    navigationController()->popViewController(false);
    advance(platform::ui::Window::kTransitionMs);

    auto* footer = qobject_cast<SaleDetailFooterView*>(table()->footerViewForSection(2));
    ASSERT_TRUE(footer);
    QTest::mouseClick(footer->button, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(historyOnTop());
}

TEST_F(ExpenseDetailTest, AnAttachmentOpensInTheBrowserOnlyForAWebAddress)
{
    open();
    answer(expense("open"));
    QList<QUrl> opened;
    // The replacement notes the addresses instead of opening a browser. It writes into the local
    // list by reference, so it has to be taken out again before the test ends.
    BaseViewController::setWebPageOpener(
        [&opened](platform::ui::ViewController*, const QUrl& url, bool) { opened << url; });
    // One web address and two of other schemes; the last two must be dropped before they get to
    // the opener.
    for (const char* link : {"https://files.lekora.test/receipt.jpg", "file:///etc/passwd", "javascript:alert(1)"}) {
        auto attachment = std::make_shared<TransAttachment>();
        attachment->downloadURLStr = QLatin1String(link);
        screen->selectedAttachment(attachment);
    }
    // The opener is set on the class, not on this screen, so it would outlive the test and write
    // into a list that is gone.
    BaseViewController::setWebPageOpener({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://files.lekora.test/receipt.jpg"))});
}

TEST_F(ExpenseDetailTest, BackWithoutAChangeTellsTheOpenerNothing)
{
    open();
    answer(expense("open"));
    screen->backAction();
    advance(platform::ui::Window::kTransitionMs);
    // Reading the expense is no change. A reload is asked for after a saved edit or a payment, as
    // the tests above show.
    EXPECT_TRUE(opener->reloads.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), opener.data());
}

// A detail answer without the expense is no expense: the error view with Retry, as on the other
// details, never the opener's record shown as if it had been read.
TEST_F(ExpenseDetailTest, AnAnswerWithoutTheExpenseIsShownAsAFailure)
{
    open();
    // The request itself succeeds and just brings no expense, so the screen has to turn this into
    // a failure on its own.
    answer(nullptr);
    EXPECT_EQ(table()->numberOfSections(), 0);
    // The amounts panel lies outside the table, so it has to be hidden separately.
    EXPECT_FALSE(screen->viewSubtotal->isVisible());
    LKEmptyView* shown = screen->mainView->emptyView();
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_EQ(shown->objectName(), QLatin1String("errorView"));
    QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(calls->details.size(), 2);
}

// Opened as the first screen of a stack of its own, back closes that stack.
TEST_F(ExpenseDetailTest, BackClosesAStackOfItsOwn)
{
    // Built by hand because open() would put the screen over an opener. Here it is the first in
    // its stack, with nothing below to pop to, and it has no delegate to tell.
    platform::ui::ViewController* root = show(new platform::ui::ViewController);
    screen = new TransactionExpensesDetailVC;
    screen->setInvoice(testsupport::document(TransactionTypeExpense, 3601));
    screen->setViewModel(std::make_unique<FakeModel>(calls));
    root->presentViewController(new LKNavigationViewController(screen), false);
    processEvents();
    answer(expense("open"));
    QTest::mouseClick(screen->backButton, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The whole presented stack is gone, not just the screen inside it.
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The reader takes the service's UTC wall clock as a time of the device's zone; the footer turns
// it into the instant it names once, whatever the zone's offset (here five and a half hours).
TEST(ExpenseDetailLastUpdated, TheServicesTimeIsConvertedOnce)
{
    const QTimeZone kolkata("Asia/Kolkata");
    // What the reader makes of the service's 08:00 UTC: the right clock time under the wrong zone,
    // five and a half hours too early as an instant.
    const QDateTime asRead(QDate(2024, 3, 12), QTime(8, 0), kolkata);
    const QDateTime instant = TransactionExpensesDetailVC::lastUpdatedInstant(asRead, kolkata);
    // The clock time is kept and its zone replaced: 08:00 stays 08:00, now in UTC.
    EXPECT_EQ(instant, QDateTime(QDate(2024, 3, 12), QTime(8, 0), QTimeZone::utc()));
    // 08:00 UTC plus 5:30 is 13:30 on the device. Without the correction it would still read
    // 08:00.
    EXPECT_EQ(instant.toTimeZone(kolkata).time(), QTime(13, 30));
    // An expense without an update time must stay without one and not turn into some date.
    EXPECT_FALSE(TransactionExpensesDetailVC::lastUpdatedInstant(QDateTime(), kolkata).isValid());
}

#include "transaction_expenses_detail_vc_test.moc"

// The detail's numbers as it lies on the phone: the header card's section without header or
// footer, the lines' and other information's headers 48 high, the other information's footer 60
// high, no footer under the lines (whole pixels of none for the 0.1 points given).
TEST_F(ExpenseDetailTest, NumbersOnTheLaidOutDetail)
{
    // The heights are fixed numbers, so the same ones are expected at every phone size.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        startOverAt(phone);
        open();
        // The record is not replaced between sizes and keeps growing; that does no harm because
        // answer() takes the latest request, the one of the screen just opened.
        answer(expense("open"));
        ASSERT_EQ(table()->numberOfSections(), 3);
        // Each height is given as a function, so it is measured when the check runs, on the table
        // of the current round.
        testsupport::expectLaidOut({
            {"card's header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"card's footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"lines' header", 48, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"lines' footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"other information's header", 48, [&] { return testsupport::laidOutHeaderHeight(table(), 2); }},
            {"other information's footer", 60, [&] { return testsupport::laidOutFooterHeight(table(), 2); }},
        });
    }
}
