target_sources(vantel_core PRIVATE
  talk/AppTalk.h talk/AppTalk.cpp
  talk/Talk.h talk/Talk.cpp
  talk/TalkEngine.h talk/TalkEngine.cpp talk/WeekdayWords.h talk/ComputerTalk.h
  talk/AppKind.h talk/AppKind.cpp
  talk/Today.h talk/Today.cpp
  talk/UpdateWords.h talk/UpdateWords.cpp
  talk/RuleLines.h talk/RuleLines.cpp
  talk/Situations.cpp
  talk/Calendar.h talk/Occasions.cpp
  talk/LocalTalk.h talk/LocalTalk.cpp
  talk/SoundTalk.h talk/SoundTalk.cpp
  talk/Lid.cpp
  talk/Insights.h talk/Insights.cpp talk/InsightLines.cpp
  talk/TopicTables.h talk/TopicTables.cpp
  talk/FactsSources.h talk/Facts.cpp
  talk/Noticed.cpp
  talk/GameLines.h talk/GameLines.cpp
  talk/Remembered.h talk/Remembered.cpp
  talk/Rhythm.h talk/Rhythm.cpp
  talk/SocialTalk.h talk/SocialTalk.cpp talk/SocialName.cpp talk/SocialMine.cpp
  talk/WordPools.h talk/WordPools.cpp talk/TripWords.h talk/TripWords.cpp talk/QuietVisitWords.h talk/QuietVisitWords.cpp
  talk/LastSeenWords.h talk/LastSeenWords.cpp
  talk/ChatLine.h talk/ChatLine.cpp
  talk/TalkNeighbours.h talk/TalkNeighbours.cpp
  talk/CallTalk.cpp
  talk/ComputerNews.h talk/ComputerNews.cpp
  talk/KeyedLines.h talk/KeyedLines.cpp
  talk/ComputerTalk.cpp talk/ComputerDisplayLines.cpp talk/ComputerUpdateLines.cpp talk/ComputerPersona.cpp talk/ComputerNoticed.cpp
  talk/AppInfo.h talk/AppInfo.cpp
  talk/AppTips.h talk/AppTips.cpp
  talk/Senses.h talk/SenseLines.h talk/SenseLines.cpp talk/SenseTalk.h talk/SenseTalk.cpp talk/SenseGather.cpp talk/SenseFeelings.cpp talk/SenseCalls.cpp talk/SenseNoticed.cpp
  talk/ComputerNightLines.cpp
  talk/WeekdayWords.cpp
  talk/Reaction.h talk/Reaction.cpp
  talk/ReactionNews.cpp
  talk/WelcomeBack.h talk/WelcomeBack.cpp
)
# The keyed-line tables of the talk about the computer's news.
qt_add_resources(vantel_core "talk" PREFIX "/talk" BASE "${PROJECT_SOURCE_DIR}/resources/talk"
  FILES
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-displays.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-noticedDisplays.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-personas.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-updates.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-noticedUpdates.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-nights.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/mac-noticedNights.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/local-days.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/weekday-lines.json"
  "${PROJECT_SOURCE_DIR}/resources/talk/update-lines.json"
)
# The keyed-line tables of the talk about the senses and device events.
file(GLOB VANTEL_SENSES_TABLES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/talk/senses-*.json")
qt_add_resources(vantel_core "senses" PREFIX "/talk" BASE "${PROJECT_SOURCE_DIR}/resources/talk"
  FILES ${VANTEL_SENSES_TABLES})
# The catalogue of other makers' apps the mascot knows.
qt_add_resources(vantel_core "apps" PREFIX "/apps" BASE "${PROJECT_SOURCE_DIR}/resources/apps"
  FILES ${PROJECT_SOURCE_DIR}/resources/apps/catalogue.json)
# What the dashboard header's mascot says: the news that wins a moment, a tap's answer, the chat.
target_sources(vantel_core PRIVATE talk/HeaderTalk.h talk/HeaderTalk.cpp talk/ChatMood.h talk/ChatMood.cpp
  talk/SaidLately.h)
# The families and reactions of the talk about friends.
target_sources(vantel_core PRIVATE talk/SocialLines.h talk/SocialLines.cpp talk/SocialStats.cpp
  talk/SocialCircleLines.cpp talk/SocialReactions.cpp talk/SocialAround.cpp talk/SocialBetween.cpp)
