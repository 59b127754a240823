#pragma once

// The sections and row tags of the contact forms. Every row carries its tag, every foldable
// section's header its section number, and the account picker the tag of the row that opened it.
enum ContactCreateSection {
    ContactCreateSectionGeneral = 0,
    ContactCreateSectionAccount = 1,
    ContactCreateSectionAddress = 2,
};

enum ContactCreateCellTag {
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
