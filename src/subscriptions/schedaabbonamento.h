#pragma once
#include "archive/print/twocopyprint.h"

// The subscription form printed in two copies: its rows take their values
// from the subscriptions window's controls.
namespace schedaabbonamento {

const twocopy::Form &form();

}  // namespace schedaabbonamento
