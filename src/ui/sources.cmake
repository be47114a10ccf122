target_sources(vantel_ui PRIVATE
  ui/Fonts.h ui/Fonts.cpp
)
qt_add_resources(vantel_ui "fonts" PREFIX "/fonts" BASE "${PROJECT_SOURCE_DIR}/resources/fonts"
  FILES
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-Regular.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-Medium.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-SemiBold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-Bold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-Regular.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-Medium.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-SemiBold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-Bold.woff)
