# The layer and animation engine of our own: a layer tree, implicit and explicit animations, path
# morphs and one painter walk. Headless.
target_sources(vantel_core PRIVATE
  motion/MediaClock.h
  motion/Value.h motion/Value.cpp
  motion/Timing.h motion/Timing.cpp
  motion/Fade.h
  motion/Animation.h motion/Animation.cpp
  motion/Transaction.h motion/Transaction.cpp
  motion/Layer.h motion/Layer.cpp
  motion/LayerPainter.h motion/LayerPainter.cpp
  motion/DrawingPool.h motion/DrawingPool.cpp
)
