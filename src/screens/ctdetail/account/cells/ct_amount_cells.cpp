/*
 * Builds the rows for editing an amount: a formatted number field, a drop-down with a caption, and
 * a centred Remove text. Typed text is regrouped by AmountInput, whose callback refits the font,
 * while text set from code passes through setAmountText() or reformat(), which refit it
 * themselves. A change of percent mode alone leaves the shown text as it is until reformat() or
 * the next keystroke.
 */
#include "screens/ctdetail/account/cells/ct_amount_cells.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "utils/amount_format.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QBoxLayout>

CTAmountCell::CTAmountCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    setSelectionStyle(SelectionStyle::None);
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    row->setContentsMargins(style.margin, 0, style.margin, 0);
    lblTitle_ = caption(style, "lblAmountTitle");
    txtAmount_ = new platform::ui::TextField(this);
    txtAmount_->setObjectName(QStringLiteral("txtAmount"));
    txtAmount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtAmount_->setFont(UIFontExt::customRegularFont(EntryField::kFontSize));
    KitStyles::clearField(txtAmount_);
    EntryField::setNumberOnly(txtAmount_, true);
    row->addWidget(lblTitle_);
    row->addWidget(txtAmount_, 1);

    AmountInput::Options options;
    // The limit is asked for through a closure that reads percent_ at that moment, so
    // setPercentMode() works after installation; nullopt means no limit.
    options.maxValue = [this]() -> std::optional<double> {
        return percent_ ? std::optional<double>(kPercentLimit) : std::nullopt;
    };
    AmountInput::install(txtAmount_, options, [this](const QString&) { fitFont(); });
    connect(txtAmount_, &QLineEdit::returnPressed, txtAmount_, &QLineEdit::clearFocus);
}

void CTAmountCell::setAmountText(const QString& text)
{
    txtAmount_->setText(text);
    fitFont();
}

void CTAmountCell::reformat()
{
    const QString text = txtAmount_->text();
    // After a switch to percent mode, "1.500" is brought down to the limit of 100; in plain mode
    // it is only regrouped.
    if (!text.isEmpty())
        txtAmount_->setText(percent_ ? AmountInput::regroupedWithMaximum(text, kPercentLimit) : AmountInput::regrouped(text));
    fitFont();
}

QString CTAmountCell::plainAmount() const
{
    // "1.234.567,5" comes back as "1234567,5": the points go and the decimal comma stays.
    return NSStringExt::parsableStringFromLekoraFormattedString(txtAmount_->text().trimmed());
}

void CTAmountCell::resizeEvent(QResizeEvent* event)
{
    // The fit depends on the field's width, so a new width needs a new fitting even when the text
    // is the same.
    KitRowCell::resizeEvent(event);
    fitFont();
}

void CTAmountCell::fitFont()
{
    // Each fitting is given the full size to start from rather than the last result, so the font
    // can grow back when the text gets shorter. The size reached is stored in fontSize_.
    EntryField::shrinkFontToFit(txtAmount_, EntryField::kFontSize, &fontSize_, fitMargin_);
}

CTPopoverCell::CTPopoverCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    setSelectionStyle(SelectionStyle::None);
    row_ = rowLayout(this, style, QBoxLayout::LeftToRight);
    // The drop-down keeps the standard margin around its title itself.
    row_->setContentsMargins(style.margin, 0, 0, 0);
    lblTitle_ = caption(style, "lblPopoverTitle");
    popover_ = BaseView::create<LKPopoverView>(this);
    popover_->setObjectName(QStringLiteral("popover"));
    row_->addWidget(lblTitle_);
    row_->addWidget(popover_, 1);
}

void CTPopoverCell::setCaptionHidden()
{
    // The drop-down brings its own margin, so the row gives up its left one; otherwise the title
    // would start two margins in.
    lblTitle_->hide();
    row_->setContentsMargins(0, 0, 0, 0);
}

CTRemoveCell::CTRemoveCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    // The selection style is left at its default here, unlike in the other two cells, since this
    // row acts when it is selected.
    lblRemove_ = LKLabel::initWithLabelSize(2, UIColorExt::systemRedColor(), Qt::AlignCenter);
    lblRemove_->setObjectName(QStringLiteral("lblRemove"));
    row->addWidget(lblRemove_);
}
