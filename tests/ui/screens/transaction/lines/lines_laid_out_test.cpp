// The line pickers, the amount sheets and the line editors as they lie on the phone, at both phone
// shapes (each with its own safe areas): the header bars, the search's cancel button, the group
// headers, the stock colours of the rows, where the sheets rest, hide and follow a drag, the
// editors' bottom bar, ground and cards, the growing descriptions and the quantity field's width.
// Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "lines_test_support.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "platform/screen.h"
#include "platform/secure_store.h"
#include "platform/ui/animation.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/transaction/lines/cells/edit_expenses_account_cell.h"
#include "screens/transaction/lines/cells/edit_product_table_view_cell.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "session/realm_util.h"
#include "utils/constants_font.h"
#include "utils/helpers.h"
#include "utils/uifont_ext.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace linestest;
using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::LaidOutNumber;
using testsupport::phoneName;

namespace {

const QColor kDark(0x21, 0x21, 0x21);
const QColor kGrey(0x77, 0x77, 0x77);
const QColor kSystemRed(0xFF, 0x3B, 0x30);
const QColor kCardBorder(0xE2, 0xE2, 0xE2);
const QColor kEditorGround(0xE5, 0xE5, 0xE5);

// The safe areas of each phone shape: a 20-point status bar and no bottom area on the shorter
// one, the notch's 44 and the home bar's 34 on the taller one.
QMargins safeAreaOf(const QSize& phone)
{
    return phone.height() >= 812 ? QMargins(0, 44, 0, 34) : QMargins(0, 20, 0, 0);
}

// The colour a label's text is painted in: its darkest painted pixel (the full stems of the
// glyphs over the light ground).
QColor paintedInk(QWidget* label)
{
    QImage image = label->grab().toImage();
    QColor darkest;
    int lowest = 3 * 256;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int sum = c.red() + c.green() + c.blue();
            if (sum < lowest) {
                lowest = sum;
                darkest = c;
            }
        }
    return darkest;
}

// 1 when `label`'s text is painted in `colour` (within a step of rounding).
double inkIs(QWidget* label, const QColor& colour)
{
    const QColor ink = paintedInk(label);
    return std::abs(ink.red() - colour.red()) <= 2 && std::abs(ink.green() - colour.green()) <= 2 &&
                   std::abs(ink.blue() - colour.blue()) <= 2
               ? 1
               : 0;
}

// The colour painted at the bottom middle of `widget` (its ground below whatever it holds).
QColor paintedGround(QWidget* widget)
{
    QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() - 2);
}

QFont bodyFont()
{
    return UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
}

class LinesLaidOut : public LinesScreenTest {
protected:
    void SetUp() override
    {
        LinesScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.lines.laid.out"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
    }
    void TearDown() override
    {
        SelectEditProductViewController::setPickerOpener({});
        EditExpensesItemViewController::setPickerOpener({});
        LinesScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    // A new window of `phone` with its safe areas and a plain screen to present over.
    void startAt(const QSize& phone)
    {
        startOverAt(phone);
        platform::Screen::main().setSafeAreaInsets(safeAreaOf(phone));
        root = new platform::ui::ViewController;
        show(root);
    }

    void presentOverRoot(platform::ui::ViewController* screen)
    {
        screen->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
        root->presentViewController(screen, false);
        advance(platform::ui::Window::kTransitionMs);
    }

    // The picker's header bar, the search's cancel button (collapsed, then shown with text) and
    // the 40-point group headers as wide as the list; footers of a tenth of a point take no pixel.
    QList<LaidOutNumber> pickerNumbers(const QSize& phone)
    {
        auto* header = find<QWidget>("headerView");
        auto* table = find<platform::ui::TableView>("tableView");
        const int top = safeAreaOf(phone).top();
        return {
            {"header height: the top inset + 44", top + 44, [header] { return header->height(); }},
            {"cancel button collapsed without text", 0, [this] { return find<QPushButton>("cancelButton")->width(); }},
            {"group header height", 40, [table] { return testsupport::laidOutHeaderHeight(table, 0); }},
            {"second group header height", 40, [table] { return testsupport::laidOutHeaderHeight(table, 1); }},
            {"group header as wide as the list", 0, [table] {
                 auto* header = table->findChildren<QWidget*>(QStringLiteral("sectionHeader")).value(0);
                 return header ? table->viewport()->width() - header->width() : -1;
             }},
            {"group footer (0.1 point) takes no pixel", 0, [table] { return testsupport::laidOutFooterHeight(table, 0); }},
        };
    }

    void typeSearch(const QString& text)
    {
        auto* field = find<QLineEdit>("searchTextfield");
        field->setFocus();
        QTest::keyClicks(field, text);
        processEvents();
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

// The line picker of the entry form, in product and in expense mode.
TEST_F(LinesLaidOut, NumbersOnTheLinePicker)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        for (const bool expenses : {false, true}) {
            SCOPED_TRACE(expenses ? "expense mode" : "product mode");
            startAt(phone);
            calls = std::make_shared<Calls>();
            auto* picker = new SelectProductListController;
            picker->setViewModel(std::make_unique<FakeLinesViewModel>(calls));
            picker->setIsExpenses(expenses);
            presentOverRoot(picker);
            if (expenses) {
                ASSERT_EQ(calls->accounts.size(), 1);
                calls->accounts[0].completion({account(1, "Listrik", "Utilities"), account(2, "Tiket", "Travel")}, 1,
                                              std::nullopt);
            } else {
                ASSERT_EQ(calls->products.size(), 1);
                calls->products[0].completion(products({"Apel", "Beras"}), 1, std::nullopt);
            }
            processEvents();
            testsupport::expectLaidOut(pickerNumbers(phone));
            typeSearch("a");
            testsupport::expectLaidOut({
                {"cancel button shown with text", 80, [this] { return find<QPushButton>("cancelButton")->width(); }},
            });
        }
    }
}

// The classic line picker of the line editors: as the line picker, and its product rows' stock
// texts: the title grey and the value dark, both in the system red when out of stock.
TEST_F(LinesLaidOut, NumbersOnTheClassicLinePicker)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        startAt(phone);
        auto* picker = new SelectProductionListViewController;
        picker->setViewModel(std::make_unique<FakeLinesViewModel>(calls = std::make_shared<Calls>()));
        presentOverRoot(picker);
        ASSERT_EQ(calls->products.size(), 1);
        calls->products[0].completion({product(1, "Kopi", 5), product(2, "Teh", -1)}, 0, std::nullopt);
        processEvents();
        auto* table = find<platform::ui::TableView>("tableView");
        const auto rowAt = [table](int section) {
            table->scrollToRow(IndexPath::forRow(0, section));
            return qobject_cast<ProductListItemTableCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(0, section)));
        };
        ASSERT_TRUE(rowAt(0));
        ASSERT_TRUE(rowAt(1));
        QList<LaidOutNumber> rows = pickerNumbers(phone);
        rows += {
            {"stock title grey 777777", 1, [&] { return inkIs(rowAt(0)->stockTitleLabel(), kGrey); }},
            {"stock value dark 212121", 1, [&] { return inkIs(rowAt(0)->stockValueLabel(), kDark); }},
            {"out-of-stock title in the system red", 1, [&] { return inkIs(rowAt(1)->stockTitleLabel(), kSystemRed); }},
            {"out-of-stock value in the system red", 1, [&] { return inkIs(rowAt(1)->stockValueLabel(), kSystemRed); }},
        };
        testsupport::expectLaidOut(rows);
        typeSearch("zz");
        ASSERT_EQ(calls->products.size(), 2);
        calls->products[1].completion({}, 0, std::nullopt);
        processEvents();
        // The no-result view of an empty search lies over the list's whole area.
        const auto noResult = [picker] { return picker->findChild<LKEmptyView*>(); };
        const auto apart = [table, noResult](auto edge) {
            LKEmptyView* view = noResult();
            return view && view->isVisible() ? std::abs(edge(frameIn(view)) - edge(frameIn(table))) : -1;
        };
        testsupport::expectLaidOut({
            {"cancel button shown with text", 80, [this] { return find<QPushButton>("cancelButton")->width(); }},
            {"no-result view's top on the list's", 0, [&] { return apart([](const QRect& r) { return r.top(); }); }},
            {"no-result view's bottom on the list's", 0, [&] { return apart([](const QRect& r) { return r.bottom(); }); }},
            {"no-result view as wide as the list", 0, [&] { return apart([](const QRect& r) { return r.width(); }); }},
        });
    }
}

// The discount, deposit and payment amount sheets: out of sight at their hidden offsets before
// they slide in, at rest 10 points below the screen's bottom edge over a backdrop at 0.6, dragged
// 50 points down 60 below it and back at rest when released; pulled up, they follow the finger up
// to the screen's height less the top inset less their margin, and spring back beyond it.
TEST_F(LinesLaidOut, NumbersOnTheAmountSheets)
{
    struct Case {
        const char* name;
        std::function<AmountSheetController*()> make;
        int hidden;
        int upperMargin;  // pulled up beyond the screen's height less the top inset less this, it springs back
        int returnMs;
    };
    const Case cases[] = {
        {"discount", [] {
             auto* sheet = new DiscountController;
             sheet->setItem(TransMoreAmountObject(ValueDataType::percent));
             return static_cast<AmountSheetController*>(sheet);
         },
         260, 240, 300},
        {"deposit", [] {
             auto* sheet = new DepositController;
             sheet->setItem(TransMoreAmountObject(ValueDataType::percent));
             return static_cast<AmountSheetController*>(sheet);
         },
         200, 190, 300},
        {"payment amount", [] { return static_cast<AmountSheetController*>(new PaymentAmountViewController); }, 260, 240, 400},
    };
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            startAt(phone);
            AmountSheetController* sheet = c.make();
            sheet->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
            root->presentViewController(sheet, false);
            processEvents();
            QWidget* panel = sheet->vMain();
            QWidget* backdrop = sheet->vCancel();
            const auto belowEdge = [this, panel] { return frameIn(panel).bottom() + 1 - window()->height(); };
            testsupport::expectLaidOut({
                {"hidden: the bottom edge below the screen's", c.hidden, belowEdge},
            });
            advance(sheet->sheetStyle().openMs + 50);
            testsupport::expectLaidOut({
                {"at rest: the bottom edge below the screen's", 10, belowEdge},
                {"backdrop alpha", 0.6, [backdrop] { return platform::ui::Animation::opacity(backdrop); }},
                {"backdrop over the whole screen", 0, [this, backdrop] {
                     return window()->width() * window()->height() - backdrop->width() * backdrop->height();
                 }},
            });
            sheet->setPanEnabled(true);
            sheet->gestureMove(50, false);
            testsupport::expectLaidOut({
                {"dragged 50 down: the bottom edge below the screen's", 60, belowEdge},
            });
            sheet->gestureMove(50, true);
            advance(c.returnMs);
            testsupport::expectLaidOut({
                {"released: back at rest", 10, belowEdge},
            });
            const int highest = phone.height() - safeAreaOf(phone).top() - c.upperMargin;
            sheet->gestureMove(-highest, false);
            testsupport::expectLaidOut({
                {"pulled up to the limit: follows the finger", 10 - highest, belowEdge},
            });
            sheet->gestureMove(-highest - 1, false);
            advance(300);
            testsupport::expectLaidOut({
                {"pulled up beyond the limit: springs back to rest", 10, belowEdge},
            });
        }
    }
}

// The line editors' header bar, bottom bar (65 points above a bottom safe area, else 48) and
// grey ground, sections without header or footer pixels.
QList<LaidOutNumber> editorNumbers(const QSize& phone, const QString& barName, platform::ui::TableView* table)
{
    QWidget* header = table->window()->findChild<QWidget*>(QStringLiteral("headerView"));
    QWidget* bar = table->window()->findChild<QWidget*>(barName);
    const int top = safeAreaOf(phone).top();
    return {
        {"header height: the top inset + 44", top + 44, [header] { return header ? header->height() : -1; }},
        {"bottom bar height", safeAreaOf(phone).bottom() > 0 ? 65 : 48, [bar] { return bar ? bar->height() : -1; }},
        {"ground E5E5E5 below the rows", 1, [table] { return paintedGround(table->viewport()) == kEditorGround; }},
        {"section header (0.1 point) takes no pixel", 0, [table] { return testsupport::laidOutHeaderHeight(table, 0); }},
        {"section footer (0.1 point) takes no pixel", 0, [table] { return testsupport::laidOutFooterHeight(table, 0); }},
    };
}

// A line row's card, framed 2 points wide in E2E2E2.
QList<LaidOutNumber> cardNumbers(QWidget* row)
{
    QWidget* card = testsupport::findIn<QWidget>(row, QStringLiteral("mainView"));
    return {
        {"card frame painted E2E2E2", 1, [card] { return testsupport::paintedTopEdgeColor(card) == kCardBorder; }},
        {"card frame 2 wide", 2, [card] { return testsupport::paintedTopEdgeWidth(card); }},
    };
}

// The description of a row: 42 points empty, 23 plus its text's height at its width in the
// 16-point body face with text, and the row as much higher.
QList<LaidOutNumber> descriptionNumbers(const std::function<QWidget*()>& row)
{
    auto* description = testsupport::findIn<QPlainTextEdit>(row(), QStringLiteral("descriptionTextview"));
    QList<LaidOutNumber> rows{
        {"empty description height", 42, [description] { return description->height(); }},
        {"description face", 16, [description] { return testsupport::fontSizeOf(description); }},
    };
    testsupport::expectLaidOut(rows);
    const int emptyRow = row()->height();
    const QString text = QStringLiteral("Giling halus, kirim dalam dua karung besar\nbaris kedua\nbaris ketiga");
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("Giling halus, kirim dalam dua karung besar"));
    for (const char* line : {"baris kedua", "baris ketiga"}) {
        QTest::keyClick(description, Qt::Key_Return);
        QTest::keyClicks(description, QString::fromLatin1(line));
    }
    const int expected = 23 + int(Helpers::findHeightForText(text, description->width(), bodyFont()));
    return {
        {"description height: 23 + its text's", expected, [description] { return description->height(); }},
        {"the row grows as much as its description", expected - 42, [row, emptyRow] { return row()->height() - emptyRow; }},
    };
}

TEST_F(LinesLaidOut, NumbersOnTheExpenseLineEditor)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        startAt(phone);
        auto named = testsupport::accountLine(50000, testsupport::tax(1, "PPN", 11));
        named->itemName = QStringLiteral("Listrik");
        auto plain = testsupport::accountLine(20000);
        plain->itemName = QStringLiteral("Air");
        auto* editor = new EditExpensesItemViewController;
        editor->setProducts({named, plain});
        presentOverRoot(editor);
        auto* table = find<platform::ui::TableView>("tableview");
        const auto row = [table](int index) {
            return qobject_cast<EditExpensesAccountCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
        };
        ASSERT_TRUE(row(0));
        ASSERT_TRUE(row(1));
        QList<LaidOutNumber> rows = editorNumbers(phone, QStringLiteral("selectAccountView"), table);
        rows += cardNumbers(row(0));
        rows += {
            {"named tax dark 212121", 1, [&] { return inkIs(testsupport::findIn<LKLabel>(row(0), "taxValueLabel"), kDark); }},
            {"tax prompt grey 777777", 1, [&] { return inkIs(testsupport::findIn<LKLabel>(row(1), "taxValueLabel"), kGrey); }},
        };
        testsupport::expectLaidOut(rows);
        testsupport::expectLaidOut(descriptionNumbers([&] { return static_cast<QWidget*>(row(0)); }));
    }
}

// The product-line editor and its rows: as the expense editor, and the percent sign dark for a
// discount, grey without; the quantity field 40 points wide for a short quantity, else its
// text's width in the 16-point body face plus 13.
TEST_F(LinesLaidOut, NumbersOnTheProductLineEditor)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        startAt(phone);
        auto kopi = testsupport::productLine(2, 15000, 10);
        kopi->itemName = QStringLiteral("Kopi Arabika 250g");
        kopi->tax = testsupport::tax(1, "PPN", 11);
        auto teh = testsupport::productLine(1234567, 5000);
        teh->itemName = QStringLiteral("Teh Hijau Celup");
        for (const auto& line : {kopi, teh}) {
            line->unit = std::make_shared<Unit>();
            line->unit->name = QStringLiteral("Pcs");
        }
        auto* editor = new SelectEditProductViewController;
        editor->setViewModel(std::make_unique<FakeLinesViewModel>(calls = std::make_shared<Calls>()));
        editor->setProducts({kopi, teh});
        presentOverRoot(editor);
        auto* table = find<platform::ui::TableView>("tableview");
        const auto row = [table](int index) {
            table->scrollToRow(IndexPath::forRow(index, 0));
            return qobject_cast<EditProductTableViewCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
        };
        ASSERT_TRUE(row(0));
        ASSERT_TRUE(row(1));
        const auto in = [&](int index, const char* name) { return testsupport::findIn<QWidget>(row(index), name); };
        const QString longQuantity = qobject_cast<QLineEdit*>(in(1, "quantityTextfield"))->text();
        QList<LaidOutNumber> rows = editorNumbers(phone, QStringLiteral("selectProductView"), table);
        rows += cardNumbers(row(0));
        rows += {
            {"named tax dark 212121", 1, [&] { return inkIs(in(0, "taxValueLabel"), kDark); }},
            {"tax prompt grey 777777", 1, [&] { return inkIs(in(1, "taxValueLabel"), kGrey); }},
            {"percent sign dark 212121 with a discount", 1, [&] { return inkIs(in(0, "percentLabel"), kDark); }},
            {"percent sign grey 777777 without", 1, [&] { return inkIs(in(1, "percentLabel"), kGrey); }},
            {"quantity face", 16, [&] { return testsupport::fontSizeOf(in(0, "quantityTextfield")); }},
            {"short quantity field width", 40, [&] { return in(0, "quantityTextfield")->width(); }},
            {"long quantity field width: its text's + 13",
             QFontMetrics(bodyFont()).boundingRect(QRect(0, 0, 10000, 50), 0, longQuantity).width() + 13,
             [&] { return in(1, "quantityTextfield")->width(); }},
        };
        testsupport::expectLaidOut(rows, 0);
        testsupport::expectLaidOut(descriptionNumbers([&] { return static_cast<QWidget*>(row(0)); }));
    }
}

}  // namespace
