#pragma once
#include "dashboard/HeaderSources.h"
#include "talk/HeaderTalk.h"

#include <functional>

class KeyStore;
class MascotNews;
class ModelParts;
class QObject;
namespace platform {
class Clock;
class Defaults;
}

// The mascot header's narrow views of the model's parts, made in one place for the composition root
// and for whoever builds a header on a model.
namespace HeaderWiring {

// The parts' state and news as the header's talk takes them.
class Told : public HeaderTalk::Model {
public:
    Told(ModelParts& parts, const platform::Clock& clock) : p(parts), m_clock(clock) {}

    MascotState state(const QDateTime& at) const override;
    std::optional<QDateTime> mutedUntil() const override;
    bool onCall() const override;
    std::optional<HeaderTalk::Return> returned() const override;
    std::optional<HeaderTalk::Return> takeReturn(double withinSeconds) override;
    std::optional<HeaderTalk::Unmuted> takeUnmuted() override;
    std::optional<SoundWatch::News> soundNews() const override;
    std::optional<SoundWatch::News> takeSoundNews(bool call) override;
    std::optional<LidWatch::News> lidNews() const override;
    std::optional<LidWatch::News> takeLidNews() override;
    bool dimNoteWaits() const override;
    std::optional<ScreenDimmer::Report> takeDimNote() override;
    bool flashNoteWaits() const override;
    std::optional<int> takeFlashNote() override;
    int sulkLevel(const QDateTime& at) const override;
    void endSulk() override;
    double freshness() const override;
    std::optional<SleepWindow> sleepWindow() const override;
    std::optional<QDateTime> computerNewsAt() const override;

private:
    ModelParts& p;
    const platform::Clock& m_clock;
};
// The mascot's state and mute as the header row reads them.
HeaderSources row(ModelParts& parts);
// Every change the header's watches follow: the parts the mascot's state is read from, the day
// store, the computer's news, the mascot's news and the settings.
std::function<void(QObject* context, std::function<void()> look)> changes(ModelParts& parts, KeyStore& store,
                                                                          MascotNews& news,
                                                                          platform::Defaults& defaults);

} // namespace HeaderWiring
