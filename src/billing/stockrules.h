#pragma once
#include <QString>

#include <optional>
#include <string_view>

// The number rules of the price list, with no widgets: how its amount and
// quantity fields are normalised, the stock value (cost x stock), the stock
// dialog's addition and subtraction, and which cards are under stock.
namespace stock {

// Widths of the numeric fields of a price-list card.
inline constexpr int kPriceWidth = 10;
inline constexpr int kAmountWidth = 15;    // cost and value
inline constexpr int kQuantityWidth = 15;  // stock and warning level

// An amount as stored: empty is "0,00"; otherwise the value rounded to four
// decimals and completed ("5," is "5,00", ",5" is "0,50"). Nullopt when the
// text is not a number.
std::optional<QString> amount(const QString &text);
// A quantity as stored: empty is "0"; a whole number (negative ones too) is
// kept as typed, trimmed; any other number is rounded to a whole one.
// Nullopt when the text is not a number.
std::optional<QString> quantity(const QString &text);

// Leaving an amount or quantity box: as above, with an unreadable text
// becoming "0,00" or "0". A result longer than the box's `width` leaves the
// text as typed, so the save can say why it cannot store it.
QString amountOnExit(const QString &text, int width);
QString quantityOnExit(const QString &text, int width);

// A whole number read from a quantity text (rounded when it has decimals).
std::optional<qint64> wholeNumber(const QString &text);

// Cost x stock, rounded to two decimals and completed; an empty cost counts
// as "0,00", an empty stock as "0". Nullopt when either is not a number.
std::optional<QString> value(const QString &cost, const QString &stock);

// The stock dialog: stock plus or minus the quantity.
enum class Change { Add, Subtract };
struct ChangeResult {
    enum Outcome {
        Done,        // total holds the new stock
        Unreadable,  // stock or quantity is not a number
        TooLong,     // the new stock does not fit in the stock field
    } outcome = Done;
    QString total;
};
ChangeResult change(const QString &stock, const QString &quantity, Change how);

// A card is under stock when its stock is at or below its warning level,
// both read as numbers; a card whose numbers cannot be read is not.
bool underStock(const QString &stock, const QString &warning);
// The stored text of a whole number ("-8", "12"), read straight from its
// bytes; nullopt for anything else (decimals, blanks inside, over 18
// digits), which the lists then read through underStock().
std::optional<qint64> storedWhole(std::string_view text);

}  // namespace stock
