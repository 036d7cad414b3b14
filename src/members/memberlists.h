#pragma once
#include "archive/lists/resultlistdialog.h"

class ArchiveWindow;

// What the two member lists share (the member search and picker, the
// cards to renew): the members file, the line of a member and the
// cancelled-card rule, and the members window's buttons that open them.
namespace memberlists {

// Name 30, card number 20, expiry 10, preferred contact 12, then the note.
const resultlist::LineFormat &memberLine();
// The card is not cancelled: the flag reads "No".
bool isActive(const rec::View &member);

// A sorted list of the members file with the member line. The caller adds
// names, titles, its rule and its recall.
ResultListDialog::Config config();

}  // namespace memberlists
