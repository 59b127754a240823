#pragma once

#include "models/transaction_register.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TransInvoice;

// One data set of a transaction list (every document of the kind, or those of one search): the
// documents loaded so far in the order they came, grouped under their transaction dates, newest
// date first, and the paging that loads them.
class TransactionListDataSet {
public:
    using Documents = QList<std::shared_ptr<TransInvoice>>;

    explicit TransactionListDataSet(platform::ui::PagedListState::EndRule endRule);
    TransactionListDataSet(const TransactionListDataSet&) = delete;
    TransactionListDataSet& operator=(const TransactionListDataSet&) = delete;

    // The paging, the documents loaded so far and their date sections: titles ("MMM, dd yyyy" in
    // the interface language) and, for each, the documents of that day in their loaded order.
    TransactionRegister::DatedDocuments list;
    const Documents& transactions = list.rows();
    const QStringList& dates = list.sections().titles();
    const QList<Documents>& transactionDates = list.sections().rowsBySection();

    int sectionCount() const { return list.sections().count(); }
    QString titleAt(int section) const { return list.sections().titleAt(section); }
    int rowCount(int section) const { return list.sections().rowCount(section); }
    // The document at a row of a date section, or null.
    std::shared_ptr<TransInvoice> documentAt(int section, int row) const { return list.sections().at(section, row); }
    // Whether the list has ended and shows its end footer under the last date section.
    bool isShowEndOfPage() const { return list.isEndOfList(); }
};

// Both data sets of a transaction list (all documents, and those of the current search) and
// which one the list shows. Each answer belongs to the data set that asked for it.
class TransactionListDataSets {
public:
    enum class Mode { Normal, Search };

    explicit TransactionListDataSets(platform::ui::PagedListState::EndRule endRule) : normal(endRule), search(endRule) {}

    TransactionListDataSet normal;
    TransactionListDataSet search;
    bool isSearching = false;
    // The keyword of the search; empty while the whole list shows.
    QString keyword;

    TransactionListDataSet& of(Mode mode) { return mode == Mode::Search ? search : normal; }
    const TransactionListDataSet& current() const { return isSearching ? search : normal; }
    Mode currentMode() const { return isSearching ? Mode::Search : Mode::Normal; }
};
