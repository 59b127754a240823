#pragma once

#include "components/base_table_view_cell.h"

#include <functional>

class LKLabel;
class QToolButton;

namespace platform::ui {
class ImageView;
}

// A section row of the side menu: its icon and title, blue and bold while it is the section shown.
class SideMenuTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit SideMenuTableCell(QWidget* parent = nullptr);

    LKLabel* lblTitleName() const { return lblTitleName_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }
    bool isActive() const { return active_; }

    void loadTitle(const QString& title, const QString& iconName, bool active);

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    LKLabel* lblTitleName_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
    bool active_ = false;
};

// A company row of the side menu's company list, blue and bold for the selected company.
class SideMenuCompanyRow : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit SideMenuCompanyRow(QWidget* parent = nullptr);

    LKLabel* lblTitleName() const { return lblTitleName_; }
    bool isSelectedCompany() const { return selectedCompany_; }

    void loadTitle(const QString& name, bool selected);

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    LKLabel* lblTitleName_ = nullptr;
    bool selectedCompany_ = false;
};

// The side menu's header row: the settings control, the company logo, the selected company's
// name with the arrow that turns in company mode, and the user's name.
class SideMenuHeaderRow : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit SideMenuHeaderRow(QWidget* parent = nullptr);

    LKLabel* lblCompany() const { return lblCompany_; }
    LKLabel* lblUser() const { return lblUser_; }
    platform::ui::ImageView* imgArrow() const { return imgArrow_; }
    QToolButton* btnSetting() const { return btnSetting_; }
    QWidget* companyArea() const { return companyArea_; }
    bool isCompanyMode() const { return companyMode_; }

    // Fills the row from the signed-in user; `companyMode` turns the arrow upside down.
    void loadData(bool companyMode);

    std::function<void()> changeCompanyType;
    std::function<void()> gotoSetting;

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LKLabel* lblCompany_ = nullptr;
    LKLabel* lblUser_ = nullptr;
    platform::ui::ImageView* imgLogo_ = nullptr;
    platform::ui::ImageView* imgArrow_ = nullptr;
    QToolButton* btnSetting_ = nullptr;
    QWidget* companyArea_ = nullptr;
    bool companyMode_ = false;
};
