#include "talk/ComputerTalk.h"

#include "talk/AppKind.h"
#include "talk/Talk.h"
#include "talk/WeekdayWords.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"
#include "ui/Settings.h"
#include "watchers/DisplayWatch.h"
#include "watchers/SoundWatch.h"

#include <cmath>

namespace {

using Kind = watchers::Display::Kind;

const KeyedLines& lines()
{
    return KeyedLines::table(QStringLiteral("mac-displays"));
}

QString resolution(const watchers::Display& display)
{
    return QString::number(display.width) + QChar(0x00D7) + QString::number(display.height);
}

bool isLate(int hour)
{
    return hour == 23 || hour <= 4;
}

} // namespace

void ComputerTalk::displayNews(const DisplayWatch::News::What& what, const Facts& facts, const QDateTime& now,
                          Pool& pool) const
{
    if (!s)
        return;
    const KeyedLines& keys = lines();
    const auto [hour, minute, weekday] = momentAt(now);
    const QString clock = time(local(now));
    const std::optional<int> front = frontKind();
    const std::optional<SoundOutput> output = s->sound ? s->sound->output() : std::nullopt;
    const bool watching = front == Talk::AppKind::video
                          || (front == Talk::AppKind::browser && output && output->playing);
    const QString fatigue = QString::number(std::llround(facts.fatigue * 100));
    const bool late = isLate(hour);
    const auto general = [&](const char* line, const QStringList& values = {}) {
        add(pool.general, keys[QString::fromLatin1(line)], values);
    };
    const auto specific = [&](const char* line, const QStringList& values = {},
                              const std::optional<QStringList>& turkish = std::nullopt) {
        add(pool.specific, keys[QString::fromLatin1(line)], values, turkish);
    };
    const auto typedFaster = [&facts](int by) { return facts.typing && facts.typing->big >= facts.typing->laptop + by; };

    if (const auto* clamshell = std::get_if<DisplayWatch::News::Clamshell>(&what)) {
        const QString name = displayName(clamshell->on);
        general("C1");
        general("C2");
        general("C3", {name});
        if (hour >= 18 && s->settings.dimsScreen())
            specific("C4", {name});
        if (late)
            specific("C5", {clock});
        if (typedFaster(3))
            specific("C6", {QString::number(facts.typing->big), QString::number(facts.typing->laptop)});
        return;
    }
    if (const auto* mirroring = std::get_if<DisplayWatch::News::Mirroring>(&what)) {
        const QString name = displayName(mirroring->on);
        general("M1");
        general("M2");
        general("M3", {name});
        if (const auto deck = slides()) {
            specific("M4", {*deck});
            specific("M5");
            specific("M6", {*deck});
        }
        if (late)
            specific("M7", {clock});
        return;
    }
    if (const auto* gone = std::get_if<DisplayWatch::News::Disconnected>(&what)) {
        const watchers::Display& display = gone->display;
        const QString name = displayName(display);
        switch (display.kind) {
        case Kind::tv: general("D1"); break;
        case Kind::builtIn:
        case Kind::monitor:
            general("D2");
            general("D3", {name});
            general("D4");
            general("D5");
            break;
        case Kind::airplay: general("D6"); break;
        case Kind::sidecar: general("D7"); break;
        case Kind::projector: general("D8"); break;
        }
        if (gone->minutes && *gone->minutes >= 60)
            specific("D9", {Talk::spoken(*gone->minutes, language(), s->words)});
        if (weekday >= 2 && weekday <= 6 && hour >= 17 && hour <= 19)
            specific("D10", {clock});
        else if (hour == 12 || hour == 13)
            specific("D11");
        else if (late)
            specific("D12", {clock});
        return;
    }

    const auto& connected = std::get<DisplayWatch::News::Connected>(what);
    const watchers::Display& display = connected.display;
    const QString name = displayName(display);
    const bool outputIsDisplay = output && output->kind == SoundOutput::Kind::display;
    switch (display.kind) {
    case Kind::builtIn:
    case Kind::monitor: {
        general("K1");
        general("K2", {name});
        general("K3");
        // The one line the program words itself in English; its Turkish text is the deck's.
        const Phrase plugged = Phrase::of("plugged into ", name, ". desk mode: on");
        const QString turkish = language() == Language::turkish
                                    ? deckLine(keys[QStringLiteral("K4")].turkish, {name}, s->words)
                                    : QString();
        if (auto text = mascotLineIn(plugged, turkish, language(), s->words))
            pool.general.append(*std::move(text));
        if (outputIsDisplay)
            specific("K5");
        if (display.mirrored)
            specific("K6");
        if (typedFaster(3))
            specific("K7", {QString::number(facts.typing->big), QString::number(facts.typing->laptop)});
        else if (facts.typing && facts.typing->laptop >= facts.typing->big + 3)
            specific("K8", {QString::number(facts.typing->laptop), QString::number(facts.typing->big)},
                     QStringList{QString::number(facts.typing->big), QString::number(facts.typing->laptop)});
        if (front == Talk::AppKind::code)
            specific("K9");
        break;
    }
    case Kind::tv:
        general("T1");
        general("T2", {name});
        general("T3");
        if (display.inches)
            specific("T4", {QString::number(std::llround(*display.inches))});
        if (watching)
            specific("T5");
        if (hour >= 19 || hour <= 1)
            specific("T6", {clock});
        if (facts.fatigue >= 1.0)
            specific("T7", {fatigue});
        if (outputIsDisplay)
            specific("T8");
        break;
    case Kind::airplay:
        general("A1", {name});
        general("A2", {name});
        if (output && output->kind == SoundOutput::Kind::airplay)
            specific("A3", {name});
        if (display.mirrored)
            specific("A4", {name});
        if (watching)
            specific("A5");
        break;
    case Kind::sidecar:
        general("S1");
        general("S2");
        general("S3", {name});
        if (front == Talk::AppKind::design)
            specific("S4");
        break;
    case Kind::projector:
        general("P1");
        general("P2");
        if (const auto deck = slides())
            specific("P3", {*deck});
        break;
    }

    // The screen's shape and the connection counts, for every kind.
    const int longSide = std::max(display.width, display.height);
    const int shortSide = std::min(display.width, display.height);
    const double ratio = double(longSide) / double(std::max(shortSide, 1));
    if (ratio >= 2.2) {
        specific("G1", {resolution(display)});
        specific("G2");
    } else if (longSide >= 3800 && display.kind != Kind::tv) {
        specific("G3");
        if (display.width >= 5000)
            specific("G4", {QString::number(display.width)});
    }
    const bool fast = display.hertz >= 100 && display.kind == Kind::monitor;
    if (fast)
        specific("G5", {QString::number(display.hertz)});
    if (fast && front == Talk::AppKind::game)
        specific("G6", {QString::number(display.hertz)});
    if (display.width >= 1 && longSide <= 1366 && shortSide <= 800 && display.kind != Kind::projector)
        specific("G7", {resolution(display)});
    if (connected.firstTime && display.kind == Kind::monitor)
        specific("G8", {name, name}, QStringList{name});
    if (connected.total >= 3) {
        specific("G9", {QString::number(connected.total)});
        specific("G10", {QString::number(connected.total)});
    }
    if (s->displays && s->displays->externals().size() >= 2)
        specific("G11");
    if (connected.today >= 3)
        specific("G12", {QString::number(connected.today)});
    if (display.kind != Kind::monitor)
        return;

    if (weekday == 2 && hour >= 6 && hour <= 11)
        specific("R1");
    else if (weekday == 7 || weekday == 1)
        specific("R2", {this->weekday(now)});
    else if (hour >= 7 && hour <= 10)
        specific("R3", {clock});
    if (late)
        specific("R4", {clock});
    if (facts.fatigue >= 1.0)
        specific("R5", {fatigue});
}
