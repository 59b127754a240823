#pragma once

#include "platform/ui/view_controller.h"

#include <memory>

class QLabel;
class TransInvoice;

// The detail screen of bank, journal, return and the other document kinds, made in code. For
// now it shows the document's kind and number; the screen reads the full document from the
// service itself.
class TransactionDetailViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit TransactionDetailViewController(QWidget* parent = nullptr);

    // The document to show.
    std::shared_ptr<TransInvoice> invoice() const { return invoice_; }
    void setInvoice(const std::shared_ptr<TransInvoice>& invoice);

protected:
    void viewDidLoad() override;

private:
    void showDocument();

    std::shared_ptr<TransInvoice> invoice_;
    QLabel* heading_ = nullptr;
};
