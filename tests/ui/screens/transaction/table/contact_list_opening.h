#pragma once

// The contact list picker as a table form opens it for its customer or vendor: the picker answers
// from a fake whose pages the test hands in, and a tapped contact shows what the form's opening
// made of it (the confirmation popup, or the contact handed back at once).
#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "models/select_type.h"
#include "ui/screens/pickers/fake_picker_view_model.h"

#include <functional>
#include <memory>

namespace tabletest {

using pickerfixtures::fakeContactLists;

// After `form` opened the contact list of `kind`: answers its first page with one contact, taps
// it, and checks that the confirmation popup comes up over the list for the user to check it.
// `advance` runs the test's clock.
inline void expectTappedContactGoesThroughTheConfirmationPopup(platform::ui::ViewController* form, qint64 kind,
                                                               const FakePickerViewModel::Log& lists,
                                                               const std::function<void(int)>& advance)
{
    advance(platform::ui::Window::kTransitionMs);
    auto* picker = qobject_cast<CustomerListViewController*>(form->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectType, kind);
    EXPECT_FALSE(picker->isDontShowEditCustomerPopup);
    ASSERT_EQ(lists.calls.size(), 1);
    lists.calls[0].onSuccess({pickerfixtures::contact(7, QStringLiteral("Toko Jaya"), QString(), kind)}, 1);
    advance(0);
    picker->didSelectRowAtIndexPath(picker->tableview(), platform::ui::IndexPath{0, 0});
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_NE(qobject_cast<SelectCustomerViewController*>(picker->presentedViewController()), nullptr);
}

}  // namespace tabletest
