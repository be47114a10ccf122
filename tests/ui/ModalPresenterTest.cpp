#include "platform/fake/FakeClock.h"
#include "ui/ModalPresenter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A presenter on a fake clock with a log of what its observers hear, stamped with the clock's
// milliseconds since the start.
struct Rig {
    platform::fake::FakeClock clock;
    ModalPresenter presenter{clock};
    qint64 start = clock.monotonicMs();
    QStringList log;

    Rig()
    {
        QObject::connect(&presenter, &ModalPresenter::toastChanged, [this] {
            note(QStringLiteral("toast ") + presenter.toast().value_or(QStringLiteral("none")));
        });
        QObject::connect(&presenter, &ModalPresenter::modalChanged, [this] {
            note(QStringLiteral("card ") + (presenter.modal() ? presenter.modal()->title : QStringLiteral("none")));
        });
    }
    void note(const QString& what) { log << QString::number(clock.monotonicMs() - start) + u' ' + what; }
    // Moves the clock to `ms` after the start and lets the clear timer look.
    void at(qint64 ms)
    {
        clock.advance(std::chrono::milliseconds(start + ms - clock.monotonicMs()));
        presenter.hideToastIfDue();
    }
    // A card whose action logs, and whether the card was already gone when it ran.
    ModalPresenter::Modal card(const QString& title, std::function<void()> also = {})
    {
        return {title, 400, [] { return nullptr; }, false, [this, title, also] {
                    note(QStringLiteral("then ") + title + (presenter.modal() ? " (card still open)" : ""));
                    if (also)
                        also();
                }};
    }
};

struct Script {
    const char* name;
    std::function<void(Rig&)> run;
    QStringList log;
};

class PresenterScripts : public ::testing::TestWithParam<Script> {};

} // namespace

TEST_P(PresenterScripts, ObserversHearExactlyThis)
{
    Rig rig;
    GetParam().run(rig);
    rig.note(QStringLiteral("end: card ") + (rig.presenter.modal() ? rig.presenter.modal()->title : QStringLiteral("none"))
             + QStringLiteral(", toast ") + rig.presenter.toast().value_or(QStringLiteral("none")));
    EXPECT_EQ(rig.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    , PresenterScripts,
    ::testing::Values(
        Script{"TwoToastsOneSecondApartGoTogether3200msAfterTheFirst",
               [](Rig& r) {
                   r.presenter.show("Invite copied");
                   r.at(1000);
                   r.presenter.show("Hi back to ana");
                   r.at(2200);  // the first toast's time is up, but it no longer counts
                   r.at(3199);
                   r.at(3200);
               },
               {"0 toast Invite copied", "1000 toast Hi back to ana", "3200 toast none", "3200 end: card none, toast none"}},
        Script{"TheSameTextAgainTellsNoOneButCountsAFull2200Again",
               [](Rig& r) {
                   r.presenter.show("Invite copied");
                   r.at(1500);
                   r.presenter.show("Invite copied");
                   r.at(2200);
                   r.at(3699);
                   r.at(3700);
               },
               {"0 toast Invite copied", "3700 toast none", "3700 end: card none, toast none"}},
        Script{"AToastSurvivesTheCardClosing",
               [](Rig& r) {
                   r.presenter.show("Invite copied");
                   r.presenter.setModal(r.card("Typing speed"));
                   r.at(1000);
                   r.presenter.dismiss();
                   r.at(2199);
               },
               {"0 toast Invite copied", "0 card Typing speed", "1000 card none", "1000 then Typing speed",
                "2199 end: card none, toast Invite copied"}},
        Script{"DismissRunsTheActionAfterTheCardIsGone",
               [](Rig& r) {
                   r.presenter.setModal(r.card("Day history"));
                   r.presenter.dismiss();
                   r.presenter.dismiss();  // its action ran once and is gone with the card
               },
               {"0 card Day history", "0 card none", "0 then Day history", "0 card none", "0 end: card none, toast none"}},
        Script{"AnActionThatPresentsLeavesThatCardOpen",
               [](Rig& r) {
                   r.presenter.setModal(r.card("Export", [&r] { r.presenter.setModal(r.card("Saved")); }));
                   r.presenter.dismiss();
               },
               {"0 card Export", "0 card none", "0 then Export", "0 card Saved", "0 end: card Saved, toast none"}},
        Script{"AReplacedCardsActionNeverRuns",
               [](Rig& r) {
                   r.presenter.setModal(r.card("Export"));
                   r.presenter.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}});
                   r.presenter.dismiss();
               },
               {"0 card Export", "0 card Keys", "0 card none", "0 end: card none, toast none"}},
        Script{"DismissWithNothingOpenRunsNothing",
               [](Rig& r) { r.presenter.dismiss(); },
               {"0 card none", "0 end: card none, toast none"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ModalPresenter, OneClearTimerRestartedNeverStacked)
{
    platform::fake::FakeClock clock;
    ModalPresenter presenter{clock};
    EXPECT_FALSE(presenter.toastEndsAt());
    presenter.show("a");
    clock.advance(std::chrono::milliseconds(700));
    presenter.show("b");
    EXPECT_EQ(presenter.toastEndsAt(), clock.monotonicMs() + 2200);
    // The timer waking early (before the clock says so) clears nothing and keeps the end.
    presenter.hideToastIfDue();
    EXPECT_EQ(presenter.toast(), "b");
    EXPECT_EQ(presenter.toastEndsAt(), clock.monotonicMs() + 2200);
    clock.advance(std::chrono::milliseconds(2200));
    presenter.hideToastIfDue();
    EXPECT_FALSE(presenter.toast());
    EXPECT_FALSE(presenter.toastEndsAt());
}
