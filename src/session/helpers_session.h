#pragma once

#include <QtGlobal>

// The operations of `Helpers` that read the session: the signed-in user, the selected company's
// switches and the user's roles. (The stateless ones are in utils/helpers.h.)
namespace Helpers {

// The forced sign-out (CredentialUtil::forceLogout).
void forceLogout();
// Whether the tours stay off: nobody is signed in, or the signed-in user is a test account.
bool isDisableTour();

// Whether an entry form shows its fields. `type` is the form's overview type (0 purchases,
// 1 sales, 2 expenses), `variantType` its TransactionVariantType (0 invoice, 1 order, 2 quote);
// the company switches are those of the signed-in user's selected company (off when there is
// none).
// The transaction discount: always on sales quotes, never on an invoice converted from an
// order, else the company's discount switch of sales or purchases; other types always.
bool isShowDiscount(qint64 type, qint64 variantType, bool isConvert);
// The deposit: hidden from a user without the deposit right of sales (purchases) who holds the
// invoice-only role on an invoice or the order-and-quote role on an order or quote; else the
// company's deposit switch of sales or purchases; other types always.
bool isShowDeposit(qint64 type, qint64 variantType);

}  // namespace Helpers
