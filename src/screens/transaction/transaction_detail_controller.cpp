#include "screens/transaction/transaction_detail_controller.h"

#include "models/trans_invoice.h"
#include "screens/transaction/transaction_heading.h"

TransactionDetailController::TransactionDetailController(QWidget* parent)
    : BaseViewController(parent)
{
}

void TransactionDetailController::setDetail(const std::shared_ptr<TransInvoice>& detail)
{
    detail_ = detail;
    showDocument();
}

void TransactionDetailController::viewDidLoad()
{
    heading_ = TransactionHeading::install(this);
    showDocument();
}

void TransactionDetailController::showDocument()
{
    TransactionHeading::show(this, heading_, detail_.get());
}
