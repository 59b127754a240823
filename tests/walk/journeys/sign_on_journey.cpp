// Signing on while the service is out of reach, as a new user meets it: the walkthrough's "Sign
// in" leads to the app's own words that the sign-on page cannot be reached, never the page
// engine's error page; once the service answers again, Retry loads the sign-on page, and the
// user signs on to the dashboard. At an address the page engine refuses to load (a port kept for
// other services), the same words show at once, and Retry loads the page again.

#include "journey.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using walk::click;
using walk::waitFor;

namespace {

// The sign-on page's address on a loopback port of its own: while shut, nothing listens there and
// every connection is refused, as for a service out of reach; while open, each request goes on to
// the walk's sandbox and its answer comes back as it is (uncompressed).
class SignOnDoor {
public:
    explicit SignOnDoor(int servicePort) : servicePort_(servicePort), port_(freePort()) {}
    ~SignOnDoor() { shut(); }

    int port() const { return port_; }

    void open()
    {
        server_ = std::make_unique<httplib::Server>();
        const auto forward = [this](const httplib::Request& request, httplib::Response& response) {
            httplib::Request onward;
            onward.method = request.method;
            onward.path = request.target;
            onward.body = request.body;
            // The Host goes as the sandbox's own: it answers only requests addressed to it.
            for (const auto& [name, value] : request.headers) {
                if (name != "Content-Length" && name != "Accept-Encoding" && name != "Host" &&
                    name.rfind("REMOTE_", 0) != 0 && name.rfind("LOCAL_", 0) != 0)
                    onward.headers.emplace(name, value);
            }
            httplib::Client service("127.0.0.1", servicePort_);
            const httplib::Result answer = service.send(onward);
            if (!answer) {
                response.status = 502;
                return;
            }
            response.status = answer->status;
            for (const auto& [name, value] : answer->headers) {
                if (name != "Content-Length" && name != "Content-Encoding" && name != "Transfer-Encoding" &&
                    name != "Connection")
                    response.headers.emplace(name, value);
            }
            response.body = answer->body;
        };
        server_->Get(".*", forward);
        server_->Post(".*", forward);
        if (!server_->bind_to_port("127.0.0.1", port_)) {
            ADD_FAILURE() << "the sign-on door could not open on port " << port_;
            return;
        }
        listener_ = std::thread([this] { server_->listen_after_bind(); });
    }

    void shut()
    {
        if (!server_)
            return;
        server_->stop();
        listener_.join();
        server_.reset();
    }

private:
    // A loopback port that nothing listens on now.
    static int freePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(probe);
        return port;
    }

    int servicePort_;
    int port_;
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
};

class SignOnJourney : public walk::Journey {
protected:
    // The app opens its sign-on page through the door, shut at the start.
    static void SetUpTestSuite()
    {
        startSuite([] {
            door = std::make_unique<SignOnDoor>(sandbox->port());
            QUrl page(qEnvironmentVariable("LEKORA_SSO_LOGIN_URL"));
            page.setPort(door->port());
            qputenv("LEKORA_SSO_LOGIN_URL", page.toString(QUrl::FullyEncoded).toUtf8());
        });
    }

    static void TearDownTestSuite()
    {
        Journey::TearDownTestSuite();
        door.reset();
    }

    // The sign-on screen's view of an unreachable page, once the user sees it.
    static LKEmptyView* unreachableShown()
    {
        auto* signOn = topScreen<LoginSSOController>();
        LKEmptyView* view = signOn ? signOn->unreachableView() : nullptr;
        return view && walk::reachable(view->btnAction()) ? view : nullptr;
    }

    static inline std::unique_ptr<SignOnDoor> door;
};

}  // namespace

TEST_F(SignOnJourney, AnUnreachableSignOnPageSaysSoAndRetryLoadsItToSignOn)
{
    leaveWalkthrough();
    ASSERT_TRUE(waitFor([] { return unreachableShown() != nullptr; }, 30000)) << where();
    LKEmptyView* failure = unreachableShown();
    EXPECT_EQ(failure->textLabel()->text(), QStringLiteral("The sign-on page cannot be reached"));
    EXPECT_EQ(failure->detailTextLabel()->text(), QStringLiteral("Check your connection, then try again."));
    EXPECT_EQ(failure->btnAction()->text(), QStringLiteral("Retry"));
    // The page, and whatever the engine would show in it, is out of sight.
    auto* signOn = topScreen<LoginSSOController>();
    ASSERT_TRUE(signOn && signOn->webView());
    EXPECT_FALSE(signOn->webView()->isVisible());
    picture(QStringLiteral("sign-on-unreachable"));

    // The service answers again: Retry loads the sign-on page, on which the user signs on.
    door->open();
    click(failure->btnAction());
    ASSERT_TRUE(waitFor([&] { return signOn->webView()->isVisible() && !failure->isVisible(); })) << where();
    signOnByKeys(QStringLiteral("after-retry"));
}

namespace {

// The sign-on page at an address on the discard port, which the page engine refuses to load.
class SignOnRefusedJourney : public walk::Journey {
protected:
    static void SetUpTestSuite()
    {
        startSuite([] {
            QUrl page(qEnvironmentVariable("LEKORA_SSO_LOGIN_URL"));
            page.setPort(9);
            qputenv("LEKORA_SSO_LOGIN_URL", page.toString(QUrl::FullyEncoded).toUtf8());
        });
    }
};

}  // namespace

TEST_F(SignOnRefusedJourney, ARefusedSignOnPageSaysSoAndRetryLoadsItAgain)
{
    leaveWalkthrough();
    auto* signOn = waitForScreen<LoginSSOController>();
    ASSERT_TRUE(signOn && signOn->webView()) << where();
    int loads = 0;
    QObject::connect(signOn->webView(), &platform::ui::WebView::loadStarted, signOn, [&] { ++loads; });
    const auto failureShown = [&] {
        LKEmptyView* view = signOn->unreachableView();
        return view && walk::reachable(view->btnAction()) ? view : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return failureShown() != nullptr; })) << where();
    LKEmptyView* failure = failureShown();
    EXPECT_EQ(failure->textLabel()->text(), QStringLiteral("The sign-on page cannot be reached"));
    EXPECT_EQ(failure->btnAction()->text(), QStringLiteral("Retry"));
    EXPECT_FALSE(signOn->webView()->isVisible());
    picture(QStringLiteral("sign-on-refused"));

    // Retry loads the page again, which the engine refuses again: the words come back.
    const int before = loads;
    click(failure->btnAction());
    ASSERT_TRUE(waitFor([&] { return loads > before && failureShown() != nullptr; })) << where();
    picture(QStringLiteral("sign-on-refused-again"));
}
