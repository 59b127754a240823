/*
 * Builds the widgets that report pages have in common and wires up the filter and download
 * buttons. The add functions append to the page's column from top to bottom, so the order of calls
 * is the order on the page, and they hand the labels back through reference parameters for the
 * page to fill in later. The two buttons take callbacks instead of knowing the page: a tap or a
 * chosen export type goes straight to the function passed in. Nothing is kept between calls; Qt
 * parents own the widgets that are given one.
 */
#include "screens/reports/report_page_parts.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QToolButton>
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

// No text is set here: the three labels come back named and styled, and the title must be written
// by the page, like the two detail lines.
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
    // Dropping the first three characters swaps the label's prefix for the container's: "lblDate"
    // gives "containerDate". A name without a three-letter prefix would lose part of its own word.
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
    // With wrapping off the amount keeps its full width, while the caption, with the stretch of 1,
    // takes what is left and gives way first on a narrow page.
    amount->setWordWrap(false);
    row->addWidget(caption, 1);
    row->addWidget(amount);
    column->addLayout(row);
}

// Answers the container rather than the label, so that a caller can show or hide the text together
// with its margins.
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

QToolButton* makeFilterButton(bool isDefault, std::function<void()> tapped)
{
    constexpr int kFilterButtonSize = 30;
    // Made without a parent: the caller, or the bar it is put into, has to take it over.
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("filterButton"));
    KitStyles::iconButton(button);
    button->setFixedSize(kFilterButtonSize, kFilterButtonSize);
    button->setIconSize(QSize(kFilterButtonSize, kFilterButtonSize));
    button->setIcon(UIImageExt::imageNamedWithColor(filterImageName(isDefault), Qt::white));
    // An empty callback is allowed and makes the tap do nothing; calling an empty std::function
    // would throw.
    QObject::connect(button, &QToolButton::clicked, button, [tapped] {
        if (tapped)
            tapped();
    });
    return button;
}

namespace {

// Shows the button's menu state in its image.
class ExportMenuLook : public QObject, public platform::ui::FloatingActionButtonDelegate {
public:
    using QObject::QObject;
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override
    {
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Close")));
    }
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override
    {
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Download")));
    }
};

}  // namespace

platform::ui::FloatingActionButton* makeExportButton(QWidget* parent, std::function<bool(qint64 reportExportType)> waits,
                                                     std::function<void(qint64 reportExportType)> exportChosen)
{
    using platform::ui::FloatingActionButton;
    using platform::ui::FloatingActionButtonItem;
    constexpr int kButtonSize = 50;
    constexpr int kItemIconSize = 24;
    constexpr int kItemTitleSize = 14;
    auto* button = new FloatingActionButton(parent);
    button->setObjectName(QStringLiteral("btnDownload"));
    button->setSize(kButtonSize);
    button->setButtonColor(UIColorExt::blueColor());
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Download")));
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(0.7f);
    button->setOverlayColor(overlay);
    button->setSticky(true);
    button->setRotationDegrees(0);
    // The button is the parent of its delegate, so Qt deletes the look object along with it and
    // nobody else has to keep it.
    button->setDelegate(new ExportMenuLook(button));
    QColor titleColor(Qt::white);
    titleColor.setAlphaF(0.7f);
    const QFont font = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kItemTitleSize);
    // The captures are copies, since the handlers run after this function has returned. For
    // example, if waits answers true for 2 only, choosing PDF hides the button and exports 500 ms
    // later, while CSV (0) exports at once. An empty waits means no delay for any type.
    const auto chosen = [button, waits, exportChosen](qint64 type) {
        if (!exportChosen)
            return;
        if (!waits || !waits(type)) {
            exportChosen(type);
            return;
        }
        button->hide();
        // The button is passed as the context so that the block is dropped with it; the raw
        // pointer used inside relies on that.
        platform::MainQueue::after(kExportDelayMs, button, [button, type, exportChosen] {
            button->show();
            // Widgets added to the parent during the wait would lie above the button, so it is
            // brought to the front again.
            button->raise();
            exportChosen(type);
        });
    };
    // Capturing by reference works because item is called only inside this function; the handler
    // outlives it and therefore copies chosen and the type.
    const auto item = [&](const char* name, const char* titleKey, const QString& icon, qint64 exportType) {
        auto* made = new FloatingActionButtonItem;
        made->setObjectName(QLatin1String(name));
        made->setTitle(platform::localized(QLatin1String(titleKey)));
        made->setTitleFont(font);
        made->setTitleColor(titleColor);
        made->setTitleShadowColor(Qt::transparent);
        made->setIconName(icon);
        made->setIcon(UIImageExt::imageNamed(icon));
        made->setIconSize(QSize(kItemIconSize, kItemIconSize));
        made->handler = [chosen, exportType](FloatingActionButtonItem*) { chosen(exportType); };
        button->addItem(made);
    };
    // The last argument is the export type and not the position in the menu, so moving an item
    // must keep its number with it.
    item("itemExcel", "ReportDetail-ExportExcel", QStringLiteral("ExportExcel"), 1);
    item("itemCSV", "ReportDetail-ExportCSV", QStringLiteral("ExportCSV"), 0);
    item("itemPDF", "ReportDetail-ExportPDF", QStringLiteral("ExportPDF"), 2);
    button->raise();
    return button;
}

}  // namespace ReportPageParts
