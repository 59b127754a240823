#pragma once

// The text fields of the contact forms and of the product forms, for the tests that tie each row to
// its field both ways: where the row stands, what a user types there and what the record then
// holds, and a record's own text that the row shows once the form shows the record again.

#include "components/text_field_subtitle_cell.h"
#include "models/contact.h"
#include "models/product.h"
#include "screens/contact/contact_form_table.h"
#include "screens/product/product_form_model.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testsupport {

struct ContactTextField {
    int tag;
    int section;
    int row;
    const char* typed;
    QString Contact::*field;
    const char* given;
};

inline const std::vector<ContactTextField>& contactTextFields()
{
    static const std::vector<ContactTextField> fields{
        {ContactCreateCellName, ContactCreateSectionGeneral, 0, "Toko Rejeki", &Contact::displayName, "CV Maju Jaya"},
        {ContactCreateCellEmail, ContactCreateSectionGeneral, 1, "halo@rejeki.id", &Contact::email, "kas@maju.co.id"},
        {ContactCreateCellDodive, ContactCreateSectionGeneral, 2, "0812345678", &Contact::dodive, "0811223344"},
        {ContactCreateCellPhone, ContactCreateSectionGeneral, 3, "0227654321", &Contact::phone, "0215550101"},
        {ContactCreateCellBillingAddress, ContactCreateSectionAddress, 0, "Jl. Braga 5", &Contact::billingAddress,
         "Jl. Asia Afrika 8\nBandung"},
        {ContactCreateCellShippingAddress, ContactCreateSectionAddress, 1, "Gudang Timur", &Contact::shippingAddress,
         "Jl. Dago 1"},
    };
    return fields;
}

// A text row sets its text field; a price row sets its amount from what was typed and shows the
// record's shown text of that amount.
struct ProductTextField {
    int tag;
    int section;
    int row;
    const char* typed;
    QString Product::*text;
    double Product::*amount;
    double typedAmount;
    QString Product::*shown;
    const char* given;
};

inline const std::vector<ProductTextField>& productTextFields()
{
    static const std::vector<ProductTextField> fields{
        {ProductFormModel::kName, ProductFormModel::kGeneralSection, 0, "Kopi Toraja", &Product::name, nullptr, 0,
         &Product::name, "Teh Melati"},
        {ProductFormModel::kCode, ProductFormModel::kGeneralSection, 1, "KT-250", &Product::code, nullptr, 0,
         &Product::code, "TM-100"},
        {ProductFormModel::kDescription, ProductFormModel::kGeneralSection, 2, "Biji sangrai 250 g", &Product::desc,
         nullptr, 0, &Product::desc, "Teh hijau, 25 kantong"},
        {ProductFormModel::kBuyPrice, ProductFormModel::kBuySection, 1, "1234", nullptr, &Product::buyingPrice, 1234,
         &Product::buyingPriceStr, "Rp 2.500,00"},
        {ProductFormModel::kSellPrice, ProductFormModel::kSellSection, 1, "98765", nullptr, &Product::sellingPrice, 98765,
         &Product::sellingPriceStr, "Rp 19.000,00"},
    };
    return fields;
}

// Types `text` over what a text row holds, as a user does; an amount row is tapped open first and
// closed after.
inline void typeInto(QWidget* row, const QString& text)
{
    if (auto* field = qobject_cast<TextFieldCell*>(row)) {
        field->txtField()->selectAll();
        QTest::keyClicks(field->txtField(), text);
    } else if (auto* lines = qobject_cast<TextViewCell*>(row)) {
        lines->textView()->selectAll();
        QTest::keyClicks(lines->textView(), text);
    } else if (auto* amount = qobject_cast<TextFieldSubtitleCell*>(row)) {
        amount->shouldEditTextField();
        amount->txtSubtitle()->selectAll();
        QTest::keyClicks(amount->txtSubtitle(), text);
        amount->shouldDoneKeyboard();
    }
    QCoreApplication::processEvents();
}

// The text a text row shows; null for a row that is none.
inline QString inputOf(const QWidget* row)
{
    if (auto* field = qobject_cast<const TextFieldCell*>(row))
        return field->input();
    if (auto* lines = qobject_cast<const TextViewCell*>(row))
        return lines->input();
    if (auto* amount = qobject_cast<const TextFieldSubtitleCell*>(row))
        return amount->input();
    return QString();
}

// What the record holds once a user has typed a field, and a record's own text for a field.
inline void expectHeld(const Contact& contact, const ContactTextField& field)
{
    EXPECT_EQ(contact.*field.field, field.typed) << field.typed;
}
inline void expectHeld(const Product& product, const ProductTextField& field)
{
    if (field.text)
        EXPECT_EQ(product.*field.text, field.typed) << field.typed;
    else
        EXPECT_DOUBLE_EQ(product.*field.amount, field.typedAmount) << field.typed;
}
inline void give(Contact& contact, const ContactTextField& field)
{
    contact.*field.field = field.given;
}
inline void give(Product& product, const ProductTextField& field)
{
    product.*field.shown = field.given;
}

// Types each field into its row (`row` brings it on screen); after each, the form's record
// (`record`, whichever it holds by then) holds what was typed.
template <class Field, class RowOf, class RecordOf>
void expectTypingReachesTheRecord(const std::vector<Field>& fields, RowOf row, RecordOf record)
{
    for (const Field& field : fields) {
        typeInto(row(field), field.typed);
        expectHeld(*record(), field);
    }
}

// Gives `record` each field's own text, lets the form show it again (`reload`), and expects each
// row to show its field.
template <class Field, class RowOf, class Record>
void expectRowsShowTheRecord(const std::vector<Field>& fields, RowOf row, Record& record,
                             const std::function<void()>& reload)
{
    for (const Field& field : fields)
        give(record, field);
    reload();
    for (const Field& field : fields)
        EXPECT_EQ(inputOf(row(field)), field.given) << field.given;
}

}  // namespace testsupport
