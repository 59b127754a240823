#include "screens/ctdetail/choice/ct_choice_view_model.h"

#include "models/term.h"
#include "models/trans_tax.h"
#include "services/resource_web_service.h"
#include "services/tax_web_service.h"

void CTChoiceViewModel::getTermOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const
{
    ResourceWebService::sharedInstance().getTermOnPage(
        page, keyword, [completion](const QList<std::shared_ptr<Term>>& terms) { completion(terms, std::nullopt); },
        [completion](const platform::Error& error, int code) { completion({}, error.withCode(code)); });
}

void CTChoiceViewModel::getTaxOnPage(qint64 page, const QString& keyword, TaxesCompletion completion) const
{
    TaxWebService::sharedInstance().getTaxOnPage(
        page, keyword, [completion](const QList<std::shared_ptr<TransTax>>& taxes) { completion(taxes, std::nullopt); },
        [completion](const platform::Error& error, int code) { completion({}, error.withCode(code)); });
}
