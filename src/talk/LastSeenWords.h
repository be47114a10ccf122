#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Translations;
class Words;
namespace platform {
class Clock;
class Defaults;
}

// How present a friend is, in the interface language: a short factual text for their row, and a
// livelier line for their panel, the same line for the same friend in the same situation.
class LastSeenWords {
public:
    // The situations, in order; `name` is part of a panel line's selection key.
    enum class Bucket { here, stepped, away, minutes, hour, hours, today, lastNight, yesterday, days, week, longGone };
    static constexpr int bucketCount = 12;
    static QString name(Bucket bucket);

    // A friend's presence as the friends side reads it from their record.
    struct Seen {
        enum class Where { gone, here, away };
        QString id;
        std::optional<Where> presence;        // none: the friend shares no presence
        std::optional<QDateTime> lastSeen;    // while gone, when known
        std::optional<QDateTime> awaySince;   // while away, when known
    };

    LastSeenWords(const platform::Defaults& defaults, Translations& translations, Words& words,
                  const platform::Clock& clock)
        : m_defaults(defaults), m_translations(translations), m_words(words), m_clock(clock) {}

    // A length of time: "5 min", "1 h 20 min", "3 h", "1 day", "4 days".
    QString awayFor(double seconds) const;
    // A bucket's lines with the values put in.
    QStringList lines(Bucket bucket, const QString& ago, const QString& time, const QString& day) const;
    // The row text.
    QString plain(const Seen& seen, const QDateTime& now) const;
    // The panel text, or nothing.
    std::optional<QString> line(const Seen& seen, const QDateTime& now) const;
    // The bucket of a friend gone since `date`; today and yesterday by the clock's own day.
    Bucket goneBucket(const QDateTime& date, const QDateTime& now) const;

    // 64-bit FNV-1a of the text's UTF-8.
    static quint64 fnv1a(const QString& text);

private:
    QString rendered(const class Phrase& phrase) const;  // in the interface language
    QString timeText(const QDateTime& date) const;

    const platform::Defaults& m_defaults;
    Translations& m_translations;
    Words& m_words;
    const platform::Clock& m_clock;
};
