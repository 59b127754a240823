/*
 * Builds one list row as a two-by-two grid of labels with an icon column at the right, and fills
 * it from either of two kinds of record. initialization() creates the labels and has to run before
 * a load, because both loadData() overloads write through the label pointers without a check. The
 * overloads share the same four labels, so each one rewrites what the other may have left there,
 * the name's colour included.
 */
#include "screens/cashbank/cells/account_table_cell.h"

#include "components/document_row.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>

AccountTableCell::AccountTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void AccountTableCell::initialization()
{
    BaseTableViewCell::initialization();
    const DocumentRow row(this,
                          DocumentRowStyle::account(UIColorExt::sidemenuSeparatorColor(), QStringLiteral("vBottomLine")));
    lblName_ = row.label("lblName", LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblBalance_ = row.label("lblBalance", LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                                    Qt::AlignRight));
    lblNumber_ = row.label("lblNumber", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    // Wraps because this label also carries a document's memo, which may run longer than an
    // account number.
    lblNumber_->setWordWrap(true);
    lblTotal_ = row.label("lblTotal", LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));

    QGridLayout* grid = row.grid();
    grid->addWidget(lblName_, 0, 0);
    grid->addWidget(lblBalance_, 0, 1);
    grid->addWidget(lblNumber_, 1, 0);
    grid->addWidget(lblTotal_, 1, 1);

    imgIcon_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(kIconSize, kIconSize);
    imgIcon_->setImage(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));
    imgIcon_->hide();
    // Placed at row 0, column 2, spanning two rows and one column, so the arrow is centred against
    // both lines of text.
    grid->addWidget(imgIcon_, 0, 2, 2, 1, Qt::AlignCenter);
    setConstraintRightOfIcon(kNoIconSpacing);
    lblBalance_->setText(platform::localized("CashBank-Balance", "Cash&Bank"));
}

// The arrow sits in the row's last column, the row's right padding (16) beside it; hidden, its
// column takes no room and the amounts reach the padding themselves.
void AccountTableCell::setConstraintRightOfIcon(int constant)
{
    // The number is only recorded for constraintRightOfIcon(); no layout call follows from it.
    constraintRightOfIcon_ = constant;
}

void AccountTableCell::loadData(const Account& account, bool canShowMainBalance)
{
    // Puts the plain style back, since a reused row that last showed a document still has that
    // document's blue or grey on its name.
    lblName_->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblName_->setText(account.name);
    lblNumber_->setText(account.number);
    imgIcon_->setImage(UIImageExt::imageNamed(account.isExpanded ? QStringLiteral("ArrowUp-Grey")
                                                                 : QStringLiteral("ArrowDown-Grey")));
    // The picture is chosen from isExpanded for every account, but an account without sub-accounts
    // keeps the arrow hidden, so the choice shows only on a parent row.
    const bool hasChildren = !account.children.isEmpty();
    imgIcon_->setVisible(hasChildren);
    setConstraintRightOfIcon(hasChildren ? kIconSpacing : kNoIconSpacing);
    lblBalance_->setText(canShowMainBalance ? platform::localized("CashBank-Balance", "Cash&Bank") : QString());
    // Needs both the permission and a total record: with the permission and a null total the
    // caption stands over an empty amount, and without the permission both texts are empty.
    lblTotal_->setText(canShowMainBalance && account.total ? account.total->balance : QString());
}

void AccountTableCell::loadData(const TransInvoice& document)
{
    setConstraintRightOfIcon(kNoIconSpacing);
    const QColor nameColor =
        document.isSupportedTransaction() ? UIColorExt::dodgerBlueColor() : UIColorExt::captionGreyColor();
    lblName_->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, nameColor));
    // The type text wins when there is one; the combined type and number is only the fallback for
    // an empty typeStr.
    lblName_->setText(document.typeStr.isEmpty() ? document.displayTypeTransactionNumber() : document.typeStr);
    lblNumber_->setText(document.memo);
    // The caption is the word itself, in every language.
    lblBalance_->setText(QStringLiteral("Total"));
    lblTotal_->setText(document.totalStr);
}
