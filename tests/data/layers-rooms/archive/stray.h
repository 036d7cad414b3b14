#pragma once
// Directly in the archive, in no room: the fault.
