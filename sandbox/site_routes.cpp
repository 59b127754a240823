// The web pages the app opens outside the service (the help centre, the web site's privacy and
// user-privilege pages, the account site's forgot-password page), and the addresses a launcher
// hands the app so that it reaches this server and those pages on the port it listens on.
#include "sandbox_server.h"

#include <QJsonObject>

namespace {

QString base(const SandboxServer& server)
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
}

void sendPage(httplib::Response& res, const QString& title, const QString& text)
{
    // Both values go into a single arg call, which fills the places in one pass: a "%2" inside the
    // title stays text, where chained calls would replace it. The title appears twice, as page
    // title and as heading.
    const QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title>"
                       "<style>body{font-family:sans-serif;margin:24px;line-height:1.5}</style></head>"
                       "<body><h1>%1</h1><p>%2</p></body></html>")
            .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    // toStdString encodes as UTF-8, which the header and the meta tag both declare.
    res.set_content(html.toStdString(), "text/html; charset=utf-8");
}

bool english(const httplib::Request& req)
{
    // matches[0] is the whole path and matches[1] the first group, so a page's pattern must
    // capture the language first. Whatever is not "en" gets Indonesian.
    return req.matches.size() > 1 && req.matches[1].str() == "en";
}

}  // namespace

QList<std::pair<QString, QString>> sandboxAppEnvironment(const SandboxServer& server)
{
    const QString root = base(server);
    // The three functions addresses are the same, so whichever one is read leads to this server.
    // The account and site values have no trailing slash: "site" followed by "/en/privacy" gives a
    // path registered below. The help address already names its language and opens the Indonesian
    // page as it stands.
    QList<std::pair<QString, QString>> environment{
        {QStringLiteral("LEKORA_BASE_URL"), root},
        {QStringLiteral("LEKORA_FUNCTIONS_URL"), root + QStringLiteral("functions/")},
        {QStringLiteral("LEKORA_SSO_LOGIN_URL"), root + QStringLiteral("auth?client_id=")},
        {QStringLiteral("LEKORA_FUNCTIONS_PRODUCTION_URL"), root + QStringLiteral("functions/")},
        {QStringLiteral("LEKORA_FUNCTIONS_STAGING_URL"), root + QStringLiteral("functions/")},
        {QStringLiteral("LEKORA_ACCOUNT_SITE_URL"), root + QStringLiteral("account")},
        {QStringLiteral("LEKORA_WEB_SITE_URL"), root + QStringLiteral("site")},
        {QStringLiteral("LEKORA_HELP_CENTRE_URL"), root + QStringLiteral("help/id")},
    };
    // The feedback form's mail goes to the mail sink.
    if (server.mailPort() > 0)
        environment.append({QStringLiteral("LEKORA_FEEDBACK_RELAY_URL"), QString::fromStdString(server.mailUrl())});
    // Without a mail port the feedback name is absent from the list rather than present with an
    // empty value.
    return environment;
}

void registerSiteRoutes(SandboxServer& server)
{
    // The handler keeps a reference to the server, which must outlive its routes. The list is
    // built anew for each request, so it carries the ports as they are at that moment.
    server.routeAbsolute("GET", "/__sandbox/app_environment", [&server](const httplib::Request&, httplib::Response& res) {
        QJsonObject environment;
        for (const auto& [name, value] : sandboxAppEnvironment(server))
            environment.insert(name, value);
        SandboxServer::sendJson(res, environment);
    });
    // Each page in English ("en" in its path) or Indonesian ("id").
    struct Page {
        // A regular expression, not a literal path: "/help/(id|en)/?" takes "/help/en" and
        // "/help/en/", but not "/help/fr".
        const char* path;
        const char* titleEN;
        const char* textEN;
        const char* titleID;
        const char* textID;
    };
    // Static because the handlers hold references to these entries long after this function has
    // returned.
    static const Page pages[] = {
        {"/help/(id|en)/?", "Lekora Help Centre", "Guides to every screen of the app.", "Pusat Bantuan Lekora",
         "Panduan untuk setiap layar aplikasi."},
        {"/site/(id|en)/privacy", "Privacy Policy", "How Lekora keeps and uses the data of your company.",
         "Kebijakan Privasi", "Bagaimana Lekora menyimpan dan memakai data perusahaan Anda."},
        {"/site/(id|en)/userprivilege", "User Privileges", "What each role may see and do.", "Hak Akses Pengguna",
         "Apa yang boleh dilihat dan dilakukan setiap peran."},
        {"/account/(id|en)/users/password/new", "Forgot Password",
         "Enter your e-mail address and we will send you a link to set a new password.", "Lupa Kata Sandi",
         "Masukkan alamat surel Anda dan kami kirimkan tautan untuk membuat kata sandi baru."},
    };
    for (const Page& page : pages) {
        // The loop variable must stay a reference: capturing a copy local to the loop would leave
        // the handler with a dangling one.
        server.routeAbsolute("GET", page.path, [&page](const httplib::Request& req, httplib::Response& res) {
            if (english(req))
                sendPage(res, QString::fromUtf8(page.titleEN), QString::fromUtf8(page.textEN));
            else
                sendPage(res, QString::fromUtf8(page.titleID), QString::fromUtf8(page.textID));
        });
    }
}
