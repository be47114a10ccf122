#include "friends-screen/FriendDay.h"

#include "friends-screen/ScreenParts.h"

#include <QVBoxLayout>

namespace {

MascotCharacter dayCharacter(const Friends::Person& person)
{
    return Mascot::characterFromRaw(person.character).value_or(MascotCharacter::razare);
}

} // namespace

FriendDay::FriendDay(const ScreenServices& s, const Friends::Person& person, QWidget* parent)
    : ThemedWidget(s.theme, parent),
      m_stage(new FriendsScreenStage(s.theme, dayCharacter(person), person.outfit(), 120, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->addWidget(m_stage, 0, Qt::AlignHCenter | Qt::AlignTop);
    column->addStretch(1);
}

void FriendDay::setPerson(const Friends::Person& person)
{
    m_stage->setFigure(dayCharacter(person), person.outfit());
}
