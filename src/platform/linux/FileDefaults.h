#pragma once
#include "platform/Defaults.h"

#include <QJsonObject>

namespace platform::native {

// The user defaults kept in one JSON file, written whole and atomically. Each member is a key;
// its value is a one-member object naming the type: {"breakMinutes": {"integer": 50}}. Its folder
// and what it holds are the owner's alone.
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

private:
    void load();

    QString m_path;
    bool m_dirty = false;
    bool m_saveScheduled = false;
    bool m_readOnly = false;  // the file could not be read nor set aside: never overwrite it
    bool m_saveFailing = false;  // the last write failed and said so
};

} // namespace platform::native
