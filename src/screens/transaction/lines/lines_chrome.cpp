/*
 * Builds the labels, buttons and bars of the line screens from the kit's parts, so that their
 * sizes, colours and object names are set in one place. The larger makers are put together from
 * the smaller ones: the header and the editor bar each lay out a label and a button in a row, and
 * the delete button is an icon button with a fixed image, size and tint. Nothing is kept between
 * calls. The widgets belong to their Qt parents, so pointers handed back to a caller are borrowed.
 */
#include "screens/transaction/lines/lines_chrome.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace LinesChrome {

LKLabel* makeLabel(QWidget* parent, const QString& name, qint64 sizeCode, const QColor& color, LabelWeight weight)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(sizeCode, weight, color));
    label->setObjectName(name);
    return label;
}

QPushButton* makeIconButton(QWidget* parent, const QString& name, const QString& imageName, int side,
                            std::function<void()> action, const QColor& tint)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setIcon(tint.isValid() ? UIImageExt::imageNamedWithColor(imageName, tint) : UIImageExt::imageNamed(imageName));
    // The icon takes two thirds of the side, multiplied before dividing because this is integer
    // arithmetic: 36 gives 24 and 32 gives 21, whereas 2 / 3 on its own would be 0.
    button->setIconSize(QSize(side * 2 / 3, side * 2 / 3));
    button->setFixedSize(side, side);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    // The button is the context object, so the connection and the stored action go away with it.
    // Whatever the action captures must stay valid as long as the button can be clicked.
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] {
        if (action)
            action();
    });
    return button;
}

QPushButton* makeDeleteButton(QWidget* parent, const QString& name, std::function<void()> action)
{
    return makeIconButton(parent, name, QStringLiteral("Delete"), 32, std::move(action), greyText());
}

QWidget* makeHeader(QWidget* parent, LKLabel** titleLabel, QPushButton** closeButton, std::function<void()> onClose)
{
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerView"));
    platform::ui::setBackgroundColor(header, UIColorExt::navyBlueColor());
    const int top = platform::Screen::main().safeAreaInsets().top();
    // The inset counts in both the height and the top margin, which leaves the row 44 points: an
    // inset of 20 gives a header of 64. It is read once, when the header is built.
    header->setFixedHeight(top + 44);
    auto* row = new QHBoxLayout(header);
    // The extra 36 on the right matches the width of the close button on the left, so the title is
    // centred in the whole header and not just in the space beside the button.
    row->setContentsMargins(kPaddingSmall, top, kPaddingSmall + 36, 0);
    row->setSpacing(0);
    auto* close = makeIconButton(header, QStringLiteral("closeButton"), QStringLiteral("ic-close-white"), 36,
                                 std::move(onClose));
    row->addWidget(close);
    auto* title = makeLabel(header, QStringLiteral("titleLabel"), 3, Qt::white, LabelWeight::Medium);
    title->setAlignment(Qt::AlignCenter);
    row->addWidget(title, 1);
    // Callers that do not need the title or the button may pass null.
    if (titleLabel)
        *titleLabel = title;
    if (closeButton)
        *closeButton = close;
    return header;
}

QPushButton* makePrimaryButton(QWidget* parent, const QString& name, const QString& title, std::function<void()> action)
{
    // The kit's factory is given no parent, so ownership passes to `parent` only with the next
    // call.
    auto* button = LKButton::initWithTitle(title, UIColorExt::blueColor(), std::move(action));
    button->setParent(parent);
    button->setObjectName(name);
    button->setFixedHeight(kButtonHeight);
    return button;
}

// Both `titleLabel` and `saveButton` must point to a variable, since they are written without the
// null check that makeHeader() has.
QWidget* makeEditorBar(QWidget* parent, const QString& name, const QString& titleName, const QString& title,
                       LKLabel** titleLabel, QPushButton** saveButton, std::function<void()> onAdd,
                       std::function<void()> onSave)
{
    const bool hasBottomInset = platform::Screen::main().safeAreaInsets().bottom() > 0;
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    platform::ui::setBackgroundColor(bar, Qt::white);
    // 65 is 48 plus the bottom margin of 17 below, so the contents have 48 points with or without
    // an inset.
    bar->setFixedHeight(hasBottomInset ? 65 : 48);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kPadding, 0, kPadding, hasBottomInset ? 17 : 0);
    auto* label = makeLabel(bar, titleName, 2, UIColorExt::blueColor(), LabelWeight::Medium);
    // The plus sign is added here, so callers pass the bare title; code that later sets the
    // label's text has to supply the sign itself.
    label->setText(QStringLiteral("+ ") + title);
    label->setCursor(Qt::PointingHandCursor);
    platform::ui::addTapRecognizer(label, std::move(onAdd));
    // The stretch gives the label all spare width, which pushes Save to the right edge.
    row->addWidget(label, 1);
    auto* save = makePrimaryButton(bar, QStringLiteral("addButton"), platform::localized(QStringLiteral("Common-Save")), std::move(onSave));
    save->setMinimumWidth(100);
    row->addWidget(save);
    *titleLabel = label;
    *saveButton = save;
    return bar;
}

QColor greyText()
{
    return UIColorExt::greyTextColor();
}

QColor darkText()
{
    return UIColorExt::darkTextColor();
}

}  // namespace LinesChrome
