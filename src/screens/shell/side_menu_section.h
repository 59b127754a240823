#pragma once

// A section screen the side menu opens (the dashboard, sales, purchases, expenses): told when the
// menu chooses the section again while its screen is already in the centre's stack. The router
// reaches it through this interface, never by the method's name.
class SideMenuSection {
public:
    virtual ~SideMenuSection() = default;
    virtual void reloadDataFromLeftMenu() = 0;
};
