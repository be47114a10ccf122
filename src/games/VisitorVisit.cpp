#include "games/VisitorVisit.h"

#include "catalog/Note.h"
#include "friends/HelloRecord.h"
#include "games/VisitorLines.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "talk/QuietVisitWords.h"
#include "talk/SocialTalk.h"
#include "text/Rendering.h"

#include <algorithm>

namespace Visitor {

Visit::Visit(const Services& services, friendsrecords::Hello hello, std::optional<friendsrecords::GiftOutcome> outcome,
             bool preview, double height, bool shushed, QObject* parent)
    : QObject(parent), s(services), m_hello(std::make_unique<const friendsrecords::Hello>(std::move(hello))),
      m_outcome(outcome), m_preview(preview), m_height(height)
{
    m_waitLine = chooseWaitLine(shushed);
    m_line = chooseLine();
}

Visit::~Visit() = default;

const friendsrecords::Hello& Visit::hello() const
{
    return *m_hello;
}

std::optional<QString> Visit::chooseWaitLine(bool shushed) const
{
    const Language language = Language::mascot(s.defaults);
    if (shushed) {
        const SocialTalk::Name name(m_hello->from.nickname, language);
        QStringList lines = QuietVisitWords(s.defaults, s.words).letIn(name, language == Language::turkish);
        lines.removeAll(QString());
        return pick(lines, s.random);
    }
    const double due = std::max(m_hello->sentAt, m_hello->deliverAfter.value_or(m_hello->sentAt)) / 1000;
    const double waited = double(s.clock.now().toMSecsSinceEpoch()) / 1000 - due;
    const QStringList pool = waitedLines(s.words).lines(language, s.clock, s.words, {});
    return waitedLine(waited, language, pool, s.random, s.words);
}

QString Visit::chooseLine() const
{
    const Language language = Language::mascot(s.defaults);
    if (m_hello->note)
        if (const std::optional<Note> note = Note::fromRawValue(*m_hello->note))
            return note->text(language, s.translations, s.words);
    if (m_hello->returned.value_or(false)) {
        const Phrase phrase = Phrase::keyed(QStringLiteral("19df2773b8984070"));
        const QString turkish = deckLine(QStringLiteral("6c704944445b154c"), {}, s.words);
        return mascotLineIn(phrase, turkish, language, s.words)
            .value_or(deckLine(QStringLiteral("19df2773b8984070"), {}, s.words));
    }
    const Lines pool = m_hello->isGift() ? giftLines(s.words) : greetings(s.words);
    return pick(pool.lines(language, s.clock, s.words, {}), s.random).value_or(QStringLiteral("👋"));
}

void Visit::catchIt()
{
    if (m_caughtAt || m_preview || m_hello->free.value_or(false))
        return;
    m_caughtAt = s.clock.now();
    emit caughtChanged();
    if (!s.report)
        return;
    s.report->caught(*m_hello, platform::bound<bool>(this, [this](bool paidOut) {
        if (!paidOut)
            return;
        m_paidAt = s.clock.now();
        emit paid();
    }));
}

} // namespace Visitor
