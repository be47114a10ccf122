#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace platform {

// `work` bound to `context`, as a connection is to its receiver: it runs while the context lives
// and is dropped once it is gone. For a callback handed to something that may outlive whoever asked
// (the keychain, another client, the desktop's stage), so that the asker may use itself freely
// inside and checks nothing.
template <typename... Args, typename Work>
std::function<void(Args...)> bound(const QObject* context, Work work)
{
    return [context = QPointer<const QObject>(context), work = std::move(work)](Args... args) mutable {
        if (context)
            work(std::forward<Args>(args)...);
    };
}

// `work` while `context` lives, `otherwise` once it is gone: for a step that must end either way, as
// a throw that settles on the wallet whether or not the game that made it is still open.
template <typename... Args, typename Work, typename Otherwise>
std::function<void(Args...)> bound(const QObject* context, Work work, Otherwise otherwise)
{
    return [context = QPointer<const QObject>(context), work = std::move(work),
            otherwise = std::move(otherwise)](Args... args) mutable {
        if (context)
            work(std::forward<Args>(args)...);
        else
            otherwise(std::forward<Args>(args)...);
    };
}

} // namespace platform
