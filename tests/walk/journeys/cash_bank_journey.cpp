// The cash and bank jobs, walked to their outcome: a deposit, a withdrawal and a transfer are
// made from the section's create menu by taps and keys, each saved, and each found in the
// register of the account it moved money in or out of. The deposit's detail shows its line as
// typed, and Kas, where it went, has grown by it in Cash & Bank and on the balance sheet. A bill
// recorded to be paid later is picked in Pay Money's bill picker and paid there: what is payable
// in the next 30 days falls by it, and the picker has nothing more to pay. A receipt attached to
// Receive Money as a PDF file shows under its own name in the form's tile and the saved deposit's,
// and opens from both into the in-app browser, which draws its first page.

#include "journey.h"

#include "models/account.h"
#include "models/trans_invoice.h"
#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "components/default_header.h"
#include "components/lk_subtitle_cell.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/create_bank_deposit_view.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "screens/transaction/form/grouped_form_table.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/ctdetail/expense/cells/ct_expense_list_cell.h"
#include "screens/ctdetail/expense/ct_expense_detail_view.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "models/enum_util.h"
#include "components/web/qw_web_view_controller.h"
#include "components/web/web_page_failure_view.h"
#include "platform/localization.h"
#include "platform/ui/popover.h"
#include "platform/ui/web_view.h"
#include "screens/transaction/form/cells/ct_attachment_collection_cell.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "view_screens/detail/cells/attachment_cell.h"
#include "components/lk_search_view.h"
#include "screens/pickers/lk_table_select_view.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_view_new.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/menu/reports_controller.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QDir>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class CashBankJourney : public walk::Journey {
protected:
    // What each saved document was: its number, its amount as typed, and its account's name.
    struct Saved {
        QString number;
        QString amount;
        QString account;
        // The other side of a transfer.
        QString otherAccount;
    };
    static inline Saved deposit;
    // Kas's balance before the deposit, in Cash & Bank and on the balance sheet.
    static inline QString kasInCashAndBank;
    static inline QString kasOnTheBalanceSheet;
    static inline const QString kKas = QStringLiteral("Kas");
    static inline Saved withdrawal;
    static inline Saved transfer;
    // The rent on the profit and loss and today's cash flow (opening, movement) before them.
    static inline QString rentBefore;
    static inline QString cashFlowOpening;
    static inline QString cashFlowMovement;
    static inline const QString kRent = QStringLiteral("6-60400");  // Beban Sewa
    // A bill of UD Gula Manis's to pay later, its number; what Cash & Bank showed payable in the
    // next 30 days with it.
    static inline QString bill;
    static inline QString payableWithTheBill;

    // Add Account on a bank form: the account named `account` found by the picker's search, then
    // the amount typed into the line editor (and the tax named `tax` picked there, when given) and
    // Done, which closes both over the form.
    static void addAccountLine(QWidget* addRow, const QString& account, const QString& amount, const QString& shownAmount,
                               const QString& tax = QString())
    {
        ASSERT_TRUE(waitFor([&] { return walk::reachable(addRow); })) << where();
        click(addRow);
        auto* accounts = waitForScreen<TableSelectViewController>();
        ASSERT_TRUE(accounts) << where();
        // The account is looked for by its name in the picker's search.
        QLineEdit* search = accounts->mView()->searchView()->searchField();
        ASSERT_TRUE(waitFor([&] { return walk::reachable(search); })) << where();
        click(search);
        QTest::keyClicks(search, account);
        platform::ui::TableViewCell* found = nullptr;
        ASSERT_TRUE(waitFor([&] {
            if (!accounts->isSearching() || accounts->valueArray().isEmpty())
                return false;
            const auto path = platform::ui::IndexPath::forRow(0, 0);
            return accounts->titleForRowAtIndexPath(path).contains(account) &&
                   walk::reachable(found = accounts->mView()->tableView()->cellForRowAtIndexPath(path));
        })) << "no account " << account.toStdString() << "\n" << where();
        click(found);
        auto* line = waitForScreen<CTAccountDetailViewController>();
        ASSERT_TRUE(line) << where();
        auto* typed = line->cellAmount()->txtAmount();
        ASSERT_TRUE(waitFor([&] { return walk::reachable(typed); })) << where();
        click(typed);
        typed->selectAll();
        QTest::keyClicks(typed, amount);
        ASSERT_TRUE(waitFor([&] { return typed->text() == shownAmount; })) << where();
        if (!tax.isEmpty()) {
            click(line->cellTax());
            auto* taxes = waitForScreen<TableSelectViewController>();
            ASSERT_TRUE(taxes) << where();
            platform::ui::TableViewCell* found = nullptr;
            ASSERT_TRUE(waitFor([&] {
                const auto sections = taxes->valueArray();
                for (int s = 0; s < sections.size(); ++s) {
                    for (int r = 0; r < sections[s].size(); ++r) {
                        const auto path = platform::ui::IndexPath::forRow(r, s);
                        if (taxes->titleForRowAtIndexPath(path).startsWith(tax))
                            return walk::reachable(found = taxes->mView()->tableView()->cellForRowAtIndexPath(path));
                    }
                }
                return false;
            })) << "no tax " << tax.toStdString() << "\n" << where();
            click(found);
            ASSERT_TRUE(waitFor([&] {
                return topScreen<CTAccountDetailViewController>() == line &&
                       line->cellTax()->lblSubtitle()->text().startsWith(tax);
            })) << where();
        }
        click(waitForShown<QWidget>(QStringLiteral("btnSave")));
    }

    // On a bank form: Add Account, then `keyword` typed into the account picker's search without
    // a pause. The picker reads the word once the typing has stopped (one look-up, for the whole
    // word) and lists the one account `account` it finds with its number `number`; a list of one
    // group shows no group header. Pictured as `pictureName`; then back to the form.
    static void expectOneAccountFound(QWidget* addRow, const QString& keyword, const QString& account,
                                      const QString& number, const QString& pictureName)
    {
        ASSERT_TRUE(waitFor([&] { return walk::reachable(addRow); })) << where();
        click(addRow);
        auto* accounts = waitForScreen<TableSelectViewController>();
        ASSERT_TRUE(accounts) << where();
        QLineEdit* search = accounts->mView()->searchView()->searchField();
        ASSERT_TRUE(waitFor([&] { return walk::reachable(search) && accounts->keyArray().size() > 1; })) << where();
        // The full list goes under its groups' headers.
        platform::ui::TableView* table = accounts->mView()->tableView();
        const auto firstHeaderShown = [table] {
            QWidget* header = table->headerViewForSection(0);
            return header && header->isVisible() && header->height() > 1;
        };
        EXPECT_TRUE(waitFor(firstHeaderShown)) << where();
        sandbox->clearRequests();
        click(search);
        QTest::keyClicks(search, keyword);
        ASSERT_TRUE(waitFor([&] {
            return accounts->isSearching() && accounts->keyArray().size() == 1 && walk::reachable(walk::shownLabel(account));
        })) << accounts->keyArray().join(QStringLiteral(" | ")).toStdString() << "\n" << where();
        EXPECT_TRUE(walk::reachable(walk::shownLabel(number))) << where();
        EXPECT_FALSE(firstHeaderShown());
        // The look-ups of what was typed: the list's own first page, asked before the step, may be
        // logged after the clear under load.
        QStringList lookups;
        for (const QJsonValue& request : sandbox->requests()) {
            const QString typed = request["query"]["q"].toString();
            if (request["path"].toString().endsWith(QStringLiteral("select2_resources/get_account")) && !typed.isEmpty())
                lookups << typed;
        }
        EXPECT_EQ(lookups, QStringList{keyword});
        picture(pictureName);
        click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
        ASSERT_TRUE(waitFor([] { return walk::noneShown<TableSelectViewController>(); })) << where();
    }

    // Leaves the bank form on top by its back button, its changes (if any) dropped, back to the
    // section.
    static void leaveBankForm()
    {
        click(waitForShown<QWidget>(QStringLiteral("btnBack")));
        if (waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; }, 2000))
            click(walk::shownButton(QStringLiteral("Yes")));
        ASSERT_TRUE(waitFor([] { return topScreen<CashBankController>() != nullptr; })) << where();
    }

    // The tax rows of a bank form's amounts that the user sees, each its name and its amount's
    // figures ("PPN 11000").
    static QStringList taxRows(GroupedFormTable* view)
    {
        QStringList rows;
        for (const auto& [name, amount] : view->cellTax()->detailRows()) {
            if (walk::reachable(name) && amount && walk::reachable(amount))
                rows << name->text() + QLatin1Char(' ') + figures(amount->text());
        }
        return rows;
    }

    // The amount as cents, from the way Cash & Bank and the reports show it ("Rp. 1.234,50",
    // "1.234,50", "(1.234,50)").
    static qint64 cents(const QString& shown)
    {
        const qint64 value = figures(shown).toLongLong() * 100 + shown.section(QLatin1Char(','), -1).left(2).toLongLong();
        return shown.contains(QLatin1Char('(')) || shown.contains(QLatin1Char('-')) ? -value : value;
    }

    // Kas's balance on the balance sheet of today.
    static QString kasOnTheSheet(const QString& pictureName)
    {
        return reportFigure(QStringLiteral("Balance Sheet"), QStringLiteral("1-10001"), pictureName);
    }

    // The cash flow as the menu opens it (today's): its opening balance, net movement and closing
    // balance as shown; back to the menu after.
    static std::tuple<QString, QString, QString> todaysCashFlow(const QString& pictureName)
    {
        if (!openReportMenu())
            return {};
        click(walk::shownLabel(QStringLiteral("Cash Flow")));
        auto* cashFlow = waitForScreen<ReportCashFlowDetailController>();
        const auto loaded = [&] {
            ReportCashFlowDetailViewNew* view = cashFlow ? cashFlow->mView() : nullptr;
            return view && !cashFlow->isLoading() && !view->loadingView()->isVisible() &&
                   !view->lblClosingBalance()->text().isEmpty();
        };
        if (!waitFor(loaded)) {
            ADD_FAILURE() << "no cash flow\n" << where();
            return {};
        }
        EXPECT_EQ(cashFlow->mView()->lblReportDate()->text(),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        picture(pictureName);
        const std::tuple<QString, QString, QString> figures{cashFlow->mView()->lblOpeningBalance()->text(),
                                                            cashFlow->mView()->lblNetCashMovement()->text(),
                                                            cashFlow->mView()->lblClosingBalance()->text()};
        click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
        waitFor([] { return walk::Journey::topScreen<ReportsController>() != nullptr; });
        return figures;
    }

    // The form's Create, and the detail of the saved document that the section opens, once it
    // has its number; null (with the failure noted) without it.
    static TransactionDetailViewController* submitForDetail()
    {
        click(waitForShown<QWidget>(QStringLiteral("btnSubmit")));
        TransactionDetailViewController* detail = nullptr;
        const bool opened = waitFor([&] {
            detail = topScreen<TransactionDetailViewController>();
            return detail && detail->invoice() && !detail->invoice()->transactionNo.isEmpty();
        }, 30000);
        if (!opened)
            ADD_FAILURE() << "no detail of the saved document\n" << where();
        return opened ? detail : nullptr;
    }

    // The form's Create, then the detail of the saved document that the section opens; answers
    // its number and goes back to the section. `line`, when given, is what the detail shows as its
    // line's amount.
    static QString createAndLeaveDetail(const QString& pictureName, const QString& line = QString())
    {
        TransactionDetailViewController* detail = submitForDetail();
        if (!detail)
            return QString();
        const QString number = detail->invoice()->transactionNo;
        if (!line.isEmpty()) {
            // The line's amount as the form showed it: no minus, and on one row.
            const bool shownAsTyped = waitFor([&] {
                for (QLabel* label : detail->findChildren<QLabel*>()) {
                    if (label->text() == line && walk::reachable(label))
                        return label->height() < 2 * label->fontMetrics().height();
                }
                return false;
            });
            EXPECT_TRUE(shownAsTyped) << "no line of " << line.toStdString() << "\n" << where();
            for (QLabel* label : detail->findChildren<QLabel*>())
                EXPECT_FALSE(label->text().startsWith(QLatin1Char('-')) && walk::reachable(label)) << label->text().toStdString();
        }
        picture(pictureName);
        backToSection();
        return number;
    }

    // Cash & Bank's overview, opened from the side menu (which reloads it), once it shows a
    // payable figure other than `other`: that figure.
    static QString payableInTheNext30Days(const QString& other = QString())
    {
        openSection(QStringLiteral("Cash & Bank"));
        auto* section = waitForScreen<CashBankController>();
        if (!section || section->pages().isEmpty()) {
            ADD_FAILURE() << "no cash and bank section\n" << where();
            return QString();
        }
        click(section->btnOverview());
        auto* overview = qobject_cast<CashBankOverviewController*>(section->pages().first());
        const bool shown = overview && waitFor([&] {
            const QString figure = overview->lblPayableValue()->text();
            return walk::reachable(overview->lblPayableValue()) && !figure.isEmpty() && figure != other;
        });
        if (!shown) {
            ADD_FAILURE() << "no payable figure but " << other.toStdString() << "\n" << where();
            return QString();
        }
        return overview->lblPayableValue()->text();
    }

    // A new Pay Money form paying expenses, its bill picker open from Add Expenses.
    static CTExpenseListViewController* openBillPicker(CreateBankWithdrawalViewController*& form)
    {
        form = openNewBankForm<CreateBankWithdrawalViewController>(QStringLiteral("itemBankWithdrawal"));
        if (!form)
            return nullptr;
        click(form->mView()->cellPaymentFor());
        // Payment for: the second of Account and Expense.
        if (!waitFor([] { return walk::reachable(popoverRow(1)) && fadedIn(popoverRow(1)); })) {
            ADD_FAILURE() << "no payment-for list\n" << where();
            return nullptr;
        }
        click(popoverRow(1));
        if (!waitFor([&] { return noPopover() && form->transaction()->payForType == BankWithdrawalPaymentForTypeExpense; })) {
            ADD_FAILURE() << "not paying expenses\n" << where();
            return nullptr;
        }
        EXPECT_EQ(form->mView()->cellPaymentFor()->detailTextLabel()->text(), QStringLiteral("Expense"));
        if (!waitFor([&] { return walk::reachable(form->mView()->cellAddItem()); })) {
            ADD_FAILURE() << "no Add Expenses\n" << where();
            return nullptr;
        }
        click(form->mView()->cellAddItem());
        return waitForScreen<CTExpenseListViewController>();
    }

    // The picker's rows as a user reads them: "Expense #EXP/00003 Rp. 250.000,00".
    static QStringList billRows(CTExpenseListViewController* picker)
    {
        QStringList rows;
        for (CTExpenseListCell* cell : picker->findChildren<CTExpenseListCell*>()) {
            if (walk::reachable(cell->lblExpenseNo()))
                rows << cell->lblExpenseNo()->text() + QLatin1Char(' ') + cell->lblBalanceDue()->text();
        }
        return rows;
    }

    // The receipt's one page: a wide block of this orange on white, with its words.
    static inline const QColor kReceiptOrange = QColor(0xE8, 0x8F, 0x3A);
    static bool writeReceipt(const QString& path)
    {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        pdf.setResolution(72);
        QPainter painter(&pdf);
        if (!painter.isActive())
            return false;
        const QRect page = painter.viewport();
        painter.fillRect(QRect(page.left(), page.top(), page.width(), page.height() * 2 / 3), kReceiptOrange);
        painter.setPen(Qt::black);
        painter.drawText(QRect(page.left(), page.height() * 2 / 3, page.width(), page.height() / 3), Qt::AlignCenter,
                         QStringLiteral("Nota 12 - Toko Sumber Rejeki"));
        return painter.end();
    }

    // The attachment tile of the entry form on top titled `name`, once the user sees it.
    static CTAttachmentCollectionCell* formTile(const QString& name)
    {
        auto* form = topScreen<GroupedFormTable>();
        for (auto* tile : form ? form->findChildren<CTAttachmentCollectionCell*>() : QList<CTAttachmentCollectionCell*>()) {
            if (tile->lblTitle()->text() == name && walk::reachable(tile))
                return tile;
        }
        return nullptr;
    }

    // Opens the attachment of `tile` in the in-app browser, sees the receipt's first page drawn
    // there under its name, and closes the browser.
    static void receiptOpensFrom(QWidget* tile, const QString& name, const QString& step)
    {
        click(tile);
        QWWebViewController* browser = nullptr;
        ASSERT_TRUE(waitFor([&] { return (browser = topScreen<QWWebViewController>()) && platform::ui::Animation::running() == 0; }))
            << where();
        // Its page: the receipt's orange over much of the browser, not a blank white page.
        EXPECT_TRUE(waitFor([&] { return displayShows(browser->webView(), kReceiptOrange, 0.15); }, 30000))
            << "the PDF's first page is not drawn (" << browser->webView()->title().toStdString() << ")\n" << where();
        // The engine names the page by its address until its viewer has read the file.
        EXPECT_TRUE(waitFor([&] { return browser->getWebTitle() == name; }))
            << browser->getWebTitle().toStdString() << "\n" << where();
        EXPECT_FALSE(browser->failureView() && browser->failureView()->isVisible());
        picture(step);
        click(waitForShown<QWidget>(QStringLiteral("btnClose")));
        ASSERT_TRUE(waitFor([] { return walk::noneShown<QWWebViewController>(); })) << where();
    }

    // The register of the account named `account`, with the row of the document numbered `number`
    // showing `amount`.
    static void expectInRegister(const Saved& saved, const QString& pictureName)
    {
        expectInAccountRegister(saved.account, saved.number, saved.amount, pictureName);
    }
};

}  // namespace

TEST_F(CashBankJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

// The account pickers of Receive Money and Pay Money, searched by a word typed without a pause,
// each find the one account the word names.
TEST_F(CashBankJourney, AnAccountTypedWithoutAPauseIsFoundInTheAccountPicker)
{
    auto* deposit = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(deposit) << where();
    expectOneAccountFound(deposit->mView()->cellAddItem(), QStringLiteral("jasa"), QStringLiteral("Pendapatan Jasa"),
                          QStringLiteral("4-40100"), QStringLiteral("deposit-account-search"));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == deposit; })) << where();
    EXPECT_TRUE(deposit->transaction()->items.isEmpty());
    leaveBankForm();

    auto* withdrawal = openNewBankForm<CreateBankWithdrawalViewController>(QStringLiteral("itemBankWithdrawal"));
    ASSERT_TRUE(withdrawal) << where();
    expectOneAccountFound(withdrawal->mView()->cellAddItem(), QStringLiteral("sewa"), QStringLiteral("Beban Sewa"),
                          QStringLiteral("6-60400"), QStringLiteral("withdrawal-account-search"));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankWithdrawalViewController>() == withdrawal; })) << where();
    leaveBankForm();
}

// The tag picker of a Receive Money form lists the company's tags under their first letters, the
// letters in alphabetical order.
TEST_F(CashBankJourney, TheTagPickerListsTheTagsUnderTheirLettersInOrder)
{
    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    // Additional info, Tags (the second of Memo, Tags and Attachment), then its tag row.
    ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellAddInfo()); })) << where();
    click(form->mView()->cellAddInfo());
    ASSERT_TRUE(waitFor([] { return walk::reachable(popoverRow(1)) && fadedIn(popoverRow(1)); })) << where();
    click(popoverRow(1));
    auto* tags = waitForScreen<CTTagListViewController>();
    ASSERT_TRUE(tags) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(tags->cellTag()); })) << where();
    click(tags->cellTag());
    auto* picker = waitForScreen<TableSelectViewController>();
    ASSERT_TRUE(picker) << where();
    const QStringList letters{"B", "G", "J", "O", "P"};
    ASSERT_TRUE(waitFor([&] { return picker->keyArray() == letters; }))
        << picker->keyArray().join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    // The headers the user sees, top to bottom.
    platform::ui::TableView* table = picker->mView()->tableView();
    QStringList shown;
    ASSERT_TRUE(waitFor([&] {
        shown.clear();
        int above = -1;
        for (int section = 0; section < letters.size(); ++section) {
            auto* header = qobject_cast<DefaultHeader*>(table->headerViewForSection(section));
            if (!header || !walk::reachable(header->label()) || header->mapTo(table, QPoint()).y() <= above)
                return false;
            above = header->mapTo(table, QPoint()).y();
            shown << header->label()->text();
        }
        return true;
    })) << shown.join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    EXPECT_EQ(shown, letters);
    picture(QStringLiteral("tag-picker"));

    // Back without a choice, to the tags, to the form, which leaves.
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CTTagListViewController>() == tags; })) << where();
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form; })) << where();
    leaveBankForm();
}

TEST_F(CashBankJourney, KassBalanceStandsInCashAndBankAndOnTheBalanceSheet)
{
    openSection(QStringLiteral("Cash & Bank"));
    CashBankListController* accounts = cashBankAccounts();
    ASSERT_TRUE(accounts) << where();
    ASSERT_TRUE(waitFor([&] { return !shownAccountBalance(accounts, kKas).isEmpty(); })) << where();
    kasInCashAndBank = shownAccountBalance(accounts, kKas);
    picture(QStringLiteral("kas-before"));
    kasOnTheBalanceSheet = kasOnTheSheet(QStringLiteral("balance-sheet-before"));
    ASSERT_FALSE(kasOnTheBalanceSheet.isEmpty());
    // Both show what Kas holds.
    EXPECT_EQ(cents(kasOnTheBalanceSheet), cents(kasInCashAndBank))
        << kasOnTheBalanceSheet.toStdString() << " / " << kasInCashAndBank.toStdString();
    rentBefore = reportFigure(QStringLiteral("Profit & Loss"), kRent, QStringLiteral("profit-and-loss-before"));
    ASSERT_FALSE(rentBefore.isEmpty());
    const auto [opening, movement, closing] = todaysCashFlow(QStringLiteral("cash-flow-before"));
    cashFlowOpening = opening;
    cashFlowMovement = movement;
    ASSERT_FALSE(closing.isEmpty());
    EXPECT_EQ(cents(opening) + cents(movement), cents(closing)) << opening.toStdString() << " + " << movement.toStdString();
}

TEST_F(CashBankJourney, AReceiveMoneyFormTakesAnAccountLineAndSavesTheDeposit)
{
    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return form->transaction()->depositToAccount != nullptr; })) << where();
    deposit.account = form->transaction()->depositToAccount->name;

    addAccountLine(form->mView()->cellAddItem(), QStringLiteral("Pendapatan Penjualan"), QStringLiteral("123456"),
                   QStringLiteral("123.456"));
    // Done closes the editor and the account list: the form shows the line and its total.
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankDepositViewController>() == form && form->transaction()->items.size() == 1 &&
               form->mView()->cellTotal()->detailTextLabel()->text().contains(QStringLiteral("123.456"));
    })) << where();
    picture(QStringLiteral("deposit-filled"));

    deposit.amount = QStringLiteral("123.456");
    deposit.number = createAndLeaveDetail(QStringLiteral("deposit-saved"), QStringLiteral("Rp. 123.456,00"));
    ASSERT_FALSE(deposit.number.isEmpty());
}

TEST_F(CashBankJourney, TheDepositStandsInItsAccountsRegister)
{
    EXPECT_EQ(deposit.account, kKas);
    expectInRegister(deposit, QStringLiteral("deposit-in-register"));
}

TEST_F(CashBankJourney, KasHasGrownByTheDepositInCashAndBankAndOnTheBalanceSheet)
{
    ASSERT_FALSE(kasInCashAndBank.isEmpty());
    CashBankListController* accounts = cashBankAccounts();
    ASSERT_TRUE(accounts) << where();
    const qint64 grown = cents(kasInCashAndBank) + 12345600;
    ASSERT_TRUE(waitFor([&] { return cents(shownAccountBalance(accounts, kKas)) == grown; }))
        << shownAccountBalance(accounts, kKas).toStdString() << " / " << kasInCashAndBank.toStdString() << "\n" << where();
    picture(QStringLiteral("kas-after-deposit"));
    const QString sheet = kasOnTheSheet(QStringLiteral("balance-sheet-after-deposit"));
    EXPECT_EQ(cents(sheet), cents(kasOnTheBalanceSheet) + 12345600)
        << sheet.toStdString() << " / " << kasOnTheBalanceSheet.toStdString();
}

TEST_F(CashBankJourney, APayMoneyFormTakesAnAccountLineAndSavesTheWithdrawal)
{
    auto* form = openNewBankForm<CreateBankWithdrawalViewController>(QStringLiteral("itemBankWithdrawal"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return form->transaction()->payFromAccount != nullptr; })) << where();
    withdrawal.account = form->transaction()->payFromAccount->name;

    addAccountLine(form->mView()->cellAddItem(), QStringLiteral("Beban Sewa"), QStringLiteral("76543"),
                   QStringLiteral("76.543"));
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankWithdrawalViewController>() == form && form->transaction()->items.size() == 1 &&
               form->mView()->cellTotal()->detailTextLabel()->text().contains(QStringLiteral("76.543"));
    })) << where();
    picture(QStringLiteral("withdrawal-filled"));

    withdrawal.amount = QStringLiteral("76.543");
    withdrawal.number = createAndLeaveDetail(QStringLiteral("withdrawal-saved"));
    ASSERT_FALSE(withdrawal.number.isEmpty());
}

TEST_F(CashBankJourney, TheWithdrawalStandsInItsAccountsRegister)
{
    expectInRegister(withdrawal, QStringLiteral("withdrawal-in-register"));
}

TEST_F(CashBankJourney, TheRentPaidWithPayMoneyStandsInTheProfitAndLossOfItsDay)
{
    ASSERT_FALSE(rentBefore.isEmpty());
    const QString rent = reportFigure(QStringLiteral("Profit & Loss"), kRent, QStringLiteral("profit-and-loss-after-rent"));
    EXPECT_EQ(cents(rent), cents(rentBefore) + 7654300) << rent.toStdString() << " / " << rentBefore.toStdString();
}

TEST_F(CashBankJourney, ATransferFormMovesAnAmountAndSavesTheTransfer)
{
    auto* form = openNewBankForm<CreateBankTransferViewController>(QStringLiteral("itemBankTransfer"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] {
        return form->transaction()->transferFromAccount != nullptr && form->transaction()->depositToAccount != nullptr;
    })) << where();
    transfer.account = form->transaction()->depositToAccount->name;
    transfer.otherAccount = form->transaction()->transferFromAccount->name;

    click(form->mView()->cellTransferAmount());
    ASSERT_TRUE(waitFor([&] { return form->mView()->cellTransferAmount()->txtSubtitle()->hasFocus(); })) << where();
    QTest::keyClicks(form->mView()->cellTransferAmount()->txtSubtitle(), QStringLiteral("45678"));
    ASSERT_TRUE(waitFor([&] { return form->transaction()->transferAmount == 45678; })) << where();
    picture(QStringLiteral("transfer-filled"));

    transfer.amount = QStringLiteral("45.678");
    transfer.number = createAndLeaveDetail(QStringLiteral("transfer-saved"));
    ASSERT_FALSE(transfer.number.isEmpty());
}

// Both sides: what went out of one account and what came into the other, each in a register a
// user opens (an account that holds sub-accounts takes no money of its own, so is not offered).
TEST_F(CashBankJourney, TheTransferStandsInTheRegistersOfBothAccountsItMoved)
{
    expectInRegister(transfer, QStringLiteral("transfer-in-register"));
    expectInAccountRegister(transfer.otherAccount, transfer.number, transfer.amount,
                            QStringLiteral("transfer-in-source-register"));
}

TEST_F(CashBankJourney, TodaysCashFlowListsTodaysMovementsOnly)
{
    ASSERT_FALSE(cashFlowMovement.isEmpty());
    // The deposit in, the withdrawal out; the transfer stays within cash and bank.
    const auto [opening, movement, closing] = todaysCashFlow(QStringLiteral("cash-flow-after"));
    EXPECT_EQ(cents(opening), cents(cashFlowOpening)) << opening.toStdString();
    EXPECT_EQ(cents(movement), cents(cashFlowMovement) + 12345600 - 7654300) << movement.toStdString();
    EXPECT_EQ(cents(opening) + cents(movement), cents(closing)) << closing.toStdString();
}

TEST_F(CashBankJourney, ABillToPayLaterIsPickedInPayMoneysBillPickerAndPaidThere)
{
    bill = recordedBill(207, 250000);
    ASSERT_FALSE(bill.isEmpty());
    payableWithTheBill = payableInTheNext30Days();
    ASSERT_FALSE(payableWithTheBill.isEmpty());
    picture(QStringLiteral("payable-with-the-bill"));

    CreateBankWithdrawalViewController* form = nullptr;
    auto* picker = openBillPicker(form);
    ASSERT_TRUE(picker) << where();
    // The company's one bill to pay, with what is left of it.
    const QString row = QStringLiteral("Expense #") + bill + QStringLiteral(" Rp. 250.000,00");
    ASSERT_TRUE(waitFor([&] { return billRows(picker) == QStringList{row}; }))
        << billRows(picker).join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    picture(QStringLiteral("bill-picker"));
    click(picker->findChildren<CTExpenseListCell*>().first()->lblExpenseNo());

    // The line editor shows its balance due; all of it is paid.
    auto* editor = waitForScreen<CTExpenseDetailViewController>();
    ASSERT_TRUE(editor) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(editor->mView()->cellAmountToPay()); })) << where();
    EXPECT_EQ(figures(editor->mView()->cellBalanceDue()->detailTextLabel()->text()), QStringLiteral("250000"));
    click(editor->mView()->cellAmountToPay());
    QLineEdit* typed = editor->mView()->cellAmountToPay()->txtSubtitle();
    ASSERT_TRUE(waitFor([&] { return typed->hasFocus(); })) << where();
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("250000"));
    ASSERT_TRUE(waitFor([&] { return typed->text() == QStringLiteral("250.000"); })) << typed->text().toStdString();
    click(editor->btnDone());
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankWithdrawalViewController>() == form && form->transaction()->items.size() == 1 &&
               form->mView()->cellTotal()->detailTextLabel()->text().contains(QStringLiteral("250.000"));
    })) << where();
    picture(QStringLiteral("bill-payment-filled"));
    ASSERT_FALSE(createAndLeaveDetail(QStringLiteral("bill-payment-saved")).isEmpty());
}

// A deposit of a taxed line, opened again for an edit from its detail: the form shows the tax the
// create form showed, and its subtotal and tax add up to its total.
TEST_F(CashBankJourney, ADepositsTaxedLineOpensForEditWithItsTax)
{
    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return form->transaction()->depositToAccount != nullptr; })) << where();
    addAccountLine(form->mView()->cellAddItem(), QStringLiteral("Pendapatan Jasa"), QStringLiteral("100000"),
                   QStringLiteral("100.000"), QStringLiteral("PPN"));
    const QStringList taxed{QStringLiteral("PPN 11000")};
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankDepositViewController>() == form && taxRows(form->mView()) == taxed &&
               form->mView()->cellTotal()->detailTextLabel()->text().contains(QStringLiteral("111.000"));
    })) << taxRows(form->mView()).join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    picture(QStringLiteral("taxed-deposit-filled"));

    // The create form goes once saved; a new form may take its freed address, so it is watched.
    const QPointer<CreateBankDepositViewController> created(form);
    TransactionDetailViewController* detail = submitForDetail();
    ASSERT_TRUE(detail) << where();
    click(waitForShown<QWidget>(QStringLiteral("btnMore")));
    QLabel* edit = nullptr;
    ASSERT_TRUE(waitFor([&] { return (edit = walk::shownLabel(QStringLiteral("Edit"))) && fadedIn(edit); })) << where();
    click(edit);

    auto* editing = waitForScreen<CreateBankDepositViewController>();
    ASSERT_TRUE(editing) << where();
    ASSERT_NE(editing, created.data());
    ASSERT_TRUE(waitFor([&] { return walk::reachable(editing->mView()->cellTotal()); })) << where();
    EXPECT_TRUE(waitFor([&] { return taxRows(editing->mView()) == taxed; }))
        << taxRows(editing->mView()).join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    EXPECT_EQ(figures(editing->mView()->cellSubtotal()->detailTextLabel()->text()), QStringLiteral("100000"));
    EXPECT_EQ(figures(editing->mView()->cellTotal()->detailTextLabel()->text()), QStringLiteral("111000"));
    picture(QStringLiteral("taxed-deposit-edit"));
    // The form leaves by its own back button.
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    if (waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; }, 2000))
        click(walk::shownButton(QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([&] { return topScreen<TransactionDetailViewController>() == detail; })) << where();
    backToSection();
}

TEST_F(CashBankJourney, ThePaidBillIsNoLongerPayableNorInTheBillPicker)
{
    ASSERT_FALSE(payableWithTheBill.isEmpty());
    const QString payable = payableInTheNext30Days(payableWithTheBill);
    EXPECT_EQ(cents(payable), cents(payableWithTheBill) - 25000000)
        << payable.toStdString() << " / " << payableWithTheBill.toStdString();
    picture(QStringLiteral("payable-after-the-bill"));

    CreateBankWithdrawalViewController* form = nullptr;
    auto* picker = openBillPicker(form);
    ASSERT_TRUE(picker) << where();
    ASSERT_TRUE(waitFor([&] { return picker->mView()->emptyView() && walk::reachable(picker->mView()->emptyView()); }))
        << billRows(picker).join(QStringLiteral(" | ")).toStdString() << "\n" << where();
    EXPECT_TRUE(billRows(picker).isEmpty());
    picture(QStringLiteral("bill-picker-empty"));
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankWithdrawalViewController>() == form; })) << where();
    // Nothing to pay was added: the form's back leaves it.
    leaveBankForm();
}

TEST_F(CashBankJourney, AReceiptPdfAttachedToReceiveMoneyShowsItsNameAndItsFirstPage)
{
    // A receipt scanned earlier on the desktop, named as the shop wrote it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("nota#12 toko sumber rejeki makmur jaya.pdf");
    const QString receipt = QDir(folder.path()).filePath(name);
    ASSERT_TRUE(writeReceipt(receipt));

    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return form->transaction()->depositToAccount != nullptr; })) << where();
    addAccountLine(form->mView()->cellAddItem(), QStringLiteral("Pendapatan Penjualan"), QStringLiteral("50000"),
                   QStringLiteral("50.000"));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateBankDepositViewController>() == form && form->transaction()->items.size() == 1; }))
        << where();

    // "Additional info", its Attachment entry, then Document and the desktop's open-file dialog.
    auto* table = form->mView()->tableView();
    table->scrollToRow(table->indexPathForCell(form->mView()->cellAddInfo()));
    ASSERT_TRUE(waitFor([&] { return walk::reachable(form->mView()->cellAddInfo()); })) << where();
    click(form->mView()->cellAddInfo());
    ASSERT_TRUE(waitFor([] { return walk::reachable(popoverRow(2)) && fadedIn(popoverRow(2)); })) << where();
    click(popoverRow(2));
    const QString document = platform::localized(QStringLiteral("TransactionCreate-Document"), QStringLiteral("Transaction"));
    ASSERT_TRUE(waitFor([&] {
        auto* entry = walk::shownButton(document);
        return entry && fadedIn(entry) && platform::ui::Animation::running() == 0;
    })) << where();
    const std::unique_ptr<QTimer> dialog = answerFileDialogWith(receipt);
    click(walk::shownButton(document));

    // Uploaded, the form's tile shows the file's own name, cut at its end with "…".
    CTAttachmentCollectionCell* tile = nullptr;
    ASSERT_TRUE(waitFor([&] {
        table->scrollToRow(table->indexPathForCell(form->mView()->cellAttachment()));
        return (tile = formTile(name)) != nullptr;
    }, 30000)) << where();
    EXPECT_FALSE(dialog->isActive());
    ASSERT_EQ(form->transaction()->attachments.size(), 1);
    EXPECT_EQ(form->transaction()->attachments.first()->name, name);
    EXPECT_EQ(tile->lblUnsupportedType()->text(), QStringLiteral(".pdf"));
    picture(QStringLiteral("deposit-with-receipt"));
    receiptOpensFrom(tile, name, QStringLiteral("deposit-form-receipt-in-browser"));

    // Saved, the deposit's detail shows it under the same name and opens it the same.
    TransactionDetailViewController* detail = submitForDetail();
    ASSERT_TRUE(detail) << where();
    AttachmentCell* detailTile = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (AttachmentCell* cell : detail->findChildren<AttachmentCell*>()) {
            if (cell->label && cell->label->text() == name && walk::reachable(cell))
                detailTile = cell;
        }
        if (!detailTile)
            turnWheel(detail->findChild<platform::ui::TableView*>(), -120);
        return detailTile != nullptr;
    })) << where();
    picture(QStringLiteral("deposit-detail-with-receipt"));
    receiptOpensFrom(detailTile, name, QStringLiteral("deposit-detail-receipt-in-browser"));
    backToSection();
}
