#include "screens/login/cells/agreement_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTextLayout>

namespace {

constexpr int kCheckBoxSide = 20;
constexpr int kTitleMaxLines = 2;

}  // namespace

AgreementCell::AgreementCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

void AgreementCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(kPaddingSmall);
    cbAgreement_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    cbAgreement_->setObjectName(QStringLiteral("cbAgreement"));
    cbAgreement_->setFixedSize(kCheckBoxSide, kCheckBoxSide);
    row->addWidget(cbAgreement_, 0, Qt::AlignTop);
    lblTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(2));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setWordWrap(true);
    lblTitle_->setMaximumHeight(lblTitle_->fontMetrics().lineSpacing() * kTitleMaxLines);
    lblTitle_->setMinimumWidth(1);
    row->addWidget(lblTitle_, 1);
    setChecked(false);
    setTitleClickable(false);
    setAction();
}

void AgreementCell::setAction()
{
    lblTitle_->installEventFilter(this);
    cbAgreement_->installEventFilter(this);
    cbAgreement_->setCursor(Qt::PointingHandCursor);
}

bool AgreementCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblTitle_ && event->type() == QEvent::Resize)
        showTitle();
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == cbAgreement_) {
            checkboxDidTap();
            return true;
        }
        if (watched == lblTitle_ && isClickable_) {
            titleDidTap();
            return true;
        }
    }
    return BaseTableViewCell::eventFilter(watched, event);
}

void AgreementCell::titleDidTap()
{
    if (auto* target = delegate())
        target->agreementCellDidClickTitle(this);
}

void AgreementCell::checkboxDidTap()
{
    setChecked(!isChecked_);
}

void AgreementCell::setChecked(bool checked)
{
    isChecked_ = checked;
    cbAgreement_->setImage(UIImageExt::imageNamed(checkBoxImageName()));
}

void AgreementCell::setTitleClickable(bool clickable)
{
    isClickable_ = clickable;
    lblTitle_->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    platform::ui::setTextColor(lblTitle_, clickable ? UIColorExt::dodgerBlueColor() : QColor(Qt::black));
}

void AgreementCell::setTitle(const QString& title)
{
    title_ = title;
    showTitle();
}

void AgreementCell::showTitle()
{
    const int width = lblTitle_->contentsRect().width();
    if (width <= 1) {
        lblTitle_->setText(title_);
        return;
    }
    QTextLayout layout(title_, lblTitle_->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lastLineStart = 0;
    bool longer = false;
    for (int line = 0;; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        if (line == kTitleMaxLines) {
            longer = true;
            break;
        }
        lastLineStart = next.textStart();
    }
    layout.endLayout();
    if (!longer) {
        lblTitle_->setText(title_);
        return;
    }
    lblTitle_->setText(title_.left(lastLineStart) +
                       lblTitle_->fontMetrics().elidedText(title_.mid(lastLineStart), Qt::ElideRight, width));
}

void AgreementCell::configureCellWithTitleAndIsChecked(const QString& title, bool checked)
{
    setTitle(title);
    setChecked(checked);
}
