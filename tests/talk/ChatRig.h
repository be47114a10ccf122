#pragma once
// The chat line choice on fakes: neighbours and friends talk that answer what the test sets.
#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/HeldWallet.h"
#include "talk/ChatLine.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <memory>

namespace chattest {

struct ScriptedNeighbours : ChatLine::Neighbours {
    QStringList hurt;
    QStringList fond;
    QStringList occasionLines;
    QStringList localLines;
    std::optional<QDateTime> offline;
    bool told = false;

    static Lines literal(const QStringList& texts)
    {
        QList<Phrase> phrases;
        for (const QString& text : texts)
            phrases.append(Phrase::literal(text));
        return Lines::written(phrases, [texts] { return texts; });
    }
    Lines hurtLines(double) override { return literal(hurt); }
    Lines fondLines() override { return literal(fond); }
    QStringList occasions(const KeyHistory&, const QDateTime&) override { return occasionLines; }
    QStringList local(const QDateTime&) override { return localLines; }
    std::optional<QDateTime> offlineSince() override { return offline; }
    bool toldOffline() override { return told; }
    void setToldOffline() override { told = true; }
};

struct ScriptedSocial : SocialTalk {
    using SocialTalk::SocialTalk;
    std::optional<Ready> candidate;
    QStringList said;
    std::optional<Ready> ready(const KeyHistory&, Talk::Tone, const QDateTime&) override { return candidate; }
    QString say(const Ready& ready) override
    {
        said << ready.line;
        return ready.line;
    }
};

// The parts of a chat, a Wednesday morning, the mascot speaking English.
struct ChatParts {
    ChatParts()
    {
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
    }

    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc())};
    platform::fake::FakeRandom random;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada Lovelace"), QStringLiteral("ada")};
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    MascotMemory memory{clock, defaults};
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};
    Lines::WorkdayOnly workdayOnly;
    ScriptedNeighbours neighbours;
    ScriptedSocial social{{.clock = clock, .random = random, .defaults = defaults, .words = words,
                           .memory = memory, .settings = settings, .inventory = inventory,
                           .circle = [] { return SocialTalk::Circle{}; },
                           .versions = [] { return SocialTalk::Versions{}; }}};
    ChatLine chat{{random, clock, defaults, words, fmt, memory, workdayOnly, settings, inventory, neighbours, social}};

    // The unit value that draws `topic` from the weights left, which it then leaves out.
    static double aim(QList<ChatLine::Weight>& weights, Talk::Topic topic)
    {
        double total = 0, before = 0;
        qsizetype at = -1;
        for (qsizetype i = 0; i < weights.size(); ++i) {
            if (weights[i].topic == topic) {
                at = i;
                before = total;
            }
            total += weights[i].weight;
        }
        EXPECT_GE(at, 0) << int(topic);
        const double unit = (before + weights[at].weight / 2) / total;
        weights.removeAt(at);
        return unit;
    }
};

} // namespace chattest
