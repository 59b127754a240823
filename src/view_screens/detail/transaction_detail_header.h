#pragma once

#include "components/base_view.h"

#include <QIcon>
#include <QString>

class LKLabel;
class QPushButton;
namespace platform::ui {
class ImageView;
}

// A plain section header of the detail views: an image, a title and a toggle button at the
// right, which may be hidden and does nothing of its own.
class TransactionDetailHeader : public BaseView {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    explicit TransactionDetailHeader(QWidget* parent = nullptr);

    platform::ui::ImageView* imgHeader = nullptr;
    LKLabel* lblHeader = nullptr;
    QPushButton* btnToggle = nullptr;

    void configureHeaderWithTitle(const QString& title, const QIcon& image);
    void setToggleVisible(bool visible);
    // The toggle button's action: nothing.
    void btnToggleDidClick(QPushButton* sender);

protected:
    void initialization() override;
};
