#pragma once

#include "components/lk_label.h"

#include <QWidget>

#include <functional>

namespace platform::ui {
class ImageView;
}

// A caption and an arrow, white, on the side menu's own colour.
struct ShowMoreUIViewStyle {
    int height = 44;
    int arrowSize = 16;
    LKLabelStyle caption = LKLabelStyle::forSizeCode(1, LabelWeight::Medium, Qt::white);
    QColor arrow = Qt::white;
};

// A one-line row that folds a long list: "show more" with a downward arrow, or "show less" with
// an upward one, as its owner says. A tap runs the owner's action; the row does not change its
// own face (the owner loads it again).
class ShowMoreUIView : public QWidget {
    Q_OBJECT
public:
    explicit ShowMoreUIView(QWidget* parent = nullptr, const ShowMoreUIViewStyle& st = ShowMoreUIViewStyle());

    LKLabel* lblName() const { return lblName_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }
    // The arrow's image name on show.
    QString arrowName() const { return arrowName_; }

    std::function<void()> loadMoreAction() const { return loadMoreAction_; }
    void setLoadMoreAction(std::function<void()> action) { loadMoreAction_ = std::move(action); }

    // The face for an expanded (show less) or folded (show more) list.
    void loadData(bool isExpanded);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void clickAction();

    ShowMoreUIViewStyle st_;
    LKLabel* lblName_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
    QString arrowName_;
    std::function<void()> loadMoreAction_;
};
