#pragma once

#include "screens/sales/section_container_controller.h"

// The purchases section's tabs: overview, purchase invoices and purchase orders, with the
// creation items invoice and order. It opens no e-mail screen and runs no tour: it does not answer
// the sales-quote tour's hand-over to a new quote form ("kNotificationTourStep3SaleQuote") as
// the sales section does, since a purchases section left beneath the sales section on the shell's
// stack would push a second quote form, with a second overlay, over the one the tour opened.
class PurchasesContainerController : public SectionContainerController {
    Q_OBJECT
public:
    static constexpr qint64 kPurchasesOverview = 0;

    explicit PurchasesContainerController(QWidget* parent = nullptr);

    // The section's tabs and creation items, in order; the view-based section shows the same.
    static const QList<SectionTab>& purchaseTabs();
    static const QList<SectionCreationItem>& purchaseCreationItems();

protected:
    const QList<SectionTab>& tabs() const override;
    const QList<SectionCreationItem>& creationItems() const override;
    bool overviewRule() const override;
    qint64 overviewType() const override { return kPurchasesOverview; }
    ModuleMenu convertToMenu(qint64 type) const override;
    qint64 getTransactionType(ModuleMenu kind) const override;
};
