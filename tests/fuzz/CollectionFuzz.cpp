// collection.json as a start finds it: any bytes are either set aside whole, or read into a wallet
// whose darts in hand stay 0 to a full hand at any time, and which, saved and read again, is the
// same wallet. The file lives in one folder made once.
#include "FuzzCheck.h"

#include "economy/DartsHand.h"
#include "economy/Gift.h"
#include "economy/Inventory.h"
#include "economy/Payout.h"
#include "platform/fake/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

struct Folder {
    // In memory where the system offers it: the file is rewritten for every input.
    QTemporaryDir dir{
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/vantel-collection-fuzz-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("collection.json"));
    platform::fake::FakeClock clock;
    Folder()
    {
        // A set-aside file says so on every input; the fuzzer's own output is what matters.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    void clear() const
    {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
    }
};

// What a start keeps of the file, to compare two starts.
QString account(const Inventory& wallet, const QDateTime& at)
{
    QStringList owned(wallet.owned().begin(), wallet.owned().end());
    owned.sort();
    QStringList held(wallet.unrevealed().begin(), wallet.unrevealed().end());
    held.sort();
    QStringList worn;
    for (const auto& [slot, costume] : wallet.equipped())
        worn.append(Costume::slotRawValue(slot) + QLatin1Char('=') + costume.rawValue());
    const Inventory::Hand hand = wallet.hand(at);
    return QStringList{QString::number(wallet.points()), owned.join(u','), held.join(u','), worn.join(u','),
                       QString::number(wallet.spinsSinceEpic()), wallet.paidThrough().value_or(QString()),
                       QString::number(wallet.breaks().size()), QString::number(wallet.gifts().size()),
                       QString::number(hand.darts), hand.next ? hand.next->toString(Qt::ISODateWithMs) : QString(),
                       QString::number(wallet.freeTosses()), wallet.serverBacked() ? QStringLiteral("backed") : QStringLiteral("local"),
                       wallet.announcement() ? QString::number(wallet.announcement()->amount) : QString()}
        .join(u'|');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Folder folder;
    folder.clear();
    {
        QFile file(folder.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(fuzz::bytes(data, size));
    }
    Inventory first(folder.path, folder.clock);
    if (!QFileInfo::exists(folder.path))
        return 0;  // set aside: nothing was taken from it
    const QDateTime now = folder.clock.now();
    const QDateTime times[] = {now, QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()),
                               QDateTime(QDate(9999, 12, 31), QTime(23, 59), QTimeZone::utc())};
    for (const QDateTime& at : times) {
        const int darts = first.hand(at).darts;
        FUZZ_CHECK(darts >= 0 && darts <= Inventory::fullHand, QStringLiteral("%1 darts in hand").arg(darts));
    }
    first.save();
    const Inventory again(folder.path, folder.clock);
    FUZZ_CHECK(QFileInfo::exists(folder.path), "a saved collection is set aside at the next start");
    FUZZ_CHECK(account(again, now) == account(first, now),
               QStringLiteral("a saved collection reads back otherwise:\n%1\n%2").arg(account(first, now), account(again, now)));
    return 0;
}
