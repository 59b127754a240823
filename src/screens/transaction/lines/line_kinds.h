#pragma once

#include <QtGlobal>

// The document kinds the line screens tell apart, with the values of EnumUtil's tables
// (models/enum_util.h, which the screens that include the kit's label header cannot include:
// both name a `LabelSize`). lines_view_model.cpp checks that the values agree.
namespace LineKinds {

inline constexpr qint64 kVariantQuote = 2;       // TransactionVariantTypeQuote
inline constexpr qint64 kTypeExpense = 4;        // TransactionTypeExpense
inline constexpr qint64 kCreatePurchase = 1;     // TransactionCreateTypePurchase

}  // namespace LineKinds
