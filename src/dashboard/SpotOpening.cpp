#include "dashboard/SpotOpening.h"

SpotOpening SpotOpening::of(const HideAndSeek::Spot& spot, std::optional<Card> shown)
{
    using Nook = HideAndSeek::Nook;
    std::optional<Card> card;
    std::optional<DashboardTab> fromNook;
    if (spot.nook) {
        switch (*spot.nook) {
        case Nook::wheel:
        case Nook::darts:
        case Nook::collectionNotes: card = Card::yourMascot; break;
        case Nook::settingsSound:
        case Nook::settingsAbout: card = Card::settings; break;
        case Nook::keysYesterday:
        case Nook::keysMonth:
        case Nook::keysAll: fromNook = DashboardTab::keys; break;
        case Nook::timeWeek:
        case Nook::timeQuarter: fromNook = DashboardTab::time; break;
        case Nook::friendDarts: fromNook = DashboardTab::friends; break;
        }
    }
    SpotOpening opening;
    if (card) {
        // The card already open is left as it is: no second presentation.
        if (shown != card)
            opening.present = card;
        return opening;
    }
    opening.dismiss = true;
    opening.tab = spot.tab ? spot.tab : fromNook;
    return opening;
}
