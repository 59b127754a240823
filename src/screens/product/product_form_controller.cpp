/*
 * Connects the product being edited, held by form_, to the pickers that change it. A picker opens
 * with a tag; its answer comes back with that picker, and the tag tells form_ which field to fill
 * before reloadForm redraws the rows. The category picker is opened through Router and gets the
 * current categories to start from.
 */
#include "screens/product/product_form_controller.h"

#include "models/product.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "screens/forms/entry_form_flow.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/product/product_form_picture.h"
#include "screens/product/token_select_view_controller.h"
#include "screens/shell/router.h"

ProductFormController::ProductFormController(QWidget* parent)
    : EntryFormController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

ProductFormController::~ProductFormController() = default;

void ProductFormController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // A null argument keeps the view model made in the constructor, so productVM_ stays usable.
    if (viewModel)
        productVM_ = std::move(viewModel);
}

void ProductFormController::openResourcePicker(qint64 selectType, qint64 tag, bool showNone)
{
    EntryFormFlow::openResourcePicker(
        this, selectType, tag, showNone,
        [this](TableSelectViewController* picker, const PickerItem& resource) {
            tableSelectViewControllerDidSelectResource(picker, resource);
        },
        [this](TableSelectViewController* picker) { tableSelectViewControllerDidSelectNoneResource(picker); });
}

void ProductFormController::openUnitPicker()
{
    // The tag is given here because ProductFormModel::tagAt answers kNoTag for the unit row.
    openResourcePicker(SelectTypeUnit, ProductFormModel::kUnit, false);
}

void ProductFormController::openCategoryPicker()
{
    Router::gotoTokenSelect(this, TokenSelectType::kCategory,
                            product()->categoryArray.value_or(QList<std::shared_ptr<TransactionTag>>()));
}

void ProductFormController::tableSelectViewControllerDidSelectResource(TableSelectViewController* picker,
                                                                       const PickerItem& resource)
{
    // Without a picker there is no tag to store by, so the choice only marks the form changed; the
    // redraw follows either way.
    if (picker)
        form_.pick(picker->tag, resource);
    else
        form_.markChanged();
    reloadForm();
}

// A tag of no tax row changes nothing more than the form's changed state.
void ProductFormController::tableSelectViewControllerDidSelectNoneResource(TableSelectViewController* picker)
{
    // A null picker becomes kNoTag, for which pickNoTax returns false, so no redraw follows.
    if (form_.pickNoTax(picker ? picker->tag : ProductFormModel::kNoTag))
        reloadForm();
}

void ProductFormController::loadStoredPicture()
{
    ProductFormPicture::loadStored(this, form_, [this] { reloadForm(); });
}
