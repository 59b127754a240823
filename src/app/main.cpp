#include "app/application_start.h"
#include "platform/app_paths.h"
#include "platform/ui/window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::AppPaths::restrictNewFilesToOwner();
    // The in-app browser's engine (loaded with the first web page) asks for shared GL contexts
    // before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const auto window = ApplicationLaunch::startApplication(QApplication::arguments());
    return app.exec();
}
