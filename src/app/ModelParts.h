#pragma once
#include "app/AppModel.h"

#include <memory>

class Inventory;
class Settings;
namespace platform {
class Clock;
class Defaults;
class LoginItem;
class Notifier;
class Random;
}

// The services the central model works with beyond the platform's, owned for the life of the
// program by the composition root, which builds the model from them.
class ModelParts {
public:
    ModelParts(const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
               const Settings& settings, platform::Notifier& desktop, platform::LoginItem& loginItem,
               Inventory& inventory);
    ~ModelParts();

    // The model, wired to the desktop: the app in front, focus and activation.
    std::unique_ptr<AppModel> makeModel();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<AppModel::Services> m_services;
};
