#pragma once
#include "platform/Defaults.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <optional>

namespace platform::native {

// The user defaults kept in one JSON file, written whole and atomically. Each member is a key;
// its value is a one-member object naming the type: {"breakMinutes": {"integer": 50}}. A key of
// the table whose type is a string, a bool or a number may also be written by hand as a plain
// value ({"primaryHost": "https://host:port"}). A member read as it was written is written back
// the same way while its value is unchanged, and one that cannot be read stays in the file as it
// is. The file never grows past what the next start reads. Its folder and what it holds are the
// owner's alone.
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
    void keepMembers(const QByteArray& file);
    // The member's text as it is written now, as read when unchanged, and its least length,
    // remembered for the bound.
    QByteArray memberText(const QString& key, const QVariant& value, bool compact) const;
    qsizetype memberSize(const QString& key, const QVariant& value);
    QByteArray fileText() const;

    QString m_path;
    QHash<QString, Kept> m_kept;
    QHash<QString, qsizetype> m_sizes;
    QSet<QString> m_toldTooLarge;  // keys whose change was refused for the file's size, said once
    bool m_dirty = false;
    bool m_saveScheduled = false;
    bool m_readOnly = false;  // the file could not be read nor set aside: never overwrite it
    bool m_saveFailing = false;  // the last write failed and said so
};

} // namespace platform::native
