#include "talk/AppKind.h"

#include "platform/AppAliases.h"
#include "platform/AppCategories.h"

namespace {

const std::array<QList<QString>, Talk::AppKind::count>& prefixTable()
{
    static const std::array<QList<QString>, Talk::AppKind::count> table{{
        {"com.apple.safari", "com.google.chrome", "org.mozilla.firefox", "company.thebrowser", "com.brave.browser",
         "com.microsoft.edgemac", "com.operasoftware", "com.vivaldi", "app.zen-browser", "org.chromium"},
        {"com.apple.dt.xcode", "com.microsoft.vscode", "com.todesktop.230313mzl4w4u92", "dev.zed", "com.sublimetext",
         "com.panic.nova", "com.jetbrains", "com.google.android.studio", "com.exafunction.windsurf",
         "com.barebones.bbedit"},
        {"com.apple.terminal", "com.googlecode.iterm2", "dev.warp", "com.mitchellh.ghostty", "net.kovidgoyal.kitty",
         "org.alacritty", "io.alacritty", "com.github.wez.wezterm"},
        {"com.tinyspeck.slackmacgap", "com.hnc.discord", "ru.keepcoder.telegram", "com.tdesktop.telegram",
         "net.whatsapp", "desktop.whatsapp", "com.apple.mobilesms", "org.whispersystems.signal",
         "com.microsoft.teams"},
        {"us.zoom.xos", "com.apple.facetime", "com.cisco.webex", "com.webex"},
        {"com.figma", "com.bohemiancoding.sketch", "com.adobe.photoshop", "com.adobe.illustrator", "com.adobe.indesign",
         "com.adobe.premiere", "com.adobe.aftereffects", "com.adobe.lightroom", "com.seriflabs",
         "org.blenderfoundation", "com.pixelmatorteam", "com.linearity"},
        {"com.spotify.client", "com.apple.music", "com.apple.podcasts", "com.apple.garageband", "com.apple.logic"},
        {"com.apple.mail", "com.microsoft.outlook", "com.readdle.smartemail", "com.superhuman", "it.bloop.airmail"},
        {"com.apple.notes", "notion.id", "md.obsidian", "net.shinyfrog.bear", "com.apple.iwork.pages",
         "com.microsoft.word", "com.ulyssesapp", "com.apple.textedit", "com.lukilabs.lukiapp"},
        {"com.apple.iwork.numbers", "com.microsoft.excel", "com.apple.iwork.keynote", "com.microsoft.powerpoint"},
        {"com.valvesoftware.steam", "com.blizzard", "com.riotgames", "com.epicgames", "com.mojang", "com.apple.chess"},
        {"com.anthropic.claude", "com.openai.chat", "com.openai.codex"},
        {"com.apple.tv", "org.videolan.vlc", "com.colliderli.iina", "com.apple.quicktimeplayerx",
         "com.amazon.aiv.aivapp", "com.firecore.infuse"},
        {"com.apple.finder"},
    }};
    return table;
}

} // namespace

const std::array<Talk::AppKind, Talk::AppKind::count>& Talk::AppKind::allCases()
{
    static const std::array<AppKind, count> kinds{browser, code,   terminal, chat, call, design, music,
                                                  mail,    writing, office, game, ai,   video,  finder};
    return kinds;
}

QString Talk::AppKind::name() const
{
    static const std::array<QString, count> names{"browser", "code", "terminal", "chat", "call",
                                                  "design",  "music", "mail",     "writing", "office",
                                                  "game",    "ai",   "video",    "finder"};
    return names[size_t(m_value)];
}

const QList<QString>& Talk::AppKind::prefixes() const
{
    return prefixTable()[size_t(m_value)];
}

std::optional<Talk::AppKind> Talk::AppKind::of(QStringView identifier)
{
    // QString::toLower maps case the same in every locale.
    const QString lower = identifier.toString().toLower();
    for (AppKind kind : allCases())
        for (const QString& prefix : kind.prefixes())
            if (lower.startsWith(prefix))
                return kind;
    return std::nullopt;
}

std::optional<Talk::AppKind> Talk::AppKind::ofApp(const QString& desktopId, platform::AppCategories& categories)
{
    if (desktopId.isEmpty())
        return std::nullopt;
    if (auto kind = of(platform::canonicalAppId(desktopId)))
        return kind;
    const QStringList listed = categories.categories(desktopId);
    if (listed.isEmpty())
        return std::nullopt;
    for (AppKind kind : allCases())
        for (const QString& category : platform::kindCategories(kind.name()))
            if (listed.contains(category))
                return kind;
    return std::nullopt;
}
