target_sources(vantel_core PRIVATE
  menubar/DashboardOpener.h
  menubar/MenuBarPress.h menubar/MenuBarPress.cpp
  menubar/ModalPresenter.h menubar/ModalPresenter.cpp
  menubar/ModalLayer.h menubar/ModalLayer.cpp
  menubar/WelcomeBack.h menubar/WelcomeBack.cpp
)
target_sources(vantel_ui PRIVATE
  menubar/MenuBarItem.h menubar/MenuBarItem.cpp
  menubar/Updates.h
  menubar/SpringAnimation.h menubar/SpringAnimation.cpp
  menubar/SoftShadow.h menubar/SoftShadow.cpp
  menubar/ModalCard.h menubar/ModalCard.cpp
  menubar/ModalToast.h menubar/ModalToast.cpp
  menubar/ModalHost.h menubar/ModalHost.cpp
  menubar/RightClickMenu.h menubar/RightClickMenu.cpp
)
