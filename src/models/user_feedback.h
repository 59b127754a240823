#pragma once

#include <QString>

// One answer of a satisfaction survey (the general survey or a feature's popup), filled by the
// survey screen from the signed-in user and the answer, and posted by UserWebService. Created
// empty: texts absent (null), identifiers 0. An absent text is sent as JSON null.
class UserFeedback {
public:
    qint64 company_id = 0;     // the selected company's identifier
    QString company_name;
    QString company_industry;
    QString employee_email;
    qint64 employee_id = 0;    // the user's identifier
    QString employee_name;
    QString lekora_role;       // the user's roles joined with ", "
    QString expression;        // the rating, "1" to "5"
    QString feedback;          // the free text, "" when none was written
    QString csat_type;         // the feature's key ("SALES_QUOTE", ...)
    QString real_role;         // the role the user gives in the general survey
    QString about;             // the topics of the general survey, joined with ", "
};
