// The card of the day on a real X clipboard: one probe copies it and stays running to serve it, as
// the app does from the tray; another reads it the way any program pasting it would.
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"
#include "support/Xvfb.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <memory>

namespace {

class Probe {
public:
    explicit Probe(const QString& display)
    {
        m_process.setProcessEnvironment(testsupport::onDisplay(display));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(CLIPBOARD_PROBE), {});
        if (m_process.waitForStarted(10000)) {
            testsupport::endWithThisProcess(m_process);
            m_ready = ask("", "ready") == "";
        }
    }
    ~Probe()
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }
    bool ready() const { return m_ready; }
    // Sends a command and gives the rest of the answer that starts with `reply`.
    QByteArray ask(const QByteArray& command, const QByteArray& reply)
    {
        if (!command.isEmpty())
            m_process.write(command + '\n');
        QByteArray found;
        const bool answered = testsupport::waitUntil(
            [&] {
                while (m_process.canReadLine()) {
                    const QByteArray line = m_process.readLine().trimmed();
                    if (line == reply || line.startsWith(reply + ' ')) {
                        found = line.mid(std::min(line.size(), reply.size() + 1));
                        return true;
                    }
                }
                return m_process.state() != QProcess::Running;
            },
            std::chrono::seconds(30));
        return answered ? found : QByteArray("(no answer)");
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

// A private X server with the program that copies and another that pastes.
struct CardClipboard : ::testing::Test {
    testsupport::Xvfb server;
    std::unique_ptr<Probe> copier, reader;

    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        copier = std::make_unique<Probe>(server.display());
        reader = std::make_unique<Probe>(server.display());
        ASSERT_TRUE(copier->ready());
        ASSERT_TRUE(reader->ready());
    }
};

} // namespace

TEST_F(CardClipboard, PngThenTiffOfTheSamePicture)
{
    EXPECT_EQ(copier->ask("copy", "copied"), "1 image/png,image/tiff");
    const QByteArray read = reader->ask("read", "read");
    // Another program sees both types, the PNG first, and both decode to the same pixels.
    const QList<QByteArray> parts = read.split(' ');
    ASSERT_EQ(parts.size(), 4) << read.toStdString();
    // Beside the data types, X lists its selection protocol's own targets, and Qt's reading side
    // adds its alias for any image: neither is data the card put there.
    QList<QByteArray> types = parts[0].split(',');
    types.removeIf([](const QByteArray& type) {
        return QList<QByteArray>{"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "application/x-qt-image"}.contains(type);
    });
    EXPECT_EQ(types, (QList<QByteArray>{"image/png", "image/tiff"})) << read.toStdString();
    EXPECT_EQ(parts[2], "same=1");
    EXPECT_TRUE(parts[3].startsWith("size=1424x")) << read.toStdString();
}

TEST_F(CardClipboard, AFailedCopyLeavesWhatTheUserHad)
{
    EXPECT_EQ(reader->ask("text kept-words", "text"), "ok");
    EXPECT_TRUE(copier->ask("fail", "copied").startsWith("0 "));
    const QByteArray read = reader->ask("read", "read");
    EXPECT_TRUE(read.contains("text=kept-words")) << read.toStdString();
    EXPECT_FALSE(read.contains("image/")) << read.toStdString();
}
