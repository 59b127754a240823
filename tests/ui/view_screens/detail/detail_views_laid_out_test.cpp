// The document detail view's numbers as it lies on the phone, at both phone shapes: the history
// link's and the attachment strip's blocks, the lines' load-more footer and its button, the line
// cards' frames and the floating action menu. Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/screen_test.h"

#include "ui/view_screens/detail/detail_shadow.h"
#include "ui/view_screens/detail/expense/expense_detail_fakes.h"
#include "ui/screens/transaction/held_document_requests.h"
#include "ui/view_screens/detail/fake_detail_documents.h"

#include "app/storyboards.h"
#include "components/lk_tab_bar_view.h"
#include "components/lk_loading_view.h"
#include "models/enum_util.h"
#include "platform/ui/window.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "support/records.h"
#include "view_screens/detail/cells/sale_detail_info_table_view_cell.h"
#include "view_screens/detail/cells/transaction_item_cell.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/detail_transaction_view_controller.h"
#include "view_screens/detail/email/send_email_view.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"
#include "view_screens/detail/expense/detail_header_info_cell.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"
#include "view_screens/detail/transaction_detail_view.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QJsonObject>
#include <QPushButton>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

// Seven lines and two attachments.
class SevenLines : public TransactionDetailViewDataSource {
public:
    int numberOfItems() override { return 7; }
    QString nameOfItemAtIndex(int index) override { return QStringLiteral("Line %1").arg(index + 1); }
    QString indexOfItemAtIndex(int index) override { return QStringLiteral("item %1/7").arg(index + 1); }
    QString priceOfItemAtIndex(int) override { return QStringLiteral("Rp. 10.000,00"); }
    int numberOfAttachments() override { return 2; }
    QString nameOfAttachmentAtIndex(int index) override { return QStringLiteral("receipt-%1.pdf").arg(index + 1); }
};

// The fixture's document under `key` of models/document_details.json, read as the service's
// detail answer of `type` is read.
std::shared_ptr<TransInvoice> readDocument(qint64 type, const char* key)
{
    const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/document_details.json"));
    std::shared_ptr<TransInvoice> read;
    TransactionViewModel::readDetailAnswer(type, QJsonObject{{QLatin1String(key), answers.value(QLatin1String(key))}},
                                           [&read](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) {
                                               read = d;
                                           });
    return read;
}

class DetailViewsLaidOut : public testsupport::ScreenTest {
protected:
    // A section's header as laid out: its view's height, or the gap the table keeps when it shows
    // none (a section without rows keeps its header all the same).
    static int headerOf(platform::ui::TableView* table, int section)
    {
        if (QWidget* header = table->headerViewForSection(section); header && header->isVisible())
            return header->height();
        return testsupport::laidOutHeaderHeight(table, section);
    }
    static int footerOf(platform::ui::TableView* table, int section)
    {
        if (QWidget* footer = table->footerViewForSection(section); footer && footer->isVisible())
            return footer->height();
        // The last section folded to its header: the room the table keeps below that header.
        if (table->numberOfRowsInSection(section) == 0 && section == table->numberOfSections() - 1) {
            table->setContentOffset(QPoint(0, table->contentSize().height()));
            QCoreApplication::processEvents();
            QWidget* header = table->headerViewForSection(section);
            if (!header || !header->isVisible())
                return -1;
            return table->contentSize().height() - (frameIn(header, table).bottom() + 1 + table->contentOffset().y());
        }
        return testsupport::laidOutFooterHeight(table, section);
    }
    // The floating button `size` across, its items titled in 14 points with `icon`-point icons.
    static QList<testsupport::LaidOutNumber> actionNumbers(platform::ui::FloatingActionButton* actions, int size, int icon)
    {
        QList<testsupport::LaidOutNumber> rows{
            {"action button width", size, [actions] { return actions->width(); }},
            {"action button height", size, [actions] { return actions->height(); }},
        };
        for (platform::ui::FloatingActionButtonItem* item : actions->items()) {
            rows.append({item->title() + QStringLiteral("'s face"), 14, [item] { return QFontInfo(item->titleFont()).pixelSize(); }});
            rows.append({item->title() + QStringLiteral("'s icon width"), icon, [item] { return item->iconSize().width(); }});
            rows.append({item->title() + QStringLiteral("'s icon height"), icon, [item] { return item->iconSize().height(); }});
        }
        return rows;
    }
};

// The history link 72 high while shown, none while not; the attachment strip's block 200 high
// while shown, none while not; more lines than five: a footer 76 high and as wide as the lines'
// table, its button 150 by 40, centred, 16 below the footer's top; each line a card framed 1
// point wide in BEBEC0 with corners of 3; the floating button 50 across, its items titled in 14
// points with 40-point icons.
TEST_F(DetailViewsLaidOut, NumbersOnTheDocumentDetailView)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        SevenLines lines;
        auto* view = BaseView::create<TransactionDetailView>();
        view->setDataSource(&lines);
        show(view);
        view->setContainerItemInfoVisible(true);
        view->setItemInfoHeaderTitle(QStringLiteral("Item Info"));
        view->setAttachmentHeaderTitle(QStringLiteral("Attachments"));
        view->reloadItem();
        view->setViewHistoryVisible(true);
        view->setAttachmentVisible(true);
        view->reloadAttachment();
        view->setDownloadPDFAction();
        view->setSendEmailAction();
        processEvents();

        QWidget* history = find<QWidget>(QStringLiteral("containerViewHistory"), view);
        QWidget* attachments = find<QWidget>(QStringLiteral("containerAttachment"), view);
        platform::ui::TableView* table = view->itemTable();
        QWidget* footer = table->footerViewForSection(0);
        ASSERT_TRUE(footer);
        auto* more = footer->findChild<QPushButton*>(QStringLiteral("btnLoadMore"));
        ASSERT_TRUE(more);
        table->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
        auto* line = qobject_cast<TransactionItemCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(line);
        platform::ui::FloatingActionButton* actions = view->actionButton();
        QList<testsupport::LaidOutNumber> rows{
            {"history link height", 72, [&] { return history->height(); }},
            {"attachment block height", 200, [&] { return attachments->height(); }},
            {"load-more footer height", 76, [&] { return footer->height(); }},
            {"load-more footer width", table->width(), [&] { return footer->width(); }},
            {"load-more button width", 150, [&] { return more->width(); }},
            {"load-more button height", 40, [&] { return more->height(); }},
            {"load-more button centred", (footer->width() - 150) / 2, [&] { return frameIn(more, footer).left(); }},
            {"load-more button below the top", 16, [&] { return frameIn(more, footer).top(); }},
            {"line card's frame width", 1, [&] { return testsupport::borderWidthOf(line->container); }},
            {"line card's frame BEBEC0", 1, [&] { return testsupport::borderColorOf(line->container) == QColor(0xBE, 0xBE, 0xC0); }},
            {"line card's corners", 3, [&] { return testsupport::cornerRadiusOf(line->container); }},
        };
        rows += actionNumbers(actions, 50, 40);
        testsupport::expectLaidOut(rows);

        view->setViewHistoryVisible(false);
        view->setAttachmentVisible(false);
        processEvents();
        testsupport::expectLaidOut({
            {"hidden history link height", 0, [&] { return history->height(); }},
            {"hidden attachment block height", 0, [&] { return attachments->isVisible() ? attachments->height() : 0; }},
        });
        close();
    }
}

// The expense detail: the header card's section without a header or footer (0.1 points, no whole
// pixel), the lines' and the other information's headers 48 high, the 60-point footer under the
// other information; the status badge framed 1 point wide in E5E5E5 and the card's shadow; the
// floating button 64 across, its items titled in 14 points with 24-point icons.
TEST_F(DetailViewsLaidOut, NumbersOnTheExpenseDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, true));
        auto calls = std::make_shared<expensedetail::Calls>();
        show(new platform::ui::ViewController, Container::Navigation);
        auto* screen = new TransactionExpensesDetailVC;
        screen->setInvoice(testsupport::document(TransactionTypeExpense, 3601));
        screen->setViewModel(std::make_unique<expensedetail::FakeModel>(calls));
        navigationController()->pushViewController(screen, false);
        processEvents();
        ASSERT_FALSE(calls->details.isEmpty());
        calls->details.last().onSuccess(expensedetail::expense("open"));
        advance(LKLoadingView::kFadeMs);
        processEvents();
        platform::ui::TableView* table = screen->tableview;
        ASSERT_EQ(table->numberOfSections(), 3);
        testsupport::laidOutRowHeight(table, IndexPath::forRow(0, 0));
        auto* card = qobject_cast<DetailHeaderInfoCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(card);
        QList<testsupport::LaidOutNumber> rows{
            {"header card's header", 0, [&] { return headerOf(table, 0); }},
            {"header card's footer", 0, [&] { return footerOf(table, 0); }},
            {"lines' header", 48, [&] { return headerOf(table, 1); }},
            {"lines' footer", 0, [&] { return footerOf(table, 1); }},
            {"other information's header", 48, [&] { return headerOf(table, 2); }},
            {"other information's footer", 60, [&] { return footerOf(table, 2); }},
            {"badge frame width", 1, [&] { return testsupport::borderWidthOf(card->groupTransactionTypeView); }},
            {"badge frame E5E5E5", 1,
             [&] { return testsupport::borderColorOf(card->groupTransactionTypeView) == QColor(0xE5, 0xE5, 0xE5); }},
        };
        ASSERT_TRUE(screen->btnAction);
        rows += actionNumbers(screen->btnAction, 64, 24);
        testsupport::expectLaidOut(rows);
        testsupport::expectDetailShadow(platform::ui::Layer::find(card->mainView), 0.1, QSizeF(0, 0));
        close();
    }
}

// A sales invoice's detail and a received payment's: the information card's section without a
// header or footer (0.1 points, no whole pixel), the two folding headers 48 high, the 60-point
// footer under the other information; the card's status badge framed 1 point wide in E5E5E5 and
// its shadow; the invoice's floating button 64 across, its items in 14 points with 24-point icons.
TEST_F(DetailViewsLaidOut, NumbersOnTheSalesAndPaymentDetails)
{
    struct Kind {
        qint64 type;
        const char* key;
        bool floats;
    };
    for (const QSize& phone : testsupport::kPhoneSizes) {
        for (const Kind kind : {Kind{TransactionTypeSalesInvoice, "sales_invoice", true},
                                Kind{TransactionTypeReceivePayment, "receive_payment", false}}) {
            SCOPED_TRACE(phoneName(phone) + ' ' + kind.key);
            usePhoneSize(phone);
            testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, false));
            AppStoryboards::registerAll();
            auto calls = std::make_shared<testsupport::DocumentRequests>();
            show(new platform::ui::ViewController, Container::Navigation);
            DetailFrame* screen = nullptr;
            if (kind.type == TransactionTypeReceivePayment)
                screen = DetailDocumentsRoutes::makePaymentTransactionDetail(testsupport::document(kind.type, 3201), nullptr);
            else
                screen = DetailDocumentsRoutes::makeDetailTransaction(testsupport::document(kind.type, 3001), nullptr);
            ASSERT_TRUE(screen);
            if (auto* payment = qobject_cast<PaymentTransactionDetailViewController*>(screen))
                payment->setViewModel(std::make_unique<testsupport::HoldingViewModel>(calls));
            else if (auto* sales = qobject_cast<DetailTransactionViewController*>(screen))
                sales->setViewModel(std::make_unique<testsupport::HoldingViewModel>(calls));
            navigationController()->pushViewController(screen, false);
            advance(platform::ui::Window::kTransitionMs + 50);
            ASSERT_FALSE(calls->details.isEmpty());
            calls->details.last()(readDocument(kind.type, kind.key), std::nullopt);
            advance(LKLoadingView::kFadeMs);
            processEvents();
            platform::ui::TableView* table = screen->tableview;
            ASSERT_EQ(table->numberOfSections(), 3);
            QList<testsupport::LaidOutNumber> rows{
                {"information's header", 0, [&] { return headerOf(table, 0); }},
                {"information's footer", 0, [&] { return footerOf(table, 0); }},
                {"second section's header", 48, [&] { return headerOf(table, 1); }},
                {"second section's footer", 0, [&] { return footerOf(table, 1); }},
                {"other information's header", 48, [&] { return headerOf(table, 2); }},
                {"other information's footer", 60, [&] { return footerOf(table, 2); }},
            };
            testsupport::laidOutRowHeight(table, IndexPath::forRow(0, 0));
            auto* card = qobject_cast<SaleDetailInfoTableViewCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
            ASSERT_TRUE(card);
            rows.append({"badge frame width", 1, [card] { return testsupport::borderWidthOf(card->groupTransactionTypeView()); }});
            rows.append({"badge frame E5E5E5", 1, [card] {
                             return testsupport::borderColorOf(card->groupTransactionTypeView()) == QColor(0xE5, 0xE5, 0xE5);
                         }});
            if (kind.floats) {
                ASSERT_TRUE(screen->btnAction);
                rows += actionNumbers(screen->btnAction, 64, 24);
            }
            testsupport::expectLaidOut(rows);
            testsupport::expectDetailShadow(platform::ui::Layer::find(card->findChild<QWidget*>(QStringLiteral("vShadow"))), 0.1,
                                            QSizeF(0, 0));
            close();
        }
    }
}

// The history's tab strip 50 high and as wide as the screen; the e-mail form's attachment panel
// framed 1 point wide in the toolkit's light grey, with corners of 4.
TEST_F(DetailViewsLaidOut, NumbersOnTheHistoryAndTheEmailForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        testsupport::signInAs({QStringLiteral("owner")});
        auto calls = std::make_shared<historytest::Calls>();
        TransactionHistoryViewController* history =
            DetailDocumentsRoutes::makeTransactionHistory(testsupport::document(TransactionTypeSalesInvoice, 3102, QStringLiteral("INV/00015")));
        ASSERT_TRUE(history);
        history->setViewModelMaker([calls] { return std::make_unique<detailtest::FakeDetailHistory>(calls); });
        show(history, Container::Navigation);
        processEvents();
        LKTabBarView* tabs = history->tabBar();
        ASSERT_TRUE(tabs);
        testsupport::expectLaidOut({
            {"history tab strip height", 50, [&] { return tabs->height(); }},
            {"history tab strip width", phone.width(), [&] { return tabs->width(); }},
        });
        close();

        auto* form = show(BaseView::create<SendEmailView>());
        form->configureViewWithCompanyEmail(QString(), QStringLiteral("Invoice_INV 7.pdf"));
        processEvents();
        QWidget* panel = form->containerAttachment();
        testsupport::expectLaidOut({
            {"attachment panel's frame width", 1, [&] { return testsupport::borderWidthOf(panel); }},
            {"attachment panel's frame light grey", 1, [&] { return testsupport::borderColorOf(panel) == QColor(0xAA, 0xAA, 0xAA); }},
            {"attachment panel's corners", 4, [&] { return testsupport::cornerRadiusOf(panel); }},
        });
        close();
    }
}

}  // namespace
