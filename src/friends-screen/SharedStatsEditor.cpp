#include "friends-screen/SharedStatsEditor.h"

#include "friends/FriendsState.h"
#include "friends/SharedNumbersClient.h"
#include "friends-screen/QuietHoursEditor.h"
#include "friends-screen/ScreenParts.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "talk/SocialTalk.h"
#include "ui/Fonts.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

struct SharedKind {
    SharedStat stat;
    const char* icon;
    Phrase title;
};

const QList<SharedKind>& sharedKinds()
{
    static const QList<SharedKind> all{
        {SharedStat::keys, "keyboard", Phrase("Today's keys, and about how many words")},
        {SharedStat::active, "clock", Phrase("Time at the computer today")},
        {SharedStat::streak, "flame.fill", Phrase("Your streak")},
        {SharedStat::week, "calendar", Phrase("This week's keys")},
        {SharedStat::peak, "bolt.fill", Phrase("Today's fastest minute")},
        {SharedStat::speed, "speedometer", Phrase("Your typing speed, today's and your best")},
        {SharedStat::app, "macwindow", Phrase("The app you're in most today")},
        {SharedStat::collection, "star.circle.fill", Phrase("How much of the collection you've found")},
        {SharedStat::online, "desktopcomputer", Phrase("When you're at your computer")},
        {SharedStat::coins, "circle.circle.fill", Phrase("Your points")},
    };
    return all;
}

} // namespace

const QList<SharedStat>& SharedStatsEditor::order()
{
    static const QList<SharedStat> all = [] {
        QList<SharedStat> out;
        for (const SharedKind& kind : sharedKinds())
            out.append(kind.stat);
        return out;
    }();
    return all;
}

QString SharedStatsEditor::stored(const QSet<SharedStat>& stats)
{
    QStringList names;
    for (const SharedStat stat : order())
        if (stats.contains(stat))
            names.append(sharedstat::rawValue(stat));
    return names.join(u',');
}

SharedStatsEditor::SharedStatsEditor(const ScreenServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services)
{
    setFixedWidth(320);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("What your friends see")),
                                    Fonts::ui(13.5, QFont::Bold), &Palette::text, false, this));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(7);
    for (const SharedKind& kind : sharedKinds()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new SymbolIcon(s.theme, QString::fromLatin1(kind.icon), 13, &Palette::secondary, this));
        row->addWidget(new PlainText(s.theme, s.texts.rendered(kind.title), Fonts::ui(12.5), &Palette::text, true, this), 1);
        auto* onOff = new QuietSwitch(s.theme, s.sound, this);
        const SharedStat stat = kind.stat;
        connect(onOff, &QAbstractButton::clicked, this, [this, stat](bool on) { set(stat, on); });
        m_switches.append(onOff);
        row->addWidget(onOff);
        rows->addLayout(row);
    }
    column->addLayout(rows);
    column->addWidget(new PlainText(s.theme,
                                    s.texts.rendered(Phrase("Only numbers, and only what's on: it goes up as it changes, "
                                                            "every quarter hour at most. Turned off, it's gone from the "
                                                            "server too.")),
                                    Fonts::ui(11), &Palette::secondary, true, this));
    refresh();
}

void SharedStatsEditor::set(SharedStat stat, bool on)
{
    const QSet<SharedStat> before = sharedstat::chosen(s.defaults);
    QSet<SharedStat> chosen = before;
    if (on)
        chosen.insert(stat);
    else
        chosen.remove(stat);
    s.defaults.set(platform::keys::friendsSeeKnown, stored(QSet<SharedStat>(order().begin(), order().end())));
    s.defaults.set(platform::keys::friendsSee, stored(chosen));
    refresh();
    // The mascot notes since when nothing is shown, and, for a member, has a word on the change.
    if (SocialTalk* social = s.social) {
        social->noteHiding(chosen.isEmpty(), s.clock.now());
        if (s.friends.isJoined()) {
            const auto names = [](const QSet<SharedStat>& stats) {
                QSet<QString> raw;
                for (const SharedStat one : stats)
                    raw.insert(sharedstat::rawValue(one));
                return raw;
            };
            social->shareChanged(names(before), names(chosen));
        }
    }
    // A kind taken away leaves the server at once; anything else goes shortly after the last switch.
    s.shared.shareChoiceChanged();
}

void SharedStatsEditor::hideEvent(QHideEvent* event)
{
    s.shared.shareChoiceSettled();
    ThemedWidget::hideEvent(event);
}

void SharedStatsEditor::refresh()
{
    const QSet<SharedStat> chosen = sharedstat::chosen(s.defaults);
    for (int i = 0; i < m_switches.size(); ++i)
        m_switches[i]->setChecked(chosen.contains(order()[i]));
}

void SharedStatsEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), role(&Palette::card));
}
