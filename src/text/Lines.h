#pragma once
#include "text/Language.h"
#include "text/Phrase.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {
class Clock;
}
class Words;

// A source of candidate mascot lines, resolved into texts in a language only when a line is
// needed: lines written in the program (English phrases, with the Turkish lines made only when
// Turkish is asked for), a named pool of the phrase deck, or two sources joined. At the weekend
// lines that suit only workdays are left out, unless that would leave nothing.
class Lines {
public:
    using TurkishLines = std::function<QStringList()>;

    Lines() : Lines(written({}, {})) {}  // the empty source
    static Lines written(QList<Phrase> en, TurkishLines tr);
    static Lines pool(QString name);
    static Lines joined(Lines first, Lines second);

    // The hashes of the lines that suit only workdays; the talk tables give them once at start-up.
    using WorkdayOnly = QSet<quint64>;

    // The lines in a language, in source order, after the weekend filter.
    QStringList lines(Language language, const platform::Clock& clock, Words& words,
                      const WorkdayOnly& workdayOnly) const;

    // Saturday or Sunday in the clock's time zone.
    static bool isWeekend(const platform::Clock& clock);
    // 64-bit FNV-1a over the text's UTF-8 bytes, how workday-only lines are known.
    static quint64 hash(QStringView text);

private:
    struct Written {
        QList<Phrase> en;
        TurkishLines tr;
    };
    struct Pool {
        QString name;
    };
    struct Joined;
    struct Node;

    explicit Lines(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    QStringList resolve(Language language, const platform::Clock& clock, Words& words,
                        const WorkdayOnly& workdayOnly) const;

    std::shared_ptr<const Node> m_node;
};
