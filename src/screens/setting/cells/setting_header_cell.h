#pragma once

#include "platform/ui/table_view_cell.h"

#include <functional>

class LKLabel;
class QPushButton;
namespace platform::ui {
class ImageView;
}

// The first row of the settings: the selected company's logo and name and the signed-in user's
// name. A tap on it goes to `onCompanyDetail`; the screen decides what it opens.
class SettingHeaderCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kLogoSide = 56;

    explicit SettingHeaderCell(QWidget* parent = nullptr);

    platform::ui::ImageView* imgPhoto() const { return imgPhoto_; }
    LKLabel* lblCompanyName() const { return lblCompanyName_; }
    LKLabel* lblUserName() const { return lblUserName_; }

    std::function<void()> onCompanyDetail = [] {};

    void openCompanyAction();
    // Fills the row from the stored user; with nobody signed in it stays as it is.
    void loadData();

private:
    platform::ui::ImageView* imgPhoto_ = nullptr;
    LKLabel* lblCompanyName_ = nullptr;
    LKLabel* lblUserName_ = nullptr;
    QPushButton* btnCompany_ = nullptr;
};
