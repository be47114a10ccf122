#include "ui/Theme.h"

#include "platform/Compositing.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

namespace Appearance {

QString rawValue(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::light: return QStringLiteral("light");
    case AppearanceMode::dark: return QStringLiteral("dark");
    case AppearanceMode::system: break;
    }
    return QStringLiteral("system");
}

std::optional<AppearanceMode> fromRaw(const QString& raw)
{
    for (AppearanceMode mode : allCases)
        if (raw == rawValue(mode))
            return mode;
    return std::nullopt;
}

AppearanceMode stored(const platform::Defaults& defaults)
{
    const auto raw = defaults.find(platform::keys::appearance);
    return raw ? fromRaw(*raw).value_or(AppearanceMode::system) : AppearanceMode::system;
}

} // namespace Appearance


Theme::Theme(platform::Defaults& defaults, const platform::ColorScheme& scheme, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_scheme(scheme),
      m_palette(&Palette::named(defaults.get(platform::keys::palette)))
{
    m_shade = resolve(Appearance::stored(m_defaults), m_scheme.scheme());
    connect(&m_defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::palette.name || key == platform::keys::appearance.name)
            reread();
    });
    connect(&m_scheme, &platform::ColorScheme::schemeChanged, this, &Theme::reread);
}

Theme::Theme(platform::Defaults& defaults, const platform::ColorScheme& scheme,
             const platform::Compositing& compositing, QObject* parent)
    : Theme(defaults, scheme, parent)
{
    m_compositing = &compositing;
    connect(&compositing, &platform::Compositing::blendsChanged, this, &Theme::changed);
}

bool Theme::windowsBlend() const
{
    return !m_compositing || m_compositing->blends();
}

void Theme::setPalette(const Palette& palette)
{
    const bool differs = m_palette->id != palette.id;
    m_palette = &Palette::named(palette.id);
    m_defaults.set(platform::keys::palette, palette.id);
    if (differs)
        emit changed();
}

Shade Theme::resolve(AppearanceMode mode, platform::ColorScheme::Scheme desktop)
{
    switch (mode) {
    case AppearanceMode::light: return Shade::light;
    case AppearanceMode::dark: return Shade::dark;
    case AppearanceMode::system: break;
    }
    return desktop == platform::ColorScheme::Scheme::dark ? Shade::dark : Shade::light;
}

void Theme::pin(std::optional<Shade> shade)
{
    m_pinned = shade;
    reread();
}

void Theme::reread()
{
    const Palette* palette = &Palette::named(m_defaults.get(platform::keys::palette));
    const Shade shade = m_pinned.value_or(resolve(Appearance::stored(m_defaults), m_scheme.scheme()));
    if (palette == m_palette && shade == m_shade)
        return;
    m_palette = palette;
    m_shade = shade;
    emit changed();
}
