/*
 * Keeps the one process-wide set of openers that callers use or replace, and supplies the default
 * file dialog, which reports a path only when one was chosen.
 */
#include "screens/other_info/other_info_hooks.h"

#include "platform/ui/view_controller.h"

#include <QFileDialog>

OtherInfoHooks& OtherInfoHooks::shared()
{
    static OtherInfoHooks hooks;
    return hooks;
}

void OtherInfoHooks::openFileDialog(Screen* presenter, std::function<void(const QString& path)> done)
{
    const QString path = QFileDialog::getOpenFileName(presenter, QString(), QString(),
                                                      QStringLiteral("Pictures and PDF (*.png *.jpg *.jpeg *.gif *.pdf)"));
    if (!path.isEmpty() && done)
        done(path);
}
