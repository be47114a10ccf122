// Copies the card of the day on the X server it is started on, or reads what the clipboard holds
// there, one command a line on standard input, one answer a line on standard output:
//   text <t>  puts a plain text on the clipboard          → "text ok"
//   copy      copies today's card                         → "copied 1|0 <formats as this process sees them>"
//   fail      copies with an encoding that cannot be made → "copied 1|0 <formats>"
//   read      reads the clipboard as any other program    → "read <formats> text=<t> same=1|0 size=WxH"
#include "support/ProbeInput.h"

#include "activity/DayFiles.h"
#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "dashboard/ShareCard.h"
#include "support/HeldWallet.h"
#include "talk/AppInfo.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeyLayout.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "ui/Settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>


namespace {

using testsupport::ProbeInput;

QByteArray formats(const QMimeData* data)
{
    return data ? data->formats().join(u',').toUtf8() : QByteArray("none");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Fonts::registerAll();
    QTemporaryDir dir;
    platform::fake::FakeClock clock;
    DayRecord day;
    day.hours[9] = 4200;
    day.hours[14] = 2600;
    day.keys = {{0, 900}, {49, 1800}};
    DayMap days;
    days[DayKey::format(clock.now().date())] = std::make_shared<DayRecord>(day);
    {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("days.json")));
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        file.write(DayFiles::encode(days));
    }
    KeyStore store(QDir(dir.path()).filePath(QStringLiteral("days.json")), clock);
    KeyHistory history{store};
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings(defaults, account, inventory);
    Translations translations;
    Words words;
    platform::fake::FakeKeyLayout layout;
    KeyNames names(layout, defaults, translations, words);
    platform::fake::FakeRandom random;
    const AppInfo apps(nullptr);
    const ShareCard::Sources sources{history, settings, defaults, translations, words, names, apps, inventory, random,
                                     nullptr, QStringLiteral("vantel")};

    QClipboard* clipboard = QApplication::clipboard();
    ProbeInput input([&](const QByteArray& line) {
        if (line.startsWith("text ")) {
            clipboard->setText(QString::fromUtf8(line.mid(5)));
            ProbeInput::answer("text ok");
        } else if (line == "copy" || line == "fail") {
            QList<ShareCard::Encoding> encodings = ShareCard::encodings();
            if (line == "fail")
                encodings[1].format = "no-such-format";
            const bool copied = ShareCard::copy(sources, MascotState(), *clipboard, encodings);
            ProbeInput::answer("copied " + QByteArray(copied ? "1 " : "0 ") + formats(clipboard->mimeData()));
        } else if (line == "read") {
            const QMimeData* data = clipboard->mimeData();
            const QImage png = data ? QImage::fromData(data->data(QStringLiteral("image/png")), "PNG") : QImage();
            const QImage tiff = data ? QImage::fromData(data->data(QStringLiteral("image/tiff")), "TIFF") : QImage();
            const bool same = !png.isNull() && !tiff.isNull()
                              && png.convertToFormat(QImage::Format_RGB32) == tiff.convertToFormat(QImage::Format_RGB32);
            ProbeInput::answer("read " + formats(data) + " text=" + (data ? data->text().toUtf8() : QByteArray())
                               + " same=" + (same ? "1" : "0") + " size=" + QByteArray::number(png.width()) + "x"
                               + QByteArray::number(png.height()));
        } else if (line == "quit") {
            app.quit();
        }
    });
    ProbeInput::answer("ready");
    return app.exec();
}
