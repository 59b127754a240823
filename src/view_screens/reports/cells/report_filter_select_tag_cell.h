#pragma once

#include "components/kit_cell_base.h"

class LKLabel;
namespace platform::ui {
class ImageView;
}

// A row of the report tag picker: the tag's name and, at the trailing edge 16 points in, a
// 20-point box ("Selected" or "UnSelected").
class ReportFilterSelectTagCell : public KitRowCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TagCell");

    explicit ReportFilterSelectTagCell(QWidget* parent = nullptr);

    LKLabel* textLabel() const { return textLabel_; }
    platform::ui::ImageView* imgSelected() const { return imgSelected_; }
    QString selectedImageName() const { return imageName_; }

    void configureCellWithTitle(const QString& title, bool isSelected);

private:
    LKLabel* textLabel_ = nullptr;
    platform::ui::ImageView* imgSelected_ = nullptr;
    QString imageName_;
};
