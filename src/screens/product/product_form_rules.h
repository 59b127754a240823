#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Account;
class Product;
class TransTax;
struct PickerItem;

// What the product forms show of a product and how they fill its gaps: the texts of the account,
// tax and category rows, a typed price read back, the company's defaults and the placeholders
// that stand in when those cannot be loaded.
namespace ProductFormRules {

// The account's "(number) name" (the plain name of a placeholder); "" for none.
QString accountName(const std::shared_ptr<Account>& account);
// The tax's name; the text of "ProductCreate-SelectTax" for none or a nameless one.
QString taxName(const std::shared_ptr<TransTax>& tax);
// "Common-SelectedMultiple" with the number of the product's categories (0 without a list).
QString categoriesText(const Product& product);
// A price typed in the app's number format: grouping dots dropped, "," as the decimal mark; 0
// when unreadable.
double priceOf(const QString& text);

// The company's defaults fill what the product lacks: the unit when it has none, and the account
// of every side that is switched off or has no account yet.
void applyDefaults(Product& product, const Product& defaults);
// Placeholders named "Select ..." for every account and the unit the product still lacks.
void applyPlaceholders(Product& product);

// Stores a picker's choice by the picker's tag (the row tags of ProductFormModel: the three
// accounts, the unit and the two taxes, each filling its own record); a choice of the wrong kind, a unit without an
// identifier or name, and any other tag store nothing.
void applyPick(Product& product, qint64 tag, const PickerItem& resource);

}  // namespace ProductFormRules
