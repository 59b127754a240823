#pragma once

// Told once after a company screen (the profile, the transaction settings) saved the company; the
// stored selected company already holds the new values. The settings screen answers it.
class CompanyControllerDelegate {
public:
    virtual ~CompanyControllerDelegate() = default;
    virtual void onCompanySettingUpdated() = 0;
};
