#pragma once

#include "screens/forms/entry_form_controller.h"
#include "screens/product/product_form_model.h"

#include <QPointer>

#include <memory>

class QAbstractButton;
class TableSelectViewController;
struct PickerItem;

// The screen both product forms are: it holds the product being edited (ProductFormModel), the
// requests it saves with, its opener (held weakly, told of the saved product) and whether it
// edits; it opens the list pickers and the category picker with the form as their caller, takes
// the list pickers' answers, and loads an edited product's stored picture. Each form draws its
// rows, redraws them (reloadForm) and keeps its own ways of saving and leaving.
class ProductFormController : public EntryFormController {
    Q_OBJECT
public:
    explicit ProductFormController(QWidget* parent = nullptr);
    ~ProductFormController() override;

    // The opener; held weakly. Each form tells it through its own delegate protocol.
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);

    const std::shared_ptr<Product>& product() const { return form_.product(); }
    // The product being edited and the form's rules for it.
    const ProductFormModel& form() const { return form_; }
    bool isEditMode() const { return isEditMode_; }
    bool isTrackInventoryDisable() const { return form_.isTrackInventoryDisable(); }
    bool isValueChanged() const { return form_.isValueChanged(); }
    QAbstractButton* saveButton() const { return saveButton_; }

    // The list pickers' answers, stored by the picker's tag; a choice counts as a change even
    // when it stores nothing. The None row of a tax picker stores the empty tax.
    void tableSelectViewControllerDidSelectResource(TableSelectViewController* picker, const PickerItem& resource);
    void tableSelectViewControllerDidSelectNoneResource(TableSelectViewController* picker);

protected:
    // Redraws the form's rows from the model.
    virtual void reloadForm() = 0;

    // The searchable single-choice picker of `selectType` tagged `tag` (with its None row when
    // `showNone`), answering the form.
    void openResourcePicker(qint64 selectType, qint64 tag, bool showNone);
    void openUnitPicker();
    // The category picker, starting from the product's categories.
    void openCategoryPicker();
    // An edited product's stored picture, shown once it is here unless the user changed it.
    void loadStoredPicture();

    std::unique_ptr<ProductViewModel> productVM_;
    ProductFormModel form_;
    QPointer<QObject> delegate_;
    QAbstractButton* saveButton_ = nullptr;
    bool isEditMode_ = false;
};
