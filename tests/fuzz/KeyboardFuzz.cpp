// /etc/default/keyboard: any text gives each setting as one line's value, never across lines.
#include "FuzzCheck.h"

#include "platform/linux/XkbKeyLayout.h"

using platform::native::XkbKeyLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    for (const char* name : {"XKBLAYOUT", "XKBVARIANT", "XKBMODEL"}) {
        const QString value = XkbKeyLayout::keyboardSetting(text, name);
        FUZZ_CHECK(!value.contains(QLatin1Char('\n')), QStringLiteral("a setting across lines"));
        if (!value.isEmpty())
            FUZZ_CHECK(text.contains(QByteArray(name) + '='), QStringLiteral("a setting from no line naming it"));
    }
    (void)XkbKeyLayout::isIsoLayout(XkbKeyLayout::keyboardSetting(text, "XKBLAYOUT"));
    return 0;
}
