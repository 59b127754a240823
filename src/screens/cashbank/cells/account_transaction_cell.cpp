/*
 * Builds a transaction row from two label columns and a mark column, then fills it on request.
 * initialization() makes the widgets and sets the fixed caption; configureCellWithTransactionNo()
 * writes the texts that vary and switches the mark, and setTitleColor() restyles the number
 * separately. Both need the widgets to exist, so initialization() has to come first.
 */
#include "screens/cashbank/cells/account_transaction_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>

namespace {

constexpr int kMarkSide = 16;

}  // namespace

AccountTransactionCell::AccountTransactionCell(QWidget* parent) : BaseTableViewCell(parent) {}

void AccountTransactionCell::initialization()
{
    BaseTableViewCell::initialization();
    const DocumentRow row(this,
                          DocumentRowStyle::list(UIColorExt::sidemenuSeparatorColor(), QStringLiteral("vBottomLine")));
    lblTransactionNo_ = row.label("lblTransactionNo", LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblDescription_ =
        row.label("lblDescription", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblTotalTitle_ = row.label("lblTotalTitle", LKLabelStyle::forSizeCode(0, LabelWeight::Regular,
                                                                            UIColorExt::mediumGreyColor(), Qt::AlignRight));
    lblTotal_ = row.label("lblTotal", LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                                Qt::AlignRight));
    imgReconciled_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgReconciled_->setObjectName(QStringLiteral("imgReconciled"));
    imgReconciled_->setFixedSize(kMarkSide, kMarkSide);
    imgReconciled_->setImage(UIImageExt::imageNamed(QStringLiteral("Checked")));
    // Starts hidden, so an unfilled row claims nothing about reconciliation; the configure call
    // decides from then on.
    imgReconciled_->hide();

    QGridLayout* grid = row.grid();
    grid->addWidget(lblTransactionNo_, 0, 0);
    grid->addWidget(lblTotalTitle_, 0, 1);
    grid->addWidget(lblDescription_, 1, 0);
    grid->addWidget(lblTotal_, 1, 1);
    grid->addWidget(imgReconciled_, 0, 2, 2, 1, Qt::AlignCenter);
    // Set once here, as filling the row never touches the caption.
    lblTotalTitle_->setText(platform::localized("Common-Total"));
}

void AccountTransactionCell::configureCellWithTransactionNo(const QString& number, const QString& description,
                                                            const QString& total, bool isReconciled)
{
    lblTransactionNo_->setText(number);
    lblDescription_->setText(description);
    lblTotal_->setText(total);
    // Written for both outcomes, so a row reused after a reconciled transaction loses its mark
    // when the next one is not.
    imgReconciled_->setVisible(isReconciled);
}

// The colour outlives configureCellWithTransactionNo(), which changes texts only, so a caller that
// colours some rows has to set the colour for the others too when rows are reused.
void AccountTransactionCell::setTitleColor(const QColor& color)
{
    // Applies a whole style, so size code 2 and Medium repeat the values from initialization();
    // changing them in one place alone would alter the font as soon as a colour is set.
    lblTransactionNo_->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, color));
}
