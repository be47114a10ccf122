# Phrases, languages, translations, line sources, formatting and the phrase deck's look-ups.
target_sources(vantel_core PRIVATE
  text/BuiltInPools.cpp
  text/Fmt.h text/Fmt.cpp
  text/Icu.h text/Icu.cpp
  text/InterfaceText.h text/InterfaceText.cpp
  text/Language.h text/Language.cpp
  text/Lines.h text/Lines.cpp
  text/LineTable.h
  text/Phrase.h text/Phrase.cpp
  text/PlainOrder.h text/PlainOrder.cpp
  text/Plural.h text/Plural.cpp
  text/Rendering.h text/Rendering.cpp
  text/Translations.h text/Translations.cpp
  text/Words.h text/Words.cpp
  text/WordsMerge.cpp
  text/WordsRecords.cpp
)
# The build a dealt deck belongs to: a deck of another build is stale and dealt anew.
set(VANTEL_BUILD "${PROJECT_VERSION}" CACHE STRING "The build string the phrase deck is dealt for")
set_source_files_properties(text/WordsMerge.cpp PROPERTIES COMPILE_DEFINITIONS "VANTEL_BUILD=\"${VANTEL_BUILD}\"")

# The translation tables go beside the program ("Strings" next to it), where Translations looks
# first, and to share/vantel/Strings when installed. English's table holds only its counted texts.
set(VANTEL_STRINGS_LANGUAGES en id de es fr it pt tr ru ar hi bn ja ko zh zh-Hant)
foreach(language ${VANTEL_STRINGS_LANGUAGES})
  set(table ${PROJECT_SOURCE_DIR}/resources/Strings/${language}.json)
  if(EXISTS ${table})
    configure_file(${table} ${CMAKE_CURRENT_BINARY_DIR}/Strings/${language}.json COPYONLY)
    install(FILES ${table} DESTINATION share/vantel/Strings)
  endif()
endforeach()
