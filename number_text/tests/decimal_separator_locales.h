#pragma once

#include "support/needs_locales.h"

// The tests of the user's decimal separator, under locales with a point, a
// comma and U+066B; decimal_separator_test_posix.cpp needs all of them.
class DecimalSeparatorTest : public NeedsLocales {
protected:
    DecimalSeparatorTest()
        : NeedsLocales(
              {"C", "POSIX", "C.UTF-8", "en_US.UTF-8", "fr_CH.UTF-8", "en_ZA.UTF-8", "de_DE.UTF-8", "ps_AF.UTF-8"})
    {}
};
