/*
 * Each callback just appends its argument to a public list or bumps a counter, so a test can hand
 * one object to several pickers and afterwards check what came back, how often and in which order
 * within a list. The class itself clears nothing.
 */
#pragma once

#include "screens/pickers/older_picker_delegates.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>

namespace testsupport {

// Adopts every protocol of the older forms' pickers and keeps what each picker answered.
class PickerAnswers : public QObject,
                      public SelectTermViewControllerDelegate,
                      public SelectTaxViewControllerDelegate,
                      public SelectedItemPopupViewControllerDelegate,
                      public CustomerListViewControllerDelegate,
                      public SelectCustomerViewControllerDelegate {
public:
    void selectTerm(const std::shared_ptr<Term>& term) override { terms << term; }
    void selectTax(const std::shared_ptr<TransTax>& tax) override { taxes << tax; }
    void deletedTax() override { ++deletedTaxes; }
    // The type is stored with its item, so answers to pickers of different types can be told
    // apart.
    void selectedItem(const QVariant& item, qint64 type) override { items << qMakePair(item, type); }
    void selectedContact(const std::shared_ptr<Contact>& contact) override { contacts << contact; }

    QList<std::shared_ptr<Term>> terms;
    QList<std::shared_ptr<TransTax>> taxes;
    // Counted apart from `taxes`, so the order of selections and deletions among each other is not
    // recorded.
    int deletedTaxes = 0;
    QList<QPair<QVariant, qint64>> items;
    QList<std::shared_ptr<Contact>> contacts;
};

}  // namespace testsupport
