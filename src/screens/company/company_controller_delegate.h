#pragma once

#include <QtPlugin>

// Told once after a company settings screen (the company profile, the transaction settings)
// has saved: the opener reads the new values from the store.
class CompanyControllerDelegate {
public:
    virtual ~CompanyControllerDelegate() = default;
    virtual void onCompanySettingUpdated() = 0;
};
Q_DECLARE_INTERFACE(CompanyControllerDelegate, "CompanyControllerDelegate")
