#pragma once
#include "archive/lists/resultlistdialog.h"

// What the price-list search and the under-stock list share: the file, the
// line of a card and the sorted list over "Magazzino.vlm".
namespace pricelists {

// Description 35, kind 25, price 10, stock 12, then the notes.
const resultlist::LineFormat &line();

// The under-stock rule on a stored card (stockrules.h).
bool underStock(const rec::View &card);

// A sorted list of the price-list file; the caller adds names, titles, its
// rule and its recall.
ResultListDialog::Config config();

}  // namespace pricelists
