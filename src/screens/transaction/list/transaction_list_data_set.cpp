#include "screens/transaction/list/transaction_list_data_set.h"

#include "models/trans_invoice.h"
#include "utils/array_util.h"
#include "utils/constants_date_format.h"
#include "utils/constants_page_size.h"

TransactionListDataSet::TransactionListDataSet(platform::ui::PagedListState::EndRule endRule)
    : paging(Constants::PageSize::kItem10, endRule)
{
}

void TransactionListDataSet::bind(const Documents& documents, bool replace)
{
    if (replace)
        transactions.clear();
    transactions.append(documents);
    dates = ArrayUtil::distinctDateFromArray(transactions, &TransInvoice::transactionDate,
                                             Constants::FormatType::kDateFormat1, false);
    const QStringList keys = ArrayUtil::distinctDateFromArray(transactions, &TransInvoice::transactionDate,
                                                              Constants::FormatType::kDateFormat2, false);
    transactionDates.clear();
    for (const QString& key : keys)
        transactionDates.append(ArrayUtil::filterArray(transactions, &TransInvoice::transactionDateStr, key));
}

void TransactionListDataSet::clear()
{
    transactions.clear();
    dates.clear();
    transactionDates.clear();
}

std::shared_ptr<TransInvoice> TransactionListDataSet::documentAt(int section, int row) const
{
    if (section < 0 || section >= transactionDates.size())
        return nullptr;
    const Documents& group = transactionDates.at(section);
    return row >= 0 && row < group.size() ? group.at(row) : nullptr;
}
