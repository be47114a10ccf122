#pragma once
#include "platform/Displays.h"

#include <memory>

class QSocketNotifier;

namespace platform::native {

class XConnection;

// The displays on the desktop. In an X11 session from XRandR: the outputs that show a picture,
// their modes, physical size and EDID. In a Wayland session from Qt's screens, with the EDID read
// from the DRM connectors (XWayland's outputs carry none).
class ScreenDisplays final : public Displays {
    Q_OBJECT
public:
    explicit ScreenDisplays(QObject* parent = nullptr, QString drmRoot = QStringLiteral("/sys/class/drm"));
    ~ScreenDisplays() override;

    int count() const override;
    std::vector<Reading> read() const override;
    // Starts telling changes (RandR screen changes; Qt's screens under Wayland).
    void watch();

    static bool isBuiltInConnector(const QString& connector);

private:
    std::vector<Reading> readRandr() const;
    std::vector<Reading> readScreens() const;
    void readEvents();

    QString m_drmRoot;
    bool m_x11 = false;
    std::unique_ptr<XConnection> m_connection;  // main thread, for the change events
    QSocketNotifier* m_notifier = nullptr;
    int m_randrEvent = 0;
};

} // namespace platform::native
