#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <type_traits>

// Blanks the text fields of a record that hold nothing useful: a field that is absent (a null
// QString), empty or exactly "(null)" becomes the empty text "". Any other text, including
// "(NULL)", " (null)", "null" and " ", stays as it is.
//
// Which fields are looked at. C++ has no reflection, so every record class that is cleaned
// declares the text fields that the class itself declares, as a public member function:
//
//     class Contact {
//     public:
//         QString name;
//         QString email;
//         qint64 ID = 0;
//         std::shared_ptr<Account> account;
//         QList<QString*> declaredTextFields() { return {&name, &email}; }
//     };
//
// - List exactly the class's own QString fields, in any order; fields of other kinds
//   (numbers, flags, dates, lists, nested records) are never listed.
// - A derived class lists only the text fields it adds, never those of its base: the fields
//   of a base class and of nested records are not touched.
// - A class without text fields of its own answers an empty list.
// - `cleanClass` refuses at compile time a record whose class does not declare its own
//   `declaredTextFields()` (an inherited one would clean the base's fields).
// - Pass the record by its own class: `cleanClass` cleans the fields of the class it is given.
class NullCleaner {
public:
    template <class Record>
    static void cleanClass(Record& record)
    {
        static_assert(std::is_same_v<decltype(&Record::declaredTextFields), QList<QString*> (Record::*)()>,
                      "the record class must declare its own `QList<QString*> declaredTextFields()`");
        for (QString* field : record.declaredTextFields()) {
            if (field)
                cleanText(*field);
        }
    }

    // An absent record changes nothing.
    template <class Record>
    static void cleanClass(Record* record)
    {
        if (record)
            cleanClass(*record);
    }

    template <class Record>
    static void cleanClass(const std::shared_ptr<Record>& record)
    {
        cleanClass(record.get());
    }

    template <class Record>
    static void cleanClass(std::shared_ptr<Record>& record)
    {
        cleanClass(record.get());
    }

    // One field: absent, empty or "(null)" becomes "".
    static void cleanText(QString& text)
    {
        if (text.isEmpty() || text == QLatin1String("(null)"))
            text = QStringLiteral("");
    }
};
