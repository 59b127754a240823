/*
 * Answers the shared choice list's questions from the tax data source and passes its pulls and
 * taps to the tax delegate; with no source there are no rows, and with no delegate a pull or tap
 * does nothing.
 */
#include "screens/ctdetail/choice/ct_tax_view.h"

CTTaxView::CTTaxView(QWidget* parent) : CTChoiceListView(parent, QStringLiteral("TaxCell")) {}

int CTTaxView::numberOfChoices()
{
    auto* source = dataSource_.get();
    return source ? source->numberOfTaxes() : 0;
}

QString CTTaxView::nameOfChoiceAtIndex(int index)
{
    auto* source = dataSource_.get();
    return source ? source->nameOfTaxAtIndex(index) : QString();
}

bool CTTaxView::isChosenAtIndex(int index)
{
    auto* source = dataSource_.get();
    return source && source->isSelectedTaxAtIndex(index);
}

void CTTaxView::choiceShouldRefresh()
{
    if (auto* delegate = delegate_.get())
        delegate->taxShouldRefresh();
}

void CTTaxView::choiceDidSelectAtIndex(int index)
{
    if (auto* delegate = delegate_.get())
        delegate->taxDidSelectAtIndex(index);
}
