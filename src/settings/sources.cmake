target_sources(vantel_core PRIVATE
  settings/MissingPermissions.h settings/MissingPermissions.cpp
  settings/SettingsCaptions.h settings/SettingsCaptions.cpp
  settings/LanguageMenus.h settings/LanguageMenus.cpp
  settings/SettingsReactions.h settings/SettingsReactions.cpp
  settings/SettingsPageModel.h settings/SettingsPageModel.cpp
  settings/ProfileCardLook.h settings/ProfileCardLook.cpp
)
target_sources(vantel_ui PRIVATE
  settings/SettingsServices.h
  settings/SettingsBlocks.h settings/SettingsBlocks.cpp
  settings/PermissionWarning.h settings/PermissionWarning.cpp
  settings/ProfileMoveCards.h settings/ProfileMoveCards.cpp
  settings/SettingsPage.h settings/SettingsPage.cpp
)
