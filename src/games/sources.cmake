target_sources(vantel_core PRIVATE
  games/HideAndSeek.h games/HideAndSeek.cpp
  games/HidingFrames.h games/HidingFrames.cpp
  games/Peeking.h games/Peeking.cpp
  games/PeekingMotion.h games/PeekingMotion.cpp
  games/DuelRecords.h games/DuelRecords.cpp
  games/Duels.h games/Duels.cpp
  games/DuelWords.h games/DuelWords.cpp
  games/DuelPanelModel.h games/DuelPanelModel.cpp
  games/DuelScoreModel.h games/DuelScoreModel.cpp
  games/DuelResultModel.h games/DuelResultModel.cpp
  games/HeadToHeadModel.h games/HeadToHeadModel.cpp
  games/DartsGame.h games/DartsGame.cpp
  games/DuelGames.h
  games/VisitorMotion.h games/VisitorMotion.cpp
  games/VisitorLayout.h games/VisitorLayout.cpp
  games/VisitorLines.h games/VisitorLines.cpp
  games/VisitorVisit.h games/VisitorVisit.cpp
  games/VisitorSceneModel.h games/VisitorSceneModel.cpp
)

target_sources(vantel_ui PRIVATE
  games/DuelViews.h games/DuelViews.cpp
  games/TossGame.h games/TossGame.cpp
  games/HideAndSeekLayer.h games/HideAndSeekLayer.cpp
  games/Visitor.h games/Visitor.cpp
  games/VisitorPanel.h games/VisitorPanel.cpp
)
