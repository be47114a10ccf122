// Reading the kept friends state of a busy account at start-up: 200 friends, 100 waiting hellos,
// 30 guestbook visits and 50 sent entries (target: under 5 ms), and writing it again.
#include "friends/FriendLook.h"
#include "friends/FriendsSaved.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace friendsrecords;

Person someone(int i)
{
    Person person;
    person.id = QStringLiteral("p%1").arg(i);
    person.nickname = QStringLiteral("friend %1").arg(i);
    person.character = QStringLiteral("classic");
    person.costumes = {QStringLiteral("beanie"), QStringLiteral("sunglasses"), QStringLiteral("medal")};
    person.since = 1.7e12 + i;
    person.quietStart = 1320;
    person.quietEnd = 420;
    person.apart = 60;
    SharedStats shared;
    shared.keys = 12000 + i;
    shared.streak = 12;
    shared.app = QStringLiteral("Kate");
    shared.at = 1.7e12;
    person.shared = shared;
    person.finds = QList<Person::Find>{{QStringLiteral("hat"), 1.7e12}, {QStringLiteral("note"), 1.7e12 + 5}};
    person.online = true;
    person.away = i % 2 == 0;
    person.seenAt = 1.7e12;
    person.look = Look::tired;
    person.coins = 300;
    person.version = QStringLiteral("2.4");
    person.lamp = QStringLiteral("lavaLamp");
    return person;
}

QByteArray busyState()
{
    Saved saved;
    for (int i = 0; i < 200; ++i)
        saved.friends.append(someone(i));
    for (int i = 0; i < 100; ++i) {
        Hello hello;
        hello.id = QStringLiteral("h%1").arg(i);
        hello.kind = QStringLiteral("hello");
        hello.sentAt = 1.7e12 + i;
        hello.move = QStringLiteral("wave");
        hello.note = QStringLiteral("hi");
        hello.from = someone(i);
        saved.waiting.append(hello);
    }
    for (int i = 0; i < 30; ++i)
        saved.guestbook.append(Visit{.nickname = QStringLiteral("friend"), .character = QStringLiteral("classic"),
                                     .move = QStringLiteral("wave"), .at = 788918400.0 + i, .from = QStringLiteral("p1"),
                                     .costume = std::nullopt, .note = QStringLiteral("hi"), .id = QStringLiteral("v%1").arg(i),
                                     .replied = false, .entrance = std::nullopt, .sentAt = 1.7e12, .free = false});
    for (int i = 0; i < 50; ++i)
        saved.sent.append(Sent{.to = QStringLiteral("p%1").arg(i), .move = QStringLiteral("wave"), .at = 788918400.0 + i,
                               .costume = std::nullopt, .note = QStringLiteral("gg"), .id = QStringLiteral("s%1").arg(i),
                               .deliveredAt = 788918401.0 + i, .seenAt = std::nullopt});
    return QJsonDocument(saved.toJson()).toJson(QJsonDocument::Compact);
}

void BM_ReadBusyState(benchmark::State& state)
{
    const QByteArray bytes = busyState();
    for (auto _ : state) {
        auto saved = Saved::parse(bytes);
        benchmark::DoNotOptimize(saved);
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadBusyState)->Unit(benchmark::kMillisecond);

void BM_WriteBusyState(benchmark::State& state)
{
    const Saved saved = *Saved::parse(busyState());
    for (auto _ : state) {
        QByteArray bytes = QJsonDocument(saved.toJson()).toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteBusyState)->Unit(benchmark::kMillisecond);

} // namespace
