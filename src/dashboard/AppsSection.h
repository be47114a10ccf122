#pragma once
#include "activity/DayPoint.h"
#include "dashboard/AppListModel.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <functional>

class Phrase;
class QVBoxLayout;
namespace platform {
class Defaults;
}

// Where the typing of a range went: presses and time per app in front, most keys first. While
// per-app counting ("tracksApps") is off, it says what would be counted and offers to turn it on.
class AppsSection final : public ThemedWidget {
public:
    struct Services {
        platform::Defaults& defaults;
        AppListModel::Texts texts;
        std::function<QString(const Phrase&)> render;
        PressSound::Player sound;
    };
    AppsSection(const Theme& theme, const QList<DayPoint>& points, Services services, QWidget* parent = nullptr);

    enum class Shows { prompt, list, empty };
    Shows shows() const { return m_shows; }
    // The button's whole action: per-app counting on, nothing else.
    static void turnOn(platform::Defaults& defaults);

private:
    void fill();

    AppTotals m_totals;
    Services m_s;
    QVBoxLayout* m_column;
    QWidget* m_body = nullptr;
    Shows m_shows = Shows::empty;
};
