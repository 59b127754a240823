#pragma once

#include <QWidget>

#include <functional>

class LKLabel;
class QPushButton;

namespace platform::ui {
class ImageView;
}

// The header of a foldable section of a document's detail: title, subtitle and an arrow (up
// while open). A tap flips the arrow and the button's selected state at once and then asks the
// owner, through `dropdownClick`, to fold or unfold the section.
class TransactionDetailHeaderViewUI : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    explicit TransactionDetailHeaderViewUI(QWidget* parent = nullptr);

    LKLabel* lblTitle = nullptr;
    LKLabel* lblSubtitle = nullptr;
    platform::ui::ImageView* imgIcon = nullptr;
    QPushButton* btnClick = nullptr;
    std::function<void()> dropdownClick = [] {};

    // The action of `btnClick`.
    void clickAction(QPushButton* sender);
    void loadData(const QString& title, const QString& subtitle, bool isExpand);

    // "ic-sale-up-black" for an open section, "ic-sale-down-black" for a closed one.
    static QString iconName(bool isExpand);
    // The name of the icon shown.
    QString iconImageName() const { return iconImageName_; }
    // The button's selected state: the section shown open.
    bool isSelected() const { return selected_; }

private:
    void showIcon(bool isExpand);

    QString iconImageName_;
    bool selected_ = false;
};
