#pragma once
#include "platform/Defaults.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace platform::native {

// The user defaults kept in one JSON file, written whole and atomically. Each member is a key;
// its value is a one-member object naming the type: {"breakMinutes": {"integer": 50}}. A key of
// the table whose type is a string, a bool or a number may also be written by hand as a plain
// value ({"primaryHost": "https://host:port"}). A member read as it was written is written back
// the same way while its value is unchanged, and one that cannot be read stays in the file as it
// is. The file never grows past what the next start reads. Its folder and what it holds are the
// owner's alone.
//
// The user may edit the file by hand while the app runs. It is watched, with its folder (an editor
// may write a new file and rename it over the old one): a change made on disk is read back and
// taken for every key the app has not changed itself since it last read or wrote the file, each
// told through `changed`. A save reads the file again first and writes the app's own changes over
// what it holds then, so no write puts back an older value of a key changed on disk. While the file
// does not read (a half-typed edit), the app keeps the values it had and writes nothing over the
// user's text until it reads again.
class FileDefaults final : public Defaults {
    Q_OBJECT
public:
    explicit FileDefaults(QString path, QObject* parent = nullptr);
    ~FileDefaults() override;

    // A larger file is set aside at start, unread, and the app starts from its defaults.
    static constexpr qint64 largestFile = 4 * 1024 * 1024;

    static QString defaultPath();  // ~/.config/Vantel/defaults.json
    const QString& path() const { return m_path; }

    bool sync();  // writes now if anything changed since the last write

    // Reads the file again and takes what changed on disk; the watcher calls it a moment after
    // the file or its folder changes.
    void reread();

    static constexpr int settleMs = 100;  // how long a burst of writes by an editor is let settle

    static QJsonObject encode(const QVariantMap& values);
    static std::optional<QVariantMap> decode(const QJsonObject& file);

protected:
    void stored() override;
    bool admits(const QString& key, const QVariant& value) override;

private:
    // A member as the file held it: its text from the name's opening quote to the end of its
    // value, and what it read as (none: it could not be read).
    struct Kept {
        QByteArray text;
        std::optional<QVariant> value;
    };
    void load();
    // Reads the file and takes every member the app has not changed itself; `tell` signals each
    // key that changed so. False when the file is there and does not read as settings now.
    bool takeFromDisk(bool tell);
    void watch();
    void keepMembers(const QByteArray& file, const QHash<QString, Kept>& before = {});
    // The member's text as it is written now, as read when unchanged, and its least length,
    // remembered for the bound.
    QByteArray memberText(const QString& key, const QVariant& value, bool compact) const;
    qsizetype memberSize(const QString& key, const QVariant& value);
    QByteArray fileText() const;

    QString m_path;
    QHash<QString, Kept> m_kept;
    QHash<QString, qsizetype> m_sizes;
    QSet<QString> m_mine;  // keys the app changed since it last read or wrote the file
    QString m_telling;  // the key whose change on disk is told now: that change is the file's
    QByteArray m_seen;     // the file's text as last read or written
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    QSet<QString> m_toldTooLarge;  // keys whose change was refused for the file's size, said once
    bool m_dirty = false;
    bool m_saveScheduled = false;
    bool m_readOnly = false;  // the file could not be read nor set aside: never overwrite it
    bool m_saveFailing = false;  // the last write failed and said so
    bool m_heldBack = false;  // the file does not read now: nothing is written over it until it does
};

} // namespace platform::native
