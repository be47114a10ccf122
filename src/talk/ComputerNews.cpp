#include "talk/ComputerNews.h"

#include "platform/Clock.h"
#include "watchers/NightWatch.h"

#include <QPointer>

ComputerNews::ComputerNews(const Services& services, QObject* parent) : QObject(parent), m_services(services) {}

void ComputerNews::start()
{
    if (m_started)
        return;
    m_started = true;
    const QPointer<ComputerNews> self(this);
    if (DisplayWatch* displays = m_services.displays) {
        displays->heard = [self](const DisplayWatch::News& news) {
            if (self)
                self->post(news.what, news.at);
        };
        displays->start();
    }
    if (NightWatch* nights = m_services.nights) {
        // A night is dated when it is told: its end may lie hours back, and it is still news.
        nights->heard = [self](const ComputerNight& night) {
            if (self)
                self->post(night, self->m_services.clock.now());
        };
        nights->start([self] { return self ? self->window() : ComputerNight::Window{0, 420}; });
    }
    if (SystemUpdateWatch* updates = m_services.updates) {
        updates->heard = [self](const SystemUpdateWatch::News& news) {
            if (self)
                self->post(news.what, news.at);
        };
        updates->start();
    }
}

ComputerNight::Window ComputerNews::window() const
{
    if (const std::optional<SleepWindow> learned = m_services.sleepWindow ? m_services.sleepWindow() : std::nullopt)
        return {learned->bedtime, learned->wake};
    return {0, 420};
}

qint64 ComputerNews::freshFor(const What& what)
{
    if (const auto* update = std::get_if<SystemUpdateWatch::News::What>(&what))
        return std::holds_alternative<SystemUpdateWatch::News::Installed>(*update) ? 43200 : 21600;
    return isDisplay(what) ? 600 : 10800;
}

void ComputerNews::post(What what, const QDateTime& at)
{
    // A newer display event says what the screens are now; one still untold is out of date.
    if (isDisplay(what))
        m_waiting.removeIf([](const Item& item) { return isDisplay(item.what); });
    Item item{std::move(what), at};
    m_waiting.append(item);
    if (m_waiting.size() > kept)
        m_waiting.remove(0, m_waiting.size() - kept);
    const bool same = m_latest == item;
    m_latest = std::move(item);
    if (!same)
        emit latestChanged();
}

std::optional<ComputerNews::Item> ComputerNews::take(const QDateTime& now)
{
    // An item dated ahead of now (a clock set back) counts as fresh.
    m_waiting.removeIf([&now](const Item& item) { return item.at.secsTo(now) > freshFor(item.what); });
    if (m_waiting.isEmpty())
        return std::nullopt;
    return m_waiting.takeLast();
}
