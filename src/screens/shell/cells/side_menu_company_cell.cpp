/*
 * Shows one company name whose font, text colour and background all follow the selected flag.
 * loadTitle() stores the background colour and asks for a repaint, and paintEvent() later fills
 * the row with it.
 */
#include "screens/shell/cells/side_menu_company_cell.h"

#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

SideMenuCompanyCell::SideMenuCompanyCell(QWidget* parent, const SideMenuCompanyCellStyle& st)
    : TableViewCell(parent)
    , st_(st)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 12, 16, 12);
    lblTitleName_ = new QLabel(this);
    lblTitleName_->setObjectName(QStringLiteral("lblTitleName"));
    lblTitleName_->setWordWrap(true);
    row->addWidget(lblTitleName_);
}

void SideMenuCompanyCell::loadTitle(const QString& name, bool isSelected)
{
    lblTitleName_->setText(name);
    // Both branches set font and colours in full, so a row reused after being selected keeps no
    // trace of it.
    lblTitleName_->setFont(UIFontExt::fontWithName(
        isSelected ? Constants::FontName::sFProTextBold : Constants::FontName::sFProTextRegular, st_.points));
    QPalette palette = lblTitleName_->palette();
    palette.setColor(QPalette::WindowText, isSelected ? st_.selectedTextColor : st_.textColor);
    lblTitleName_->setPalette(palette);
    background_ = isSelected ? UIColorExt::blueColor() : QColor(Qt::transparent);
    update();
}

void SideMenuCompanyCell::paintEvent(QPaintEvent* event)
{
    // The temporary painter ends with this statement, before the base class paints the same
    // widget.
    if (background_.alpha() > 0)
        QPainter(this).fillRect(rect(), background_);
    TableViewCell::paintEvent(event);
}
