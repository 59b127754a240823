#pragma once

#include <QtPlugin>

#include <memory>

class Contact;

// The report filter's side of the person picker: told of the picked contact once the picker has
// closed. Nothing is told when the user cancels.
class SelectPersonListControllerDelegate {
public:
    virtual ~SelectPersonListControllerDelegate() = default;
    virtual void selectedContact(const std::shared_ptr<Contact>& contact) = 0;
};
Q_DECLARE_INTERFACE(SelectPersonListControllerDelegate, "SelectPersonListControllerDelegate")
