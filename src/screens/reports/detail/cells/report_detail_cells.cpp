/*
 * Builds the label rows and section views of a report table with Qt layouts and fills them with
 * ready-made texts. The row cells create their labels in initialization, and their configure
 * methods call runInitialization first, because the label pointers stay null until that has
 * happened. The two section views build everything in their constructors instead, so their
 * configure methods write straight to the labels. Small shared helpers name the labels, pair a
 * caption with an amount and set the account fade, and the same side padding throughout keeps
 * captions and amounts in line down the table.
 */
#include "screens/reports/detail/cells/report_detail_cells.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The rows' look: white, without the kit's own hairline (the account row draws its own).
KitCellStyle rowStyle()
{
    KitCellStyle style;
    style.separatorColor = QColor(Qt::transparent);
    style.verticalMargin = kPaddingSmall;
    return style;
}

// The parent widget owns the label, so callers keep a plain pointer and never delete it. The
// object name lets the label be found through Qt's object tree or a style sheet selector.
LKLabel* namedLabel(QWidget* parent, const char* name, const LKLabelStyle& style)
{
    auto* label = new LKLabel(parent, style);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A row of a caption that takes the room and an amount on the right.
QHBoxLayout* captionAndAmount(LKLabel* caption, LKLabel* amount)
{
    // The row starts without a parent and belongs to the outer layout once addLayout takes it.
    // Both labels must already be children of the widget that carries that outer layout.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPaddingSmall);
    // Stretch 1 gives the caption all spare width, while the amount keeps the width it asks for.
    // The top alignment holds the amount at the caption's first line when the caption is the
    // taller of the two.
    row->addWidget(caption, 1);
    row->addWidget(amount, 0, Qt::AlignTop);
    return row;
}

LKLabelStyle accountStyle(double alpha, Qt::Alignment alignment)
{
    // This is a local copy, so setting its alpha fades the one style being built and leaves the
    // shared grey as it was.
    QColor color = UIColorExt::captionGreyColor();
    color.setAlphaF(float(alpha));
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, color, alignment);
}

}  // namespace

// --- ReportDetailTableCell ---

ReportDetailTableCell::ReportDetailTableCell(QWidget* parent) : KitRowCell(parent, rowStyle()) {}

void ReportDetailTableCell::initialization()
{
    KitRowCell::initialization();
    auto* column = new QVBoxLayout(this);
    // The bottom margin is zero so that the hairline, added last, lies on the lower edge of the
    // row.
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    column->setSpacing(kPaddingSmall);
    titleLabel_ = namedLabel(this, "titleLabel", accountStyle(1.0, Qt::AlignLeft | Qt::AlignVCenter));
    valueLabel_ = namedLabel(this, "valueLabel", accountStyle(1.0, Qt::AlignRight | Qt::AlignVCenter));
    column->addLayout(captionAndAmount(titleLabel_, valueLabel_));
    speratorView_ = new QWidget(this);
    speratorView_->setObjectName(QStringLiteral("speratorView"));
    speratorView_->setFixedHeight(1);
    platform::ui::setBackgroundColor(speratorView_, UIColorExt::rowLineColor());
    column->addWidget(speratorView_);
}

QString ReportDetailTableCell::indentPrefix(int indent)
{
    if (indent <= 0)
        return QString();
    // An indent of 2 gives ten spaces, the arrow and one more space before the title.
    return QString(5 * indent, QLatin1Char(' ')) + QString::fromUtf8("\u21b3 ");
}

double ReportDetailTableCell::alphaOfIndent(int indent)
{
    if (indent <= 0)
        return 1.0;
    // Dividing as doubles matters, since integer division would give 0 for depths 1 to 9 and
    // nothing would fade. Depth 3 gives 0.7; depth 9 would give 0.1 and is raised to 0.3.
    return std::max(kMinimumAlpha, 1.0 - double(indent) / 10.0);
}

void ReportDetailTableCell::configure(const QString& title, const QString& value, bool hideSperator, int indent)
{
    runInitialization();
    // Hidden, the hairline keeps its room, so a row is as high whether a total follows or not.
    QSizePolicy keep = speratorView_->sizePolicy();
    // sizePolicy() returns a copy, so the changed policy takes effect only when it is set back on
    // the view.
    keep.setRetainSizeWhenHidden(true);
    speratorView_->setSizePolicy(keep);
    speratorView_->setVisible(!hideSperator);
    const double alpha = alphaOfIndent(indent);
    // The alpha depends on the depth, so both styles are applied on every call; otherwise a row
    // reused for a top-level account would keep the fade of a nested one.
    titleLabel_->applyStyle(accountStyle(alpha, Qt::AlignLeft | Qt::AlignVCenter));
    valueLabel_->applyStyle(accountStyle(alpha, Qt::AlignRight | Qt::AlignVCenter));
    titleLabel_->setText(indentPrefix(indent) + title);
    valueLabel_->setText(value);
}

// --- ReportDetailSubTotalTableCell ---

ReportDetailSubTotalTableCell::ReportDetailSubTotalTableCell(QWidget* parent) : KitRowCell(parent, rowStyle())
{
    // These totals do not react to a touch, unlike the account rows, which leave the selection
    // style alone.
    setSelectionStyle(SelectionStyle::None);
}

void ReportDetailSubTotalTableCell::initialization()
{
    KitRowCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    column->setSpacing(kPaddingSmall);
    const auto bold = [](Qt::Alignment alignment) {
        return LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor(), alignment);
    };
    titleLabel_ = namedLabel(this, "titleLabel", bold(Qt::AlignLeft | Qt::AlignVCenter));
    valueLabel_ = namedLabel(this, "valueLabel", bold(Qt::AlignRight | Qt::AlignVCenter));
    column->addLayout(captionAndAmount(titleLabel_, valueLabel_));

    profitView_ = new QWidget(this);
    profitView_->setObjectName(QStringLiteral("profitView"));
    KitStyles::box(profitView_, KitStyles::BoxLook{UIColorExt::solitudeBlueColor(), kButtonCornerRadius, QColor(), 1,
                                                   false, false});
    auto* panel = new QHBoxLayout(profitView_);
    panel->setContentsMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    panel->setSpacing(kPaddingSmall);
    const auto navy = [](Qt::Alignment alignment) {
        return LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::navyBlueColor(), alignment);
    };
    grossProfitLabel_ = namedLabel(profitView_, "grossProfitLabel", navy(Qt::AlignLeft | Qt::AlignVCenter));
    grossProfitValueLabel_ = namedLabel(profitView_, "grossProfitValueLabel", navy(Qt::AlignRight | Qt::AlignVCenter));
    panel->addWidget(grossProfitLabel_, 1);
    panel->addWidget(grossProfitValueLabel_);
    // The panel starts hidden and appears only when configure asks for it. Unlike the account
    // hairline it does not retain its size, so a total without gross profit makes a shorter row.
    profitView_->hide();
    column->addWidget(profitView_);
}

void ReportDetailSubTotalTableCell::configure(const QString& title, const QString& value, bool showProfitView,
                                              const QString& profitTitle, const QString& profitValue)
{
    runInitialization();
    titleLabel_->setText(title);
    valueLabel_->setText(value);
    profitView_->setVisible(showProfitView);
    // The profit texts are written even while the panel is hidden, so the empty defaults clear
    // what a reused row held before.
    grossProfitLabel_->setText(profitTitle);
    grossProfitValueLabel_->setText(profitValue);
}

// --- One-label rows ---

namespace {

// Shared by the heading, currency and notes rows, which differ only in label style and in top and
// bottom margins. The layout installs itself on the cell, and a widget can hold just one, so this
// must run once per cell.
LKLabel* singleLabelRow(KitRowCell* cell, const char* name, const LKLabelStyle& style, int top, int bottom)
{
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(kPadding, top, kPadding, bottom);
    LKLabel* label = namedLabel(cell, name, style);
    column->addWidget(label);
    return label;
}

}  // namespace

ReportDetailHeaderTableCell::ReportDetailHeaderTableCell(QWidget* parent) : KitRowCell(parent, rowStyle())
{
    setSelectionStyle(SelectionStyle::None);
}

void ReportDetailHeaderTableCell::initialization()
{
    KitRowCell::initialization();
    titleLabel_ = singleLabelRow(this, "titleLabel", LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::navyBlueColor()),
                                 kPadding, kPaddingTiny);
}

void ReportDetailHeaderTableCell::configure(const QString& title)
{
    runInitialization();
    titleLabel_->setText(title);
}

ReportDetailCurrencyTableCell::ReportDetailCurrencyTableCell(QWidget* parent) : KitRowCell(parent, rowStyle())
{
    setSelectionStyle(SelectionStyle::None);
}

void ReportDetailCurrencyTableCell::initialization()
{
    KitRowCell::initialization();
    // Right alignment and the common side padding put the currency above the right edge of the
    // amounts.
    currencyLabel_ = singleLabelRow(this, "currencyLabel",
                                    LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignRight),
                                    kPaddingSmall, kPaddingSmall);
}

void ReportDetailCurrencyTableCell::configure(const QString& currency)
{
    runInitialization();
    currencyLabel_->setText(currency);
}

ReportDetailNotesTableCell::ReportDetailNotesTableCell(QWidget* parent) : KitRowCell(parent, rowStyle())
{
    setSelectionStyle(SelectionStyle::None);
}

void ReportDetailNotesTableCell::initialization()
{
    KitRowCell::initialization();
    notesLabel_ = singleLabelRow(this, "notesLabel", LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor()),
                                 kPadding, kPaddingMedium);
}

void ReportDetailNotesTableCell::configure(const QString& notes)
{
    runInitialization();
    notesLabel_->setText(notes);
}

// --- Section views ---

ReportDetailHeaderSectionView::ReportDetailHeaderSectionView(QWidget* parent) : QWidget(parent)
{
    platform::ui::setBackgroundColor(this, UIColorExt::whiteGrayColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    // The label is created here in the constructor, so configure may be called at any time
    // afterwards.
    titleLabel_ = namedLabel(this, "titleLabel", LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::navyBlueColor()));
    column->addWidget(titleLabel_);
}

void ReportDetailHeaderSectionView::configure(const QString& title)
{
    titleLabel_->setText(title);
}

ReportDetailFooterSectionView::ReportDetailFooterSectionView(QWidget* parent) : QWidget(parent)
{
    platform::ui::setBackgroundColor(this, UIColorExt::whiteGrayColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    const auto bold = [](Qt::Alignment alignment) {
        return LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::navyBlueColor(), alignment);
    };
    titleLabel_ = namedLabel(this, "titleLabel", bold(Qt::AlignLeft | Qt::AlignVCenter));
    valueLabel_ = namedLabel(this, "valueLabel", bold(Qt::AlignRight | Qt::AlignVCenter));
    // Using the same caption and amount row as the account cells, with the same side padding, ends
    // the section total at the same right edge as the amounts above it.
    column->addLayout(captionAndAmount(titleLabel_, valueLabel_));
}

void ReportDetailFooterSectionView::configure(const QString& title, const QString& value)
{
    titleLabel_->setText(title);
    valueLabel_->setText(value);
}
