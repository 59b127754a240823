/*
 * Shows one warehouse's card in a scrolling page and passes a pull to refresh on to the delegate.
 * The constructor builds nothing: initialization() makes the scroll view, content and card, and
 * the label getters and setupDetailWithName() go straight to that card, so they need it to have
 * run. The owner fills the card and calls stopRefreshing() to end the spinner.
 */
#include "view_screens/products/warehouse_detail_info_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/warehouse_detail_cell.h"
#include "utils/uicolor_ext.h"

#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

WarehouseDetailInfoView::WarehouseDetailInfoView(QWidget* parent) : BaseScreenView(parent) {}

void WarehouseDetailInfoView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    page->addWidget(scrollView_);

    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("vContent"));
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    card_ = BaseTableViewCell::create<WarehouseDetailCell>();
    card_->setObjectName(QStringLiteral("vCard"));
    column->addWidget(card_);
    // Takes up the spare height below, so the card stays at the top when the content is made
    // taller than the card needs.
    column->addStretch(1);
    scrollView_->setContentWidget(content_);
    platform::ui::setBackgroundColor(scrollView_->viewport(), UIColorExt::solitudeBlueColor());
    platform::ui::setBackgroundColor(content_, UIColorExt::solitudeBlueColor());

    // These getters read card_, so the captions can be set only after it is created.
    lblAddressTitle()->setText(platform::localized("WarehouseDetail-Address"));
    lblDescriptionTitle()->setText(platform::localized("WarehouseDetail-Description"));
    QPointer<WarehouseDetailInfoView> self(this);
    scrollView_->addPullToRefresh([self] {
        // The delegate is looked up at each pull, so one set or cleared after this point is
        // respected.
        if (self && self->delegate_)
            self->delegate_->warehouseDetailShouldRefresh();
    });
}

// A page shorter than the screen can still be pulled down.
void WarehouseDetailInfoView::resizeEvent(QResizeEvent* event)
{
    BaseScreenView::resizeEvent(event);
    // A resize can arrive before initialization() has made the widgets. Afterwards a page 600 high
    // gets content of at least 630, which leaves 30 to scroll.
    if (scrollView_ && content_)
        content_->setMinimumHeight(height() + kPullRoom);
}

LKLabel* WarehouseDetailInfoView::lblName() const { return card_->lblName(); }
QWidget* WarehouseDetailInfoView::containerCode() const { return card_->containerCode(); }
LKLabel* WarehouseDetailInfoView::lblCode() const { return card_->lblCode(); }
LKLabel* WarehouseDetailInfoView::lblAddressTitle() const { return card_->lblAddressTitle(); }
LKLabel* WarehouseDetailInfoView::lblAddress() const { return card_->lblAddress(); }
LKLabel* WarehouseDetailInfoView::lblDescriptionTitle() const { return card_->lblDescriptionTitle(); }
LKLabel* WarehouseDetailInfoView::lblDescription() const { return card_->lblDescription(); }

void WarehouseDetailInfoView::setupDetailWithName(const QString& name, const QString& code, const QString& address,
                                                  const QString& description)
{
    card_->configure(name, code, address, description);
}

void WarehouseDetailInfoView::stopRefreshing()
{
    // Without a pull-to-refresh control there is nothing to stop, and the call does nothing.
    if (platform::ui::ScrollActionControl* control = scrollView_->pullToRefreshControl())
        control->stopAnimating();
}
