#include "friends/FriendsLiveRules.h"

#include "friends/FriendLook.h"
#include "platform/JsonRecord.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace friendslive {

using friendsrecords::Look;

namespace {
constexpr double firstRetry = 15;
constexpr double longestRetry = 300;
constexpr double lookEvery = 120;
} // namespace

double backoff(int failures)
{
    // 15 s doubling: past the sixth the wait stays at its longest, and the power never overflows.
    const int doublings = std::clamp(failures - 1, 0, 16);
    return std::min(firstRetry * std::ldexp(1.0, doublings), longestRetry);
}

Look lookOf(bool away, double fatigue)
{
    if (away)
        return Look::sleeping;
    if (fatigue >= 1.5)
        return Look::fried;
    if (fatigue >= 1.0)
        return Look::exhausted;
    if (fatigue >= 0.75)
        return Look::tired;
    return Look::calm;
}

bool lookDue(Look look, std::optional<Look> said, double sinceSaid)
{
    if (look == Look::sleeping)
        return said != Look::sleeping;
    if (said == Look::sleeping)
        return true;
    if (said == look)
        return false;
    return sinceSaid >= lookEvery;
}

Frame readFrame(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return {};
    const QJsonObject frame = document.object();
    if (const QJsonValue push = frame.value(QLatin1StringView("push")); push.isObject())
        return {push.toObject(), std::nullopt};
    const std::optional<qint64> id = JsonRecord::exactInteger(frame.value(QLatin1StringView("id")));
    const std::optional<qint64> status = JsonRecord::exactInteger(frame.value(QLatin1StringView("s")));
    if (!id || !status)
        return {};
    const QJsonValue body = frame.value(QLatin1StringView("b"));
    QByteArray bytes;
    if (!body.isUndefined() && !body.isNull()) {
        bytes = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact);
        bytes = bytes.mid(1, bytes.size() - 2);  // the value alone, a bare text or number too
    }
    return {std::nullopt, Frame::Answer{*id, int(std::clamp<qint64>(*status, 0, 999)), bytes}};
}

} // namespace friendslive
