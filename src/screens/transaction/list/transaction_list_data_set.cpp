#include "screens/transaction/list/transaction_list_data_set.h"

#include "utils/constants_date_format.h"
#include "utils/constants_page_size.h"

TransactionListDataSet::TransactionListDataSet(platform::ui::PagedListState::EndRule endRule)
    : list(TransactionRegister::documentDays(Constants::FormatType::kDateFormat1), Constants::PageSize::kItem10, endRule)
{
}
