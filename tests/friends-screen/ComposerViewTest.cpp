// The composer's views offscreen: the mode picker and the step tabs as they act on the model, the
// row that drops its symbols when narrow, and renders of each mode, step and outcome, light and
// dark, into the gallery.
#include "ComposerRig.h"
#include "ScreenGallery.h"

#include "friends-screen/Composer.h"
#include "friends-screen/ScreenParts.h"
#include "ui/Fonts.h"
#include "ui/KitStyle.h"
#include "support/TestEnvironment.h"
#include "ui/ToolTip.h"

#include <QAccessible>
#include <QDir>
#include <QFile>

#include <QVBoxLayout>

namespace {

using Mode = composer::Mode;
using Step = composer::Step;

struct ComposerViewRig : screenrig::ComposerRig {
    std::unique_ptr<ScreenServices> s;

    explicit ComposerViewRig(bool dark, qint64 points = 100) : ComposerRig(points)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    const ScreenServices& services()
    {
        if (!s)
            s = std::make_unique<ScreenServices>(ScreenRig::services());
        return *s;
    }
    void saveShot(QWidget& widget, const char* name)
    {
        screenrig::saveToGallery(screenrig::rendered(widget, {720, 380}, theme), QString::fromLatin1(name), theme);
    }
};

// The composer as the panel holds it: the mode picker above, on the screen's card.
class ComposerFrame final : public ThemedWidget {
public:
    ComposerFrame(ComposerViewRig& rig) : ThemedWidget(rig.theme)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 16, 20, 20);
        column->setSpacing(14);
        picker = new ModePicker(rig.theme, rig.services().texts, rig.panel, rig.services().sound, this);
        column->addWidget(picker, 0, Qt::AlignRight);
        composer = new Composer(rig.services(), *rig.model, this);
        column->addWidget(composer, 1);
    }
    ModePicker* picker;
    Composer* composer;

protected:
    void paintEvent(QPaintEvent*) override { paintScreenCard(this, theme()); }
};

QStringList tabTitles(const Composer& composer)
{
    QStringList titles;
    for (const StepTab* tab : composer.stepTabs())
        titles.append(tab->text() + (tab->current() ? QStringLiteral("*") : QString()));
    return titles;
}

} // namespace

TEST(ComposerView, ThePickerAndTheStepTabsWriteTheModel)
{
    ComposerViewRig rig(false);
    ComposerFrame frame(rig);
    screenrig::rendered(frame, {720, 380}, rig.theme);
    EXPECT_EQ(tabTitles(*frame.composer), (QStringList{"Message*", "Move", "Arrival", "Where"}));
    EXPECT_TRUE(frame.composer->stepIcons());
    EXPECT_EQ(frame.composer->stepTabs().value(1)->toolTip(), ToolTip::plain(QStringLiteral("Wink")));
    EXPECT_EQ(frame.composer->stepTabs().value(0)->toolTip(), QString());  // no note: no help

    frame.composer->stepTabs().value(2)->click();
    EXPECT_EQ(rig.model->step(), Step::way);
    screenrig::rendered(frame, {720, 380}, rig.theme);
    EXPECT_EQ(tabTitles(*frame.composer), (QStringList{"Message", "Move", "Arrival*", "Where"}));

    frame.picker->segment(Mode::gift)->click();
    EXPECT_EQ(rig.panel.mode(), Mode::gift);
    EXPECT_EQ(rig.chimes.size(), 2u);  // the tab and the segment flip as they are pressed
    screenrig::rendered(frame, {720, 380}, rig.theme);
    EXPECT_EQ(tabTitles(*frame.composer), (QStringList{"Gift*", "Message", "Where"}));
    EXPECT_FALSE(frame.composer->sendButton()->isEnabled());
    EXPECT_EQ(frame.composer->sendButton()->text(), QStringLiteral("Give it"));

    // Too narrow for the symbols: titles alone.
    screenrig::rendered(frame, {420, 380}, rig.theme);
    EXPECT_FALSE(frame.composer->stepIcons());
    EXPECT_EQ(tabTitles(*frame.composer), (QStringList{"Gift*", "Message", "Where"}));
}

TEST(ComposerView, TheSegmentsAndTheSendButtonAreKitButtonsThatShowThePanelsMode)
{
    ComposerViewRig rig(false);
    ComposerFrame frame(rig);
    screenrig::rendered(frame, {720, 380}, rig.theme);
    QAbstractButton* hello = frame.picker->segment(Mode::hello);
    QAbstractButton* gift = frame.picker->segment(Mode::gift);
    struct Case {
        QAbstractButton* button;
        QString name;
    };
    for (const Case& each : {Case{hello, QStringLiteral("Hello")}, Case{gift, QStringLiteral("Gift")},
                             Case{frame.composer->sendButton(), frame.composer->sendButton()->text()}}) {
        EXPECT_TRUE(KitStyle::kindOf(each.button).has_value());
        EXPECT_EQ(each.button->focusPolicy(), Qt::TabFocus);
        EXPECT_FALSE(each.name.isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(each.button)->text(QAccessible::Name), each.name);
    }

    // The chosen segment is on, and stays on when pressed again; the other comes on only when the
    // panel's mode is its own, however the mode changed.
    const auto on = [&] { return std::pair(hello->isChecked(), gift->isChecked()); };
    EXPECT_EQ(on(), std::pair(true, false));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(hello)->state().checked);
    hello->click();
    EXPECT_EQ(on(), std::pair(true, false));
    gift->click();
    EXPECT_EQ(rig.panel.mode(), Mode::gift);
    EXPECT_EQ(on(), std::pair(false, true));
    rig.panel.setMode(Mode::hello);
    EXPECT_EQ(on(), std::pair(true, false));

    // The open step's tab is the checked one, and pressing it again leaves it open and checked.
    screenrig::rendered(frame, {720, 380}, rig.theme);
    const QList<StepTab*> tabs = frame.composer->stepTabs();
    ASSERT_FALSE(tabs.isEmpty());
    for (StepTab* tab : tabs) {
        EXPECT_TRUE(KitStyle::kindOf(tab).has_value());
        EXPECT_EQ(tab->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(tab)->text(QAccessible::Name), tab->text());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(tab)->state().checked, tab == tabs.first()) << tab->text().toStdString();
    }
    const std::optional<Step> open = rig.model->step();
    tabs.first()->click();
    EXPECT_EQ(rig.model->step(), open);
    EXPECT_TRUE(frame.composer->stepTabs().first()->isChecked());
}

TEST(ComposerView, EachModeStepAndOutcomeRendered)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        {
            ComposerViewRig rig(dark);
            rig.own({QStringLiteral("costume.beanie")});
            ComposerFrame frame(rig);
            const struct {
                Mode mode;
                Step step;
                const char* name;
            } shots[] = {
                {Mode::hello, Step::note, "composer-hello-message"}, {Mode::hello, Step::pick, "composer-hello-move"},
                {Mode::hello, Step::way, "composer-hello-arrival"},  {Mode::hello, Step::place, "composer-hello-where"},
                {Mode::gift, Step::pick, "composer-gift"},          {Mode::gift, Step::note, "composer-gift-message"},
                {Mode::gift, Step::place, "composer-gift-where"},
            };
            for (const auto& shot : shots) {
                rig.panel.setMode(shot.mode);
                rig.model->go(shot.step);
                rig.saveShot(frame, shot.name);
            }
            // A gift chosen, then sent: "On its way".
            rig.model->pickGift(Costume::beanie);
            rig.model->go(Step::pick);
            rig.saveShot(frame, "composer-gift-chosen");
            rig.model->send();
            rig.settle();
            ASSERT_TRUE(rig.model->sent());
            EXPECT_EQ(frame.composer->sendButton()->text(), QStringLiteral("On its way"));
            EXPECT_FALSE(frame.composer->sendButton()->isEnabled());
            rig.saveShot(frame, "composer-on-its-way");
        }
        {
            ComposerViewRig rig(dark, 9);
            ComposerFrame frame(rig);
            rig.model->setHelloNote(Note::hi);
            EXPECT_FALSE(frame.composer->sendButton()->isEnabled());
            EXPECT_TRUE(frame.composer->sendButton()->toolTip().contains(QStringLiteral("not enough yet")));
            rig.defaults.set(platform::keys::friendsEntrance, QStringLiteral("door"));
            rig.model->send();
            ASSERT_TRUE(rig.model->problem());
            rig.saveShot(frame, "composer-failure");
        }
    }
}

// A hello told as out of reach whose late reply then logs it: the offline line goes, and the Send
// button stays inside the frame, in English, German and Japanese, rendered before and after.
TEST(ComposerView, TheOfflineLineGoesAfterALateSuccess)
{
    for (const char* code : {"en", "de", "ja"}) {
        SCOPED_TRACE(code);
        ComposerViewRig rig(false);
        const QDir tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
        for (const QString& file : tables.entryList({QStringLiteral("*.json")}))
            QFile::copy(tables.filePath(file), QDir(rig.dir.path()).filePath(file));
        rig.defaults.set(QStringLiteral("language"), QString::fromLatin1(code));
        rig.friends->upkeep.start(&rig.ClientRig::model);
        rig.advance(std::chrono::seconds(5));
        rig.alarms.advance(std::chrono::seconds(25));
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.friends->link.isLive(); }, std::chrono::seconds(10)));
        rig.settle();
        ComposerFrame frame(rig);
        rig.model->setHelloNote(Note::hi);
        rig.primary.live.holdReplies = true;
        rig.model->send();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !rig.primary.requests(QStringLiteral("/v1/send")).isEmpty(); },
                                           std::chrono::seconds(10)));
        rig.alarms.advance(std::chrono::seconds(12));
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig.model->problem().has_value(); }, std::chrono::seconds(10)));
        rig.saveShot(frame, QStringLiteral("composer-late-offline-%1").arg(QString::fromLatin1(code)).toUtf8().constData());
        EXPECT_TRUE(frame.composer->problemLine()->isVisibleTo(&frame));

        rig.primary.live.holdReplies = false;
        rig.primary.releaseReplies();
        rig.settle();
        EXPECT_EQ(rig.model->problem(), std::nullopt);
        rig.saveShot(frame, QStringLiteral("composer-late-sent-%1").arg(QString::fromLatin1(code)).toUtf8().constData());
        EXPECT_FALSE(frame.composer->problemLine()->isVisibleTo(&frame));
        const QRect send(frame.composer->sendButton()->mapTo(&frame, QPoint()), frame.composer->sendButton()->size());
        EXPECT_TRUE(frame.rect().contains(send));
    }
}
