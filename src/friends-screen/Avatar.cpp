#include "friends-screen/Avatar.h"

#include "friends-screen/FriendStageLook.h"
#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "ui/ToolTip.h"

#include <QPainter>

#include <cmath>

Avatar::Avatar(const Theme& theme, const friendsrecords::Person& person, qreal size, bool showsPresence,
               const QString& hereHelp, const QString& awayHelp, QWidget* parent)
    : ThemedWidget(theme, parent), m_person(person), m_size(size), m_showsPresence(showsPresence)
{
    setFixedSize(sizeHint());
    if (const auto where = dot())
        setToolTip(ToolTip::plain(*where == friendsrecords::Person::Presence::Where::here ? hereHelp : awayHelp));
}

std::optional<friendsrecords::Person::Presence::Where> Avatar::dot() const
{
    const auto presence = m_person.presence();
    if (!m_showsPresence || !presence || presence->where == friendsrecords::Person::Presence::Where::gone)
        return std::nullopt;
    return presence->where;
}

std::optional<Color> Avatar::color(const friendsrecords::Person::Presence& presence)
{
    switch (presence.where) {
    case friendsrecords::Person::Presence::Where::here: return Theme::green;
    case friendsrecords::Person::Presence::Where::away: return Color{0xC98F00, 0xF2BE3A};  // amber, made afresh
    case friendsrecords::Person::Presence::Where::gone: return std::nullopt;
    }
    return std::nullopt;
}

QSize Avatar::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

QRectF Avatar::figureRect() const
{
    const qreal side = m_size * 0.92;
    return {(m_size - side) / 2, (m_size - side) / 2 + m_size * 0.04, side, side};
}

std::optional<QRectF> Avatar::dotRect() const
{
    if (!dot())
        return std::nullopt;
    const qreal d = m_size * 0.3;
    return QRectF(m_size - d, m_size - d, d, d);
}

void Avatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(role(&Palette::accentSoft));
    painter.drawEllipse(QRectF(0, 0, m_size, m_size));
    MascotCanvas canvas;
    canvas.character = Mascot::characterFromRaw(m_person.character).value_or(MascotCharacter::razare);
    // As tired as they look; asleep while not connected.
    canvas.state = friendsrecords::look::state(FriendStageLook::look(m_person));
    canvas.costumes = m_person.outfit();
    canvas.margin = 0;
    const QRectF figure = figureRect();
    painter.save();
    painter.translate(figure.topLeft());
    canvas.paint(painter, figure.size(), theme().palette(), theme().shade());
    painter.restore();
    const auto presence = m_person.presence();
    const std::optional<QRectF> mark = dotRect();
    if (const auto fill = mark && presence ? color(*presence) : std::nullopt) {
        painter.setBrush(color(*fill));
        painter.drawEllipse(*mark);
        painter.setPen(QPen(role(&Palette::card), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark->adjusted(1, 1, -1, -1));
    }
}
