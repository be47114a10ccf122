#pragma once
// The composer's model on the real friends client: ana, her friend bo and the stranger ca on one
// test server; ana's wallet on the server, the toasts, sounds and mascot acts it asked for.
#include "friends/PersonRecord.h"
#include "ScreenRig.h"

#include "economy/Inventory.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/FriendPanelState.h"
#include "ui/ModalPresenter.h"

#include <QJsonArray>

namespace screenrig {

struct ComposerRig : ScreenRig {
    ModalPresenter toasts{clock};
    QStringList acted;
    friendsrecords::Person friendBo;
    FriendPanelState panel;
    std::optional<QString> word;  // after "--send"
    std::unique_ptr<ComposerModel> model;

    // Joined with bo as a friend when `server`, else a client that never signed in.
    explicit ComposerRig(qint64 points = 100, bool serverBacked = true, bool server = true)
    {
        QObject::connect(&acts, &MascotActBus::requested, [this](const QString& act) { acted.append(act); });
        if (!server) {
            make();
        } else {
            joined();
            social.befriend(ana, bo);
            friends->lists.refresh();
            settle();
            friendBo = friends->state.friends().value(0);
            social.points[ana] = points;
            social.sendCosts = ComposerModel::price;
            // The wallet's way to the server, which hands out what the friends side holds of it.
            walletOnline = true;
            primary.route("GET", QStringLiteral("/v1/wallet"), [this](const testsupport::TestServer::Request&) {
                return testsupport::TestServer::Response::json(
                    {{QStringLiteral("wallet"),
                      QJsonObject{{QStringLiteral("points"), social.points.value(ana)},
                                  {QStringLiteral("owned"), QJsonArray::fromStringList(social.owned.value(ana))},
                                  {QStringLiteral("spinsSinceEpic"), 0},
                                  {QStringLiteral("paidThrough"), QStringLiteral("2026-03-01")},
                                  {QStringLiteral("tossesLeft"), 3}}}});
            });
        }
        if (serverBacked) {
            Inventory::Wallet wallet;
            wallet.points = points;
            inventory.apply(wallet);
        } else {
            inventory.setPoints(points);
        }
        if (!server)
            friendBo = friendsrecords::Person{};
        friendBo.nickname = friendBo.nickname.isEmpty() ? QStringLiteral("bo") : friendBo.nickname;
        model = std::make_unique<ComposerModel>(composerServices(), panel);
        model->setPerson(friendBo);
    }

    ComposerModel::Services composerServices()
    {
        return {.friends = *state,
                .sending = friends->sending,
                .visits = friends->visits,
                .link = *link,
                .inventory = inventory,
                .texts = InterfaceText(defaults, translations, words),
                .defaults = defaults,
                .clock = clock,
                .later = later(),
                .sound = [this](Chime chime) { chimes.push_back(chime); },
                .acts = &acts,
                .modals = &toasts,
                .sendWord = [this] { return word; },
                .settings = &settings};
    }

    // Collectibles ana owns, here and on the server.
    void own(const QStringList& ids)
    {
        QSet<QString> owned = inventory.owned();
        for (const QString& id : ids) {
            owned.insert(id);
            if (!social.owned[ana].contains(id))
                social.owned[ana].append(id);
        }
        inventory.setOwned(owned);
    }
    // The server answers the next sends with this refusal.
    void refuseSends(const QString& reason, int status = 409)
    {
        primary.route("POST", QStringLiteral("/v1/send"), [reason, status](const testsupport::TestServer::Request&) {
            return testsupport::TestServer::Response::refusal(reason, status);
        });
    }
    // The body of the last send without the client's own "look".
    QJsonObject lastSend() const
    {
        QJsonObject body = social.sends.value(social.sends.size() - 1);
        body.remove(QStringLiteral("look"));
        return body;
    }
};

} // namespace screenrig
