target_sources(vantel_ui PRIVATE
  dashboard/DashboardView.h dashboard/DashboardView.cpp
  dashboard/DashboardWindow.h dashboard/DashboardWindow.cpp
)
