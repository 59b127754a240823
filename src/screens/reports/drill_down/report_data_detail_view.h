#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

class QLabel;

namespace platform::ui {
class ScrollView;
}

// What the accounts of one cash-flow line show; asked each time the view reloads.
class ReportDataDetailViewDataSource {
public:
    virtual ~ReportDataDetailViewDataSource() = default;
    virtual int numberOfAccounts() = 0;
    virtual QString numberOfAccountAtRow(int row) = 0;
    virtual QString nameOfAccountAtRow(int row) = 0;
    virtual QString balanceOfAccountAtRow(int row) = 0;
    virtual QString labelOfData() = 0;
    virtual QString totalBalanceOfData() = 0;
    virtual QString currencyOfData() = 0;
    virtual QString periodOfData() = 0;
};

// Told of a tap on an account row.
class ReportDataDetailViewDelegate {
public:
    virtual ~ReportDataDetailViewDelegate() = default;
    virtual void didSelectAccountAtRow(int row) = 0;
};

// The page of one cash-flow line's accounts, scrolling as a whole: the line's label with the
// report's currency and period, the account heading, one 32-point row per account (the table is
// as tall as its rows and never scrolls by itself), the line's total under "Total <label>", and
// the end-of-page marker, shown only when the page fills the view or more.
class ReportDataDetailView : public BaseScreenView,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;

    explicit ReportDataDetailView(QWidget* parent = nullptr);

    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblCurrency() const { return lblCurrency_; }
    QLabel* lblPeriod() const { return lblPeriod_; }
    QLabel* lblAccountTitle() const { return lblAccountTitle_; }
    platform::ui::TableView* tblAccountList() const { return tblAccountList_; }
    QLabel* lblTotalBalanceTitle() const { return lblTotalBalanceTitle_; }
    QLabel* lblTotalBalance() const { return lblTotalBalance_; }
    QWidget* containerEndOfPage() const { return containerEndOfPage_; }
    QLabel* lblEndOfPage() const { return lblEndOfPage_; }

    ReportDataDetailViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportDataDetailViewDataSource* dataSource) { dataSource_ = dataSource; }
    ReportDataDetailViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportDataDetailViewDelegate* delegate) { delegate_ = delegate; }

    void setupLocalization() override;
    // The texts of the data source, then the rows.
    void reloadData();

    // TableViewDataSource
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configureView();
    void updateEndOfPage();

    platform::ui::ScrollView* scrollView_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblCurrency_ = nullptr;
    QLabel* lblPeriod_ = nullptr;
    QLabel* lblAccountTitle_ = nullptr;
    platform::ui::TableView* tblAccountList_ = nullptr;
    QLabel* lblTotalBalanceTitle_ = nullptr;
    QLabel* lblTotalBalance_ = nullptr;
    QWidget* containerEndOfPage_ = nullptr;
    QLabel* lblEndOfPage_ = nullptr;
    platform::ui::WeakDelegate<ReportDataDetailViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ReportDataDetailViewDelegate> delegate_;
};
