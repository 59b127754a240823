#include "screens/other_info/other_info_hooks.h"

#include "platform/ui/view_controller.h"

#include <QFileDialog>

namespace OtherInfoHooks {

namespace {
TagPicker& tagPickerSlot()
{
    static TagPicker picker;
    return picker;
}
FilePicker& filePickerSlot()
{
    static FilePicker picker = [](platform::ui::ViewController* presenter, std::function<void(const QString&)> done) {
        const QString path = QFileDialog::getOpenFileName(presenter, QString(), QString(),
                                                          QStringLiteral("Pictures and PDF (*.png *.jpg *.jpeg *.gif *.pdf)"));
        if (!path.isEmpty() && done)
            done(path);
    };
    return picker;
}
AccountPicker& accountPickerSlot()
{
    static AccountPicker picker;
    return picker;
}
}  // namespace

void setAccountPicker(AccountPicker picker)
{
    accountPickerSlot() = std::move(picker);
}

const AccountPicker& accountPicker()
{
    return accountPickerSlot();
}

void setTagPicker(TagPicker picker)
{
    tagPickerSlot() = std::move(picker);
}

const TagPicker& tagPicker()
{
    return tagPickerSlot();
}

void setFilePicker(FilePicker picker)
{
    filePickerSlot() = std::move(picker);
}

const FilePicker& filePicker()
{
    return filePickerSlot();
}

}  // namespace OtherInfoHooks
