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
#include <optional>

class LKLabel;
class QPushButton;
class QToolButton;
class ReportCashFlow;
class ReportCashFlowLayout;
class ReportFilter;

namespace platform {
struct Notification;
}

// The cash-flow report's filter, presented by the report screen in a navigation stack of its own:
// the layout (template), the period (custom, weekly, monthly, yearly), the start and end dates and
// the tags with their matching method. Every choice is written at once into the report's own
// filter, which the opener shares; Filter closes the screen and then posts
// kNotificationSubmitFilter with that filter, Close leaves without posting. The start date can be
// picked only under the custom period; the fixed periods compute their range here, from now.
class ReportCashFlowFilterController : public BaseViewController,
                                       public LKPopoverViewDataSource,
                                       public LKPopoverViewDelegate,
                                       public LKDatePickerViewDelegate,
                                       public platform::ui::CollectionViewDataSource,
                                       public TagCellNewDelegate {
    Q_OBJECT

public:
    // Which date an open picker edits (its raw value tells the two pickers apart).
    enum class DatePickerType : qint64 { start = 0, end = 1 };
    static std::optional<DatePickerType> datePickerTypeFromRaw(qint64 raw);

    explicit ReportCashFlowFilterController(QWidget* parent = nullptr);
    ~ReportCashFlowFilterController() override;

    // The report screen's own report (not a copy) and its layouts; set before the screen loads.
    void updateData(const std::shared_ptr<ReportCashFlow>& report,
                    const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts);

    std::shared_ptr<ReportCashFlow> report() const { return report_; }
    const QList<std::shared_ptr<ReportCashFlowLayout>>& layoutList() const { return layoutList_; }
    const QList<qint64>& filterPeriod() const { return filterPeriod_; }
    const QStringList& filterPeriodDisplay() const { return filterPeriodDisplay_; }
    qint64 selectedFilterPeriodIndex() const { return selectedFilterPeriodIndex_; }
    QDateTime startDate() const { return startDate_; }
    QDateTime endDate() const { return endDate_; }
    // The date picker opened last, while it is alive.
    LKDatePickerView* datePicker() const { return datePicker_.data(); }

    // The start of the week (Monday, at the date's time), month or year (00:00 of the first day)
    // that holds `date`; the current moment for any other period.
    static QDateTime getStartDateFromSpecifiedDate(const QDateTime& date, qint64 period);
    // The end of the current week (Sunday, at the current time), month or year (00:00 of the last
    // day); the current moment for any other period.
    static QDateTime getEndDateWithPeriod(qint64 period);

    // What the screen shows.
    void setReportFilterLayout(const QString& text);
    void setReportFilterPeriod(qint64 period, const QDateTime& start, const QDateTime& end);
    void setReportFilterMethod(const QString& text);
    void setClearFilterVisible(bool visible);
    void setStartDateEnable(bool enable);
    void reloadTags();
    // The layout the service applies, else the first of the list, else a new blank one.
    std::shared_ptr<ReportCashFlowLayout> getActiveLayout() const;

    // The user's actions.
    void dismissView();
    void startDateDidSelect();
    void endDateDidSelect();
    void filterTagDidSelect();
    void btnClearFilterDidClick();
    void btnFilterDidClick();

    // The two lists.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    // The date picker's answer: the picked date is always the start-date argument.
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

    // The tag chips.
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    // A chip's delete button.
    void clickOnDeleteButton(const std::shared_ptr<TransactionTag>& tag) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void setupLocalization();
    void setupReportFilter();
    void configureSelectedReportLayout();
    void openDatePicker(bool isStart);
    void filterTagDidFinishWithNotification(const platform::Notification& notification);
    void applyPeriod(qint64 period);
    void applyPickedDate(DatePickerType type, const QDateTime& picked);
    void collectionContentSizeDidChange(const QSize& size);
    std::shared_ptr<ReportFilter> filter() const;
    bool isDefaultFilter() const;

    std::shared_ptr<ReportCashFlow> report_;
    QList<std::shared_ptr<ReportCashFlowLayout>> layoutList_;
    QList<qint64> filterPeriod_;
    QStringList filterPeriodDisplay_;
    qint64 selectedFilterPeriodIndex_ = 0;
    QDateTime startDate_;
    QDateTime endDate_;

    QPointer<LKDatePickerView> datePicker_;
    qint64 datePickerTag_ = 0;  // the raw DatePickerType of the open picker

    // Outlets, top to bottom.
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
    int heightCollectionViewTag_ = 0;
    QWidget* containerClearFilter_ = nullptr;
    QPushButton* btnClearFilter_ = nullptr;
    QPushButton* btnFilter_ = nullptr;
    QToolButton* btnClose_ = nullptr;
};
