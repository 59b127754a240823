// The router's routes to the line editors open the screens registered here, hand them the
// draft's lines and warehouse, and the editors answer a caller that adopts their interface.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "lines_test_support.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_create_normal.h"
#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "support/records.h"

#include <QPushButton>
#include <QTest>

using namespace linestest;

namespace {

// Presenter and receiver in one object: the router gets only the caller, and Q_INTERFACES is what
// lets qobject_cast find the two editor interfaces on it; without that line such a cast gives
// null. Both editors' lines land in `answered`, while only the product editor's answer sets
// `warehouse`.
class EditorCaller : public platform::ui::ViewController,
                     public SelectEditProductViewControllerDelegate,
                     public EditExpensesItemViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectEditProductViewControllerDelegate EditExpensesItemViewControllerDelegate)
public:
    void selectedProducts(const QList<std::shared_ptr<TransItem>>& products, const std::shared_ptr<Warehouse>& w) override
    {
        answered = products;
        warehouse = w;
    }
    void selectedItems(const QList<std::shared_ptr<TransItem>>& items) override { answered = items; }

    QList<std::shared_ptr<TransItem>> answered;
    std::shared_ptr<Warehouse> warehouse;
};

class LinesRoutes : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppStoryboards::registerAll();
        caller = new EditorCaller;
        show(caller);
    }
    // Advances twice: by zero for work queued by the click, then by a full transition for the
    // editor to close, before a test reads the answer.
    void save()
    {
        QTest::mouseClick(find<QPushButton>("addButton"), Qt::LeftButton);
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
    }
    EditorCaller* caller = nullptr;
};

// Type 3 must lead to the product editor; the next test sends type 4 through the same router call
// and must get the expense editor. The cast on the presented controller tells the two apart.
TEST_F(LinesRoutes, TheProductLineEditorOpensWithTheDraftsLinesAndAnswersTheCaller)
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = 3;  // sales order
    draft->warehouse = warehouse(1, "Gudang Utama");
    auto line = testsupport::productLine(2, 15000);
    line->itemName = "Kopi";
    Router::gotoSelectEditProduct(caller, draft, {line});
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    auto* editor = qobject_cast<SelectEditProductViewController*>(caller->presentedViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->products().size(), 1);
    save();
    // Asserted, not expected: `warehouse` stays null until the editor answers, and the next line
    // dereferences it.
    ASSERT_EQ(caller->answered.size(), 1);
    EXPECT_EQ(caller->warehouse->name, "Gudang Utama");
}

TEST_F(LinesRoutes, TheExpenseLineEditorOpensForAnExpenseDraftAndAnswersTheCaller)
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = 4;
    auto line = testsupport::accountLine(25000);
    line->itemName = "Listrik";
    Router::gotoSelectEditProduct(caller, draft, {line});
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    auto* editor = qobject_cast<EditExpensesItemViewController*>(caller->presentedViewController());
    ASSERT_TRUE(editor);
    save();
    ASSERT_EQ(caller->answered.size(), 1);
    // The 25000 given to accountLine must come back unchanged after passing through the editor's
    // amount field.
    EXPECT_DOUBLE_EQ(caller->answered.first()->amount, 25000);
}

}  // namespace

#include "lines_routes_test.moc"
