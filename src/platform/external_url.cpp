/*
 * An address that is invalid or empty is refused first; the rest go to the installed opener or,
 * without one, to the desktop.
 */
#include "platform/external_url.h"

#include <QDesktopServices>

namespace platform::ExternalUrl {

namespace {
Opener& installed()
{
    static Opener opener;
    return opener;
}
}  // namespace

bool open(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    if (const Opener& opener = installed())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    installed() = std::move(opener);
}

}  // namespace platform::ExternalUrl
