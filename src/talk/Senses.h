#pragma once
#include "catalog/MascotCharacter.h"
#include "platform/PowerSource.h"
#include "watchers/CameraUse.h"
#include "watchers/PowerReader.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace talk {

// The kind of demanding app in front, in the order the prefixes are tried.
enum class Heavy { build, video, threeD, game, music, ai, machine };

// The kind whose prefix the lower-cased identifier begins with; none for any other app.
std::optional<Heavy> heavyOf(QStringView identifier);
// The kind an app's desktop-file Categories give, first match: an IDE or a build tool, a video
// editor, 3D graphics, a game, an audio editor or sequencer, an emulator. Never ai.
std::optional<Heavy> heavyOfCategories(const QStringList& categories);

// A camera session's length in seconds, 0 when it ends before it starts.
qint64 sessionSeconds(const CameraUse& use);

// One snapshot of what the mascot senses at a moment; a plain value, gathered afresh each time.
struct Senses {
    struct Since {
        int cycles = 0;
        int days = 0;
        bool operator==(const Since&) const = default;
    };
    struct Break {
        int minutes = 0;
        std::optional<int> before;  // battery percent when it began
        std::optional<int> after;   // and when it ended
        bool plugged = false;
        bool operator==(const Break&) const = default;
    };
    using Thermal = platform::PowerSource::Thermal;

    QDateTime now;
    int hour = 12;
    int minute = 0;
    int weekday = 2;  // 1 Sunday ... 7 Saturday
    int month = 1;
    std::optional<CameraUse> camera;  // the running session
    QList<CameraUse> cameraToday;
    std::optional<int> cameraYesterday;
    int cameraWeek = 0;
    int cameraDays = 0;
    std::optional<PowerState> power;
    std::optional<QDateTime> pluggedSince;
    std::optional<QDateTime> unpluggedSince;
    std::optional<int> percentAtSwitch;
    std::optional<BatteryFacts> battery;
    Thermal thermal = Thermal::nominal;
    bool lowPower = false;
    int plugIns = 0;
    int unplugs = 0;
    std::optional<double> hottestToday;
    std::optional<Since> cyclesSince;
    int daysTogether = 0;
    double fatigue = 0;
    std::optional<double> brightness;
    std::optional<int> toBed;
    int stretch = 0;
    std::optional<QString> app;    // the name, lower case
    std::optional<QString> appID;  // the identifier the app tables know it by
    std::optional<Heavy> heavy;
    bool onCall = false;
    bool earbuds = false;
    bool airpods = false;
    int keysPerMinute = 0;
    bool typing = false;
    std::optional<int> wpm;
    std::optional<int> usualWPM;
    std::optional<int> toGoal;
    std::optional<double> pace;
    int openApps = 0;
    std::optional<int> firstActive;  // seconds after midnight
    std::optional<Break> lastBreak;
    std::optional<int> stretchTyped;
    std::optional<int> stretchDrop;
    MascotCharacter character = MascotCharacter::razare;

    QString time() const;  // "07:05"
    int tired() const;     // fatigue in whole percent
    std::optional<int> screen() const;
    std::optional<int> celsius() const;
    int cameraMinutesToday() const;

    bool operator==(const Senses&) const = default;
};

} // namespace talk
