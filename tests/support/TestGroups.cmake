# Read by CTest before it runs anything (see vantel_add_tests): lists one test program's cases and
# declares a CTest entry for each group of at most GROUP cases of one suite. Starting a test program
# costs far more than most cases take (a Qt application and its libraries; under the sanitizers over
# half a second), so one process a case spent most of the suite's time starting up, while one
# process a program would run each program's slow cases one after another on a single core.
#
# Set before this file is included: PROGRAM, WORKING_DIR, LIST_FILE (the declarations, kept until the
# program changes), LABELS, ENVIRONMENT and GROUP; and, when wanted, LAUNCHER (a command that runs
# the program), EXTRA_ARGS (for every entry) and SUFFIX (after every entry's name).

# Those three are taken here and cleared, so that the next program's file starts without them.
set(launcher "")
foreach(word IN LISTS LAUNCHER)
  string(APPEND launcher "[==[${word}]==] ")
endforeach()
set(extra "")
foreach(word IN LISTS EXTRA_ARGS)
  string(APPEND extra " [==[${word}]==]")
endforeach()
set(suffix "${SUFFIX}")
set(launcher_command ${LAUNCHER})
unset(LAUNCHER)
unset(EXTRA_ARGS)
unset(SUFFIX)

if(NOT EXISTS "${PROGRAM}")
  get_filename_component(program_name "${PROGRAM}" NAME)
  add_test("${program_name}_NOT_BUILT${suffix}" "${program_name}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${LIST_FILE}" OR "${PROGRAM}" IS_NEWER_THAN "${LIST_FILE}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND ${launcher_command} "${PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKING_DIR}" TIMEOUT 60
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  get_filename_component(program_name "${PROGRAM}" NAME)
  set(declarations "")
  # Each entry gets the same properties; a program that exits with 77 ran only skipped cases.
  set(properties "WORKING_DIRECTORY [==[${WORKING_DIR}]==] LABELS [==[${LABELS}]==] ENVIRONMENT [==[${ENVIRONMENT}]==] SKIP_RETURN_CODE 77")
  if(NOT status EQUAL 0)
    # The listing itself is the test then: it fails the same way in the run, with its output.
    string(APPEND declarations
           "add_test([==[${program_name} (listing)${suffix}]==] ${launcher}[==[${PROGRAM}]==] --gtest_list_tests)\n"
           "set_tests_properties([==[${program_name} (listing)${suffix}]==] PROPERTIES ${properties})\n")
  else()
    # The listing: "Suite." lines, each followed by its "  Case" lines; parameterised ones carry a
    # trailing "  # GetParam() = ..." comment. Suite and case names are identifiers, "/" aside.
    # The comments go before the text is split into lines, brackets and all.
    string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
    string(REPLACE ";" "," listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    unset(suite)
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        string(MAKE_C_IDENTIFIER "${suite}" key)
        list(APPEND suites "${suite}")
        set(cases_${key} "")
      elseif(line MATCHES "^  ([^ ]+)$" AND DEFINED suite)
        # Disabled cases run only when another case asks for them.
        set(case "${CMAKE_MATCH_1}")
        if(NOT case MATCHES "^DISABLED_")
          list(APPEND cases_${key} "${case}")
        endif()
      endif()
    endforeach()
    foreach(suite IN LISTS suites)
      string(MAKE_C_IDENTIFIER "${suite}" key)
      list(LENGTH cases_${key} count)
      if(count EQUAL 0)
        continue()
      endif()
      math(EXPR groups "(${count} + ${GROUP} - 1) / ${GROUP}")
      if(groups EQUAL 1)
        set(name "${suite}${suffix}")
        string(APPEND declarations
               "add_test([==[${name}]==] ${launcher}[==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==]${extra})\n"
               "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
        continue()
      endif()
      # Cases of a large suite go round-robin into its groups, so that neighbours, often of one
      # kind and cost, are spread.
      math(EXPR last "${groups} - 1")
      foreach(group RANGE ${last})
        set(filter_${group} "")
      endforeach()
      set(index 0)
      foreach(case IN LISTS cases_${key})
        math(EXPR group "${index} % ${groups}")
        if(filter_${group} STREQUAL "")
          set(filter_${group} "${suite}.${case}")
        else()
          string(APPEND filter_${group} ":${suite}.${case}")
        endif()
        math(EXPR index "${index} + 1")
      endforeach()
      foreach(group RANGE ${last})
        math(EXPR number "${group} + 1")
        set(name "${suite} [${number}/${groups}]${suffix}")
        string(APPEND declarations
               "add_test([==[${name}]==] ${launcher}[==[${PROGRAM}]==] [==[--gtest_filter=${filter_${group}}]==]${extra})\n"
               "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
      endforeach()
    endforeach()
  endif()
  file(WRITE "${LIST_FILE}" "${declarations}")
endif()
include("${LIST_FILE}")
