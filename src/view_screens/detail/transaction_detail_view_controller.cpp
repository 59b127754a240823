#include "view_screens/detail/transaction_detail_view_controller.h"

#include "models/trans_invoice.h"
#include "screens/transaction/transaction_heading.h"

TransactionDetailViewController::TransactionDetailViewController(QWidget* parent)
    : platform::ui::ViewController(parent)
{
}

void TransactionDetailViewController::setInvoice(const std::shared_ptr<TransInvoice>& invoice)
{
    invoice_ = invoice;
    showDocument();
}

void TransactionDetailViewController::viewDidLoad()
{
    heading_ = TransactionHeading::install(this);
    showDocument();
}

void TransactionDetailViewController::showDocument()
{
    TransactionHeading::show(this, heading_, invoice_.get());
}
