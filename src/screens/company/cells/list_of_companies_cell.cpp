/*
 * Builds a stretching name and a tick once, in the constructor; configureCellWithName then changes
 * only the text and the tick's visibility, so one cell can be filled again for another company.
 */
#include "screens/company/cells/list_of_companies_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>

ListOfCompaniesCell::ListOfCompaniesCell(QWidget* parent) : platform::ui::TableViewCell(parent)
{
    lblCompanyName_ = new LKLabel(this, LKLabelStyle::forSizeCode(1));
    lblCompanyName_->setObjectName(QStringLiteral("lblCompanyName"));
    imgChecked_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Checked")),
                                              platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgChecked_->setObjectName(QStringLiteral("imgChecked"));
    imgChecked_->setFixedSize(kTickSide, kTickSide);
    // Hidden until configureCellWithName decides, so a cell that has not been filled yet shows no
    // tick.
    imgChecked_->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    row->addWidget(lblCompanyName_, 1);
    row->addWidget(imgChecked_);
    setMinimumHeight(kRowHeight);
}

void ListOfCompaniesCell::configureCellWithName(const QString& name, bool isActive)
{
    lblCompanyName_->setText(name);
    imgChecked_->setVisible(isActive);
}
