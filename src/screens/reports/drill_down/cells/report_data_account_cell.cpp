#include "screens/reports/drill_down/cells/report_data_account_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace {

// A label on one line that shows as much of its text as its width allows, ending in "…".
class OneLineLabel : public LKLabel {
public:
    OneLineLabel(QWidget* parent, const LKLabelStyle& style) : LKLabel(parent, style)
    {
        setWordWrap(false);
        setMinimumWidth(0);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    QString fullText() const { return fullText_; }
    void setFullText(const QString& text)
    {
        fullText_ = text;
        setToolTip(text);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        LKLabel::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        const int room = contentsRect().width();
        setText(room > 0 ? fontMetrics().elidedText(fullText_, Qt::ElideRight, room) : fullText_);
    }

    QString fullText_;
};

}  // namespace

ReportDataAccountCell::ReportDataAccountCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportDataAccountCell::initialization()
{
    BaseTableViewCell::initialization();
    KitStyles::box(this, {.fillColor = Qt::white, .borderColor = UIColorExt::rowLineColor(), .bottomBorderOnly = true});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    const LKLabelStyle link = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::dodgerBlueColor());
    lblNumber_ = new LKLabel(this, link);
    lblNumber_->setObjectName(QStringLiteral("lblNumber"));
    lblNumber_->setWordWrap(false);
    // The name gives way to the number and the balance.
    lblName_ = new OneLineLabel(this, link);
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblBalance_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                             Qt::AlignRight | Qt::AlignVCenter));
    lblBalance_->setObjectName(QStringLiteral("lblBalance"));
    lblBalance_->setWordWrap(false);
    row->addWidget(lblNumber_);
    row->addWidget(lblName_, 1);
    row->addWidget(lblBalance_);
}

void ReportDataAccountCell::configureCellWithAccountNumber(const QString& number, const QString& name,
                                                           const QString& balance)
{
    lblNumber_->setText(number);
    lblNumber_->setVisible(!number.isEmpty());
    static_cast<OneLineLabel*>(lblName_)->setFullText(name);
    lblBalance_->setText(balance);
}

QString ReportDataAccountCell::accountName() const
{
    return static_cast<const OneLineLabel*>(lblName_)->fullText();
}

