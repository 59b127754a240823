#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>

class LKButton;
class LKLabel;
class QLabel;
class ReportTableCell;
class ReportListTableCell;
namespace platform {
struct Notification;
}

// The customer-report tour, step 1: over the report menu, a copy of its "Sales by Customer" row a
// fixed 260 points below the top safe-area inset (the menu hands no frame: the offset stands for
// the row's place in its layout), the copy of its sales header right above, and a callout. Loading
// the step marks the tour as seen, whatever the user presses then. Next dismisses, then tells
// the delegate (the menu pushes the sales-by-customer report); the close control only
// dismisses.
class TourCustomerReport1Controller : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourCustomerReport1Controller(QWidget* parent = nullptr);

    // The opener when it adopts TourCustomerReport1ControllerDelegate; held weakly.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    QWidget* sectionView() const { return sectionView_; }
    // The copy of the sales group's header over the row.
    QWidget* salesHeader() const { return salesHeader_; }
    ReportTableCell* salesByCustomerRow() const { return salesByCustomerRow_; }
    QLabel* salesLabel() const { return salesLabel_; }
    LKLabel* salesByCustomerLabel() const { return salesByCustomerLabel_; }
    TourCalloutView* iphoneView() const { return iphoneView_; }
    TourCalloutView* ipadView() const { return ipadView_; }
    LKButton* iphoneNextButton() const { return iphoneNextButton_; }
    LKButton* ipadNextButton() const { return ipadNextButton_; }
    QAbstractButton* closeButton() const { return closeButton_; }
    // The highlight section's distance from the top of the overlay.
    int constraintTopSectionView() const { return constraintTopSectionView_; }

    void closeAction();
    void nextAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // What Next tells the delegate once the overlay has gone (it may be released by then); the
    // older twin tells another interface.
    virtual std::function<void(QObject*)> nextTeller() const;
    virtual QString text(const char* key) const;

private:
    void build();
    void localization();
    void updateConstraints();
    void placeParts() override;

    QPointer<QObject> delegate_;
    int constraintTopSectionView_ = 0;
    QWidget* sectionView_ = nullptr;
    ReportTableCell* salesByCustomerRow_ = nullptr;
    QWidget* salesHeader_ = nullptr;
    QLabel* salesLabel_ = nullptr;
    LKLabel* salesByCustomerLabel_ = nullptr;
    TourCalloutView* iphoneView_ = nullptr;
    TourCalloutView* ipadView_ = nullptr;
    LKButton* iphoneNextButton_ = nullptr;
    LKButton* ipadNextButton_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
};

// The older first step, made from its own interface file for the older report list: the same
// overlay, its texts looked up by key alone, Next telling TourCustomerReportVCDelegate::nextStep.
class TourCustomerReportStep1VC : public TourCustomerReport1Controller {
    Q_OBJECT
public:
    using TourCustomerReport1Controller::TourCustomerReport1Controller;

protected:
    std::function<void(QObject*)> nextTeller() const override;
    QString text(const char* key) const override;
};

// The customer-report tour, step 2: over the sales-by-customer list, a copy of its first customer
// row 100 points below the top safe-area inset, with a callout (Back, "Ok, got it") and the close
// control. It opens before the list has data, showing a sample customer with "5 Transactions"
// ("5 Transaksi" in any other language than English); each first row the list tells
// ("kNotificationTourDataReport") replaces the texts and moves the section to 135 points below
// the inset in 0.2 s, following the list, whose currency line shows once the report has loaded.
// Back and OK dismiss, then tell the delegate; the close control only dismisses.
class TourCustomerReport2Controller : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourCustomerReport2Controller(QWidget* parent = nullptr);
    ~TourCustomerReport2Controller() override;

    static constexpr int kPlaceholderTop = 100;
    static constexpr int kLoadedTop = 135;
    static constexpr int kMoveMs = 200;

    // The opener when it adopts TourCustomerReport2ControllerDelegate; held weakly.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    bool isLoaded() const { return isLoaded_; }
    ReportListTableCell* sectionView() const { return sectionView_; }
    LKLabel* nameLabel() const;
    LKLabel* totalTransactionLabel() const;
    LKLabel* priceLabel() const;
    TourCalloutView* iphoneView() const { return iphoneView_; }
    TourCalloutView* ipadView() const { return ipadView_; }
    QAbstractButton* closeButton() const { return closeButton_; }
    // Where the section is headed: the place it stands, or the end of its move.
    int constraintTopSectionView() const { return constraintTopSectionView_; }

    // The count as the overlay shows it: "1 Transaction" / "n Transactions" in English, else
    // "n Transaksi" from the "Transaction" table.
    static QString transactionText(qint64 count);

    void loadData(const platform::Notification& notification);
    void closeAction();
    void backAction();
    void okAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // The callout's texts (title, text, Back, OK), whether the sample count shows before a row
    // arrives, and what Back and OK tell the delegate once the overlay has gone (it may be released
    // by then): the older twin looks its texts up by key alone, shows no count and tells another
    // interface.
    struct CalloutTexts {
        QString title;
        QString content;
        QString back;
        QString ok;
    };
    virtual CalloutTexts calloutTexts() const;
    virtual bool showsSampleCount() const { return true; }
    virtual std::function<void(QObject*)> backTeller() const;
    virtual std::function<void(QObject*)> okTeller() const;

private:
    void build();
    void localization();
    void updateConstraints();
    void placeParts() override;
    // Where the row copy goes.
    QRect sectionPlace();
    TourCalloutView* makeCallout(const QString& prefix);

    QPointer<QObject> delegate_;
    bool isLoaded_ = false;
    int constraintTopSectionView_ = 0;
    ReportListTableCell* sectionView_ = nullptr;
    TourCalloutView* iphoneView_ = nullptr;
    TourCalloutView* ipadView_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
};

// The older second step, made from its own interface file for the older sales-by-customer screen:
// the same overlay, its texts looked up by key alone, no sample count before the list's first row,
// Back and OK telling TourCustomerReportVCDelegate (backStep, okAction).
class TourCustomerReportStep2VC : public TourCustomerReport2Controller {
    Q_OBJECT
public:
    using TourCustomerReport2Controller::TourCustomerReport2Controller;

protected:
    CalloutTexts calloutTexts() const override;
    bool showsSampleCount() const override { return false; }
    std::function<void(QObject*)> backTeller() const override;
    std::function<void(QObject*)> okTeller() const override;
};
