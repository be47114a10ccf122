# AUTOMOC compiles the moc output of all of a target's headers as one file (mocs_compilation.cpp):
# for the libraries, dozens of headers' worth in one object, and none of the target's objects starts
# before every header is mocced. Here each header that declares a QObject, gadget or namespace is
# mocced on its own, and its output placed right after its own source file, so that a unity batch
# compiles the two together and parses the header once.
#
# The headers are chosen when the build is configured. One that gains Q_OBJECT later is still
# mocced by AUTOMOC until the next configure; one that loses it gives an empty moc file. Both build.
# The output is named <header>_moc.cpp, not moc_<header>.cpp: AUTOMOC reads the unity batches, and
# takes an include of moc_<name>.cpp for a request to moc <name>.h itself.
function(vantel_moc_beside_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(includes "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>>")
  set(defines "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>>")
  set(mocced)
  foreach(source ${sources})
    if(source MATCHES "\\.h$" AND NOT source MATCHES "^\\$<")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      file(STRINGS ${path} meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
      if(meta)
        file(RELATIVE_PATH relative ${source_dir} ${path})
        string(REGEX REPLACE "\\.h$" "_moc.cpp" output "${CMAKE_CURRENT_BINARY_DIR}/moc/${relative}")
        add_custom_command(OUTPUT ${output}
                           COMMAND Qt6::moc "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
                                   "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>" -o ${output} ${path}
                           DEPENDS ${path} Qt6::moc
                           COMMENT "moc ${relative}"
                           COMMAND_EXPAND_LISTS VERBATIM)
        set_source_files_properties(${path} PROPERTIES SKIP_AUTOMOC ON)
        set_source_files_properties(${output} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
        string(REGEX REPLACE "\\.h$" "" stem ${path})
        set(moc_of_${stem} ${output})
        list(APPEND mocced ${output})
      endif()
    endif()
  endforeach()
  # Every source as it was, each followed by its header's moc output; the moc output of headers
  # without a source of their own last.
  set(ordered)
  foreach(source ${sources})
    list(APPEND ordered ${source})
    if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      string(REGEX REPLACE "\\.cpp$" "" stem ${path})
      if(DEFINED moc_of_${stem})
        list(APPEND ordered ${moc_of_${stem}})
        list(REMOVE_ITEM mocced ${moc_of_${stem}})
      endif()
    endif()
  endforeach()
  list(APPEND ordered ${mocced})
  set_target_properties(${target} PROPERTIES SOURCES "${ordered}")
  # What AUTOMOC still has (sources that include their own .moc) is small: it compiles without the
  # precompiled header, which would cost more to load than the file does to compile.
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
