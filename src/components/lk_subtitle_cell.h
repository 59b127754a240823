#pragma once

#include "components/kit_cell_base.h"
#include <QString>

class LKLabel;
class QLabel;

namespace platform::ui {
class ActivityIndicator;
class ImageView;
}  // namespace platform::ui

// A row with a caption and a value that is looked up from the service. While the value is
// loading, the row shows the placeholder as its value and a turning spinner. A disabled row has
// no disclosure arrow and does not highlight when touched.
class SubtitleRowCell : public KitRowCell {
    Q_OBJECT
public:
    SubtitleRowCell(Qt::Orientation orientation, double spinnerScale, QWidget* parent = nullptr,
                    const KitCellStyle& style = KitCellStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblSubtitle() const { return lblSubtitle_; }
    platform::ui::ActivityIndicator* loadingIndicator() const { return loadingIndicator_; }
    platform::ui::ImageView* accessory() const { return accessory_; }
    bool isLoading() const;

    void configureCellWithTitle(const QString& title, const QString& subtitle);
    void configureCellWithTitleAndLoadingPlaceholder(const QString& title, const QString& placeholder);
    void startLoadingWithLoadingPlaceholder(const QString& placeholder);
    void stopLoadingWithNewSubtitle(const QString& subtitle);
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    void setDisable(bool disable);

private:
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblSubtitle_ = nullptr;
    platform::ui::ActivityIndicator* loadingIndicator_ = nullptr;
    platform::ui::ImageView* accessory_ = nullptr;
};

// Caption over value; the spinner at 0.55 of its size.
class VerticalSubtitleCell : public SubtitleRowCell {
    Q_OBJECT
public:
    explicit VerticalSubtitleCell(QWidget* parent = nullptr);
};

// Caption and value side by side; the spinner at 0.8 of its size. Always tappable.
class HorizontalSubtitleCell : public SubtitleRowCell {
    Q_OBJECT
public:
    explicit HorizontalSubtitleCell(QWidget* parent = nullptr);
};

// A caption over a detail text.
class LKSubtitleCell : public KitRowCell {
    Q_OBJECT
public:
    explicit LKSubtitleCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());
    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* detailLabel() const { return detailLabel_; }
    void configureCellWithTitle(const QString& title, const QString& detail);

private:
    LKLabel* titleLabel_;
    LKLabel* detailLabel_;
};

// A title and its value on one line, with a second such pair under it that stays empty until it
// is filled (the nested value table of a document's detail rows).
class LKValueCell : public KitRowCell {
    Q_OBJECT
public:
    explicit LKValueCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());
    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* additionalTitleLabel() const { return additionalTitleLabel_; }
    LKLabel* detailLabel() const { return detailLabel_; }
    LKLabel* additionalDetailLabel() const { return additionalDetailLabel_; }
    void configureCellWithTitle(const QString& title, const QString& detail);
    void configureCellWithAdditionalTitle(const QString& title, const QString& detail);

private:
    void showAdditionalPairIfFilled();

    LKLabel* titleLabel_;
    LKLabel* additionalTitleLabel_;
    LKLabel* detailLabel_;
    LKLabel* additionalDetailLabel_;
};

// Two caption-over-value pairs side by side.
class LKDoubleValueCell : public KitRowCell {
    Q_OBJECT
public:
    explicit LKDoubleValueCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());
    LKLabel* leftTitleLabel() const { return leftTitleLabel_; }
    QLabel* leftDetailLabel() const { return leftDetailLabel_; }
    LKLabel* rightTitleLabel() const { return rightTitleLabel_; }
    QLabel* rightDetailLabel() const { return rightDetailLabel_; }
    void configureLeftValueWithTitle(const QString& title, const QString& detail);
    void configureRightValueWithTitle(const QString& title, const QString& detail);

private:
    LKLabel* leftTitleLabel_;
    QLabel* leftDetailLabel_;
    LKLabel* rightTitleLabel_;
    QLabel* rightDetailLabel_;
};

// A row that acts as a button: its text in the app's blue, centred.
class ButtonCell : public KitRowCell {
    Q_OBJECT
public:
    explicit ButtonCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());
    QLabel* lblTitle() const { return lblTitle_; }
    void setButtonTitle(const QString& title);

private:
    QLabel* lblTitle_;
};

// A choice row: a title and a round radio icon that shows whether it is the chosen one.
class SeletedItemCell : public KitRowCell {
    Q_OBJECT
public:
    explicit SeletedItemCell(QWidget* parent = nullptr, const KitCellStyle& style = KitCellStyle());
    QLabel* titleLabel() const { return titleLabel_; }
    platform::ui::ImageView* activeIcon() const { return activeIcon_; }
    // The name of the icon shown ("ic-sale-radio-active" or "ic-sale-radio-inactive").
    QString activeIconName() const { return activeIconName_; }
    void loadData(const QString& title, bool isSelected);

private:
    QLabel* titleLabel_;
    platform::ui::ImageView* activeIcon_;
    QString activeIconName_;
};
