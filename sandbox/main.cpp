/*
 * Starts the sandbox as a command-line program: reads the options, blocks the stop signals, sets
 * up the server's routes and data, binds the port and prints where it listens. The main thread
 * then stays in `listen` until a separate thread receives SIGINT or SIGTERM and calls `stop`. Exit
 * codes are 2 for bad arguments, 1 for a failure to bind or listen, and 0 otherwise.
 */
#include "approval_routes.h"
#include "sandbox_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <thread>

namespace {

void usage()
{
    std::fprintf(stderr, "usage: lekora-sandbox [--port N] [--base-core PATH] [--sale-today] [--for-tests]\n"
                         "                      [--request-timeout-ms N]\n"
                         "  --port 0 picks a free loopback port\n"
                         "  --sale-today adds a sale of today to the demo company\n"
                         "  --request-timeout-ms how long a client may take to send the next part of a\n"
                         "              request before its connection is closed (5000)\n"
                         "  --for-tests adds the test routes (/__sandbox/...: the request log, faults,\n"
                         "              reset, the mail taken) and keeps the request log\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    int port = 8787;
    std::string baseCore = LEKORA_SANDBOX_BASE_CORE;
    bool saleToday = false;
    bool forTests = false;
    int requestTimeoutMs = int(SandboxServer::kDefaultRequestTimeout.count());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that takes a value matches only when another argument follows, so a trailing
        // `--port` falls through to the usage text and exit code 2.
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--base-core" && i + 1 < argc) {
            baseCore = argv[++i];
        } else if (arg == "--sale-today") {
            saleToday = true;
        } else if (arg == "--for-tests") {
            forTests = true;
        } else if (arg == "--request-timeout-ms" && i + 1 < argc) {
            requestTimeoutMs = std::atoi(argv[++i]);
            // `atoi` gives 0 for text that is no number, so `abc` is refused here together with 0
            // and negative values.
            if (requestTimeoutMs <= 0) {
                usage();
                return 2;
            }
        } else {
            usage();
            return 2;
        }
    }

    // Go away with the process that started us.
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    // Stop cleanly on SIGINT and SIGTERM: a waiting thread takes the signal.
    sigset_t stopSignals;
    // Blocked before the server is made and before any thread starts, because new threads inherit
    // the mask. A thread with these signals unblocked could take one with its default action and
    // end the process before `sigwait` sees it.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SandboxServer server(baseCore, forTests);
    server.setRequestTimeout(std::chrono::milliseconds(requestTimeoutMs));
    registerVersionRoutes(server);
    registerUserRoutes(server);
    registerCompanyRoutes(server);
    registerCatalogueRoutes(server);
    registerContactRoutes(server);
    registerReportRoutes(server);
    registerDashboardRoutes(server);
    registerAccountRoutes(server);
    registerLookupRoutes(server);
    registerTransactionRoutes(server);
    if (saleToday)
        seedTodaysSale(server);
    registerApprovalRoutes(server);
    registerSiteRoutes(server);
    seedSecondCompany(server);

    // Port 0 asks for any free port; a given port is never swapped for another, so a taken one
    // ends the program.
    if (port == 0) {
        if (server.bindToAnyPort() <= 0) {
            std::fprintf(stderr, "lekora-sandbox: no free port on 127.0.0.1\n");
            return 1;
        }
    } else if (!server.bindToPort(port)) {
        std::fprintf(stderr, "lekora-sandbox: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // Printed only after binding, so the number is the real one even when 0 was asked for.
    std::printf("listening on 127.0.0.1:%d\n", server.port());
    if (server.mailPort() > 0)
        std::printf("mail sink on 127.0.0.1:%d\n", server.mailPort());
    for (const auto& [name, value] : sandboxAppEnvironment(server))
        std::printf("app environment: %s=%s\n", qPrintable(name), qPrintable(value));
    // Output to a pipe is buffered in full, and `listen` blocks: without the flush, a program
    // waiting for these lines would not get them.
    std::fflush(stdout);

    std::thread waiter([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    });
    // Detached rather than joined: if `listen` returns without a signal, the thread is still in
    // `sigwait` and a join would hang.
    waiter.detach();

    return server.listen() ? 0 : 1;
}
