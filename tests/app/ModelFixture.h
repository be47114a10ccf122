#pragma once
#include "support/ModelRig.h"
#include "support/NudgeDeck.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The central model on fakes, with a user whose last input the test moves.
struct ModelFixture : ::testing::Test, ModelRig {
    explicit ModelFixture(const QString& folderTemplate = {})
        : ModelRig(QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc()), 0.9, folderTemplate)
    {
        words.install(testsupport::nudgeDeck());  // the notices' lines, so that they have something to say
        idleNow();
    }

    bool active = false;
    QDateTime lastInput = clock.now();

    ModelParts::Services services() { return ModelRig::services([this] { return active; }); }
    std::unique_ptr<ModelParts> parts = std::make_unique<ModelParts>(services());
    AppModel* model = &parts->model;

    // A model built anew on the same services, not yet started.
    void rebuild()
    {
        parts = std::make_unique<ModelParts>(services());
        model = &parts->model;
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    void idleNow() { input.setSecondsSinceInput(double(lastInput.msecsTo(clock.now())) / 1000.0); }
    // A key press now (a letter unless told), as the capture thread hands it over.
    void press(int keyCode = 0)
    {
        platform::InputTap::KeyEvent event;
        event.keyCode = keyCode;
        input.send(event);
        lastInput = clock.now();
        idleNow();
    }
    // Seconds of typing, one press and one tick a second.
    void type(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            press();
            model->tick();
        }
    }
    // Seconds without input, one tick each.
    void pause(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            idleNow();
            model->tick();
        }
    }
    // The computer sleeps: no ticks at all.
    void sleep(int seconds)
    {
        clock.advance(std::chrono::seconds(seconds));
        idleNow();
    }
    // A fresh process on the same stored state.
    void restart()
    {
        parts->session.persist(clock.now());
        rebuild();
        model->start();
        settle();
    }
    QStringList posted()
    {
        settle();
        QStringList keys;
        for (const auto& n : desktop.posted)
            keys.append(n.identifier);
        return keys;
    }
};
