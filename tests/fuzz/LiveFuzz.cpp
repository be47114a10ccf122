// The live channel's text frames: any text is a push, an answer or nothing; an answer's status is
// an HTTP one and its body the very value the frame carried, and a push's friend record reads
// back equal once written.
#include "friends/PersonRecord.h"
#include "FuzzCheck.h"

#include "friends/FriendsLiveRules.h"

#include <QJsonArray>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const friendslive::Frame frame = friendslive::readFrame(text);
    FUZZ_CHECK(!(frame.push && frame.answer), "a frame both a push and an answer");
    if (frame.push) {
        const QJsonObject push = *frame.push;
        if (const auto person = friendsrecords::Person::fromJson(push.value(QLatin1StringView("friend")))) {
            const auto again = friendsrecords::Person::fromJson(person->toJson());
            FUZZ_CHECK(again && *again == *person, "a pushed friend does not read back");
            const int minute = person->theirMinute(720);
            FUZZ_CHECK(minute >= 0 && minute < 1440, QStringLiteral("a minute outside the day: %1").arg(minute));
        }
    }
    if (frame.answer) {
        FUZZ_CHECK(frame.answer->status >= 0 && frame.answer->status <= 999,
                   QStringLiteral("status %1").arg(frame.answer->status));
        const QJsonValue sent = QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1StringView("b"));
        if (frame.answer->body.isEmpty()) {
            FUZZ_CHECK(sent.isUndefined() || sent.isNull(), "a body that came gave no bytes");
        } else {
            // The bytes are the value alone: read inside an array, they give it back.
            const QJsonDocument read = QJsonDocument::fromJson('[' + frame.answer->body + ']');
            FUZZ_CHECK(read.isArray() && read.array().size() == 1 && read.array().first() == sent,
                       "an answer's body is not what the frame carried: " + QString::fromUtf8(frame.answer->body));
        }
    }
    return 0;
}
