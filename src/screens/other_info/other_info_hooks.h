#pragma once

#include "models/account.h"
#include "models/transaction_tag.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform::ui {
class ViewController;
}

// What the other-info page opens that other areas build: the tag picker (the generic resource
// picker in multiple choice) and the source of a new attachment. The app installs the real ones
// at start; tests install their own.
namespace OtherInfoHooks {

using Tags = QList<std::shared_ptr<TransactionTag>>;
// Opens the tag picker over `presenter` with `selected` chosen; `done` receives the tags chosen
// when the user confirms (never called when the picker is left without confirming).
using TagPicker = std::function<void(platform::ui::ViewController* presenter, const Tags& selected,
                                     std::function<void(const Tags& chosen)> done)>;
// Asks the user for a file to attach; `done` receives its path (never called when cancelled).
using FilePicker =
    std::function<void(platform::ui::ViewController* presenter, std::function<void(const QString& path)> done)>;

// Opens the picker of every kind of account over `presenter` with the account of `selectedID`
// shown as chosen (0: none); `done` receives the account picked (never called without a pick).
using AccountPicker = std::function<void(platform::ui::ViewController* presenter, qint64 selectedID,
                                         std::function<void(const std::shared_ptr<Account>& account)> done)>;

void setTagPicker(TagPicker picker);
const TagPicker& tagPicker();
void setFilePicker(FilePicker picker);
// Without one installed: the desktop's open-file dialog for pictures and PDF files.
const FilePicker& filePicker();
void setAccountPicker(AccountPicker picker);
const AccountPicker& accountPicker();

}  // namespace OtherInfoHooks
