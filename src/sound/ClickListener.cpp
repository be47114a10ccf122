#include "sound/ClickListener.h"

#include "platform/DefaultsKey.h"

#include "platform/Defaults.h"
#include "sound/TypingSounds.h"

void ClickListener::start()
{
    if (m_subscription || !platform::InputTap::captures(m_tap.access()))
        return;
    m_subscription = m_tap.subscribe(*this);
}

void ClickListener::stop()
{
    m_subscription.reset();
}

void ClickListener::sync()
{
    if (m_defaults.get(platform::keys::clickSounds) && TypingSounds::enabled(m_defaults))
        start();
    else
        stop();
}

void ClickListener::buttonDown(platform::InputTap::Button button, bool)
{
    // Clicks posted by other programs sound too, as the tap hears them.
    if (button == platform::InputTap::Button::left || button == platform::InputTap::Button::right)
        m_sounds.clicked();
}
