#include "platform/PowerLogReading.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstring>
#include <limits>

namespace PowerLog {

namespace {

enum class LineType { sleep, wake, darkWake, notification };

const QHash<QByteArray, LineType>& types()
{
    static const QHash<QByteArray, LineType> map{
        {"Sleep", LineType::sleep},
        {"Wake", LineType::wake},
        {"DarkWake", LineType::darkWake},
        {"Notification", LineType::notification},
    };
    return map;
}

constexpr qsizetype kStampLength = 19;   // "yyyy-MM-dd HH:mm:ss"
constexpr qsizetype kDomainStart = 26;
constexpr qsizetype kDomainEnd = 46;     // one past the padded domain column
constexpr qsizetype kShortestLine = 48;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "yyyy-MM-dd HH:mm:ss +hhmm": the local stamp with its offset from UTC.
std::optional<QDateTime> stamp(const char* bytes)
{
    const QDateTime local = QDateTime::fromString(QString::fromLatin1(bytes, kStampLength),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid() || bytes[19] != ' ' || (bytes[20] != '+' && bytes[20] != '-'))
        return std::nullopt;
    for (int i = 21; i < 25; ++i)
        if (!isDigit(bytes[i]))
            return std::nullopt;
    const int hours = (bytes[21] - '0') * 10 + (bytes[22] - '0');
    const int minutes = (bytes[23] - '0') * 10 + (bytes[24] - '0');
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    const int offset = (bytes[20] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return QDateTime(local.date(), local.time(), QTimeZone(offset)).toUTC();
}

const char* find(const char* from, const char* end, char c)
{
    const void* at = std::memchr(from, c, size_t(end - from));
    return at ? static_cast<const char*>(at) : nullptr;
}

} // namespace

QString text(Event::Why why)
{
    switch (why) {
    case Event::Why::lid: return QStringLiteral("lid");
    case Event::Why::idle: return QStringLiteral("idle");
    case Event::Why::chosen: return QStringLiteral("chosen");
    case Event::Why::again: return QStringLiteral("again");
    case Event::Why::other: break;
    }
    return QStringLiteral("other");
}

QString text(Event::Waker waker)
{
    switch (waker) {
    case Event::Waker::lid: return QStringLiteral("lid");
    case Event::Waker::you: return QStringLiteral("you");
    case Event::Waker::other: break;
    }
    return QStringLiteral("other");
}

std::optional<Event::Why> whyFrom(const QString& value)
{
    for (Event::Why why : {Event::Why::lid, Event::Why::idle, Event::Why::chosen, Event::Why::again,
                           Event::Why::other})
        if (text(why) == value)
            return why;
    return std::nullopt;
}

std::optional<Event::Waker> wakerFrom(const QString& value)
{
    for (Event::Waker waker : {Event::Waker::lid, Event::Waker::you, Event::Waker::other})
        if (text(waker) == value)
            return waker;
    return std::nullopt;
}

Parser::Parser(const QDateTime& since, const QTimeZone& zone)
    : m_since(since.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8())
{
}

void Parser::feed(const char* data, qsizetype size)
{
    const char* at = data;
    const char* end = data + size;
    while (const char* feedAt = find(at, end, '\n')) {
        if (m_pending.isEmpty()) {
            line(at, feedAt - at);
        } else {
            m_pending.append(at, feedAt - at);
            line(m_pending.constData(), m_pending.size());
            m_pending.resize(0);  // keeps its capacity for the next long line
        }
        at = feedAt + 1;
    }
    if (at < end)
        m_pending.append(at, end - at);
}

void Parser::finish()
{
    if (m_pending.isEmpty())
        return;
    const QByteArray last = std::exchange(m_pending, {});
    line(last.constData(), last.size());
}

void Parser::line(const char* bytes, qsizetype size)
{
    if (size < kShortestLine || bytes[4] != '-' || !isDigit(bytes[0])) {
        if (inHolders && size >= 8 && bytes[0] == ' ')
            holder(bytes, size);
        return;
    }
    const char lead = bytes[kDomainStart];
    if (lead == ':') {
        if (QString::fromUtf8(bytes, size).contains(QLatin1String("Showing all currently held")))
            inHolders = true;
        return;
    }
    if (lead != 'D' && lead != 'N' && lead != 'S' && lead != 'W')
        return;
    if (std::memcmp(bytes, m_since.constData(), size_t(std::min(kStampLength, m_since.size()))) < 0)
        return;

    qsizetype domainEnd = kDomainEnd;
    while (domainEnd > kDomainStart && bytes[domainEnd - 1] == ' ')
        --domainEnd;
    const auto type = types().constFind(QByteArray::fromRawData(bytes + kDomainStart, domainEnd - kDomainStart));
    if (type == types().cend())
        return;

    const char* end = bytes + size;
    const char* tab = find(bytes + kDomainEnd, end, '\t');
    const QString message = tab ? QString::fromUtf8(tab + 1, end - tab - 1) : QString();

    const std::optional<QDateTime> date = stamp(bytes);
    if (!date)
        return;

    std::optional<Event::Kind> kind;
    switch (*type) {
    case LineType::sleep: {
        static const QString dueTo = QStringLiteral("due to '");
        const qsizetype open = message.indexOf(dueTo);
        if (open < 0)
            return;
        const qsizetype from = open + dueTo.size();
        const qsizetype close = message.indexOf(QLatin1Char('\''), from);
        if (close < 0)
            return;
        kind = Event::Sleep{why(message.mid(from, close - from))};
        break;
    }
    case LineType::wake:
        kind = Event::Wake{waker(message)};
        break;
    case LineType::darkWake:
        kind = Event::DarkWake{};
        break;
    case LineType::notification:
        if (message.startsWith(QLatin1String("Display is turned off")))
            kind = Event::ScreenOff{};
        else if (message.startsWith(QLatin1String("Display is turned on")))
            kind = Event::ScreenOn{};
        else
            return;
        break;
    }
    events.append(Event{*date, *kind, seconds(message)});
}

void Parser::holder(const char* bytes, qsizetype size)
{
    const QString text = QString::fromUtf8(bytes, size);
    if (!text.startsWith(QLatin1String("   pid ")))
        return;
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.indexOf(QLatin1String("): ["));
    if (open < 0 || close < 0 || close <= open)
        return;
    const qsizetype bracket = text.indexOf(QLatin1String("] "), close + 4);
    if (bracket < 0)
        return;
    const QStringList pieces = text.mid(bracket + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return;
    QList<qint64> held;
    for (const QString& part : pieces[0].split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        if (ok)
            held.append(number);
    }
    if (held.size() != 3)
        return;
    holders.append(Holder{text.mid(open + 1, close - open - 1), pieces[1], held[0]});
}

Event::Why Parser::why(const QString& reason)
{
    if (reason == QLatin1String("Clamshell Sleep"))
        return Event::Why::lid;
    if (reason == QLatin1String("Idle Sleep"))
        return Event::Why::idle;
    if (reason == QLatin1String("Software Sleep") || reason == QLatin1String("Power Button Sleep")
        || reason == QLatin1String("Sleep Button"))
        return Event::Why::chosen;
    if (reason == QLatin1String("Maintenance Sleep") || reason == QLatin1String("Sleep Service Back to Sleep")
        || reason == QLatin1String("Dark Wake Sleep"))
        return Event::Why::again;
    if (reason.contains(QLatin1String("button"), Qt::CaseInsensitive))
        return Event::Why::chosen;
    return Event::Why::other;
}

Event::Waker Parser::waker(const QString& message)
{
    static const QString dueTo = QStringLiteral("due to ");
    const qsizetype at = message.indexOf(dueTo);
    const QString part = (at >= 0 ? message.mid(at + dueTo.size()) : message).toLower();

    QSet<QString> words;
    QString word;
    for (QChar c : part) {
        if (c.isLetterOrNumber()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.insert(std::exchange(word, {}));
        }
    }
    if (!word.isEmpty())
        words.insert(word);

    if (words.contains(QStringLiteral("lid")))
        return Event::Waker::lid;
    static const std::array<QString, 8> people{
        QStringLiteral("useractivity"), QStringLiteral("keyboard"), QStringLiteral("hid"),
        QStringLiteral("pwrb"), QStringLiteral("powerbutton"), QStringLiteral("usb"),
        QStringLiteral("mouse"), QStringLiteral("trackpad")};
    for (const QString& person : people)
        if (words.contains(person))
            return Event::Waker::you;
    if (part.contains(QLatin1String("multi-touch")))
        return Event::Waker::you;
    return Event::Waker::other;
}

std::optional<qint64> Parser::seconds(const QString& message)
{
    const qsizetype at = message.lastIndexOf(QLatin1String(" secs"));
    if (at < 0)
        return std::nullopt;
    qsizetype from = at;
    while (from > 0 && message[from - 1].isNumber())
        --from;
    if (from == at)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = from; i < at; ++i) {
        const int digit = message[i].digitValue();
        if (digit < 0 || value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace PowerLog
