// A picker item hands its record back only as the type it was made of.
#include "screens/pickers/picker_view_model.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"

#include <gtest/gtest.h>

namespace {

// Which of the record types an item answers with a record.
struct Held {
    // heldBy fills these flags by position, so their order here is part of its contract.
    bool account, unit, tax, term, paymentMethod, tag, contact, warehouse;
};

Held heldBy(const PickerItem& item)
{
    // The values go to the flags in declaration order. They are all bool, so two swapped entries
    // would still compile and the total from count would not change.
    return Held{bool(item.as<Account>()),       bool(item.as<Unit>()),           bool(item.as<TransTax>()),
                bool(item.as<Term>()),          bool(item.as<PaymentMethod>()),  bool(item.as<TransactionTag>()),
                bool(item.as<Contact>()),       bool(item.as<Warehouse>())};
}

int count(const Held& h)
{
    // Each bool adds 0 or 1, so the sum is the number of types that answered, from 0 to 8.
    return h.account + h.unit + h.tax + h.term + h.paymentMethod + h.tag + h.contact + h.warehouse;
}

}  // namespace

TEST(PickerItem, AnswersItsRecordOnlyAsTheTypeItWasMadeOf)
{
    const auto account = std::make_shared<Account>();
    const auto term = std::make_shared<Term>();
    const auto method = std::make_shared<PaymentMethod>();
    const auto tag = std::make_shared<TransactionTag>();
    const auto contact = std::make_shared<Contact>();
    const auto warehouse = std::make_shared<Warehouse>();
    const auto unit = std::make_shared<Unit>();
    const auto tax = std::make_shared<TransTax>();

    // Shared pointers compare by address, so these lines require the very record that was put in,
    // not an equal copy. They also fix which number goes with which type, such as 0 with an
    // account and 11 with a term.
    EXPECT_EQ(PickerItem::of(0, account)->as<Account>(), account);
    EXPECT_EQ(PickerItem::of(11, term)->as<Term>(), term);
    EXPECT_EQ(PickerItem::of(12, method)->as<PaymentMethod>(), method);
    EXPECT_EQ(PickerItem::of(14, tag)->as<TransactionTag>(), tag);
    EXPECT_EQ(PickerItem::of(16, contact)->as<Contact>(), contact);
    EXPECT_EQ(PickerItem::of(18, warehouse)->as<Warehouse>(), warehouse);
    EXPECT_EQ(PickerItem::of(9, unit)->as<Unit>(), unit);
    EXPECT_EQ(PickerItem::of(10, tax)->as<TransTax>(), tax);

    // Asked as any other type, an item answers nothing rather than its record read as that type.
    for (const PickerItem& item :
         {*PickerItem::of(0, account), *PickerItem::of(11, term), *PickerItem::of(12, method),
          *PickerItem::of(14, tag), *PickerItem::of(16, contact), *PickerItem::of(18, warehouse),
          *PickerItem::of(9, unit), *PickerItem::of(10, tax)})
        EXPECT_EQ(count(heldBy(item)), 1) << item.kind;
    // The total of 1 above says that a single type answered but not which one. The equalities
    // before the loop settle that, and these two lines spell out crossed pairs.
    EXPECT_FALSE(PickerItem::of(11, term)->as<Account>());
    EXPECT_FALSE(PickerItem::of(0, account)->as<PaymentMethod>());
}

TEST(PickerItem, AnAbsentRecordGivesNoItemAndAnEmptyItemNoRecord)
{
    // The null pointers are typed because the record type has to be known even when there is no
    // record. The result tests false, so a caller must check it before dereferencing.
    EXPECT_FALSE(PickerItem::of(0, std::shared_ptr<Account>()));
    EXPECT_FALSE(PickerItem::of(11, std::shared_ptr<Term>()));
    const PickerItem empty;
    // An item made without a record must answer none of the eight types.
    EXPECT_EQ(count(heldBy(empty)), 0);
}
