#pragma once
// The settings page over a theme and a model of its own, whose answers the test sets.
#include "../ui/ThemeFixture.h"
#include "SettingsRig.h"

#include "app/SettingsPageWires.h"
#include "games/HideAndSeek.h"
#include "platform/fake/FakeClock.h"
#include "settings/SettingsPage.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>

namespace settingstest {

struct PageRig {
    ThemeWorld world;
    Translations translations{tables()};
    Words words;
    platform::fake::FakeClock clock;
    platform::Defaults& defaults = world.defaults;
    MissingPermissions::Facts facts{.hasPermission = true,
                                    .notifications = platform::Notifications::Authorization::authorized,
                                    .launchesAtLogin = true,
                                    .brightnessKnown = true,
                                    .screenRecordingAllowed = true};
    std::optional<SleepWindow> window;
    bool chimes = true;
    qint64 today = 12345;
    QStringList done;  // what the page asked the model for, in order
    QList<Chime> sounds;
    ModalPresenter modals{clock};

    SettingsPageModel model;
    SettingsServices services{
        .theme = world.theme,
        .defaults = world.defaults,
        .translations = translations,
        .words = words,
        .settings = world.settings,
        .clock = clock,
        .sound = [this](Chime chime) { sounds << chime; },
        .model = model,
    };

    PageRig()
    {
        model.setDimmedTonight(std::pair(70, 55));
        const auto note = [this](const char* what) { return [this, what] { done << QString::fromLatin1(what); }; };
        QObject::connect(&model, &SettingsPageModel::refreshRequested, note("refresh"));
        QObject::connect(&model, &SettingsPageModel::keyboardAccessRequested, note("keyboard"));
        QObject::connect(&model, &SettingsPageModel::notificationsRequested, note("notifications"));
        QObject::connect(&model, &SettingsPageModel::flashGuardRequested, note("flashGuard"));
        QObject::connect(&model, &SettingsPageModel::typingDemoRequested, note("demo"));
        QObject::connect(&model, &SettingsPageModel::typingPrepareRequested, note("prepare"));
        QObject::connect(&model, &SettingsPageModel::revealRequested, note("reveal"));
        // No settings program on the test machine.
        QObject::connect(&model, &SettingsPageModel::notificationSettingsRequested, [this] {
            done << "open";
            model.notificationSettingsMissing();
        });
        QObject::connect(&model, &SettingsPageModel::launchAtLoginChosen, [this](bool on) {
            facts.launchesAtLogin = on;
            model.setFacts(facts);
        });
        QObject::connect(&model, &SettingsPageModel::chimesAtMilestonesChosen, [this](bool on) {
            chimes = on;
            model.setDay(today, chimes);
        });
        // The settings chosen are stored as the program stores them.
        SettingsPageWires::storeChoices(model, world.defaults);
    }

    // The page as the card shows it: the card's width less its insets.
    std::unique_ptr<SettingsPage> page()
    {
        // What the composition root would have set by now.
        model.setFacts(facts);
        model.setSleepWindow(window);
        model.setDay(today, chimes);
        auto made = std::make_unique<SettingsPage>(services, &modals);
        made->resize(int(SettingsPage::width) - 44, SettingsPage::height);
        made->show();
        QApplication::processEvents();
        return made;
    }
    template <typename T = QWidget>
    static T* find(const SettingsPage& page, const QString& name)
    {
        return page.findChild<T*>(name);
    }
    // The whole page, unscrolled, on the card's colour.
    QImage picture(SettingsPage& page)
    {
        QWidget* content = page.scroller()->widget();
        content->resize(content->width(), content->heightForWidth(content->width()) > 0
                                              ? content->heightForWidth(content->width())
                                              : content->sizeHint().height());
        if (auto* layout = content->layout())
            layout->activate();
        QImage image(content->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(world.theme.color(world.theme.palette().card));
        content->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    static QString gallery(const QString& name) { return QDir(testsupport::TestEnvironment::galleryFolder()).filePath(name); }
};

} // namespace settingstest
