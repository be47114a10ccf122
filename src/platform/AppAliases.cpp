#include "platform/AppAliases.h"

#include <QHash>

namespace platform {

QString canonicalAppId(QStringView desktopId)
{
    // Distribution packages, then Flatpak and Snap ids, of the same programs.
    static const QHash<QString, QString> aliases{
        {QStringLiteral("firefox"), QStringLiteral("org.mozilla.firefox")},
        {QStringLiteral("firefox-esr"), QStringLiteral("org.mozilla.firefox")},
        {QStringLiteral("firefox_firefox"), QStringLiteral("org.mozilla.firefox")},
        {QStringLiteral("google-chrome"), QStringLiteral("com.google.Chrome")},
        {QStringLiteral("code"), QStringLiteral("com.microsoft.VSCode")},
        {QStringLiteral("com.visualstudio.code"), QStringLiteral("com.microsoft.VSCode")},
        {QStringLiteral("code_code"), QStringLiteral("com.microsoft.VSCode")},
        {QStringLiteral("slack"), QStringLiteral("com.tinyspeck.slackmacgap")},
        {QStringLiteral("com.slack.Slack"), QStringLiteral("com.tinyspeck.slackmacgap")},
        {QStringLiteral("slack_slack"), QStringLiteral("com.tinyspeck.slackmacgap")},
        {QStringLiteral("zoom"), QStringLiteral("us.zoom.xos")},
        {QStringLiteral("Zoom"), QStringLiteral("us.zoom.xos")},
        {QStringLiteral("us.zoom.Zoom"), QStringLiteral("us.zoom.xos")},
        {QStringLiteral("spotify"), QStringLiteral("com.spotify.client")},
        {QStringLiteral("com.spotify.Client"), QStringLiteral("com.spotify.client")},
        {QStringLiteral("spotify_spotify"), QStringLiteral("com.spotify.client")},
        {QStringLiteral("org.telegram.desktop"), QStringLiteral("ru.keepcoder.Telegram")},
        {QStringLiteral("telegramdesktop"), QStringLiteral("ru.keepcoder.Telegram")},
        {QStringLiteral("teams"), QStringLiteral("com.microsoft.teams")},
        {QStringLiteral("microsoft-teams"), QStringLiteral("com.microsoft.teams")},
        // Where the desktop file's Name does not find the catalogue's entry by itself.
        {QStringLiteral("brave-browser"), QStringLiteral("com.brave.browser")},
        {QStringLiteral("chromium-browser"), QStringLiteral("org.chromium.chromium")},
        {QStringLiteral("chromium"), QStringLiteral("org.chromium.chromium")},
        {QStringLiteral("signal-desktop"), QStringLiteral("org.whispersystems.signal-desktop")},
        {QStringLiteral("org.signal.Signal"), QStringLiteral("org.whispersystems.signal-desktop")},
        {QStringLiteral("com.discordapp.Discord"), QStringLiteral("com.hnc.discord")},
        {QStringLiteral("element-desktop"), QStringLiteral("im.riot.app")},
        {QStringLiteral("im.riot.Riot"), QStringLiteral("im.riot.app")},
        {QStringLiteral("vlc"), QStringLiteral("org.videolan.vlc")},
        {QStringLiteral("gimp"), QStringLiteral("org.gimp")},
        {QStringLiteral("org.kde.krita"), QStringLiteral("org.krita")},
        {QStringLiteral("obs"), QStringLiteral("com.obsproject.obs-studio")},
        {QStringLiteral("com.obsproject.Studio"), QStringLiteral("com.obsproject.obs-studio")},
        {QStringLiteral("libreoffice-startcenter"), QStringLiteral("org.libreoffice.script")},
        {QStringLiteral("libreoffice-writer"), QStringLiteral("org.libreoffice.script")},
        {QStringLiteral("libreoffice-calc"), QStringLiteral("org.libreoffice.script")},
        {QStringLiteral("libreoffice-impress"), QStringLiteral("org.libreoffice.script")},
        {QStringLiteral("org.libreoffice.LibreOffice"), QStringLiteral("org.libreoffice.script")},
        {QStringLiteral("postman"), QStringLiteral("com.postmanlabs.mac")},
        {QStringLiteral("com.getpostman.Postman"), QStringLiteral("com.postmanlabs.mac")},
        {QStringLiteral("dbeaver"), QStringLiteral("org.jkiss.dbeaver.core.product")},
        {QStringLiteral("io.dbeaver.DBeaverCommunity"), QStringLiteral("org.jkiss.dbeaver.core.product")},
        // Demanding apps the talk about the senses knows by their own identifiers.
        {QStringLiteral("blender"), QStringLiteral("org.blenderfoundation.blender")},
        {QStringLiteral("org.blender.Blender"), QStringLiteral("org.blenderfoundation.blender")},
        {QStringLiteral("steam"), QStringLiteral("com.valvesoftware.steam")},
        {QStringLiteral("com.valvesoftware.Steam"), QStringLiteral("com.valvesoftware.steam")},
        {QStringLiteral("android-studio"), QStringLiteral("com.google.android.studio")},
        {QStringLiteral("com.google.AndroidStudio"), QStringLiteral("com.google.android.studio")},
        {QStringLiteral("fr.handbrake.ghb"), QStringLiteral("fr.handbrake.HandBrake")},
    };
    const auto it = aliases.constFind(desktopId.toString());
    return it == aliases.cend() ? desktopId.toString() : *it;
}

QStringList kindCategories(QStringView kindName)
{
    static const QHash<QString, QStringList> table{
        {QStringLiteral("browser"), {QStringLiteral("WebBrowser")}},
        {QStringLiteral("code"), {QStringLiteral("IDE"), QStringLiteral("TextEditor")}},
        {QStringLiteral("terminal"), {QStringLiteral("TerminalEmulator")}},
        {QStringLiteral("chat"), {QStringLiteral("InstantMessaging"), QStringLiteral("Chat")}},
        {QStringLiteral("call"), {QStringLiteral("VideoConference"), QStringLiteral("Telephony")}},
        {QStringLiteral("design"),
         {QStringLiteral("2DGraphics"), QStringLiteral("3DGraphics"), QStringLiteral("RasterGraphics"),
          QStringLiteral("VectorGraphics")}},
        {QStringLiteral("music"), {QStringLiteral("Audio"), QStringLiteral("Music")}},
        {QStringLiteral("mail"), {QStringLiteral("Email")}},
        {QStringLiteral("writing"), {QStringLiteral("WordProcessor")}},
        {QStringLiteral("office"), {QStringLiteral("Spreadsheet"), QStringLiteral("Presentation")}},
        {QStringLiteral("game"), {QStringLiteral("Game")}},
        {QStringLiteral("video"), {QStringLiteral("Video"), QStringLiteral("TV")}},
    };
    return table.value(kindName.toString());
}

} // namespace platform
