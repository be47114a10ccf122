#pragma once
#include "settings/MissingPermissions.h"
#include "settings/SettingsPageModel.h"
#include "ui/ThemedWidget.h"

#include <functional>

class QLabel;

// The orange card over the settings sections while something the app needs is off.
class PermissionWarning final : public ThemedWidget {
    Q_OBJECT
public:
    PermissionWarning(const Theme& theme, const QString& title, const QString& detail, QWidget* parent = nullptr);
    QString title() const;
    QString detail() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_detail;
};

// The attention mark over the gear (and the tray's settings row) while a permission is off; it
// takes no room and shows nothing while all is well.
class SettingsAttention final : public QWidget {
    Q_OBJECT
public:
    struct Sources {
        const platform::Defaults& defaults;
        const SettingsPageModel& model;
        std::function<QString()> help;  // the hover text in the interface language
    };
    enum class Placement {
        corner,       // over the top-right corner of a small control
        trailingEnd,  // at the trailing end of a row, inside its padding, centred on its height; the
                      // row takes the clicks and carries the hover text
    };
    SettingsAttention(Sources sources, QWidget* over, Placement placement = Placement::corner);
    bool isShown() const { return m_shown; }
    // The room a row keeps at its ends, which the mark sits inside.
    static constexpr int rowPadding = 8;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void place();

    Sources m_sources;
    Placement m_placement;
    bool m_shown = false;
};
