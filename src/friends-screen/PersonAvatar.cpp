#include "friends-screen/PersonAvatar.h"

#include "catalog/MascotCharacter.h"
#include "friends-screen/FriendStageLook.h"
#include "mascot/MascotCanvas.h"

#include <memory>

namespace {

// Their mascot as tired as they look, asleep while not connected.
class WornMascot final : public Avatar::Figure {
public:
    explicit WornMascot(const friendsrecords::Person& person)
    {
        m_canvas.character = Mascot::characterFromRaw(person.character).value_or(MascotCharacter::razare);
        m_canvas.state = friendsrecords::look::state(FriendStageLook::look(person));
        m_canvas.costumes = person.outfit();
        m_canvas.margin = 0;
    }
    void paint(QPainter& painter, QSizeF size, const Palette& palette, Shade shade) const override
    {
        m_canvas.paint(painter, size, palette, shade);
    }

private:
    MascotCanvas m_canvas;
};

} // namespace

namespace PersonAvatar {

std::optional<Avatar::Presence> dot(const friendsrecords::Person::Presence& presence)
{
    switch (presence.where) {
    case friendsrecords::Person::Presence::Where::here: return Avatar::Presence::here;
    case friendsrecords::Person::Presence::Where::away: return Avatar::Presence::away;
    case friendsrecords::Person::Presence::Where::gone: return std::nullopt;
    }
    return std::nullopt;
}

Avatar* make(const Theme& theme, const friendsrecords::Person& person, qreal size, bool showsPresence,
             const QString& hereHelp, const QString& awayHelp, QWidget* parent)
{
    const auto presence = person.presence();
    const std::optional<Avatar::Presence> shown = showsPresence && presence ? dot(*presence) : std::nullopt;
    return new Avatar(theme, std::make_unique<WornMascot>(person), size, shown, hereHelp, awayHelp, parent);
}

} // namespace PersonAvatar
