#pragma once

#include <QString>

class CompanyController;
class CompanyNameController;
class CompanyTransactionController;
class ListOfCompanyController;
class QObject;

// The company screens as the router opens them: each maker answers a new screen, or null when the
// screen factory makes none of its class. `delegate` is the opener when it adopts the screen's
// delegate interface (null otherwise).
namespace CompanyRoutes {

ListOfCompanyController* makeListOfCompany(QObject* delegate);
CompanyController* makeCompanyEdit(QObject* delegate);
CompanyNameController* makeCompanyName(const QString& companyName, QObject* delegate);
CompanyTransactionController* makeCompanyTransaction(QObject* delegate);

}  // namespace CompanyRoutes
