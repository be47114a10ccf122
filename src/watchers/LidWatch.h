#pragma once
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// Lid moments from the hinge sensor; none where the computer has no such sensor.
class LidWatch {
public:
    enum class Moment { squeezed, opened, lowered, raised, reclined, upright, fiddled, held, slouched };
    struct Context {
        std::optional<QString> app;
        bool switched = false;
        bool call = false;
        bool inEars = false;
        bool playing = false;
        std::optional<double> backAfter;
        bool operator==(const Context&) const = default;
    };
    struct News {
        Moment what = Moment::held;
        QDateTime at;
        Context context;
        bool operator==(const News&) const = default;
    };

    std::function<void(const News&)> moved;
    std::function<Context()> context;

    virtual ~LidWatch() = default;
    virtual void start() {}
    virtual void sample(const QDateTime&, bool) {}
    virtual bool stillTrue(const News&) const { return true; }
};
