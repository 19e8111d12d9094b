# The Windows rules of DecimalSeparator: the separator of the user locale,
# which a process keeps from its start and which Wine maps from LC_ALL, else
# LANG, never LC_NUMERIC. So each case is a process of its own, started by
# CTest under its variables. Windows's tables differ from glibc's: fr_CH
# and en_ZA have a comma there.
add_executable(print_decimal_separator print_decimal_separator.cpp)
target_link_libraries(print_decimal_separator PRIVATE trisecant::number_text)

# decimal_separator_case(NAME SEPARATOR VARIABLE=set:VALUE|VARIABLE=unset:...)
function(decimal_separator_case name separator)
  windows_start_case(DecimalSeparator.Windows${name} print_decimal_separator unit
                     "decimal separator '[${separator}]'" ${ARGN})
endfunction()

decimal_separator_case(GermanLcAll "," LC_ALL=set:de_DE.UTF-8 LANG=set:C)
decimal_separator_case(LcAllBeforeLang "." LC_ALL=set:C LANG=set:de_DE.UTF-8)
decimal_separator_case(LangWithoutLcAll "," LC_ALL=unset: LANG=set:de_DE.UTF-8)
decimal_separator_case(LcNumericIsIgnored "." LC_ALL=unset: LC_NUMERIC=set:de_DE.UTF-8 LANG=set:C)
decimal_separator_case(SwissFrenchHasAComma "," LC_ALL=set:fr_CH.UTF-8)
decimal_separator_case(SouthAfricanEnglishHasAComma "," LC_ALL=set:en_ZA.UTF-8)
decimal_separator_case(AmericanEnglishHasAPoint "." LC_ALL=set:en_US.UTF-8)
decimal_separator_case(TheCLocaleHasAPoint "." LC_ALL=set:C.UTF-8)
decimal_separator_case(AnUnknownLocaleIsAmericanEnglish "." LC_ALL=set:xx_YY.UTF-8 LANG=set:de_DE.UTF-8)
decimal_separator_case(NothingSetIsAmericanEnglish "." LC_ALL=unset: LC_NUMERIC=unset: LANG=unset:)
