/*
 * Holds the one set of openers, created on first use and shared afterwards.
 */
#include "screens/transaction/form/create_transaction_hooks.h"

CreateTransactionHooks& CreateTransactionHooks::shared()
{
    static CreateTransactionHooks hooks;
    return hooks;
}
