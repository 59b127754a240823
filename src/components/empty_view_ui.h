#pragma once

#include <QWidget>

class QLabel;

namespace platform::ui {
class ImageView;
}

// The empty state of the newer list screens, returned as their table's footer when a loaded
// list has no entries: an icon over one line saying there is nothing here.
struct EmptyViewUIStyle {
    int iconSize = 72;
    int spacing = 12;
};

class EmptyViewUI : public QWidget {
    Q_OBJECT
public:
    explicit EmptyViewUI(QWidget* parent = nullptr, const EmptyViewUIStyle& st = EmptyViewUIStyle());

    QLabel* lblTitle() const { return lblTitle_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }

private:
    QLabel* lblTitle_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
};
