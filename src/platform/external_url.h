#pragma once

#include <QUrl>

#include <functional>

namespace platform {

// Hands an address to the system, which opens it with the program the desktop keeps for its
// scheme: the dialler for "tel:", the mail program for "mailto:". This desktop cannot tell what
// the user then did (a call made, a mail sent or cancelled). Tests install their own opener.
namespace ExternalUrl {

using Opener = std::function<bool(const QUrl& url)>;

// False, and nothing opened, for an invalid address.
bool open(const QUrl& url);
// Replaces the system's opener; an empty opener puts it back.
void setOpener(Opener opener);

}  // namespace ExternalUrl

}  // namespace platform
