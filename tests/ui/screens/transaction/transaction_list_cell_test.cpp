// The rows of the transaction lists: caption and amount by kind and status, badge colour and
// text, the paper clip, the title colour, the order-history fill; and the search row's delayed
// keyword report, its end of search and its clear button.
#include "support/records.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/menu_enums.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "screens/transaction/list/cells/transaction_search_cell.h"
#include "utils/uicolor_ext.h"

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Looks the string up under the language in force at the call, so the expectations below don't
// spell out one language's wording. Key and table are read as Latin-1.
QString text(const char* key, const char* table)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key), QString::fromLatin1(table));
}

// A document whose amount texts are fixed and do not follow balanceDue: with 0 passed,
// balanceDueStr still reads Rp. 50.000,00. The number can therefore steer which amount a row
// picks, while the text on the row tells which field it came from.
std::shared_ptr<TransInvoice> documentWith(qint64 type, qint64 status, double balanceDue = 50000)
{
    auto d = testsupport::document(type, 7, QStringLiteral("10042"));
    d->status = status;
    d->personName = QStringLiteral("Toko Maju");
    d->balanceDue = balanceDue;
    d->balanceDueStr = QStringLiteral("Rp. 50.000,00");
    d->totalStr = QStringLiteral("Rp. 120.000,00");
    // The parentheses are there to be dropped: the journal entry case expects Rp. 80.000,00
    // without them.
    d->subtotalStr = QStringLiteral("(Rp. 80.000,00)");
    // Same figure as totalStr with a word added, so a row showing the amount received can be told
    // from one showing the total.
    d->amountReceivedStr = QStringLiteral("Rp. 120.000,00 paid");
    return d;
}

class TransactionListCellTest : public testsupport::ScreenTest {
protected:
    // Created and shown at the first call, then reused for the rest of the test. Successive loads
    // thus hit one row, as when a table recycles its cells, and anything left from the previous
    // document shows up as a failure.
    TransactionListCell* cell()
    {
        if (!cell_) {
            cell_ = BaseTableViewCell::create<TransactionListCell>();
            show(cell_.data());
        }
        return cell_;
    }
    // The badge colour is read from the status view's layer, whereas the title colour below comes
    // from the label's palette.
    QColor badge() { return platform::ui::Layer::of(cell()->viewStatus)->backgroundColor(); }
    QColor titleColour() { return cell()->lblTitle->palette().color(QPalette::WindowText); }

    // Becomes null if the widget is destroyed elsewhere, in which case cell() builds a new one
    // instead of returning a dangling pointer.
    QPointer<TransactionListCell> cell_;
};

TEST_F(TransactionListCellTest, CaptionAmountAndBadgeFollowKindAndStatus)
{
    const QString total = text("TransactionDetail-Total", "Transaction");
    const QString due = text("TransactionDetail-BalanceDue", "Transaction");
    // The balance alone does not decide the caption: with nothing due, a sales order (type 3)
    // shows its total, but a sales quote (type 20) still shows the balance due. A null statusKey
    // stands for a status without a text.
    struct Case {
        const char* what;
        qint64 type, status;
        double balanceDue;
        QString caption, amount;
        QColor badge;
        const char* statusKey;
    } cases[] = {
        {"open sales invoice", 1, 1, 50000, due, "Rp. 50.000,00", UIColorExt::lightOrangeColor(), "TransactionStatus-Open"},
        {"overdue sales invoice", 1, 5, 50000, due, "Rp. 50.000,00", QColor(255, 0, 0), "TransactionStatus-Overdue"},
        {"paid purchase invoice", 9, 3, 0, total, "Rp. 120.000,00", UIColorExt::greenColor(), "TransactionStatus-Paid"},
        {"settled open sales order", 3, 1, 0, total, "Rp. 120.000,00", UIColorExt::lightOrangeColor(),
         "TransactionStatus-Open"},
        {"owing purchase order", 16, 4, 10, due, "Rp. 50.000,00", UIColorExt::lightOrangeColor(),
         "TransactionStatus-Partial"},
        {"paid sales quote", 20, 3, 0, due, "Rp. 50.000,00", UIColorExt::greenColor(), "TransactionStatus-Paid"},
        {"paid expense", 4, 3, 0, total, "Rp. 120.000,00 paid", UIColorExt::greenColor(), "TransactionStatus-Paid"},
        {"open expense", 4, 1, 50000, due, "Rp. 50.000,00", UIColorExt::lightOrangeColor(), "TransactionStatus-Open"},
        {"journal entry", 8, 2, 0, total, "Rp. 80.000,00", UIColorExt::mediumGreyColor(), "TransactionStatus-Closed"},
        {"draft", 1, 10, 50000, due, "Rp. 50.000,00", UIColorExt::mediumGreyColor(), "TransactionStatus-Draft"},
        {"partially sent", 3, 12, 5, due, "Rp. 50.000,00", UIColorExt::mediumGreyColor(),
         "TransactionStatus-PartiallySent"},
        {"unknown status", 1, 42, 50000, due, "Rp. 50.000,00", UIColorExt::mediumGreyColor(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order of the cases matters a little, since the same row takes them all: the journal
        // entry comes after an open expense, so its caption, amount and badge must each replace a
        // different value.
        cell()->loadData(*documentWith(c.type, c.status, c.balanceDue));
        EXPECT_EQ(cell()->lblBalanceTitle->text(), c.caption);
        EXPECT_EQ(cell()->lblBalance->text(), c.amount);
        EXPECT_EQ(badge(), c.badge);
        // The unknown status 42 follows a row reading "partially sent", so an empty label here
        // also proves that the old text was removed.
        EXPECT_EQ(cell()->lblStatus->text(), c.statusKey ? text(c.statusKey, "Transaction") : QString());
        EXPECT_EQ(cell()->lblCustomer->text(), QStringLiteral("Toko Maju"));
    }
}

TEST_F(TransactionListCellTest, TitleClipAndColourOfTheDocument)
{
    auto invoice = documentWith(1, 1);
    cell()->loadData(*invoice);
    EXPECT_EQ(cell()->lblTitle->text(), QStringLiteral("Sales Invoice #10042"));
    EXPECT_EQ(titleColour(), UIColorExt::dodgerBlueColor());
    // isHidden() reads the icon's own hidden flag, so the result does not depend on whether its
    // parents are on screen.
    EXPECT_TRUE(cell()->imgAttachment->isHidden());

    // One blank attachment is enough: the clip is expected from the list having an entry, with no
    // details filled in.
    invoice->attachments = {std::make_shared<TransAttachment>()};
    cell()->loadData(*invoice);
    EXPECT_FALSE(cell()->imgAttachment->isHidden());

    // A warehouse transfer has no detail screen: grey title; a reused row drops the clip.
    cell()->loadData(*documentWith(25, 1));
    EXPECT_EQ(titleColour(), QColor(85, 85, 85));
    EXPECT_TRUE(cell()->imgAttachment->isHidden());
}

TEST_F(TransactionListCellTest, OrderHistoryTabsShowTotalOrSentWithoutCaptionOrStatus)
{
    // Overdue and with an attachment, so that loadData first gives the row a red badge, a status
    // text, a caption and a clip. Without them the checks for blanks below would pass on a row
    // that clears nothing.
    auto invoice = documentWith(1, 5);
    invoice->attachments = {std::make_shared<TransAttachment>()};
    // The three pairs must have one and the same type, HistoryOrderTab with QString, or the
    // element type of the braced list cannot be deduced.
    for (auto [tab, amount] : {std::pair{HistoryOrderTab::invoice, QStringLiteral("Rp. 120.000,00")},
                               std::pair{HistoryOrderTab::payment, QStringLiteral("Rp. 120.000,00")},
                               std::pair{HistoryOrderTab::delivery, text("Common-Sent", "Common")}}) {
        cell()->loadData(*invoice);  // a row reused from a list keeps nothing of it
        cell()->loadHistoryOrder(*invoice, tab);
        EXPECT_EQ(cell()->lblBalance->text(), amount);
        EXPECT_EQ(cell()->lblBalanceTitle->text(), QString());
        EXPECT_EQ(cell()->lblCustomer->text(), QString());
        EXPECT_EQ(cell()->lblStatus->text(), QString());
        // Full transparency is what counts here, whatever the colour channels hold.
        EXPECT_EQ(badge().alpha(), 0);
        EXPECT_TRUE(cell()->imgAttachment->isHidden());
        EXPECT_EQ(cell()->lblTitle->text(), QStringLiteral("Sales Invoice #10042"));
    }
}

// Has no expectations of its own; it lays several kinds of row under each other and saves the
// picture.
TEST_F(TransactionListCellTest, PictureOfRows)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto withClip = documentWith(1, 5);
    withClip->attachments = {std::make_shared<TransAttachment>()};
    auto add = [&](const std::shared_ptr<TransInvoice>& d) {
        // The column is the row's parent and so deletes it; the raw pointer needs no cleanup.
        auto* row = BaseTableViewCell::create<TransactionListCell>(column);
        row->loadData(*d);
        layout->addWidget(row);
    };
    add(withClip);
    add(documentWith(9, 3, 0));
    add(documentWith(3, 1, 0));
    add(documentWith(20, 7));
    add(documentWith(4, 3, 0));
    add(documentWith(25, 42));
    auto* history = BaseTableViewCell::create<TransactionListCell>(column);
    // This row gets no loadData first, so it shows what the order-history fill draws on a fresh
    // cell.
    history->loadHistoryOrder(*documentWith(21, 1), HistoryOrderTab::delivery);
    layout->addWidget(history);
    show(column);
    // Pending layout and paint events have to run before the column is captured.
    processEvents();
    testsupport::saveScreenshot(column, QStringLiteral("transaction/transaction_list_cell-rows"));
}

// What the search row reported, in order.
class SearchReports : public TransactionSearchCellDelegate {
public:
    void transactionDidBeginSearching() override { reports << QStringLiteral("begin"); }
    void transactionDidFinishSearching() override { reports << QStringLiteral("finish"); }
    void transactionShouldSearchWithKeyword(const QString& keyword) override
    {
        reports << QStringLiteral("search:") + keyword;
    }
    // What was reported besides the beginning of an edit.
    QStringList results() const
    {
        QStringList found = reports;
        found.removeAll(QStringLiteral("begin"));
        return found;
    }
    QStringList reports;
};

class TransactionSearchCellTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        row = BaseTableViewCell::create<TransactionSearchCell>();
        // Set before the row is shown, so that reports from then on are recorded.
        row->setDelegate(&delegate);
        show(row);
    }
    // Picks the button by the object name of its default action, as the field may hold other tool
    // buttons. Returns null when there is none, which is why the test asserts it before clicking.
    QToolButton* clearButton() const
    {
        for (QToolButton* button : row->txtSearch->findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->objectName() == QLatin1String("clearButton"))
                return button;
        return nullptr;
    }

    TransactionSearchCell* row = nullptr;
    SearchReports delegate;
};

TEST_F(TransactionSearchCellTest, OneKeywordReportASecondAfterTheLastKeystroke)
{
    EXPECT_EQ(row->txtSearch->placeholderText(), text("Common-Search", "Common"));
    row->txtSearch->setFocus();
    QTest::keyClick(row->txtSearch, Qt::Key_A);
    advance(600);
    QTest::keyClick(row->txtSearch, Qt::Key_B);
    advance(600);
    QTest::keyClicks(row->txtSearch, QStringLiteral(" c"));
    // Keys fall at 0, 600 and 1200 ms, so this is 2199 ms. A delay counted from the first or
    // second key would have reported at 1000 or 1600; silence until now shows that each keystroke
    // starts it afresh.
    advance(999);
    EXPECT_EQ(delegate.results(), QStringList());
    EXPECT_TRUE(delegate.reports.contains(QStringLiteral("begin")));
    testsupport::saveScreenshot(row, QStringLiteral("transaction/transaction_search_cell-typing"));
    // The 2200th millisecond, a full second after the last key. The report carries the whole text,
    // inner space included.
    advance(1);
    EXPECT_EQ(delegate.results(), QStringList{QStringLiteral("search:ab c")});

    // Return sends nothing at once; deleting everything ends the search a second later.
    QTest::keyClick(row->txtSearch, Qt::Key_Return);
    EXPECT_EQ(delegate.results().size(), 1);
    // Four presses for the four characters of "ab c". The emptied field must report "finish", not
    // a search with an empty keyword.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(row->txtSearch, Qt::Key_Backspace);
    advance(999);
    EXPECT_EQ(delegate.results().size(), 1);
    advance(1);
    EXPECT_EQ(delegate.results().last(), QStringLiteral("finish"));
}

TEST_F(TransactionSearchCellTest, ClearButtonEndsTheSearchAtOnceAndThePendingCheckOnceMore)
{
    row->txtSearch->setFocus();
    QTest::keyClicks(row->txtSearch, QStringLiteral("kopi"));
    processEvents();
    ASSERT_TRUE(clearButton());
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    EXPECT_EQ(row->txtSearch->text(), QString());
    EXPECT_FALSE(row->txtSearch->hasFocus());
    EXPECT_EQ(delegate.reports.filter(QStringLiteral("finish")).size(), 1);
    advance(1000);
    // The delay started by the typing was not cancelled by the click. When it runs out the field
    // is empty, so it reports a second "finish", and "kopi" is not searched for.
    EXPECT_EQ(delegate.reports.filter(QStringLiteral("finish")).size(), 2);
    EXPECT_TRUE(delegate.reports.filter(QStringLiteral("search:")).isEmpty());

    // Without a delegate nothing is reported.
    row->setDelegate(nullptr);
    QTest::keyClicks(row->txtSearch, QStringLiteral("x"));
    advance(1000);
    EXPECT_EQ(delegate.reports.filter(QStringLiteral("search:")).size(), 0);
}

}  // namespace
