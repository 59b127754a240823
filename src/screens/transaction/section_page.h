#pragma once

#include <QtGlobal>

// What the sales, purchases and expenses sections ask of the pages in their tabs: the document
// list and the overview. The pages implement them; a section reaches a page through them,
// never by a method's or a property's name.

// A list of the documents of one kind.
class SectionListPage {
public:
    virtual ~SectionListPage() = default;
    // The kind listed (TransactionType); set by the section before the view loads.
    virtual qint64 transactionType() const = 0;
    virtual void setTransactionType(qint64 type) = 0;
    // True once the view has been set up.
    virtual bool isLoadedPage() const = 0;
    // Leaves the search and loads the whole list again from page 1; nothing before the view loads.
    virtual void clearSearch() = 0;
};

// The overview of a section's figures.
class SectionOverviewPage {
public:
    virtual ~SectionOverviewPage() = default;
    // The section's overview type (TransactionOverviewType); set by the section before the view
    // loads.
    virtual void setOverviewType(qint64 type) = 0;
    // Fetches the figures again, as a pull does.
    virtual void reloadApi() = 0;
};
