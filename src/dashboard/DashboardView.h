#pragma once
#include <QWidget>

class AppModel;

// The dashboard window's root view. It grows its header and tabs as they are built.
class DashboardView final : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(AppModel& model, QWidget* parent = nullptr);

private:
    AppModel& m_model;
};
