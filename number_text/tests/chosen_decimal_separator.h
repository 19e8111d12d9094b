#pragma once

#include <string>

// The number texts' test build takes its decimal separator from here, in
// place of the user's locale (chosen_decimal_separator.cpp defines
// DecimalSeparator), so that every notation can be tried in one process on
// every system: a Windows process cannot change its locale. "." unless a
// scope chooses another; the locale's own separator is tested apart.
class ChosenSeparator {
public:
    explicit ChosenSeparator(std::string separator);
    ~ChosenSeparator();
    ChosenSeparator(const ChosenSeparator&) = delete;
    ChosenSeparator& operator=(const ChosenSeparator&) = delete;

private:
    std::string previous_;
};
