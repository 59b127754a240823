#pragma once

#include "components/base_table_view_cell.h"

#include <QColor>

class LKLabel;
class QHBoxLayout;

namespace platform::ui {
class ImageView;
}

// A section row of the side menu: its icon and title, blue and bold while it is the section shown.
// A touch leaves it as it is, unless the row highlights while pressed.
class SideMenuTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit SideMenuTableCell(QWidget* parent = nullptr);

    LKLabel* lblTitleName() const { return lblTitleName_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }
    bool isActive() const { return active_; }
    bool isHighlighted() const { return highlighted_; }
    // The colour the row is painted in now (transparent: the menu shows through).
    QColor backgroundColor() const;

    void loadTitle(const QString& title, const QString& iconName, bool active);

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Shows `title` in `font` after `icon`, blue when `active`.
    void showRow(const QString& title, const QIcon& icon, bool active, const QFont& font);
    // The icon's leading space and width (0 and 0 leave it no room).
    void setIconRoom(int leading, int width);
    // What an inactive row is painted in.
    void setGroundColor(const QColor& color) { ground_ = color; }
    // Blue too while a finger is on it.
    void setHighlightsWhilePressed(bool highlights) { highlightsWhilePressed_ = highlights; }

private:
    QHBoxLayout* row_ = nullptr;
    LKLabel* lblTitleName_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
    bool active_ = false;
    bool highlighted_ = false;
    bool highlightsWhilePressed_ = false;
    QColor ground_ = Qt::transparent;
};
