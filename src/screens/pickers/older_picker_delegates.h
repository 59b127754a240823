#pragma once

#include <QVariant>

#include <memory>

class Contact;
class Term;
class TransTax;

// The answers of the older forms' pickers. Each picker holds its delegate weakly and calls it
// once the picker has gone; a screen that is closed meanwhile hears nothing.

// The term picker: the chosen term.
class SelectTermViewControllerDelegate {
public:
    virtual ~SelectTermViewControllerDelegate() = default;
    virtual void selectTerm(const std::shared_ptr<Term>& term) = 0;
};

// The tax picker: the chosen tax, or that the None row was chosen.
class SelectTaxViewControllerDelegate {
public:
    virtual ~SelectTaxViewControllerDelegate() = default;
    virtual void selectTax(const std::shared_ptr<TransTax>& tax) = 0;
    virtual void deletedTax() = 0;
};

// The pull-up selection sheet: the chosen item (a std::shared_ptr of the record, or the shown
// text) and the sheet's select type.
class SelectedItemPopupViewControllerDelegate {
public:
    virtual ~SelectedItemPopupViewControllerDelegate() = default;
    virtual void selectedItem(const QVariant& item, qint64 type) = 0;
};

// The contact list picker: the chosen, checked or created contact.
class CustomerListViewControllerDelegate {
public:
    virtual ~CustomerListViewControllerDelegate() = default;
    virtual void selectedContact(const std::shared_ptr<Contact>& contact) = 0;
};

// The contact confirmation popup: the same contact with the checked name, e-mail and address.
class SelectCustomerViewControllerDelegate {
public:
    virtual ~SelectCustomerViewControllerDelegate() = default;
    virtual void selectedContact(const std::shared_ptr<Contact>& contact) = 0;
};
