/*
 * Builds the table rows that pair captions with values, plus a button row and a radio choice row.
 * Each constructor creates its labels and icons without a parent and lets the layout adopt them;
 * the configure methods afterwards only change texts, icons and visibility, so a row can be filled
 * again and again. Colours and spacing come mostly from the KitCellStyle passed in.
 */
#include "components/lk_subtitle_cell.h"

#include "components/lk_label.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/image_view.h"
#include "utils/uiimage_ext.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <cmath>

using platform::ui::ActivityIndicator;
using platform::ui::ImageView;

namespace {

constexpr int kAccessorySide = 16;
constexpr int kRadioSide = 20;

// Makes the label for the value side of a row, in the style's detail colour. The object name is
// set here so that every value label can be found by name.
LKLabel* value(const KitCellStyle& style, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    LKLabel* label = LKLabel::initWithLabelSize(1, style.detailColor, alignment);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

// Both orientations share the same widgets and differ only in where they go. The vertical form
// stacks the caption over a line of spinner and value; the horizontal one puts caption, spinner
// and value in one line, with the value aligned right.
SubtitleRowCell::SubtitleRowCell(Qt::Orientation orientation, double spinnerScale, QWidget* parent,
                                 const KitCellStyle& style)
    : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    row->setSpacing(style.spacing * 2);
    lblTitle_ = caption(style, "lblTitle");
    const bool vertical = orientation == Qt::Vertical;
    lblSubtitle_ = value(style, "lblSubtitle", vertical ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    loadingIndicator_ = new ActivityIndicator;
    loadingIndicator_->setObjectName(QStringLiteral("loadingIndicator"));
    const QSize spinner = loadingIndicator_->sizeHint();
    // Scales the spinner from its natural size: a hint of 20 by 20 becomes 11 by 11 at 0.55 and 16
    // by 16 at 0.8.
    loadingIndicator_->setFixedSize(int(std::lround(spinner.width() * spinnerScale)),
                                    int(std::lround(spinner.height() * spinnerScale)));
    // With this set, a stopped spinner is hidden, so starting and stopping it is all the other
    // methods need to do.
    loadingIndicator_->setHidesWhenStopped(true);
    loadingIndicator_->stopAnimating();
    accessory_ = new ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Forward"), UIColorExt::lightGreyColor()),
                               ImageView::ContentMode::ScaleAspectFit);
    accessory_->setObjectName(QStringLiteral("accessory"));
    accessory_->setFixedSize(kAccessorySide, kAccessorySide);
    // A new row has no arrow; it appears only after setDisable(false).
    accessory_->hide();

    if (vertical) {
        auto* texts = new QVBoxLayout;
        texts->setSpacing(style.spacing);
        texts->addWidget(lblTitle_);
        auto* valueRow = new QHBoxLayout;
        valueRow->setSpacing(style.spacing);
        valueRow->addWidget(loadingIndicator_, 0, Qt::AlignVCenter);
        valueRow->addWidget(lblSubtitle_, 1);
        texts->addLayout(valueRow);
        // The labels and the spinner get the cell as their parent here, when the nested layouts
        // join the cell's own.
        row->addLayout(texts, 1);
    } else {
        row->addWidget(lblTitle_, 1);
        row->addWidget(loadingIndicator_, 0, Qt::AlignVCenter);
        row->addWidget(lblSubtitle_, 1);
    }
    row->addWidget(accessory_, 0, Qt::AlignVCenter);
}

// The spinner itself holds the loading state; there is no separate flag to keep in step with it.
bool SubtitleRowCell::isLoading() const
{
    return loadingIndicator_->isAnimating();
}

// Also ends a lookup that is still showing, so a row filled again with a known value does not keep
// turning.
void SubtitleRowCell::configureCellWithTitle(const QString& title, const QString& subtitle)
{
    setTitle(title);
    setSubtitle(subtitle);
    loadingIndicator_->stopAnimating();
}

void SubtitleRowCell::configureCellWithTitleAndLoadingPlaceholder(const QString& title, const QString& placeholder)
{
    setTitle(title);
    setSubtitle(placeholder);
    loadingIndicator_->startAnimating();
}

// Leaves the title as it is; it suits a row that already has its caption and looks its value up
// again.
void SubtitleRowCell::startLoadingWithLoadingPlaceholder(const QString& placeholder)
{
    setSubtitle(placeholder);
    loadingIndicator_->startAnimating();
}

void SubtitleRowCell::stopLoadingWithNewSubtitle(const QString& subtitle)
{
    setSubtitle(subtitle);
    loadingIndicator_->stopAnimating();
}

void SubtitleRowCell::setTitle(const QString& title)
{
    lblTitle_->setText(title);
}

// Changes the text only. A running spinner goes on turning, so a finished lookup should go through
// stopLoadingWithNewSubtitle().
void SubtitleRowCell::setSubtitle(const QString& subtitle)
{
    lblSubtitle_->setText(subtitle);
}

// Changes the arrow and the touch highlight; it does not call setEnabled(), so the widget's
// enabled state stays as it was.
void SubtitleRowCell::setDisable(bool disable)
{
    accessory_->setVisible(!disable);
    setSelectionStyle(disable ? SelectionStyle::None : SelectionStyle::Default);
}

// No style is passed on from here or from the horizontal cell, so both use the default
// KitCellStyle.
VerticalSubtitleCell::VerticalSubtitleCell(QWidget* parent) : SubtitleRowCell(Qt::Vertical, 0.55, parent) {}

HorizontalSubtitleCell::HorizontalSubtitleCell(QWidget* parent) : SubtitleRowCell(Qt::Horizontal, 0.8, parent) {}

LKSubtitleCell::LKSubtitleCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* column = rowLayout(this, style, QBoxLayout::TopToBottom);
    titleLabel_ = caption(style, "titleLabel");
    detailLabel_ = value(style, "detailLabel");
    column->addWidget(titleLabel_);
    column->addWidget(detailLabel_);
}

void LKSubtitleCell::configureCellWithTitle(const QString& title, const QString& detail)
{
    titleLabel_->setText(title);
    detailLabel_->setText(detail);
}

// A two by two grid: titles in column 0, values in column 1, one pair to a row. Equal stretch
// shares the spare width evenly between the columns.
LKValueCell::LKValueCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(style.margin, style.verticalMargin, style.margin, style.verticalMargin);
    grid->setHorizontalSpacing(style.spacing * 2);
    grid->setVerticalSpacing(style.spacing);
    titleLabel_ = caption(style, "titleLabel");
    additionalTitleLabel_ = caption(style, "additionalTitleLabel");
    detailLabel_ = value(style, "detailLabel", Qt::AlignRight | Qt::AlignVCenter);
    additionalDetailLabel_ = value(style, "additionalDetailLabel", Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(titleLabel_, 0, 0);
    grid->addWidget(detailLabel_, 0, 1);
    grid->addWidget(additionalTitleLabel_, 1, 0);
    grid->addWidget(additionalDetailLabel_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    additionalTitleLabel_->setText(QString());
    additionalDetailLabel_->setText(QString());
    // Runs after the labels have joined the grid and been emptied, so a new cell starts with the
    // second pair hidden.
    showAdditionalPairIfFilled();
}

void LKValueCell::configureCellWithTitle(const QString& title, const QString& detail)
{
    titleLabel_->setText(title);
    detailLabel_->setText(detail);
}

// Two empty strings hide the second pair again, which clears it when the row is filled with other
// data.
void LKValueCell::configureCellWithAdditionalTitle(const QString& title, const QString& detail)
{
    additionalTitleLabel_->setText(title);
    additionalDetailLabel_->setText(detail);
    showAdditionalPairIfFilled();
}

// An empty second pair takes no room.
void LKValueCell::showAdditionalPairIfFilled()
{
    // One filled text is enough to show both labels: ("", "5") shows the pair with a blank title,
    // and only ("", "") hides it.
    const bool filled = !additionalTitleLabel_->text().isEmpty() || !additionalDetailLabel_->text().isEmpty();
    additionalTitleLabel_->setVisible(filled);
    additionalDetailLabel_->setVisible(filled);
}

// Here each pair fills a column, unlike in LKValueCell: captions share row 0 and values row 1, so
// the two halves stay lined up even if one text needs more height.
LKDoubleValueCell::LKDoubleValueCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(style.margin, style.verticalMargin, style.margin, style.verticalMargin);
    grid->setHorizontalSpacing(style.margin);
    grid->setVerticalSpacing(style.spacing);
    leftTitleLabel_ = caption(style, "leftTitleLabel");
    leftDetailLabel_ = value(style, "leftDetailLabel");
    rightTitleLabel_ = caption(style, "rightTitleLabel");
    rightDetailLabel_ = value(style, "rightDetailLabel");
    grid->addWidget(leftTitleLabel_, 0, 0);
    grid->addWidget(leftDetailLabel_, 1, 0);
    grid->addWidget(rightTitleLabel_, 0, 1);
    grid->addWidget(rightDetailLabel_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

// Touches the left pair only; the right one keeps its earlier texts until
// configureRightValueWithTitle() is called.
void LKDoubleValueCell::configureLeftValueWithTitle(const QString& title, const QString& detail)
{
    leftTitleLabel_->setText(title);
    leftDetailLabel_->setText(detail);
}

void LKDoubleValueCell::configureRightValueWithTitle(const QString& title, const QString& detail)
{
    rightTitleLabel_->setText(title);
    rightDetailLabel_->setText(detail);
}

ButtonCell::ButtonCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    // The text colour is fixed here and does not follow style.titleColor; the style still goes to
    // the base class and the row layout.
    lblTitle_ = LKLabel::initWithMediumBoldLabelSize(3, UIColorExt::dodgerBlueColor(), Qt::AlignCenter);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    row->addWidget(lblTitle_);
}

void ButtonCell::setButtonTitle(const QString& title)
{
    lblTitle_->setText(title);
}

SeletedItemCell::SeletedItemCell(QWidget* parent, const KitCellStyle& style) : KitRowCell(parent, style)
{
    auto* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    titleLabel_ = LKLabel::initWithLabelSize(3, style.titleColor);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    // The icon and activeIconName_ stay empty until the first loadData(). The fixed size holds the
    // icon's place, so the title does not shift when it arrives.
    activeIcon_ = new ImageView(QIcon(), ImageView::ContentMode::ScaleAspectFit);
    activeIcon_->setObjectName(QStringLiteral("activeIcon"));
    activeIcon_->setFixedSize(kRadioSide, kRadioSide);
    row->addWidget(titleLabel_, 1);
    row->addWidget(activeIcon_, 0, Qt::AlignVCenter);
}

void SeletedItemCell::loadData(const QString& title, bool isSelected)
{
    titleLabel_->setText(title);
    // The name is kept beside the image so that activeIconName() can tell which state is shown;
    // both must change together.
    activeIconName_ = isSelected ? QStringLiteral("ic-sale-radio-active") : QStringLiteral("ic-sale-radio-inactive");
    activeIcon_->setImage(UIImageExt::imageNamed(activeIconName_));
}
