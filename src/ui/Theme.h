#pragma once
#include "platform/ColorScheme.h"
#include "ui/Palette.h"

#include <QObject>

#include <array>
#include <optional>

namespace platform {
class Compositing;
class Defaults;
}

// The setting "appearance": follow the desktop, or always light or dark.
enum class AppearanceMode { system, light, dark };

namespace Appearance {
inline constexpr std::array<AppearanceMode, 3> allCases{AppearanceMode::system, AppearanceMode::light,
                                                        AppearanceMode::dark};
QString rawValue(AppearanceMode mode);
std::optional<AppearanceMode> fromRaw(const QString& raw);  // exact, case-sensitive
// The stored choice; a missing or unknown value follows the desktop.
AppearanceMode stored(const platform::Defaults& defaults);
}

// The current palette and the appearance colours are resolved against. The palette is kept in the
// user defaults under "palette"; the appearance follows the app's appearance setting and, when
// that is "system", the desktop's colour scheme. Views read their colours here at every paint and
// repaint on changed(), so neither a palette switch nor a light/dark switch needs a restart.
class Theme final : public QObject {
    Q_OBJECT
public:
    Theme(platform::Defaults& defaults, const platform::ColorScheme& scheme, QObject* parent = nullptr);
    // Over the desktop's compositing too: without it the windows of their own (popups, the tray
    // panel, a visitor) draw without see-through pixels.
    Theme(platform::Defaults& defaults, const platform::ColorScheme& scheme, const platform::Compositing& compositing,
          QObject* parent = nullptr);

    const Palette& palette() const { return *m_palette; }
    // Stores the palette, then writes its id under "palette", so a view woken by that key already
    // reads the new one.
    void setPalette(const Palette& palette);

    Shade shade() const { return m_shade; }
    // Holds the appearance at one shade whatever the setting and the desktop say, for a picture
    // that must look the same on every desktop; nothing follows them again.
    void pin(std::optional<Shade> shade);
    std::optional<Shade> pinned() const { return m_pinned; }
    QColor color(const Color& color) const { return color.resolve(m_shade); }

    static constexpr Color green = FixedColors::green;
    static constexpr Color red = FixedColors::red;

    // Light and dark follow the setting; "system" follows the desktop, light when it gives no hint.
    static Shade resolve(AppearanceMode mode, platform::ColorScheme::Scheme desktop);

    // Whether a window's see-through pixels show the desktop below it; true without a compositing
    // source. Read when a window is made: one that is already shown keeps its look.
    bool windowsBlend() const;

signals:
    void changed();  // palette, appearance or the desktop's compositing changed: repaint

private:
    void reread();

    platform::Defaults& m_defaults;
    const platform::ColorScheme& m_scheme;
    const platform::Compositing* m_compositing = nullptr;
    const Palette* m_palette;
    Shade m_shade = Shade::light;
    std::optional<Shade> m_pinned;
};
