#pragma once
#include "dashboard/HeaderSources.h"
#include "talk/HeaderTalk.h"

#include <functional>

class AppModel;
class MascotNews;
class QObject;
namespace platform {
class Defaults;
}

// The mascot header's narrow views of the app's model, made in one place for the composition root
// and for whoever builds a header on a model.
namespace HeaderWiring {

// The model's state and news as the header's talk takes them.
HeaderTalk::Model talk(AppModel& model);
// The mascot's state and mute as the header row reads them.
HeaderSources row(AppModel& model);
// Every change the header's watches follow: the model, its day store and the computer's news, the
// mascot's news and the settings.
std::function<void(QObject* context, std::function<void()> look)> changes(AppModel& model, MascotNews& news,
                                                                          platform::Defaults& defaults);

} // namespace HeaderWiring
