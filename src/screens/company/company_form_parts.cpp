/*
 * Builds and styles the widgets the company screens have in common, and runs two of their flows:
 * leaving an edited form and choosing a shipping account. The functions keep no state of their
 * own; whatever they change lives in the widget passed in or created, the shared keyboard manager
 * or the navigation stack. Both flows may get their answer long after the call, so the callback is
 * wrapped in `guarded` and tied to the screen.
 */
#include "screens/company/company_form_parts.h"

#include "components/bordered_text_view.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kSaveCornerRadius = 2;
constexpr int kKeyboardDistance = 80;
}  // namespace

namespace CompanyFormParts {

QPushButton* makeSaveButton(QWidget* parent)
{
    auto* button = new QPushButton(platform::localized("Common-Save", "Common"), parent);
    button->setObjectName(QStringLiteral("btnSave"));
    button->setFont(LKLabelStyle::forSizeCode(1).font);
    button->setCursor(Qt::PointingHandCursor);
    // Clicking Save does not take the focus from the field being typed in, so a screen that needs
    // the edit ended clears the focus itself, as CompanyNameController::saveAction does.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kButtonHeight);
    setSaveButtonLook(button, false);
    return button;
}

void setSaveButtonLook(QPushButton* button, bool enabled)
{
    // State and look change together, so isEnabled() also tells which look is on;
    // CompanyNameView::btnSaveDidClicked relies on this state.
    button->setEnabled(enabled);
    KitStyles::BoxLook box;
    box.cornerRadius = kSaveCornerRadius;
    box.fillColor = enabled ? UIColorExt::dodgerBlueColor() : UIColorExt::solitudeBlueColor();
    if (!enabled)
        box.borderColor = QColor(Qt::black);
    KitStyles::boxButton(button, box, {.titleColor = QColor(Qt::white), .disabledTitleColor = QColor(Qt::black)});
}

MaterialTextField* makeField(const QString& placeholder, const QString& objectName)
{
    MaterialTextFieldStyle style;
    style.underlineColor = UIColorExt::mediumGreyColor();
    style.placeholderColor = UIColorExt::mediumGreyColor();
    style.restingPlaceholderColor = UIColorExt::mediumGreyColor();
    style.textColor = QColor(Qt::black);
    style.textFont = LKLabelStyle::forSizeCode(1).font;
    // Created without a parent: the caller must put the field in a layout or call setParent, or
    // nothing owns it.
    auto* field = new MaterialTextField(nullptr, style);
    field->setObjectName(objectName);
    field->setPlaceholder(placeholder);
    field->setAutocorrectionEnabled(false);
    return field;
}

BorderedTextView* makeTextBox(const QString& objectName)
{
    auto* box = new BorderedTextView;
    box->setObjectName(objectName);
    box->setFixedHeight(2 * kTextFieldHeight);
    return box;
}

void setInputEditable(QWidget* input, bool editable)
{
    const QColor color = editable ? QColor(Qt::black) : UIColorExt::mediumGreyColor();
    if (auto* field = qobject_cast<MaterialTextField*>(input))
        field->setTextColor(color);
    else
        platform::ui::setTextColor(input, color);
    // Ignoring the mouse stops clicks and NoFocus stops the Tab key; either one alone would leave
    // a way in.
    input->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    input->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // A focus policy does not remove focus already held, so a multi-line box is also made
    // read-only against further typing.
    if (auto* box = qobject_cast<QPlainTextEdit*>(input))
        box->setReadOnly(!editable);
}

void setKeyboardManagerEnabled(bool enabled)
{
    platform::ui::KeyboardManager& manager = platform::ui::KeyboardManager::shared();
    // The manager is shared, so the setting outlasts the screen that made it; a screen that turns
    // it on has to turn it off again. The distance is set just when enabling and is left as it was
    // on disabling.
    manager.setEnable(enabled);
    if (enabled)
        manager.setKeyboardDistanceFromTextField(kKeyboardDistance);
}

void installScreenView(QWidget* screen, QWidget* view)
{
    view->setObjectName(QStringLiteral("mView"));
    // A widget takes one layout, so call this once, on a screen that has none yet. Adding the view
    // makes it a child of the screen, which then owns it.
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void leaveAskingIfChanged(platform::ui::ViewController* screen, bool changed)
{
    // The navigation controller is looked up when leaving, not when asking; a screen outside any
    // navigation stack stays where it is.
    const auto leave = [screen] {
        if (platform::ui::NavigationController* navigation = screen->navigationController())
            navigation->popViewController(true);
    };
    if (!changed) {
        leave();
        return;
    }
    const auto text = [](const char* key) { return platform::localized(key, "Common"); };
    Router::showAlert(screen, text("Common-Confirmation"), text("Common-DiscardConfirmation"), text("Common-Yes"),
                      text("Common-No"), platform::ui::guarded(screen, [leave](bool yes) {
                          // Any answer but yes leaves the screen and its edits untouched.
                          if (yes)
                              leave();
                      }));
}

TableSelectViewController* openShippingAccountPicker(
    platform::ui::ViewController* screen, qint64 tag,
    std::function<void(TableSelectViewController* picker, const PickerItem& resource)> chosen)
{
    // Callers differ just in the tag and the callback; the kind of account and the single choice
    // are fixed here.
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    options.tag = tag;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(screen, std::move(chosen));
    return Router::gotoSelectResource(screen, SelectTypeAccountAll, options, answers);
}

}  // namespace CompanyFormParts
