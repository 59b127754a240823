#pragma once

#include "screens/sales/section_container_controller.h"

#include <QRect>
#include <QtPlugin>

// What step 1 of the sales-quote tour tells the screen below when the user goes on.
class TourQuotation1ControllerDelegate {
public:
    virtual ~TourQuotation1ControllerDelegate() = default;
    virtual void nextStepTourQuotation() = 0;
};
Q_DECLARE_INTERFACE(TourQuotation1ControllerDelegate, "TourQuotation1ControllerDelegate")

// The same, as the older step-1 overlay asks it.
class TourQuotation1ViewControllerDelegate {
public:
    virtual ~TourQuotation1ViewControllerDelegate() = default;
    virtual void nextStep() = 0;
};
Q_DECLARE_INTERFACE(TourQuotation1ViewControllerDelegate, "TourQuotation1ViewControllerDelegate")

// The sales section's tabs: overview, sales quotes, invoices and orders, with the creation items
// invoice, order and quote. A create-and-send save opens the e-mail screen. It also runs the first
// two steps of the sales-quote tour and opens the quote form in tour mode for the third.
class SalesContainerController : public SectionContainerController,
                                 public TourQuotation1ControllerDelegate,
                                 public TourQuotation1ViewControllerDelegate,
                                 public SendEmailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourQuotation1ControllerDelegate TourQuotation1ViewControllerDelegate SendEmailViewControllerDelegate)
public:
    static constexpr qint64 kSalesQuoteTour = 1;
    static constexpr qint64 kSalesOverview = 1;

    explicit SalesContainerController(QWidget* parent = nullptr);
    ~SalesContainerController() override;

    // The quote tab's place that step 1 of the tour highlights.
    QRect saleQuoteTabFrame() const;
    void openTour(int step);

    void nextStepTourQuotation() override;
    void nextStep() override;

    // The older e-mail screen, after a send and when left: the current tab's list reloads.
    void onEmailSuccessfullySent() override { reloadByTab(); }
    void backView() override { reloadByTab(); }

protected:
    void viewDidLoad() override;

    const QList<SectionTab>& tabs() const override;
    const QList<SectionCreationItem>& creationItems() const override;
    bool overviewRule() const override;
    qint64 overviewType() const override { return kSalesOverview; }
    ModuleMenu convertToMenu(qint64 type) const override;
    qint64 getTransactionType(ModuleMenu kind) const override;
    bool opensEmailAfterSave() const override { return true; }

private:
    void setupOpenTour();
    void openStep3();
};
