/*
 * Bridges the shared choice list to the term picker: rows, names and ticks come from the data
 * source, pulls and taps go to the delegate, and an unset source or delegate gives an empty, inert
 * list.
 */
#include "screens/ctdetail/choice/ct_term_view.h"

CTTermView::CTTermView(QWidget* parent) : CTChoiceListView(parent, QStringLiteral("TermCell")) {}

int CTTermView::numberOfChoices()
{
    auto* source = dataSource_.get();
    return source ? source->numberOfTerms() : 0;
}

QString CTTermView::nameOfChoiceAtIndex(int index)
{
    auto* source = dataSource_.get();
    return source ? source->nameOfTermAtIndex(index) : QString();
}

bool CTTermView::isChosenAtIndex(int index)
{
    auto* source = dataSource_.get();
    return source && source->isSelectedTermAtIndex(index);
}

void CTTermView::choiceShouldRefresh()
{
    if (auto* delegate = delegate_.get())
        delegate->termShouldRefresh();
}

void CTTermView::choiceDidSelectAtIndex(int index)
{
    if (auto* delegate = delegate_.get())
        delegate->termDidSelectAtIndex(index);
}
