#pragma once

#include "components/base_screen_view.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "platform/ui/weak_delegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>

class LKLabel;
class QPushButton;
class ReportFilterTagChips;
namespace platform::ui {
class CollectionView;
}

// What the report filter view tells its screen.
class ReportFilterViewDelegate {
public:
    virtual ~ReportFilterViewDelegate() = default;
    // A named period was picked (both dates invalid), or the date picker's Done was tapped.
    virtual void reportFilterDidChangePeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate) = 0;
    virtual void reportFilterDidChangeAccountDepth(qint64 accountDepth) = 0;
    virtual void reportFilterDidClickClear() = 0;
    virtual void reportFilterDidClickSubmit() = 0;
    virtual void reportFilterDidClickTag() = 0;
    virtual void reportFilterDidClickDeleteTagAtIndex(qint64 index) = 0;
};

// The chips the report filter view shows.
class ReportFilterViewDataSource {
public:
    virtual ~ReportFilterViewDataSource() = default;
    virtual qint64 numberOfFilterTags() = 0;
    virtual QString titleOfFilterTagAtIndex(qint64 index) = 0;
};

// The filter of a balance sheet, profit and loss or cash flow: the period drop-down (eight named
// periods and Custom, which opens the date picker: one date or a range), the account-depth
// drop-down, the tag section (the method text and the chips of the chosen tags; a tap on the
// section opens the tags, a tap on a chip removes it), and Clear and Filter at the foot. The view
// keeps no filter: it shows what its screen sets and tells the screen what the user chose.
class ReportFilterView : public BaseScreenView,
                         public LKPopoverViewDataSource,
                         public LKPopoverViewDelegate,
                         public LKDatePickerViewDelegate {
    Q_OBJECT
public:
    explicit ReportFilterView(QWidget* parent = nullptr);

    ReportFilterViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportFilterViewDelegate* delegate) { delegate_ = delegate; }
    ReportFilterViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportFilterViewDataSource* dataSource) { dataSource_ = dataSource; }

    // Ticks the period's row, keeps both dates and titles the drop-down: today's date and
    // "Today", one custom date with "(Custom)", a custom range, or the period's text.
    void setReportFilterPeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate);
    // Ticks the depth's row (row 0, "None", for a depth not in the list).
    void setReportFilterAccountDepth(qint64 accountDepth);
    void setReportFilterMethod(const QString& text);
    void setClearFilterVisible(bool visible);
    void setFilterTagVisible(bool visible);
    void setHasMultipleDatePicker(bool hasMultipleDatePicker) { hasMultipleDatePicker_ = hasMultipleDatePicker; }
    void setStartDate(const QDateTime& date) { startDate_ = date; }
    void setEndDate(const QDateTime& date) { endDate_ = date; }
    void reloadTags();

    // The outlets, top to bottom.
    LKLabel* lblPeriod() const { return lblPeriod_; }
    LKPopoverView* popoverPeriod() const { return popoverPeriod_; }
    LKLabel* lblAccountDepth() const { return lblAccountDepth_; }
    LKPopoverView* popoverAccountDepth() const { return popoverAccountDepth_; }
    QWidget* containerTag() const { return containerTag_; }
    LKLabel* lblTagTitle() const { return lblTagTitle_; }
    LKLabel* lblTagValue() const { return lblTagValue_; }
    platform::ui::CollectionView* collectionViewTag() const { return collectionViewTag_; }
    int heightCollectionViewTag() const;
    QWidget* containerClearFilter() const { return containerClearFilter_; }
    QPushButton* btnClearFilter() const { return btnClearFilter_; }
    QPushButton* btnFilter() const { return btnFilter_; }
    // The date picker opened last, while it is alive.
    LKDatePickerView* datePickerView() const { return datePickerView_.data(); }

    qint64 selectedFilterPeriodIndex() const { return selectedFilterPeriodIndex_; }
    qint64 selectedFilterAccountDepthIndex() const { return selectedFilterAccountDepthIndex_; }
    bool hasMultipleDatePicker() const { return hasMultipleDatePicker_; }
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
    void presentDatePicker();

    platform::ui::WeakDelegate<ReportFilterViewDelegate> delegate_;
    platform::ui::WeakDelegate<ReportFilterViewDataSource> dataSource_;

    QStringList filterPeriodDisplay_;
    QList<qint64> filterPeriod_;
    QList<qint64> filterAccountDepth_;
    QStringList filterAccountDepthDisplay_;
    qint64 selectedFilterPeriodIndex_ = 0;
    qint64 selectedFilterAccountDepthIndex_ = 0;
    bool hasMultipleDatePicker_ = false;
    QDateTime startDate_;
    QDateTime endDate_;

    LKLabel* lblPeriod_ = nullptr;
    LKPopoverView* popoverPeriod_ = nullptr;
    LKLabel* lblAccountDepth_ = nullptr;
    LKPopoverView* popoverAccountDepth_ = nullptr;
    QWidget* containerTag_ = nullptr;
    LKLabel* lblTagTitle_ = nullptr;
    LKLabel* lblTagValue_ = nullptr;
    platform::ui::CollectionView* collectionViewTag_ = nullptr;
    ReportFilterTagChips* chips_ = nullptr;
    QWidget* containerClearFilter_ = nullptr;
    QPushButton* btnClearFilter_ = nullptr;
    QPushButton* btnFilter_ = nullptr;
    QPointer<LKDatePickerView> datePickerView_;
};
