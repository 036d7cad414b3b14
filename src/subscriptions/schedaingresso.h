#pragma once
#include "archive/print/twocopyprint.h"

// The entry form printed in two copies: its rows take their values from
// the entries window's controls.
namespace schedaingresso {

const twocopy::Form &form();

}  // namespace schedaingresso
