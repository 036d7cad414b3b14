/*
 * Forwards TMisc::Open to opener::launch, so a replaced launcher applies here too.
 */
#include "misc.h"

#include "platform/opener.h"

void TMisc::Open(const QString &target) { opener::launch(target); }
