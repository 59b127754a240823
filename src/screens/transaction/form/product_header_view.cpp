/*
 * Builds three small views, two headers and a footer, whose taps are passed on to a delegate. The
 * constructors create no child widgets; these are made in each view's initialization, so that has
 * to run before any loadData or loadExpensesData, which use the labels and buttons without a null
 * check. A tap runs a lambda that calls the view's own action method, which reads the delegate
 * pointer at that moment, so a delegate may be set or replaced after the widgets exist.
 */
#include "screens/transaction/form/product_header_view.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The action may capture the view that owns the button: the parent deletes the button with itself,
// so the stored callback goes no later than the view it calls.
LKButton* textButton(QWidget* parent, const QString& name, std::function<void()> action)
{
    LKButton* button = LKButton::initWithTitle(platform::localized("Common-Edit"), Qt::transparent, UIColorExt::blueColor(),
                                               std::move(action));
    button->setObjectName(name);
    button->setParent(parent);
    return button;
}

LKLabel* sectionTitle(QWidget* parent, const QString& name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::mediumGreyColor()));
    label->setObjectName(name);
    return label;
}

}  // namespace

ProductHeaderView::ProductHeaderView(QWidget* parent)
    : BaseView(parent)
{
}

void ProductHeaderView::initialization()
{
    BaseView::initialization();
    // Installs the view's layout. A Qt widget takes only one, so initialization is meant to run
    // once per view.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPadding, 0, 0);
    column->setSpacing(kPaddingSmall);

    // Made without a parent; addLayout below hands it to the column, which then owns it.
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kPadding, 0, kPaddingSmall, 0);
    productTitleLabel_ = sectionTitle(this, QStringLiteral("productTitleLabel"));
    productTitleLabel_->setText(platform::localized("EmptyTitle-Product"));
    // Stretch 1 gives the title all the spare width and keeps the edit button at the right edge.
    titleRow->addWidget(productTitleLabel_, 1);
    editButton_ = textButton(this, QStringLiteral("editButton"), [this] { editAction(); });
    // A fixed string, unlike the localized caption, so it stays the same in every language.
    editButton_->setAccessibleName(QStringLiteral("btn_edit_product"));
    titleRow->addWidget(editButton_);
    column->addLayout(titleRow);

    warehouseView_ = new QWidget(this);
    warehouseView_->setObjectName(QStringLiteral("warehouseView"));
    platform::ui::setBackgroundColor(warehouseView_, Qt::white);
    auto* warehouseRow = new QHBoxLayout(warehouseView_);
    warehouseRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    warehouseTitleLabel_ = new LKLabel(warehouseView_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular,
                                                                                UIColorExt::mediumGreyColor()));
    warehouseTitleLabel_->setObjectName(QStringLiteral("warehouseTitleLabel"));
    warehouseTitleLabel_->setText(platform::localized("Product-Warehouse"));
    warehouseRow->addWidget(warehouseTitleLabel_, 1);
    warehouseValueLabel_ = new LKLabel(warehouseView_, LKLabelStyle::forSizeCode(2, LabelWeight::Regular,
                                                                                UIColorExt::blueColor(),
                                                                                Qt::AlignRight | Qt::AlignVCenter));
    // The label has no text until loadData fills it.
    warehouseValueLabel_->setObjectName(QStringLiteral("warehouseValueLabel"));
    warehouseRow->addWidget(warehouseValueLabel_);
    // The whole row is the button.
    LKButton* rowButton = LKButton::initWithTitle(QString(), Qt::transparent, [this] { selectWarehouseAction(); });
    rowButton->setObjectName(QStringLiteral("warehouseButton"));
    // The parent is set before the pin, which fills whatever parent the button has. The button
    // stays out of warehouseRow and, being the last child created, lies above both labels: it
    // takes their taps while its transparent ground lets them show.
    rowButton->setParent(warehouseView_);
    platform::ui::pin(rowButton, platform::ui::fillParent());
    column->addWidget(warehouseView_);
}

void ProductHeaderView::loadData(const QString& warehouseName)
{
    // A null QString counts as empty too, so both give the unassigned text.
    warehouseValueLabel_->setText(warehouseName.isEmpty() ? platform::localized(
                                                                QStringLiteral("TransactionCreate-Unassigned"),
                                                                QStringLiteral("Transaction"))
                                                          : warehouseName);
    warehouseView_->setVisible(true);
}

void ProductHeaderView::loadExpensesData()
{
    productTitleLabel_->setText(platform::localized("Expense-Expense"));
    // Hiding the container also hides its labels and the button over them, and the column gives a
    // hidden widget no room.
    warehouseView_->setVisible(false);
}

void ProductHeaderView::editAction()
{
    // The delegate is a plain pointer this view never deletes, so it must outlive the view or be
    // reset through setDelegate.
    if (delegate_)
        delegate_->editProductList();
}

void ProductHeaderView::selectWarehouseAction()
{
    if (delegate_)
        delegate_->selectWarehouse();
}

HeaderTitleEditView::HeaderTitleEditView(QWidget* parent)
    : BaseView(parent)
{
}

void HeaderTitleEditView::initialization()
{
    BaseView::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPaddingSmall, kPaddingSmall);
    titleLabel_ = sectionTitle(this, QStringLiteral("titleLabel"));
    row->addWidget(titleLabel_, 1);
    editButton_ = textButton(this, QStringLiteral("editButton"), [this] { editAction(); });
    row->addWidget(editButton_);
}

void HeaderTitleEditView::loadData(const QString& title, bool isShowEdit)
{
    editButton_->setText(platform::localized("Common-Edit"));
    titleLabel_->setText(title);
    // Once hidden, the button takes no width and the title stretches over its place.
    editButton_->setVisible(isShowEdit);
}

void HeaderTitleEditView::editAction()
{
    if (delegate_)
        delegate_->editHeader();
}

FooterOtherInfoView::FooterOtherInfoView(QWidget* parent)
    : BaseView(parent)
{
}

void FooterOtherInfoView::initialization()
{
    BaseView::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    rowButton_ = LKButton::initWithTitle(platform::localized("add_other_info"), Qt::white,
                                         UIColorExt::blueColor(), [this] { clickAction(); });
    // The name belongs to the button itself, so a lookup by it has to ask for a button or a plain
    // widget, not a label.
    rowButton_->setObjectName(QStringLiteral("nameTitleLabel"));
    rowButton_->setParent(this);
    rowButton_->setMinimumHeight(kButtonHeight);
    row->addWidget(rowButton_);
}

void FooterOtherInfoView::clickAction()
{
    if (delegate_)
        delegate_->addOtherInfo();
}
