target_sources(vantel_core PRIVATE
  sound/Chime.h sound/Chime.cpp sound/Babble.cpp
  sound/Mix.h sound/Mix.cpp
  sound/Chimes.h sound/Chimes.cpp
  sound/SoundQueue.h sound/SoundThread.cpp
  sound/SoundStream.h sound/SoundStream.cpp
  sound/Pcm.h sound/WavFile.cpp
  sound/KeyVoice.h sound/KeyVoice.cpp
  sound/TypingSounds.h sound/TypingSounds.cpp
  sound/ClickListener.h sound/ClickListener.cpp
  sound/Notifier.h sound/Notifier.cpp
  sound/Nudge.h sound/Nudge.cpp sound/NudgeTables.cpp
  sound/SystemSounds.h sound/SystemSounds.cpp
)
# The named event sounds, made for this app.
qt_add_resources(vantel_core "sounds" PREFIX "/sounds" BASE "${PROJECT_SOURCE_DIR}/resources/sounds"
  FILES
    ${PROJECT_SOURCE_DIR}/resources/sounds/glass.wav)

# The key recordings: made by resources/KeySounds/MakeKeySounds.cpp (target make_key_sounds).
set(key_sound_names a b c d e f g h i j k l m n o p q r s t u v w x y z space backspace)
list(TRANSFORM key_sound_names PREPEND "${PROJECT_SOURCE_DIR}/resources/KeySounds/" OUTPUT_VARIABLE key_sound_files)
list(TRANSFORM key_sound_files APPEND ".wav")
qt_add_resources(vantel_core "keysounds" PREFIX "/KeySounds" BASE "${PROJECT_SOURCE_DIR}/resources/KeySounds"
  FILES ${key_sound_files})

# It builds from the two files it needs, so it runs before the library that ships its output.
add_executable(make_key_sounds ${PROJECT_SOURCE_DIR}/resources/KeySounds/MakeKeySounds.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/Mix.cpp ${CMAKE_CURRENT_LIST_DIR}/WavFile.cpp)
target_include_directories(make_key_sounds PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(make_key_sounds PRIVATE Qt6::Core)
vantel_warnings(make_key_sounds)
