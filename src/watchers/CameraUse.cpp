#include "watchers/CameraUse.h"

#include "platform/ReferenceDate.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

constexpr std::array<const char*, 5> kNames = {"builtIn", "deskView", "phone", "external", "virtual"};

bool named(const QString& lower, std::initializer_list<const char*> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const char* text) { return lower.contains(QString::fromUtf8(text)); });
}

int rank(CameraUse::Kind kind)
{
    using Kind = CameraUse::Kind;
    switch (kind) {
    case Kind::deskView: return 0;
    case Kind::phone: return 1;
    case Kind::external: return 2;
    case Kind::builtIn: return 3;
    case Kind::virtual_: return 4;
    }
    return 4;
}

} // namespace

int CameraUse::minutes() const
{
    return int(std::max<qint64>(0, start.msecsTo(end)) / 60000);
}

QString CameraUse::name(Kind kind)
{
    return QString::fromLatin1(kNames[std::size_t(kind)]);
}

std::optional<CameraUse::Kind> CameraUse::kindNamed(const QString& name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == QLatin1String(kNames[i]))
            return Kind(i);
    }
    return std::nullopt;
}

CameraUse::Kind CameraUse::kindOf(const std::optional<QString>& name, std::optional<quint32> transport)
{
    const QString lower = name.value_or(QString()).toLower();
    if (named(lower, {"desk view", "masa görünümü"}))
        return Kind::deskView;
    if (named(lower, {"iphone", "continuity", "süreklilik"}))
        return Kind::phone;
    if (transport == fourCC(QStringLiteral("bltn")))
        return Kind::builtIn;
    // Plain substrings, as the names come: "obs" anywhere makes a virtual camera.
    if (transport == fourCC(QStringLiteral("virt"))
        || named(lower, {"virtual", "sanal", "obs", "camo", "snap camera", "mmhmm", "ecamm", "nvidia broadcast"}))
        return Kind::virtual_;
    if (named(lower, {"facetime", "macbook", "built-in", "studio display"}))
        return Kind::builtIn;
    return Kind::external;
}

CameraUse::Kind CameraUse::first(Kind a, Kind b)
{
    return rank(b) < rank(a) ? b : a;
}

quint32 CameraUse::fourCC(const QString& text)
{
    quint32 value = 0;
    for (const char byte : text.toUtf8())
        value = value * 256 + quint8(byte);
    return value;
}

QJsonObject CameraUse::toJson() const
{
    return {{QStringLiteral("start"), ReferenceDate::seconds(start)},
            {QStringLiteral("end"), ReferenceDate::seconds(end)},
            {QStringLiteral("kind"), name(kind)},
            {QStringLiteral("withMic"), withMic}};
}

std::optional<CameraUse> CameraUse::fromJson(const QJsonObject& object, QString* why)
{
    const auto fail = [why](const QString& reason) -> std::optional<CameraUse> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QJsonValue start = object.value(QStringLiteral("start"));
    const QJsonValue end = object.value(QStringLiteral("end"));
    const QJsonValue kindName = object.value(QStringLiteral("kind"));
    const QJsonValue withMic = object.value(QStringLiteral("withMic"));
    if (!start.isDouble() || !end.isDouble() || !kindName.isString() || !withMic.isBool())
        return fail(QStringLiteral("a camera use lacks a field"));
    // Beyond a few thousand years no date was ever written here.
    if (std::abs(start.toDouble()) > 1e11 || std::abs(end.toDouble()) > 1e11)
        return fail(QStringLiteral("a camera use has no real date"));
    const auto found = kindNamed(kindName.toString());
    if (!found)
        return fail(QStringLiteral("unknown camera kind \"%1\"").arg(kindName.toString()));
    return CameraUse{ReferenceDate::date(start.toDouble()), ReferenceDate::date(end.toDouble()), *found,
                     withMic.toBool()};
}
