#pragma once

// A document one byte over the entry forms' limit, picked through a form's document browser: the
// file is sparse (only its first bytes are written), so making it costs nothing.

#include "components/lk_notification_view.h"
#include "platform/file_picker.h"
#include "screens/transaction/form/base_create_controller.h"
#include "support/screen_test.h"

#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

// Picks a PDF of BaseCreateController::documentSizeLimit() + 1 bytes in `form`; answers the text
// of the form's last banner afterwards ("" without one).
inline QString pickOversizedDocument(BaseCreateController* form)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("scan.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.4\n") < 0
        || !file.resize(BaseCreateController::documentSizeLimit() + 1))
        return QStringLiteral("the test could not make its file");
    file.close();
    const QString path = file.fileName();
    platform::FilePicker::setChooser(
        [path](QWidget*, platform::FilePicker::Kind, std::function<void(const QString&)> done) { done(path); });
    form->presentDocumentBrowser();
    platform::FilePicker::setChooser({});
    return lastBannerText(form->arrNotification());
}

}  // namespace testsupport
