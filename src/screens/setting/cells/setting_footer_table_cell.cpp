/*
 * A settings row with one centred label on the settings ground colour, whose text the owner
 * supplies through setVersionText.
 */
#include "screens/setting/cells/setting_footer_table_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

SettingFooterTableCell::SettingFooterTableCell(QWidget* parent) : platform::ui::TableViewCell(parent)
{
    platform::ui::setBackgroundColor(this, UIColorExt::settingsGroundColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    versionLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Regular, UIColorExt::greyTextColor(),
                                                                Qt::AlignCenter));
    versionLabel_->setObjectName(QStringLiteral("versionLabel"));
    column->addWidget(versionLabel_);
}

void SettingFooterTableCell::setVersionText(const QString& text)
{
    versionLabel_->setText(text);
    // A new text can change the height the row needs, so the parent layout is told to ask for the
    // size hint again.
    updateGeometry();
}
