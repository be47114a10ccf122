#pragma once
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePowerLog.h"
#include "platform/fake/FakeSession.h"

#include <QList>

#include <chrono>
#include <functional>

// Work put off on the fake clock: it runs when the test moves the clock past its time.
struct LaterQueue {
    platform::fake::FakeClock& clock;
    struct Item {
        QDateTime due;
        std::function<void()> work;
    };
    QList<Item> items;

    auto later()
    {
        return [this](std::chrono::milliseconds delay, std::function<void()> work) {
            items.append({clock.now().addMSecs(delay.count()), std::move(work)});
        };
    }
    // Moves the clock on, running whatever falls due on the way, in time order.
    void advance(std::chrono::milliseconds by)
    {
        const QDateTime end = clock.now().addMSecs(by.count());
        for (;;) {
            qsizetype next = -1;
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items[i].due <= end && (next < 0 || items[i].due < items[next].due))
                    next = i;
            }
            if (next < 0)
                break;
            const Item item = items.takeAt(next);
            if (item.due > clock.now())
                clock.setNow(item.due);
            item.work();
        }
        clock.setNow(end);
    }
};
