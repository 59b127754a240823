#pragma once

#include "platform/ui/table_view_cell.h"

class LKLabel;

// The last row of the settings: the app's version line.
class SettingFooterTableCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit SettingFooterTableCell(QWidget* parent = nullptr);

    LKLabel* versionLabel() const { return versionLabel_; }
    void setVersionText(const QString& text);

private:
    LKLabel* versionLabel_ = nullptr;
};
