#include "talk/LocalTalk.h"

QStringList LocalTalk::occasions(const QDateTime& now)
{
    Q_UNUSED(now);
    return {};
}
