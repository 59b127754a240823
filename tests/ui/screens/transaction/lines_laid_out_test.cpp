// The rows under and over the entry form's lines as they lie on the phone: the totals row's
// dashed select-item box, its switch row and the rooms around them, the grey of its amount
// values; and the stock colours of the line picker's product rows.
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_more_amount_object.h"
#include "models/trx_create_normal.h"
#include "platform/secure_store.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/rows/product_other_field_cell.h"
#include "session/realm_util.h"
#include "fake_entry_form_accounts.h"
#include "lines/lines_test_support.h"
#include "quiet_form_models.h"

#include <QImage>
#include <QPointer>

namespace {

constexpr QRgb kOutline = 0x84B4C0;

// How close a painted pixel is to the outline's colour: 1 on it, 0 on white.
double outlineShare(QRgb pixel)
{
    const double white = 255 - qRed(kOutline);
    return std::clamp((255 - qRed(pixel)) / white, 0.0, 1.0);
}

bool isOutline(QRgb pixel)
{
    return qAbs(qRed(pixel) - qRed(kOutline)) <= 2 && qAbs(qGreen(pixel) - qGreen(kOutline)) <= 2
           && qAbs(qBlue(pixel) - qBlue(kOutline)) <= 2;
}

// The dashed box as painted on `row`: the box its outline's pixels take, the colour of its top
// edge, and where that edge's straight run starts in from the box's left (its corners' radius).
struct PaintedOutline {
    QRect box;
    int colour = -1;
    int straightFrom = -1;
};

PaintedOutline paintedOutline(QWidget* row)
{
    QImage image = row->grab().toImage();
    image.setDevicePixelRatio(1.0);
    image = image.scaled(row->size()).convertToFormat(QImage::Format_RGB32);
    PaintedOutline outline;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isOutline(image.pixel(x, y)))
                outline.box |= QRect(x, y, 1, 1);
    if (outline.box.isEmpty())
        return outline;
    const int top = outline.box.top();
    for (int x = outline.box.left(); x <= outline.box.right(); ++x) {
        if (isOutline(image.pixel(x, top))) {
            outline.colour = int(image.pixel(x, top) & 0xFFFFFF);
            break;
        }
    }
    for (int x = outline.box.left(); x <= outline.box.right(); ++x) {
        if (outlineShare(image.pixel(x, top)) > 0.5) {
            outline.straightFrom = x - outline.box.left() + 1;
            break;
        }
    }
    return outline;
}

int textColour(QWidget* label)
{
    return int(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF);
}

double textAlpha(QWidget* label)
{
    return label->palette().color(QPalette::WindowText).alphaF();
}

class LinesLaidOutTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.lines.laid.out"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        CreateTransactionHooks::shared() = CreateTransactionHooks();
    }
    void TearDown() override
    {
        CreateTransactionHooks::shared() = CreateTransactionHooks();
        LinesHooks::shared() = LinesHooks();
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    // The entry form on a new draft of `type` with one line; answers its totals row.
    ProductOtherFieldCell* openForm(qint64 type)
    {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = type;
        draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        draft->dueDate = draft->transactionDate;
        draft->addTransactionItem(testsupport::productLine(1, 1000));
        show(new platform::ui::ViewController, Container::Navigation);
        form = new CreateTransactionController;
        form->setContactViewModel(std::make_unique<formtest::FakeEntryFormAccounts>());
        form->setViewModel(std::make_unique<formtest::QuietFormViewModel>());
        form->setCompanyViewModel(std::make_unique<formtest::NoListsCompanyViewModel>());
        form->setTransaction(draft);
        navigationController()->pushViewController(form, false);
        processEvents();
        const auto path = platform::ui::IndexPath::forRow(1, 1);
        form->tableView()->scrollToRow(path);
        processEvents();
        return qobject_cast<ProductOtherFieldCell*>(form->tableView()->cellForRowAtIndexPath(path));
    }

    QPointer<CreateTransactionController> form;
};

}  // namespace

// The select-item row's dashed box as painted: as wide as the screen less 32, as high as the
// row, its corners rounded by 8, in 0x84B4C0; the subtotal 16 under the row without the switch
// row and 48 with it (the top part 72 and 104 high from the row's top), the switch row 32 high;
// without the select-item row (an invoice made from an order) the part below starts 8 from the
// top; a discount, deposit or withholding of 0 in 0x777777 at half opacity, another in full.
TEST_F(LinesLaidOutTest, NumbersOnTheLaidOutTotalsRow)
{
    atEachPhoneSize([&](const QSize& phone) {
        ProductOtherFieldCell* totals = openForm(TransactionTypeSalesInvoice);
        ASSERT_TRUE(totals);
        ASSERT_FALSE(totals->taxView->isHidden());
        const PaintedOutline outline = paintedOutline(totals);
        testsupport::expectLaidOut({
            {"select-item box width", phone.width() - 32, [&] { return outline.box.width(); }},
            {"select-item box as high as its row", totals->vSelectProduct->height(), [&] { return outline.box.height(); }},
            {"select-item box on its row's top", totals->vSelectProduct->y(), [&] { return outline.box.top(); }},
            {"select-item box colour", 0x84B4C0, [&] { return outline.colour; }},
            // To a pixel: the corner's arc is drawn smoothed into the straight edge.
            {"select-item box corner radius", 8, [&] { return qAbs(outline.straightFrom - 8) <= 1 ? 8 : outline.straightFrom; }},
            {"switch row height", 32, [&] { return totals->taxView->height(); }},
            {"subtotal under the select-item row, with the switch", 48, [&] {
                 return totals->vSubTotal->y() - (totals->vSelectProduct->geometry().bottom() + 1);
             }},
            {"top part with the switch", 104, [&] { return totals->vSubTotal->y() - totals->vSelectProduct->y(); }},
        }, 0.0);
        // The same lines priced without the switch (a purchase invoice).
        close();
        ProductOtherFieldCell* purchase = openForm(TransactionTypePurchaseInvoice);
        ASSERT_TRUE(purchase);
        ASSERT_TRUE(purchase->taxView->isHidden());
        testsupport::expectLaidOut({
            {"subtotal under the select-item row, without the switch", 16, [&] {
                 return purchase->vSubTotal->y() - (purchase->vSelectProduct->geometry().bottom() + 1);
             }},
            {"top part without the switch", 72, [&] { return purchase->vSubTotal->y() - purchase->vSelectProduct->y(); }},
            {"select-item box width without the switch", phone.width() - 32, [&] {
                 return paintedOutline(purchase).box.width();
             }},
        });
        close();

        // An invoice made from an order: no select-item row; a discount of 0, a deposit of 500.
        auto* cell = BaseTableViewCell::create<ProductOtherFieldCell>();
        show(cell);
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = TransactionTypeSalesInvoice;
        draft->orderOrigin = std::make_shared<TransInvoice>();
        draft->orderOrigin->ID = 7;
        draft->isShowMoreAmount = true;
        draft->isShowDiscount = true;
        draft->isShowDeposit = true;
        draft->depositTrans = TransMoreAmountObject();
        draft->depositTrans->amount = 500;
        cell->setTransaction(draft);
        cell->configureTaxView(false, true, true);
        processEvents();
        testsupport::expectLaidOut({
            {"without the select-item row the part below starts 8 from the top", 8, [&] { return cell->taxView->y(); }},
            {"no box without the select-item row", 0, [&] { return paintedOutline(cell).box.width(); }},
            {"discount of 0: grey", 0x777777, [&] { return textColour(cell->lblDiscountValue); }},
            {"discount of 0: half opacity", 0.5, [&] { return textAlpha(cell->lblDiscountValue); }},
            {"deposit of 500: grey", 0x777777, [&] { return textColour(cell->lblDepositValue); }},
            {"deposit of 500: full opacity", 1.0, [&] { return textAlpha(cell->lblDepositValue); }},
        }, 0.01);
        close();
    });
}

// The line picker's product rows: the stock title in #777777 over a value in #212121 while in
// stock, both in the toolkit's red (#FF3B30) when out of stock.
TEST_F(LinesLaidOutTest, NumbersOnTheLaidOutItemRows)
{
    atEachPhoneSize([&](const QSize&) {
        auto* root = new platform::ui::ViewController;
        show(root);
        auto calls = std::make_shared<linestest::Calls>();
        auto* picker = new SelectProductListController;
        picker->setViewModel(std::make_unique<linestest::FakeLinesViewModel>(calls));
        root->presentViewController(picker, false);
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_EQ(calls->products.size(), 1);
        calls->products[0].completion({linestest::product(1, "Apel", 4), linestest::product(2, "Anggur", -2)}, 1,
                                      std::nullopt);
        processEvents();
        auto* table = find<platform::ui::TableView>("tableView");
        auto rowAt = [&](int row) {
            table->scrollToRow(platform::ui::IndexPath::forRow(row, 0));
            processEvents();
            return qobject_cast<ProductListItemTableCell*>(
                table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)));
        };
        ProductListItemTableCell* inStock = rowAt(0);
        ProductListItemTableCell* out = rowAt(1);
        ASSERT_TRUE(inStock && out);
        testsupport::expectLaidOut({
            {"stock title in stock", 0x777777, [&] { return textColour(inStock->stockTitleLabel()); }},
            {"stock value in stock", 0x212121, [&] { return textColour(inStock->stockValueLabel()); }},
            {"stock title out of stock", 0xFF3B30, [&] { return textColour(out->stockTitleLabel()); }},
            {"stock value out of stock", 0xFF3B30, [&] { return textColour(out->stockValueLabel()); }},
        });
        close();
    });
}
