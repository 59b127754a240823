#pragma once

#include "components/base_view_controller.h"
#include "components/lk_date_picker_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/contact/select_person_list_delegate.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/reports/report_customer_filter_delegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class Contact;
class LKLabel;
class QPushButton;
class QToolButton;
class Report;

// The words of a sales-by-customer filter screen: the localisation table they are read from
// ("" for the main one) and the keys of the title, the captions, the "All" chip, the nine period
// presets (in the order a picked text is matched back, with the period of a text that matches
// none) and the three document kinds.
struct ReportCustomerFilterTexts {
    struct Preset {
        const char* key;
        qint64 compareType;
    };
    const char* table;
    const char* title;
    const char* period;
    const char* startDate;
    const char* endDate;
    const char* transactionType;
    const char* byCustomer;
    const char* selectCustomer;
    const char* all;
    Preset presets[9];
    qint64 unmatchedPeriod;
    const char* salesInvoice;
    const char* salesOrder;
    const char* salesQuote;

    QString text(const char* key) const;
    // The text of a period or a document kind ("" for a value none names), and back.
    QString convertDateEnum(qint64 compareType) const;
    qint64 convertStringToDateEnum(const QString& text) const;
    QString convertTransactionTypeEnum(qint64 transactionType) const;
    qint64 convertStringToTransactionTypeEnum(const QString& text) const;
};

// The sales-by-customer report's filter: the period ("As Per": a preset or custom dates), the
// kind of sales document and the customers (none for all of them). It edits a working copy of
// these; Filter closes the screen and then writes the copy into the report's filter and hands
// the same report to its delegate. Close leaves the filter as it was.
class ReportCustomerFilterController : public BaseViewController,
                                       public LKDatePickerViewDelegate,
                                       public SelectPersonListControllerDelegate,
                                       public platform::ui::CollectionViewDataSource,
                                       public platform::ui::CollectionViewDelegate,
                                       public SelectedItemPopupViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectPersonListControllerDelegate)

public:
    // Chip and chip-area measures.
    static constexpr int kChipHeight = 36;
    static constexpr int kChipPadding = 36;      // added to the name's width
    static constexpr int kCaptionHeight = 33;    // the chip area's caption above the chips
    static constexpr int kParentStartHeight = 73;  // the chip area before the chips are first laid out

    explicit ReportCustomerFilterController(QWidget* parent = nullptr);
    ~ReportCustomerFilterController() override;

    // The shared report whose filter is edited; set by the opener before the screen loads.
    void setReport(const std::shared_ptr<Report>& report) { report_ = report; }
    std::shared_ptr<Report> report() const { return report_; }
    // Handed the report after a submit (held weakly).
    void setDelegate(ReportCustomerFilterControllerDelegate* delegate) { delegate_ = delegate; }
    ReportCustomerFilterControllerDelegate* delegate() const { return delegate_.get(); }

    // The working copy.
    qint64 compareType() const { return compareType_; }
    QDateTime startDate() const { return startDate_; }
    QDateTime endDate() const { return endDate_; }
    qint64 transactionType() const { return transactionType_; }
    const QList<std::shared_ptr<Contact>>& customers() const { return customers_; }
    double heightOfCollection() const { return heightOfCollection_; }
    // The date picker opened last, while it is alive.
    LKDatePickerView* datePicker() const { return datePicker_.data(); }

    // Texts of table "Reports" for the periods and document kinds, and back.
    static const ReportCustomerFilterTexts& olderTexts();
    static QString convertDateEnum(qint64 compareType);
    static qint64 convertStringToDateEnum(const QString& text);
    static QString convertTransactionTypeEnum(qint64 transactionType);
    static qint64 convertStringToTransactionTypeEnum(const QString& text);

    // The user's actions.
    void selectAsPerButtonTouchUpInside();
    void selectTransactionTypeButtonTouchUpInside();
    void selectStartDateButtonTouchUpInside();
    void selectEndDateButtonTouchUpInside();
    void selectCustomerButtonTouchUpInside();
    void filterButtonTouchUpInside();
    void dismissView();

    // The pickers' answers.
    void selectedItem(const QVariant& item, qint64 selectType) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    void selectedContact(const std::shared_ptr<Contact>& contact) override;

    // The customer chips ("All" while none is chosen).
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The screen's controls. A tap on one goes through controlTapped, which runs the action above
    // for it; the view-based twin answers with actions of its own over the same steps.
    enum class Control { AsPer, TransactionType, StartDate, EndDate, Customer, Filter, Close };
    virtual void controlTapped(Control control);

    // The words this screen shows (table "Reports" here).
    virtual const ReportCustomerFilterTexts& texts() const { return olderTexts(); }
    // Opens the picker whose chosen customer comes back through selectedContact (here the person
    // picker of the report filters).
    virtual void openCustomerPicker();
    // Who is handed the filtered report after a submit, read before the screen closes (here the
    // delegate set by setDelegate).
    using FilteredAnswer = std::function<void(const std::shared_ptr<Report>& report)>;
    virtual FilteredAnswer filteredAnswer() const;

private:
    // Whether two chosen customers are the same one: by their identifier, so that two customers
    // of one name can both be chosen. A picked customer already listed is not added again, and a
    // chip tap takes off the customer it shows.
    static bool isSameCustomer(const Contact& listed, const Contact& other);
    void build();
    void initData();
    void setBarButton();
    void localization();
    void initCollection();
    void openDatePicker();
    void showDateRows(bool visible);
    void showDates();
    void reloadCollectionLater(platform::ui::CollectionView* collectionView);
    void collectionContentSizeDidChange(const QSize& size);
    void setHeightOfCollection(double height);
    QString chipTitle(int item) const;

    std::shared_ptr<Report> report_;
    platform::ui::WeakDelegate<ReportCustomerFilterControllerDelegate> delegate_;
    qint64 compareType_ = 0;
    QDateTime startDate_;
    QDateTime endDate_;
    qint64 transactionType_ = 29;  // names no document kind
    QList<std::shared_ptr<Contact>> customers_;
    bool isOpenStartDate_ = false;
    double heightOfCollection_ = 0;
    QPointer<LKDatePickerView> datePicker_;

    // Outlets, top to bottom.
    QWidget* asPerView_ = nullptr;
    LKLabel* asperLabel_ = nullptr;
    LKLabel* asPerValueLabel_ = nullptr;
    QWidget* startDateView_ = nullptr;
    LKLabel* startDateLabel_ = nullptr;
    LKLabel* startDateValueLabel_ = nullptr;
    QWidget* endDateView_ = nullptr;
    LKLabel* endDateLabel_ = nullptr;
    LKLabel* endDateValueLabel_ = nullptr;
    QWidget* transactionTypeView_ = nullptr;
    LKLabel* transactionTypeLabel_ = nullptr;
    LKLabel* transactionTypeValueLabel_ = nullptr;
    QWidget* parentCollection_ = nullptr;
    LKLabel* byCustomerLabel_ = nullptr;
    platform::ui::CollectionView* collectionView_ = nullptr;
    QPushButton* selectCustomerButton_ = nullptr;
    QPushButton* filterButton_ = nullptr;
    QToolButton* btnClose_ = nullptr;
};
