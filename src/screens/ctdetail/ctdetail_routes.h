#pragma once

class QObject;

// The typed makers of the field sub-editors and their pickers. An editor that answers by
// notification is made with the form that opens it (`form`) as the one its answers go to, loaded,
// and given its current value; the caller pushes it.
namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
