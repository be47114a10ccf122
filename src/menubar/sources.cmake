target_sources(vantel_core PRIVATE
  menubar/DashboardOpener.h
  menubar/MenuBarPress.h menubar/MenuBarPress.cpp
  menubar/ModalPresenter.h menubar/ModalPresenter.cpp
  menubar/ModalLayer.h menubar/ModalLayer.cpp
  menubar/WelcomeBack.h menubar/WelcomeBack.cpp
  menubar/Updates.h menubar/Updates.cpp
  menubar/Logo.h menubar/Logo.cpp
  menubar/MarkLayers.h menubar/MarkLayers.cpp
  menubar/MenuBarStyle.h menubar/MenuBarStyle.cpp
  menubar/MenuBarViewModel.h menubar/MenuBarViewModel.cpp
)
target_sources(vantel_ui PRIVATE
  menubar/MenuBarItem.h menubar/MenuBarItem.cpp
  menubar/MenuBarPanel.h menubar/MenuBarPanel.cpp
  menubar/MenuBarView.h menubar/MenuBarView.cpp
  menubar/TrayFace.h menubar/TrayFace.cpp
  menubar/SpringAnimation.h menubar/SpringAnimation.cpp
  menubar/SoftShadow.h menubar/SoftShadow.cpp
  menubar/ModalCard.h menubar/ModalCard.cpp
  menubar/ModalToast.h menubar/ModalToast.cpp
  menubar/ModalHost.h menubar/ModalHost.cpp
  menubar/RightClickMenu.h menubar/RightClickMenu.cpp
)
