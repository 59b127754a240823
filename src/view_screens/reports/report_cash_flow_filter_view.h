#pragma once

#include "components/base_screen_view.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "platform/ui/weak_delegate.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class LKLabel;
class QPushButton;
class QToolButton;
class ReportFilterTagChips;
namespace platform::ui {
class CollectionView;
}

// What the cash-flow filter view asks its screen.
class ReportCashFlowFilterViewDataSource {
public:
    virtual ~ReportCashFlowFilterViewDataSource() = default;
    virtual qint64 numberOfReportLayout() = 0;
    virtual QString nameOfReportLayoutAtIndex(qint64 index) = 0;
    virtual bool shouldSelectReportLayoutAtIndex(qint64 index) = 0;
    virtual qint64 numberOfFilterTags() = 0;
    virtual QString titleOfFilterTagAtIndex(qint64 index) = 0;
};

// What the cash-flow filter view tells its screen.
class ReportCashFlowFilterViewDelegate {
public:
    virtual ~ReportCashFlowFilterViewDelegate() = default;
    virtual void reportFilterDidChangePeriod(qint64 compareType) = 0;
    virtual void reportFilterDidChangeStartDate(const QDateTime& date) = 0;
    virtual void reportFilterDidChangeEndDate(const QDateTime& date) = 0;
    virtual void reportFilterDidChangeLayoutAtIndex(qint64 index) = 0;
    virtual void reportFilterDidClickClear() = 0;
    virtual void reportFilterDidClickSubmit() = 0;
    virtual void reportFilterDidClickTag() = 0;
    virtual void reportFilterDidClickDeleteTagAtIndex(qint64 index) = 0;
};

// The filter of the cash-flow report by layout: the layout drop-down, the period drop-down
// (custom, weekly, monthly, yearly), the start date (tappable only while the period is custom)
// and the end date, each opening the one date picker, the tag section with its chips, and Clear
// and Filter at the foot. The view keeps no filter: it shows what its screen sets.
class ReportCashFlowFilterView : public BaseScreenView,
                                 public LKPopoverViewDataSource,
                                 public LKPopoverViewDelegate,
                                 public LKDatePickerViewDelegate {
    Q_OBJECT
public:
    // The tag of the picker while it edits the start or the end date.
    static constexpr qint64 kStartDateTag = 0;
    static constexpr qint64 kEndDateTag = 1;

    explicit ReportCashFlowFilterView(QWidget* parent = nullptr);

    ReportCashFlowFilterViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportCashFlowFilterViewDelegate* delegate) { delegate_ = delegate; }
    ReportCashFlowFilterViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportCashFlowFilterViewDataSource* dataSource) { dataSource_ = dataSource; }

    void setReportFilterLayout(const QString& name);
    // Ticks the period's row, keeps both dates and shows them ("MMM, dd yyyy").
    void setReportFilterPeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate);
    void setStartDateEnable(bool enable);
    void setReportFilterMethod(const QString& text);
    void setClearFilterVisible(bool visible);
    void reloadTags();
    // Both drop-down titles in the 17-point face.
    void performAdditionalSetup();

    // The user's taps on the two dates.
    void startDateDidSelect();
    void endDateDidSelect();

    // The outlets, top to bottom.
    LKLabel* lblSelectLayoutTitle() const { return lblSelectLayoutTitle_; }
    LKPopoverView* popoverLayout() const { return popoverLayout_; }
    LKLabel* lblPeriodTitle() const { return lblPeriodTitle_; }
    LKPopoverView* popoverPeriod() const { return popoverPeriod_; }
    QWidget* containerStartDate() const { return containerStartDate_; }
    LKLabel* lblStartDateTitle() const { return lblStartDateTitle_; }
    LKLabel* lblStartDate() const { return lblStartDate_; }
    QToolButton* btnStartDate() const { return btnStartDate_; }
    LKLabel* lblEndDateTitle() const { return lblEndDateTitle_; }
    LKLabel* lblEndDate() const { return lblEndDate_; }
    QWidget* containerTag() const { return containerTag_; }
    LKLabel* lblFilterByTitle() const { return lblFilterByTitle_; }
    LKLabel* lblTagValue() const { return lblTagValue_; }
    platform::ui::CollectionView* collectionViewTag() const { return collectionViewTag_; }
    int heightCollectionViewTag() const;
    QWidget* containerClearFilter() const { return containerClearFilter_; }
    QPushButton* btnClearFilter() const { return btnClearFilter_; }
    QPushButton* btnFilter() const { return btnFilter_; }
    LKDatePickerView* datePickerView() const { return datePickerView_; }

    qint64 selectedFilterPeriodIndex() const { return selectedFilterPeriodIndex_; }
    bool isStartDateEnabled() const { return startDateEnabled_; }
    QDateTime startDate() const { return startDate_; }
    QDateTime endDate() const { return endDate_; }

    void setupLocalization() override;

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

protected:
    void initialization() override;

private:
    void build();
    void presentDatePicker(qint64 tag);

    platform::ui::WeakDelegate<ReportCashFlowFilterViewDelegate> delegate_;
    platform::ui::WeakDelegate<ReportCashFlowFilterViewDataSource> dataSource_;

    QStringList filterPeriodDisplay_;
    QList<qint64> filterPeriod_;
    qint64 selectedFilterPeriodIndex_ = 0;
    QDateTime startDate_;
    QDateTime endDate_;
    bool startDateEnabled_ = true;
    qint64 datePickerTag_ = kStartDateTag;

    LKLabel* lblSelectLayoutTitle_ = nullptr;
    LKPopoverView* popoverLayout_ = nullptr;
    LKLabel* lblPeriodTitle_ = nullptr;
    LKPopoverView* popoverPeriod_ = nullptr;
    QWidget* containerStartDate_ = nullptr;
    LKLabel* lblStartDateTitle_ = nullptr;
    LKLabel* lblStartDate_ = nullptr;
    QToolButton* btnStartDate_ = nullptr;
    LKLabel* lblEndDateTitle_ = nullptr;
    LKLabel* lblEndDate_ = nullptr;
    QWidget* containerTag_ = nullptr;
    LKLabel* lblFilterByTitle_ = nullptr;
    LKLabel* lblTagValue_ = nullptr;
    platform::ui::CollectionView* collectionViewTag_ = nullptr;
    ReportFilterTagChips* chips_ = nullptr;
    QWidget* containerClearFilter_ = nullptr;
    QPushButton* btnClearFilter_ = nullptr;
    QPushButton* btnFilter_ = nullptr;
    LKDatePickerView* datePickerView_ = nullptr;
};
