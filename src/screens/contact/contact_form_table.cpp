/*
 * Maps table positions to the fixed row tags of a contact form and derives the layout and the taps
 * from them. The tags run on without gaps through the sections, so a tag is the section's first
 * tag plus the row. What is specific to a form, such as its fold headers and pickers, is reached
 * through virtual methods.
 */
#include "screens/contact/contact_form_table.h"

#include "models/enum_util.h"

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// The first tag and the most rows of each section.
constexpr int kFirstTagOfSection[] = {ContactCreateCellName, ContactCreateCellAccountReceivable,
                                      ContactCreateCellBillingAddress};
// Both arrays are indexed by section value, so a new row or section means changing them together
// with the tag enum.
constexpr int kMostRowsOfSection[] = {4, 3, 2};

}  // namespace

// The general section ignores both fold flags, and any type other than customer gets the single
// address row.
int ContactFormTable::rowsInSection(int section, qint64 contactType, bool isAccountExpanded, bool isAddressExpanded)
{
    switch (section) {
    case ContactCreateSectionGeneral:
        return kMostRowsOfSection[ContactCreateSectionGeneral];
    case ContactCreateSectionAccount:
        return isAccountExpanded ? kMostRowsOfSection[ContactCreateSectionAccount] : 0;
    case ContactCreateSectionAddress:
        if (!isAddressExpanded)
            return 0;
        // A vendor has no shipping address.
        return contactType == ContactTypeCustomer ? 2 : 1;
    default:
        return 0;
    }
}

// Fold state and contact type play no part: section 2, row 1 is tag 8 for a vendor too. Section 1,
// row 2 gives 4 + 2 = 6, the default term.
int ContactFormTable::tagAt(const IndexPath& indexPath)
{
    // The section is checked first because the row check uses it as an array index.
    if (indexPath.section < 0 || indexPath.section >= kSectionCount)
        return -1;
    if (indexPath.row < 0 || indexPath.row >= kMostRowsOfSection[indexPath.section])
        return -1;
    return kFirstTagOfSection[indexPath.section] + indexPath.row;
}

int ContactFormTable::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    switch (indexPath.section) {
    case ContactCreateSectionAddress:
        return kAddressRowHeight;
    case ContactCreateSectionAccount:
        // A caption over its value: as tall as the two lines need.
        return TableView::kAutomaticDimension;
    default:
        return kRowHeight;
    }
}

QWidget* ContactFormTable::viewForHeaderInSection(TableView* tableView, int section)
{
    if (section == ContactCreateSectionAccount || section == ContactCreateSectionAddress)
        return foldHeaderForSection(section);
    return EntryFormTable::viewForHeaderInSection(tableView, section);
}

int ContactFormTable::heightForHeaderInSection(TableView*, int section)
{
    return section == ContactCreateSectionGeneral ? kGeneralHeaderHeight : kFoldHeaderHeight;
}

int ContactFormTable::heightForFooterInSection(TableView*, int section)
{
    // The design's 0.1 point under the first two sections: no gap at all.
    return section == ContactCreateSectionAddress ? kAddressFooterHeight : 0;
}

void ContactFormTable::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    const int tag = tagAt(indexPath);
    if (tag == ContactCreateCellAccountReceivable || tag == ContactCreateCellAccountPayable) {
        // Runs before the picker opens, so a form can still give up the focus of the field being
        // edited. Rows without a picker, and the tag -1, match neither branch.
        willOpenPicker();
        shouldOpenAccountSelectWithCellTag(tag);
    } else if (tag == ContactCreateCellDefaultTerm) {
        willOpenPicker();
        shouldOpenTermSheet();
    }
}
