# The Windows rules of the user's language: the first of the user's
# languages, as Qt reads them, that the program has a translation for. Under
# Wine these are LANG's, which Qt on Windows puts first, then Windows's
# display language, which Wine takes from LC_MESSAGES, else LANG, at the
# start. So each case is a process of its own, started by CTest under its
# variables, alone (--locale in scripts/lib/wine-run.sh).
add_executable(print_user_language print_user_language.cpp)
target_link_libraries(print_user_language PRIVATE trisecant::languages trisecant::vcl trisecant::translations)

# user_language_case(NAME CODE VARIABLE=set:VALUE|VARIABLE=unset:...)
function(user_language_case name code)
  windows_start_case(Translations.Windows${name} print_user_language window "language '${code}'"
                     LC_ALL=unset: LANGUAGE=unset: ${ARGN})
endfunction()

user_language_case(GermanLang de LANG=set:de_DE.UTF-8 LC_MESSAGES=unset:)
user_language_case(FrenchLang fr LANG=set:fr_FR.UTF-8 LC_MESSAGES=unset:)
user_language_case(LangWithoutATranslationThenTheDisplayLanguage es LANG=set:ps_AF.UTF-8 LC_MESSAGES=set:es_ES.UTF-8)
user_language_case(EnglishLangEndsTheSearch "" LANG=set:en_US.UTF-8 LC_MESSAGES=set:de_DE.UTF-8)
user_language_case(NoTranslationAtAll "" LANG=set:ps_AF.UTF-8 LC_MESSAGES=unset:)
