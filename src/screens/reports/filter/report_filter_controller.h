#pragma once

#include "components/base_view_controller.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "platform/ui/collection_view.h"
#include "screens/reports/cells/tag_cell_new.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class LKButton;
class LKLabel;
class QPushButton;
class Report;

// The filter of a balance sheet or a profit and loss: the period ("As Per": a preset or custom
// dates), the account depth and, for profit and loss, the tags with their method. Every choice
// goes straight into the report's own filter (the same object the report screen holds). Filter
// closes the screen and then posts "notificationSubmitFilter" with that filter under
// "ReportFilter"; Close posts nothing, and the choices already made stay in the filter.
class ReportFilterController : public BaseViewController,
                               public LKPopoverViewDataSource,
                               public LKPopoverViewDelegate,
                               public LKDatePickerViewDelegate,
                               public platform::ui::CollectionViewDataSource,
                               public platform::ui::CollectionViewDelegate,
                               public TagCellNewDelegate {
    Q_OBJECT
public:
    explicit ReportFilterController(QWidget* parent = nullptr);
    ~ReportFilterController() override;

    const std::shared_ptr<Report>& report() const { return report_; }
    // Set before the screen loads; the report's filter is edited in place.
    void setReport(const std::shared_ptr<Report>& report) { report_ = report; }

    // The controls, for the screen's own tests.
    QWidget* navi() const { return navi_; }
    QPushButton* btnClose() const { return btnClose_; }
    LKLabel* titleNavi() const { return titleNavi_; }
    LKLabel* periodLabel() const { return periodLabel_; }
    LKPopoverView* popoverPeriod() const { return popoverPeriod_; }
    LKLabel* accountDepthLabel() const { return accountDepthLabel_; }
    LKPopoverView* popoverAccountDepth() const { return popoverAccountDepth_; }
    QWidget* tagView() const { return tagView_; }
    LKLabel* tagTitleLabel() const { return tagTitleLabel_; }
    LKLabel* tagValueLabel() const { return tagValueLabel_; }
    platform::ui::CollectionView* tagCollectionView() const { return tagCollectionView_; }
    int tagCollectionViewHeightConstraint() const { return tagCollectionViewHeight_; }
    QWidget* clearFilterView() const { return clearFilterView_; }
    LKButton* clearFilterButton() const { return clearFilterButton_; }
    LKButton* filterButton() const { return filterButton_; }
    LKDatePickerView* datePicker() const { return datePicker_; }
    qint64 selectedFilterPeriodIndex() const { return selectedFilterPeriodIndex_; }
    qint64 selectedFilterAccountDepthIndex() const { return selectedFilterAccountDepthIndex_; }
    bool hasMultipleDatePicker() const { return hasMultipleDatePicker_; }

    // The user's actions.
    void dismissView();
    void filterTagDidSelect();
    void clearFilterButtonTouchUpInside();
    void filterButtonTouchUpInside();

    // The two lists.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;
    // The date picker's Done.
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    // The chips.
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void clickOnDeleteButton(const std::shared_ptr<TransactionTag>& tag) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void setupObserver();
    void setupData();
    void setupNavi();
    void setupReportFilter();
    void filterTagDidFinishWithNotification(const QVariantMap& userInfo);
    void setReportFilterPeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate);
    void reportFilterDidChangePeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate);
    void reportFilterDidChangeAccountDepth(qint64 accountDepth);
    void setReportFilterAccountDepth(qint64 accountDepth);
    void setReportFilterMethod(const QString& filterMethod);
    void setClearFilterVisible(bool isVisible);
    void setFilterTagVisible(bool isVisible);
    void reloadTags();
    void showDatePicker();
    bool filterIsDefault() const;
    // The compare type of a period row; 8 (custom) for a row that holds none.
    qint64 compareTypeAtRow(qint64 row) const;

    std::shared_ptr<Report> report_;
    QList<qint64> filterPeriod_;
    QStringList filterPeriodDisplay_;
    QList<qint64> filterAccountDepth_;
    QStringList filterAccountDepthDisplay_;
    qint64 selectedFilterPeriodIndex_ = -1;
    qint64 selectedFilterAccountDepthIndex_ = -1;
    QDateTime startDate_;
    QDateTime endDate_;
    bool hasMultipleDatePicker_ = false;

    QWidget* navi_ = nullptr;
    QPushButton* btnClose_ = nullptr;
    LKLabel* titleNavi_ = nullptr;
    LKLabel* periodLabel_ = nullptr;
    LKPopoverView* popoverPeriod_ = nullptr;
    LKLabel* accountDepthLabel_ = nullptr;
    LKPopoverView* popoverAccountDepth_ = nullptr;
    QWidget* tagView_ = nullptr;
    LKLabel* tagTitleLabel_ = nullptr;
    LKLabel* tagValueLabel_ = nullptr;
    platform::ui::CollectionView* tagCollectionView_ = nullptr;
    int tagCollectionViewHeight_ = 0;
    QWidget* clearFilterView_ = nullptr;
    LKButton* clearFilterButton_ = nullptr;
    LKButton* filterButton_ = nullptr;
    QPointer<LKDatePickerView> datePicker_;
};
