#include "games/HidingFrames.h"

#include "ui/DashboardTab.h"

namespace Hiding {

QString rawValue(HidingPlace place)
{
    switch (place) {
    case HidingPlace::home: return QStringLiteral("home");
    case HidingPlace::gear: return QStringLiteral("gear");
    case HidingPlace::summary: return QStringLiteral("summary");
    case HidingPlace::goal: return QStringLiteral("goal");
    case HidingPlace::allTime: return QStringLiteral("allTime");
    case HidingPlace::content: return QStringLiteral("content");
    }
    return {};
}

std::optional<HidingPlace> placeFromRaw(const QString& raw)
{
    for (HidingPlace place : allPlaces)
        if (rawValue(place) == raw)
            return place;
    return std::nullopt;
}

QString rawValue(HidingNook nook)
{
    switch (nook) {
    case HidingNook::keysYesterday: return QStringLiteral("keysYesterday");
    case HidingNook::keysMonth: return QStringLiteral("keysMonth");
    case HidingNook::keysAll: return QStringLiteral("keysAll");
    case HidingNook::timeWeek: return QStringLiteral("timeWeek");
    case HidingNook::timeQuarter: return QStringLiteral("timeQuarter");
    case HidingNook::settingsSound: return QStringLiteral("settingsSound");
    case HidingNook::settingsAbout: return QStringLiteral("settingsAbout");
    case HidingNook::wheel: return QStringLiteral("wheel");
    case HidingNook::darts: return QStringLiteral("darts");
    case HidingNook::collectionNotes: return QStringLiteral("collectionNotes");
    case HidingNook::friendDarts: return QStringLiteral("friendDarts");
    }
    return {};
}

QList<Phrase> name(HidingNook nook)
{
    const Phrase keys = Dashboard::title(DashboardTab::keys);
    const Phrase time = Dashboard::title(DashboardTab::time);
    switch (nook) {
    case HidingNook::keysYesterday: return {keys, Phrase("Yesterday")};
    case HidingNook::keysMonth: return {keys, Phrase("30d")};
    case HidingNook::keysAll: return {keys, Phrase("All")};
    case HidingNook::timeWeek: return {time, Phrase("7d")};
    case HidingNook::timeQuarter: return {time, Phrase("90d")};
    case HidingNook::settingsSound: return {Phrase("Settings"), Phrase("Sound")};
    case HidingNook::settingsAbout: return {Phrase("Settings"), Phrase("About")};
    case HidingNook::wheel: return {Phrase("Your Vantel"), Phrase("Items")};
    case HidingNook::darts: return {Phrase("Your Vantel"), Phrase("Darts")};
    case HidingNook::collectionNotes: return {Phrase("Your Vantel"), Phrase("Notes")};
    case HidingNook::friendDarts: return {Dashboard::title(DashboardTab::friends), Phrase("Darts")};
    }
    return {};
}

bool hidesAtTop(HidingNook nook)
{
    return nook == HidingNook::settingsSound || nook == HidingNook::settingsAbout;
}

} // namespace Hiding
