#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

namespace platform::ui {
class ImageView;
}

// A stored notification in the inbox: title, body and day, with the unread mark outside edit
// mode and the check mark on a grey ground in edit mode.
class NotificationNewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NotificationNewCell(QWidget* parent = nullptr);

    QWidget* vMain() const { return vMain_; }
    platform::ui::ImageView* imgSelected() const { return imgSelected_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblDescription() const { return lblDescription_; }
    LKLabel* lblTime() const { return lblTime_; }
    QWidget* vBottomLine() const { return vBottomLine_; }
    // The name of the image shown in `imgSelected` ("Selected", "UnSelected"; empty: none).
    QString imageName() const { return imageName_; }

    void loadData(const QString& title, const QString& description, const QString& time, bool isClickEditOption,
                  bool isOpened, bool isSelectRow, bool isShowLine);

protected:
    void initialization() override;

private:
    void showImage(const QString& name);

    QWidget* vMain_ = nullptr;
    QWidget* vEdit_ = nullptr;
    platform::ui::ImageView* imgSelected_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblDescription_ = nullptr;
    LKLabel* lblTime_ = nullptr;
    QWidget* vBottomLine_ = nullptr;
    QString imageName_;
};
