/*
 * Fills a white, fixed-height row with one title and a radio picture, the title coming from a tax,
 * a term or plain text. The label and the icon are made in initialization(), which has to run
 * before a load. Each load sets the title and then calls setActive(), so text and radio change
 * together.
 */
#include "screens/pickers/cells/new_select_tax_table_cell.h"

#include "components/lk_label.h"
#include "models/term.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>

NewSelectTaxTableCell::NewSelectTaxTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void NewSelectTaxTableCell::initialization()
{
    BaseTableViewCell::initialization();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(kPadding, 0, kPadding, 0);
    line->setSpacing(kPaddingSmall);
    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    // The row's height is fixed, so a wrapped title would get no extra room.
    titleLabel_->setWordWrap(false);
    actionIcon_ = new platform::ui::ImageView(this);
    actionIcon_->setObjectName(QStringLiteral("actionIcon"));
    actionIcon_->setFixedSize(22, 22);
    actionIcon_->setContentMode(platform::ui::ImageView::ContentMode::ScaleAspectFit);
    line->addWidget(titleLabel_, 1);
    line->addWidget(actionIcon_);
    setFixedHeight(kRowHeight);
}

QSize NewSelectTaxTableCell::sizeHint() const
{
    return {BaseTableViewCell::sizeHint().width(), kRowHeight};
}

void NewSelectTaxTableCell::setActive(bool active)
{
    // The name is kept so that radioImageName() can tell which picture is shown; it stays empty
    // until the first load, as initialization() sets no picture.
    radioImageName_ = active ? QStringLiteral("ic-sale-radio-active") : QStringLiteral("ic-sale-radio-inactive");
    actionIcon_->setImage(UIImageExt::imageNamed(radioImageName_));
}

void NewSelectTaxTableCell::loadData(const std::shared_ptr<TransTax>& tax, bool active)
{
    // Null has to be tested before the rate is read. A tax named "VAT" with rate 10 and rate text
    // "10%" gives "VAT 10%"; with rate 0 it gives "VAT". Both places are filled in one arg() call,
    // so a "%2" inside the name is left as it is.
    if (!tax)
        titleLabel_->setText(platform::Localization::shared().localized(QStringLiteral("Common-None"),
                                                                        QStringLiteral("Common")));
    else if (tax->rate > 0)
        titleLabel_->setText(QStringLiteral("%1 %2").arg(tax->name, tax->rateStr));
    else
        titleLabel_->setText(tax->name);
    setActive(active);
}

void NewSelectTaxTableCell::loadWithTerm(const Term& term, bool active)
{
    titleLabel_->setText(term.name);
    setActive(active);
}

void NewSelectTaxTableCell::loadDataWithText(const QString& text, bool active)
{
    titleLabel_->setText(text);
    setActive(active);
}
