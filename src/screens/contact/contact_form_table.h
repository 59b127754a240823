#pragma once

#include "screens/forms/entry_form_table.h"

#include <QtGlobal>

// The rows of the contact forms; each cell carries its row's tag.
enum ContactCreateCellTag : int {
    ContactCreateCellName = 0,
    ContactCreateCellEmail = 1,
    ContactCreateCellDodive = 2,
    ContactCreateCellPhone = 3,
    ContactCreateCellAccountReceivable = 4,
    ContactCreateCellAccountPayable = 5,
    ContactCreateCellDefaultTerm = 6,
    ContactCreateCellBillingAddress = 7,
    ContactCreateCellShippingAddress = 8,
};

// The sections of the contact forms; each header carries its section's value.
enum ContactCreateSection : int {
    ContactCreateSectionGeneral = 0,
    ContactCreateSectionAccount = 1,
    ContactCreateSectionAddress = 2,
};

// The table of a contact form, written once for both contact forms: the general section (name,
// e-mail, mobile, phone), the foldable account mapping (receivable, payable, default term) and the
// foldable addresses (billing, and shipping for a customer only); the row heights, the gaps and the
// header heights; and a tap on an account row routed to the account picker, on the term row to the
// term sheet. Each form makes its own cells and its own fold headers.
class ContactFormTable : public EntryFormTable {
public:
    static constexpr int kSectionCount = 3;
    static constexpr int kRowHeight = 44;
    static constexpr int kAddressRowHeight = 88;
    static constexpr int kGeneralHeaderHeight = 30;
    static constexpr int kFoldHeaderHeight = 50;
    static constexpr int kAddressFooterHeight = 15;

    ~ContactFormTable() override = default;

    // The rows of a section for a contact of `contactType` with its two foldable sections open or
    // folded; a folded section has none, and a vendor has no shipping address.
    static int rowsInSection(int section, qint64 contactType, bool isAccountExpanded, bool isAddressExpanded);
    // The tag of the row at a place; -1 for a place outside the form.
    static int tagAt(const platform::ui::IndexPath& indexPath);

    // Where a tap on a picker row goes.
    virtual void shouldOpenAccountSelectWithCellTag(int tag) = 0;
    virtual void shouldOpenTermSheet() = 0;

    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // The header of the account or the address section, with its title and its fold state. The
    // older form folds on its own header; the view-based form's header wraps it for its view.
    virtual QWidget* foldHeaderForSection(int section) = 0;
    // Called before a picker row opens its picker. The older form takes the focus from the field
    // being edited so that the keyboard goes; the view-based form leaves the focus where it is.
    virtual void willOpenPicker() {}
};
