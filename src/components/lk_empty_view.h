#pragma once

#include "components/base_view.h"

#include <QIcon>

#include <functional>

class LKButton;
class LKLabel;
class QVBoxLayout;

namespace platform::ui {
class ImageView;
}

// What fills the place of content that is not there: a picture, a title, a detail and, when
// given, an action button. The screen views style, fill and place it.
class LKEmptyView : public BaseView {
    Q_OBJECT
public:
    explicit LKEmptyView(QWidget* parent = nullptr);

    platform::ui::ImageView* imageView() const { return imageView_; }
    LKLabel* textLabel() const { return textLabel_; }
    LKLabel* detailTextLabel() const { return detailTextLabel_; }
    LKButton* btnAction() const { return btnAction_; }

    // The picture's width (and height).
    int imageViewWidth() const;
    void setImageViewWidth(int width);

    // Sets the picture, the title and the detail; a null one clears its part.
    void configureEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail);
    // Shows the action button with `title`; a tap runs `handler` (the last one given).
    void setActionTitle(const QString& title, std::function<void()> handler);
    bool hasAction() const;

    // Adds the view to `view`, as wide as it and centred on it vertically.
    void pinToView(QWidget* view);

protected:
    void initialization() override;

private:
    void btnActionDidClick();

    platform::ui::ImageView* imageView_ = nullptr;
    LKLabel* textLabel_ = nullptr;
    LKLabel* detailTextLabel_ = nullptr;
    LKButton* btnAction_ = nullptr;
    std::function<void()> actionHandler_;
};
