#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class BaseViewController;
class TableSelectViewController;
struct PickerItem;

// The steps every entry form (the product and the contact forms) takes alike: asking before a
// changed form is thrown away, going back to the opener, going back after a save with the opener
// told at the right moment, and opening a list picker whose answers come back to the form for as
// long as it lives.
namespace EntryFormFlow {

// Before a save: false, with `failure` on the failure banner, when a check failed (a non-empty
// message); true when the form may be sent.
bool passesCheck(BaseViewController* form, const QString& failure);

// Back: leaves at once when nothing changed; otherwise asks "Common-DiscardConfirmation" and
// leaves on Yes.
void confirmLeaving(BaseViewController* form, bool isValueChanged, const std::function<void()>& leave);

// Back to the opener without a save: a presented form takes its stack away (or itself, when it
// has none), a pushed one pops.
void leave(BaseViewController* form, bool isPresented);

// A presented form's stack goes (or the form itself, when it has none); `completion` runs once
// it has gone.
void dismissPresented(BaseViewController* form, std::function<void()> completion);

// After a save. Presented: the stack goes first and the opener is told (`tell`) once it has gone.
// Pushed: the opener is told first, so that whatever it pushes meanwhile stays on top; then an
// update pops the form and a creation takes it off the stack without a transition.
void leaveAfterSave(BaseViewController* form, bool isPresented, bool isUpdate, const std::function<void()>& tell);

// Opens the searchable, single-choice resource picker of `selectType` tagged `tag`, with its None
// row when `showNone`; its answers reach the form only while the form lives.
using PickedResource = std::function<void(TableSelectViewController* picker, const PickerItem& resource)>;
using PickedNone = std::function<void(TableSelectViewController* picker)>;
void openResourcePicker(BaseViewController* form, qint64 selectType, qint64 tag, bool showNone,
                        const PickedResource& picked, const PickedNone& pickedNone = {});

}  // namespace EntryFormFlow
