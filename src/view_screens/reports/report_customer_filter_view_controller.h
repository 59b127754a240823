#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/report_customer_filter_delegate.h"

// The view-based sales-by-customer filter, opened from the view-based report: the older filter's
// period, document kind and customer chips on a working copy written back on submit. Its words
// are the app's own texts (the ones the pull-up pickers list, so that a picked period or document
// kind is read back in every language), a period text that names no preset is last year, and
// customers are picked from the contact list picker, which hands back a tapped customer at once.
// The filtered report goes to its own delegate, the view-based report.
class ReportCustomerFilterViewController : public ReportCustomerFilterController,
                                           public CustomerListViewControllerDelegate {
    Q_OBJECT
public:
    explicit ReportCustomerFilterViewController(QWidget* parent = nullptr);

    // Its words, with the texts of the periods and document kinds and back.
    static const ReportCustomerFilterTexts& viewTexts();

    // Held weakly; handed the report after a submit.
    void setDelegate(ReportCustomerFilterViewControllerDelegate* delegate) { viewDelegate_ = delegate; }
    ReportCustomerFilterViewControllerDelegate* delegate() const { return viewDelegate_.get(); }

    // Its controls' actions, over the steps of the older filter.
    void selectAsPerAction() { selectAsPerButtonTouchUpInside(); }
    void selectTransactionTypeAction() { selectTransactionTypeButtonTouchUpInside(); }
    void selectCustomerAction() { selectCustomerButtonTouchUpInside(); }
    void selectStartDateAction() { selectStartDateButtonTouchUpInside(); }
    void selectEndDateAction() { selectEndDateButtonTouchUpInside(); }
    void filterAction() { filterButtonTouchUpInside(); }
    void backButtonDidTap() { dismissView(); }

    // CustomerListViewControllerDelegate: the picked customer joins the chips.
    void selectedContact(const std::shared_ptr<Contact>& contact) override;

protected:
    const ReportCustomerFilterTexts& texts() const override { return viewTexts(); }
    void openCustomerPicker() override;
    void controlTapped(Control control) override;
    FilteredAnswer filteredAnswer() const override;

private:
    platform::ui::WeakDelegate<ReportCustomerFilterViewControllerDelegate> viewDelegate_;
};
