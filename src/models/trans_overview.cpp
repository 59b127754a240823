/*
 * Turns the answer's overview object into a record of three figures for one kind of document. A
 * table picks the answer keys and the localisation keys by kind, then one loop reads each member
 * through TransOverviewTotal and names it. The position in the table decides the field (first
 * openTransaction, second overdueTransaction, third paymentTransaction), so reordering the entries
 * swaps the figures.
 */
#include "models/trans_overview.h"

#include "models/trans_overview_total.h"
#include "platform/localization.h"
#include "utils/nsdictionary_ext.h"

#include <array>

namespace {

struct Figure {
    const char* key;
    const char* nameKey;
};

// The three figures of a kind; empty keys for a kind without an overview.
std::array<Figure, 3> figuresOf(qint64 type)
{
    switch (type) {
    case 0:
        return {{{"open_purchase", "Purchase-OverviewOpen"},
                 {"overdue_purchase", "Purchase-OverviewOverdue"},
                 {"payment_sent_last_30_days", "Purchase-OverviewPayment30Days"}}};
    case 1:
        return {{{"open_invoice", "Sales-OverviewOpen"},
                 {"overdue_invoice", "Sales-OverviewOverdue"},
                 {"payment_received_last_30_days", "Sales-OverviewPayment30Days"}}};
    case 2:
        return {{{"expense_this_month", "Expense-OverviewThisMonth"},
                 {"expense_last_30_days", "Expense-Overview30Days"},
                 {"open_expense", "Expense-OverviewOpen"}}};
    default:
        return {{{"", nullptr}, {"", nullptr}, {"", nullptr}}};
    }
}

}  // namespace

std::shared_ptr<TransOverview> TransOverview::initWithDictionary(const std::optional<QJsonObject>& overview,
                                                                        qint64 type)
{
    auto record = std::make_shared<TransOverview>();
    record->type = type;
    const std::array<Figure, 3> figures = figuresOf(type);
    std::array<std::shared_ptr<TransOverviewTotal>, 3> totals;
    for (size_t i = 0; i < figures.size(); ++i) {
        // Without an overview this stays empty and the figure's total is undefined. With one, a
        // missing or non-object member becomes an empty object, so the figure is read field by
        // field and its total is 0 instead.
        std::optional<QJsonObject> member;
        if (overview)
            member = NSDictionaryExt::dictionaryValueForKey(*overview, QLatin1String(figures[i].key)).toObject();
        totals[i] = TransOverviewTotal::initWithDictionary(member);
        if (figures[i].nameKey)
            totals[i]->name = platform::Localization::shared().localized(QLatin1String(figures[i].nameKey));
    }
    record->openTransaction = totals[0];
    record->overdueTransaction = totals[1];
    record->paymentTransaction = totals[2];
    return record;
}
