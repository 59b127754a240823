#pragma once

#include <QJsonObject>

class SandboxServer;

// The approval inboxes (sales, purchases, expenses; 15 a page by default) and the approval log
// of a document. Registered after the documents' routes, whose seed it adds to.
void registerApprovalRoutes(SandboxServer& server);

// A stored document as a row of an approval inbox.
QJsonObject approvalRow(const QJsonObject& document);
