// The settings' routes: settings, the company and the web viewers.
#include "screens/shell/router.h"

#include "components/base_view_controller.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/external_url.h"
#include "platform/localization.h"
#include "screens/company/company_controller.h"
#include "screens/company/company_controller_delegate.h"
#include "screens/company/company_name_controller.h"
#include "screens/company/company_routes.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/company/list_of_company_controller.h"
#include "screens/setting/app_info_controller.h"
#include "screens/setting/open_web_controller.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_routes.h"
#include "screens/shell/router_support.h"
#include "screens/transaction/transaction_routes.h"
#include "screens/transaction/viewer/exported_file.h"
#include "screens/transaction/viewer/open_document_web_controller.h"

#include <QFileInfo>

using platform::ui::ViewController;
using RouterSupport::delegateOf;

namespace {

// Takes charge of the viewer: it is either presented in a navigation stack of its own or deleted,
// so the routes below can pass a maker's result straight in.
void presentViewer(ViewController* caller, ViewController* viewer)
{
    // The viewer is made while the arguments are evaluated, before the caller is checked, so a
    // null caller can leave a finished viewer to free.
    if (!viewer || !caller) {
        delete viewer;
        return;
    }
    LKNavigationViewController* navigation = RouterSupport::wrapped(viewer);
    // Set on the wrapper and not on the viewer, because the wrapper is what gets presented.
    navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(navigation, true);
}

}  // namespace

void Router::gotoPushNotification(ViewController* caller)
{
    RouterSupport::push(caller, SettingRoutes::makePushNotification());
}

void Router::gotoSecurity(ViewController* caller)
{
    RouterSupport::push(caller, SettingRoutes::makeSecurity());
}

void Router::gotoAppInfo(ViewController* caller)
{
    ViewController* info = SettingRoutes::makeAppInfo();
    // Same rule as in presentViewer: the screen already exists when the caller is checked, and
    // deleting null does nothing.
    if (!info || !caller) {
        delete info;
        return;
    }
    // Presented in its own stack, so unlike its neighbours this screen needs no navigation
    // controller from the caller.
    caller->presentViewController(RouterSupport::wrapped(info), true);
}

// The company screens take the caller as their delegate when it adopts their delegate interface.
void Router::gotoListOfCompany(ViewController* caller)
{
    RouterSupport::push(caller, CompanyRoutes::makeListOfCompany(delegateOf<ListOfCompanyControllerDelegate>(caller)));
}

void Router::gotoCompanyEdit(ViewController* caller)
{
    RouterSupport::push(caller, CompanyRoutes::makeCompanyEdit(delegateOf<CompanyControllerDelegate>(caller)));
}

void Router::gotoCompanyName(ViewController* caller, const QString& name)
{
    RouterSupport::push(caller, CompanyRoutes::makeCompanyName(name, delegateOf<CompanyNameControllerDelegate>(caller)));
}

void Router::gotoCompanyTransaction(ViewController* caller)
{
    // Asks for the same interface as gotoCompanyEdit, so a caller that adopts
    // CompanyControllerDelegate is the delegate of both screens.
    RouterSupport::push(caller, CompanyRoutes::makeCompanyTransaction(delegateOf<CompanyControllerDelegate>(caller)));
}

void Router::gotoWebView(ViewController* caller, const QString& urlString, const QString& title)
{
    presentViewer(caller, SettingRoutes::makeWebView(urlString, title));
}

void Router::gotoDocumentWebView(ViewController* caller, const QString& urlLocalLink, const QString& title)
{
    presentViewer(caller, TransactionRoutes::makeDocumentViewer(urlLocalLink, title));
}

void Router::gotoExportedFile(ViewController* caller, const QUrl& file, qint64 reportExportType)
{
    // Empty for an export type that has no kind of document; the route then ends without a
    // message.
    const std::optional<DocumentViewing::Kind> kind = ExportedFile::kindOfExportType(reportExportType);
    if (!caller || !kind)
        return;
    // The refusal is for a file that exists outside the app's downloads. isFile is false for a
    // missing file or a folder, so these go on to the steps below.
    if (!ExportedFile::isOwnDownload(file) && QFileInfo(file.toLocalFile()).isFile()) {
        // Only the app's own downloads are opened here; any other file of the machine is refused.
        if (auto* screen = qobject_cast<BaseViewController*>(caller))
            screen->showToastWithMessage(platform::localized("WebView-RefusedFile"));
        return;
    }
    // An empty address means there is nothing to show, and each later step tests for it.
    const QUrl shown = ExportedFile::fileForKind(file, *kind);
    // Every kind but Xlsx opens in the app's viewer. The title is the name of the file passed in,
    // even when the address shown differs from it.
    if (!shown.isEmpty() && *kind != DocumentViewing::Xlsx) {
        presentViewer(caller, TransactionRoutes::makeDocumentViewer(shown, file.fileName(), *kind));
        return;
    }
    // Only an Xlsx file or an empty address gets this far. The order of the test keeps an empty
    // address from being opened, and a successful open ends the route.
    if (!shown.isEmpty() && platform::ExternalUrl::open(shown))
        return;
    // The messages need a BaseViewController; with any other caller the failure stays silent.
    auto* screen = qobject_cast<BaseViewController*>(caller);
    if (!screen)
        return;
    // Two failures meet here: an empty address gives the load message, while a filled one is a
    // spreadsheet that could not be opened.
    if (shown.isEmpty())
        screen->showToastWithMessage(platform::localized("DocumentViewer-LoadFailed", "Common"));
    else
        // No program here opens it: the user learns where it is kept, with its folder and a share.
        DocumentViewing::tellWhereSaved(screen, shown, platform::localized("Export-NoSpreadsheetProgram", "Reports"));
}
