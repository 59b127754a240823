#include "screens/transaction/lines/cells/line_row_parts.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "utils/constants_color.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace LineRowParts {

namespace {

QFont bodyFont()
{
    return UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
}

}  // namespace

QVBoxLayout* makeCard(QWidget* row, QWidget** card)
{
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(kPaddingSmall, kPaddingTiny, kPaddingSmall, kPaddingTiny);
    auto* mainView = new QWidget(row);
    mainView->setObjectName(QStringLiteral("mainView"));
    KitStyles::box(mainView, {.fillColor = Qt::white, .cornerRadius = 4, .borderColor = Constants::Color::borderColor(), .borderWidth = 2});
    outer->addWidget(mainView);
    auto* column = new QVBoxLayout(mainView);
    column->setContentsMargins(kPadding, kPaddingSmall, kPaddingSmall, kPadding);
    column->setSpacing(kPaddingTiny);
    *card = mainView;
    return column;
}

QPlainTextEdit* makeDescription(QWidget* parent, LKLabel** placeholder)
{
    auto* description = new QPlainTextEdit(parent);
    description->setObjectName(QStringLiteral("descriptionTextview"));
    description->setFont(bodyFont());
    description->setFrameShape(QFrame::NoFrame);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setFixedHeight(kEmptyDescriptionHeight);
    KitStyles::plainField(description, UIColorExt::darkTextColor(), UIColorExt::fieldGroundColor());
    *placeholder = LinesChrome::makeLabel(description->viewport(), QStringLiteral("descriptionTitleLabel"), 1,
                                          LinesChrome::greyText());
    (*placeholder)->setText(platform::localized(QStringLiteral("product_write_description")));
    (*placeholder)->adjustSize();
    (*placeholder)->move(4, 8);
    (*placeholder)->setAttribute(Qt::WA_TransparentForMouseEvents);
    return description;
}

void fitDescription(QPlainTextEdit* description, LKLabel* placeholder, bool always)
{
    const QString text = description->toPlainText();
    int height = kEmptyDescriptionHeight;
    if (!text.isEmpty())
        height = 23 + int(Helpers::findHeightForText(text, std::max(description->width(), 100), bodyFont()));
    placeholder->setVisible(text.isEmpty());
    if (always || description->height() != height) {
        description->setFixedHeight(height);
        // The card around it takes the new height at once, so the row is measured with it.
        for (QWidget* around = description->parentWidget(); around; around = around->parentWidget()) {
            if (QLayout* layout = around->layout())
                layout->activate();
            if (qobject_cast<platform::ui::TableViewCell*>(around))
                break;
        }
    }
}

QPushButton* makeTaxButton(QWidget* parent, LKLabel** valueLabel)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("selectTaxButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::flatButton(button, {.extra = QStringLiteral("text-align: left;")});
    button->setMinimumHeight(28);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    *valueLabel = LinesChrome::makeLabel(button, QStringLiteral("taxValueLabel"), 1, LinesChrome::greyText());
    (*valueLabel)->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(*valueLabel);
    return button;
}

void showTax(LKLabel* label, const std::shared_ptr<TransTax>& tax)
{
    if (tax && !tax->name.isEmpty()) {
        label->setText(QStringLiteral("%1 %2%3").arg(tax->name, AmountInput::editText(tax->rate, 2), QStringLiteral("%")));
        platform::ui::setTextColor(label, LinesChrome::darkText());
    } else {
        label->setText(StringExt::capitalizingFirstLetter(platform::localized(QStringLiteral("Select-Tax"))));
        platform::ui::setTextColor(label, LinesChrome::greyText());
    }
}

platform::ui::TextField* makeField(QWidget* parent, const QString& name)
{
    auto* field = new platform::ui::TextField(parent);
    field->setObjectName(name);
    field->setFont(bodyFont());
    KitStyles::underlinedField(field);
    field->setFixedHeight(32);
    return field;
}

}  // namespace LineRowParts
