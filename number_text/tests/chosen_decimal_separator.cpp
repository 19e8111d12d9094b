/*
 * Holds one process-wide separator for DecimalSeparator to return; scopes must end in reverse
 * order, each restoring its predecessor's.
 */
#include "chosen_decimal_separator.h"

#include <utility>

#include "number_text/decimal_separator.h"

namespace {

std::string chosen = ".";

}  // namespace

std::string DecimalSeparator() { return chosen; }

ChosenSeparator::ChosenSeparator(std::string separator) : previous_(std::exchange(chosen, std::move(separator))) {}

ChosenSeparator::~ChosenSeparator() { chosen = previous_; }
