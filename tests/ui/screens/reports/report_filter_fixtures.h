#pragma once

#include "models/transaction_tag.h"

#include <QString>

#include <memory>

namespace reportfilterfixtures {

// A tag as the service lists it.
inline std::shared_ptr<TransactionTag> tagOf(qint64 id, const QString& name)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = id;
    tag->name = name;
    return tag;
}

}  // namespace reportfilterfixtures
