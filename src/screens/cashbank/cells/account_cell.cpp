/*
 * Lays out one account row: name, number, balance title and balance stacked in the left column,
 * with an arrow at the right. initialization() creates the widgets, so the setters, which use them
 * unchecked, may be called only after it. The setters are independent: filling in an account
 * resets neither the title colour, the arrow's direction nor the hidden balance, so a reused cell
 * needs those set again.
 */
#include "screens/cashbank/cells/account_cell.h"

#include "components/document_row.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

constexpr int kArrowSide = 24;

}  // namespace

AccountCell::AccountCell(QWidget* parent) : BaseTableViewCell(parent) {}

void AccountCell::initialization()
{
    BaseTableViewCell::initialization();
    const DocumentRow row(this,
                          DocumentRowStyle::account(UIColorExt::sidemenuSeparatorColor(), QStringLiteral("vBottomLine")));
    lblAccountName_ = row.label("lblAccountName", LKLabelStyle::forSizeCode(2, LabelWeight::Medium));
    lblAccountNumber_ =
        row.label("lblAccountNumber", LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblBalanceTitle_ =
        row.label("lblBalanceTitle", LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblBalance_ = row.label("lblBalance", LKLabelStyle::forSizeCode(2, LabelWeight::Bold));
    btnArrow_ = new QPushButton(this);
    btnArrow_->setObjectName(QStringLiteral("btnArrow"));
    btnArrow_->setFocusPolicy(Qt::NoFocus);
    btnArrow_->setFixedSize(kArrowSide, kArrowSide);
    btnArrow_->setIconSize(QSize(kArrowSide, kArrowSide));
    // The row answers the tap: the arrow only shows the state.
    btnArrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    KitStyles::iconButton(btnArrow_);

    QGridLayout* grid = row.grid();
    grid->addWidget(lblAccountName_, 0, 0);
    grid->addWidget(lblAccountNumber_, 1, 0);
    grid->addWidget(lblBalanceTitle_, 2, 0);
    grid->addWidget(lblBalance_, 3, 0);
    // Spans the four label rows, so the arrow is centred against the whole text block.
    grid->addWidget(btnArrow_, 0, 1, 4, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The empty fifth row takes the spare height and keeps the labels together at the top.
    grid->setRowStretch(4, 1);

    lblBalanceTitle_->setText(platform::localized("CashBank-Balance", "Cash&Bank"));
    // Needs btnArrow_, so it comes after the button is made; the row starts with the down arrow.
    setExpandable(true);
}

void AccountCell::configureCellWithAccountName(const QString& name, const QString& number, const QString& balance,
                                               bool hasChildren)
{
    lblAccountName_->setText(name);
    lblAccountNumber_->setText(number);
    lblBalance_->setText(balance);
    // An account without children shows no arrow, whatever setExpandable() chose.
    btnArrow_->setVisible(hasChildren);
}

void AccountCell::setTitleColor(const QColor& color)
{
    // Size code and weight repeat those of initialization(), so only the colour changes; keep the
    // two in step.
    lblAccountName_->applyStyle(LKLabelStyle::forSizeCode(2, LabelWeight::Medium, color));
}

void AccountCell::setExpandable(bool expandable)
{
    // True gives the down arrow, false the up arrow.
    arrowImageName_ = expandable ? QStringLiteral("ArrowDown-Grey") : QStringLiteral("ArrowUp-Grey");
    btnArrow_->setIcon(UIImageExt::imageNamed(arrowImageName_));
}

void AccountCell::setBalanceHidden(bool hidden)
{
    // The title goes with the amount, and the texts stay set, so showing them again needs no new
    // data.
    lblBalanceTitle_->setHidden(hidden);
    lblBalance_->setHidden(hidden);
}
