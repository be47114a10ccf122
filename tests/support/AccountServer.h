#pragma once
#include "support/TestServer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

namespace testsupport {

// The account side of the Vantel server on a test server: profiles registered, read, changed,
// hidden and brought back, each signed for by its own bearer token, plus the empty friend lists,
// inbox and wallet a new profile has. Nicknames are unique, compared without case. Replies are
// built by hand from the profile's JSON, never with the client's records.
class AccountServer {
public:
    explicit AccountServer(TestServer& server);

    // A profile already on the server; its token.
    QByteArray add(const QString& nickname, bool hidden = false);
    // A name someone else has.
    void takeName(const QString& nickname) { m_taken.append(nickname); }
    // The profile a token signs for; empty for an unknown token.
    QJsonObject profile(const QByteArray& token) const { return m_profiles.value(token); }
    // The defaults.json of a member on a computer: the server at `base` as the primary host, the
    // profile `me` saved as the last run left it with empty lists, sharing only today's keys.
    static QJsonObject memberDefaults(const QString& base, const QJsonObject& me);
    int profiles() const { return int(m_profiles.size()); }
    // The token that signs for a profile id; empty for none.
    QByteArray tokenFor(const QString& id) const;
    // So many registrations are refused before the server takes one.
    int refuseRegistrations = 0;
    // GET /v1/me answers a JSON null: the server holds nothing for the token.
    bool meIsNull = false;
    // So many signed requests, by "METHOD path" as sent ("GET /v1/inbox"), are refused with 401
    // "signed_out" although their token is known: a proxy or a server fault in the way.
    QHash<QString, int> signOutWrongly;

    // The bearer token a request carries; empty for none.
    static QByteArray tokenOf(const TestServer::Request& request);
    // Runs `work` on the profile the request signs for; 401 "signed_out" without one.
    TestServer::Response withProfile(const TestServer::Request& request,
                                     const std::function<TestServer::Response(QJsonObject&)>& work);
    // The hash prefix of profile keys, the same as the client's.
    static constexpr const char* keyPrefix = "vantel-profile-words:1";
    // PUT /v1/me/words refuses the next hash with "words_taken".
    bool wordsTaken = false;
    // Tokens whose profile was taken over by another computer: 401 "moved".
    const QSet<QByteArray>& movedTokens() const { return m_moved; }
    // The bodies of PUT /v1/stats in the order they came; the next `refuseStats` of them are
    // refused (offline-like 503) and not kept.
    QList<QJsonObject> stats;
    int refuseStats = 0;
    // Every profile, by token, to change in place.
    QHash<QByteArray, QJsonObject>& accounts() { return m_profiles; }

private:
    QJsonObject newProfile(const QString& nickname, bool hidden);
    bool nameTaken(const QString& nickname, const QByteArray& exceptToken) const;
    QString similarFreeName(const QString& nickname) const;

    TestServer& m_server;
    QHash<QByteArray, QJsonObject> m_profiles;  // by token
    QStringList m_taken;
    QHash<QString, QString> m_hashes;  // profile id to the hash of its key
    QSet<QByteArray> m_moved;
    qint64 m_wordsClock = 1'767'000'000'000;  // wordsAt: ms, growing with each accepted hash
    int m_made = 0;
};

} // namespace testsupport
