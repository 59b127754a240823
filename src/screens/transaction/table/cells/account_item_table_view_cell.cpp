/*
 * Lays out one account row and fills it from an account and two flags. initialization() creates
 * the labels, the tick and the line once, and loadData() only writes to them, so it may be called
 * again for another account. It uses the pointers without a test, which means initialization()
 * must have run before the first load.
 */
#include "screens/transaction/table/cells/account_item_table_view_cell.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

AccountItemTableViewCell::AccountItemTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void AccountItemTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    // The bottom margin is 0 so that the line, added last, lies on the lower edge of the row.
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    column->setSpacing(kPaddingSmall);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(kPaddingTiny);
    nameLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkTextColor()));
    nameLabel_->setObjectName(QStringLiteral("nameLabel"));
    nameLabel_->setWordWrap(true);
    numberLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    numberLabel_->setObjectName(QStringLiteral("numberLabel"));
    checkedIcon_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Checked")),
                                               platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    checkedIcon_->setObjectName(QStringLiteral("checkedIcon"));
    checkedIcon_->setFixedSize(20, 20);
    grid->addWidget(nameLabel_, 0, 0);
    grid->addWidget(numberLabel_, 1, 0);
    // The tick starts at row 0, column 1 and spans two rows, which centres it against the name and
    // the number together.
    grid->addWidget(checkedIcon_, 0, 1, 2, 1, Qt::AlignVCenter);
    // Only the text column stretches, so spare width goes to the labels and the tick stays at the
    // right.
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);
    lastLine_ = new QWidget(this);
    lastLine_->setObjectName(QStringLiteral("lastLine"));
    lastLine_->setFixedHeight(1);
    platform::ui::setBackgroundColor(lastLine_, UIColorExt::rowLineColor());
    column->addWidget(lastLine_);
}

void AccountItemTableViewCell::loadData(const std::shared_ptr<Account>& account, bool isChecked, bool isShowLastLine)
{
    // A null account blanks both labels, so no text of an earlier account stays behind.
    nameLabel_->setText(account ? account->name : QString());
    numberLabel_->setText(account ? account->number : QString());
    // A hidden widget takes no room in a Qt layout, so the text gets the tick's width on rows that
    // are not chosen.
    checkedIcon_->setVisible(isChecked);
    lastLine_->setVisible(isShowLastLine);
}
