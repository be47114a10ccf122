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
HeaderTalk::Model talk(ModelParts& parts, const platform::Clock& clock);
// The mascot's state and mute as the header row reads them.
HeaderSources row(ModelParts& parts);
// Every change the header's watches follow: the parts the mascot's state is read from, the day
// store, the computer's news, the mascot's news and the settings.
std::function<void(QObject* context, std::function<void()> look)> changes(ModelParts& parts, KeyStore& store,
                                                                          MascotNews& news,
                                                                          platform::Defaults& defaults);

} // namespace HeaderWiring
