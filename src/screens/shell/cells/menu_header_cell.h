#pragma once

#include "platform/ui/table_view.h"
#include "utils/uicolor_ext.h"

#include <QColor>
#include <QImage>

#include <functional>

class QLabel;
class QToolButton;

namespace platform::ui {
class ImageView;
}

// How the side menu's header row looks: white names on the menu's navy, the user in blue.
struct MenuHeaderCellStyle {
    QColor backgroundColor = UIColorExt::navyBlueColor();
    QColor textColor = Qt::white;
    QColor userTextColor = UIColorExt::blueColor();
    int logoSize = 56;
    int arrowSize = 16;
    int turnMs = 200;  // the arrow turning over before the company list opens or closes
};

// The arrow of the header: the picture as drawn (pointing down) or turned by half a turn.
class MenuHeaderArrowView : public QWidget {
    Q_OBJECT
public:
    MenuHeaderArrowView(const QImage& image, QWidget* parent);
    // The turn in radians (0: as drawn; pi: turned over).
    double angle() const { return angle_; }
    void setAngle(double angle);
    bool isTransformed() const { return angle_ != 0.0; }
    QSize sizeHint() const override { return image_.size() / image_.devicePixelRatio(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    double angle_ = 0.0;
};

// The side menu's first row: the selected company's logo and name, the user's name, the arrow
// that shows whether the company list is open, the company control (turns the arrow over 0.2 s,
// then tells `changeCompanyType`) and the settings control (tells `gotoSetting`).
class MenuHeaderCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit MenuHeaderCell(QWidget* parent = nullptr, const MenuHeaderCellStyle& st = {});

    std::function<void()> changeCompanyType = [] {};
    std::function<void()> gotoSetting = [] {};

    QLabel* lblCompany() const { return lblCompany_; }
    QLabel* lblUser() const { return lblUser_; }
    platform::ui::ImageView* imgPhoto() const { return imgPhoto_; }
    MenuHeaderArrowView* imgArrow() const { return imgArrow_; }

    // Fills the row from the stored user and sets the arrow for the list being open or closed.
    void loadData(bool isShowingCompanyType);
    // Shows the company logo at `url` in `view`, "DefaultCompany" while it loads, when it fails
    // and when there is no address.
    static void loadCompanyLogo(platform::ui::ImageView* view, const QString& url);
    void changeCompanyAction();
    void settingAction();

private:
    MenuHeaderCellStyle st_;
    QLabel* lblCompany_ = nullptr;
    QLabel* lblUser_ = nullptr;
    platform::ui::ImageView* imgPhoto_ = nullptr;
    MenuHeaderArrowView* imgArrow_ = nullptr;
    QWidget* btnCompany_ = nullptr;
    QToolButton* btnSetting_ = nullptr;
};
