#pragma once

#include "utils/string_ext.h"

#include <QString>

// The e-mail field of a contact: one address, or several separated by commas.
namespace ContactEmail {

// The document contact sheet's rule: every space is removed, the rest is split at the commas and
// the empty pieces are dropped; each remaining piece must be one whole address
// (StringExt::isValidEmail). A field without any address (empty, or only spaces and commas) is
// valid.
bool isValidEmailList(const QString& text);

// The field as isValidEmailList checks it: every space removed ("a @b.co, c@d.co" is
// "a@b.co,c@d.co"), so that what is stored is what passed the check.
QString checkedEmailList(const QString& text);

// The contact forms' field as it is sent: each address without the blanks around it, the empty
// pieces left out (" a@b.co , c@d.co," is "a@b.co,c@d.co").
QString sentEmailList(const QString& text);

// The check of one whole address a form applies.
using AddressCheck = bool (*)(const QString&);

// Whether a contact form may send the field. An empty field may; any other text must hold at least
// one address, and every address as sentEmailList leaves it must pass `isValidAddress`. A blank
// inside an address is therefore refused by the whole-address check, and so is a field of blanks
// or commas only: what passes is what is sent.
bool isValidSentEmailList(const QString& text, AddressCheck isValidAddress = StringExt::isValidEmail);

// How a contact form takes its e-mail field.
struct FieldRule {
    // The check of one whole address.
    AddressCheck isValidAddress = StringExt::isValidEmail;
    // A comma list of addresses, each checked and sent without the blanks around it (the contact
    // form, so that a stored list can be saved again); otherwise the field is one address, checked
    // and sent as typed.
    bool severalAddresses = true;
};

// Whether a form may send the field: an empty one always, any other by the rule.
bool isValidField(const QString& text, const FieldRule& rule);
// The field as the form sends it by the rule.
QString sentField(const QString& text, const FieldRule& rule);

}  // namespace ContactEmail
