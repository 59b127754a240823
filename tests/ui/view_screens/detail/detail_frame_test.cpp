// The detail frame under the sales and purchase, payment and expense details, driven through a
// small detail of its own: its settings (the footer, the menu's icons, the panel's shadow, leaving
// after a delete, reading again after the survey) and what it does alike for every detail (a
// failed read shown three ways, an approval answer that approves nothing, a PDF that cannot be
// fetched again).
#include "support/screen_test.h"

#include "app/storyboards.h"
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "components/show_title_content_cell.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "support/records.h"
#include "support/test_support.h"
#include "view_screens/detail/detail_frame.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;

namespace {

// A detail of the frame whose requests wait for the test.
class TestDetail : public DetailFrame {
public:
    explicit TestDetail(const Settings& settings) : DetailFrame(settings) {}

    using DetailFrame::setDocument;

    QList<DocumentAnswer> details;
    QList<FlagAnswer> deletes;
    QList<FlagAnswer> approvals;
    QList<PdfAnswer> pdfs;

    void historyAction() override {}

protected:
    void requestDetail(DocumentAnswer answer) override { details << answer; }
    void requestDelete(FlagAnswer answer) override { deletes << answer; }
    void requestApprove(FlagAnswer answer) override { approvals << answer; }
    void requestPdf(PdfAnswer answer) override { pdfs << answer; }
    void didBuild() override {}
    void localization() override { titleLabel->setText(QStringLiteral("Detail")); }
    void setupViewBottom() override { amountsPanel->setApproveLineVisible(false); }
    void initData() override
    {
        arrayHeader = {HeaderObject::initWith(QStringLiteral("Lines"), QString(), true),
                       HeaderObject::initWith(QStringLiteral("Other"), QString(), true)};
        if (!document()->memo.isEmpty())
            addOtherInfo(QStringLiteral("Memo"), document()->memo);
    }
    int lineCount() const override { return int(document()->items.size()); }
    Cell* infoCell(Table* table, const Row& indexPath) override { return text(table, indexPath, document()->transactionNo); }
    Cell* lineCell(Table* table, const Row& indexPath) override
    {
        return text(table, indexPath, document()->items[indexPath.row]->itemName);
    }
    bool offersEdit() const override { return false; }
    bool offersDelete() const override { return document()->isDeletable; }
    QString pdfEvent() const override { return QString(); }
    QList<FloatingAction> floatingActions() const override
    {
        auto* self = const_cast<TestDetail*>(this);
        return {{QStringLiteral("itemPDF"), QStringLiteral("PDF"), QStringLiteral("ic-sale-download"),
                 [self] { self->downloadAction(); }}};
    }

private:
    Cell* text(Table* table, const Row& indexPath, const QString& content)
    {
        auto* cell = table->dequeueCell<ShowTitleContentCell>(indexPath);
        if (cell)
            cell->loadData(QStringLiteral("Row"), content, false, true);
        return cell;
    }
};

class PlainOpener : public platform::ui::ViewController {
    Q_OBJECT
};

class Opener : public platform::ui::ViewController, public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    void deleted(const std::shared_ptr<TransInvoice>& document) override { deletedIDs << (document ? document->ID : 0); }
    void reloadAfterSuccessWith(qint64 type) override { reloads << type; }
    QList<qint64> deletedIDs;
    QList<qint64> reloads;
};

platform::Error failure(int code, const QString& message = QStringLiteral("Service unavailable"))
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

class DetailFrameTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    TestDetail* open(const DetailFrame::Settings& settings = {}, platform::ui::ViewController* caller = nullptr)
    {
        opener = caller ? caller : new PlainOpener;
        show(opener.data(), Container::Navigation);
        screen = new TestDetail(settings);
        screen->setDocument(testsupport::document(TransactionTypeSalesInvoice, 4101, QStringLiteral("INV-41")));
        screen->setDelegate(opener);
        navigationController()->pushViewController(screen, false);
        advance(platform::ui::Window::kTransitionMs + 50);
        return screen;
    }
    static std::shared_ptr<TransInvoice> read()
    {
        auto document = testsupport::document(TransactionTypeSalesInvoice, 4101, QStringLiteral("INV-41"));
        auto line = std::make_shared<TransItem>();
        line->itemName = QStringLiteral("Teak chair");
        document->items = {line};
        document->memo = QStringLiteral("Deliver on Monday");
        document->isDeletable = true;
        return document;
    }
    void answer(const std::shared_ptr<TransInvoice>& document, const std::optional<platform::Error>& error = {})
    {
        ASSERT_FALSE(screen->details.isEmpty());
        screen->details.last()(document, error);
        advance(LKLoadingView::kFadeMs);
        processEvents();
    }
    QString toast() const
    {
        platform::ui::Toast* current = platform::ui::Toast::current(screen);
        return current ? current->message() : QString();
    }

    QPointer<platform::ui::ViewController> opener;
    QPointer<TestDetail> screen;
};

}  // namespace

// The parts the details set apart: the last-updated footer or plain room, the menu's icon size,
// the amounts panel's shadow.
TEST_F(DetailFrameTest, ItsSettingsGiveEachDetailItsFooterMenuIconsAndPanelShadow)
{
    struct Case {
        const char* name;
        DetailFrame::Settings settings;
        bool footerView;
        int footerHeight;
        QSize iconSize;
        qreal shadowAlpha;  // the strength of the shadow colour
    };
    DetailFrame::Settings payment;
    payment.lastUpdatedFooter = false;
    payment.otherInfoFooterHeight = 60;
    payment.panelShadowAlpha = 0.5;
    DetailFrame::Settings expense;
    expense.floatingIconSize = 24;
    const QList<Case> cases = {
        {"document", DetailFrame::Settings{}, true, SaleDetailFooterView::kHeight, QSize(40, 40), 0.1},
        {"payment", payment, false, 60, QSize(40, 40), 0.5},
        {"expense", expense, true, SaleDetailFooterView::kHeight, QSize(24, 24), 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.settings);
        answer(read());
        ASSERT_EQ(screen->tableview->numberOfSections(), 3);
        EXPECT_EQ(screen->tableview->numberOfRowsInSection(1), 1);
        EXPECT_EQ(screen->tableview->numberOfRowsInSection(2), 1);
        QWidget* footer = screen->viewForFooterInSection(screen->tableview, DetailFrame::kOtherInfoSection);
        EXPECT_EQ(qobject_cast<SaleDetailFooterView*>(footer) != nullptr, c.footerView);
        delete footer;
        EXPECT_EQ(screen->heightForFooterInSection(screen->tableview, DetailFrame::kOtherInfoSection), c.footerHeight);
        ASSERT_EQ(screen->btnAction->items().size(), 1);
        EXPECT_TRUE(screen->btnAction->isVisible());
        EXPECT_EQ(screen->btnAction->items().first()->iconSize(), c.iconSize);
        // The frame's shadow casts the dark text colour at 30 %; without it the panel keeps its own.
        platform::ui::Layer* layer = platform::ui::Layer::of(screen->amountsPanel);
        EXPECT_EQ(qFuzzyCompare(layer->shadowOpacity(), 0.3f), c.shadowAlpha > 0);
        if (c.shadowAlpha > 0) {
            ASSERT_TRUE(layer->shadowColor());
            EXPECT_NEAR(layer->shadowColor()->alphaF(), c.shadowAlpha, 0.01);
        }
        EXPECT_TRUE(screen->amountsPanel->isVisible());
        close();
    }
}

// A failed read: no connection the no-connection view, nothing shown yet the error view with
// Retry (an answer without the document too), a document on screen stays under the toast. Beside
// the error view the failure is told as the details tell every failed read: the retry alert on a
// time-out, a toast otherwise.
TEST_F(DetailFrameTest, AFailedReadIsShownByItsKindAndWhatIsOnScreen)
{
    struct Case {
        const char* name;
        bool shownFirst;
        std::optional<platform::Error> error;
        const char* view;  // the empty view's name, or null for the toast
        const char* toast;  // the toast told, or null for none
        bool retryAlert;
    };
    const QList<Case> cases = {
        {"no connection", false, failure(-1009), "", nullptr, false},
        {"timed out", false, failure(-1001), "errorView", nullptr, true},
        {"service error", false, failure(500), "errorView", "Service unavailable", false},
        {"answer without the document", false, std::nullopt, "errorView", "Invalid Response Format", false},
        {"reload failed", true, failure(500), nullptr, "Service unavailable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.shownFirst) {
            answer(read());
            screen->getTransactionDetail(false);
        }
        answer(nullptr, c.error);
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_TRUE(screen->isCallDetail());
        EXPECT_EQ(toast(), c.toast ? QString::fromLatin1(c.toast) : QString());
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        EXPECT_EQ(alert != nullptr, c.retryAlert);
        if (alert) {
            QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
            advance(platform::ui::Window::kTransitionMs);
            ASSERT_EQ(screen->details.size(), 2);
            answer(nullptr, c.error);
            advance(platform::ui::Window::kTransitionMs);
        }
        LKEmptyView* empty = screen->mainView->emptyView();
        if (c.view) {
            EXPECT_EQ(screen->tableview->numberOfSections(), 0);
            ASSERT_TRUE(empty && empty->isVisible());
            if (*c.view)
                EXPECT_EQ(empty->objectName(), QLatin1String(c.view));
            else
                EXPECT_EQ(empty->textLabel()->text(), platform::localized("NoConnection-Title"));
            const qsizetype before = screen->details.size();
            QTest::mouseClick(empty->btnAction(), Qt::LeftButton);
            processEvents();
            EXPECT_EQ(screen->details.size(), before + 1);
        } else {
            EXPECT_FALSE(empty && empty->isVisible());
            EXPECT_EQ(screen->tableview->numberOfSections(), 3);
        }
        close();
    }
}

// After a delete the opener is told; a detail that leaves by itself goes when no opener took it,
// the expense detail's setting leaves that to its opener.
TEST_F(DetailFrameTest, ADeleteTellsTheOpenerAndLeavesAsTheDetailIsSet)
{
    for (bool leaves : {true, false}) {
        SCOPED_TRACE(leaves);
        DetailFrame::Settings settings;
        settings.leavesAfterDelete = leaves;
        auto* told = new Opener;
        open(settings, told);
        answer(read());
        screen->deleteTransaction();
        screen->deleteTransaction();
        ASSERT_EQ(screen->deletes.size(), 1);
        screen->deletes.last()(true, std::nullopt);
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(told->deletedIDs, QList<qint64>{4101});
        EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Invoice INV-41 has been deleted");
        // This opener does not pop the screen, and it took the delete: the screen stays.
        EXPECT_EQ(navigationController()->topViewController(), screen.data());
        close();

        open(settings);
        answer(read());
        screen->deleteTransaction();
        screen->deletes.last()(true, std::nullopt);
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(navigationController()->topViewController() == opener.data(), leaves);
        close();
    }
}

// An approval answer that approves nothing is a failure for every detail; once approved, the
// survey's close reads the document again where the detail waits for it.
TEST_F(DetailFrameTest, ApprovalNeedsAnApprovingAnswerAndTheSurveyCloseReadsAgainAsSet)
{
    for (bool readsAfterSurvey : {true, false}) {
        SCOPED_TRACE(readsAfterSurvey);
        DetailFrame::Settings settings;
        settings.readsAgainAfterSurvey = readsAfterSurvey;
        open(settings);
        answer(read());
        screen->callApproveApi();
        ASSERT_EQ(screen->approvals.size(), 1);
        screen->approvals.last()(false, std::nullopt);
        advance(LKLoadingView::kFadeMs);
        EXPECT_FALSE(screen->isReloadPageParent());
        EXPECT_EQ(screen->details.size(), 1);
        EXPECT_EQ(toast(), "Invalid Response Format");

        screen->callApproveApi();
        ASSERT_EQ(screen->approvals.size(), 2);
        screen->approvals.last()(true, std::nullopt);
        advance(LKLoadingView::kFadeMs);
        EXPECT_TRUE(screen->isReloadPageParent());
        const qsizetype before = screen->details.size();
        screen->closeCSATScreen(true);
        EXPECT_EQ(screen->details.size(), before + (readsAfterSurvey ? 1 : 0));
        close();
    }
}

// A PDF whose first step failed may be asked for again; a second fetch that failed is a toast.
TEST_F(DetailFrameTest, APdfFailureIsRetriedOrToldByItsStep)
{
    open();
    answer(read());
    screen->downloadAction();
    ASSERT_EQ(screen->pdfs.size(), 1);
    screen->pdfs.last()(std::nullopt, failure(-1001, "The request timed out."), true);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle(platform::localized("Common-Retry")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(screen->pdfs.size(), 2);
    screen->pdfs.last()(std::nullopt, failure(404, "Not found"), false);
    advance(LKLoadingView::kFadeMs);
    EXPECT_EQ(toast(), "Not found");
    EXPECT_EQ(screen->pdfs.size(), 2);
}

#include "detail_frame_test.moc"
