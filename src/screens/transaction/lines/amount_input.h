#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

// The typing rules of the amount, price, quantity and discount fields of the line editors and
// amount sheets: only "0123456789," may be inserted (deletions always pass), the text is
// regrouped with "." between thousands and "," before at most 6 decimals after every change,
// and it is read back with the decimals as typed.
namespace AmountInput {

inline constexpr int kDecimalLength = 6;
inline const QString kPrefix = QStringLiteral("Rp. ");

// Whether inserting `replacement` over `length` characters at `location` of `current` may
// happen: a deletion always; otherwise only digits and ",", a range inside the text, and a
// result of at most `maxLength` characters (no limit when negative).
bool acceptsChange(const QString& current, int location, int length, const QString& replacement, int maxLength);
// The text without every "Rp. " and every ".".
QString stripped(const QString& text);
// The typed text regrouped, without a prefix ("" reads as 0).
QString regrouped(const QString& text);
// The typed text regrouped with the "Rp. " prefix.
QString regroupedWithPrefix(const QString& text);
// The typed text regrouped with a maximum (a value above it shows the maximum).
QString regroupedWithMaximum(const QString& text, double maxValue);
// The number of a typed text (prefix and groups removed), with every decimal typed; 0 when the
// text is no number.
double read(const QString& text);
// A number written for a field: groups, at most `fractionDigits` decimals, no trailing zeros.
QString editText(double number, int fractionDigits = kDecimalLength);

}  // namespace AmountInput

// A line edit that asks before every insertion whether it may happen (typing and pasting go
// through `shouldChange` with the range they replace); deletions always pass. Accepted edits
// end in QLineEdit::textEdited as usual.
class AmountTextField : public QLineEdit {
    Q_OBJECT
public:
    using ShouldChange = std::function<bool(int location, int length, const QString& replacement)>;

    explicit AmountTextField(QWidget* parent = nullptr);

    void setShouldChange(ShouldChange shouldChange) { shouldChange_ = std::move(shouldChange); }
    // Inserts `replacement` over the selection (or at the cursor) as typing or pasting would.
    void insertReplacement(const QString& replacement);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool allows(const QString& replacement) const;

    ShouldChange shouldChange_;
};
