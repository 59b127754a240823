/*
 * Builds the row once in `initialization`: a wrapping name label followed by a flat text button.
 * The cell only lays them out; its owner sets the name and connects the button through the
 * accessors.
 */
#include "screens/ctdetail/contact/cells/ct_contact_name_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "utils/uicolor_ext.h"

#include <QBoxLayout>
#include <QPushButton>

CTContactNameCell::CTContactNameCell(QWidget* parent) : KitRowCell(parent) {}

void CTContactNameCell::initialization()
{
    KitRowCell::initialization();
    // A tap on the row itself shows no highlight; the button is what reacts.
    setSelectionStyle(SelectionStyle::None);
    QBoxLayout* row = rowLayout(this, cellStyle(), QBoxLayout::LeftToRight);
    lblName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    btnChangeContact_ = new QPushButton(platform::localized("Common-Change"), this);
    btnChangeContact_->setObjectName(QStringLiteral("btnChangeContact"));
    btnChangeContact_->setCursor(Qt::PointingHandCursor);
    KitStyles::FlatButtonLook look;
    look.titleColor = UIColorExt::dodgerBlueColor();
    KitStyles::flatButton(btnChangeContact_, look);
    // Stretch 1 gives the name the spare width and stretch 0 leaves the button at its own, so a
    // long name wraps instead of pushing the button out.
    row->addWidget(lblName_, 1);
    row->addWidget(btnChangeContact_, 0, Qt::AlignVCenter);
}
