#pragma once
#include "friends/FriendsRecords.h"
#include "ui/Color.h"
#include "ui/ThemedWidget.h"

#include <optional>

// A round portrait of a person's mascot in what they wear, with a presence dot when asked.
class Avatar final : public ThemedWidget {
public:
    Avatar(const Theme& theme, const friendsrecords::Person& person, qreal size, bool showsPresence, const QString& hereHelp,
           const QString& awayHelp, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The presence dot's colour: green while they are here, amber while away, no dot once gone.
    static std::optional<Color> color(const friendsrecords::Person::Presence& presence);
    using ThemedWidget::color;
    // The figure's square: 0.92 of the size, a little below the middle.
    QRectF figureRect() const;
    // The presence dot at the lower trailing corner, 0.3 of the size across; none when not shown.
    std::optional<QRectF> dotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<friendsrecords::Person::Presence::Where> dot() const;
    friendsrecords::Person m_person;
    qreal m_size;
    bool m_showsPresence;
};
