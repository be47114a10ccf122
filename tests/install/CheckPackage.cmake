# Makes the Debian package into STAGE and checks what it depends on (the libraries found by
# dpkg-shlibdeps and what the program needs without linking it, the emoji font among them), what it
# holds, how it describes itself and that lintian finds no error in it.

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B ${STAGE}
                     -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${said}")
endif()
file(GLOB packages ${STAGE}/vantel_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${STAGE}, found: ${packages}\n${said}")
endif()
execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb could not read ${packages}")
endif()
foreach(expected fonts-noto-color-emoji fonts-noto-cjk qt6-qpa-plugins polkitd libqt6widgets6 libpulse0)
  if(NOT depends MATCHES "(^|[ ,])${expected}([ ,(]|$)")
    message(FATAL_ERROR "the package does not depend on ${expected}: ${depends}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE contents)
foreach(expected ./usr/bin/vantel ./usr/lib/vantel/libvantel-sound.so ./usr/share/polkit-1/actions/com.tesk.Vantel.policy
                 ./usr/share/applications/vantel.desktop ./usr/share/metainfo/com.tesk.Vantel.metainfo.xml
                 ./usr/share/icons/hicolor/scalable/apps/vantel.svg ./usr/share/icons/hicolor/48x48/apps/vantel.png
                 ./usr/share/man/man1/vantel.1.gz ./usr/share/doc/vantel/copyright ./usr/share/doc/vantel/changelog.gz)
  if(NOT contents MATCHES "${expected}")
    message(FATAL_ERROR "not in the package: ${expected}\n${contents}")
  endif()
endforeach()

# A summary and, under it, a description of its own.
execute_process(COMMAND dpkg-deb -f ${packages} Description OUTPUT_VARIABLE description)
string(REGEX MATCHALL "\n [^\n]" longer "${description}")
list(LENGTH longer lines)
if(lines LESS 3)
  message(FATAL_ERROR "the package describes itself in a line:\n${description}")
endif()

# Debian's own checks find no error in it (its warnings are no failure).
execute_process(COMMAND lintian --tag-display-limit 0 ${packages}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE complaints)
if(NOT failed EQUAL 0 OR said MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian finds errors (${failed}):\n${said}${complaints}")
endif()
file(REMOVE_RECURSE ${STAGE})
