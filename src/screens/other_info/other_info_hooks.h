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

// What the other-info page and its sheets open that other areas build: the tag picker (the
// generic resource picker in multiple choice) and the account picker; and the file dialog of the
// view-based product form's picture (the page's own attachments go through AttachmentSource). The app installs the real ones at start (FormWiring::install); tests install their own
// and put the openers back with `OtherInfoHooks::shared() = OtherInfoHooks()`. An opener that is
// not installed opens nothing.
struct OtherInfoHooks {
    using Screen = platform::ui::ViewController;
    using Tags = QList<std::shared_ptr<TransactionTag>>;

    // Opens the tag picker over `presenter` with `selected` chosen; `done` receives the tags chosen
    // when the user confirms (never called when the picker is left without confirming).
    using TagPicker = std::function<void(Screen* presenter, const Tags& selected, std::function<void(const Tags& chosen)> done)>;
    // Asks the user for a file to attach; `done` receives its path (never called when cancelled).
    using FilePicker = std::function<void(Screen* presenter, std::function<void(const QString& path)> done)>;
    // Opens the picker of every kind of account over `presenter` with the account of `selectedID`
    // shown as chosen (0: none); `done` receives the account picked (never called without a pick).
    using AccountPicker = std::function<void(Screen* presenter, qint64 selectedID,
                                             std::function<void(const std::shared_ptr<Account>& account)> done)>;

    TagPicker tagPicker;
    // Until replaced: the desktop's open-file dialog for pictures and PDF files.
    FilePicker filePicker = openFileDialog;
    AccountPicker accountPicker;

    // The openers in use.
    static OtherInfoHooks& shared();
    // The desktop's open-file dialog for pictures and PDF files.
    static void openFileDialog(Screen* presenter, std::function<void(const QString& path)> done);
};
