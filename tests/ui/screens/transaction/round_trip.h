#pragma once

// What the edit round trips share: a stored document with a distinct value in every field the
// entry forms show goes through its converter into the form that edits it, the form saves at
// once, and the body it would send is read back field by field from a table of the fields the
// form shows, each with where the body holds it and the value the stored document's own gives
// there. A field a converter dropped would be saved over with an empty one.
#include "fake_create_form_view_model.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "support/records.h"
#include "support/screen_test.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace roundtrip {

struct Field {
    const char* row;   // the row of the form that shows it
    const char* path;  // where the body holds it: keys and line indexes ("lines/0/credit")
    QJsonValue expected;
};
using Fields = QList<Field>;

// The value at `path` in `body`; undefined when there is none.
inline QJsonValue valueAt(const QJsonValue& body, const QString& path)
{
    QJsonValue at = body;
    for (const QString& step : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        if (isIndex && at.isArray())
            at = at.toArray().at(index);
        else if (at.isObject())
            at = at.toObject().value(step);
        else
            return QJsonValue(QJsonValue::Undefined);
    }
    return at;
}

inline QString jsonText(const QJsonValue& value)
{
    if (value.isUndefined())
        return QStringLiteral("(none)");
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

// Each field of the table arrives in the body as the stored document gave it.
inline void expectFields(const QJsonObject& body, const Fields& fields)
{
    for (const Field& field : fields)
        EXPECT_EQ(jsonText(valueAt(body, QString::fromLatin1(field.path))), jsonText(field.expected))
            << "row \"" << field.row << "\" at " << field.path << " of\n"
            << QJsonDocument(body).toJson().toStdString();
}

// A day at half past ten, as a stored document's dates are read.
inline QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(10, 30));
}

// The identifier of the stored document every round trip edits.
inline constexpr qint64 kStoredID = 5101;

// A stored document of `type` with a distinct value in every field an entry form shows: one
// product line (an account line for `accountLines`), a contact with its addresses, dates and a
// term, shipping, a percent discount, a deposit, accounts to pay from and into, a payment method,
// a percent withholding, texts, a tag, an attachment and a warehouse.
inline std::shared_ptr<TransInvoice> storedDocument(qint64 type, bool accountLines = false)
{
    auto d = std::make_shared<TransInvoice>();
    d->type = type;
    d->ID = kStoredID;
    d->token = "stored-token-5101";
    d->transactionNo = "DOC/05101";
    d->status = TransactionStatusPartial;
    d->personID = 5102;
    d->personName = "PT Maju";
    d->billingAddress = "Jl. Tagihan 1";
    d->email = "tagihan@maju.id";
    d->shippingAddress = "Jl. Gudang 2";
    d->transactionDate = day(2025, 4, 3);
    d->dueDate = day(2025, 5, 3);
    d->term = std::make_shared<Term>();
    d->term->ID = 5103;
    d->term->name = "Net 30";
    d->term->longetivity = 30;
    d->isShipped = true;
    d->shippingVia = "JNE";
    d->shippingTrackNo = "RESI-5104";
    d->shippingFee = 15000;
    d->shippingDate = day(2025, 4, 5);
    d->discountType = DiscountTypePercent;
    d->discountUnit = 7;
    d->discount = 13650;
    d->isTaxAfterDiscount = true;
    d->deposit = 20000;
    d->depositAccount = testsupport::account(5105, "Bank BCA");
    d->refundFromAccount = testsupport::account(5115, "Kas Besar");
    d->payFromAccount = testsupport::account(5116, "Kas Kecil");
    d->paymentMethodID = 5117;
    d->paymentMethod = "Transfer Bank";
    d->isPayable = true;
    d->withholdingAccountID = 5106;
    d->withholdingAccount = "PPh 23";
    d->withholdingType = WithholdingTypePercent;
    d->withholdingUnit = 2;
    d->withholding = 3900;
    d->customerRefNumber = "PO-5107";
    d->message = "Terima kasih banyak";
    d->memo = "Catatan dokumen";
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = qint64(5108);
    d->tagList = {tag};
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = 5109;
    d->attachments = {attachment};
    d->warehouse = std::make_shared<Warehouse>();
    d->warehouse->ID = qint64(5110);
    d->warehouse->name = "Gudang Utama";
    d->amountReceived = 30000;
    d->balanceDue = 98000;
    d->isUseTaxInclusive = true;
    auto line = accountLines ? testsupport::accountLine(185250, testsupport::tax(5111, "PPN", 11))
                             : testsupport::productLine(3, 65000, 5, testsupport::tax(5111, "PPN", 11), 185250);
    line->ID = 5112;
    line->itemID = 5113;
    line->desc = "Kopi Arabika";
    line->rate = accountLines ? 1 : 65000;  // an account line's stored rate is not the amount the form edits
    line->unit = std::make_shared<Unit>();
    line->unit->ID = 5114;
    line->remainingQTY = 3;  // nothing of it delivered or invoiced yet
    line->remainingQTYString = "3";
    d->items = {line};
    return d;
}

// The rows every entry form shows of the stored document (the bank transfer has no contact).
inline const Fields kEveryForm{{"number", "transaction_no", "DOC/05101"},
                               {"date", "transaction_date", "03/04/2025"},
                               {"memo", "memo", "Catatan dokumen"},
                               {"tags", "tag_ids", QJsonArray{5108}},
                               {"attachments", "included_attachment_ids", QJsonArray{-1, 5109}},
                               {"the document's token", "token", "stored-token-5101"}};
inline const Fields kContact{{"contact", "person_id", 5102}};
inline const Fields kWithholding{{"withholding account", "witholding_account_id", "5106"},
                                 {"withholding kind", "witholding_type", "percent"},
                                 {"withholding as entered", "witholding_value", 2}};

// The rows the sales and purchase forms show of the stored document, but the line's price (which
// a tax-inclusive document shows with its tax in one of them).
inline const Fields kSaleOrPurchase =
    kEveryForm + kContact +
    Fields{{"contact's address", "address", "Jl. Tagihan 1"},
           {"contact's e-mail", "email", "tagihan@maju.id"},
           {"due date", "due_date", "03/05/2025"},
           {"term", "term_id", 5103},
           {"warehouse", "warehouse_id", 5110},
           {"line: its identifier", "transaction_lines_attributes/0/id", 5112},
           {"line: product", "transaction_lines_attributes/0/product_id", 5113},
           {"line: description", "transaction_lines_attributes/0/description", "Kopi Arabika"},
           {"line: quantity", "transaction_lines_attributes/0/quantity", 3},
           {"line: discount", "transaction_lines_attributes/0/discount", 5},
           {"line: unit", "transaction_lines_attributes/0/unit_id", 5114},
           {"line: tax", "transaction_lines_attributes/0/line_tax_id", 5111},
           {"tax after discount", "tax_after_discount", true},
           {"shipped", "is_shipped", true},
           {"shipping address", "shipping_address", "Jl. Gudang 2"},
           {"ship via", "ship_via", "JNE"},
           {"shipping date", "shipping_date", "05/04/2025"},
           {"tracking number", "tracking_no", "RESI-5104"},
           {"shipping fee", "shipping_price", 15000},
           {"reference", "reference_no", "PO-5107"},
           {"message", "message", "Terima kasih banyak"}};

// A form opened on a draft over a plain screen, with its requests held by a fake: it saves at once
// and the save is answered for the test to read.
class RoundTripTest : public testsupport::ScreenTest {
protected:
    using Save = formtest::FakeCreateFormViewModel::Save;

    // Opens `Form` (its draft handed in by `hand`), saves at once and answers what it would send;
    // `look` sees the form as it opened, before the save.
    template <class Form, class Hand, class Look = void (*)(Form*)>
    Save saveThrough(Hand hand, Look look = [](Form*) {})
    {
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new Form;
        auto requests = std::make_unique<formtest::FakeCreateFormViewModel>();
        formtest::FakeCreateFormViewModel* fake = requests.get();
        form->setViewModel(std::move(requests));
        hand(form);
        navigationController()->pushViewController(form, false);
        processEvents();
        answerLookUps(*fake);
        look(form);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        processEvents();
        // A new document may ask how to create it first: each way saves it.
        if (auto* sheet = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
            sheet && fake->saves.isEmpty() && !sheet->buttons().isEmpty()) {
            QTest::mouseClick(sheet->buttons().first(), Qt::LeftButton);
            advance(platform::ui::Window::kTransitionMs);
        }
        EXPECT_EQ(fake->saves.size(), 1);
        Save save = fake->saves.value(0);
        close();
        return save;
    }
    // Answers the form's look-ups (default accounts, terms, payment methods, stock) with nothing
    // more than the document already holds, until it asks no more.
    void answerLookUps(const formtest::FakeCreateFormViewModel& fake)
    {
        while (!fake.accounts.isEmpty() || !fake.terms.isEmpty() || !fake.paymentMethods.isEmpty() ||
               !fake.stocks.isEmpty()) {
            if (!fake.accounts.isEmpty())
                fake.accounts.takeFirst().completion({}, std::nullopt);
            else if (!fake.terms.isEmpty())
                fake.terms.takeFirst().completion({}, std::nullopt);
            else if (!fake.paymentMethods.isEmpty())
                fake.paymentMethods.takeFirst().completion({}, std::nullopt);
            else
                fake.stocks.takeFirst().completion({}, std::nullopt);
            processEvents();
        }
    }
    // The draft of the save of `draft` from `Form` (handed in by `hand`), which edits the stored
    // document; null when nothing was saved.
    template <class Form, class Draft, class Hand>
    std::shared_ptr<Draft> editedDraft(const std::shared_ptr<Draft>& draft, Hand hand)
    {
        const Save save = saveThrough<Form>([&](Form* form) { hand(form, draft); });
        if (!save.draft) {
            ADD_FAILURE() << "nothing saved";
            return nullptr;
        }
        EXPECT_TRUE(save.edit);
        EXPECT_EQ(save.draft->ID, kStoredID) << "the stored document is the one edited";
        return std::static_pointer_cast<Draft>(save.draft);
    }
};

}  // namespace roundtrip
