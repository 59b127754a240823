#pragma once

#include "models/menu_enums.h"

#include <QList>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>

class TransInvoice;

// How the order-history screen, its paging container and the container's tab pages talk to each
// other: each is made by the screen factory under its identifier, so each reaches the others
// through these interfaces (qobject_cast) and never through their classes.

// The paging container of an order's invoices, payments and deliveries
// ("HistoryOrderContainerController").
class HistoryOrderContainerInterface {
public:
    using Documents = std::optional<QList<std::shared_ptr<TransInvoice>>>;

    virtual ~HistoryOrderContainerInterface() = default;

    // Run when the user pulls any tab page down; until set, a pull does nothing.
    virtual void setOnPullToRefresh(std::function<void()> action) = 0;
    // Hands each tab page its list (invoices, payments, deliveries), an empty list for a missing one.
    virtual void loadHistory(const Documents& invoices, const Documents& payments, const Documents& deliveries) = 0;
    // Whose wording the tab titles take (0 purchases, 1 sales); set before the container loads.
    virtual void setOverviewType(qint64 type) = 0;
};

// One tab page of that container ("TransactionHistoryController").
class HistoryOrderPageInterface {
public:
    virtual ~HistoryOrderPageInterface() = default;

    // The tab the page shows; handed to every row.
    virtual void setHistoryType(HistoryOrderTab tab) = 0;
    // Run when the user pulls the list down.
    virtual void setOnPullToRefresh(std::function<void()> action) = 0;
    // The page's documents, in the order the service sent them; may come before the page is shown.
    virtual void reloadData(const QList<std::shared_ptr<TransInvoice>>& documents) = 0;
};

Q_DECLARE_INTERFACE(HistoryOrderContainerInterface, "HistoryOrderContainerInterface")
Q_DECLARE_INTERFACE(HistoryOrderPageInterface, "HistoryOrderPageInterface")
