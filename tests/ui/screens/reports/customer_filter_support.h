#pragma once

// What the tests of both forms of the sales-by-customer filter share: a customer as the person
// picker hands it back, a delegate that keeps the reports handed to it, the customer chips, and
// a choice made in the real pull-up sheet.

#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "models/contact.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/sheet.h"
#include "platform/ui/window.h"
#include "screens/pickers/pull_up_sheet_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/reports/report_customer_filter_delegate.h"

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <functional>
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

// Taps `row` of `screen`, answers the pull-up sheet it opens with its row `choice`, and runs the
// clock (`advance`) until the answer has arrived.
inline void chooseInSheet(platform::ui::ViewController* screen, QWidget* row, int choice,
                          const std::function<void(int ms)>& advance)
{
    QTest::mouseClick(row, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    advance(platform::ui::SheetStyle::pullUp().openMs + 20);
    auto* sheet = qobject_cast<SelectedItemPopupViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    sheet->didSelectRowAtIndexPath(sheet->tableView(), platform::ui::IndexPath{0, choice});
    advance(PullUpSheetController::kChoiceDelayMs + PullUpSheetController::kChoiceCloseMs + 20);
    advance(platform::ui::Window::kTransitionMs);
}

}  // namespace reporttest
