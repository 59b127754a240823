// The table entry forms as they lie on the phone: the expense form's sections, band and keyboard
// distance with its lines-and-totals row; the totals row of a converted or a deposit-less sales
// document; the payment form's header row; the other-info screen's shipping row; and the
// other-field sheet at rest, following a finger and closing.
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "ui/screens/transaction/table/sub_form_test_support.h"
#include "finger_on_sheet.h"
#include "table_form_host.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/other_infor_class.h"
#include "models/trans_item.h"
#include "models/trans_invoice.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "platform/ui/animation.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/cells/input_payment_cell.h"
#include "screens/transaction/table/cells/product_table_view_cell.h"
#include "screens/transaction/table/cells/ship_info_table_view_cell.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/table/create_expenses_view_model.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/table/other_field_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "utils/constants_font.h"
#include "utils/helpers.h"
#include "utils/uifont_ext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QJsonObject>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollEvent>
#include <QTest>

#include <cmath>

using testsupport::expectLaidOut;
using testsupport::frameIn;

namespace {

// The start-up lookups of the expense form, never answered: the form lies as its draft has it.
class SilentExpenseLookups : public CreateExpensesViewModel {
public:
    void getAccountWithType(qint64, qint64, qint64, const QString&, AccountsCompletion) const override {}
    void getTermResourceOnPage(qint64, const QString&, TermsCompletion) const override {}
    void getPaymentMethodResourceOnPage(qint64, const QString&, MethodsCompletion) const override {}
};

// The dashed outline a view is drawn with: the first outline of its layer.
platform::ui::ShapeLayer outlineOf(QWidget* view)
{
    const QList<platform::ui::ShapeLayer> shapes = platform::ui::Layer::of(view)->sublayers();
    return shapes.isEmpty() ? platform::ui::ShapeLayer{} : shapes.first();
}

// How far the top edge of a rounded outline starts in from its left: its corners' radius.
double outlineCornerRadius(const platform::ui::ShapeLayer& outline)
{
    const QRectF box = outline.path.boundingRect();
    double first = box.right();
    for (const QPolygonF& polygon : outline.path.toSubpathPolygons()) {
        for (const QPointF& point : polygon) {
            if (qAbs(point.y() - box.top()) < 1e-6)
                first = std::min(first, point.x());
        }
    }
    return first - box.left();
}

double textAlpha(QWidget* widget, QPalette::ColorRole role = QPalette::WindowText)
{
    return widget->palette().color(role).alphaF();
}

int textRgb(QWidget* widget, QPalette::ColorRole role = QPalette::WindowText)
{
    return int(widget->palette().color(role).rgb() & 0xFFFFFF);
}

std::shared_ptr<TransItem> expenseLine(int index)
{
    auto line = std::make_shared<TransItem>();
    line->itemID = 60 + index;
    line->itemName = QStringLiteral("Beban %1").arg(index);
    line->amount = 100000 * index;
    line->QTY = 1;
    return line;
}

class TableFormsLaidOutTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    // The expense form on `draft`, pushed over a plain opener.
    CreateExpensesVC* openExpense(const std::shared_ptr<TRXExpense>& draft)
    {
        show(new platform::ui::ViewController, Container::Navigation);
        expenseForm = new CreateExpensesVC;
        expenseForm->setTransaction(draft);
        expenseForm->setViewModel(std::make_unique<SilentExpenseLookups>());
        navigationController()->pushViewController(expenseForm, false);
        processEvents();
        return expenseForm;
    }
    platform::ui::TableView* expenseTable() const { return expenseForm->tableview(); }
    ProductTableViewCell* expenseTotals()
    {
        const platform::ui::IndexPath path{1, int(expenseForm->transaction()->items.size())};
        expenseTable()->scrollToRow(path);
        processEvents();
        return dynamic_cast<ProductTableViewCell*>(expenseTable()->cellForRowAtIndexPath(path));
    }
    // The band's laid-out height with the table's content at vertical offset `y`; a negative one
    // is a pull down beyond the top, as the scroller reports it while the finger drags.
    int bandAt(int y)
    {
        expenseTable()->setContentOffset(QPoint(0, std::max(0, y)));
        if (y < 0) {
            QScrollEvent pull(QPointF(0, 0), QPointF(0, y), QScrollEvent::ScrollUpdated);
            QCoreApplication::sendEvent(expenseTable()->viewport(), &pull);
        }
        processEvents();
        return expenseForm->viewGreen()->isVisible() ? expenseForm->viewGreen()->height() : 0;
    }
    // Scrolled to the end: the gap between the last row of the lines and the add-other-info
    // footer of an other information without rows (its header and the lines' footer together).
    int gapAboveEmptyOtherInfo()
    {
        const int lines = expenseTable()->numberOfRowsInSection(1);
        testsupport::roomBelowLastRow(expenseTable());
        processEvents();
        QWidget* footer = expenseTable()->footerViewForSection(2);
        QWidget* last = expenseTable()->cellForRowAtIndexPath({1, lines - 1});
        if (!footer || !footer->isVisible() || !last)
            return -1;
        return frameIn(footer, expenseTable()).top() - (frameIn(last, expenseTable()).bottom() + 1);
    }
    // Scrolled to the end: how far below the content's top the add-other-info footer ends.
    int contentEnd()
    {
        testsupport::roomBelowLastRow(expenseTable());
        processEvents();
        QWidget* footer = expenseTable()->footerViewForSection(2);
        return footer ? frameIn(footer, expenseTable()).bottom() + 1 + expenseTable()->contentOffset().y() : -1;
    }
    int emptyOtherInfoFooter()
    {
        QWidget* footer = expenseTable()->footerViewForSection(2);
        return footer && footer->isVisible() ? footer->height() : -1;
    }

    QPointer<CreateExpensesVC> expenseForm;
};

}  // namespace

// The expense form: no header or footer around its header row, the lines' header 56 high with no
// footer, the other information's header 56 high while it has rows (none without) and its footer
// 48 high; the band behind the top 100 high at rest, 140 when pulled down by 40 and gone from 100
// points of scroll; the keyboard kept 40 points below the focused field without a toolbar; the
// totals row's dashed select area as wide as the screen less 32, corners of 8 in 0x005FBF, 8-point
// dashes 4 apart of a 1-point line; an entered withholding of 0 in 0x777777 at half strength.
TEST_F(TableFormsLaidOutTest, NumbersOnTheLaidOutExpenseForm)
{
    atEachPhoneSize([&](const QSize& phone) {
        auto edited = std::make_shared<TRXExpense>();
        edited->transactionNo = QStringLiteral("EXP/00012");
        edited->memo = QStringLiteral("Listrik kantor");
        for (int i = 1; i <= 12; ++i)
            edited->items << expenseLine(i);
        openExpense(edited);
        ASSERT_FALSE(expenseForm->arrayTitleOfOtherInfo().isEmpty());
        ProductTableViewCell* totals = expenseTotals();
        ASSERT_TRUE(totals);
        const platform::ui::ShapeLayer outline = outlineOf(totals->selectProductView);
        const auto& keyboard = platform::ui::KeyboardManager::shared();
        expectLaidOut({
            {"header row's section header", 0, [&] { return testsupport::laidOutHeaderHeight(expenseTable(), 0); }},
            {"header row's section footer", 0, [&] { return testsupport::laidOutFooterHeight(expenseTable(), 0); }},
            {"lines header", 56, [&] { return testsupport::laidOutHeaderHeight(expenseTable(), 1); }},
            {"lines' section footer", 0, [&] { return testsupport::laidOutFooterHeight(expenseTable(), 1); }},
            {"other information's header", 56, [&] { return testsupport::laidOutHeaderHeight(expenseTable(), 2); }},
            {"add-other-info footer", 48, [&] { return testsupport::laidOutFooterHeight(expenseTable(), 2); }},
            {"keyboard distance", 40, [&] { return keyboard.keyboardDistanceFromTextField(); }},
            {"keyboard toolbar", 0, [&] { return keyboard.enableAutoToolbar() ? 1 : 0; }},
            {"select area outline width", phone.width() - 32, [&] {
                 return outline.path.boundingRect().width() + outline.lineWidth;
             }},
            {"select area laid out as wide", phone.width() - 32, [&] { return totals->selectProductView->width(); }},
            {"select area outline corner radius", 8, [&] { return outlineCornerRadius(outline); }},
            {"select area outline colour", 0x005FBF, [&] { return outline.strokeColor.value_or(Qt::black).rgb() & 0xFFFFFF; }},
            {"select area outline line width", 1, [&] { return outline.lineWidth; }},
            {"select area outline dash", 8, [&] { return outline.lineDashPattern.value(0, -1); }},
            {"select area outline gap", 4, [&] { return outline.lineDashPattern.value(1, -1); }},
            {"withholding of 0: colour", 0x777777, [&] { return textRgb(totals->withHoldingValueLabel); }},
            {"withholding of 0: opacity", 0.5, [&] { return textAlpha(totals->withHoldingValueLabel); }},
        }, 0.01);
        // The band, measured at rest, pulled down and scrolled away.
        expectLaidOut({
            {"band at rest", 100, [&] { return bandAt(0); }},
            {"band scrolled by 60", 40, [&] { return bandAt(60); }},
            {"band pulled down by 40", 140, [&] { return bandAt(-40); }},
            {"band scrolled by 100", 0, [&] { return bandAt(100); }},
        });
        // The tour's hooks: the content's height is where the add-other-info footer ends, and a
        // scroll to 120 puts the header row 120 above the table's top.
        expectLaidOut({
            {"content height for the tour", contentEnd(), [&] { return expenseForm->getContentSizeHeight(); }},
            {"tour scroll to 120", -120, [&] {
                 expenseForm->scrollTableTo(120);
                 processEvents();
                 QWidget* header = expenseTable()->cellForRowAtIndexPath({0, 0});
                 return header ? frameIn(header, expenseTable()).top() : 0;
             }},
        });
        close();

        // A withholding entered shows at full strength; a new expense has no other-info header.
        auto fresh = std::make_shared<TRXExpense>();
        fresh->items << expenseLine(1);
        fresh->withholdingAmount = 2;
        openExpense(fresh);
        ProductTableViewCell* freshTotals = expenseTotals();
        ASSERT_TRUE(freshTotals);
        expectLaidOut({
            {"other information's header without rows", 0, [&] { return gapAboveEmptyOtherInfo(); }},
            {"add-other-info footer without rows", 48, [&] { return emptyOtherInfoFooter(); }},
            {"withholding entered: opacity", 1, [&] { return textAlpha(freshTotals->withHoldingValueLabel); }},
        }, 0.01);
        close();
    });
}

// The totals row of a sales invoice converted from an order, in a deposit-less company: the
// totals start 8 points under the last line row, the deposit title in 0x777777 at full strength,
// a discount of 0 at half strength and one of 0.5 percent at full strength.
TEST_F(TableFormsLaidOutTest, NumbersOnTheLaidOutTotalsRow)
{
    atEachPhoneSize([&](const QSize&) {
        testsupport::signInAs({QStringLiteral("owner")},
                              testsupport::companyWith(true, true, QJsonObject{{"deposit_sale", false}}));
        auto converted = std::make_shared<TRXInvoiceSales>();
        converted->variantType = 0;
        converted->orderOrigin = testsupport::document(2, 77);
        converted->items = {testsupport::productLine(2, 500000)};
        converted->isShowMoreAmount = true;
        converted->isShowDeposit = true;
        converted->isShowDiscount = true;
        auto discounted = std::make_shared<TRXInvoiceSales>(*converted);
        discounted->discount = 0.5;
        discounted->withholding = 2;
        QList<std::shared_ptr<TRXInvoiceSales>> drafts{converted, discounted};
        testsupport::TableFormHost host(2, [&](platform::ui::TableView* table, const platform::ui::IndexPath& path) {
            auto* row = table->dequeueCell<ProductTableViewCell>(path);
            row->reloadSalesData(drafts.at(path.row));
            return row;
        });
        auto* table = show(host.makeTable<ProductTableViewCell>());
        processEvents();
        auto row = [&](int index) {
            table->scrollToRow({0, index});
            processEvents();
            return dynamic_cast<ProductTableViewCell*>(table->cellForRowAtIndexPath({0, index}));
        };
        ASSERT_TRUE(row(0));
        ASSERT_TRUE(row(1));
        expectLaidOut({
            {"totals under the last line row", 8, [&] {
                 ProductTableViewCell* cell = row(0);
                 return frameIn(cell->subTotalTitleLabel->parentWidget(), cell).top();
             }},
            {"deposit title colour", 0x777777, [&] { return textRgb(row(0)->depositTitleLabel); }},
            {"deposit title opacity", 1, [&] { return textAlpha(row(0)->depositTitleLabel); }},
            {"discount of 0: colour", 0x777777, [&] { return textRgb(row(0)->discountValueLabel); }},
            {"discount of 0: opacity", 0.5, [&] { return textAlpha(row(0)->discountValueLabel); }},
            {"discount of 0.5 percent: opacity", 1, [&] { return textAlpha(row(1)->discountValueLabel); }},
            {"deposit value colour", 0x777777, [&] { return textRgb(row(0)->depositValueLabel); }},
            {"deposit of 0: opacity", 0.5, [&] { return textAlpha(row(0)->depositValueLabel); }},
            {"withholding of 0: colour", 0x777777, [&] { return textRgb(row(0)->withHoldingValueLabel); }},
            {"withholding of 0: opacity", 0.5, [&] { return textAlpha(row(0)->withHoldingValueLabel); }},
            {"withholding entered: opacity", 1, [&] { return textAlpha(row(1)->withHoldingValueLabel); }},
        }, 0.01);
        close();
    });
}

// The payment form's header row: the number's prompt in white at 0x80 of 0xFF, the contact's box
// framed by a 1-point line in 0x84B4C0.
TEST_F(TableFormsLaidOutTest, NumbersOnTheLaidOutPaymentHeader)
{
    atEachPhoneSize([&](const QSize&) {
        auto draft = std::make_shared<TRXPayment>();
        draft->paymentType = 0;
        draft->type = 2;
        draft->transactionToPayNo = QStringLiteral("10023");
        draft->person = testsupport::contact(201, QStringLiteral("Siti Rahma"));
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new CreateSalesReceiveViewController;
        form->transaction = draft;
        form->setViewModel(std::make_unique<formtest::FakeCreateFormViewModel>());
        navigationController()->pushViewController(form, false);
        advance(platform::ui::Window::kTransitionMs);
        auto* header = dynamic_cast<InputPaymentCell*>(form->tableview()->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(header);
        const QColor prompt = header->transactionNoTextfield->palette().color(QPalette::PlaceholderText);
        expectLaidOut({
            {"number prompt colour", 0xFFFFFF, [&] { return int(prompt.rgb() & 0xFFFFFF); }},
            {"number prompt alpha of 255", 0x80, [&] { return prompt.alpha(); }},
            {"contact box border width", 1, [&] { return testsupport::borderWidthOf(header->customerView); }},
            {"contact box border colour", 0x84B4C0, [&] {
                 return int(testsupport::paintedTopEdgeColor(header->customerView).rgb() & 0xFFFFFF);
             }},
            {"contact box painted border width", 1, [&] { return testsupport::paintedTopEdgeWidth(header->customerView); }},
        });
        close();
    });
}

namespace {

// A table form in miniature that opens the other-info screen on a sales draft's record.
class ShippingHost : public platform::ui::ViewController, public OtherInfoViewControllerDelegate {
public:
    void changed(const std::shared_ptr<OtherInforClass>&) override {}
};

class ShippingRowLaidOutTest : public subformtest::SubFormTest<OtherInfoViewController> {
protected:
    ShipInfoTableViewCell* openWith(const QString& address, bool sameAsBilling)
    {
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false, {{"shipping_sale", true}}));
        host = new ShippingHost;
        show(host.data(), Container::Navigation);
        TRXInvoiceSales draft;
        draft.person = testsupport::contact(7, "PT Sinar");
        auto info = OtherInforClass::convertFromSales(draft);
        info->isShippingInfoActive = true;
        info->shippingAddress = address;
        info->billingAddress = address;
        info->isShippingAddressSameAsBilling = sameAsBilling;
        presented(Router::gotoOtherInfoSubForm(host, info, 1, false, host));
        return rowOf<ShipInfoTableViewCell>(subformtest::text("Options-ShippingInfo"));
    }
    int addressHeight(ShipInfoTableViewCell* row)
    {
        processEvents();
        return row ? row->shippingAddressTextview()->height() : -1;
    }
    // The rule: 10 points more than the text needs wrapped at the screen's width less 67 in the
    // 16-point regular face, made whole.
    static int ruleFor(const QString& text, int screenWidth)
    {
        const QFontMetricsF metrics(OtherInfoCellStyle::valueFont());
        const QRectF box = metrics.boundingRect(QRectF(0, 0, screenWidth - 67, 100000), Qt::TextWordWrap, text);
        return int(std::ceil(box.height() + 10));
    }

    QPointer<ShippingHost> host;
};

}  // namespace

// The shipping row: an empty address 24 high, one line 10 more than the line it needs, each further
// line one line more; the address in the 16-point face, in 0x212121 at full strength while it is
// its own and at half strength while it is the billing address.
TEST_F(ShippingRowLaidOutTest, NumbersOnTheLaidOutShippingRow)
{
    atEachPhoneSize([&](const QSize& phone) {
        const QString oneLine = QStringLiteral("Jl. Asia Afrika 8");
        const QString twoLines = QStringLiteral("Jl. Asia Afrika 8\nBandung");
        const QString threeLines = QStringLiteral("Jl. Asia Afrika 8\nBandung\nJawa Barat");
        const QString longLine = QStringLiteral("Jl. Jenderal Sudirman Kav. 52-53, Senayan, Kebayoran Baru");
        const double lineHeight = QFontMetricsF(OtherInfoCellStyle::valueFont()).lineSpacing();
        ShipInfoTableViewCell* row = openWith(QString(), false);
        ASSERT_TRUE(row);
        expectLaidOut({{"empty address", 24, [&] { return addressHeight(row); }}});
        close();
        row = openWith(oneLine, false);
        ASSERT_TRUE(row);
        const int one = addressHeight(row);
        expectLaidOut({
            {"one-line address", ruleFor(oneLine, phone.width()), [&] { return addressHeight(row); }},
            {"one-line address: 10 more than its line", std::ceil(lineHeight + 10), [&] { return addressHeight(row); }},
            {"address face size", 16, [&] { return testsupport::fontSizeOf(row->shippingAddressTextview()); }},
            {"own address colour", 0x212121, [&] { return textRgb(row->shippingAddressTextview(), QPalette::Text); }},
            {"own address opacity", 1, [&] { return textAlpha(row->shippingAddressTextview(), QPalette::Text); }},
        }, 0.01);
        // The face: the body text's "SFProText-Regular" as the kit draws it.
        const QFontInfo face(row->shippingAddressTextview()->font());
        const QFontInfo body(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16));
        EXPECT_EQ(face.family(), body.family());
        EXPECT_EQ(face.weight(), body.weight());
        EXPECT_FALSE(face.italic());
        close();
        row = openWith(longLine, false);
        ASSERT_TRUE(row);
        expectLaidOut({
            {"long address wrapped at the screen's width less 67", ruleFor(longLine, phone.width()),
             [&] { return addressHeight(row); }},
        });
        close();
        row = openWith(twoLines, false);
        ASSERT_TRUE(row);
        const int two = addressHeight(row);
        close();
        row = openWith(threeLines, true);
        ASSERT_TRUE(row);
        const int three = addressHeight(row);
        expectLaidOut({
            {"a second line adds one line", lineHeight, [&] { return two - one; }},
            {"a third line adds one more", lineHeight, [&] { return three - two; }},
            {"billing address colour", 0x212121, [&] { return textRgb(row->shippingAddressTextview(), QPalette::Text); }},
            {"billing address opacity", 0.5, [&] { return textAlpha(row->shippingAddressTextview(), QPalette::Text); }},
        }, 1.0);
        close();
    });
}

namespace {

class SheetOpener : public platform::ui::ViewController, public OtherFieldViewControllerDelegate {
public:
    void selectedOtherField(const QString&) override {}
};

class OtherFieldSheetLaidOutTest : public testsupport::ScreenTest {
protected:
    OtherFieldViewController* open()
    {
        testsupport::signInAs({"owner"}, testsupport::companyWith(true, true, {{"deposit_sale", true}, {"discount_sale", true}}));
        opener = new SheetOpener;
        show(opener.data());
        Router::gotoOtherField(opener, 1, 0, false, opener);
        advance(platform::ui::Window::kTransitionMs + 600);
        return dynamic_cast<OtherFieldViewController*>(opener->presentedViewController());
    }
    // The sheet's bottom edge above the window's bottom edge (negative: below it).
    int bottomOffset(OtherFieldViewController* sheet) const
    {
        QWidget* panel = sheet->mainView();
        return window()->height() - (frameIn(panel, window()).bottom() + 1);
    }
    // A finger on the sheet moved down by `dy` points, still down.
    void fingerDown(OtherFieldViewController* sheet, int dy)
    {
        releaseAt = sheettest::fingerDown(sheet->mainView(), dy, [this](int ms) { advance(ms); });
    }

    QPointer<SheetOpener> opener;
    QPoint releaseAt;
};

}  // namespace

// The other-field sheet: 10 points below the bottom edge at rest over a backdrop of 0.6, 10 points
// below the finger while dragged (a drag down by 100 puts it 110 below), and 260 below the edge
// at the end of its closing slide, the backdrop faded out.
TEST_F(OtherFieldSheetLaidOutTest, NumbersOnTheLaidOutOtherFieldSheet)
{
    atEachPhoneSize([&](const QSize&) {
        OtherFieldViewController* sheet = open();
        ASSERT_TRUE(sheet);
        expectLaidOut({
            {"sheet at rest", -10, [&] { return bottomOffset(sheet); }},
            {"backdrop at rest", 0.6, [&] { return platform::ui::Animation::opacity(sheet->cancelView()); }},
        }, 0.01);
        fingerDown(sheet, 100);
        expectLaidOut({{"sheet under a finger 100 down", -110, [&] { return bottomOffset(sheet); }}}, 1);
        QTest::mouseRelease(sheet->mainView(), Qt::LeftButton, {}, releaseAt);
        advance(400);
        expectLaidOut({{"sheet back at rest", -10, [&] { return bottomOffset(sheet); }}}, 0.01);
        const int upperLimit = window()->height() - int(Helpers::getTopPadding()) - 240;
        fingerDown(sheet, -100);
        expectLaidOut({{"sheet under a finger 100 up", 90, [&] { return bottomOffset(sheet); }}}, 1);
        QTest::mouseRelease(sheet->mainView(), Qt::LeftButton, {}, releaseAt);
        advance(400);
        fingerDown(sheet, -(upperLimit + 20));
        advance(300);
        expectLaidOut({{"sheet dragged up past the screen less the top inset less 240, held", -10,
                        [&] { return bottomOffset(sheet); }}}, 1);
        QTest::mouseRelease(sheet->mainView(), Qt::LeftButton, {}, releaseAt);
        advance(400);
        sheet->closeAppAction();
        advance(499);
        ASSERT_EQ(opener->presentedViewController(), sheet);
        expectLaidOut({
            {"sheet at the end of closing", -260, [&] { return bottomOffset(sheet); }},
            {"backdrop at the end of closing", 0, [&] { return platform::ui::Animation::opacity(sheet->cancelView()); }},
        }, 1);
        advance(1 + platform::ui::Window::kTransitionMs);
        close();
    });
}
