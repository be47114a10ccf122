#pragma once
#include "platform/KeyLayout.h"

#include <functional>
#include <optional>

#include <QStringList>

class QSocketNotifier;
struct xkb_context;
struct xkb_keymap;

namespace platform::native {

// The layout through xkbcommon: the X server's keymap and selected group where there is an X server
// (followed as the user switches layouts), else the session's XKB settings (XKB_DEFAULT_* or
// /etc/default/keyboard).
class XkbKeyLayout final : public KeyLayout {
    Q_OBJECT
public:
    explicit XkbKeyLayout(QObject* parent = nullptr);
    ~XkbKeyLayout() override;

    QHash<int, QString> characters() const override;
    QHash<int, QString> keyNames() const override;
    // A keysym's name as a person reads it: "XF86AudioRaiseVolume" is "Audio Raise Volume",
    // "Henkan_Mode" is "Henkan Mode".
    static QString readable(const QString& keySymName);
    bool isIso() const override;

    // Whether keyboards for a layout (an XKB layout name such as "us" or "de") have the ISO shape.
    static bool isIsoLayout(const QString& layout);
    // The text a key sym types, for the labels of keys: dead keys give their spacing mark.
    static QString keySymText(unsigned keySym);
    // The value of `name` in the "NAME=value" lines of /etc/default/keyboard's `text`, its quotes
    // removed; empty when it is not set.
    static QString keyboardSetting(const QByteArray& text, const QByteArray& name);

private:
    // The key sym of a key at a level of the current group, if any.
    using KeySyms = std::function<std::optional<unsigned>(unsigned level)>;
    // Calls `visit` for each of the system's key codes that has a key in the keymap.
    void eachKey(const std::function<void(int mac, const KeySyms& syms)>& visit) const;
    void load();
    void readX();
    void loadFromNames();

    xkb_context* m_context = nullptr;
    xkb_keymap* m_keymap = nullptr;
    unsigned m_group = 0;
    QStringList m_layouts;  // XKB layout names, one per group
    void* m_display = nullptr;  // Display*, main thread
    int m_xkbEventBase = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform::native
