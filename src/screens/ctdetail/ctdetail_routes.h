#pragma once

#include <QList>

#include <memory>

class QObject;
class CTExpenseDetailViewController;
class CTExpenseListViewController;
class TransItem;

// The typed makers of the field sub-editors and their pickers. An editor that answers by
// notification is made with the form that opens it (`form`) as the one its answers go to, loaded,
// and given its current value; the caller pushes it.
namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

// The unpaid expenses of `personID` (every vendor's for 0) without `excludedExpenseIDs`, the
// related expense listed as well; `delegate` hears the pick when it adopts
// CTExpenseListViewControllerDelegate.
CTExpenseListViewController* makeExpenseListPicker(qint64 personID, qint64 relatedExpenseID,
                                                   const QList<qint64>& excludedExpenseIDs, QObject* delegate);
// The editor of a withdrawal's line paying one expense, on a copy of `line`, answering `form`;
// its Change lists the expenses of `personID` without `excludedExpenseIDs`.
CTExpenseDetailViewController* makeExpenseDetailEditor(qint64 personID, qint64 relatedExpenseID,
                                                       const QList<qint64>& excludedExpenseIDs,
                                                       const std::shared_ptr<TransItem>& line, QObject* form);

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
