# What the desktop knows the app by, and what a package carries beside the program: the desktop
# entry, the AppStream metainfo and the app's icon in the hicolor theme, made at build time by
# make_desktop_files (MakeDesktopFiles.cpp in this folder) from the templates here, the translation
# tables and the app's own drawing; the manual page and the package's copyright and changelog.
set(VANTEL_HOMEPAGE "https://vantel.invalid" CACHE STRING
    "The project's web address, named in the AppStream metainfo; its screenshot is /screenshots/dashboard.png there")
set(desktop_here ${PROJECT_SOURCE_DIR}/resources/desktop)
set(desktop_out ${PROJECT_BINARY_DIR}/desktop)

add_executable(make_desktop_files ${desktop_here}/MakeDesktopFiles.cpp)
target_link_libraries(make_desktop_files PRIVATE vantel_ui)
vantel_warnings(make_desktop_files)

configure_file(${desktop_here}/com.tesk.Vantel.metainfo.xml.in ${desktop_out}/in/com.tesk.Vantel.metainfo.xml.in @ONLY)
set(desktop_icon_sizes 16 22 24 32 48 64 128 256 512)
set(desktop_made ${desktop_out}/vantel.desktop ${desktop_out}/com.tesk.Vantel.metainfo.xml
                 ${desktop_out}/icons/hicolor/scalable/apps/vantel.svg)
foreach(size ${desktop_icon_sizes})
  list(APPEND desktop_made ${desktop_out}/icons/hicolor/${size}x${size}/apps/vantel.png)
endforeach()
set(desktop_tables)
foreach(language ${VANTEL_STRINGS_LANGUAGES})
  list(APPEND desktop_tables ${PROJECT_SOURCE_DIR}/resources/Strings/${language}.json)
endforeach()
# A sanitizer build's leak check would fail the build over what Qt keeps until exit.
add_custom_command(OUTPUT ${desktop_made}
                   COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                           $<TARGET_FILE:make_desktop_files> ${PROJECT_SOURCE_DIR}/resources/Strings
                           ${desktop_here}/vantel.desktop.in ${desktop_out}/in/com.tesk.Vantel.metainfo.xml.in
                           ${desktop_out}
                   DEPENDS make_desktop_files ${desktop_here}/vantel.desktop.in
                           ${desktop_out}/in/com.tesk.Vantel.metainfo.xml.in ${desktop_tables}
                   COMMENT "Making the desktop entry, the metainfo and the icons" VERBATIM)

# The copyright file names the licences of the fonts and icons built into the program, each licence
# in full (from the texts beside them), as a paragraph of the machine-readable format: every line
# indented, an empty one written as " .".
function(desktop_licence_text file from to out)
  file(READ ${PROJECT_SOURCE_DIR}/resources/${file} text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/${file})
  string(FIND "${text}" "${from}" begin)
  if(to STREQUAL "")
    string(SUBSTRING "${text}" ${begin} -1 text)
  else()
    string(FIND "${text}" "${to}" end)
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${text}" ${begin} ${length} text)
  endif()
  string(STRIP "${text}" text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
desktop_licence_text(fonts/OFL-Nunito.txt "PREAMBLE" "" desktop_ofl)
desktop_licence_text(icons/LICENSE-lucide.txt "Permission to use" "---" desktop_isc)
desktop_licence_text(icons/LICENSE-lucide.txt "Permission is hereby granted" "" desktop_mit)
configure_file(${desktop_here}/copyright.in ${desktop_out}/copyright @ONLY)

# Debian wants the manual page and the changelog compressed, and without a time stamp inside.
string(TIMESTAMP desktop_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${desktop_here}/changelog.in ${desktop_out}/in/changelog @ONLY)
foreach(pair "${desktop_here}/vantel.1|vantel.1.gz" "${desktop_out}/in/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${desktop_out}/${to}
                     COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${from} ${desktop_out}/${to}
                     DEPENDS ${from} VERBATIM)
  list(APPEND desktop_made ${desktop_out}/${to})
endforeach()
add_custom_target(vantel_desktop_files ALL DEPENDS ${desktop_made})

install(FILES ${desktop_out}/vantel.desktop DESTINATION share/applications)
install(FILES ${desktop_out}/com.tesk.Vantel.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${desktop_out}/icons/hicolor DESTINATION share/icons)
install(FILES ${desktop_out}/vantel.1.gz DESTINATION share/man/man1)
install(FILES ${desktop_out}/copyright ${desktop_out}/changelog.gz DESTINATION share/doc/vantel)
