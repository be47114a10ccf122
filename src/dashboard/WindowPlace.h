#pragma once
#include <QList>
#include <QRect>
#include <QVariantMap>

#include <optional>

// Where the dashboard window was left: its size and place (as it stands when not maximised) and
// whether it was maximised, kept in the settings between runs and brought back onto the screens
// there are at the next start.
namespace WindowPlace {

struct Saved {
    QRect frame;
    bool maximized = false;
    friend bool operator==(const Saved&, const Saved&) = default;
};

// Nothing for a value that is no place this program wrote (a hand-edited file, a key of another
// type): the window then opens where it opens on a first start.
std::optional<Saved> read(const QVariantMap& stored);
QVariantMap written(const Saved& saved);

// The frame brought onto the screens' free areas: onto the screen it overlaps most, or the first
// screen (the primary) when it overlaps none any more; no larger than that screen's free area nor
// smaller than `least`, and moved so that it lies inside it. Nothing without a screen.
std::optional<QRect> onScreens(const QRect& frame, const QList<QRect>& screens, QSize least);

} // namespace WindowPlace
