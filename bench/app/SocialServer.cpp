// The friends and wallet server outside.py runs the app against, made of the tests' own server
// (TestServer with its accounts, friends and wallet sides) on loopback.
//
//   bench_social_server serve --home HOME --trust FOLDER [--friends 50] [--points 5000] [--prize ITEM]
//     Serves a member with so many friends and a wallet with the points given, its wheel dealing
//     common prizes, or ITEM at every spin (a rare, epic or legendary one ends on a burst); writes the server's authority into FOLDER (to be bound over the system's
//     certificate folder, so the app trusts it and only it) and a defaults file into HOME that has
//     the app joined to it, as the last run left it. Says "ready <token>" once it serves; ends when
//     its input closes.
//   bench_social_server store-token TOKEN
//     Puts the member's token into the session's Secret Service, where the app reads it: waits
//     for the service to appear on the session bus, writes, and ends (0 when the write was taken).
#include "catalog/Collectible.h"
#include "platform/linux/SecretKeychain.h"
#include "support/AccountServer.h"
#include "support/FriendsServer.h"
#include "support/TestServer.h"
#include "support/WalletServer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

QString option(const QStringList& args, const QString& name, const QString& fallback = {})
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// The defaults of a member on this computer: the server as the primary host and the profile as the
// last run left it, sharing only today's keys.
bool writeDefaults(const QString& home, const QString& base, const QJsonObject& me)
{
    const QJsonObject defaults = testsupport::AccountServer::memberDefaults(base, me);
    const QString folder = home + QStringLiteral("/.config/Vantel");
    QFile file(folder + QStringLiteral("/defaults.json"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(defaults).toJson()) > 0;
}

int serve(QCoreApplication& app, const QStringList& args)
{
    const QString home = option(args, QStringLiteral("--home"));
    const QString trust = option(args, QStringLiteral("--trust"));
    const int friends = option(args, QStringLiteral("--friends"), QStringLiteral("50")).toInt();
    const qint64 points = option(args, QStringLiteral("--points"), QStringLiteral("5000")).toLongLong();
    if (home.isEmpty() || trust.isEmpty()) {
        std::fprintf(stderr, "bench_social_server serve: --home and --trust are needed\n");
        return 2;
    }
    testsupport::TestServer server;
    testsupport::AccountServer accounts(server);
    testsupport::FriendsServer social(server, accounts, [] { return QDateTime::currentDateTime(); });
    // Made last, its routes answer for the wallet in place of the accounts' empty one.
    testsupport::WalletServer wallets(server);

    const QByteArray token = accounts.add(QStringLiteral("Ada"));
    const QString me = accounts.profile(token).value(QStringLiteral("id")).toString();
    for (int i = 1; i <= friends; ++i) {
        const QByteArray theirs = accounts.add(QStringLiteral("Friend %1").arg(i));
        social.befriend(me, accounts.profile(theirs).value(QStringLiteral("id")).toString());
    }
    testsupport::WalletServer::Wallet wallet;
    wallet.points = points;
    wallets.wallets.insert(token, wallet);
    // Common prizes, so that a spin ends on the plain prize card, without a burst; or the one asked
    // for, so that a spin's burst can be measured.
    const QString prize = option(args, QStringLiteral("--prize"));
    if (!prize.isEmpty() && !Collectible::find(prize)) {
        std::fprintf(stderr, "bench_social_server serve: no collectible is called %s\n", qPrintable(prize));
        return 2;
    }
    for (int i = 0; i < 10; ++i)
        wallets.prizes += prize.isEmpty() ? QStringList{QStringLiteral("costume.beanie"), QStringLiteral("costume.partyHat"),
                                                        QStringLiteral("costume.hardHat")}
                                          : QStringList(3, prize);

    if (!QDir().mkpath(trust) || !server.writeTrustFolder(trust)) {
        std::fprintf(stderr, "bench_social_server: could not write the authority into %s\n", qPrintable(trust));
        return 1;
    }
    if (!writeDefaults(home, server.base(), accounts.profile(token))) {
        std::fprintf(stderr, "bench_social_server: could not write the defaults into %s\n", qPrintable(home));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    say("ready " + token);
    return app.exec();
}

int storeToken(QCoreApplication& app, const QByteArray& token)
{
    std::optional<bool> stored;
    platform::native::SecretKeychain keychain;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const bool serving = QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.secrets"));
        if (!serving) {
            if (++tries > 200)
                app.exit(1);
            return;
        }
        poll.stop();
        keychain.write(QStringLiteral("com.tesk.Vantel.friends"), QStringLiteral("token"), token, [&](bool ok) {
            app.exit(ok ? 0 : 1);
        });
    });
    poll.start(50);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args.at(1) == QLatin1String("serve"))
        return serve(app, args);
    if (args.size() >= 3 && args.at(1) == QLatin1String("store-token"))
        return storeToken(app, args.at(2).toUtf8());
    std::fprintf(stderr, "usage: bench_social_server serve --home HOME --trust FOLDER [--friends N] [--points N] [--prize ITEM]\n"
                         "       bench_social_server store-token TOKEN\n");
    return 2;
}
