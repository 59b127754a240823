#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"

#include <QStringList>

#include <memory>

class ApprovalLogResult;
class BaseScreenView;
class LKLabel;
class QPushButton;
class TransInvoice;
class TransactionViewModel;

// The approval history of one document: when approval was requested, then per stage its state,
// who approved it and when, and who is still awaited. Opened from the document's detail screen.
class ApprovalLogController : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<TransInvoice> detail READ detail WRITE setupDetail)
public:
    // One row of a stage below its header: an approval, or the names still awaited.
    struct DataDetail {
        QStringList names;
        bool isWaiting = false;
        bool operatorOr = false;
        QString time;
    };

    explicit ApprovalLogController(QWidget* parent = nullptr);
    ~ApprovalLogController() override;

    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    // The document; set before the screen is shown.
    void setupDetail(const std::shared_ptr<TransInvoice>& detail) { detail_ = detail; }
    const ApprovalLogResult& approvalLog() const { return *approvalLog_; }

    // The screen's own bar: the back button, the title and the document's number.
    QWidget* navi() const { return navi_; }
    LKLabel* titleNavi() const { return titleNavi_; }
    LKLabel* subtitleNavi() const { return subtitleNavi_; }
    BaseScreenView* mainView() const { return mainView_; }
    QWidget* emptyView() const { return emptyView_; }
    LKLabel* emptyTitleLabel() const { return emptyTitleLabel_; }
    platform::ui::TableView* tableView() const { return tableView_; }

    void getApprovalLog(bool refresh = false);
    void getDetail();
    void backButtonAction();

    int numberOfStep() const;
    qint64 currentStep() const;
    bool isSuccess(int section) const;
    bool lastSection(int section) const;
    static bool firstInSection(int row) { return row == 1; }
    int numberRowInSection(int section) const;
    QList<DataDetail> getDataDetailInSection(int section) const;
    QString getTransactionDateStr() const;

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void configTableView();
    void setupUI();
    void hideEmptyView();

    std::shared_ptr<TransInvoice> detail_;
    std::unique_ptr<TransactionViewModel> transactionVM_;
    std::shared_ptr<ApprovalLogResult> approvalLog_;
    QWidget* navi_ = nullptr;
    QPushButton* backButton_ = nullptr;
    LKLabel* titleNavi_ = nullptr;
    LKLabel* subtitleNavi_ = nullptr;
    BaseScreenView* mainView_ = nullptr;
    QWidget* emptyView_ = nullptr;
    LKLabel* emptyTitleLabel_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
};
