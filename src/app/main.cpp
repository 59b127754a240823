#include "app/application_launch.h"
#include "components/web/qw_web_view_controller.h"
#include "platform/app_paths.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    platform::AppPaths::restrictNewFilesToOwner();
    // The in-app browser's engine asks for shared GL contexts before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ApplicationLaunch::prepareApplication(QLocale::system().uiLanguages());
    QWWebViewController::install();
    platform::ui::WebEngineView::install();

    platform::ui::Window window;
    window.setWindowTitle(QApplication::applicationName());
    window.setRootViewController(ApplicationLaunch::launchRootViewController(QApplication::applicationName()));
    window.show();
    return app.exec();
}
