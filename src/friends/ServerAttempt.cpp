#include "friends/ServerAttempt.h"

namespace ServerAttempt {

Trouble troubleOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError: return Trouble::none;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    // Every certificate fault (untrusted, expired, not yet valid, unknown issuer) ends the handshake.
    case QNetworkReply::SslHandshakeFailedError: return Trouble::neverReached;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return Trouble::timedOut;  // the transfer time-out aborts
    default: return Trouble::other;
    }
}

Verdict judge(QByteArrayView method, int status, QByteArrayView contentType, Trouble trouble)
{
    const Verdict elsewhere = method == "GET" ? Verdict::nextHost : Verdict::offline;
    if (status > 0) {
        // A page that is not JSON (a proxy's, a captive portal's, a parked name's) is not the server's.
        if (contentType.contains(QByteArrayView("json")) || status == 204)
            return Verdict::final;
        return elsewhere;
    }
    switch (trouble) {
    case Trouble::neverReached:
    case Trouble::timedOut: return elsewhere;
    case Trouble::none:
    case Trouble::other: break;
    }
    return Verdict::offline;
}

} // namespace ServerAttempt
