// The expense jobs, walked to their outcome: an expense of an account line with PPN, made from
// the section's add button by taps and keys, is saved at its taxed total, which its list row, its
// detail and its edit form show; it counts in the overview's totals without a pull, and paid at
// once from its account it stands in that account's register. A picture attached to it from the
// desktop's open-file dialog shows in the tiles of its other info, its form and its detail, and
// the tiles of its form and its detail open it in the in-app viewer.

#include "document_journey.h"

#include "components/base_screen_view.h"
#include "models/account.h"
#include "models/trx_create_normal.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/list/transaction_list_data_set.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "components/base_screen_view.h"
#include "components/web/qw_web_view_controller.h"
#include "components/web/web_page_failure_view.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/web_view.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/other_info_controller.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class ExpenseJourney : public walk::DocumentJourney {
protected:
    static inline double thisMonthBefore = -1;
    static inline QString newExpense;
    static inline QString payFrom;  // the account the expense is paid from
    // 750.000 with PPN 11 %.
    static inline const QString kTaxedTotal = QStringLiteral("832.500");
    static constexpr double kTaxedTotalValue = 832500;

    template <class Page>
    static Page* sectionPage(ExpensesController* section)
    {
        for (platform::ui::ViewController* page : section->pages()) {
            if (auto* typed = qobject_cast<Page*>(page))
                return typed;
        }
        return nullptr;
    }

    // The picture tile of the attachments row `row` shows (the add tile left out), once it shows
    // its picture.
    static PhotoCollectionViewCell* pictureTile(QWidget* row)
    {
        if (!row)
            return nullptr;
        for (auto* tile : row->findChildren<PhotoCollectionViewCell*>()) {
            if (tile->isVisible() && tile->photoView()->isVisible() && !tile->photoImage()->image().isNull() &&
                walk::reachable(tile))
                return tile;
        }
        return nullptr;
    }

    // Turns the mouse wheel over `table` a notch at a time, as the user scrolls down, until
    // `found` answers what it looks for; answers it (null when the end came first).
    template <class T>
    static T* scrolledTo(platform::ui::TableView* table, const std::function<T*()>& found)
    {
        for (int notch = 0; table && notch < 24; ++notch) {
            if (T* seen = found())
                return seen;
            if (!turnWheel(table, -120))
                break;
        }
        return found();
    }

    // The attachments row the user sees on the screen on top.
    static PhotoListTableViewCell* attachmentsRow()
    {
        return topScreen<PhotoListTableViewCell>();
    }

    // Opens the picture of `tile` in the in-app viewer, sees it drawn there under its name and its
    // size, and closes the viewer.
    static void opensInTheViewer(PhotoCollectionViewCell* tile, const QString& step)
    {
        click(tile);
        QWWebViewController* viewer = nullptr;
        // A picture's page is titled with its name and size ("IMG_....jpg (400×300)"); an error
        // answer shows its text or the viewer's failure instead.
        static const QRegularExpression picturePage(QStringLiteral("\\.jpg \\(400\\x{00D7}300\\)$"));
        ASSERT_TRUE(waitFor([&] {
            viewer = topScreen<QWWebViewController>();
            return viewer && viewer->webView() && picturePage.match(viewer->webView()->title()).hasMatch() &&
                   platform::ui::Animation::running() == 0;
        }, 30000)) << (viewer && viewer->webView() ? viewer->webView()->title().toStdString() : std::string()) << "\n"
                   << where();
        EXPECT_FALSE(viewer->failureView() && viewer->failureView()->isVisible());
        picture(step);
        click(waitForShown<QWidget>(QStringLiteral("btnClose")));
        ASSERT_TRUE(waitFor([] { return walk::noneShown<QWWebViewController>(); })) << where();
    }

    static double thisMonth(const TransactionOverviewController* overview)
    {
        const auto figures = overview->overviewObject();
        return figures && figures->openTransaction && figures->openTransaction->total.isDouble()
                   ? figures->openTransaction->total.toDouble()
                   : -1;
    }
};

}  // namespace

TEST_F(ExpenseJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(ExpenseJourney, TheExpenseOverviewShowsThisMonthsTotal)
{
    openSection(QStringLiteral("Expenses"));
    walkExpenseTour();
    auto* section = waitForScreen<ExpensesController>();
    ASSERT_TRUE(section) << where();
    ASSERT_TRUE(waitFor([&] { return sectionPage<TransactionOverviewController>(section) != nullptr; })) << where();
    auto* overview = sectionPage<TransactionOverviewController>(section);
    click(waitForShown<QWidget>(QStringLiteral("vOverview")));
    ASSERT_TRUE(waitFor([&] { return thisMonth(overview) >= 0; })) << where();
    thisMonthBefore = thisMonth(overview);
    picture(QStringLiteral("expense-overview"));
}

TEST_F(ExpenseJourney, AnExpenseIsSavedAndStandsInTheList)
{
    auto* section = topScreen<ExpensesController>();
    ASSERT_TRUE(section) << where();
    auto* list = sectionPage<TransactionListController>(section);
    ASSERT_TRUE(list) << where();
    QSet<QString> before;
    for (const std::shared_ptr<TransInvoice>& document : list->normal().transactions) {
        if (document)
            before.insert(document->transactionNo);
    }

    click(waitForShown<QWidget>(QStringLiteral("btnAddExpenses")));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    picture(QStringLiteral("new-expense"));

    // The beneficiary, from the person picker.
    click(waitForShown<QWidget>(QStringLiteral("vEmptyPerson")));
    auto* search = waitForShown<QLineEdit>(QStringLiteral("txtSearch"));
    ASSERT_TRUE(search) << where();
    click(search);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Gula"));
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("UD Gula Manis")) != nullptr; })) << where();
    click(walk::shownLabel(QStringLiteral("UD Gula Manis")));
    if (auto* sheet = waitForScreen<SelectEditPersonController>(3000)) {
        ASSERT_TRUE(waitFor([&] { return sheet->constraintBottomOfMainView() == SelectEditPersonController::kRestConstant; }))
            << where();
        click(sheet->btnSelect());
    }
    ASSERT_TRUE(waitFor([&] { return formShows(form, QStringLiteral("UD Gula Manis")); })) << where();

    // An expense account from the list, with its amount typed into the line editor.
    click(waitForShown<QWidget>(QStringLiteral("btnSelectProduct")));
    auto* accounts = waitForScreen<SelectProductListController>();
    ASSERT_TRUE(accounts) << where();
    auto* table = waitForShown<platform::ui::TableView>(QStringLiteral("tableView"));
    ASSERT_TRUE(table) << where();
    platform::ui::TableViewCell* first = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return walk::reachable(first = table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    })) << where();
    picture(QStringLiteral("expense-accounts"));
    click(first);
    auto* amount = waitForShown<QLineEdit>(QStringLiteral("amountTextfield"));
    ASSERT_TRUE(amount) << where();
    click(amount);
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("750000"));
    ASSERT_TRUE(waitFor([&] { return amount->text().contains(QStringLiteral("750.000")); })) << amount->text().toStdString();
    // The line's tax: PPN from the tax list.
    click(waitForShown<QWidget>(QStringLiteral("selectTaxButton")));
    auto* taxes = waitForScreen<SelectTaxViewController>();
    ASSERT_TRUE(taxes) << where();
    int ppn = -1;
    ASSERT_TRUE(waitFor([&] {
        ppn = int(taxes->rowTexts().indexOf(QStringLiteral("PPN 11")));
        return ppn >= 0 && walk::reachable(taxes->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(ppn, 0)));
    })) << taxes->rowTexts().join(QStringLiteral(", ")).toStdString() << "\n" << where();
    click(taxes->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(ppn, 0)));
    ASSERT_TRUE(waitFor([] {
        auto* tax = shown<QLabel>(QStringLiteral("taxValueLabel"));
        return tax && tax->text().startsWith(QStringLiteral("PPN")) && platform::ui::Animation::running() == 0;
    })) << where();
    picture(QStringLiteral("expense-line"));
    click(waitForShown<QWidget>(QStringLiteral("addButton")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateTransactionController>() == form && walk::noneShown<SelectProductListController>(); }))
        << where();
    // The form's balance due holds the tax.
    ASSERT_TRUE(waitFor([] { return figures(formBalanceDue()) == figures(kTaxedTotal); })) << formBalanceDue().toStdString();
    ASSERT_TRUE(form->transaction()->payFromAccount) << where();
    payFrom = form->transaction()->payFromAccount->name;
    picture(QStringLiteral("expense-filled"));

    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([] {
        auto* create = walk::shownButton(QStringLiteral("Create expense"));
        return create && fadedIn(create) && platform::ui::Animation::running() == 0;
    })) << where();
    picture(QStringLiteral("expense-create-options"));
    click(walk::shownButton(QStringLiteral("Create expense")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<CreateTransactionController>(); }, 30000)) << where();
    // Back on the section (through the new expense's detail when it opens).
    if (waitFor([] { return topScreen<TransactionDetailController>() != nullptr; }, 3000)) {
        picture(QStringLiteral("expense-saved"));
        click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    }
    ASSERT_TRUE(waitFor([] { return topScreen<ExpensesController>() != nullptr; })) << where();

    ASSERT_TRUE(waitFor([&] {
        for (const std::shared_ptr<TransInvoice>& document : list->normal().transactions) {
            if (document && !before.contains(document->transactionNo) &&
                walk::shownLabel(QStringLiteral("Expense #") + document->transactionNo)) {
                newExpense = document->transactionNo;
                return true;
            }
        }
        return false;
    })) << "the list lacks the new expense\n" << where();
    // Its row shows the taxed total.
    ASSERT_TRUE(waitFor([] { return rowOf(newExpense) && figures(rowOf(newExpense)->lblBalance->text()) == figures(kTaxedTotal); }))
        << (rowOf(newExpense) ? rowOf(newExpense)->lblBalance->text().toStdString() : std::string()) << "\n" << where();
    picture(QStringLiteral("expenses-with-new"));
}

TEST_F(ExpenseJourney, TheExpensesDetailAndEditFormShowItsTaxedTotal)
{
    ASSERT_FALSE(newExpense.isEmpty());
    openRow(newExpense);
    auto* detail = topScreen<TransactionDetailController>();
    ASSERT_TRUE(detail) << where();
    // Paid at once, it owes nothing; its more amounts unfold to the tax and what was paid.
    ASSERT_TRUE(waitFor([] { return shownStatus() == QStringLiteral("PAID"); })) << shownStatus().toStdString() << where();
    auto* more = waitForShown<QWidget>(QStringLiteral("btnMoreAmount"));
    ASSERT_TRUE(more && waitFor([&] { return walk::reachable(more); })) << where();
    click(more);
    ASSERT_TRUE(waitFor([&] {
        for (QLabel* label : detail->findChildren<QLabel*>()) {
            if (walk::reachable(label) && label->text().contains(QLatin1String("Rp")) && figures(label->text()) == figures(kTaxedTotal))
                return true;
        }
        return false;
    })) << where();
    picture(QStringLiteral("expense-detail"));

    tapDetailOption(QStringLiteral("Edit"));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    // The line with its tax, and what was paid at once, the taxed total.
    ASSERT_TRUE(waitFor([&] {
        bool taxed = false;
        bool total = false;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!walk::reachable(label))
                continue;
            taxed = taxed || label->text().startsWith(QStringLiteral("PPN 11"));
            total = total || (label->text().contains(QLatin1String("Rp")) && figures(label->text()) == figures(kTaxedTotal));
        }
        return taxed && total;
    })) << where();
    picture(QStringLiteral("expense-edit"));
    // Nothing changed: the form's back leaves it.
    click(waitForShown<QWidget>(QStringLiteral("btnBack")));
    if (waitFor([] { return walk::shownButton(QStringLiteral("Yes")) != nullptr; }, 2000))
        click(walk::shownButton(QStringLiteral("Yes")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<CreateTransactionController>(); })) << where();
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return topScreen<ExpensesController>() != nullptr; })) << where();
}

TEST_F(ExpenseJourney, TheOverviewCountsTheNewExpenseWithoutAPull)
{
    ASSERT_GE(thisMonthBefore, 0);
    auto* section = topScreen<ExpensesController>();
    ASSERT_TRUE(section) << where();
    auto* overview = sectionPage<TransactionOverviewController>(section);
    ASSERT_TRUE(overview) << where();
    click(waitForShown<QWidget>(QStringLiteral("vOverview")));
    ASSERT_TRUE(waitFor([&] { return qAbs(thisMonth(overview) - (thisMonthBefore + kTaxedTotalValue)) < 0.5; }))
        << thisMonth(overview) << " " << thisMonthBefore << "\n" << where();
    // The first card shows the new total (the last 30 days' card may show the same).
    const QString total = overview->overviewObject()->openTransaction->totalStr;
    const QList<QLabel*> labels = overview->tableview()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [&](QLabel* label) { return label->text() == total && walk::reachable(label); }))
        << total.toStdString() << "\n" << where();
    picture(QStringLiteral("expense-overview-after"));
}

TEST_F(ExpenseJourney, TheExpensePaidAtOnceStandsInItsAccountsRegister)
{
    ASSERT_FALSE(payFrom.isEmpty());
    openSection(QStringLiteral("Cash & Bank"));
    expectInAccountRegister(payFrom, newExpense, kTaxedTotal, QStringLiteral("expense-in-register"));
}

TEST_F(ExpenseJourney, APictureAttachedToTheExpenseShowsInItsTilesAndOpensInTheViewer)
{
    ASSERT_FALSE(newExpense.isEmpty());
    // A receipt photographed earlier, on the desktop.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString receipt = QDir(folder.path()).filePath(QStringLiteral("struk.png"));
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(0xE8, 0x8F, 0x3A));
    ASSERT_TRUE(photo.save(receipt, "PNG"));

    openSection(QStringLiteral("Expenses"));
    ASSERT_TRUE(waitForScreen<ExpensesController>()) << where();
    click(waitForShown<QWidget>(QStringLiteral("vExpenses")));
    openRow(newExpense);
    tapDetailOption(QStringLiteral("Edit"));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    // The form's default lists come in under its spinner; the user waits for it to go.
    ASSERT_TRUE(waitFor([&] { return !form->vMain()->activityIndicator(); })) << where();

    // Its other info, from the form's "Add other info" at its end, then the attachments' add tile.
    platform::ui::TableView* formTable = form->findChild<platform::ui::TableView*>();
    auto* addOtherInfo = scrolledTo<QWidget>(formTable, [] {
        auto* footer = shown<QWidget>(QStringLiteral("vOtherInfoFooter"));
        auto* button = footer ? footer->findChild<QWidget*>(QStringLiteral("nameTitleLabel")) : nullptr;
        return button && walk::reachable(button) ? button : nullptr;
    });
    ASSERT_TRUE(addOtherInfo) << where();
    click(addOtherInfo);
    auto* otherInfo = waitForScreen<OtherInfoController>();
    ASSERT_TRUE(otherInfo) << where();
    QWidget* addTile = nullptr;
    ASSERT_TRUE(waitFor([&] {
        PhotoListTableViewCell* row = attachmentsRow();
        addTile = nullptr;
        for (auto* tile : row ? row->findChildren<PhotoCollectionViewCell*>() : QList<PhotoCollectionViewCell*>()) {
            if (tile->addView()->isVisible() && walk::reachable(tile))
                addTile = tile;
        }
        return addTile != nullptr && platform::ui::Animation::running() == 0;
    })) << where();
    click(addTile);
    const QString library = platform::localized(QStringLiteral("TransactionCreate-PhotoVideoLibrary"), QStringLiteral("Transaction"));
    ASSERT_TRUE(waitFor([&] {
        auto* entry = walk::shownButton(library);
        return entry && fadedIn(entry) && platform::ui::Animation::running() == 0;
    })) << where();
    picture(QStringLiteral("expense-attachment-sources"));
    const std::unique_ptr<QTimer> dialog = answerFileDialogWith(receipt);
    click(walk::shownButton(library));

    // Uploaded, its tile shows the picture the service serves back.
    PhotoCollectionViewCell* tile = nullptr;
    ASSERT_TRUE(waitFor([&] { return (tile = pictureTile(attachmentsRow())) != nullptr; }, 30000)) << where();
    EXPECT_FALSE(dialog->isActive());
    ASSERT_EQ(otherInfo->infoObject->attachments.size(), 1);
    const QString name = otherInfo->infoObject->attachments.first()->name;
    EXPECT_TRUE(name.startsWith(QLatin1String("IMG_")) && name.endsWith(QLatin1String(".jpg"))) << name.toStdString();
    picture(QStringLiteral("expense-other-info-with-picture"));

    // The form's tile, once the other info is saved.
    click(waitForShown<QWidget>(QStringLiteral("btnSave")));
    ASSERT_TRUE(waitFor([&] { return topScreen<CreateTransactionController>() == form && walk::noneShown<OtherInfoController>(); }))
        << where();
    ASSERT_TRUE(waitFor([&] {
        return (tile = scrolledTo<PhotoCollectionViewCell>(formTable, [] { return pictureTile(attachmentsRow()); })) != nullptr;
    }, 30000)) << where();
    picture(QStringLiteral("expense-form-with-picture"));
    opensInTheViewer(tile, QStringLiteral("expense-form-attachment-in-viewer"));

    // Saved with the expense by the form's Update, its detail shows it too.
    click(waitForShown<QWidget>(QStringLiteral("btnAction")));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<CreateTransactionController>(); }, 30000)) << where();
    ASSERT_TRUE(waitFor([&] { return shownDocumentNumber() == QLatin1Char('#') + newExpense; })) << where();
    ASSERT_TRUE(waitFor([&] {
        auto* detail = topScreen<TransactionDetailController>();
        auto* table = detail ? detail->findChild<platform::ui::TableView*>() : nullptr;
        return (tile = scrolledTo<PhotoCollectionViewCell>(table, [] { return pictureTile(attachmentsRow()); })) != nullptr;
    }, 30000)) << where();
    picture(QStringLiteral("expense-detail-with-picture"));
    opensInTheViewer(tile, QStringLiteral("expense-detail-attachment-in-viewer"));
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([] { return topScreen<ExpensesController>() != nullptr; })) << where();
}
