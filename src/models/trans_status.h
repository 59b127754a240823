#pragma once

#include <QString>

// The status of a document as the service sent it ("transaction_status").
class TransStatus {
public:
    qint64 ID = 0;    // "id"
    QString nameID;   // "name_bahasa", the name in Indonesian
    QString nameEN;   // "name", the name in English
};
