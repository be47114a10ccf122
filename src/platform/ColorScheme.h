#pragma once
#include <QObject>

namespace platform {

// The desktop's light or dark preference. The backend answers light or dark whenever it can tell;
// noPreference means the desktop gave no hint at all.
class ColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Scheme { noPreference, light, dark };

    using QObject::QObject;
    virtual Scheme scheme() const = 0;

signals:
    void schemeChanged(platform::ColorScheme::Scheme scheme);  // on change only, main thread
};

} // namespace platform
