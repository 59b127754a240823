#pragma once

#include "demo_store.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

// What each demo user may reach, by the roles the service gave him: the stand-in answers a clerk
// as the service would, with his own menus, dashboard cards and report groups, and refuses the
// lists, documents and figures (balances, registers, overviews, totals, reports) of the areas his
// roles do not cover. Under the base path only the roads of
// a signed-out client are open without a session (see sandboxOpenWithoutSession); every other
// request without a session the stand-in issued gets kSandboxNoSessionStatus.
enum class SandboxArea { Sales, Purchases, Expenses, CashBank, Customers, Vendors, Reports };

// Whether any of `roles` opens `area`.
bool sandboxRolesOpen(const QJsonArray& roles, SandboxArea area);

// Whether the user signed in with the request's bearer token may reach `area`; false without a session.
bool sandboxMayReach(const DemoStore& store, const httplib::Request& req, SandboxArea area);

// The roles of the request's user; none without a session.
QJsonArray sandboxSessionRoles(const DemoStore& store, const httplib::Request& req);
// Whether `roles` open the area of a stored document of kind `type` (the TransactionType code); a
// stock move, of no area, is every user's. A register or look-up that lists documents or contacts
// of several areas (a product's or a contact's documents, every contact) lists only those the
// roles open.
bool sandboxRolesReadDocument(const QJsonArray& roles, qint64 type);
// Whether `roles` open the area of a contact of `peopleType` ("customer" or "vendor").
bool sandboxRolesReadContact(const QJsonArray& roles, const QString& peopleType);

// The refusal of a request into an area the signed-in user's roles do not open, by the request's
// path under the base path ("v1/purchase_invoices/12"); none when the request may go on.
std::optional<QJsonObject> sandboxRefusal(const DemoStore& store, const httplib::Request& req, const QString& path);

// The status of a refusal: the service's "not allowed" answer, an ordinary failure for the client
// (a 403 would end the session).
inline constexpr int kSandboxRefusalStatus = 422;

// Whether a client that is not signed in may reach the path under the base path: signing in
// (e-mail and password, the sign-on page's code exchange), signing up and the version check of
// the start-up screen.
bool sandboxOpenWithoutSession(const QString& path);

// The answer to a request under the base path without a session the stand-in issued, or with one
// that has ended: 403, on which the client ends its session and goes back to its start-up, and a
// body with the reason.
inline constexpr int kSandboxNoSessionStatus = 403;
QJsonObject sandboxNoSessionAnswer();

// The side-menu entries and their groups for `roles` (the "menu_credentials" and "menu_grouping"
// of a sign-in answer): only the sections the roles open, groups left without an entry dropped.
QJsonArray sandboxMenusFor(const QJsonArray& roles);
QJsonObject sandboxMenuGroupingFor(const QJsonArray& roles);
