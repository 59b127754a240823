#pragma once

#include "platform/http_client.h"

#include <QtPlugin>

class QNetworkAccessManager;
class QObject;

namespace platform {

// Where a request goes on its next hop, and how long it may stay silent.
struct HttpHop {
    QUrl url;
    HttpClient::Headers headers;
    int hops = 0;
    int timeoutMs = 0;
};

// One request as it goes on, redirect by redirect: what to send where, and its callbacks.
struct HttpCall : HttpHop {
    HttpCall(QByteArray verb, QUrl url, HttpClient::Headers headers, HttpClient::Success success,
             HttpClient::Failure failure)
        : HttpHop{std::move(url), std::move(headers)}, verb(std::move(verb)), success(std::move(success)),
          failure(std::move(failure))
    {
    }

    QByteArray verb;
    QByteArray data;
    QString contentType;  // of `data`; none without a body
    // A multipart body (plain fields, then the files), made afresh for every hop.
    bool multipart = false;
    QList<QPair<QString, QString>> fields;
    QList<HttpClient::FilePart> files;
    qint64 maxAnswerBytes = 0;
    HttpClient::Success success;
    HttpClient::Failure failure;
};

struct HttpDownloadCall : HttpHop {
    qint64 maxBytes = 0;
    HttpClient::Destination destination;
    HttpClient::DownloadCompletion completion;
};

// What sends a client's requests over the network: Qt Network, in a module of its own beside the
// app (see NetworkModule), so that a launch whose first screen sends nothing does not load it.
// Callbacks run on the main thread while the client that made the transport lives.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void start(const std::shared_ptr<HttpCall>& call) = 0;
    virtual void startDownload(const std::shared_ptr<HttpDownloadCall>& call) = 0;
    virtual QNetworkAccessManager* networkAccessManager() const = 0;
};

// What the network module offers: a transport for one client. The client's own rules travel with
// it, so that the module holds nothing but the talk to Qt Network.
class HttpTransportMaker {
public:
    struct Rules {
        HttpClient::RedirectStep (*redirectStep)(const QUrl& origin, const QUrl& target, bool isGet) = nullptr;
        QString (*suggestedFilename)(const QByteArray& contentDisposition, const QUrl& url) = nullptr;
    };

    virtual ~HttpTransportMaker() = default;
    // A transport whose network objects are children of `client` (deleted with it) and whose
    // callbacks never outlive it.
    virtual HttpTransport* makeTransport(QObject* client, const Rules& rules) = 0;
};

// The network module, loaded from beside the app's executable with the first request; once
// loaded, it stays for the rest of the process.
class NetworkModule {
public:
    // The module's maker, loaded on the first call, and tried again on every later call until it
    // loads; null while it cannot be loaded (`error()` says why, naming the file, for the log).
    static HttpTransportMaker* maker();
    static QString error();
    // Where the module is looked for: beside the running executable.
    static QString path();
    // Tests look for it elsewhere; empty restores the place beside the executable.
    static void setPathOverride(const QString& path);
    // Whether the module has been loaded in this process (loading nothing).
    static bool isLoaded();
};

}  // namespace platform

#define LEKORA_HTTP_TRANSPORT_MAKER_IID "lekora.platform.HttpTransportMaker/1"
Q_DECLARE_INTERFACE(platform::HttpTransportMaker, LEKORA_HTTP_TRANSPORT_MAKER_IID)
