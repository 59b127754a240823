#pragma once

#include "platform/ui/view_controller.h"

#include <memory>

class QLabel;
class TransInvoice;

// The detail screen of sales and purchase documents, expenses and payments (storyboard
// "Transaction", identifier "TransactionDetailController"). For now it shows the document's
// kind and number; the screen reads the full document from the service itself.
class TransactionDetailController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit TransactionDetailController(QWidget* parent = nullptr);

    // The document to show.
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    void setDetail(const std::shared_ptr<TransInvoice>& detail);

protected:
    void viewDidLoad() override;

private:
    void showDocument();

    std::shared_ptr<TransInvoice> detail_;
    QLabel* heading_ = nullptr;
};
