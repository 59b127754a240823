// The sales-by-customer filter: it works on a copy of the period, dates, document kind and
// customers, chosen through the pull-up pickers, the date picker and the person picker, and
// writes them into the report's filter only once Filter has closed the screen.
#include "components/lk_aligned_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_token_select_view.h"
#include "models/contact.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/contact/select_person_list_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/shell/route_targets.h"
#include "support/screen_test.h"

#include "../contact/fake_person_search.h"
#include "customer_filter_support.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::Window;

namespace {

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

using reporttest::customer;
using Receiver = reporttest::FilterReceiver;

class CustomerFilterTest : public testsupport::ScreenTest {
protected:
    std::shared_ptr<QList<PersonSearchCall>> personSearch = std::make_shared<QList<PersonSearchCall>>();

    using Screen = ReportCustomerFilterController;

    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::Clock::pin(at(2024, 6, 12, 10));
        report = std::make_shared<Report>();
        report->type = 3;
        report->filter = std::make_shared<ReportFilter>();
        // The real person picker, its search answered by the test.
        platform::ui::ScreenFactory::shared().registerScreen(
            ContactStoryboard::kContact, ContactStoryboard::kSelectPersonListController, [this] {
                auto* picker = new SelectPersonListController;
                picker->setViewModel(std::make_unique<FakePersonSearch>(personSearch));
                return picker;
            });
    }

    void TearDown() override
    {
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }

    // Presented as the sales-by-customer screen does: in a navigation stack of its own.
    Screen* open()
    {
        screen = qobject_cast<Screen*>(ReportRoutes::makeCustomerFilter(report, &receiver));
        EXPECT_NE(screen, nullptr);
        auto* opener = show(new platform::ui::ViewController);
        opener->presentViewController(new LKNavigationViewController(screen), false);
        processEvents();
        return screen;
    }

    // Taps `row`, answers the pull-up sheet it opens with its row `choice` and waits until the
    // answer has arrived.
    void choose(const char* row, int choice)
    {
        reporttest::chooseInSheet(screen, find<QWidget>(row), choice, [this](int ms) { advance(ms); });
    }

    void pick(const char* row, const QDateTime& date)
    {
        QTest::mouseClick(find<QWidget>(row), Qt::LeftButton);
        advance(LKDatePickerView::kSlideMs);
        ASSERT_NE(screen->datePicker(), nullptr);
        screen->datePicker()->setStartDateAndEndDate(date, QDateTime());
        QTest::mouseClick(screen->datePicker()->btnDone(), Qt::LeftButton);
        advance(LKDatePickerView::kSlideMs);
    }

    QString text(const char* label) { return find<LKLabel>(label)->text(); }
    bool datesShown() { return !find<QWidget>("startDateView")->isHidden() && !find<QWidget>("endDateView")->isHidden(); }
    QStringList chips() { return reporttest::chipTitles(find<platform::ui::CollectionView>("collectionView")); }
    void tapChip(int item)
    {
        reporttest::tapChip(find<platform::ui::CollectionView>("collectionView"), item);
        advance(0);
    }
    void submit()
    {
        QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
        EXPECT_TRUE(receiver.handed.isEmpty());  // nothing before the screen has gone
        advance(Window::kTransitionMs);
    }

    std::shared_ptr<Report> report;
    Receiver receiver;
    QPointer<Screen> screen;
};

TEST_F(CustomerFilterTest, AnUnchangedFilterIsWrittenBackWithTheScreensOwnDatesAfterClosing)
{
    report->filter->compareType = 2;
    const auto customersList = &report->filter->customers;
    open();
    EXPECT_EQ(screen->title(), "Filter");
    EXPECT_EQ(text("asPerValueLabel"), "This Month");
    EXPECT_EQ(text("transactionTypeValueLabel"), "Sales Invoice");
    EXPECT_FALSE(datesShown());
    EXPECT_EQ(chips(), QStringList{"All"});
    screenshot("reports/customer_filter-fresh");

    platform::Clock::pin(at(2024, 6, 13, 9));
    submit();
    EXPECT_EQ(report->filter->compareType, 2);
    EXPECT_EQ(report->filter->startDate, at(2024, 6, 12, 10));  // the moment the screen was made
    EXPECT_EQ(report->filter->endDate, at(2024, 6, 12, 10));
    EXPECT_EQ(report->filter->transactionType, 1);
    EXPECT_TRUE(report->filter->customers.isEmpty());
    EXPECT_EQ(&report->filter->customers, customersList);
    ASSERT_EQ(receiver.handed.size(), 1);
    EXPECT_EQ(receiver.handed.first(), report);
}

TEST_F(CustomerFilterTest, CloseLeavesTheFilterAsItWasAndTellsNobody)
{
    open();
    choose("transactionTypeView", 1);  // Sales Quote
    screen->selectedContact(customer(5, "Budi"));
    EXPECT_EQ(screen->leftBarWidget(), find<QToolButton>("btnClose"));  // Close stands at the left of the bar
    // Its cross is inset -11 on the leading side: drawn 5.5 points left of the button's centre.
    auto* close = qobject_cast<platform::ui::BarButton*>(find<QToolButton>("btnClose"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->imageInsets(), QMargins(-11, 0, 0, 0));
    EXPECT_DOUBLE_EQ(close->imageRect().center().x(), QRectF(close->rect()).center().x() - 5.5);
    QTest::mouseClick(find<QToolButton>("btnClose"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(report->filter->transactionType, 1);
    EXPECT_TRUE(report->filter->customers.isEmpty());
    EXPECT_TRUE(receiver.handed.isEmpty());
}

TEST_F(CustomerFilterTest, ThePullUpPickersSetThePeriodAndTheKindAndCustomShowsTodaysDates)
{
    open();
    platform::Clock::pin(at(2024, 6, 14, 8));
    choose("asPerView", 0);  // Custom
    EXPECT_EQ(screen->compareType(), 8);
    EXPECT_TRUE(datesShown());
    EXPECT_EQ(screen->startDate(), at(2024, 6, 14, 8));
    EXPECT_EQ(text("startDateValueLabel"), "14/06/2024");
    EXPECT_EQ(text("endDateValueLabel"), "14/06/2024");
    screenshot("reports/customer_filter-custom");

    choose("asPerView", 7);  // Last month: the rows go, the dates stay
    EXPECT_EQ(text("asPerValueLabel"), "Last Month");
    EXPECT_EQ(screen->compareType(), 6);
    EXPECT_FALSE(datesShown());
    choose("transactionTypeView", 0);  // Sales Order
    EXPECT_EQ(text("transactionTypeValueLabel"), "Sales Order");

    submit();
    EXPECT_EQ(report->filter->compareType, 6);
    EXPECT_EQ(report->filter->startDate, at(2024, 6, 14, 8));
    EXPECT_EQ(report->filter->transactionType, 3);
}

// The pull-up sheet's texts are matched back by equality with the filter's own texts, so both
// tables give the same text for each choice, in each language.
TEST_F(CustomerFilterTest, ThePickersTextsEqualTheFiltersInEachLanguage)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"Filter-Custom", "Custom"},         {"Filter-Today", "Today"},         {"Filter-ThisWeek", "This Week"},
        {"Filter-ThisMonth", "This Month"},  {"Filter-ThisYear", "This Year"},   {"Filter-Yesterday", "Yesterday"},
        {"Filter-LastWeek", "Last Week"},    {"Filter-LastMonth", "Last Month"}, {"Filter-LastYear", "Last Year"},
        {"Sales-SalesOrder", "Sales Order"}, {"Sales-SalesQuote", "Sales Quote"}, {"Sales-SalesInvoice", "Sales Invoice"},
    };
    auto& texts = platform::Localization::shared();
    texts.loadBundledTables();
    for (const char* language : {"en", "id"}) {
        for (const auto& [pickerKey, reportsKey] : pairs) {
            const QString shown = texts.localized(pickerKey, QString(), language);
            EXPECT_NE(shown, pickerKey) << language;
            EXPECT_EQ(shown, texts.localized(reportsKey, "Reports", language)) << language << " " << pickerKey;
        }
    }

    // On the screen, each row of the period sheet comes back as its own period.
    open();
    const qint64 periods[] = {8, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int row = 0; row < 9; ++row) {
        choose("asPerView", row);
        EXPECT_EQ(screen->compareType(), periods[row]) << row;
    }
}

// Each text maps back to its value; a text that names nothing falls back to Today or Sales Quote.
TEST_F(CustomerFilterTest, TextsMapBackToTheirValues)
{
    for (qint64 type = 0; type <= 8; ++type)
        EXPECT_EQ(Screen::convertStringToDateEnum(Screen::convertDateEnum(type)), type) << type;
    EXPECT_EQ(Screen::convertDateEnum(9), "");
    EXPECT_EQ(Screen::convertStringToDateEnum("Next decade"), 0);
    for (qint64 kind : {1, 3, 20})
        EXPECT_EQ(Screen::convertStringToTransactionTypeEnum(Screen::convertTransactionTypeEnum(kind)), kind) << kind;
    EXPECT_EQ(Screen::convertTransactionTypeEnum(29), "");
    EXPECT_EQ(Screen::convertStringToTransactionTypeEnum(""), 20);
}

TEST_F(CustomerFilterTest, APickedDateThatCrossesTheOtherMovesIt)
{
    report->filter->compareType = 8;
    report->filter->startDate = at(2024, 6, 10);
    report->filter->endDate = at(2024, 6, 20);
    open();
    EXPECT_TRUE(datesShown());
    EXPECT_EQ(text("startDateValueLabel"), "10/06/2024");
    EXPECT_EQ(text("endDateValueLabel"), "20/06/2024");

    const struct {
        const char* row;
        QDateTime picked;
        QDateTime start;
        QDateTime end;
    } cases[] = {
        {"startDateView", at(2024, 6, 25), at(2024, 6, 25), at(2024, 6, 25)},
        {"endDateView", at(2024, 6, 5), at(2024, 6, 5), at(2024, 6, 5)},
        {"endDateView", at(2024, 6, 5), at(2024, 6, 5), at(2024, 6, 5)},  // equal dates stay
        {"endDateView", at(2024, 6, 9), at(2024, 6, 5), at(2024, 6, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.toString().toStdString());
        pick(c.row, c.picked);
        EXPECT_EQ(screen->startDate(), c.start);
        EXPECT_EQ(screen->endDate(), c.end);
    }
    EXPECT_EQ(text("endDateValueLabel"), "09/06/2024");
    EXPECT_EQ(screen->compareType(), 8);
}

TEST_F(CustomerFilterTest, CustomersComeFromThePickerOnceEachAndLeaveByTheirChips)
{
    open();
    QTest::mouseClick(find<QPushButton>("selectCustomerButton"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    auto* picker = qobject_cast<SelectPersonListController*>(screen->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isFromReportFilter());
    EXPECT_EQ(picker->contactType(), 1);
    EXPECT_EQ(picker->delegate(), static_cast<SelectPersonListControllerDelegate*>(screen));
    ASSERT_EQ(personSearch->size(), 1);
    (*personSearch)[0].completion(QList<std::shared_ptr<Contact>>{customer(5, "Budi Santoso")}, 1, std::nullopt);
    processEvents();
    // A tapped customer arrives once the picker has closed.
    picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath::forRow(0, 0));
    advance(Window::kTransitionMs);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // What the picker hands back once it has closed. Customers are told apart by their
    // identifier: another customer of the same name is listed, the same customer not twice.
    screen->selectedContact(customer(5, "Budi Santoso"));
    screen->selectedContact(customer(9, "Budi Santoso"));
    screen->selectedContact(customer(7, "CV Maju Bersama"));
    advance(0);
    EXPECT_EQ(chips(), (QStringList{"Budi Santoso", "Budi Santoso", "CV Maju Bersama"}));
    screenshot("reports/customer_filter-customers");

    tapChip(1);  // the second Budi goes, not the first
    ASSERT_EQ(screen->customers().size(), 2);
    EXPECT_EQ(screen->customers()[0]->ID, 5);
    EXPECT_EQ(screen->customers()[1]->ID, 7);
    tapChip(0);
    EXPECT_EQ(chips(), QStringList{"CV Maju Bersama"});
    tapChip(0);  // the last one goes and "All" is back
    EXPECT_EQ(chips(), QStringList{"All"});
    tapChip(0);
    EXPECT_TRUE(screen->customers().isEmpty());

    screen->selectedContact(customer(7, "CV Maju Bersama"));
    advance(0);
    submit();
    ASSERT_EQ(report->filter->customers.size(), 1);
    EXPECT_EQ(report->filter->customerIDs(), "7");
}

TEST_F(CustomerFilterTest, ChipsAreCappedAtTheScreenWidthAndTheAreaFollowsTheirHeight)
{
    auto* bare = new Screen;
    bare->setReport(report);
    bare->loadViewIfNeeded();
    EXPECT_EQ(bare->heightOfCollection(), 36);
    EXPECT_EQ(bare->findChild<QWidget*>("parentCollection")->height(), 73);  // before the chips are laid out
    delete bare;

    const QString longName = QStringLiteral("PT Sumber Rejeki Abadi Sejahtera Makmur Sentosa Nusantara Raya");
    report->filter->customers = {customer(1, longName), customer(2, "Ani")};
    open();
    processEvents();
    auto* collection = find<platform::ui::CollectionView>("collectionView");
    const QSize wide = screen->sizeForItemAtIndexPath(collection, IndexPath{0, 0});
    EXPECT_EQ(wide, QSize(platform::Screen::main().width() - 32, 36));
    EXPECT_EQ(screen->sizeForItemAtIndexPath(collection, IndexPath{0, 1}).height(), 36);

    // Two rows of chips: the content's height and 4 points; the area adds its caption.
    const int content = collection->contentSize().height();
    ASSERT_GT(content, 36);
    EXPECT_EQ(screen->heightOfCollection(), content + 4);
    EXPECT_EQ(find<QWidget>("parentCollection")->height(), content + 4 + 33);
    screenshot("reports/customer_filter-long_name");

    tapChip(0);
    processEvents();
    EXPECT_EQ(screen->heightOfCollection(), 36);  // one row: a chip's height
    EXPECT_EQ(find<QWidget>("parentCollection")->height(), 69);
}

}  // namespace
