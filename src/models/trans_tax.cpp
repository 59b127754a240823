/*
 * Builds taxes from the service's JSON and holds the arithmetic and text rules that go with them.
 * The JSON overloads wrap their input in a RecordReading::Node and share one reader. That reader
 * and the array reader call each other, so a tax group comes out as a tree through its children.
 */
#include "models/trans_tax.h"

#include "models/json_node.h"
#include "utils/amount_format.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

double TransTax::baseAfterDiscount(double base, double share)
{
    const double after = base - share;
    // For a base of 100, a share of 30 leaves 70 and a share of 120 leaves 0 rather than -20. A
    // base of -50 with a share of 10 gives -60, since the floor applies only to a base of 0 or
    // more.
    return after < 0 && base >= 0 ? 0.0 : after;
}

std::shared_ptr<TransTax> TransTax::initWithDictionary(const QJsonObject& dictionary)
{
    return initWithDictionary(RecordReading::Node(dictionary));
}

std::shared_ptr<TransTax> TransTax::initWithDictionary(const RecordReading::Node& dictionary)
{
    static const RecordReading::KeyTable taxKeys{"id",         "name",     "rate",    "tax_amount",
                                                 "tax_amount_currency_format", "compound", "children"};
    const RecordReading::Members fields(taxKeys, dictionary);
    auto tax = std::make_shared<TransTax>();
    tax->ID = fields.integer(QStringLiteral("id"));
    tax->name = fields.text(QStringLiteral("name"));
    tax->rate = fields.real(QStringLiteral("rate"));
    tax->rateStr = NSStringExt::formatDoubleToString(tax->rate, 2);
    tax->amount = fields.real(QStringLiteral("tax_amount"));
    tax->amountStr = fields.text(QStringLiteral("tax_amount_currency_format"));
    tax->isCompound = fields.truth(QStringLiteral("compound"));
    tax->children = initWithArray(fields.array(QStringLiteral("children")));
    return tax;
}

QList<std::shared_ptr<TransTax>> TransTax::initWithArray(const QJsonValue& array)
{
    return initWithArray(RecordReading::Node(array));
}

QList<std::shared_ptr<TransTax>> TransTax::initWithArray(const RecordReading::Node& array)
{
    QList<std::shared_ptr<TransTax>> taxes;
    taxes.reserve(array.size());
    array.forEach([&taxes](const RecordReading::Node& element) {
        // An element that isn't an object still adds a tax, read from an empty object (ID 0), so
        // the list keeps the length and positions of the array.
        taxes.append(initWithDictionary(element.isObject() ? element : RecordReading::Node(QJsonObject())));
    });
    return taxes;
}

std::shared_ptr<TransTax> TransTax::initEmptyTax()
{
    auto tax = std::make_shared<TransTax>();
    tax->ID = -1;
    tax->rate = 0.0;
    tax->name = QStringLiteral("None");
    return tax;
}

QString TransTax::formattedAmount() const
{
    if (!amountStr.isEmpty())
        return amountStr;
    return NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amount);
}

std::shared_ptr<TransTax> TransTax::copy() const
{
    return std::make_shared<TransTax>(*this);
}
