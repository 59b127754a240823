#pragma once

#include "platform/ui/table_view.h"

#include <QColor>

class QLabel;

// How a company row of the side menu looks: white on the menu's navy, or on blue when selected.
struct SideMenuCompanyCellStyle {
    double points = 16;
    QColor textColor = Qt::white;
    QColor selectedTextColor = Qt::white;
};

// One company of the side menu's company list: its name, bold on the palette's blue for the
// selected company, regular on a clear background otherwise.
class SideMenuCompanyCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit SideMenuCompanyCell(QWidget* parent = nullptr, const SideMenuCompanyCellStyle& st = {});

    QLabel* lblTitleName() const { return lblTitleName_; }
    // The colour behind the row (transparent when clear).
    QColor backgroundColor() const { return background_; }

    void loadTitle(const QString& name, bool isSelected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SideMenuCompanyCellStyle st_;
    QLabel* lblTitleName_ = nullptr;
    QColor background_ = Qt::transparent;
};
