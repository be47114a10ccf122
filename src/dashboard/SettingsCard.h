#pragma once
#include "dashboard/DashboardServices.h"
#include "text/InterfaceText.h"
#include "ui/ModalPresenter.h"

#include <QWidget>

// The settings card as the gear, Ctrl+, and a revealed nook open it: the settings page the app
// hands down, or in views built alone a blank card under the same title.
inline ModalPresenter::Modal settingsCard(const DashboardServices& s, ModalPresenter* modals)
{
    if (s.settingsCard.modal)
        return s.settingsCard.modal(modals);
    const InterfaceText texts(s.defaults, s.translations, s.words);
    return {texts.rendered(Phrase("Settings")), 560, [] { return new QWidget; }, true, {}};
}
