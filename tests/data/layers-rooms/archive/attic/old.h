#pragma once
// A sub-folder of the archive that is no room: the fault.
