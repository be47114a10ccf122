#pragma once
#include "friends-screen/ScreenServices.h"
#include "friends/SharedStat.h"
#include "ui/ThemedWidget.h"

#include <QList>

class QAbstractButton;

// Which numbers of the user's day friends may see: one switch per kind, stored in the user
// defaults on every switch and sent to the server shortly after (at once when the editor closes).
class SharedStatsEditor final : public ThemedWidget {
public:
    explicit SharedStatsEditor(const ScreenServices& services, QWidget* parent = nullptr);

    static const QList<SharedStat>& order();
    // The stored form: the raw values in the order above, joined by commas.
    static QString stored(const QSet<SharedStat>& stats);
    void set(SharedStat stat, bool on);
    QList<QAbstractButton*> switches() const { return m_switches; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    const ScreenServices& s;
    QList<QAbstractButton*> m_switches;
};
