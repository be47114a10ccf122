#pragma once
// The talk about friends on fakes, over the talk tests' deck fixture: a Wednesday morning, the
// mascot speaking English, one friend. Needs gtest first.
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "talk/SocialTalk.h"

#include "ChatRig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace socialtest {

inline QHash<QString, QString> textsOf(const QJsonObject& object)
{
    QHash<QString, QString> texts;
    for (auto it = object.begin(); it != object.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

// The fixture deck as the server deals it: English keyed lines, and with `dealt` the translations
// of that language.
inline Words::Deck fixtureDeck(std::optional<Language> dealt = std::nullopt)
{
    QFile file(QStringLiteral(VANTEL_TALK_DECK));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    Words::Deck deck;
    deck.build = Words::build();
    deck.version = json.value(QStringLiteral("version")).toString();
    deck.saidIn = QStringLiteral("en");
    deck.said = textsOf(json.value(QStringLiteral("said")).toObject());
    if (dealt) {
        deck.language = dealt->rawValue();
        deck.phrases = textsOf(json.value(QStringLiteral("translations")).toObject().value(dealt->rawValue()).toObject());
    }
    return deck;
}

// The keys of the cases, in their order.
inline QStringList caseKeys(const QList<SocialTalk::Case>& cases)
{
    QStringList keys;
    for (const SocialTalk::Case& one : cases)
        keys.append(one.key);
    return keys;
}

// The chat's parts with the friends talk itself beside the scripted one.
struct SocialRig : chattest::ChatParts {
    explicit SocialRig(Language mascot = Language::english)
    {
        speak(mascot);
        words.install(fixtureDeck());
    }
    void speak(Language language) { defaults.set(platform::keys::mascotLanguage, language.rawValue()); }

    SocialTalk::Circle circle{false, 1};
    SocialTalk::Versions versions;
    SocialTalk talk{{clock, random, defaults, words, memory, settings, inventory,
                     [](const QString& id) { return id == QLatin1StringView("org.gimp.GIMP") ? QStringLiteral("GIMP Image Editor") : id; },
                     QStringLiteral("vantel"), [this] { return circle; }, [this] { return versions; }}};
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
};

} // namespace socialtest
