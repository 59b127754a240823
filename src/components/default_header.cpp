/*
 * Builds three section headers that share one layout step, placeTitle, which colours the header
 * and puts its label in a padded row. They differ in how they get their height and when the label
 * is made: DefaultHeader makes it in initialization, the others in their constructors.
 */
#include "components/default_header.h"

#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>

namespace {

// A row holding `label` with the given margins on `background`.
void placeTitle(QWidget* header, QLabel* label, const QColor& background, int vertical)
{
    // The row becomes the header's own layout, so this runs once per header.
    platform::ui::setBackgroundColor(header, background);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kPadding, vertical, kPadding, vertical);
    row->addWidget(label);
}

}  // namespace

DefaultHeader::DefaultHeader(QWidget* parent, const DefaultHeaderStyle& st) : BaseView(parent), st_(st) {}

void DefaultHeader::initialization()
{
    BaseView::initialization();
    label_ = new LKLabel(this, st_.label);
    label_->setObjectName(QStringLiteral("label"));
    placeTitle(this, label_, st_.background, kPaddingSmall);
}

void DefaultHeader::configureHeaderTitle(const QString& title)
{
    // The label is null until initialization has run, so a title can be set only after that.
    label_->setText(title);
}

HeaderDefaultViewUIStyle::HeaderDefaultViewUIStyle()
    : font(UIFontExt::fontWithName(Constants::FontName::sFProTextMedium, kLabelSizeSmall))
{
}

HeaderDefaultViewUI::HeaderDefaultViewUI(QWidget* parent, const HeaderDefaultViewUIStyle& st) : QWidget(parent)
{
    setFixedHeight(st.height);
    lblTitle_ = new LKLabel(this, {st.font, st.textColor, Qt::AlignLeft | Qt::AlignVCenter});
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    // The height is fixed, so no vertical margin is needed: the label fills the row and centres
    // its text.
    placeTitle(this, lblTitle_, st.background, 0);
}

HeaderOverviewView::HeaderOverviewView(QWidget* parent, const LKLabelStyle& st) : QWidget(parent)
{
    titleLable_ = new LKLabel(this, st);
    titleLable_->setObjectName(QStringLiteral("titleLable"));
    // Here the height comes from the text plus these margins, above and below.
    placeTitle(this, titleLable_, Qt::white, kPaddingSmall + kPaddingTiny);
}

void HeaderOverviewView::loadTitle(const QString& title)
{
    titleLable_->setText(title);
}
