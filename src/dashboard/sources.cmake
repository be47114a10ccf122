target_sources(vantel_ui PRIVATE
  dashboard/DashboardView.h dashboard/DashboardView.cpp
  dashboard/DashboardWindow.h dashboard/DashboardWindow.cpp
  dashboard/CardRow.h
  dashboard/DashboardServices.h dashboard/DashboardContent.h dashboard/DashboardContent.cpp
  dashboard/HeaderView.h dashboard/HeaderView.cpp dashboard/StatusLine.h dashboard/StatusLine.cpp
  dashboard/SpeechBubble.h dashboard/SpeechBubble.cpp dashboard/HintBubble.h dashboard/HintBubble.cpp
  dashboard/TirednessMeter.h dashboard/TirednessMeter.cpp dashboard/ShushMenu.h dashboard/ShushMenu.cpp
  dashboard/KeyAccessModel.h
  dashboard/PermissionBanner.h dashboard/PermissionBanner.cpp dashboard/TabBar.h dashboard/TabBar.cpp
  dashboard/TypingCard.h dashboard/TypingCard.cpp
  dashboard/HeaderBubble.h dashboard/HeaderBubble.cpp
  dashboard/UpdateCallout.h dashboard/UpdateCallout.cpp
  dashboard/VantelButton.h dashboard/VantelButton.cpp
  # Stand-ins for the cards, tabs and buttons that their own issues fill, each replaced in place.
  dashboard/ActivityTab.h dashboard/KeysTab.h
  dashboard/SettingsCard.h dashboard/ShareCard.h
)
# Dashboard logic that needs no widgets: key names and the keyboard shapes, the mascot header.
target_sources(vantel_core PRIVATE
  dashboard/Keyboard.h dashboard/Keyboard.cpp
  dashboard/DashboardHeader.h dashboard/DashboardHeader.cpp dashboard/SpeakUp.cpp
  dashboard/HeaderNotices.h dashboard/HeaderNotices.cpp dashboard/HeaderSources.h
)
# What the header row, the silence menu, the tiredness capsule, the window and the typing card show.
target_sources(vantel_core PRIVATE
  dashboard/MeterLook.h dashboard/MeterLook.cpp
  dashboard/ShushMenuModel.h dashboard/ShushMenuModel.cpp
  dashboard/WindowFit.h dashboard/WindowFit.cpp
  dashboard/WindowPlace.h dashboard/WindowPlace.cpp
  dashboard/TypingCardLook.h dashboard/TypingCardLook.cpp
  dashboard/HeaderWatches.h dashboard/HeaderWatches.cpp dashboard/HeaderCues.cpp
  dashboard/SpotOpening.h dashboard/SpotOpening.cpp
)
# The list of the apps the user worked in: its rows, and the view.
target_sources(vantel_core PRIVATE dashboard/AppListModel.h dashboard/AppListModel.cpp)
target_sources(vantel_ui PRIVATE dashboard/AppList.h dashboard/AppList.cpp)
# The keys tab: range presets, and the logic of its heatmap, replay, lists and tiles.
target_sources(vantel_core PRIVATE dashboard/DayRange.h dashboard/DayRange.cpp
  dashboard/Heat.h dashboard/Heat.cpp dashboard/HeatmapLook.h dashboard/HeatmapLook.cpp
  dashboard/KeyRanking.h dashboard/KeyRanking.cpp dashboard/KeyReplay.h dashboard/KeyReplay.cpp
  dashboard/KeysFigures.h dashboard/KeysFigures.cpp dashboard/ActiveTiles.h dashboard/ActiveTiles.cpp)
target_sources(vantel_ui PRIVATE dashboard/KeyChip.h dashboard/KeyChip.cpp)
target_sources(vantel_ui PRIVATE dashboard/KeyTooltip.h dashboard/KeyTooltip.cpp
  dashboard/KeyboardHeatmap.h dashboard/KeyboardHeatmap.cpp
  dashboard/KeyboardReplayBar.h dashboard/KeyboardReplayBar.cpp
  dashboard/ShortcutGrid.h dashboard/ShortcutGrid.cpp dashboard/TopKeys.h dashboard/TopKeys.cpp
  dashboard/AppsSection.h dashboard/AppsSection.cpp dashboard/KeysTab.h dashboard/KeysTab.cpp
  dashboard/ActiveStats.h dashboard/ActiveStats.cpp)
# The day history table, the card of the day and what the tabs share.
target_sources(vantel_core PRIVATE
  dashboard/ActivityBucket.h
  dashboard/DayRow.h dashboard/DayRow.cpp
  dashboard/DayCardFigures.h dashboard/DayCardFigures.cpp
)
target_sources(vantel_ui PRIVATE
  dashboard/ActivityTab.cpp dashboard/StatFlow.h dashboard/StatFlow.cpp
  dashboard/DayTable.h dashboard/DayTable.cpp
  dashboard/ShareCard.cpp
)
# The dashboard's small charts: the hourly bars, the daily bars and the weekly rhythm heatmap.
target_sources(vantel_ui PRIVATE
  dashboard/DailyChart.h dashboard/DailyChart.cpp dashboard/Heatmap.h dashboard/Heatmap.cpp)
# The activity tab's logic: its bars, the chart's geometry, titles, scales and statistic cells.
target_sources(vantel_core PRIVATE dashboard/ActivityBuckets.cpp dashboard/ActivityChartLook.h
  dashboard/ActivityChartLook.cpp dashboard/ActivityTabLook.h dashboard/ActivityTabLook.cpp)
target_sources(vantel_ui PRIVATE dashboard/ActivityTooltip.h dashboard/ActivityTooltip.cpp
  dashboard/ActivityChart.h dashboard/ActivityChart.cpp)
# The favourite app of a day and its top-apps card.
target_sources(vantel_core PRIVATE dashboard/FavoriteApps.h dashboard/FavoriteApps.cpp)
target_sources(vantel_ui PRIVATE dashboard/FavoriteAppCell.h dashboard/FavoriteAppCell.cpp)
# The cards above the tabs: their figures, and the views.
target_sources(vantel_core PRIVATE dashboard/HeaderFigures.h dashboard/HeaderFigures.cpp)
target_sources(vantel_ui PRIVATE
  dashboard/HeaderCard.h dashboard/HeaderCard.cpp
  dashboard/SummaryCard.h dashboard/SummaryCard.cpp dashboard/BestDays.h dashboard/BestDays.cpp
  dashboard/GoalCard.h dashboard/GoalCard.cpp dashboard/AllTimeCard.h dashboard/AllTimeCard.cpp
)
# The time and trends tab: its figures.
target_sources(vantel_core PRIVATE dashboard/TimeFigures.h dashboard/TimeFigures.cpp)
target_sources(vantel_ui PRIVATE dashboard/TimeTab.h dashboard/TimeTab.cpp)
