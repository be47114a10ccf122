#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One stretch of camera use by any program.
struct CameraUse {
    enum class Kind { builtIn, deskView, phone, external, virtual_ };

    QDateTime start;  // first seen running
    QDateTime end;    // last seen running
    Kind kind = Kind::builtIn;
    bool withMic = false;  // a call ran during the use
    bool operator==(const CameraUse&) const = default;

    int minutes() const;

    QJsonObject toJson() const;
    // Nothing when a key is missing or of another type, or the kind is none of the five names.
    static std::optional<CameraUse> fromJson(const QJsonObject& object, QString* why = nullptr);

    static QString name(Kind kind);
    static std::optional<Kind> kindNamed(const QString& name);
    // Which camera it is, from its name and its transport's four-character code.
    static Kind kindOf(const std::optional<QString>& name, std::optional<quint32> transport);
    // With several running, the one reported: desk view, phone, external, built-in, virtual.
    static Kind first(Kind a, Kind b);
    // A text's four-character code: its UTF-8 bytes folded as value x 256 + byte.
    static quint32 fourCC(const QString& text);
};
