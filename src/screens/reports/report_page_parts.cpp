#include "screens/reports/report_page_parts.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ReportPageParts {

namespace {

LKLabel* label(QWidget* parent, const LKLabelStyle& style, const QString& name)
{
    auto* made = new LKLabel(parent, style);
    made->setObjectName(name);
    return made;
}

}  // namespace

void addHeader(QBoxLayout* column, QWidget* content, QLabel*& title, const char* titleName, QLabel*& first,
               const char* firstName, QLabel*& second, const char* secondName)
{
    auto* header = new QVBoxLayout;
    header->setContentsMargins(kPadding, 0, kPadding, kPadding);
    header->setSpacing(kPaddingTiny);
    const LKLabelStyle detail = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor());
    title = label(content, LKLabelStyle::forSizeCode(4, LabelWeight::Bold), QLatin1String(titleName));
    first = label(content, detail, QLatin1String(firstName));
    second = label(content, detail, QLatin1String(secondName));
    header->addWidget(title);
    header->addWidget(first);
    header->addWidget(second);
    column->addLayout(header);
}

void addHeading(QBoxLayout* column, QWidget* content, QLabel*& text, const char* name)
{
    auto* heading = new QWidget(content);
    heading->setObjectName(QStringLiteral("container") + QLatin1String(name).mid(3));
    platform::ui::setBackgroundColor(heading, UIColorExt::defaultTableHeaderBackgroundColor());
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    text = label(heading, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::defaultTableHeaderTextColor()),
                 QLatin1String(name));
    row->addWidget(text);
    column->addWidget(heading);
}

void addAmountRow(QBoxLayout* column, QWidget* content, QLabel*& caption, const QString& captionName,
                  QLabel*& amount, const QString& amountName, bool bold, int verticalMargin)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, verticalMargin, kPadding, verticalMargin);
    row->setSpacing(kPaddingSmall);
    caption = label(content, LKLabelStyle::forSizeCode(1, bold ? LabelWeight::Bold : LabelWeight::Regular), captionName);
    amount = label(content, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, UIColorExt::darkGreyColor(),
                                                     Qt::AlignRight | Qt::AlignVCenter),
                   amountName);
    amount->setWordWrap(false);
    row->addWidget(caption, 1);
    row->addWidget(amount);
    column->addLayout(row);
}

QWidget* addEndOfPage(QBoxLayout* column, QWidget* content, QLabel*& text, const char* containerName)
{
    auto* container = new QWidget(content);
    container->setObjectName(QLatin1String(containerName));
    auto* end = new QVBoxLayout(container);
    end->setContentsMargins(kPadding, kPaddingMedium, kPadding, kPaddingMedium);
    text = label(container, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::defaultDetailTextColor(),
                                                      Qt::AlignCenter),
                 QStringLiteral("lblEndOfPage"));
    end->addWidget(text);
    column->addWidget(container);
    return container;
}

}  // namespace ReportPageParts
