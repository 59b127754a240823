#pragma once

#include "components/base_view_controller.h"

#include <QPointer>

#include <memory>

class BaseScreenView;
class TransInvoice;
class TransactionViewModel;

// What became of a sales or purchase order (storyboard "Transaction", identifier
// "HistoryOrderController"): one request for the order's invoices, payments and deliveries, whose
// three lists go to the paging container "HistoryOrderContainerController", one tab each. The
// request runs when the screen loads and whenever a tab page is pulled down.
class HistoryOrderController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<TransInvoice> detail READ detail WRITE setDetail)
public:
    explicit HistoryOrderController(QWidget* parent = nullptr);
    ~HistoryOrderController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    // The order; set by the opener before the screen loads.
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    void setDetail(const std::shared_ptr<TransInvoice>& detail) { detail_ = detail; }

    BaseScreenView* vMain() const { return vMain_; }
    // The paging container, made when the screen loads (null when none is registered).
    platform::ui::ViewController* historyContainnerVC() const { return historyContainnerVC_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::ui::ViewController* childForAppearance() const override { return historyContainnerVC_; }

private:
    void setupUI();
    void getHistory();

    std::shared_ptr<TransInvoice> detail_;
    std::unique_ptr<TransactionViewModel> transactionVC_;
    BaseScreenView* vMain_ = nullptr;
    QPointer<platform::ui::ViewController> historyContainnerVC_;
    bool hasHistory_ = false;  // an answer has filled the tabs
};
