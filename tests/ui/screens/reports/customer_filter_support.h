#pragma once

// What the tests of both forms of the sales-by-customer filter share: a customer as the person
// picker hands it back, a delegate that keeps the reports handed to it, and the customer chips.

#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "models/contact.h"
#include "platform/ui/collection_view.h"
#include "screens/reports/report_customer_filter_delegate.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>

namespace reporttest {

inline std::shared_ptr<Contact> customer(qint64 id, const QString& name)
{
    auto contact = std::make_shared<Contact>();
    contact->ID = id;
    contact->type = 1;
    contact->displayName = name;
    return contact;
}

class FilterReceiver : public QObject, public ReportCustomerFilterControllerDelegate {
public:
    void filterSaleByCustomerWithReport(const std::shared_ptr<Report>& report) override { handed.append(report); }
    QList<std::shared_ptr<Report>> handed;
};

// The titles of the chips shown, in order.
inline QStringList chipTitles(platform::ui::CollectionView* collection)
{
    QStringList titles;
    for (auto* cell : collection->visibleCells())
        if (auto* chip = qobject_cast<TagCollectionViewCell*>(cell))
            titles.append(chip->lblTitle()->text());
    return titles;
}

inline void tapChip(platform::ui::CollectionView* collection, int item)
{
    QTest::mouseClick(collection->cellForItemAtIndexPath(platform::ui::IndexPath{0, item}), Qt::LeftButton);
}

}  // namespace reporttest
