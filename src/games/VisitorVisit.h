#pragma once
#include "friends/GiftOutcome.h"
#include "friends/VisitorStage.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
} // namespace platform
class Translations;
namespace friendsrecords {
struct Hello;
}

namespace Visitor {

// The live record of one visit on the desktop: the hello shown, the one or two lines its mascot
// says, and whether the user caught it. A catch is reported to the server, and the reward is shown
// only once the server says it paid.
class Visit : public QObject {
    Q_OBJECT
public:
    struct Services {
        const platform::Defaults& defaults;
        Translations& translations;
        Words& words;
        const platform::Clock& clock;
        platform::Random& random;
        // Where a catch is reported; none: a catch is only shown.
        VisitorCatch* report = nullptr;
    };

    Visit(const Services& services, friendsrecords::Hello hello, std::optional<friendsrecords::GiftOutcome> outcome,
          bool preview, double height, bool shushed, QObject* parent = nullptr);
    ~Visit() override;

    const friendsrecords::Hello& hello() const;
    const std::optional<friendsrecords::GiftOutcome>& outcome() const { return m_outcome; }
    const QString& line() const { return m_line; }
    const std::optional<QString>& waitLine() const { return m_waitLine; }
    bool waits() const { return m_waitLine.has_value(); }
    bool preview() const { return m_preview; }
    double height() const { return m_height; }

    const std::optional<QDateTime>& caughtAt() const { return m_caughtAt; }
    bool caught() const { return m_caughtAt.has_value(); }
    // When the server confirmed it paid for the catch; the reward is drawn from then.
    const std::optional<QDateTime>& paidAt() const { return m_paidAt; }

    // A click on the mascot: the first one catches it, unless it is a preview or a free hello.
    void catchIt();

signals:
    void caughtChanged();
    void paid();  // the server paid for the catch

private:
    QString chooseLine() const;
    std::optional<QString> chooseWaitLine(bool shushed) const;

    Services s;
    std::unique_ptr<const friendsrecords::Hello> m_hello;  // held where the record is known
    std::optional<friendsrecords::GiftOutcome> m_outcome;
    bool m_preview;
    double m_height;
    QString m_line;
    std::optional<QString> m_waitLine;
    std::optional<QDateTime> m_caughtAt;
    std::optional<QDateTime> m_paidAt;
};

} // namespace Visitor
