#include "talk/ComputerTalk.h"

#include "platform/Random.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"

namespace {

const KeyedLines& personaLines()
{
    return KeyedLines::table(QStringLiteral("mac-personas"));
}

} // namespace

void ComputerTalk::persona(MascotCharacter character, const ComputerNews::What& what, Pool& pool) const
{
    if (!s)
        return;
    // The draw comes first, whatever the news: the chance is the same for every event.
    if (!(s->random.unit() < 0.4))
        return;
    const QString who = Mascot::rawValue(character);
    const KeyedLines& keys = personaLines();
    if (const auto* display = std::get_if<DisplayWatch::News::What>(&what)) {
        const auto* connected = std::get_if<DisplayWatch::News::Connected>(display);
        if (!connected)
            return;
        QStringList values;
        // Two characters count the pixels.
        if (character == MascotCharacter::pixel || character == MascotCharacter::robo)
            values = {QString::number(connected->display.width) + QChar(0x00D7)
                      + QString::number(connected->display.height)};
        add(pool.specific, keys[who + QStringLiteral(".display")], values);
        return;
    }
    if (const auto* night = std::get_if<ComputerNight>(&what)) {
        if (night->isNight)
            add(pool.specific, keys[who + QStringLiteral(".night")], {});
        return;
    }
    const auto& update = std::get<SystemUpdateWatch::News::What>(what);
    const PendingUpdate* pending = nullptr;
    if (const auto* offered = std::get_if<SystemUpdateWatch::News::Offered>(&update))
        pending = &offered->update;
    else if (const auto* putOff = std::get_if<SystemUpdateWatch::News::PutOff>(&update))
        pending = &putOff->update;
    if (!pending)
        return;
    const QString path = updatePath();
    const QString& version = pending->version;
    const KeyedLines::Keys& line = keys[who + QStringLiteral(".update")];
    if (character == MascotCharacter::indy) {
        // Indy shows the way in Turkish in words of its own, naming the system the user runs.
        const QString turkish = QStringLiteral("işte orada: ") + path + QStringLiteral(". ") + s->osId
                                + QStringLiteral(" ") + version + QStringLiteral(". gösteriyorum");
        if (auto text = mascotLineIn(Phrase::keyed(line.english, {path, version}), turkish, language(), s->words))
            pool.specific.append(*std::move(text));
        return;
    }
    add(pool.specific, line, character == MascotCharacter::boo ? QStringList{version, path} : QStringList{version});
}
