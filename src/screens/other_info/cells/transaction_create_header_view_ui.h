#pragma once

#include "models/title_content_object.h"

#include <QWidget>

#include <functional>

class LKLabel;
class QPushButton;

namespace platform::ui {
class ImageView;
}

// The header of a collapsible section: its title and the collapse (expanded) or expand
// (collapsed) icon. A tap anywhere on it asks the owner, through `onExpand`, to flip the section;
// the view itself changes nothing.
class TransactionCreateHeaderViewUI : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    explicit TransactionCreateHeaderViewUI(QWidget* parent = nullptr);

    LKLabel* lblTitle() const { return lblTitle_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }
    QPushButton* btnExpand() const { return btnExpand_; }
    std::function<void()> onExpand = [] {};

    void loadData(const HeaderObject& header);
    void expandAction();
    // The name of the icon shown for the state.
    static QString iconName(bool isExpand);
    // The name of the icon shown.
    QString iconImageName() const { return iconImageName_; }

private:
    QString iconImageName_;
    LKLabel* lblTitle_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
    QPushButton* btnExpand_ = nullptr;
};
