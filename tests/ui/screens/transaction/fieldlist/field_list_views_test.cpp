// What the three field-list views share in their looks and lists, each checked on the bare view
// with a data source that answers nothing: the due-date list points at its whole row, and the
// hints and captions keep the palette colours they are designed in.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/popover.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/fieldlist/create_expense_view.h"
#include "screens/transaction/fieldlist/create_payment_view.h"
#include "screens/transaction/fieldlist/create_purchase_view.h"
#include "utils/uicolor_ext.h"

#include <QTest>
#include <QVBoxLayout>

#include <functional>

using platform::ui::IndexPath;

namespace {

class Host : public platform::ui::ViewController {
public:
    explicit Host(QWidget* view)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
};

class FieldListViewsTest : public testsupport::ScreenTest {
protected:
    template <class View, class Source, class Delegate>
    View* open(Source& source, Delegate& delegate)
    {
        auto* view = BaseView::create<View>();
        view->setDataSource(&source);
        view->setDelegate(&delegate);
        show(new Host(view));
        view->reloadData();
        processEvents();
        return view;
    }

    CreatePurchaseViewDataSource purchaseSource;
    CreatePurchaseViewDelegate purchaseDelegate;
    CreateExpenseViewDataSource expenseSource;
    CreateExpenseViewDelegate expenseDelegate;
    CreatePaymentViewDataSource paymentSource;
    CreatePaymentViewDelegate paymentDelegate;
};

}  // namespace

// The due-date row opens its list (a date of one's own, or a term) with the arrow at the row's
// middle, not at its value as the add-information list does.
TEST_F(FieldListViewsTest, TheDueDateListPointsAtTheMiddleOfItsRow)
{
    struct Case {
        const char* name;
        std::function<GroupedFormTable*()> open;
        int row;
    };
    const Case cases[] = {
        {"purchase", [this] { return open<CreatePurchaseView>(purchaseSource, purchaseDelegate); },
         CreatePurchaseView::kRowDueDate},
        {"expense", [this] { return open<CreateExpenseView>(expenseSource, expenseDelegate); },
         CreateExpenseView::kRowDueDate},
    };
    for (const Case& c : cases) {
        GroupedFormTable* view = c.open();
        view->setDueDate("31/12/2026 (Net 30)");
        view->reloadData();
        processEvents();
        const IndexPath path = IndexPath::forRow(c.row, 1);
        platform::ui::TableViewCell* row = view->tableView()->cellForRowAtIndexPath(path);
        ASSERT_EQ(row, view->cellDueDate()) << c.name;
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, row->height() / 2));
        processEvents();
        platform::ui::Popover* list = view->popoverDueDate()->popover();
        ASSERT_TRUE(list && list->isShown()) << c.name;
        const platform::ui::PopoverPanel* panel = list->panel();
        ASSERT_NE(panel, nullptr) << c.name;
        const int tip = panel->mapTo(window(), QPoint(panel->arrowX(), 0)).x();
        EXPECT_NEAR(tip, row->mapTo(window(), row->rect().center()).x(), 1) << c.name;
        list->dismiss();
        advance(500);
        close();
    }
}

TEST_F(FieldListViewsTest, HintsAndCaptionsKeepTheirPaletteColours)
{
    const auto colour = [](const QWidget* text) { return text->palette().color(QPalette::WindowText); };
    struct Case {
        const char* name;
        std::function<QColor()> read;
        QColor expected;
    };
    CreatePurchaseView* purchase = nullptr;
    CreatePaymentView* payment = nullptr;
    const Case cases[] = {
        // The add-others row's list of what may still be added, like the add-information hint.
        {"purchase add-others value",
         [&] {
             purchase = open<CreatePurchaseView>(purchaseSource, purchaseDelegate);
             return colour(purchase->cellAddField()->detailTextLabel());
         },
         UIColorExt::lightGreyColor()},
        {"purchase add-information hint", [&] { return colour(purchase->cellAddInfo()->detailTextLabel()); },
         UIColorExt::lightGreyColor()},
        // The band's caption over the payment's total, under the band's white texts.
        {"payment total caption",
         [&] {
             close();
             payment = open<CreatePaymentView>(paymentSource, paymentDelegate);
             return colour(payment->lblTotalPaymentTitle());
         },
         UIColorExt::detailBlueColor()},
        {"payment total", [&] { return colour(payment->lblTotalPayment()); }, QColor(Qt::white)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.name;
}
