# Palettes, theme and the language bits the widgets need: plain logic, headless.
target_sources(vantel_core PRIVATE
  ui/BubbleShape.h ui/BubbleShape.cpp
  ui/ChangedArea.h ui/ChangedArea.cpp
  ui/ChartKit.h ui/ChartKit.cpp
  ui/Color.h
  ui/RarityColor.h
  ui/Fonts.h ui/Fonts.cpp ui/FontFamily.h
  ui/ContinuousCorners.h ui/ContinuousCorners.cpp
  ui/Palette.h ui/Palette.cpp
  ui/Theme.h ui/Theme.cpp
  ui/PopupPlace.h ui/PopupPlace.cpp
  ui/DashboardTab.h ui/DashboardTab.cpp
  ui/ModalPresenter.h ui/ModalPresenter.cpp
  ui/ModalLayer.h ui/ModalLayer.cpp
  ui/ChartLooks.h ui/ChartLooks.cpp
  ui/MenuBarStyle.h ui/MenuBarStyle.cpp
  ui/Chime.h
  ui/Spring.h
  ui/Settings.h ui/Settings.cpp
  ui/ServerSetting.h
  ui/SpringAnimation.h ui/SpringAnimation.cpp
  ui/Motion.h ui/Motion.cpp
  ui/Waveform.h ui/Waveform.cpp
  ui/ActionMenu.h ui/ActionMenu.cpp
)
# The shared widget kit.
target_sources(vantel_ui PRIVATE
  ui/AppIcon.h ui/AppIcon.cpp
  ui/ScrollBars.h ui/ScrollBars.cpp
  ui/FocusRing.h ui/FocusRing.cpp
  ui/MenuLook.h ui/MenuLook.cpp
  ui/AttentionBadge.h ui/AttentionBadge.cpp
  ui/Avatar.h ui/Avatar.cpp
  ui/Bar.h ui/Bar.cpp
  ui/Buttons.h ui/Buttons.cpp
  ui/KitStyle.h ui/KitStyle.cpp
  ui/LockedLook.h ui/LockedLook.cpp
  ui/ColorDot.h ui/ColorDot.cpp
  ui/FlowGrid.h ui/FlowGrid.cpp
  ui/CapsLabel.h ui/CapsLabel.cpp
  ui/Card.h ui/Card.cpp
  ui/ChartOverlay.h ui/ChartOverlay.cpp
  ui/Chip.h ui/Chip.cpp
  ui/ChipPicker.h ui/ChipPicker.cpp
  ui/NoteBubble.h ui/NoteBubble.cpp
  ui/PreviewBubble.h ui/PreviewBubble.cpp ui/WrappedLines.h ui/WrappedLines.cpp ui/PaintedLines.h
  ui/Coin.h ui/Coin.cpp
  ui/CoinAmount.h ui/CoinAmount.cpp
  ui/DetailRow.h ui/DetailRow.cpp
  ui/Hairline.h ui/Hairline.cpp
  ui/Bands.h ui/Bands.cpp
  ui/HoverCard.h ui/HoverCard.cpp
  ui/HoverLayer.h ui/HoverLayer.cpp
  ui/Icons.h ui/Icons.cpp
  ui/KeptPicture.h
  ui/MiniBars.h ui/MiniBars.cpp
  ui/OverviewCell.h ui/OverviewCell.cpp
  ui/Picture.h ui/Picture.cpp
  ui/PressSound.h
  ui/PlayOnPress.h ui/PlayOnPress.cpp
  ui/KitButton.h ui/KitButton.cpp
  ui/RankedRow.h ui/RankedRow.cpp
  ui/Ring.h ui/Ring.cpp
  ui/SectionHeader.h ui/SectionHeader.cpp
  ui/StatCell.h ui/StatCell.cpp
  ui/SymbolIcon.h ui/SymbolIcon.cpp
  ui/TextLine.h ui/TextLine.cpp
  ui/ThemedWidget.h
  ui/ToolTip.h ui/ToolTip.cpp
  ui/ModalCard.h ui/ModalCard.cpp
  ui/CoveredView.h ui/CoveredView.cpp
  ui/ModalHost.h ui/ModalHost.cpp
  ui/ModalFocus.h ui/ModalFocus.cpp
  ui/ModalToast.h ui/ModalToast.cpp
  ui/SoftShadow.h ui/SoftShadow.cpp
  ui/MotionViews.h ui/MotionViews.cpp
  ui/Transition.h ui/Transition.cpp
  ui/RightClickMenu.h ui/RightClickMenu.cpp
  ui/HourlyChart.h ui/HourlyChart.cpp
  ui/PlainText.h ui/PlainText.cpp
  ui/NoServerLine.h
  ui/BigButton.h ui/BigButton.cpp
  ui/RoundButton.h ui/RoundButton.cpp
  ui/OpenPopover.h ui/OpenPopover.cpp
  ui/ActionList.h ui/ActionList.cpp
  ui/MoreButton.h ui/MoreButton.cpp
)
qt_add_resources(vantel_ui "fonts" PREFIX "/fonts" BASE "${PROJECT_SOURCE_DIR}/resources/fonts"
  FILES
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-Bold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-Medium.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-Regular.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexMono-SemiBold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-Bold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-Medium.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-Regular.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/IBMPlexSans-SemiBold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-Black.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-Bold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-ExtraBold.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-Light.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-Medium.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-Regular.woff
    ${PROJECT_SOURCE_DIR}/resources/fonts/Nunito-SemiBold.woff)
qt_add_resources(vantel_ui "icons" PREFIX "/icons" BASE "${PROJECT_SOURCE_DIR}/resources/icons"
  FILES
    ${PROJECT_SOURCE_DIR}/resources/icons/app-window.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/rainbow.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-down-left.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/battery-low.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-down-right.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-down.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-left-right.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-right.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-up-right.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/arrow-up.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/audio-waveform.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/badge-check.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/bell.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/chart-column.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/chart-no-axes-column.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/check.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/chevron-left.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/chevron-right.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/chevrons-up-down.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-alert.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-arrow-down.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-arrow-right.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-check.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-dashed.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-dot.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-ellipsis.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-question-mark.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/circle-user.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/clock.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/cloud-fog.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/cloud-rain.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/command.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/copy.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/crosshair.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/crown.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/door-open.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/ellipsis.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/equal.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/exclamation-mark.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/eye-off.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/eye.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/fingerprint.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/flag.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/flame.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/footprints.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/gift.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/glasses.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/globe.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/graduation-cap.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/hand.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/heart.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/hexagon.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/info.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/key-round.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/keyboard.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/lamp-ceiling.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/lamp-desk.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/lamp-floor.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/layout-grid.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/leaf.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/lightbulb.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/list-ordered.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/list.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/lock.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/log-out.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/message-circle.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/message-square-quote.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/message-square-text.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/moon-star.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/moon.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/panel-bottom-close.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/pause.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/pencil.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/person-standing.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/play.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/reply.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/rotate-ccw.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/rotate-cw.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/power.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/send.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/settings.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/share.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/shield.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/shirt.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/shopping-bag.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/siren.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/smile.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/snowflake.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/star.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/sunrise.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/sun.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/target.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/timer.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/triangle-alert.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/triangle.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/trophy.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/undo-2.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/user-check.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/user-minus.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/user-plus.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/user.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/users.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/volume-1.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/volume-2.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/volume-x.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/wifi-off.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/wind.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/x.svg
    ${PROJECT_SOURCE_DIR}/resources/icons/zap.svg)
