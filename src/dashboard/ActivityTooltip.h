#pragma once
#include "dashboard/ActivityBucket.h"
#include "text/InterfaceText.h"
#include "ui/ThemedWidget.h"

class AppInfo;
class QPainter;
class QPainterPath;

// The hatched square that stands for mouse movement, and the hatch itself, which the activity
// chart paints its pointer segments with.
class HatchSwatch final : public ThemedWidget {
public:
    explicit HatchSwatch(const Theme& theme, QWidget* parent = nullptr);

    // Fills `path` with the secondary colour at 0.22 × `opacity` and strokes 45° lines, 4 px apart,
    // at 0.75 × `opacity` inside it; the painter is left as it was.
    static void fill(QPainter& painter, const QPainterPath& path, const Theme& theme, double opacity);

    QSize sizeHint() const override { return {9, 9}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The card beside the hovered column of the activity chart: the bucket's title, its keys, active
// time, clicks, mouse movement and brightness, and up to four apps.
class ActivityTooltip final : public ThemedWidget {
public:
    ActivityTooltip(const Theme& theme, InterfaceText texts, const AppInfo& apps, const ActivityBucket& bucket,
                    bool tracksApps, QWidget* parent = nullptr);

    // Whether a bucket counts as active: presses, clicks or time at the computer (pointer
    // movement alone does not).
    static bool hasActivity(const ActivityBucket& bucket);
    // The line that stands for missing app numbers; none when the apps are listed or nothing
    // happened.
    static std::optional<Phrase> appsNote(const ActivityBucket& bucket, bool tracksApps);
    // An app's name as the list shows it: lower-cased by the Turkish rules for a Turkish name.
    static QString appName(const QString& name);
    static constexpr int listedApps = 4;

    // What the card shows, for tests.
    QStringList readings() const { return m_readings; }
    QStringList appRows() const { return m_appRows; }
    std::optional<QString> note() const { return m_note; }

private:
    InterfaceText m_texts;
    QStringList m_readings;
    QStringList m_appRows;
    std::optional<QString> m_note;
};
