#pragma once

#include "components/base_view_controller.h"
#include "view_screens/transaction/transaction_overview_view.h"

#include <memory>

class TransOverview;
class TransactionPagesService;

// The view-based overview page of one kind (TransactionOverviewType, fixed at creation): its
// three figures on three cards, loaded through the older web-service layer when the page loads
// and on a pull. The cards stay hidden until the first answer.
class TransactionOverviewViewController : public BaseViewController, public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    explicit TransactionOverviewViewController(qint64 type = 0, QWidget* parent = nullptr);
    ~TransactionOverviewViewController() override;

    static TransactionOverviewViewController* initWithType(qint64 type)
    {
        return new TransactionOverviewViewController(type);
    }

    // A test hands in a fake before the page loads.
    void setService(std::unique_ptr<TransactionPagesService> service);

    TransactionOverviewView* mView() const { return mView_; }
    qint64 type() const { return type_; }

    void getOverview();
    void setupTransactionOverview(const std::shared_ptr<TransOverview>& overview);

    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;

protected:
    void viewDidLoad() override;

private:
    qint64 type_;
    std::unique_ptr<TransactionPagesService> service_;
    TransactionOverviewView* mView_ = nullptr;
};
