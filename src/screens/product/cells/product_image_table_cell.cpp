#include "screens/product/cells/product_image_table_cell.h"

#include "components/base_view.h"
#include "components/lk_upload_view.h"

#include <QVBoxLayout>

namespace {

KitCellStyle clearRow()
{
    KitCellStyle style;
    style.backgroundColor = QColor(Qt::transparent);
    style.selectedBackgroundColor = QColor(Qt::transparent);
    style.separatorColor = QColor(Qt::transparent);
    return style;
}

}  // namespace

ProductImageTableCell::ProductImageTableCell(QWidget* parent) : KitRowCell(parent, clearRow())
{
    setSelectionStyle(SelectionStyle::None);
}

void ProductImageTableCell::initialization()
{
    KitRowCell::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = new QWidget(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    layout->addWidget(mainView_);
    auto* inner = new QVBoxLayout(mainView_);
    inner->setContentsMargins(0, 0, 0, 0);
    uploadView_ = BaseView::create<LKUploadView>(mainView_);
    uploadView_->setObjectName(QStringLiteral("uploadView"));
    inner->addWidget(uploadView_, 0, Qt::AlignTop | Qt::AlignHCenter);
    inner->addStretch(1);
}
