/*
 * Registers a function for each sub-editor and picker of the CTDetail forms, keyed by the
 * storyboard name and the screen's identifier. The makers in CTDetailRoutes later ask the factory
 * with the same pair, so an identifier without an entry here leaves them with null. The controller
 * headers are included because each function creates its class with new, which needs the complete
 * type.
 */
#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_discount_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"
#include "screens/ctdetail/choice/ct_tax_view_controller.h"
#include "screens/ctdetail/choice/ct_term_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "screens/ctdetail/shipping/ct_shipping_fee_view_controller.h"
#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"
#include "screens/ctdetail/text/ct_customer_ref_no_view_controller.h"
#include "screens/ctdetail/text/ct_memo_view_controller.h"
#include "screens/ctdetail/text/ct_message_view_controller.h"
#include "screens/ctdetail/text/ct_multiline_message_view_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"

namespace CTDetailStoryboard {

// Hands functions to the factory, not finished screens. They capture nothing, so they stay valid
// after load() returns. A new screen needs an identifier in the header, an entry here and a maker
// in CTDetailRoutes.
void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // --- text editors, tags, shipping, term and tax pickers ---
    factory.registerScreen(kCTDetail, kCTMemoViewController, [] { return new CTMemoViewController; });
    factory.registerScreen(kCTDetail, kCTMessageViewController, [] { return new CTMessageViewController; });
    factory.registerScreen(kCTDetail, kCTCustomerRefNoViewController, [] { return new CTCustomerRefNoViewController; });
    // Registered under the general class name, although the route that asks for it,
    // makeBillingAddressEditor(), uses it for one particular text.
    factory.registerScreen(kCTDetail, kCTMultilineMessageViewController,
                           [] { return new CTMultilineMessageViewController; });
    factory.registerScreen(kCTDetail, kCTTagListViewController, [] { return new CTTagListViewController; });
    factory.registerScreen(kCTDetail, kCTShippingFeeViewController, [] { return new CTShippingFeeViewController; });
    factory.registerScreen(kCTDetail, kCTTermViewController, [] { return new CTTermViewController; });
    // The class after new has to be the one the route names, here make<CTTaxViewController>();
    // nothing in the identifier string ties the two together.
    factory.registerScreen(kCTDetail, kCTTaxViewController, [] { return new CTTaxViewController; });

    // --- contact editor, contact and warehouse pickers ---
    factory.registerScreen(kCTDetail, kCTContactDetailViewController, [] { return new CTContactDetailViewController; });
    factory.registerScreen(kCTDetail, kCTContactListViewController, [] { return new CTContactListViewController; });
    // The new object gets no parent, and loading it is left to the route: makeWarehousePicker()
    // does so through loadedForForm().
    factory.registerScreen(kCTDetail, kCTWarehouseListViewController, [] { return new CTWarehouseListViewController; });

    // --- account picker; account line, discount, deposit and withholding editors ---
    factory.registerScreen(kCTDetail, kCTAccountListViewController, [] { return new CTAccountListViewController; });
    factory.registerScreen(kCTDetail, kCTAccountDetailViewController, [] { return new CTAccountDetailViewController; });
    factory.registerScreen(kCTDetail, kCTDiscountViewController, [] { return new CTDiscountViewController; });
    factory.registerScreen(kCTDetail, kCTDepositViewController, [] { return new CTDepositViewController; });
    factory.registerScreen(kCTDetail, kCTWithholdingViewController, [] { return new CTWithholdingViewController; });

    // --- unpaid expense picker and expense line editor ---
    factory.registerScreen(kCTDetail, kCTExpenseListViewController, [] { return new CTExpenseListViewController; });
    // List and detail are separate entries: makeExpenseListPicker() asks for the one above,
    // makeExpenseDetailEditor() for this one.
    factory.registerScreen(kCTDetail, kCTExpenseDetailViewController, [] { return new CTExpenseDetailViewController; });

    // --- product picker and product line editor ---
    factory.registerScreen(kCTDetail, kCTProductListViewController, [] { return new CTProductListViewController; });
    factory.registerScreen(kCTDetail, kCTProductDetailViewController, [] { return new CTProductDetailViewController; });
}

}  // namespace CTDetailStoryboard
