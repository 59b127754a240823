#pragma once

#include "screens/transaction/transaction_view_model.h"

// The requests of the entry form: saving and the stock of its lines (those of the document view
// model). Its accounts come from the contact view model, its terms and payment methods from the
// company view model.
class CreateTransactionViewModel : public TransactionViewModel {};
