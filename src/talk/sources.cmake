target_sources(vantel_core PRIVATE
  talk/Talk.h talk/Talk.cpp
)
