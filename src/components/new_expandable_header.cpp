/*
 * Shows a section title beside an arrow button and turns the arrow to the state handed to
 * configure(). A press goes from the button to the delegate and leaves the arrow alone, so it
 * turns only when configure() is called again. Until the first such call the header has no title
 * and looks folded.
 */
#include "components/new_expandable_header.h"

#include "components/kit_styles.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QTransform>

namespace {

// The upward chevron turns a quarter to point right (folded) and a half to point down
// (unfolded).
constexpr int kFoldedRotation = 90;
constexpr int kUnfoldedRotation = 180;

}  // namespace

NewExpandableHeader::NewExpandableHeader(QWidget* parent, const NewExpandableHeaderStyle& st) : QWidget(parent), st_(st)
{
    // Colours and fonts are applied once here; st_ is kept because every later redraw of the arrow
    // reads its size and colour.
    platform::ui::setBackgroundColor(this, st.background);
    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(st.titleFont);
    platform::ui::setTextColor(lblTitle_, st.titleColor);
    btnExpand_ = new QToolButton(this);
    btnExpand_->setObjectName(QStringLiteral("btnExpand"));
    btnExpand_->setAutoRaise(true);
    btnExpand_->setFixedSize(st.buttonSize, st.buttonSize);
    btnExpand_->setIconSize(QSize(st.arrowSize, st.arrowSize));
    btnExpand_->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(btnExpand_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPaddingSmall, 0);
    row->addWidget(lblTitle_, 1);
    row->addWidget(btnExpand_);
    connect(btnExpand_, &QToolButton::clicked, this, &NewExpandableHeader::headerButtonTouchUpInside);
    // Comes after btnExpand_ is made, as it sets that button's icon.
    setArrowRotation(kFoldedRotation);
}

void NewExpandableHeader::configure(const QString& title, bool isExpanded)
{
    lblTitle_->setText(title.toUpper());
    setArrowRotation(isExpanded ? kUnfoldedRotation : kFoldedRotation);
}

void NewExpandableHeader::setArrowRotation(int degrees)
{
    // Each state sets the turn afresh from the unturned picture: turns never add up.
    rotation_ = degrees;
    // Asked for at twice the shown size, 40 by 40 for the default arrowSize of 20, which leaves
    // detail for dense screens.
    const QImage arrow = UIImageExt::renderedImageNamed(QStringLiteral("ArrowUp"), QSize(st_.arrowSize, st_.arrowSize) * 2);
    const QImage tinted = UIImageExt::changeTintColor(arrow, st_.arrowColor);
    // Quarter and half turns of a square picture keep its bounds, so the arrow has the same size
    // in both states.
    btnExpand_->setIcon(QIcon(QPixmap::fromImage(tinted.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation))));
}

void NewExpandableHeader::headerButtonTouchUpInside()
{
    // Without a delegate a press does nothing.
    if (NewExpandableHeaderDelegate* d = delegate())
        d->expandableHeaderDidTap(this);
}
