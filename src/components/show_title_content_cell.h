#pragma once

#include "components/base_table_view_cell.h"
#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

// How a title-over-content row looks: the field name small and grey above its value, and two
// separators at the bottom, one across the full width and one inset from the left.
struct TitleContentRowStyle {
    LKLabelStyle title = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    LKLabelStyle content = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor());
    QColor line = UIColorExt::defaultGrayColor();
    int lineHeight = 1;
    int lineInset = 16;
    int spacing = 4;
};

// The row of the table detail screens and table entry forms; they choose its separator.
class ShowTitleAndContentTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ShowTitleAndContentTableViewCell(QWidget* parent = nullptr, const TitleContentRowStyle& st = TitleContentRowStyle());

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* contentLabel() const { return contentLabel_; }
    QWidget* lineFullView() const { return lineFullView_; }
    QWidget* linePaddingLeftView() const { return linePaddingLeftView_; }

    // Sets the two texts and nothing else: the separators stay as they were.
    void loadData(const QString& title, const QString& content);

protected:
    void initialization() override;

private:
    TitleContentRowStyle st_;
    LKLabel* titleLabel_ = nullptr;
    LKLabel* contentLabel_ = nullptr;
    QWidget* lineFullView_ = nullptr;
    QWidget* linePaddingLeftView_ = nullptr;
};

// The row of the entry form and the document detail screen, which say which separators show.
class ShowTitleContentCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit ShowTitleContentCell(QWidget* parent = nullptr, const TitleContentRowStyle& st = TitleContentRowStyle());

    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblContent() const { return lblContent_; }
    QWidget* vLineFull() const { return vLineFull_; }
    QWidget* vLinePadding() const { return vLinePadding_; }

    // Sets the texts; the full-width line shows exactly when `isShowFullLine`, the inset line
    // exactly when `isShowPaddingLine`.
    void loadData(const QString& title, const QString& content, bool isShowFullLine, bool isShowPaddingLine);

private:
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblContent_ = nullptr;
    QWidget* vLineFull_ = nullptr;
    QWidget* vLinePadding_ = nullptr;
};
