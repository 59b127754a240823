#include "screens/ctdetail/ctdetail_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/ctdetail_storyboard.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"

namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

CTExpenseListViewController* makeExpenseListPicker(qint64 personID, qint64 relatedExpenseID,
                                                   const QList<qint64>& excludedExpenseIDs, QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<CTExpenseListViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTExpenseListViewController);
    if (picker) {
        picker->initWithPersonID(personID, relatedExpenseID, excludedExpenseIDs);
        picker->setDelegate(qobject_cast<CTExpenseListViewControllerDelegate*>(delegate));
    }
    return picker;
}

CTExpenseDetailViewController* makeExpenseDetailEditor(qint64 personID, qint64 relatedExpenseID,
                                                       const QList<qint64>& excludedExpenseIDs,
                                                       const std::shared_ptr<TransItem>& line, QObject* form)
{
    auto* editor = platform::ui::ScreenFactory::shared().make<CTExpenseDetailViewController>(
        CTDetailStoryboard::kCTDetail, CTDetailStoryboard::kCTExpenseDetailViewController);
    if (editor) {
        editor->setAnswerTarget(form);
        editor->setPersonID(personID);
        editor->setRelatedExpenseID(relatedExpenseID);
        editor->setExcludedExpenseList(excludedExpenseIDs);
        editor->setExpenseDetailWithItem(line);
    }
    return editor;
}

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
