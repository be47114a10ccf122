#pragma once
#include "e2e/ReadableApp.h"
#include "support/AccountServer.h"
#include "support/KeyringDaemon.h"
#include "support/Prerequisite.h"
#include "support/TestServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace e2e {

// The real program beside a test server in this process. The program is another process, so it
// must trust the server's authority the way it trusts any server: from the system's certificate
// folder. It runs in a mount namespace of its own, with a folder holding only that authority bound
// over /etc/ssl/certs, which needs root. Its token goes into a keyring of the test's own.
class TrustedServerApp : public ReadableApp {
protected:
    static bool canMountPrivately()
    {
        return ::geteuid() == 0
            && QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")}) == 0;
    }

    void SetUp() override
    {
        ReadableApp::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        VANTEL_WHERE_PRESENT(canMountPrivately(),
                             "the program trusts the test server only from a certificate folder bound in a mount "
                             "namespace, which needs root");
        VANTEL_REQUIRE(keyring.start(), "gnome-keyring-daemon on the session bus");
        ASSERT_TRUE(trusted.isValid() && server.writeTrustFolder(trusted.path()));
    }

    // Starts the program with its arguments in a mount namespace where the system's certificate
    // folder holds only the test server's authority.
    void startTrusting(const QProcessEnvironment& environment, const QStringList& arguments = {})
    {
        app.setProcessEnvironment(environment);
        testsupport::endWithThisProcess(app);
        // exec keeps the pid: the process the test signals is the program itself.
        app.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                              QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$0\" \"$1\" && shift && exec \"$@\""), trusted.path(),
                              QStringLiteral("/etc/ssl/certs"), binary()}
                      + arguments);
        ASSERT_TRUE(app.waitForStarted(5000));
    }

    testsupport::TestServer server;
    testsupport::AccountServer accounts{server};
    testsupport::KeyringDaemon keyring;
    QTemporaryDir trusted;
};

} // namespace e2e
