#include "watchers/ScreenDimmer.h"

#include "activity/DayKey.h"
#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "platform/ReferenceDate.h"
#include "watchers/ScreenBrightness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace {

constexpr double kOwnTolerance = 0.005;

// JSON numbers as the shortest text that reads back the same.
QByteArray decimal(double value)
{
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray string(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

int wholePercent(double level)
{
    return int(std::lround(level * 100.0));  // halves away from zero
}

} // namespace

QByteArray ScreenDimmer::Saved::encode() const
{
    // Written by hand so that the keys keep their order: two states compare as bytes.
    QByteArray out = "{";
    const auto key = [&out](const char* name) {
        if (out.size() > 1)
            out += ',';
        out += '"';
        out += name;
        out += "\":";
    };
    if (own) {
        key("own");
        out += decimal(*own);
    }
    if (set) {
        key("set");
        out += decimal(*set);
    }
    if (pausedUntil) {
        key("pausedUntil");
        out += decimal(ReferenceDate::seconds(*pausedUntil));
    }
    if (night) {
        key("night");
        out += string(*night);
    }
    key("raises");
    out += QByteArray::number(raises);
    if (from) {
        key("from");
        out += decimal(*from);
    }
    if (settled) {
        key("settled");
        out += decimal(ReferenceDate::seconds(*settled));
    }
    key("reported");
    out += reported ? "true" : "false";
    out += '}';
    return out;
}

std::optional<ScreenDimmer::Saved> ScreenDimmer::Saved::decode(const QByteArray& data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    bool ok = true;
    const auto real = [&](const char* name) -> std::optional<double> {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isDouble()) {
            ok = false;
            return std::nullopt;
        }
        return v.toDouble();
    };
    const auto date = [&](const char* name) -> std::optional<QDateTime> {
        if (const auto seconds = real(name))
            return ReferenceDate::date(*seconds);
        return std::nullopt;
    };
    Saved s;
    s.own = real("own");
    s.set = real("set");
    s.pausedUntil = date("pausedUntil");
    const QJsonValue night = o.value(QLatin1String("night"));
    if (night.isString())
        s.night = night.toString();
    else if (!night.isUndefined())
        ok = false;
    const QJsonValue raises = o.value(QLatin1String("raises"));
    const double r = raises.toDouble(std::nan(""));
    if (!raises.isDouble() || r != std::trunc(r) || std::abs(r) > 1e9)
        ok = false;
    else
        s.raises = int(r);
    s.from = real("from");
    s.settled = date("settled");
    const QJsonValue reported = o.value(QLatin1String("reported"));
    if (!reported.isBool())
        ok = false;
    s.reported = reported.toBool();
    if (!ok)
        return std::nullopt;
    return s;
}

bool ScreenDimmer::Saved::differs(const Saved& other) const
{
    Saved copy = other;
    if (own && copy.own && std::abs(*own - *copy.own) < kOwnTolerance)
        copy.own = own;
    return encode() != copy.encode();
}

ScreenDimmer::ScreenDimmer(const Services& services)
    : maskedUntil(ReferenceDate::distantPast()), m_services(services), m_nextCheck(ReferenceDate::distantPast()),
      m_nextStep(ReferenceDate::distantPast()), m_heldUntil(ReferenceDate::distantPast())
{
    if (m_services.defaults) {
        if (const auto data = m_services.defaults->find(platform::keys::screenDimmer)) {
            if (auto saved = Saved::decode(*data))
                m_saved = std::move(*saved);
        }
    }
}

double ScreenDimmer::uniform(double low, double high)
{
    return low + m_services.random.unit() * (high - low);
}

QString ScreenDimmer::nightOf(const QDateTime& now) const
{
    // A night runs from 09:00 to 09:00 local time.
    return DayKey::format(now.addSecs(-32400).toTimeZone(m_services.clock.timeZone()).date());
}

void ScreenDimmer::persist()
{
    // Encoding cannot fail: the old value is only ever replaced by a new one.
    if (m_services.defaults)
        m_services.defaults->set(platform::keys::screenDimmer, m_saved.encode());
}

void ScreenDimmer::persistIfChanged(const Saved& before)
{
    if (m_saved.differs(before))
        persist();
}

void ScreenDimmer::handBack()
{
    Saved& s = m_saved;
    if (!s.own && !s.set)
        return;
    if (s.own && s.set) {
        const auto cur = m_services.brightness.current();
        // Only while the screen still shows our level: a level the user chose stays.
        if (cur && std::abs(*cur - *s.set) <= 0.03 && *cur < *s.own)
            m_services.brightness.set(*s.own);
    }
    s.own.reset();
    s.set.reset();
    s.from.reset();
    persist();
}

std::optional<ScreenDimmer::Report> ScreenDimmer::update(const QDateTime& now, bool present, bool enabled)
{
    if (present != m_here) {
        m_here = present;
        if (present) {
            m_heldUntil = now.addSecs(60);
            m_lastStep.reset();
        }
    }

    const bool held = now < m_heldUntil;
    const bool recent = m_lastStep && m_lastStep->msecsTo(now) <= 30'000;
    const bool checkDue = !(now < m_nextCheck);
    const bool switched = !held && now < maskedUntil && (!m_lastStep || m_lastStep->msecsTo(now) >= 6'000);
    const bool stepDue = !held && !(now < m_nextStep);
    const bool mayStep = !held && (stepDue || switched);

    if (checkDue)
        m_nextCheck = now.addSecs(15);
    if (!checkDue && !mayStep && !recent)
        return std::nullopt;
    if (!enabled) {
        handBack();
        return std::nullopt;
    }
    if (!present)
        return std::nullopt;

    const auto read = m_services.brightness.current();
    if (!read) {
        m_nextStep = now.addSecs(15);
        return std::nullopt;
    }
    const double cur = *read;
    const Saved before = m_saved;
    Saved& s = m_saved;

    const QString night = nightOf(now);
    if (!s.night || *s.night != night) {
        s.pausedUntil.reset();
        s.night = night;
        s.raises = 0;
        s.from.reset();
        s.settled.reset();
        s.reported = false;
    }

    if (s.set && std::abs(cur - *s.set) > 0.03) {
        const bool raised = cur > *s.set;
        s.set.reset();
        s.settled.reset();
        m_lastStep.reset();
        if (raised) {
            if (recent) {
                // Turned back up within half a minute of a step: caught in the act, done for the night.
                s.raises = 3;
                if (m_services.memory)
                    m_services.memory->note(MascotMemory::Event::caughtDimming(), now);
            } else {
                ++s.raises;
            }
            s.pausedUntil = now.addSecs(600);
        }
    }
    if (!s.set)
        s.own = cur;

    if (!checkDue && !mayStep) {
        persistIfChanged(before);
        return std::nullopt;
    }
    if (s.raises >= 3 || (s.pausedUntil && *s.pausedUntil > now)) {
        m_nextStep = now.addSecs(15);
        persistIfChanged(before);
        return std::nullopt;
    }

    const double base = s.own.value_or(cur);
    const double comfortable = ScreenBrightness::comfortable(now, m_services.clock.timeZone());
    const double target = std::min(comfortable >= 0.6 ? 1.0 : std::max(0.4, comfortable + 0.08), base);
    const double size = switched ? uniform(0.005, 0.008) : uniform(0.003, 0.006);

    double level = 0;
    if (cur > target + 0.003) {
        level = std::max(cur - size, target);
    } else if (s.set && cur < target - 0.0005) {
        level = std::min(cur + size, target);  // the target rose: bring the brightness back up
    } else {
        m_nextStep = now.addSecs(15);
        if (s.set && std::abs(cur - base) <= 0.003) {
            // Back at the user's own level: out of control until the evening comes again.
            s.set.reset();
            s.from.reset();
            s.settled.reset();
        }
        if (!s.reported && s.from && s.set && s.settled && *s.from - *s.set >= 0.1
            && s.settled->msecsTo(now) >= 900'000 && comfortable < 0.6) {
            s.reported = true;
            persistIfChanged(before);
            return Report{wholePercent(*s.from), wholePercent(*s.set)};
        }
        persistIfChanged(before);
        return std::nullopt;
    }

    if (!mayStep || !m_services.brightness.set(level)) {
        persistIfChanged(before);
        return std::nullopt;
    }
    if (level < cur && !s.from)
        s.from = cur;
    s.set = level;
    m_lastStep = now;
    m_nextStep = now.addMSecs(qint64(std::llround(uniform(6, 40) * 1000)));
    maskedUntil = ReferenceDate::distantPast();  // one switch allows one quick step
    if (std::abs(level - target) < 0.0005 && !s.settled)
        s.settled = now;
    persistIfChanged(before);
    return std::nullopt;
}
