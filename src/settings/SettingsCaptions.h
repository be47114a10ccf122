#pragma once
#include "activity/SleepWindow.h"
#include "platform/Notifications.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>

#include <optional>
#include <utility>

// The captions of the settings card that follow what the model knows. A caption made of several
// sentences is a list: each is rendered on its own and they are joined as they stand (a later
// sentence brings its own leading space).
namespace SettingsCaptions {

Phrase keyboard(bool allowed);
Phrase notifications(platform::Notifications::Authorization status, bool remindersOn);
Phrase screenAccess(bool allowed);
Phrase fixedBrightness();
// `forty` is 40 % in the interface language; `tonight` the levels before and after tonight's dimming.
QList<Phrase> dimming(bool brightnessKnown, bool dimsScreen, const std::optional<std::pair<int, int>>& tonight,
                      const QString& forty);
Phrase flash(bool brightnessKnown, bool softensFlashes);
// The evening-dimming switch shows on only where it can dim: on a screen whose brightness is out of
// reach it shows off (and is disabled), whatever is stored, so it never contradicts its caption.
bool dimmingShownOn(bool brightnessKnown, bool dimsScreen);
// The count the tray item's style chips show as samples: today's presses, or a five-digit sample
// before the first press, since 0 reads the same in every style.
qint64 traySample(qint64 todayPresses);
QList<Phrase> bedtime(const std::optional<SleepWindow>& window);
// "HH:MM" of minutes after midnight, as stored.
QString clock(int minutes);

// The profile move's caption: a move under 30 days ago (or dated ahead) adds its day, `movedDay`.
QList<Phrase> move(const std::optional<QDateTime>& movedAt, const QDateTime& now, const QString& movedDay);
// The refused-name warning shows while the user's name (`Settings::userName`, trimmed) is exactly
// the refused one; a refused name cut to 16 characters never matches a longer one typed.
bool showsNameTaken(const std::optional<QString>& refused, const QString& userName);
// What friends still see: the profile's nickname, else "before".
Phrase nameTaken(const std::optional<QString>& nickname);

// The goal row: `grouped` is 10,000 in the interface language.
Phrase goal(const QString& grouped);

} // namespace SettingsCaptions
