// The table forms' other-field sheet opened through the router: the fields offered by family,
// variant, origin, roles and company settings, the answer after the sheet has gone, the close
// action, the drag by a finger (169 points springs back, 170 closes), and the footer view.
#include "screens/transaction/table/other_field_view_controller.h"

#include "components/lk_label.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/footer_add_other_view.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "finger_on_sheet.h"

#include <QJsonObject>
#include <QPushButton>
#include <QTest>

namespace {

// The family goes to the router as its second argument, ahead of the variant. The cases below pair
// the two, since neither alone decides which rows are offered.
constexpr qint64 kPurchases = 0;
constexpr qint64 kSales = 1;
constexpr qint64 kInvoice = 0;
constexpr qint64 kOrder = 1;
constexpr qint64 kQuote = 2;

// Plays the table form: it presents the sheet and is also its delegate, so one object shows both
// whether a sheet is up and which titles came back. Titles are appended, so a choice reported
// twice would show as two entries.
class OpenerForm : public platform::ui::ViewController, public OtherFieldViewControllerDelegate {
public:
    QStringList chosen;
    void selectedOtherField(const QString& title) override { chosen << title; }
};

class OtherFieldViewControllerTest : public testsupport::ScreenTest {
protected:
    // Opens a sheet over a form that is built on the first call and then reused within the test. A
    // caller that opens several sheets must let each one go before calling again. The clock runs
    // 600 ms past the window transition, so the sheet is handed over after its opening animation.
    OtherFieldViewController* open(qint64 family, qint64 variant, bool convert)
    {
        if (!form_) {
            form_ = new OpenerForm;
            show(form_.data());
        }
        Router::gotoOtherField(form_, family, variant, convert, form_);
        advance(platform::ui::Window::kTransitionMs + 600);
        // The cast gives null both when nothing is presented and when some other controller is.
        // EXPECT records the failure without stopping, so callers assert the pointer before they
        // use it.
        auto* sheet = dynamic_cast<OtherFieldViewController*>(form_->presentedViewController());
        EXPECT_TRUE(sheet);
        return sheet;
    }
    static QString offered(OtherFieldViewController* sheet)
    {
        QStringList rows;
        // Each row is judged by its own hidden flag, and this fixed order decides the order of the
        // names. With just the discount hidden the result is "depositView,withholdingView", which
        // the expected strings must match exactly.
        for (QWidget* row : {sheet->discountView(), sheet->depositView(), sheet->withholdingView()})
            if (!row->isHidden())
                rows << row->objectName();
        return rows.join(QLatin1Char(','));
    }
    // A finger on the sheet dragging it down by `dy` points and letting go; each event at its
    // own moment of the test clock.
    void dragDown(OtherFieldViewController* sheet, int dy)
    {
        // The helper returns the point where the finger ended, so the release lands at the end of
        // the drag and not at a default position.
        const QPoint released = sheettest::fingerDown(sheet->mainView(), dy, [this](int ms) { advance(ms); });
        QTest::mouseRelease(sheet->mainView(), Qt::LeftButton, {}, released);
    }

    QPointer<OpenerForm> form_;
};

}  // namespace

TEST_F(OtherFieldViewControllerTest, OffersWhatFamilyVariantRolesAndCompanyAllow)
{
    struct Case {
        const char* name;
        QStringList roles;
        QJsonObject company;
        qint64 family, variant;
        bool convert;
        const char* rows;
    } cases[] = {
        {"purchase order: no withholding", {"owner"}, {{"discount_purchase", true}, {"deposit_purchase", true}},
         kPurchases, kOrder, false, "discountView,depositView"},
        {"purchase order for an order-and-quote buyer without the deposit right",
         {"purchase_order_quote"}, {{"discount_purchase", true}, {"deposit_purchase", true}}, kPurchases, kOrder, false,
         "discountView"},
        {"sales invoice converted from an order: no discount", {"owner"}, {{"discount_sale", true}, {"deposit_sale", true}},
         kSales, kInvoice, true, "depositView,withholdingView"},
        {"sales quote: the discount always, never withholding", {"owner"}, {{"discount_sale", false}}, kSales, kQuote,
         false, "discountView"},
        {"sales invoice for a plain seller: no deposit", {"sales"}, {{"discount_sale", false}, {"deposit_sale", true}},
         kSales, kInvoice, false, "withholdingView"},
    };
    for (const Case& c : cases) {
        // Signing in comes before opening, so the sheet is built under the roles and settings of
        // its own case.
        testsupport::signInAs(c.roles, testsupport::companyWith(true, true, c.company));
        auto* sheet = open(c.family, c.variant, c.convert);
        ASSERT_TRUE(sheet) << c.name;
        EXPECT_EQ(offered(sheet), QLatin1String(c.rows)) << c.name;
        if (c.family == kPurchases && c.roles == QStringList{"owner"})
            screenshot(QStringLiteral("transaction/table/other_field_view_controller-purchase_order"));
        sheet->closeAppAction();
        // The cases share one form, so the clock has to pass the closing time here; otherwise the
        // next open could still find the old sheet presented.
        advance(500 + platform::ui::Window::kTransitionMs);
    }
    EXPECT_TRUE(form_->chosen.isEmpty());
}

TEST_F(OtherFieldViewControllerTest, TheChoiceReachesTheFormOnlyOnceTheSheetHasGone)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(true, true, {{"deposit_sale", true}, {"discount_sale", true}}));
    auto* sheet = open(kSales, kInvoice, false);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->otherFieldTitleLabel()->text(), QStringLiteral("Add other field"));
    screenshot(QStringLiteral("transaction/table/other_field_view_controller-sales_invoice"));
    QTest::mouseClick(sheet->depositButton(), Qt::LeftButton);
    // Zero milliseconds gives the sheet no time to leave, so an answer sent straight from the
    // click would already show in the next check.
    advance(0);
    EXPECT_TRUE(form_->chosen.isEmpty());
    advance(300 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(form_->chosen, (QStringList{"Deposit"}));
    EXPECT_EQ(form_->presentedViewController(), nullptr);
}

TEST_F(OtherFieldViewControllerTest, DraggingDown170PointsClosesWithoutAChoice)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(true, true, {{"deposit_purchase", true}}));
    auto* sheet = open(kPurchases, kInvoice, false);
    ASSERT_TRUE(sheet);
    // The resting position is measured, not assumed, so the spring-back check holds whatever the
    // window size.
    const int rest = sheet->mainView()->y();

    dragDown(sheet, 169);
    advance(400);
    EXPECT_EQ(sheet->mainView()->y(), rest);
    EXPECT_EQ(form_->presentedViewController(), sheet);

    // One point more than the drag that sprang back, on the same sheet, which pins the limit
    // between 169 and 170.
    dragDown(sheet, 170);
    advance(200 + platform::ui::Window::kTransitionMs);
    EXPECT_EQ(form_->presentedViewController(), nullptr);
    EXPECT_TRUE(form_->chosen.isEmpty());
}

TEST_F(OtherFieldViewControllerTest, FooterAsksOnlyADelegateThatAddsFields)
{
    struct Adder : FooterAddOtherViewDelegate {
        int asked = 0;
        void addOther() override { ++asked; }
    } adder;
    // Overrides nothing, so it relies on addOther having a default body in the delegate type.
    struct Silent : FooterAddOtherViewDelegate {
    } silent;
    auto* footer = show(BaseView::create<FooterAddOtherView>());
    footer->titleLabel->setText(QStringLiteral("+ Add other field"));
    processEvents();
    auto* button = find<QPushButton>(QStringLiteral("addOtherButton"));
    QTest::mouseClick(button, Qt::LeftButton);  // without a delegate
    footer->setDelegate(&silent);
    QTest::mouseClick(button, Qt::LeftButton);
    footer->setDelegate(&adder);
    QTest::mouseClick(button, Qt::LeftButton);
    // Three clicks were made, but just the last had a delegate that counts, so the total is 1.
    EXPECT_EQ(adder.asked, 1);
    testsupport::saveScreenshot(footer, QStringLiteral("transaction/table/footer_add_other_view"));
}
