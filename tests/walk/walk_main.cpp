// The walk's main: a virtual display of its own (Xvfb on a free display number, stopped at the
// end), the xcb platform on it, the web engine as ./run starts it, a temporary app data folder,
// then the walk's cases in order, stopping at the first failure (each step needs the one before).
#include "platform/app_paths.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb server on the first free display number, which it writes to a pipe once it accepts
// connections (-displayfd); stopped when this object goes.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // Its own process group, so that the server is never left behind by a stopped parent's group.
            setpgid(0, 0);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }

    ~VirtualDisplay() { stop(); }

    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace

int main(int argc, char** argv)
{
    VirtualDisplay display;
    if (display.display().empty()) {
        std::fprintf(stderr, "walk: Xvfb did not start (scripts/deps.sh installs it)\n");
        return 1;
    }
    // The real display, whatever the caller's platform (./test runs everything else offscreen).
    qputenv("DISPLAY", QByteArray::fromStdString(display.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    // The web engine as ./run starts it as root, without a GPU on the virtual display.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");

    platform::AppPaths::restrictNewFilesToOwner();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // A data folder of the walk's own: the app starts as on a new installation.
    QTemporaryDir data;
    platform::AppPaths::setRootOverride(data.path());

    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(fail_fast, true);
    const int status = RUN_ALL_TESTS();
    platform::AppPaths::setRootOverride(QString());
    return status;
}
