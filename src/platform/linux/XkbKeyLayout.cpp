#include "platform/linux/XkbKeyLayout.h"

#include "platform/linux/LinuxKeys.h"

#include <QFile>
#include <QSet>
#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace platform::native {
namespace {

Display* display(void* p)
{
    return static_cast<Display*>(p);
}

// The kernel key code of each of the system's key codes 0 to 127 (-1: none), for a layout's shape.
std::array<int, 128> linuxCodes(bool iso)
{
    std::array<int, 128> codes;
    codes.fill(-1);
    for (int linux = 1; linux < 256; ++linux) {
        const int mac = macKeyCode(linux, iso);
        if (mac >= 0 && mac < 128 && codes[std::size_t(mac)] < 0)
            codes[std::size_t(mac)] = linux;
    }
    return codes;
}

bool isKeypad(int mac)
{
    static const QSet<int> keypad{65, 67, 69, 75, 78, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
    return keypad.contains(mac);
}

QString trimmed(QString text)
{
    qsizetype begin = 0, end = text.size();
    auto skip = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    while (begin < end && skip(text[begin]))
        ++begin;
    while (end > begin && skip(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// A setting of /etc/default/keyboard; empty when the file or the setting is missing.
QString keyboardFileSetting(const QByteArray& name)
{
    QFile file(QStringLiteral("/etc/default/keyboard"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return XkbKeyLayout::keyboardSetting(file.read(64 * 1024), name);
}

} // namespace

QString XkbKeyLayout::keyboardSetting(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith(name + '='))
            continue;
        QByteArray value = line.mid(name.size() + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.mid(1, value.size() - 2);
        return QString::fromUtf8(value);
    }
    return {};
}

XkbKeyLayout::XkbKeyLayout(QObject* parent) : KeyLayout(parent)
{
    m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const char* name = std::getenv("DISPLAY");
    if (m_context && name && *name) {
        int major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0, error = 0;
        Display* dpy = XkbOpenDisplay(nullptr, &m_xkbEventBase, &error, &major, &minor, &reason);
        if (dpy) {
            m_display = dpy;
            xkb_x11_setup_xkb_extension(XGetXCBConnection(dpy), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, nullptr, nullptr);
            XkbSelectEvents(dpy, XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbMapNotifyMask,
                            XkbNewKeyboardNotifyMask | XkbMapNotifyMask);
            XkbSelectEventDetails(dpy, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
            XFlush(dpy);
            m_notifier = new QSocketNotifier(ConnectionNumber(dpy), QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &XkbKeyLayout::readX);
        }
    }
    load();
}

XkbKeyLayout::~XkbKeyLayout()
{
    delete m_notifier;
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    if (m_context)
        xkb_context_unref(m_context);
    if (m_display)
        XCloseDisplay(display(m_display));
}

void XkbKeyLayout::readX()
{
    Display* dpy = display(m_display);
    bool changedLayout = false;
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == m_xkbEventBase)
            changedLayout = true;
    }
    if (changedLayout) {
        load();
        emit changed();
    }
}

void XkbKeyLayout::load()
{
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    m_keymap = nullptr;
    m_group = 0;
    m_layouts.clear();
    if (!m_context)
        return;
    if (m_display) {
        Display* dpy = display(m_display);
        xcb_connection_t* connection = XGetXCBConnection(dpy);
        const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
        if (device >= 0)
            m_keymap = xkb_x11_keymap_new_from_device(m_context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
        XkbStateRec state{};
        if (XkbGetState(dpy, XkbUseCoreKbd, &state) == Success)
            m_group = state.group;
        // The rules names the server was set up with: rules, model, layouts, variants, options.
        Atom names = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (names != None
            && XGetWindowProperty(dpy, DefaultRootWindow(dpy), names, 0, 1024, False, XA_STRING, &type, &format,
                                  &count, &after, &data) == Success && data) {
            const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(count));
            const QList<QByteArray> parts = raw.split('\0');
            if (parts.size() > 2)
                m_layouts = QString::fromLatin1(parts[2]).split(QLatin1Char(','));
        }
        if (data)
            XFree(data);
    }
    if (!m_keymap)
        loadFromNames();
}

void XkbKeyLayout::loadFromNames()
{
    // Unset names fall back to XKB_DEFAULT_* and then to the built-in defaults.
    const QByteArray layout = qEnvironmentVariableIsEmpty("XKB_DEFAULT_LAYOUT")
        ? keyboardFileSetting("XKBLAYOUT").toUtf8() : QByteArray();
    const QByteArray variant = layout.isEmpty() ? QByteArray() : keyboardFileSetting("XKBVARIANT").toUtf8();
    const QByteArray model = layout.isEmpty() ? QByteArray() : keyboardFileSetting("XKBMODEL").toUtf8();
    xkb_rule_names names{};
    names.layout = layout.isEmpty() ? nullptr : layout.constData();
    names.variant = variant.isEmpty() ? nullptr : variant.constData();
    names.model = model.isEmpty() ? nullptr : model.constData();
    m_keymap = xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    const QString used = layout.isEmpty() ? qEnvironmentVariable("XKB_DEFAULT_LAYOUT") : QString::fromUtf8(layout);
    m_layouts = used.isEmpty() ? QStringList{QStringLiteral("us")} : used.split(QLatin1Char(','));
}

void XkbKeyLayout::eachKey(const std::function<void(int mac, const KeySyms& syms)>& visit) const
{
    if (!m_keymap)
        return;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(m_keymap);
    const xkb_layout_index_t group = m_group < layouts ? m_group : 0;
    const auto codes = linuxCodes(isIso());
    for (int mac = 0; mac < 128; ++mac) {
        const int linux = codes[std::size_t(mac)];
        if (linux < 0)
            continue;
        const xkb_keycode_t keycode = xkb_keycode_t(linux + 8);
        visit(mac, [this, keycode, group](unsigned level) -> std::optional<unsigned> {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(m_keymap, keycode, group, level, &syms) < 1)
                return std::nullopt;
            return syms[0];
        });
    }
}

QHash<int, QString> XkbKeyLayout::characters() const
{
    QHash<int, QString> map;
    eachKey([&map](int mac, const KeySyms& syms) {
        // Keypad keys type their digit at the second level (with Num Lock).
        for (unsigned level = 0; level < (isKeypad(mac) ? 2u : 1u); ++level) {
            const auto sym = syms(level);
            if (!sym)
                continue;
            if (const QString text = trimmed(keySymText(*sym)); !text.isEmpty()) {
                map.insert(mac, text);
                break;
            }
        }
    });
    return map;
}

QHash<int, QString> XkbKeyLayout::keyNames() const
{
    QHash<int, QString> map;
    eachKey([&map](int mac, const KeySyms& syms) {
        const auto sym = syms(0);
        if (!sym || !trimmed(keySymText(*sym)).isEmpty())
            return;  // nothing there, or a key that types: named by its character
        char name[64] = {};
        if (xkb_keysym_get_name(*sym, name, sizeof name) > 0)
            if (const QString shown = readable(QString::fromLatin1(name)); !shown.isEmpty())
                map.insert(mac, shown);
    });
    return map;
}

QString XkbKeyLayout::readable(const QString& keySymName)
{
    QString name = keySymName;
    if (name.startsWith(QStringLiteral("XF86")))
        name.remove(0, 4);
    name.replace(u'_', u' ');
    QString spaced;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A capital after a small letter starts a word: "AudioRaiseVolume".
        if (i > 0 && name[i].isUpper() && name[i - 1].isLower())
            spaced += u' ';
        spaced += name[i];
    }
    return spaced.simplified();
}

QString XkbKeyLayout::keySymText(unsigned keySym)
{
    // Dead keys type nothing by themselves; their labels are the marks they put on the next letter.
    switch (keySym) {
    case XKB_KEY_dead_grave: return QStringLiteral("`");
    case XKB_KEY_dead_acute: return QStringLiteral("´");
    case XKB_KEY_dead_circumflex: return QStringLiteral("^");
    case XKB_KEY_dead_tilde: return QStringLiteral("~");
    case XKB_KEY_dead_diaeresis: return QStringLiteral("¨");
    case XKB_KEY_dead_cedilla: return QStringLiteral("¸");
    case XKB_KEY_dead_abovering: return QStringLiteral("°");
    case XKB_KEY_dead_caron: return QStringLiteral("ˇ");
    default: break;
    }
    const uint32_t code = xkb_keysym_to_utf32(keySym);
    if (code == 0)
        return {};
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
}

bool XkbKeyLayout::isIso() const
{
    if (m_layouts.isEmpty())
        return false;
    const qsizetype group = m_group < unsigned(m_layouts.size()) ? qsizetype(m_group) : 0;
    return isIsoLayout(m_layouts[group].trimmed());
}

bool XkbKeyLayout::isIsoLayout(const QString& layout)
{
    // Layouts whose countries' keyboards are mostly ANSI-shaped (JIS counts with them, as the drawn
    // keyboard has no JIS shape); every other layout is typed on ISO keyboards.
    static const QSet<QString> ansi{
        QStringLiteral("us"), QStringLiteral("cn"), QStringLiteral("tw"), QStringLiteral("jp"),
        QStringLiteral("kr"), QStringLiteral("th"), QStringLiteral("il"), QStringLiteral("ara"),
        QStringLiteral("ir"), QStringLiteral("in"), QStringLiteral("ph"), QStringLiteral("vn"),
        QStringLiteral("bd"), QStringLiteral("np"), QStringLiteral("lk"), QStringLiteral("pk"),
        QStringLiteral("my"), QStringLiteral("id"), QStringLiteral("ru"), QStringLiteral("ua"),
        QStringLiteral("by"), QStringLiteral("kz"), QStringLiteral("epo"),
    };
    const QString base = layout.section(QLatin1Char('('), 0, 0).trimmed();
    if (base.isEmpty())
        return false;
    return !ansi.contains(base);
}

} // namespace platform::native
