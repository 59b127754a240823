#pragma once

#include "screens/transaction/transaction_view_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The requests of the entry form: saving and the stock of its lines (those of the document view
// model). Its accounts come from the contact view model, its terms and payment methods from the
// company view model.
class CreateTransactionViewModel : public TransactionViewModel {
public:
    template <class T>
    using ListCompletion = std::function<void(const std::optional<QList<std::shared_ptr<T>>>& list, const Error& error)>;
};
