// Wires held here: the update check's requests (the asking window forward, the newer version's page,
// the note of what it found); tested in tests/app/UpdateCheckWiresTest.
#include "app/UpdateCheckWires.h"

#include <QUrl>

void UpdateCheckWires::wire(Updates& updates, const Ends& ends)
{
    QObject::connect(&updates, &Updates::activateRequested, &updates, ends.comeForward);
    QObject::connect(&updates, &Updates::openPageRequested, &updates, ends.openPage);
    QObject::connect(&updates, &Updates::noteRequested, &updates, ends.tell);
}
