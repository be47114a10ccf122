#include "dashboard/SpotOpening.h"

#include <gtest/gtest.h>

namespace {

using Nook = HideAndSeek::Nook;
using Card = SpotOpening::Card;

TEST(SpotOpening, ACardsNookOpensThatCardOnceAnyOtherSpotClosesTheCardAndShowsItsTab)
{
    struct Row {
        HideAndSeek::Spot spot;
        std::optional<Card> shown;
        SpotOpening opening;
    };
    const Row rows[] = {
        // The nooks of the two cards present them, replacing another card, but never twice.
        {{std::nullopt, Nook::darts}, std::nullopt, {Card::yourMascot, false, std::nullopt}},
        {{std::nullopt, Nook::darts}, Card::yourMascot, {std::nullopt, false, std::nullopt}},
        {{std::nullopt, Nook::settingsAbout}, Card::yourMascot, {Card::settings, false, std::nullopt}},
        {{std::nullopt, Nook::settingsSound}, Card::settings, {std::nullopt, false, std::nullopt}},
        {{DashboardTab::keys, Nook::wheel}, std::nullopt, {Card::yourMascot, false, std::nullopt}},
        // Tab nooks close the card and pick their tab; the spot's own tab wins over its nook's.
        {{std::nullopt, Nook::keysMonth}, Card::settings, {std::nullopt, true, DashboardTab::keys}},
        {{std::nullopt, Nook::timeQuarter}, std::nullopt, {std::nullopt, true, DashboardTab::time}},
        {{std::nullopt, Nook::friendDarts}, std::nullopt, {std::nullopt, true, DashboardTab::friends}},
        {{DashboardTab::activity, Nook::keysAll}, std::nullopt, {std::nullopt, true, DashboardTab::activity}},
        {{DashboardTab::time, std::nullopt}, std::nullopt, {std::nullopt, true, DashboardTab::time}},
        // Neither a tab nor a nook: only the card closes.
        {{std::nullopt, std::nullopt}, Card::settings, {std::nullopt, true, std::nullopt}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SpotOpening::of(row.spot, row.shown), row.opening)
            << (row.spot.nook ? int(*row.spot.nook) : -1) << " " << (row.spot.tab ? int(*row.spot.tab) : -1);
}

} // namespace
