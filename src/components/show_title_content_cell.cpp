#include "components/show_title_content_cell.h"

#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

struct RowParts {
    LKLabel* title;
    LKLabel* content;
    QWidget* lineFull;
    QWidget* linePadding;
};

// The title above the content, then the full-width and the inset separator.
RowParts buildRow(QWidget* cell, const TitleContentRowStyle& st, const QString& titleName, const QString& contentName,
                  const QString& fullName, const QString& paddingName)
{
    platform::ui::setBackgroundColor(cell, Qt::white);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    texts->setSpacing(st.spacing);
    RowParts parts{new LKLabel(cell, st.title), new LKLabel(cell, st.content), new QWidget(cell), new QWidget(cell)};
    parts.title->setObjectName(titleName);
    parts.content->setObjectName(contentName);
    texts->addWidget(parts.title);
    texts->addWidget(parts.content);
    column->addLayout(texts);
    for (QWidget* line : {parts.lineFull, parts.linePadding}) {
        line->setFixedHeight(st.lineHeight);
        platform::ui::setBackgroundColor(line, st.line);
    }
    parts.lineFull->setObjectName(fullName);
    parts.linePadding->setObjectName(paddingName);
    column->addWidget(parts.lineFull);
    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(st.lineInset, 0, 0, 0);
    inset->addWidget(parts.linePadding);
    column->addLayout(inset);
    return parts;
}

// A layout and the layouts inside it drop the heights they keep for a width.
void forgetMeasures(QLayout* layout)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i)
        forgetMeasures(layout->itemAt(i)->layout());
    layout->invalidate();
}

}  // namespace

ShowTitleAndContentTableViewCell::ShowTitleAndContentTableViewCell(QWidget* parent, const TitleContentRowStyle& st)
    : BaseTableViewCell(parent), st_(st)
{
}

void ShowTitleAndContentTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    const RowParts parts = buildRow(this, st_, QStringLiteral("titleLabel"), QStringLiteral("contentLabel"),
                                    QStringLiteral("lineFullView"), QStringLiteral("linePaddingLeftView"));
    titleLabel_ = parts.title;
    contentLabel_ = parts.content;
    lineFullView_ = parts.lineFull;
    linePaddingLeftView_ = parts.linePadding;
}

void ShowTitleAndContentTableViewCell::loadData(const QString& title, const QString& content)
{
    titleLabel_->setText(title);
    contentLabel_->setText(content);
    forgetMeasures(layout());
}

ShowTitleContentCell::ShowTitleContentCell(QWidget* parent, const TitleContentRowStyle& st) : TableViewCell(parent)
{
    const RowParts parts = buildRow(this, st, QStringLiteral("lblTitle"), QStringLiteral("lblContent"),
                                    QStringLiteral("vLineFull"), QStringLiteral("vLinePadding"));
    lblTitle_ = parts.title;
    lblContent_ = parts.content;
    vLineFull_ = parts.lineFull;
    vLinePadding_ = parts.linePadding;
}

void ShowTitleContentCell::loadData(const QString& title, const QString& content, bool isShowFullLine,
                                    bool isShowPaddingLine)
{
    lblTitle_->setText(title);
    lblContent_->setText(content);
    vLineFull_->setVisible(isShowFullLine);
    vLinePadding_->setVisible(isShowPaddingLine);
    // A reused row measures its new texts: its layouts forget the heights they gave before.
    forgetMeasures(layout());
}
