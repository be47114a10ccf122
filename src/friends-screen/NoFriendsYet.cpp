#include "friends-screen/NoFriendsYet.h"

#include "friends-screen/OwnCardModel.h"
#include "friends-screen/ScreenParts.h"
#include "friends/FriendsState.h"
#include "friends/ProfileRecord.h"
#include "mascot/MascotViewModel.h"
#include "mascot/Portraits.h"
#include "ui/Chime.h"
#include "ui/Fonts.h"
#include "ui/Settings.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

NoFriendsYet::NoFriendsYet(const ScreenServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services),
      m_card(new OwnCardModel({s.friends, s.lists, s.account, s.pasteboard, s.texts, s.later, s.modals}, this)),
      m_stage(new FriendsScreenStage(s.theme, s.settings.mascot(), MascotViewModel::worn(s.inventory), 112, this)),
      m_invite(new BigButton(s.theme, s.texts.rendered(Phrase("Copy an invite")), Chime::press, s.sound, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addStretch(1);

    auto* pair = new QHBoxLayout;
    pair->setSpacing(22);
    pair->addStretch(1);
    pair->addWidget(m_stage, 0, Qt::AlignBottom);
    pair->addWidget(new FriendToBe(s.theme, 86, this), 0, Qt::AlignBottom);
    pair->addStretch(1);
    column->addLayout(pair);

    auto* words = new QVBoxLayout;
    words->setSpacing(6);
    auto* title = new PlainText(s.theme, s.texts.rendered(Phrase("Your first friend is a code away")),
                                Fonts::ui(17, QFont::Bold), &Palette::text, false, this);
    title->setAlignment(Qt::AlignHCenter);
    words->addWidget(title, 0, Qt::AlignHCenter);
    auto* body = new PlainText(
        s.theme,
        s.texts.rendered(Phrase("Send someone your code. When they add you, say yes, and the hellos can start.")),
        Fonts::ui(12.5), &Palette::secondary, true, this);
    body->setAlignment(Qt::AlignHCenter);
    // At most 360 points wide, as many lines as it needs: the row's stretches centre it, since an
    // aligned item would be given a single line's height.
    body->setFixedWidth(std::min(360, int(std::ceil(TextFit::width(body->font(), body->text()))) + 1));
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(body);
    centred->addStretch(1);
    words->addLayout(centred);
    column->addLayout(words);

    m_invite->setSymbol(QStringLiteral("square.and.arrow.up"));
    connect(m_invite, &QAbstractButton::clicked, m_card,
            [this] { m_card->copyInvite(Phrase("Invite copied: paste it to a friend")); });
    column->addWidget(m_invite, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(&s.friends, &FriendsState::meChanged, this, &NoFriendsYet::follow);
    follow();
}

void NoFriendsYet::follow()
{
    m_invite->setVisible(s.friends.me().has_value());
}

void NoFriendsYet::paintEvent(QPaintEvent*)
{
    paintScreenCard(this, theme());
}
