#pragma once
// The friends tab's view-models and views on the real friends client, with this computer's user
// and two others, bo and ca, on one test server.
#include "../friends/ClientRig.h"
#include "friends/ProfileRecord.h"

#include "friends-screen/OwnCardModel.h"
#include "friends-screen/ScreenServices.h"
#include "mascot/MascotActBus.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakePasteboard.h"
#include "support/DelayedWork.h"
#include "talk/LastSeenWords.h"
#include "ui/Theme.h"

namespace screenrig {

struct ScreenRig : friendstest::ClientRig {
    QByteArray boToken = server.add(QStringLiteral("bo"));
    QByteArray caToken = server.add(QStringLiteral("ca"));
    QString bo = social.idOf(boToken);
    QString ca = social.idOf(caToken);
    platform::fake::FakePasteboard pasteboard;
    testsupport::DelayedWork work{clock};
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    LastSeenWords lastSeen{defaults, translations, words, clock};
    std::vector<Chime> chimes;
    ModalPresenter* modals = nullptr;
    MascotActBus acts;

    // bo's quiet hours from this minute to so many minutes on, on the server's clock.
    void boQuietFor(int minutes)
    {
        const QTime now = clock.now().toUTC().time();
        const int minute = now.hour() * 60 + now.minute();
        QJsonObject& profile = server.accounts()[boToken];
        profile.insert(QStringLiteral("tz"), QStringLiteral("UTC"));
        profile.insert(QStringLiteral("quietStart"), minute);
        profile.insert(QStringLiteral("quietEnd"), (minute + minutes) % 1440);
    }

    ScreenServices services()
    {
        return ScreenServices{theme,
                              InterfaceText(defaults, translations, words),
                              *state,
                              friends->lists,
                              friends->account,
                              friends->sending,
                              friends->visits,
                              friends->inbox,
                              friends->upkeep,
                              friends->shared,
                              *link,
                              inventory,
                              settings,
                              defaults,
                              clock,
                              pasteboard,
                              lastSeen,
                              [this](Chime chime) { chimes.push_back(chime); },
                              later(),
                              duels.get(),
                              modals,
                              &acts};
    }
    std::function<void(std::chrono::milliseconds, std::function<void()>)> later() { return work.later(); }
    OwnCardModel::Services cardServices()
    {
        return {*state, friends->lists, friends->account, pasteboard, InterfaceText(defaults, translations, words), later(), modals};
    }

    // This computer's user, "ana", joined already, the lists fetched.
    QString ana;
    FriendsClients& joined(const QString& nickname = QStringLiteral("ana"))
    {
        const QByteArray token = server.add(nickname);
        ana = social.idOf(token);
        holdToken(token);
        FriendsClients& client = make();
        client.state.setMe(friendsrecords::Profile::fromJson(server.profile(token)));
        client.lists.refresh();
        settle();
        return client;
    }
    QString codeOf(const QByteArray& token) const { return server.profile(token).value("code").toString(); }
};

} // namespace screenrig
