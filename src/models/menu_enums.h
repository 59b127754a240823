#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include <optional>
#include <type_traits>

// Small closed enumerations of tabs, modes, rows and choices shared by the screens.

// --- With integer raw values: the raw value of a case is its position, from 0. ---

enum class NotificationMenu : qint64 { Notification, RequireApproval };
enum class NotificationOption : qint64 { none, edit, setting, selectAll };
enum class CashBankMenu : qint64 { overview, cashBank, credit };
enum class ContactDetailMenu : qint64 { details, transaction };
enum class ModuleMenu : qint64 { overview, quote, invoice, order };
enum class HistoryOrderTab : qint64 { invoice, payment, delivery };
enum class CreateManagerType : qint64 { side, functions, download };
enum class CreateHeaderTypeType : qint64 {
    selectPerson,
    transactionDate,
    payLater,
    dueDate,
    term,
    depositTo,
    paymentMethod,
    payFrom,
};
enum class ContactMenu : qint64 { customer, vendor };
enum class ProductMenu : qint64 { product, warehouse };
enum class ProductDetailMenu : qint64 { detail, transaction };
enum class RequireApproveType : qint64 { sales, purchases, expenses };

// --- Without raw values: only the cases and their order. ---

enum class ShippingInfoType { addShipping, sameBillingAddress, shippingAddress, shippingDate, fee, via, trackingNo };
enum class HeaderInfoType {
    none,
    shipGroup,
    billingAddress,
    shippingAddress,
    memo,
    message,
    vendor,
    customer,
    tags,
    attachment,
    otherInfo,
    product,
};
enum class ProductOtherFieldType { selectProduct, expandMoreAmount, discount, deposit, withholding, addOtherField, payment };
enum class ValueDataType { value, percent };
// How a new document is saved: create and start another (`new_`, the word itself is reserved),
// create and send by e-mail, or create only.
enum class CreateTransactionType { new_, send, normal };
enum class ConvertToType { none, order, invoice };

// The number of cases of each raw-valued enumeration.
template <typename E>
struct RawValueCases;
template <> struct RawValueCases<NotificationMenu> { static constexpr qint64 count = 2; };
template <> struct RawValueCases<NotificationOption> { static constexpr qint64 count = 4; };
template <> struct RawValueCases<CashBankMenu> { static constexpr qint64 count = 3; };
template <> struct RawValueCases<ContactDetailMenu> { static constexpr qint64 count = 2; };
template <> struct RawValueCases<ModuleMenu> { static constexpr qint64 count = 4; };
template <> struct RawValueCases<HistoryOrderTab> { static constexpr qint64 count = 3; };
template <> struct RawValueCases<CreateManagerType> { static constexpr qint64 count = 3; };
template <> struct RawValueCases<CreateHeaderTypeType> { static constexpr qint64 count = 8; };
template <> struct RawValueCases<ContactMenu> { static constexpr qint64 count = 2; };
template <> struct RawValueCases<ProductMenu> { static constexpr qint64 count = 2; };
template <> struct RawValueCases<ProductDetailMenu> { static constexpr qint64 count = 2; };
template <> struct RawValueCases<RequireApproveType> { static constexpr qint64 count = 3; };

template <typename E>
concept RawValueEnum = requires { RawValueCases<E>::count; };

template <RawValueEnum E>
constexpr qint64 rawValue(E value)
{
    return static_cast<qint64>(value);
}

// The case of a raw value, or none for an integer that is not one.
template <RawValueEnum E>
constexpr std::optional<E> fromRawValue(qint64 raw)
{
    if (raw < 0 || raw >= RawValueCases<E>::count)
        return std::nullopt;
    return static_cast<E>(raw);
}

// Hash of any of these enumerations, for QHash and QSet (std::hash serves the standard containers).
template <typename E>
concept MenuEnum = RawValueEnum<E> || std::is_same_v<E, ShippingInfoType> || std::is_same_v<E, HeaderInfoType> ||
                   std::is_same_v<E, ProductOtherFieldType> || std::is_same_v<E, ValueDataType> ||
                   std::is_same_v<E, CreateTransactionType> || std::is_same_v<E, ConvertToType>;

template <MenuEnum E>
size_t qHash(E value, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<qint64>(value), seed);
}

// --- Pages and tabs ---

// The case of a page of the cash and bank container. With the overview page hidden, page 0
// is cashBank and any other page credit; with it shown, the raw value (none for other pages).
std::optional<CashBankMenu> cashBankMenuForPage(qint64 page, bool showsOverview);
// The page of a case; with the overview page hidden, cashBank is page 0 and credit page 1
// (the overview, which has no page then, gives none).
std::optional<qint64> pageForCashBankMenu(CashBankMenu menu, bool showsOverview);

// The tab of an order's history page; a page with no case is the invoice tab.
HistoryOrderTab historyOrderTabForPage(qint64 page);

// The document kind (TransactionType code) listed by a tab of the sales hub: quote 20,
// invoice 1, any other tab 3; and of the purchases hub: invoice 9, any other tab 16.
qint64 salesTransactionTypeForModuleMenu(ModuleMenu menu);
qint64 purchaseTransactionTypeForModuleMenu(ModuleMenu menu);
