// Visits in the real panel on a real X display, driven over stdin by the desktop tests and the
// visit's cost measurement. One line per command, one line per answer:
//   show <place> [move] [preview|free]  opens a visit       -> "shown <window> <x> <y> <width> <height>"
//   at <ms>       the fake clock this far into the visit, and a click-through tick -> "at <ms>"
//   pay           the server's answer to the catch: paid    -> "paid"
//   played        the sounds asked for so far                -> "played <chime numbers>"
//   cpu           processor time so far                      -> "cpu <ticks> <ticks per second>"
//   frames        the frames the panels have painted so far  -> "frames <count>"
// Unasked it prints "caught <id>" when a catch is reported and "done <id>" when a visit ends; the
// visits are h1, h2, ... in the order shown.
// With --live the visit runs on the system clock, as in the app, and "at" is not used.
#include "friends/HelloRecord.h"
#include "games/CatchStandIn.h"
#include "games/Visitor.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/SystemRandom.h"
#include "platform/linux/X11Compositing.h"
#include "platform/linux/X11VisitorWindow.h"
#include "support/ProcessTicks.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWindow>

#include <memory>

#include <unistd.h>

namespace {

friendsrecords::Hello helloFrom(const QList<QByteArray>& words, const platform::Clock& clock, int number)
{
    friendsrecords::Hello h;
    h.id = QStringLiteral("h%1").arg(number);
    h.kind = QStringLiteral("hello");
    h.sentAt = double(clock.now().toMSecsSinceEpoch());
    h.move = QStringLiteral("wink");
    h.place = QStringLiteral("bottomRight");
    h.from.nickname = QStringLiteral("Ayla");
    h.from.character = QStringLiteral("pinky");
    if (words.size() > 1)
        h.place = QString::fromLatin1(words[1]);
    if (words.size() > 2 && words[2] != "preview" && words[2] != "free")
        h.move = QString::fromLatin1(words[2]);
    if (words.contains("free"))
        h.free = true;
    return h;
}

// Counts the paints of the panels it watches.
class FrameCounter : public QObject {
public:
    quint64 frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++frames;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // As the app: the picture goes to X through the socket, not through shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const bool live = app.arguments().contains(QStringLiteral("--live"));
    Fonts::registerAll();
    platform::native::SystemClock systemClock;
    platform::fake::FakeClock fakeClock;
    const platform::Clock& clock = live ? static_cast<const platform::Clock&>(systemClock) : fakeClock;
    platform::native::SystemRandom random;
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    platform::native::X11Compositing compositing;  // as the app: the panel cut to its figure without one
    Theme theme(defaults, scheme, compositing);
    Translations translations(QStringLiteral(VANTEL_SOURCE_DIR "/resources/Strings"));
    Words words;
    Words::Deck deck;
    deck.build = Words::build();
    words.install(deck);
    platform::native::X11VisitorWindow desktop;

    QTextStream out(stdout);
    // The server's side of a catch: told on the output, answered by hand.
    gamestest::CatchStandIn catches;
    catches.told = [&out](const friendsrecords::Hello& hello) { out << "caught " << hello.id << Qt::endl; };
    std::function<void(bool)>& answer = catches.answer;
    QList<int> played;
    const Visitor::Stage stage{
        .talk = {defaults, translations, words, clock, random, &catches},
        .theme = theme,
        .window = desktop,
        .play = [&](Chime chime, double, QWindow*) { played.append(int(chime)); },
        .babble = {},
        .ownMascot = [] { return MascotCharacter::razare; }};

    FrameCounter counter;
    QPointer<Visitor::VisitorShow> show;
    qint64 shownAt = 0;
    int shown = 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending += QByteArray(buffer, int(n));
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            const QList<QByteArray> command = pending.left(end).simplified().split(' ');
            pending.remove(0, end + 1);
            const QByteArray& verb = command.first();
            if (verb == "show") {
                const friendsrecords::Hello hello = helloFrom(command, clock, ++shown);
                shownAt = clock.monotonicMs();
                show = new Visitor::VisitorShow(stage, hello, std::nullopt, command.contains("preview"), false,
                                                [&out, id = hello.id] { out << "done " << id << Qt::endl; });
                show->panel()->installEventFilter(&counter);
                const QRect at = show->panel()->geometry();
                out << "shown " << show->panel()->windowHandle()->winId() << ' ' << at.x() << ' ' << at.y() << ' '
                    << at.width() << ' ' << at.height() << Qt::endl;
            } else if (verb == "at" && command.size() == 2 && !live) {
                fakeClock.advance(std::chrono::milliseconds(shownAt + command[1].toLongLong() - fakeClock.monotonicMs()));
                if (show)
                    show->tick();
                out << "at " << command[1] << Qt::endl;
            } else if (verb == "pay") {
                if (answer)
                    std::exchange(answer, {})(true);
                out << "paid" << Qt::endl;
            } else if (verb == "played") {
                QStringList numbers;
                for (int chime : played)
                    numbers << QString::number(chime);
                out << "played " << numbers.join(QLatin1Char(',')) << Qt::endl;
            } else if (verb == "frames") {
                out << "frames " << counter.frames << Qt::endl;
            } else if (verb == "cpu") {
                out << "cpu " << testsupport::ownCpuTicks() << ' ' << sysconf(_SC_CLK_TCK) << Qt::endl;
            }
        }
    });
    return app.exec();
}
