#include "components/lk_sheet_view.h"

#include "components/lk_aligned_button.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/window.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

using platform::ui::Animation;

LKSheetView::LKSheetView(QWidget* parent) : BaseView(parent) {}

void LKSheetView::buildSheet(const QColor& barColor, QWidget* wheel, std::function<void()> done)
{
    overlay_ = new QWidget(this);
    overlay_->setObjectName(QStringLiteral("overlay"));
    platform::ui::setBackgroundColor(overlay_, UIColorExt::lightBlackOverlayColor());
    platform::ui::pin(overlay_, platform::ui::fillParent());

    pickerContainer_ = new QWidget(this);
    pickerContainer_->setObjectName(QStringLiteral("pickerContainer"));
    platform::ui::setBackgroundColor(pickerContainer_, Qt::white);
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
    bar->addStretch(1);

    btnDone_ = LKAlignedButton::initWithTitle(platform::Localization::shared().localized(QStringLiteral("Common-Done")),
                                       QColor(Qt::transparent), Qt::white, std::move(done));
    btnDone_->setObjectName(QStringLiteral("btnDone"));
    LKButtonStyle doneStyle = btnDone_->buttonStyle();
    doneStyle.font = UIFontExt::smallBoldFont();
    btnDone_->applyStyle(doneStyle);
    btnDone_->setFixedWidth(kDoneWidth);
    btnDone_->setContentPadding(kPaddingTiny);
    bar->addWidget(btnDone_);

    column->addWidget(buttonContainer_);
    wheel->setParent(pickerContainer_);
    wheel->setFixedHeight(wheel->sizeHint().height());
    platform::ui::setBackgroundColor(wheel, Qt::white);
    column->addWidget(wheel);
    pickerContainer_->setFixedHeight(kBarHeight + wheel->sizeHint().height());
    pickerContainer_->setGeometry(restingGeometry());
    hide();
}

void LKSheetView::layoutSheet()
{
    for (QWidget* widget : {pickerContainer_, buttonContainer_})
        if (widget && widget->layout())
            widget->layout()->activate();
}

int LKSheetView::sheetHeight() const
{
    return pickerContainer_ ? pickerContainer_->height() : 0;
}

QRect LKSheetView::restingGeometry() const
{
    return QRect(0, height() - sheetHeight(), width(), sheetHeight());
}

QPoint LKSheetView::hiddenPosition() const
{
    // Below the screen's bottom edge by the sheet's own height.
    return QPoint(0, platform::Screen::main().bounds().bottom() + 1 + sheetHeight());
}

bool LKSheetView::isPresented() const
{
    return presented_;
}

void LKSheetView::presentPicker()
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    if (!window || !pickerContainer_)
        return;
    if (parentWidget() != window) {
        home_ = parentWidget();
        setParent(window);
    }
    presented_ = true;
    platform::ui::pin(this, platform::ui::fillParent());
    show();
    pickerContainer_->setGeometry(QRect(hiddenPosition(), QSize(width(), sheetHeight())));
    Animation::setOpacity(overlay_, 0.0);
    Animation::fade(overlay_, 1.0, presentMs());
    sliding_ = true;
    QPointer<LKSheetView> guard(this);
    Animation::slide(pickerContainer_, restingGeometry().topLeft(), presentMs(), [guard] {
        if (guard)
            guard->sliding_ = false;
    });
}

void LKSheetView::closeSheet(int ms)
{
    if (!presented_)
        return;
    sliding_ = true;
    Animation::fade(overlay_, 0.0, ms);
    QPointer<LKSheetView> guard(this);
    Animation::slide(pickerContainer_, hiddenPosition(), ms, [guard] {
        if (!guard)
            return;
        guard->sliding_ = false;
        guard->presented_ = false;
        guard->hide();
        guard->setParent(guard->home_);
    });
}

void LKSheetView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    if (pickerContainer_) {
        pickerContainer_->resize(width(), sheetHeight());
        if (!sliding_)
            pickerContainer_->move(restingGeometry().topLeft());
    }
}
