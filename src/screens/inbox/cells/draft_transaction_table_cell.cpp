/*
 * Builds a row from a fixed-size picture and a label that takes the remaining width, then fills it
 * for one of three document kinds. The widgets are created in initialization and written by
 * configure, so initialization has to run first. The kind given last is kept so that a tap on the
 * row can be answered from the cell itself.
 */
#include "screens/inbox/cells/draft_transaction_table_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>

DraftTransactionTableCell::DraftTransactionTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void DraftTransactionTableCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPadding, 0, kPadding, 0);
    layout->setSpacing(kPadding);
    draftImage_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    draftImage_->setObjectName(QStringLiteral("draftImage"));
    draftImage_->setFixedSize(32, 32);
    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(draftImage_);
    layout->addWidget(titleLabel_, 1);
}

void DraftTransactionTableCell::configure(RequireApproveType type)
{
    cellType_ = type;
    // Sales is the starting value, so a type that is neither purchases nor expenses shows as
    // sales. The English title doubles as the lookup key in the "Common" table.
    const char* title = "Sales";
    const char* image = "RequireAppoval-Sales";
    if (type == RequireApproveType::purchases) {
        title = "Purchases";
        image = "RequireAppoval-Purchases";
    } else if (type == RequireApproveType::expenses) {
        title = "Expenses";
        image = "RequireAppoval-Expenses";
    }
    titleLabel_->setText(platform::Localization::shared().localized(QString::fromLatin1(title), QStringLiteral("Common")));
    draftImage_->setImage(UIImageExt::imageNamed(QString::fromLatin1(image)));
}
