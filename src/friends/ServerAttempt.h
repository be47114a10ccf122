#pragma once
#include <QByteArrayView>
#include <QNetworkReply>

// How one try of a request at one of the server's hosts ended, and what the transport does next.
// Only a read may go on to the other host: any other request may already have been carried out
// by a server that went quiet, and must never run twice.
namespace ServerAttempt {

// What a transport error says of the request.
enum class Trouble {
    none,          // an HTTP reply came
    neverReached,  // it cannot have reached the server: no such host, refused, TLS or certificate
    timedOut,      // no reply in time: the server may have acted on it
    other,         // anything else: it may have reached the server
};
Trouble troubleOf(QNetworkReply::NetworkError error);

enum class Verdict {
    final,     // the server's own reply: the host that gave it becomes the current one
    nextHost,  // try the other host
    offline,   // the call fails offline, and no other host is tried
};
// `status` is 0 when no HTTP reply came; `contentType` is the reply's header, empty when absent.
Verdict judge(QByteArrayView method, int status, QByteArrayView contentType, Trouble trouble);

} // namespace ServerAttempt
