#include "dashboard/AppsSection.h"

#include "activity/KeyHistory.h"
#include "dashboard/AppList.h"
#include "platform/AppAliases.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Phrase.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ScrollBars.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

AppsSection::AppsSection(const Theme& theme, const QList<DayPoint>& points, Services services, QWidget* parent)
    : ThemedWidget(theme, parent), m_totals(KeyHistory::appTotals(points)), m_s(std::move(services))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(14);
    auto say = [this](const Phrase& p) { return m_s.render ? m_s.render(p) : p.written(); };
    m_column->addWidget(new TextLine(
        theme, say("Key presses and time for the app in front, most keys first \u00B7 stays on this computer"),
        Fonts::ui(12.5), &Palette::secondary));
    connect(&m_s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::tracksApps.name)
            fill();
    });
    fill();
}

void AppsSection::turnOn(platform::Defaults& defaults)
{
    defaults.set(platform::keys::tracksApps, true);
}

void AppsSection::fill()
{
    auto say = [this](const Phrase& p) { return m_s.render ? m_s.render(p) : p.written(); };
    delete m_body;
    if (!m_s.defaults.get(platform::keys::tracksApps)) {
        m_shows = Shows::prompt;
        m_body = new QWidget;
        auto* row = new QHBoxLayout(m_body);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        row->addWidget(new SymbolIcon(theme(), QStringLiteral("square.grid.2x2"), 20, &Palette::accent));
        auto* words = new QVBoxLayout;
        words->setSpacing(4);
        words->addWidget(new TextLine(theme(), say("See where your typing goes"), Fonts::ui(14, QFont::DemiBold),
                                      &Palette::text));
        words->addWidget(new TextLine(theme(),
                                      say("Counts only which app is in front \u2014 never window titles or what you type."),
                                      Fonts::ui(12.5), &Palette::secondary));
        row->addLayout(words);
        row->addStretch(1);
        auto* button = new PillButton(theme(), say("Turn on"), true, Chime::press, m_s.sound);
        button->setObjectName(QStringLiteral("turnOn"));
        connect(button, &QAbstractButton::clicked, this, [this] { turnOn(m_s.defaults); });
        row->addWidget(button);
    } else if (!m_totals.presses.isEmpty() || !m_totals.seconds.isEmpty()) {
        m_shows = Shows::list;
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        ScrollBars::follow(*scroll, theme());
        auto* holder = new QWidget;
        auto* pad = new QVBoxLayout(holder);
        pad->setContentsMargins(0, 0, 12, 0);
        auto* list = new AppList(theme(), AppListModel::rows(m_totals.presses, m_totals.seconds, 60,
                                                             platform::ownAppId(), m_s.texts));
        pad->addWidget(list);
        ScrollBars::holdSeeThrough(*scroll, holder);
        // As high as the list needs, at most 440.
        scroll->setFixedHeight(std::min(440, holder->sizeHint().height()));
        m_body = scroll;
    } else {
        m_shows = Shows::empty;
        m_body = new TextLine(theme(), say("Nothing yet \u2014 apps show up here as you use them."), Fonts::ui(13),
                              &Palette::tertiary);
    }
    m_column->addWidget(m_body);
}
