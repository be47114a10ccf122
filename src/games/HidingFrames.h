#pragma once
#include "text/Phrase.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

// The frames of the dashboard window the mascot can hide behind.
enum class HidingPlace { home, gear, summary, goal, allTime, content };
// The nooks inside the dashboard's tabs and cards where the mascot can hide.
enum class HidingNook {
    keysYesterday, keysMonth, keysAll, timeWeek, timeQuarter, settingsSound, settingsAbout, wheel, darts,
    collectionNotes, friendDarts,
};

namespace Hiding {
inline constexpr std::array<HidingPlace, 6> allPlaces{HidingPlace::home, HidingPlace::gear, HidingPlace::summary,
                                                      HidingPlace::goal, HidingPlace::allTime, HidingPlace::content};
inline constexpr std::array<HidingNook, 11> allNooks{
    HidingNook::keysYesterday, HidingNook::keysMonth,     HidingNook::keysAll, HidingNook::timeWeek,
    HidingNook::timeQuarter,   HidingNook::settingsSound, HidingNook::settingsAbout, HidingNook::wheel,
    HidingNook::darts,         HidingNook::collectionNotes, HidingNook::friendDarts};
QString rawValue(HidingPlace place);
std::optional<HidingPlace> placeFromRaw(const QString& raw);
QString rawValue(HidingNook nook);
// The nook's name for the user, piece by piece: each piece is translated on its own and the
// pieces are joined with " · ".
QList<Phrase> name(HidingNook nook);
// Only the settings card's sections hide the mascot at their top; every other nook at a side.
bool hidesAtTop(HidingNook nook);
}

// The widgets the views lend as hiding places. A view tags its frame when it builds it (or
// clears it when the frame stops showing that place); a later tag of the same place wins; a
// frame that is destroyed drops out on its own.
class HidingFrames : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The frames are widgets; the game itself never looks into them.
    void tag(HidingPlace place, QObject* frame) { set(m_places, place, frame); }
    void tag(HidingNook nook, QObject* frame) { set(m_nooks, nook, frame); }
    QObject* frame(HidingPlace place) const { return m_places.value(place); }
    QObject* frame(HidingNook nook) const { return m_nooks.value(nook); }

signals:
    void changed();

private:
    template <typename Key>
    void set(QHash<Key, QPointer<QObject>>& map, Key key, QObject* frame)
    {
        if (map.value(key) == frame)
            return;
        map.insert(key, frame);
        emit changed();
    }
    QHash<HidingPlace, QPointer<QObject>> m_places;
    QHash<HidingNook, QPointer<QObject>> m_nooks;
};
