/*
 * Fills in two hooks of the contact row: it names the four labels once the base class has set
 * itself up, and supplies the localized caption for the balance.
 */
#include "view_screens/contacts/cells/contact_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"

ContactCell::ContactCell(QWidget* parent) : NewContactTableCell(parent) {}

void ContactCell::initialization()
{
    NewContactTableCell::initialization();
    lblName()->setObjectName(QStringLiteral("lblName"));
    lblCompany()->setObjectName(QStringLiteral("lblCompany"));
    lblBalanceTitle()->setObjectName(QStringLiteral("lblBalanceTitle"));
    lblBalance()->setObjectName(QStringLiteral("lblBalance"));
}

QString ContactCell::balanceCaption() const
{
    return platform::localized("Common-Balance");
}
