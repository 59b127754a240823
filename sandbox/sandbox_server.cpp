#include "sandbox_server.h"

#include "header_redaction.h"
#include "role_rules.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <thread>
#include <utility>

namespace {

std::string regexEscaped(const std::string& text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

bool isSandboxPath(const std::string& path)
{
    return path.rfind("/__sandbox", 0) == 0;
}

// The reset count when the request this worker thread is serving arrived.
thread_local quint64 arrivedInGeneration = 0;

// The books that the write this worker thread is serving holds, and how.
enum class Held { Nothing, Turn, Alone, Shared };
thread_local BooksHold* heldBooks = nullptr;
thread_local Held held = Held::Nothing;

// The largest bodies the client sends: an attachment within its bound (10,240,000 bytes) with its
// multipart framing, and a product picture, which the client encodes as PNG from an image of at
// most 32 MiB decoded; a usage record is a few hundred bytes. Anything larger is refused before
// it is read.
constexpr size_t kLargestBody = 10'240'000 + 256 * 1024;
constexpr size_t kLargestPictureBody = 33 * 1024 * 1024;
constexpr size_t kLargestUsageRecordBody = 16 * 1024;

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

size_t largestBodyFor(const std::string& path)
{
    if (endsWith(path, "/upload_product_image"))
        return kLargestPictureBody;
    // A usage record and a satisfaction answer (a dozen short members and a comment) alike.
    for (const char* record : {"/functions/saveUserInfo", "/functions/csatgivefeedback", "/functions/csatfeedback_feature"}) {
        if (endsWith(path, record))
            return kLargestUsageRecordBody;
    }
    return kLargestBody;
}

void refuse(httplib::Response& res, int status, const QString& message)
{
    // The body may be unread: the connection is not used again.
    res.set_header("Connection", "close");
    SandboxServer::sendJson(res, QJsonObject{{"errors", message}}, status);
}

}  // namespace

SandboxServer::SandboxServer(std::string baseCore, bool testRoutes)
    : baseCore_(std::move(baseCore)), testRoutes_(testRoutes)
{
    SandboxSessionGuard::keepLookups(store_);
    // A file opened outside the session is found by its link, however many links there are.
    store_.keepLookup("file_links", "token", [](const QJsonObject& link) { return link.value("token").toString(); });
    installInfrastructure();
    if (testRoutes_)
        installTestRoutes();
}

void SandboxServer::route(const std::string& method, const std::string& pattern, Handler handler, WriteHold writeHold)
{
    const std::string prefix = "/(?:jwt/)?" + regexEscaped(baseCore_);
    // Every endpoint under the base path answers only within the signed-in user's roles.
    const bool writes = method != "GET";
    auto guarded = [this, writes, writeHold, prefix = std::regex("^" + prefix), handler = std::move(handler)](
                       const httplib::Request& req, httplib::Response& res) {
        const QString path = qs(std::regex_replace(req.path, prefix, "", std::regex_constants::format_first_only));
        const auto serve = [&] {
            if (const auto refusal = sandboxRefusal(store_, req, path)) {
                sendJson(res, *refusal, kSandboxRefusalStatus);
                return;
            }
            // A write has its turn from its first rule to its last store, so that every rule sees
            // the books as the writes before it left them; it holds them alone while it changes
            // them (from its start, or from `booksChanging`) and shares them while it writes its
            // answer (`booksChanged`); reads share them.
            BooksHold& hold = booksHold(store_.company());
            if (writes) {
                if (writeHold == WriteHold::AloneWhileChanging) {
                    hold.takeTurn();
                    held = Held::Turn;
                } else {
                    hold.lock();
                    held = Held::Alone;
                }
                heldBooks = &hold;
                const auto release = qScopeGuard([&hold] {
                    if (std::exchange(held, Held::Nothing) == Held::Shared)
                        hold.unlock_shared();
                    else
                        hold.unlock();
                    heldBooks = nullptr;
                });
                handler(req, res);
            } else {
                const std::shared_lock held(hold);
                handler(req, res);
            }
        };
        // Served against the books of the company the request's session works in, as the session
        // was when it was let in; without a session only the roads of a signed-out client are open.
        if (sessions_.serve(store_, sandboxBearerToken(req), serve))
            return;
        if (!sandboxOpenWithoutSession(path)) {
            sendJson(res, sandboxNoSessionAnswer(), kSandboxNoSessionStatus);
            return;
        }
        serve();
    };
    routeAbsolute(method, prefix + pattern, std::move(guarded));
}

void SandboxServer::setRequestTimeout(std::chrono::milliseconds timeout)
{
    server_.set_read_timeout(timeout);
    server_.set_write_timeout(timeout);
    server_.setRequestDeadline(2 * timeout);
    // An idle kept-alive connection gives its thread back as soon (in whole seconds).
    server_.set_keep_alive_timeout(std::max<time_t>(1, time_t((timeout.count() + 999) / 1000)));
}

BooksHold& SandboxServer::booksHold(qint64 company)
{
    std::lock_guard lock(holdsMutex_);
    std::unique_ptr<BooksHold>& hold = holds_[company];
    if (!hold)
        hold = std::make_unique<BooksHold>();
    return *hold;
}

void SandboxServer::booksChanging()
{
    if (held == Held::Turn) {
        heldBooks->goAlone();
        held = Held::Alone;
    }
}

void SandboxServer::booksChanged()
{
    if (held == Held::Turn || held == Held::Alone) {
        heldBooks->unlockToShared();
        held = Held::Shared;
    }
}

void SandboxServer::routeAbsolute(const std::string& method, const std::string& full, Handler handler)
{
    if (isSandboxPath(full) && !testRoutes_)
        return;
    if (method == "GET")
        server_.Get(full, handler);
    else if (method == "POST")
        server_.Post(full, handler);
    else if (method == "PATCH")
        server_.Patch(full, handler);
    else if (method == "PUT")
        server_.Put(full, handler);
    else if (method == "DELETE")
        server_.Delete(full, handler);
}

void SandboxServer::sendJson(httplib::Response& res, const QJsonValue& value, int status)
{
    QByteArray bytes;
    if (value.isObject())
        bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else
        bytes = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    sendJsonText(res, bytes, status);
}

void SandboxServer::sendJsonText(httplib::Response& res, const QByteArray& json, int status)
{
    res.status = status;
    // With a charset the answer is not compressed: brotli at its highest level costs tens of
    // milliseconds per answer, and loopback gains nothing from compression.
    res.set_content(json.constData(), size_t(json.size()), "application/json; charset=utf-8");
}

bool SandboxServer::hasJsonBody(const httplib::Request& req)
{
    const QString type = qs(req.get_header_value("Content-Type")).section(QLatin1Char(';'), 0, 0).trimmed();
    return type.compare(QLatin1String("application/json"), Qt::CaseInsensitive) == 0;
}

QJsonObject SandboxServer::requestJson(const httplib::Request& req)
{
    // A body of another type (a form a web page posts, say) is no record.
    if (!hasJsonBody(req))
        return QJsonObject();
    return QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
}

httplib::Server::HandlerResponse SandboxServer::refuseUnmeant(const httplib::Request& req, httplib::Response& res) const
{
    // Only requests addressed to this listener: a page of another site that the user has open
    // reaches 127.0.0.1 only under its own host name.
    const std::string host = "127.0.0.1:" + std::to_string(port_);
    if (req.get_header_value("Host") != host) {
        refuse(res, 421, QStringLiteral("This server answers only requests to %1").arg(qs(host)));
        return httplib::Server::HandlerResponse::Handled;
    }
    // The client always says how long its body is; a body without its length would be read until
    // the connection closes, however long that is.
    const bool chunked =
        qs(req.get_header_value("Transfer-Encoding")).contains(QLatin1String("chunked"), Qt::CaseInsensitive);
    const bool carriesBody = req.method == "POST" || req.method == "PUT" || req.method == "PATCH";
    if (chunked || (carriesBody && !req.has_header("Content-Length"))) {
        refuse(res, 411, QStringLiteral("A body must come with its Content-Length"));
        return httplib::Server::HandlerResponse::Handled;
    }
    const std::string length = req.get_header_value("Content-Length");
    if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > largestBodyFor(req.path)) {
        refuse(res, 413, QStringLiteral("The request body is larger than %1 bytes").arg(largestBodyFor(req.path)));
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

void SandboxServer::installInfrastructure()
{
    // Answers go out at once: without this, a header and a body written separately wait for the
    // client's delayed acknowledgement (tens of milliseconds per request on loopback).
    server_.set_tcp_nodelay(true);
    // The server's own bound on what it reads, behind the refusal below.
    server_.set_payload_max_length(kLargestPictureBody);
    setRequestTimeout(kDefaultRequestTimeout);
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        arrivedInGeneration = generation_;
        if (refuseUnmeant(req, res) == httplib::Server::HandlerResponse::Handled)
            return httplib::Server::HandlerResponse::Handled;
        if (!testRoutes_ || isSandboxPath(req.path))
            return httplib::Server::HandlerResponse::Unhandled;
        return applyFault(req, res);
    });
    // Logged after routing, when the body has been read (a request answered by a fault
    // before routing is logged without its body). Only tests read the log.
    server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (testRoutes_ && !isSandboxPath(req.path))
            logRequest(req, res.status);
    });

    server_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty() && res.status == 404 && !res.has_header("X-Sandbox-Fault"))
            sendJson(res, QJsonObject{{"errors", "Not found"}}, 404);
    });
}

void SandboxServer::installTestRoutes()
{
    server_.Get("/__sandbox/requests", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        sendJson(res, log_);
    });
    server_.Delete("/__sandbox/requests", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        log_ = QJsonArray();
        sendJson(res, QJsonObject{{"ok", true}});
    });
    server_.Post("/__sandbox/fault", [this](const httplib::Request& req, httplib::Response& res) {
        const QJsonObject o = requestJson(req);
        Fault fault;
        fault.status = o.value("status").toInt();
        fault.body = o.value("body").toString().toStdString();
        if (o.contains("content_type"))
            fault.contentType = o.value("content_type").toString().toStdString();
        const QJsonObject headers = o.value("headers").toObject();
        for (auto it = headers.begin(); it != headers.end(); ++it)
            fault.headers.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
        fault.padBytes = o.value("pad_bytes").toInteger();
        fault.chunked = o.value("chunked").toBool();
        fault.delayMs = o.value("delay_ms").toInt();
        fault.drop = o.value("drop").toBool();
        fault.path = o.value("path").toString().toStdString();
        const int count = std::max(1, o.value("count").toInt(1));
        std::lock_guard lock(mutex_);
        for (int i = 0; i < count; ++i)
            faults_.push_back(fault);
        sendJson(res, QJsonObject{{"ok", true}});
    });
    server_.Delete("/__sandbox/fault", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        faults_.clear();
        sendJson(res, QJsonObject{{"ok", true}});
    });

    // The listener that stands for another origin (see ElsewhereListener).
    server_.Get("/__sandbox/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
        sendJson(res, QJsonObject{{"url", QString::fromStdString(elsewhere_.url())}});
    });

    // The mail relay's address and what it took since the last reset.
    server_.Get("/__sandbox/mail", [this](const httplib::Request&, httplib::Response& res) {
        sendJson(res, QJsonObject{{"url", QString::fromStdString(mailSink_.url())}, {"messages", mailSink_.messages()}});
    });

    // Back to the state of a fresh start: the demo store as seeded, no request logged, no fault
    // pending. A request still being served (say, one held by a delay) is not logged afterwards.
    server_.Post("/__sandbox/reset", [this](const httplib::Request&, httplib::Response& res) {
        store_.resetToSeed();
        mailSink_.clear();
        {
            std::lock_guard lock(mutex_);
            ++generation_;
            log_ = QJsonArray();
            faults_.clear();
        }
        sendJson(res, QJsonObject{{"ok", true}});
    });
}

void SandboxServer::logRequest(const httplib::Request& req, int status)
{
    QJsonObject query;
    for (const auto& [key, value] : req.params) {
        const QString k = qs(key);
        if (query.contains(k)) {
            QJsonValue existing = query.value(k);
            QJsonArray list = existing.isArray() ? existing.toArray() : QJsonArray{existing};
            list.append(qs(value));
            query.insert(k, list);
        } else {
            query.insert(k, qs(value));
        }
    }
    QJsonObject headers;
    for (const auto& [key, value] : req.headers)
        headers.insert(qs(key).toLower(), qs(value));  // secret values go in appendLog

    QJsonObject entry{
        {"method", qs(req.method)},
        {"path", qs(req.path)},
        {"target", qs(req.target)},
        {"query", query},
        {"headers", headers},
        {"body", QString::fromUtf8(QByteArray::fromStdString(req.body))},
        {"status", status},
    };
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &parseError);
    if (parseError.error == QJsonParseError::NoError)
        entry.insert("json", json.isObject() ? QJsonValue(json.object()) : QJsonValue(json.array()));
    if (!req.files.empty()) {
        QJsonArray parts;
        for (const auto& [name, file] : req.files) {
            parts.append(QJsonObject{{"name", qs(name)},
                                     {"filename", qs(file.filename)},
                                     {"content_type", qs(file.content_type)},
                                     {"size", qint64(file.content.size())},
                                     {"content", file.filename.empty() ? qs(file.content) : QString()}});
        }
        entry.insert("parts", parts);
    }
    appendLog(entry);
}

void SandboxServer::appendLog(const QJsonObject& received, bool sinceLastReset)
{
    QJsonObject entry = received;
    QJsonObject headers = entry.value("headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (sandboxIsSecretHeader(it.key()))
            it.value() = sandboxRedactedHeader(it.value().toString());
    }
    entry.insert("headers", headers);
    std::lock_guard lock(mutex_);
    if (!sinceLastReset || arrivedInGeneration == generation_)
        log_.append(entry);
}

httplib::Server::HandlerResponse SandboxServer::applyFault(const httplib::Request& req, httplib::Response& res)
{
    Fault fault;
    {
        std::lock_guard lock(mutex_);
        // The first pending fault meant for this request: one without a path, or one whose
        // path is part of the request's.
        const auto meant = std::find_if(faults_.begin(), faults_.end(), [&req](const Fault& pending) {
            return pending.path.empty() || req.path.find(pending.path) != std::string::npos;
        });
        if (meant == faults_.end())
            return httplib::Server::HandlerResponse::Unhandled;
        fault = *meant;
        faults_.erase(meant);
    }
    if (fault.delayMs > 0)
        sleepInterruptibly(fault.delayMs);
    // The request's body may be unread: never reuse this connection.
    res.set_header("Connection", "close");
    res.set_header("X-Sandbox-Fault", "1");
    if (fault.drop) {
        // Promise a body and close the connection before sending it.
        res.status = 200;
        res.set_content_provider(
            1024, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return httplib::Server::HandlerResponse::Handled;
    }
    if (fault.status > 0) {
        res.status = fault.status;
        for (const auto& [name, value] : fault.headers)
            res.set_header(name.c_str(), value);
        auto body = std::make_shared<std::string>(fault.body);
        body->append(size_t(std::max<qint64>(0, fault.padBytes)), ' ');
        if (fault.chunked) {
            res.set_chunked_content_provider(fault.contentType, [body](size_t offset, httplib::DataSink& sink) {
                const size_t n = std::min<size_t>(64 * 1024, body->size() - offset);
                if (n > 0 && !sink.write(body->data() + offset, n))
                    return false;
                if (offset + n >= body->size())
                    sink.done();
                return true;
            });
        } else {
            res.set_content(*body, fault.contentType.c_str());
        }
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

void SandboxServer::sleepInterruptibly(int ms) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

int SandboxServer::bindToAnyPort()
{
    port_ = server_.bind_to_any_port("127.0.0.1");
    server_.widenBacklog();
    startElsewhere();
    return port_;
}

bool SandboxServer::bindToPort(int port)
{
    if (!server_.bind_to_port("127.0.0.1", port))
        return false;
    server_.widenBacklog();
    port_ = port;
    startElsewhere();
    return true;
}

void SandboxServer::startElsewhere()
{
    // The same port on 127.0.0.2 when it is free: another origin all the same, for tests.
    if (port_ > 0 && testRoutes_ && !elsewhere_.start(port_))
        std::fprintf(stderr, "lekora-sandbox: no listener on 127.0.0.2\n");
    // The mail relay on the next port when it is free.
    if (port_ > 0 && !mailSink_.start(port_ + 1))
        std::fprintf(stderr, "lekora-sandbox: no mail sink\n");
}

bool SandboxServer::listen()
{
    // What the areas stored while registering is the seed that a reset goes back to.
    store_.keepAsSeed();
    return server_.listen_after_bind();
}

void SandboxServer::stop()
{
    stopping_ = true;
    // The other listener first: once listen() returns the server may go at once.
    elsewhere_.stop();
    mailSink_.stop();
    server_.stop();
}

QString sandboxRandomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

QString sandboxFileLink(DemoStore& store, const QString& collection, qint64 id)
{
    const QString token = sandboxRandomHex(16);
    store.insert("file_links",
                 QJsonObject{{"token", token}, {"company_id", store.company()}, {"collection", collection}, {"object_id", id}});
    return token;
}

void sandboxEndFileLink(DemoStore& store, const QString& token)
{
    if (const auto link = token.isEmpty() ? std::nullopt : store.findLookedUp("file_links", "token", token))
        store.remove("file_links", link->value("id").toInteger());
}

std::optional<QJsonObject> sandboxLinkedFile(const DemoStore& store, const QString& token, const QString& collection)
{
    if (token.isEmpty())
        return std::nullopt;
    const auto link = store.findLookedUp("file_links", "token", token);
    if (!link || link->value("collection").toString() != collection)
        return std::nullopt;
    const DemoStore::CompanyScope books(store, link->value("company_id").toInteger());
    return store.find(collection, link->value("object_id").toInteger());
}
