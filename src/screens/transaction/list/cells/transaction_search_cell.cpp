#include "screens/transaction/list/cells/transaction_search_cell.h"

#include "platform/localization.h"

#include <QVBoxLayout>

TransactionSearchCell::TransactionSearchCell(QWidget* parent) : BaseTableViewCell(parent) {}

void TransactionSearchCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    searchView = BaseView::create<LKSearchView>(this);
    searchView->setDelegate(this);
    txtSearch = searchView->searchField();
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(
        platform::Localization::shared().localized(QStringLiteral("Common-Search"), QStringLiteral("Common")));
    column->addWidget(searchView);
}

void TransactionSearchCell::searchViewBeginSearching(LKSearchView*)
{
    if (auto* target = delegate_.get())
        target->transactionDidBeginSearching();
}

void TransactionSearchCell::searchViewDidClear(LKSearchView*)
{
    // The field is already empty and the keyboard gone; a check still due from earlier typing
    // reports the end once more.
    if (auto* target = delegate_.get())
        target->transactionDidFinishSearching();
}

void TransactionSearchCell::searchViewDidChangeCharactersInRangeWithNewString(LKSearchView*, qsizetype, qsizetype,
                                                                              const QString&)
{
    // Each change replaces the check still pending: only the last change of a burst is read.
    keywordCheck_.schedule(this, [this] { getHintsFromTextField(); });
}

void TransactionSearchCell::getHintsFromTextField()
{
    auto* target = delegate_.get();
    if (!target)
        return;
    const QString keyword = txtSearch->text();
    if (keyword.isEmpty())
        target->transactionDidFinishSearching();
    else
        target->transactionShouldSearchWithKeyword(keyword);
}
