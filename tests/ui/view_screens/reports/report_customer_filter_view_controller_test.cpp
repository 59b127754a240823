// The view-based sales-by-customer filter: customers are told apart by their identifier (two of
// one name can both be chosen, a chip tap takes off the one it shows), the working copy reaches
// the report's filter only through Filter, never through Close, the screen speaks the app's own
// words in both languages, and customers come from the contact list picker.
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "utils/uifont_ext.h"

#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_token_select_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/select_type.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/pickers_storyboard.h"
#include "screens/reports/report_customer_filter_delegate.h"
#include "screens/reports/report_routes.h"
#include "ui/screens/pickers/fake_picker_view_model.h"
#include "ui/screens/reports/customer_filter_support.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"

#include <QPushButton>
#include <QFontMetricsF>
#include <cmath>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::Window;

namespace {

using reporttest::customer;
// The view-based report's side: handed the filtered report through the view-based filter's own
// delegate.
class Receiver : public QObject, public ReportCustomerFilterViewControllerDelegate {
public:
    void filterCustomerReport(const std::shared_ptr<Report>& report) override { handed.append(report); }
    QList<std::shared_ptr<Report>> handed;
};

class ReportCustomerFilterViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::Clock::pin(QDateTime(QDate(2024, 6, 12), QTime(10, 0)));
        report = std::make_shared<Report>();
        report->type = ReportTypeSalesCustomer;
        report->filter = std::make_shared<ReportFilter>();
    }
    void TearDown() override
    {
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }
    ReportCustomerFilterViewController* open()
    {
        screen = qobject_cast<ReportCustomerFilterViewController*>(ReportRoutes::makeCustomerFilterView(report, &receiver));
        EXPECT_NE(screen, nullptr);
        auto* opener = show(new platform::ui::ViewController);
        opener->presentViewController(new LKNavigationViewController(screen), false);
        processEvents();
        return screen;
    }
    QStringList chips() { return reporttest::chipTitles(find<platform::ui::CollectionView>("collectionView")); }
    QList<qint64> ids() const
    {
        QList<qint64> found;
        for (const auto& c : screen->customers())
            found << c->ID;
        return found;
    }
    void tapChip(int item)
    {
        reporttest::tapChip(find<platform::ui::CollectionView>("collectionView"), item);
        advance(0);
    }
    void choose(const char* row, int choice)
    {
        reporttest::chooseInSheet(screen, find<QWidget>(row), choice, [this](int ms) { advance(ms); });
    }

    std::shared_ptr<Report> report;
    Receiver receiver;
    QPointer<ReportCustomerFilterViewController> screen;
};

TEST_F(ReportCustomerFilterViewControllerTest, CustomersAreToldApartByTheirIdentifier)
{
    open();
    EXPECT_EQ(chips(), QStringList{"All"});
    screen->selectedContact(customer(5, "Budi Santoso"));
    screen->selectedContact(customer(9, "Budi Santoso"));  // another customer of the same name
    screen->selectedContact(customer(5, "Budi Santoso"));  // the same customer: not twice
    screen->selectedContact(customer(7, "CV Maju Bersama"));
    advance(0);
    EXPECT_EQ(ids(), (QList<qint64>{5, 9, 7}));
    EXPECT_EQ(chips(), (QStringList{"Budi Santoso", "Budi Santoso", "CV Maju Bersama"}));
    screenshot("reports/customer_filter_view-chips");

    tapChip(1);  // the second Budi goes, not the first
    EXPECT_EQ(ids(), (QList<qint64>{5, 7}));
    tapChip(0);
    EXPECT_EQ(ids(), (QList<qint64>{7}));
    tapChip(0);
    EXPECT_EQ(chips(), QStringList{"All"});
    tapChip(0);  // "All" changes nothing
    EXPECT_TRUE(screen->customers().isEmpty());
}

TEST_F(ReportCustomerFilterViewControllerTest, OnlyFilterWritesTheWorkingCopyBack)
{
    report->filter->customers = {customer(5, "Budi Santoso")};
    open();
    const ReportCustomerFilterTexts& words = ReportCustomerFilterViewController::viewTexts();
    screen->selectedItem(words.convertTransactionTypeEnum(TransactionTypeSalesOrder), SelectTypeTransactionType);
    screen->selectedContact(customer(9, "Budi Santoso"));
    advance(0);
    QTest::mouseClick(find<QToolButton>("btnClose"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(report->filter->transactionType, TransactionTypeSalesInvoice);
    EXPECT_EQ(report->filter->customerIDs(), "5");
    EXPECT_TRUE(receiver.handed.isEmpty());
    close();

    open();
    EXPECT_EQ(chips(), QStringList{"Budi Santoso"});
    screen->selectedItem(words.convertTransactionTypeEnum(TransactionTypeSalesOrder), SelectTypeTransactionType);
    screen->selectedContact(customer(9, "Budi Santoso"));
    advance(0);
    QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
    EXPECT_EQ(report->filter->transactionType, TransactionTypeSalesInvoice);  // not before the screen has gone
    advance(Window::kTransitionMs);
    EXPECT_EQ(report->filter->transactionType, TransactionTypeSalesOrder);
    EXPECT_EQ(report->filter->customerIDs(), "5,9");
    ASSERT_EQ(receiver.handed.size(), 1);
    EXPECT_EQ(receiver.handed.first(), report);
}

// The captions, the "All" chip and the period and document-kind texts are the app's own, the
// ones the pull-up sheets list, in either language; a period text that names no preset is last
// year. (The older filter's words and its fallback to today differed from them.)
TEST_F(ReportCustomerFilterViewControllerTest, ItsWordsAreTheAppsOwnAndAPeriodNamingNoneIsLastYear)
{
    const struct {
        const char* name;
        const char* key;
    } captions[] = {
        {"asperLabel", "ReportFilter-Period"},       {"startDateLabel", "CashFlowFilter-StartDate"},
        {"endDateLabel", "CashFlowFilter-EndDate"},  {"transactionTypeLabel", "Transaction Type"},
        {"byCustomerLabel", "By Customer"},
    };
    for (const char* language : {"en", "id"}) {
        SCOPED_TRACE(language);
        platform::Localization::shared().setCurrentLanguage(QLatin1String(language));
        report->filter->compareType = ReportFilterCompareTypeCustom;
        report->filter->transactionType = TransactionTypeSalesOrder;
        open();
        for (const auto& c : captions) {
            EXPECT_EQ(find<LKLabel>(QLatin1String(c.name))->text(), platform::localized(c.key)) << c.name;
            EXPECT_NE(find<LKLabel>(QLatin1String(c.name))->text(), QLatin1String(c.key)) << c.name;
        }
        EXPECT_EQ(find<QPushButton>("selectCustomerButton")->text(), platform::localized("Select-Customer"));
        EXPECT_EQ(screen->title(), platform::localized("ReportFilter-Filter"));
        EXPECT_EQ(chips(), QStringList{platform::localized("All")});
        EXPECT_EQ(find<LKLabel>("asPerValueLabel")->text(), platform::localized("Filter-Custom"));
        EXPECT_EQ(find<LKLabel>("transactionTypeValueLabel")->text(), platform::localized("Sales-SalesOrder"));

        // Each row of the real sheets comes back as its own period and document kind.
        const qint64 periods[] = {8, 0, 1, 2, 3, 4, 5, 6, 7};
        for (int row = 0; row < 9; ++row) {
            choose("asPerView", row);
            EXPECT_EQ(screen->compareType(), periods[row]) << row;
        }
        const qint64 kinds[] = {TransactionTypeSalesOrder, TransactionTypeSalesQuote, TransactionTypeSalesInvoice};
        for (int row = 0; row < 3; ++row) {
            choose("transactionTypeView", row);
            EXPECT_EQ(screen->transactionType(), kinds[row]) << row;
        }
        screen->selectedItem(QStringLiteral("Next decade"), SelectTypePeriod);
        EXPECT_EQ(screen->compareType(), ReportFilterCompareTypeLastYear);
        EXPECT_EQ(find<LKLabel>("asPerValueLabel")->text(), platform::localized("Filter-LastYear"));
        close();
    }

    const ReportCustomerFilterTexts& words = ReportCustomerFilterViewController::viewTexts();
    for (qint64 type = 0; type <= 8; ++type)
        EXPECT_EQ(words.convertStringToDateEnum(words.convertDateEnum(type)), type) << type;
    EXPECT_EQ(words.convertDateEnum(9), "");
    EXPECT_EQ(words.convertStringToDateEnum("Next decade"), ReportFilterCompareTypeLastYear);
}

// Select Customer opens the contact list picker for customers, which hands a tapped customer back
// at once, without its confirmation popup; the customer becomes a chip.
TEST_F(ReportCustomerFilterViewControllerTest, SelectCustomerOpensTheCustomerListWhichHandsATapBackAtOnce)
{
    const auto lists = pickerfixtures::fakeContactLists();
    open();
    QTest::mouseClick(find<QPushButton>("selectCustomerButton"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    auto* picker = qobject_cast<CustomerListViewController*>(screen->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectType, SelectTypeCustomer);
    EXPECT_TRUE(picker->isDontShowEditCustomerPopup);
    EXPECT_EQ(picker->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    ASSERT_EQ(lists->calls.size(), 1);
    EXPECT_EQ(lists->calls[0].kind, SelectTypeCustomer);
    lists->calls[0].onSuccess({pickerfixtures::contact(5, QStringLiteral("Budi Santoso"), QString(), 16)}, 1);
    processEvents();
    picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath{0, 0});
    advance(Window::kTransitionMs);
    advance(0);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(ids(), QList<qint64>{5});
    EXPECT_EQ(chips(), QStringList{"Budi Santoso"});
}

}  // namespace

// The chips' numbers as they lie on the phone: each chip its name's width in the 16-point face
// and 36, 36 high, 8 apart, the rows touching; the chip list 36 high while one row holds them,
// else its content and 4; the block the list and 33.
TEST_F(ReportCustomerFilterViewControllerTest, NumbersOnTheLaidOutChips)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        startOverAt(phone);
        open();
        auto* list = find<platform::ui::CollectionView>("collectionView");
        QWidget* block = find<QWidget>("parentCollection");
        const QFont face = UIFontExt::fontWithName(QStringLiteral("SFProText-Regular"), 16);
        const auto chip = [&](int item) { return list->cellForItemAtIndexPath(IndexPath::forRow(item, 0)); };
        testsupport::expectLaidOut({
            {"All chip width", std::ceil(QFontMetricsF(face).horizontalAdvance("All")) + 36, [&] { return chip(0)->width(); }},
            {"All chip height", 36, [&] { return chip(0)->height(); }},
            {"one row's list", 36, [&] { return list->height(); }},
            {"one row's block", 36 + 33, [&] { return block->height(); }},
        }, 1.0);
        for (int id = 1; id <= 4; ++id)
            screen->selectedContact(customer(id, QStringLiteral("CV Maju Jaya %1").arg(id)));
        advance(0);
        processEvents();
        ASSERT_GT(testsupport::frameIn(chip(3), list).top(), 0) << "the chips take two rows";
        const int content = testsupport::frameIn(chip(3), list).bottom() + 1;
        testsupport::expectLaidOut({
            {"chip height", 36, [&] { return chip(1)->height(); }},
            {"chips 8 apart", 8, [&] { return testsupport::frameIn(chip(1), list).left() - (testsupport::frameIn(chip(0), list).right() + 1); }},
            {"rows touching", 36, [&] { return testsupport::frameIn(chip(2), list).top(); }},
            {"rows' list", content + 4, [&] { return list->height(); }},
            {"rows' block", content + 4 + 33, [&] { return block->height(); }},
        }, 1.0);
    }
}
