#pragma once

#include <QString>

// The e-mail field of a contact: one address, or several separated by commas.
namespace ContactEmail {

// Whether the field may be saved: every space is removed, the rest is split at the commas and the
// empty pieces are dropped; each remaining piece must be one whole address
// (StringExt::isValidEmail). A field without any address (empty, or only spaces and commas) is
// valid. The contact form and the document contact sheet check the field by this one rule.
bool isValidEmailList(const QString& text);

// The field as isValidEmailList checks it: every space removed ("a @b.co, c@d.co" is
// "a@b.co,c@d.co"), so that what is stored is what passed the check.
QString checkedEmailList(const QString& text);

}  // namespace ContactEmail
