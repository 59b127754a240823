// An id a body sends as its decimal text is the id it names: the document stored and every figure
// of the books are those of the same body with the id as a number; a number no id can be is
// refused, on every member, and so is a contact's or a product's id that is no number. Every id
// member of every route names a record that exists (of the written record's own, where it names a
// part of it), and a list names each once; nothing of a refused write is kept.
#include "sandbox_calls.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testsupport::SandboxProcess;
using namespace sandboxcalls;

namespace {

// The id's decimal text, as the app sends some of them.
QJsonValue asText(const QJsonValue& id)
{
    // toInteger() keeps the full 64 bits, so 3110 becomes "3110" with no rounding or exponent. A
    // value that is no whole number would come out as "0", so the bodies given here must hold
    // their ids as numbers.
    return QString::number(id.toInteger());
}

// The body with `member` sent as `sent` makes it of the id: a member of the body ("term_id"),
// each id of a list ("tag_ids"), the member of each line or record
// ("records_attributes/transaction_id"), or of an object the body holds ("company/language_id").
QJsonObject withIds(QJsonObject body, const QString& member, const std::function<QJsonValue(const QJsonValue&)>& sent)
{
    // One part ("term_id") means a member of the body itself. Two parts
    // ("records_attributes/transaction_id") mean a member one level down, inside an object or
    // inside each entry of a list.
    const QStringList path = member.split('/');
    // The object is tested before the list: read as a list, an object like `company` would give an
    // empty array, and the insert below would then overwrite it with that.
    if (path.size() == 2 && body[path[0]].isObject()) {
        // Qt's JSON containers hand out copies, so a nested part is taken out, changed and
        // inserted back; changing the copy alone would leave the body as it was.
        QJsonObject part = body[path[0]].toObject();
        part.insert(path[1], sent(part[path[1]]));
        body.insert(path[0], part);
    } else if (path.size() == 2) {
        QJsonArray parts;
        // Each entry is changed, and one without the member gains it. A `sent` that ignores its
        // argument therefore puts the same id on every line.
        for (const QJsonValue& value : body[path[0]].toArray()) {
            QJsonObject part = value.toObject();
            part.insert(path[1], sent(part[path[1]]));
            parts.append(part);
        }
        body.insert(path[0], parts);
    } else if (body[member].isArray()) {
        // The list keeps its length: [1, 2] becomes ["1", "2"] with asText, and [999999, 999999]
        // with a function that returns one fixed id.
        QJsonArray ids;
        for (const QJsonValue& id : body[member].toArray())
            ids.append(sent(id));
        body.insert(member, ids);
    } else {
        body.insert(member, sent(body[member]));
    }
    return body;
}

// What a save leaves: the document as stored and the books it moved, without the times of the
// documents (the moment each was saved).
struct Outcome {
    // Taken from the answer to the save itself, as JSON text, so a difference in type ("3" against
    // 3) shows as well as one in value.
    QString stored;
    // One line for each path read after the save, in the order of the paths, so two outcomes
    // compare with a single string comparison.
    QString books;
};

// An answer without what differs from one save to the next: its times, and the random link in
// an attached file's address.
QString withoutTimes(const QString& answer)
{
    // Matches the member's name together with its quoted value. The comma beside it stays behind,
    // which does no harm as both compared texts are cut the same way; a null time is not matched
    // and stays.
    static const QRegularExpression times(R"re("(created|updated)_at":"[^"]*")re");
    // Just the hexadecimal folder of the address is random; the file name after it is kept and
    // still compared.
    static const QRegularExpression fileLink(R"re(/files/attachments/[0-9a-f]+/)re");
    // remove() and replace() change the string in place, hence the copy of the const argument.
    return QString(answer).remove(times).replace(fileLink, QStringLiteral("/files/attachments/LINK/"));
}

// The path and the status are part of the text, so a route that starts to fail differs from one
// that answers, and a failed comparison says which path it was. A request without an answer gives
// a text too, and no null is dereferenced.
QString get(httplib::Client& client, const QString& path)
{
    const auto res = client.Get(pathOf(path));
    return path + ": " + (res ? QString::number(res->status) + " " + withoutTimes(QString::fromStdString(res->body)) : "no answer");
}

// `more` carries the optional members of a line, such as {"unit_id": 2}. The three named arguments
// are inserted after it and win over members of the same name. The result is a list of one line,
// ready to be a body's transaction_lines_attributes.
QJsonArray productLine(qint64 product, double quantity, double rate, QJsonObject more = {})
{
    more.insert("product_id", product);
    more.insert("quantity", quantity);
    more.insert("rate", rate);
    return QJsonArray{more};
}

// A bill of 50.000 from Toko Listrik (206) to pay later; its id.
qint64 billToPay(httplib::Client& client)
{
    // Payable means no account pays it now, so the body has no refund_from_id. The whole 50.000
    // stays open, which is the amount the withdrawal in idCases() then pays.
    const QJsonObject bill{{"person_id", 206},
                           {"expense_payable", true},
                           {"transaction_account_lines_attributes",
                            QJsonArray{QJsonObject{{"account_id", 10}, {"debit", 50000}, {"description", "Listrik"}}}}};
    const auto res = client.Post(pathOf("v1/expenses"), json(QJsonObject{{"expense", bill}}), "application/json");
    // EXPECT and not ASSERT, since a fatal assertion returns from the function without a value and
    // does not compile where one must be returned.
    EXPECT_TRUE(res && res->status == 201) << (res ? res->body : std::string());
    // The id is given by the server at the save, so callers must use this value and cannot write
    // it down beforehand; an answer without one gives 0.
    return jsonOf(res)["expense"].toObject()["id"].toInteger();
}

// Each call stores a new file and returns its id, for a body that is to name an attachment.
qint64 uploadedAttachment(httplib::Client& client)
{
    // The item's fields are the form name, the content, the file name and the content type, in
    // that order. The content is a bare PDF header, enough for the upload to be accepted.
    const auto res = client.Post(pathOf("internal/transaction_attachments"),
                                 httplib::MultipartFormDataItems{{"file", "%PDF-1.4", "nota.pdf", "application/pdf"}});
    EXPECT_TRUE(res && res->status == 201);
    return jsonOf(res)["transaction_attachment"].toObject()["id"].toInteger();
}

// A body of each id member, of the route that saves it.
struct Case {
    // Written as withIds() reads it, with a slash before a nested member.
    const char* member;
    // In idCases() and recordIdCases() this is the collection a new record is posted to, and
    // mostly also the one counted. In writeIdCases() it can be the path of one record, such as
    // "v1/products/11".
    const char* list;  // the route's path word
    // Wraps the body in the request, {"term_id": 3} under "sales_invoice" for example, and names
    // the saved record in the answer.
    const char* key;
    // The body with its ids as numbers, made after whatever it names was made; it adds the
    // records it moves besides the books to `moved`.
    std::function<QJsonObject(httplib::Client&, QStringList& moved)> body;
    // The reason of the member naming a record that does not exist; of a list naming one twice.
    const char* missing = "";
    // Needed wherever the member is itself a list: the test sends such a list with its first id
    // twice and stops if the reason is empty.
    const char* repeated = "";
    // Used for products, whose total is read from another route than the one they are posted to.
    const char* counted = nullptr;  // the list that counts the records, when not the route's
    // "PATCH" is compared by its text; anything else is sent as a POST.
    const char* method = "POST";
    // What a refused write leaves as it was, when not the count of the route's records.
    std::function<QString(httplib::Client&)> state = {};
    // An id of a record that exists but is not the written record's own (refused as missing).
    std::function<QJsonValue(httplib::Client&)> foreign = {};
};

// Each row is a body that saves as it stands, so a refusal can be put down to the one id a test
// changes. The rows give the members of Case in their declared order, and those left out keep
// their defaults. The amounts fit the open amounts of the seed, so a row counts on a sandbox where
// no other row was saved before it.
std::vector<Case> idCases()
{
    // The customer is 201 unless the fields name another, as the order row does with 203 and the
    // quote row with 202. The lines come from the second argument and replace any the fields hold.
    const auto sale = [](QJsonObject fields, const QJsonArray& lines = productLine(1, 2, 65000)) {
        fields.insert("person_id", fields.value("person_id").toInteger(201));
        fields.insert("transaction_lines_attributes", lines);
        return fields;
    };
    // INV/00020 (3110) leaves 20.000 to pay.
    const auto receipt = [](QJsonObject fields = {}) {
        // These members are inserted over whatever the caller gave, so a caller can add to the
        // receipt but not change its customer, account or record.
        fields.insert("person_id", 201);
        fields.insert("deposit_to_id", 1);
        fields.insert("records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3110}, {"amount", 20000}}});
        return fields;
    };
    // For a body that needs nothing made beforehand. Body and paths are captured by value because
    // the returned function outlives this call.
    const auto fixed = [](const QJsonObject& body, QStringList moved = {}) {
        return [body, moved](httplib::Client&, QStringList& out) {
            // Appends: the first test passes a list that already holds the paths of the books, and
            // these are to be read besides them.
            out << moved;
            return body;
        };
    };
    return {
        {"records_attributes/transaction_id", "v1/receive_payments", "receive_payment",
         fixed(receipt(), {"v1/sales_invoices/3110"}), "Transaction can't be blank"},
        {"deposit_to_id", "v1/receive_payments", "receive_payment", fixed(receipt()), "Deposit to can't be blank"},
        {"payment_method_id", "v1/receive_payments", "receive_payment", fixed(receipt({{"payment_method_id", 1}})), "Payment method does not exist"},
        {"person_id", "v1/sales_invoices", "sales_invoice", fixed(sale({})), "Person can't be blank"},
        {"transaction_lines_attributes/product_id", "v1/sales_invoices", "sales_invoice", fixed(sale({}), {"v1/products/1/transaction_info"}), "Product can't be blank"},
        {"transaction_lines_attributes/line_tax_id", "v1/sales_invoices", "sales_invoice",
         fixed(sale({}, productLine(1, 2, 65000, {{"line_tax_id", 1}}))), "Tax does not exist"},
        {"transaction_lines_attributes/unit_id", "v1/sales_invoices", "sales_invoice",
         fixed(sale({}, productLine(1, 2, 65000, {{"unit_id", 2}}))), "Unit does not exist"},
        {"warehouse_id", "v1/sales_invoices", "sales_invoice", fixed(sale({{"warehouse_id", 2}}), {"v1/products/1/stock_info"}), "Warehouse does not exist"},
        {"term_id", "v1/sales_invoices", "sales_invoice", fixed(sale({{"term_id", 3}})), "Term does not exist"},
        {"tag_ids", "v1/sales_invoices", "sales_invoice", fixed(sale({{"tag_ids", QJsonArray{1, 2}}})), "Tag does not exist", "Tag is named more than once"},
        {"witholding_account_id", "v1/sales_invoices", "sales_invoice",
         fixed(sale({{"witholding_account_id", 5}, {"witholding_type", "value"}, {"witholding_value", 1000}})), "Withholding account does not exist"},
        // SO/00003 (3201) has 10 of its Keripik left to invoice; SQ/00002 (3301) is open.
        {"selected_po_id", "v1/sales_invoices", "sales_invoice",
         fixed(sale({{"person_id", 203}, {"selected_po_id", 3201}}, productLine(3, 5, 12000)), {"v1/sales_orders/3201"}), "Order does not exist"},
        {"selected_pq_id", "v1/sales_orders", "sales_order",
         fixed(sale({{"person_id", 202}, {"selected_pq_id", 3301}}, productLine(11, 4, 95000)), {"v1/sales_quotes/3301"}), "Quote does not exist"},
        {"included_attachment_ids", "v1/sales_invoices", "sales_invoice",
         [sale](httplib::Client& client, QStringList&) {
             // The upload happens when the body is made, on the client it will be sent with. An id
             // fixed in the table would name nothing, since each sandbox starts without the file.
             return sale({{"included_attachment_ids", QJsonArray{uploadedAttachment(client)}}});
         }, "Attachment does not exist", "Attachment is named more than once"},
        {"transaction_account_lines_attributes/account_id", "v1/bank_deposits", "bank_deposit",
         fixed({{"deposit_to_id", 104},
                {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 6}, {"credit", 40000}}}}}), "Account does not exist"},
        {"refund_from_id", "v1/bank_withdrawals", "bank_withdrawal",
         fixed({{"refund_from_id", 104},
                {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 10}, {"debit", 40000}}}}}), "Pay from can't be blank"},
        {"transaction_account_lines_attributes/expense_id", "v1/bank_withdrawals", "bank_withdrawal",
         [](httplib::Client& client, QStringList& moved) {
             // The bill has to exist in the same sandbox as the withdrawal that pays it, so it is
             // saved here, each time the body is made.
             const qint64 bill = billToPay(client);
             // Added at this point because the path holds the new bill's id; the test then also
             // compares what the payment did to the bill.
             moved << QString("v1/expenses/%1").arg(bill);
             return QJsonObject{{"refund_from_id", 104},
                                {"transaction_account_lines_attributes",
                                 QJsonArray{QJsonObject{{"expense_id", bill}, {"debit", 50000}}}}};
         },
         "Expense does not exist"},
        {"person_id", "v1/bank_deposits", "bank_deposit",
         fixed({{"person_id", 201}, {"deposit_to_id", 104},
                {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 6}, {"credit", 40000}}}}}),
         "Person does not exist"},
        {"transaction_account_lines_attributes/line_tax_id", "v1/bank_deposits", "bank_deposit",
         fixed({{"deposit_to_id", 104},
                {"transaction_account_lines_attributes",
                 QJsonArray{QJsonObject{{"account_id", 6}, {"credit", 40000}, {"line_tax_id", 1}}}}}),
         "Tax does not exist"},
        {"deposit_to_id", "v1/sales_invoices", "sales_invoice", fixed(sale({{"deposit", 10000}, {"deposit_to_id", 1}})),
         "Deposit account can't be blank"},
        {"refund_from_id", "v1/bank_transfers", "bank_transfer",
         fixed({{"refund_from_id", 1}, {"deposit_to_id", 104}, {"transfer_amount", 100000}}), "Transfer from can't be blank"},
        {"deposit_to_id", "v1/bank_transfers", "bank_transfer",
         fixed({{"refund_from_id", 1}, {"deposit_to_id", 104}, {"transfer_amount", 100000}}), "Deposit to can't be blank"},
        {"refund_from_id", "v1/expenses", "expense",
         fixed({{"person_id", 206}, {"refund_from_id", 1},
                {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 10}, {"debit", 50000}}}}}),
         "Pay from can't be blank"},
        // PI/00005 (3803) of Sentosa Bahan Baku (225) leaves 1.200.000 to pay.
        {"refund_from_id", "v1/purchase_payments", "purchase_payment",
         fixed({{"person_id", 225}, {"refund_from_id", 104},
                {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3803}, {"amount", 100000}}}}},
               {"v1/purchase_invoices/3803"}),
         "Pay from can't be blank"},
    };
}

// The id members of a contact's and a product's body, where -1 and 0 name none.
std::vector<Case> recordIdCases()
{
    // Serves the vendor row as well, as a vendor is saved with the same members.
    const QJsonObject customer{{"display_name", "Toko Baru"}, {"term_id", 3}, {"default_ar_account_id", 3}, {"default_ap_account_id", 5}};
    const QJsonObject product{{"name", "Teh Hijau"}, {"unit_id", 1}, {"is_sold", true}, {"is_bought", true}, {"sell_tax_id", 1},
                              {"buy_tax_id", 1}, {"sell_account_id", 6}, {"buy_account_id", 8}, {"track_inventory", "true"},
                              {"inventory_asset_account_id", 4}, {"product_category_ids", QJsonArray{1, 2}}};
    // Ignores both arguments: these bodies name seeded records, and the test that uses these rows
    // does not read `moved`.
    const auto of = [](const QJsonObject& body) { return [body](httplib::Client&, QStringList&) { return body; }; };
    const char* const products = "v1/products/minified_data";
    return {
        {"term_id", "v1/customers", "customer", of(customer), "Term does not exist"},
        {"default_ar_account_id", "v1/customers", "customer", of(customer), "Account receivable does not exist"},
        {"default_ap_account_id", "v1/customers", "customer", of(customer), "Account payable does not exist"},
        {"unit_id", "v1/products", "product", of(product), "Unit is invalid", "", products},
        {"sell_tax_id", "v1/products", "product", of(product), "Sell tax does not exist", "", products},
        {"buy_tax_id", "v1/products", "product", of(product), "Buy tax does not exist", "", products},
        {"sell_account_id", "v1/products", "product", of(product), "Sell account does not exist", "", products},
        {"buy_account_id", "v1/products", "product", of(product), "Buy account does not exist", "", products},
        {"inventory_asset_account_id", "v1/products", "product", of(product), "Inventory account can't be blank", "", products},
        {"product_category_ids", "v1/products", "product", of(product), "Product category does not exist",
         "Product category is named more than once", products},
        {"default_ap_account_id", "v1/vendors", "vendor", of(customer), "Account payable does not exist"},
    };
}

// The id members of the writes of a record that exists (the company's settings, a bundle's
// entries, a payment's records) and of a sign-up.
std::vector<Case> writeIdCases()
{
    const auto of = [](const QJsonObject& body) { return [body](httplib::Client&, QStringList&) { return body; }; };
    // Makes a `state` function for a Case: the text of all the paths read one after the other.
    // Comparing it before and after a refused write shows a change in any of them, where a count
    // would miss an edit of an existing record.
    const auto read = [](QStringList paths) {
        return [paths](httplib::Client& client) {
            QString state;
            for (const QString& path : paths)
                state += get(client, path) + "\n";
            return state;
        };
    };
    // The demo company's settings as its settings screen sends them, with a change of its phone.
    const QJsonObject company{{"phone", "021-5559999"},          {"company_currency_id", 1},
                              {"preferred_invoice_term_id", 2},  {"preferred_purchase_term_id", 4},
                              {"sale_shipping_account_id", 204}, {"purchase_shipping_account_id", 222}};
    // One state for all the settings rows, as they all write to the same company.
    const auto settings = read({"v1/companies/11"});
    // Paket Sarapan (11) holds the bundle entries 1101 and 1102; 1201 is Paket Alat Tulis Sekolah's.
    const QJsonObject bundle{{"name", "Paket Sarapan Besar"}, {"product_bundles_attributes", QJsonArray{1101, 1102}}};
    // RP/00006 (3802) pays 250.000 of INV/00017 (3801) in one record of its own; RP/00007 (3401)
    // has records of its own.
    const auto recordOf = [](httplib::Client& client, qint64 payment) -> QJsonValue {
        // The ids of a payment's records are read from the sandbox and not written down here. The
        // function serves both for the payment's own record (3802) and for one that belongs to
        // another payment (3401).
        const QString path = QString("v1/receive_payments/%1").arg(payment);
        const QJsonObject answer = jsonOf(client.Get(pathOf(path)));
        // The first record is enough. A missing step in the chain gives an undefined value rather
        // than a crash.
        return answer.value("receive_payment").toObject().value("records").toArray().first().toObject().value("id");
    };
    // A function rather than a fixed body, because the record's id must be asked of the client.
    // The amount goes from 250.000 down to 200.000, so a refused write that was kept would show in
    // the payment.
    const auto payment = [recordOf](httplib::Client& client, QStringList&) -> QJsonObject {
        return QJsonObject{{"person_id", 208},
                           {"deposit_to_id", 1},
                           {"memo", "Dibayar sebagian"},
                           {"records_attributes",
                            QJsonArray{QJsonObject{{"id", recordOf(client, 3802)}, {"transaction_id", 3801}, {"amount", 200000}}}}};
    };
    // Here `company` is an object and not a list, the case withIds() handles first.
    const QJsonObject signUp{{"full_name", "Rina"},
                             {"email", "rina@toko.test"},
                             {"password", "rahasia"},
                             {"company", QJsonObject{{"name", "Toko Rina"}, {"industry", "Retail / Online Shop"}, {"language_id", 2}}}};
    // Whether the account was made: whether it signs in.
    const auto signedUp = [](httplib::Client& client) {
        // The address and password must be those of signUp. A refused sign-up has to leave the
        // status of this login as it was; 0 stands for no answer.
        const auto res = client.Post(pathOf("v1/login"), json(QJsonObject{{"email", "rina@toko.test"}, {"password", "rahasia"}}),
                                     "application/json");
        return QString::number(res ? res->status : 0);
    };
    // Every row has a `state`, so after its refusals the test also sends the unchanged body and
    // expects it to be saved. The empty text and the nullptr hold the places of `repeated` and
    // `counted`.
    return {
        {"company_currency_id", "v1/companies/11", "company", of(company), "Currency does not exist", "", nullptr, "PATCH", settings},
        {"preferred_invoice_term_id", "v1/companies/11", "company", of(company), "Invoice term does not exist", "", nullptr, "PATCH",
         settings},
        {"preferred_purchase_term_id", "v1/companies/11", "company", of(company), "Purchase term does not exist", "", nullptr,
         "PATCH", settings},
        {"sale_shipping_account_id", "v1/companies/11", "company", of(company), "Sales shipping account does not exist", "",
         nullptr, "PATCH", settings},
        {"purchase_shipping_account_id", "v1/companies/11", "company", of(company), "Purchase shipping account does not exist", "",
         nullptr, "PATCH", settings},
        {"product_bundles_attributes", "v1/products/11", "product", of(bundle), "Bundle item does not exist",
         "Bundle item is named more than once", nullptr, "PATCH", read({"v1/products/11"}),
         [](httplib::Client&) { return QJsonValue(1201); }},
        {"records_attributes/id", "v1/receive_payments/3802", "receive_payment", payment, "Record does not exist", "", nullptr,
         "PATCH", read({"v1/receive_payments/3802", "v1/sales_invoices/3801"}),
         [recordOf](httplib::Client& client) { return recordOf(client, 3401); }},
        {"company/language_id", "internal/users", "user", of(signUp), "Language does not exist", "", nullptr, "POST", signedUp},
    };
}

}  // namespace

// Each case is saved twice, with numbers and with one member as text, each time in a sandbox of
// its own. Starting from the same seed, both saves give the new record the same id and act on the
// same figures, so the outcomes can be compared whole.
TEST(SandboxIdsE2E, AnIdSentAsItsTextStoresAndBooksWhatTheNumberDoes)
{
    const QStringList books{"v1/balance_sheet", "v1/profit_and_loss", "v1/overview/sales", "v1/overview/registers",
                            "v1/products/1/stock_info", "v1/customers/201"};
    for (const Case& c : idCases()) {
        SCOPED_TRACE(c.member);
        const auto save = [&c, &books](bool textIds) {
            const SandboxProcess sandbox;  // the seed again
            httplib::Client client = clientWith(sandbox, sandbox.signIn());
            QStringList moved = books;
            // The body is made before the paths are read, as making it may add paths such as the
            // new bill's. It also comes before the ids are turned to text, since asText needs
            // numbers.
            QJsonObject body = c.body(client, moved);
            // One member is changed and the others stay numbers, so a difference belongs to the
            // member named in the trace.
            if (textIds)
                body = withIds(body, c.member, asText);
            const auto res = client.Post(pathOf(c.list), json(QJsonObject{{c.key, body}}), "application/json");
            EXPECT_TRUE(res && res->status == 201) << (res ? res->body.substr(0, 300) : std::string());
            Outcome outcome{withoutTimes(QString::fromStdString(json(jsonOf(res)[c.key].toObject()))), QString()};
            // Read after the save and from the same process, in a fixed order: the common books
            // first, then what the case added.
            for (const QString& path : moved)
                outcome.books += get(client, path) + "\n";
            return outcome;
        };
        const Outcome number = save(false);
        const Outcome text = save(true);
        // Without an object under the key, `stored` is "{}". Two failed saves would then be equal,
        // and the comparison below would prove nothing.
        ASSERT_NE(number.stored, "{}");
        EXPECT_EQ(text.stored, number.stored);
        EXPECT_EQ(text.books, number.books);
    }
}

// The invoice has 20.000 left and each receipt pays 20.000, so one receipt uses it up. Both the
// account and the invoice are named by text.
TEST(SandboxIdsE2E, ThreePaymentsNamingAnInvoiceByTextPayItOnceAndItIsNoLongerDeleted)
{
    const SandboxProcess sandbox;
    httplib::Client client = clientWith(sandbox, sandbox.signIn());
    const QJsonObject receipt{{"person_id", 201},
                              {"deposit_to_id", "1"},
                              {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", "3110"}, {"amount", 20000}}}}};
    const auto pay = [&client, &receipt] {
        return client.Post(pathOf("v1/receive_payments"), json(QJsonObject{{"receive_payment", receipt}}), "application/json");
    };
    const auto first = pay();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 201) << first->body;
    const QJsonObject payment = jsonOf(first)["receive_payment"].toObject();
    // Comparing JSON values compares their types too: a stored "3110" would fail here.
    EXPECT_EQ(payment["records"][0]["transaction_id"], QJsonValue(3110));
    const QJsonObject invoice = jsonOf(client.Get(pathOf("v1/sales_invoices/3110")))["sales_invoice"].toObject();
    // 20.000 less the 20.000 paid leaves 0, which shows that the text id reached the invoice and
    // not just the payment's document.
    EXPECT_EQ(invoice["remaining"].toDouble(), 0);
    // The same receipt now asks for 20.000 of an invoice with 0 left and must be refused each
    // time.
    for (int again = 0; again < 2; ++again) {
        const auto more = pay();
        ASSERT_TRUE(more);
        EXPECT_EQ(more->status, 422) << more->body;
    }
    // The first payment's record names this invoice, so deleting it must be refused.
    const auto removed = client.Delete(pathOf("v1/sales_invoices/3110"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->status, 422) << removed->body;
}

// One sandbox serves all the cases, since no document sent here is saved; what a body needs first,
// a bill or an attachment, still is.
TEST(SandboxIdsE2E, ANumberNoIdCanBeIsRefusedOnEveryMemberAndNothingIsStored)
{
    const SandboxProcess sandbox;
    httplib::Client client = clientWith(sandbox, sandbox.signIn());
    // The -1 tells a list without a total from an empty one, whose total is 0.
    const auto count = [&client](const QString& list) { return jsonOf(client.Get(pathOf(list)))["total_data"].toInteger(-1); };
    for (const Case& c : idCases()) {
        // -1 (which the app sends only to begin an attachment list, for none), 2^63 and 1e308.
        const bool attachments = QString(c.member) == "included_attachment_ids";
        // The largest signed 64-bit number is 9223372036854775807. The second value is one more,
        // so it must be written as a double; 1e308 is close to the largest double. Converting
        // either to an id without a check of its range would give a number the body never named.
        for (const QJsonValue& id : {QJsonValue(attachments ? -2 : -1), QJsonValue(9223372036854775808.0), QJsonValue(1e308)}) {
            SCOPED_TRACE(std::string(c.member) + " " + json(QJsonObject{{"id", id}}));
            QStringList moved;
            // The body is made anew for each number. The function ignores the old id, so in a list
            // every entry becomes the bad one.
            const QJsonObject body = withIds(c.body(client, moved), c.member, [&id](const QJsonValue&) { return id; });
            // Counted after the body is made, so a record made for the body cannot be mistaken for
            // one the refused write left.
            const qint64 before = count(c.list);
            const auto res = client.Post(pathOf(c.list), json(QJsonObject{{c.key, body}}), "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 422) << res->body.substr(0, 300);
            // The same phrase is looked for on every member, so that a refusal for another reason,
            // such as a record that does not exist, does not pass.
            EXPECT_TRUE(QString::fromStdString(res->body).contains("is not a valid id")) << res->body.substr(0, 300);
            EXPECT_EQ(count(c.list), before);
        }
    }
}

// Unlike the first test, this one saves both forms in the same sandbox, and turns all the ids of a
// record to text at once.
TEST(SandboxIdsE2E, AContactsAndAProductsIdsAreReadAsTheDocumentsAre)
{
    const SandboxProcess sandbox;
    httplib::Client client = clientWith(sandbox, sandbox.signIn());
    const auto count = [&client](const QString& list) {
        const QJsonObject page = jsonOf(client.Get(pathOf(list)));
        // Some lists give their total as total_data and others as total_count; -1 means neither
        // was there.
        return page.contains("total_data") ? page["total_data"].toInteger() : page["total_count"].toInteger(-1);
    };
    // What a save stores, as its answer says it without the record's own id.
    const auto save = [&client](const QString& list, const QString& key, const QJsonObject& record) {
        // Used for accepted and refused records alike: the caller checks the status, 0 standing
        // for no answer, and uses the text for comparing or as the message of a failure.
        const auto res = client.Post(pathOf(list), json(QJsonObject{{key, record}}), "application/json");
        QJsonObject stored = jsonOf(res)[key].toObject();
        // The second save makes another record with an id of its own, which would make equal
        // contents differ.
        stored.remove("id");
        return std::pair{res ? res->status : 0, withoutTimes(QString::fromStdString(json(stored)))};
    };
    struct Record {
        const char* list;
        const char* key;
        const char* counted;  // the list that counts the records
        QJsonObject body;     // its ids as numbers
        QStringList members;  // its ids
    };
    const Record records[] = {
        {"v1/customers", "customer", "v1/customers",
         {{"display_name", "Toko Baru"}, {"term_id", 3}, {"default_ar_account_id", 3}, {"default_ap_account_id", 5}},
         {"term_id", "default_ar_account_id", "default_ap_account_id"}},
        {"v1/products", "product", "v1/products/minified_data",
         {{"name", "Teh Hijau"}, {"unit_id", 1}, {"is_sold", true}, {"is_bought", true}, {"sell_tax_id", 1}, {"buy_tax_id", 1},
          {"sell_account_id", 6}, {"buy_account_id", 8}, {"track_inventory", "true"}, {"inventory_asset_account_id", 4},
          {"product_category_ids", QJsonArray{1, 2}}},
         {"unit_id", "sell_tax_id", "buy_tax_id", "sell_account_id", "buy_account_id", "inventory_asset_account_id",
          "product_category_ids"}},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.key);
        // Each id as its decimal text stores what the number does.
        const auto number = save(r.list, r.key, r.body);
        // Fatal, because number.second is what the text form is measured against.
        ASSERT_EQ(number.first, 201) << number.second.toStdString();
        QJsonObject text = r.body;
        for (const QString& member : r.members)
            text = withIds(text, member, asText);
        // Saved beside the first record under the same name, so the test also relies on a repeated
        // name being accepted.
        const auto sent = save(r.list, r.key, text);
        EXPECT_EQ(sent.first, 201);
        EXPECT_EQ(sent.second, number.second);
        // Any other value is no id, and nothing of it is stored.
        for (const QString& member : r.members) {
            SCOPED_TRACE(member.toStdString());
            // 2.5 is a number but no whole one, so it must not be cut down to the id 2; likewise
            // true must not be read as 1, nor an object as the id it holds.
            for (const QJsonValue& other : {QJsonValue("abc"), QJsonValue(true), QJsonValue(QJsonObject{{"id", 1}}), QJsonValue(2.5)}) {
                const qint64 before = count(r.counted);
                // Starts from the body with numbers each time, so one member is wrong and the rest
                // are good. For the categories both entries become the bad value.
                const auto refused = save(r.list, r.key, withIds(r.body, member, [&other](const QJsonValue&) { return other; }));
                EXPECT_EQ(refused.first, 422) << refused.second.toStdString();
                EXPECT_EQ(count(r.counted), before);
            }
        }
    }
}

// For each case the refused bodies go first, each with the exact reason expected, and then, where
// the case has a `state`, the unchanged body. All cases share one sandbox, so an accepted write
// stays in place for the cases after it.
TEST(SandboxIdsE2E, EveryIdMemberOfEveryRouteNamesARecordThatExistsAndAListNamesEachOnce)
{
    const SandboxProcess sandbox;
    httplib::Client client = clientWith(sandbox, sandbox.signIn());
    const auto count = [&client](const QString& list) {
        const QJsonObject page = jsonOf(client.Get(pathOf(list)));
        return page.contains("total_data") ? page["total_data"].toInteger() : page["total_count"].toInteger(-1);
    };
    std::vector<Case> cases = idCases();
    // Taken by value because the elements of an initializer list are const; the cases can then be
    // moved out of the copy.
    for (std::vector<Case> more : {recordIdCases(), writeIdCases()}) {
        for (Case& c : more)
            cases.push_back(std::move(c));
    }
    for (const Case& c : cases) {
        QStringList moved;
        // Made once and used for all the writes of the case, so what it names must still be there
        // after each refusal.
        const QJsonObject body = c.body(client, moved);
        const auto naming = [&body, &c](const QJsonValue& id) {
            return withIds(body, c.member, [&id](const QJsonValue&) { return id; });
        };
        // An id that names nothing, one of a record not the written one's own, and (a list) the
        // first one it names twice.
        std::vector<std::pair<QJsonObject, QString>> sent{{naming(999999), c.missing}};
        // 1201 is a real bundle entry, but of another product, and the other foreign id is a
        // record of another payment. The reason must be the same as for an id that does not exist.
        if (c.foreign)
            sent.emplace_back(naming(c.foreign(client)), c.missing);
        // True just for members of the body that are lists. A path with a slash is no key of the
        // body and reads as undefined, so nested members get no such case.
        if (body[c.member].isArray()) {
            const QJsonValue first = body[c.member].toArray().first();
            QJsonObject twice = body;
            // [1, 2] becomes [1, 1]: both ids exist, so the repetition is the one thing wrong.
            twice.insert(c.member, QJsonArray{first, first});
            sent.emplace_back(twice, c.repeated);
        }
        // The route's records, counted, or what the write would change.
        const QString counted = c.counted ? c.counted : c.list;
        // Calls the server each time, so it must be called once before and once after a write.
        const auto state = [&] { return c.state ? c.state(client) : QString::number(count(counted)); };
        const auto send = [&client, &c](const QJsonObject& written) {
            const std::string request = json(QJsonObject{{c.key, written}});
            return QString(c.method) == "PATCH" ? client.Patch(pathOf(c.list), request, "application/json")
                                                : client.Post(pathOf(c.list), request, "application/json");
        };
        for (const auto& [refused, reason] : sent) {
            SCOPED_TRACE(std::string(c.list) + " " + c.member + " " + reason.toStdString());
            // Every row must say its reasons; one with a list but no `repeated` stops here instead
            // of matching an empty text.
            ASSERT_FALSE(reason.isEmpty());
            // Read anew before each write, not once for the case, so each refused body is judged
            // by itself.
            const QString before = state();
            const auto res = send(refused);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 422) << res->body.substr(0, 300);
            // The reason must be one whole entry of the list of messages. Other messages may stand
            // beside it, as a list sent with 999999 twice is both missing and repeated.
            EXPECT_TRUE(jsonOf(res)["error_full_messages"].toArray().contains(reason)) << res->body.substr(0, 300);
            EXPECT_EQ(state(), before);
        }
        // A write of a record that exists (and a sign-up) goes through as its body names what exists.
        SCOPED_TRACE(std::string(c.list) + " " + c.member + " as it is");
        // Shows that the bodies above were refused for the id alone. The settings rows send the
        // same body again, which must also succeed, while one row makes an account, as its address
        // could be in use afterwards. Below 300 covers both an update and a creation.
        if (c.state) {
            const auto res = send(body);
            ASSERT_TRUE(res);
            EXPECT_LT(res->status, 300) << res->body.substr(0, 300);
        }
    }
}

// Does what a settings screen does when nothing was changed: reads a company, sends back the ids
// of its linked records and expects the same ones afterwards. It covers a company just made by a
// sign-up besides the seeded ones.
TEST(SandboxIdsE2E, EveryCompanysSettingsNameRecordsOfItsOwnBooksAndSaveAsTheyAre)
{
    const SandboxProcess sandbox;
    httplib::Client client = clientWith(sandbox, sandbox.signIn());
    const QJsonObject account{{"full_name", "Sari"},
                              {"email", "sari@toko.test"},
                              {"password", "rahasia"},
                              {"company", QJsonObject{{"name", "Toko Sari"}, {"industry", "Service"}, {"language_id", 1}}}};
    const auto made = client.Post(pathOf("internal/users"), json(QJsonObject{{"user", account}}), "application/json");
    ASSERT_TRUE(made && made->status == 201) << (made ? made->body : std::string());
    // The settings screen sends each linked record's id, null for none.
    const auto idOf = [](const QJsonObject& company, const char* linked) {
        // The answer holds a linked record as an object with its id, while the update wants the
        // bare id. A currency {"id": 1} is sent as 1, and a record that is not set as null.
        const QJsonValue record = company[linked];
        return record.isObject() ? record["id"] : QJsonValue(QJsonValue::Null);
    };
    // The first name is the member sent, the second the one in the answer where the linked record
    // is found.
    const char* const linked[][2] = {{"company_currency_id", "currency"},
                                     {"preferred_invoice_term_id", "preferred_invoice_term"},
                                     {"preferred_purchase_term_id", "preferred_purchase_term"},
                                     {"sale_shipping_account_id", "sale_shipping_account"},
                                     {"purchase_shipping_account_id", "purchase_shipping_account"}};
    int companies = 0;
    for (const char* email : {"owner@lekora.test", "sari@toko.test"}) {
        const auto signedIn = client.Post(pathOf("v1/login"), json(QJsonObject{{"email", email}, {"password", "rahasia"}}),
                                          "application/json");
        const QJsonObject user = jsonOf(signedIn)["user"].toObject();
        // Each user reads and writes through the token of their own sign-in, not that of the
        // client above.
        httplib::Client own = clientWith(sandbox, user["token"].toString());
        for (const QJsonValue& value : user["company_lists"].toArray()) {
            const qint64 id = value["id"].toInteger();
            SCOPED_TRACE(std::string(email) + " " + std::to_string(id));
            ++companies;
            const QJsonObject company = jsonOf(own.Get(pathOf(QString("v1/companies/%1").arg(id))))["company"].toObject();
            // Filled just from what was read, so the save should change nothing. The check after
            // it reads null as 0, so a company without a currency or terms fails there; the two
            // shipping accounts may be null.
            QJsonObject update;
            for (const auto& [member, record] : linked)
                update.insert(member, idOf(company, record));
            // Each company names a currency and the terms of its invoices and purchases.
            for (const char* member : {"company_currency_id", "preferred_invoice_term_id", "preferred_purchase_term_id"})
                EXPECT_GT(update[member].toInteger(), 0) << member;
            const auto res = own.Patch(pathOf(QString("v1/companies/%1").arg(id)), json(QJsonObject{{"company", update}}),
                                       "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200) << res->body.substr(0, 300);
            const QJsonObject saved = jsonOf(res)["company"].toObject();
            // Compared with what was read before the save, so a link that was null must still be
            // null.
            for (const auto& [member, record] : linked)
                EXPECT_EQ(idOf(saved, record), idOf(company, record)) << record;
        }
    }
    // A failed sign-in or an empty list of companies would skip the checks in the loop without an
    // error; the total makes sure they ran.
    EXPECT_EQ(companies, 3);
}

// The bundle starts with the entries 1101 and 1102. The list sent names 1102, so that one stays
// and 1101 goes, while null and 0 name no entry and are passed over instead of being refused as
// missing.
TEST(SandboxIdsE2E, ABundleEntryWithoutItsIdIsNoRefusalAndTheNamedOnesStay)
{
    const SandboxProcess sandbox;
    httplib::Client client = clientWith(sandbox, sandbox.signIn());
    const QJsonObject body{{"product_bundles_attributes", QJsonArray{1102, QJsonValue::Null, 0}}};
    const auto res = client.Patch(pathOf("v1/products/11"), json(QJsonObject{{"product", body}}), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body.substr(0, 300);
    // Read back from the server, so the check is on what was stored and not on the answer to the
    // update.
    const QJsonArray entries =
        jsonOf(client.Get(pathOf("v1/products/11")))["product"].toObject()["product_bundles"].toArray();
    // Fatal, because the next line reads the first entry and must not do so on an empty array.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]["id"], QJsonValue(1102));
}
