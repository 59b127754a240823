// The older, view-based expense detail (`TransactionExpensesDetailVC`), which no road of the app
// opens (an expense in a list opens `TransactionDetailController`, which the expense journey walks),
// against the sandbox's demo company over loopback: opening reads the expense, the delete goes once
// and the expense is gone, an edit saved in the expense form shows on the screen without a refresh,
// and the PDF is fetched by the signed-in request layer into the documents folder and opened there.
// Each request is compared whole.
#include "../services/catalogue_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/app_paths.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "models/trx_expense.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "support/test_support.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::document;

class ExpenseOpener : public platform::ui::ViewController, public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    void deleted(const std::shared_ptr<TransInvoice>& expense) override { deletedIDs << (expense ? expense->ID : 0); }
    void reloadAfterSuccessWith(qint64 type) override { reloads << type; }
    QList<qint64> deletedIDs;
    QList<qint64> reloads;
};

class OlderExpenseDetailE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }
    void TearDown() override
    {
        delete window.data();
        CatalogueE2E::TearDown();
    }

    // The screen pushed over its opener with the list's record of expense `id`, once the expense
    // has been read (the read is checked, then left out of the log).
    void open(qint64 id, const QString& number)
    {
        opener = new ExpenseOpener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        screen = new TransactionExpensesDetailVC;
        screen->setInvoice(document(TransactionTypeExpense, id));
        screen->setDelegate(opener);
        opener->navigationController()->pushViewController(screen, false);
        ASSERT_TRUE(settle([this] { return screen->isCallDetail(); }));
        expectOne("GET", signedInPath(QStringLiteral("v1/expenses/%1").arg(id)));
        EXPECT_EQ(screen->invoice()->transactionNo, number);
        sandbox.clearRequests();
    }

    QList<QJsonObject> requestsTo(const QString& method, const QString& path) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["method"].toString() == method && request["path"].toString() == path)
                found << request.toObject();
        return found;
    }

    // Exactly one such request, without query or body, with the older layer's signed-in headers.
    void expectOne(const QString& method, const QString& path)
    {
        ASSERT_TRUE(settle([&] { return !requestsTo(method, path).isEmpty(); })) << path.toStdString();
        const QList<QJsonObject> found = requestsTo(method, path);
        ASSERT_EQ(found.size(), 1) << path.toStdString();
        EXPECT_EQ(found.first()["query"].toObject(), QJsonObject()) << path.toStdString();
        EXPECT_EQ(found.first()["body"].toString(), QString()) << path.toStdString();
        expectOlderHeaders(found.first()["headers"].toObject(), path.toStdString());
    }

    QPointer<platform::ui::Window> window;
    QPointer<ExpenseOpener> opener;
    QPointer<TransactionExpensesDetailVC> screen;
};

}  // namespace

TEST_F(OlderExpenseDetailE2E, DeletingSendsOneRequestTellsTheOpenerAndTheExpenseIsGone)
{
    open(3601, QStringLiteral("EXP/00001"));
    ASSERT_TRUE(screen->invoice()->isDeletable);
    screen->deleteTransaction();
    // A second delete while the first runs sends nothing.
    screen->deleteTransaction();
    expectOne("DELETE", signedInPath(QStringLiteral("v1/expenses/3601")));
    ASSERT_TRUE(settle([this] { return !opener->deletedIDs.isEmpty(); }));
    EXPECT_EQ(opener->deletedIDs, QList<qint64>{3601});
    EXPECT_EQ(requestsTo("DELETE", signedInPath(QStringLiteral("v1/expenses/3601"))).size(), 1);
    int status = 0;
    fetch(QStringLiteral("v1/expenses/3601"), &status);
    EXPECT_EQ(status, 404);
}

// Edit in the option menu opens the expense form on the stored expense; once the form has saved
// and gone, the screen shows the stored change, and back asks the expenses list to reload.
TEST_F(OlderExpenseDetailE2E, AnEditSavedInTheExpenseFormShowsOnTheScreen)
{
    open(3601, QStringLiteral("EXP/00001"));
    ASSERT_TRUE(screen->invoice()->isEditable);
    screen->optionAction();
    QPushButton* edit = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* sheet = qobject_cast<platform::ui::AlertController*>(window->topViewController());
        edit = sheet ? sheet->buttonWithTitle(platform::localized("Common-Edit")) : nullptr;
        return edit && edit->isVisible();
    }));
    QTest::mouseClick(edit, Qt::LeftButton);
    platform::ui::NavigationController* navigation = opener->navigationController();
    QPointer<CreateExpensesVC> form;
    ASSERT_TRUE(settle([&] {
        form = qobject_cast<CreateExpensesVC*>(navigation->topViewController());
        return form && form->accountWithholdingDefault() != nullptr;
    }));
    EXPECT_EQ(form->transaction()->ID, 3601);
    form->transaction()->memo = QStringLiteral("Dikoreksi");
    form->submitButton()->click();

    ASSERT_TRUE(settle([&] { return navigation->topViewController() == screen.data() && !screen->isLoading() &&
                                    screen->invoice()->memo == QStringLiteral("Dikoreksi"); }));
    EXPECT_EQ(requestsTo("PATCH", signedInPath(QStringLiteral("v1/expenses/3601"))).size(), 1);
    QStringList contents;
    for (const auto& row : screen->arrayTitleOfOtherInfo)
        contents << row->content;
    EXPECT_TRUE(contents.contains(QStringLiteral("Dikoreksi")));
    screen->backAction();
    EXPECT_EQ(opener->reloads, QList<qint64>{TransactionTypeExpense});
}

TEST_F(OlderExpenseDetailE2E, ThePdfIsSavedInTheDocumentsFolderAndOpensFromThere)
{
    QDir(platform::AppPaths::documentsDirectory()).removeRecursively();
    open(3602, QStringLiteral("EXP/00002"));
    screen->downloadAction();
    expectOne("GET", signedInPath(QStringLiteral("v1/expenses/3602.pdf")));
    DownloadableWebViewController* viewer = nullptr;
    ASSERT_TRUE(settle([&] {
        viewer = window->findChild<DownloadableWebViewController*>();
        return viewer != nullptr;
    }));
    ASSERT_TRUE(viewer->url().isLocalFile());
    const QFileInfo saved(viewer->url().toLocalFile());
    EXPECT_TRUE(saved.exists());
    EXPECT_EQ(saved.absolutePath(), QFileInfo(platform::AppPaths::documentsDirectory()).absoluteFilePath());
    EXPECT_EQ(viewer->pageTitle(), platform::localized("TransactionType-Expense") + QStringLiteral(" - EXP/00002"));
    // The saved file is opened as it is: nothing is fetched again.
    EXPECT_EQ(sandbox.requests().size(), 1);
}

#include "older_expense_detail_e2e_test.moc"
