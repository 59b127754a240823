/*
 * Builds a bottom sheet once and then moves the whole view between its own parent and the key
 * window as it is shown and put away. buildSheet() has to run first, since presentPicker() does
 * nothing without sheet_; presented_ spans the time from opening to the end of the closing slide.
 */
#include "components/lk_sheet_view.h"

#include "components/lk_aligned_button.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/window.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

LKSheetView::LKSheetView(QWidget* parent) : BaseView(parent) {}

// Calls the pure virtual presentMs(), so it must not run from this class's own constructor. The
// wheel needs its final size hint by now, because the heights are fixed here: a hint of 216 makes
// a sheet of 50 + 216 = 266.
void LKSheetView::buildSheet(const QColor& barColor, QWidget* wheel, std::function<void()> done)
{
    pickerContainer_ = new QWidget(this);
    pickerContainer_->setObjectName(QStringLiteral("pickerContainer"));
    auto* column = new QVBoxLayout(pickerContainer_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    buttonContainer_ = new QWidget(pickerContainer_);
    buttonContainer_->setObjectName(QStringLiteral("buttonContainer"));
    buttonContainer_->setFixedHeight(kBarHeight);
    platform::ui::setBackgroundColor(buttonContainer_, barColor);
    auto* bar = new QHBoxLayout(buttonContainer_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    barLayout_ = new QHBoxLayout;
    barLayout_->setContentsMargins(kPaddingSmall, 0, 0, 0);
    barLayout_->setSpacing(kPaddingSmall);
    bar->addLayout(barLayout_);
    // The stretch takes the spare width, which keeps the subclass's buttons at the left and pushes
    // Done to the right end.
    bar->addStretch(1);

    btnDone_ = LKAlignedButton::initWithTitle(platform::Localization::shared().localized(QStringLiteral("Common-Done")),
                                       QColor(Qt::transparent), Qt::white, std::move(done));
    btnDone_->setObjectName(QStringLiteral("btnDone"));
    LKButtonStyle doneStyle = btnDone_->buttonStyle();
    doneStyle.font = UIFontExt::smallBoldFont();
    btnDone_->applyStyle(doneStyle);
    btnDone_->setFixedSize(kDoneWidth, kBarHeight);  // from the bar's top to its bottom
    btnDone_->setContentPadding(kPaddingTiny);
    bar->addWidget(btnDone_);

    column->addWidget(buttonContainer_);
    wheel->setParent(pickerContainer_);
    wheel->setFixedHeight(wheel->sizeHint().height());
    platform::ui::setBackgroundColor(wheel, Qt::white);
    column->addWidget(wheel);
    const int sheetHeight = kBarHeight + wheel->sizeHint().height();
    pickerContainer_->setFixedHeight(sheetHeight);
    sheet_ = new platform::ui::Sheet(this, platform::ui::SheetStyle::picker(presentMs(), sheetHeight), pickerContainer_);
    sheet_->backdrop()->setObjectName(QStringLiteral("overlay"));
    sheet_->setPanelHeight(sheetHeight);
    sheet_->park();
    hide();
}

void LKSheetView::layoutSheet()
{
    // Outer layout first: the bar needs its width from the column before it can place its own
    // buttons.
    for (QWidget* widget : {pickerContainer_, buttonContainer_})
        if (widget && widget->layout())
            widget->layout()->activate();
}

bool LKSheetView::isPresented() const
{
    return presented_;
}

void LKSheetView::presentPicker()
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    if (!window || !sheet_)
        return;
    // home_ is recorded only when the view really moves; presenting again while it is in the
    // window would otherwise store the window as its home.
    if (parentWidget() != window) {
        home_ = parentWidget();
        setParent(window);
    }
    presented_ = true;
    platform::ui::pin(this, platform::ui::fillParent());
    // Needed after the move, because setParent() hides a widget.
    show();
    sheet_->park();
    sheet_->open();
}

void LKSheetView::closeSheet(int ms)
{
    if (!presented_)
        return;
    // The view may be deleted while the sheet is still sliding; the guard then reads null and the
    // callback leaves it alone.
    QPointer<LKSheetView> guard(this);
    sheet_->close(ms, [guard] {
        if (!guard)
            return;
        guard->presented_ = false;
        guard->hide();
        guard->setParent(guard->home_);
    });
}
