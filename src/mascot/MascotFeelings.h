#pragma once
#include <QDateTime>
#include <QObject>

#include <optional>

// The mascot's hurt and warmth, 0 to 1 each.
class MascotFeelings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    double hurt() const { return m_hurt; }
    double warmth() const { return m_warmth; }

    // A mute of whole minutes ended: the longer, the more it hurts, more so soon after another.
    void shushEnded(int minutes, const QDateTime& now);
    // Something kind happened: less hurt, more warmth.
    void treated(double amount, const QDateTime& now);

signals:
    void changed();

private:
    double m_hurt = 0;
    double m_warmth = 0;
    std::optional<QDateTime> m_lastShushEnd;
};
