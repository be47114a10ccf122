// The property lists the sound server gives its sinks and streams: any list ("key=value" a line)
// gives a sink's connection and a recording's program without fault.
#include "FuzzCheck.h"

#include "platform/linux/PulseServerLink.h"

#include <pulse/proplist.h>

using platform::native::PulseServerLink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    pa_proplist* list = pa_proplist_new();
    QByteArray driver, port, portText, method;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        // The fields beside the list, given the same way.
        if (key == "@driver")
            driver = value;
        else if (key == "@port")
            port = value;
        else if (key == "@port.text")
            portText = value;
        else if (key == "@resample")
            method = value;
        else
            pa_proplist_sets(list, key.constData(), value.constData());
    }
    const auto facts = PulseServerLink::sinkFacts(list, driver.isNull() ? nullptr : driver.constData(),
                                                  port.isNull() ? nullptr : port.constData(),
                                                  portText.isNull() ? nullptr : portText.constData(),
                                                  text.size() % 2 == 0);
    (void)PulseServerLink::transportOf(facts);
    (void)PulseServerLink::ownStream(list);
    const auto use = PulseServerLink::micUse(list, method.isNull() ? nullptr : method.constData());
    FUZZ_CHECK(!use.pid || pa_proplist_contains(list, "application.process.id") == 1, "a process id from no property");
    pa_proplist_free(list);
    return 0;
}
