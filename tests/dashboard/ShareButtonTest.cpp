#include "ViewsRig.h"

#include "dashboard/HeaderView.h"
#include "ui/Buttons.h"
#include "ui/ModalPresenter.h"

using namespace viewstest;

// The share button asks for the card with the header's mascot, and says so only when it worked.
TEST_F(ViewsTest, TheShareButtonToastsOnlyACopyThatWorked)
{
    ModalPresenter modals(clock);
    DashboardServices with = services();
    bool result = false;
    QList<std::optional<MascotState>> asked;
    with.copyCard = [&](const std::optional<MascotState>& mascot) {
        asked << mascot;
        return result;
    };
    HeaderView header(with, &modals);
    header.copyButton()->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().has_value());
    EXPECT_EQ(modals.toast(), std::nullopt);  // a failed copy is never reported as done

    result = true;
    header.copyButton()->click();
    EXPECT_EQ(modals.toast(), QStringLiteral("today's card copied — paste it anywhere"));

    // Built alone, without a way to copy, the button does nothing.
    ModalPresenter quiet(clock);
    HeaderView alone(services(), &quiet);
    alone.copyButton()->click();
    EXPECT_EQ(quiet.toast(), std::nullopt);
}
