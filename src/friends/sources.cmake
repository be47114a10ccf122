target_sources(vantel_core PRIVATE
  friends/Friends.h friends/Friends.cpp
)
# Requests say which build sent them: a release its version, every other build "dev".
target_compile_definitions(vantel_core PRIVATE $<$<CONFIG:Release>:VANTEL_RELEASE>)
