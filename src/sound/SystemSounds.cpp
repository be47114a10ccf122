#include "sound/SystemSounds.h"

QString SystemSounds::resource(const QString& name)
{
    if (name == QLatin1String("Glass"))
        return QStringLiteral(":/sounds/glass.wav");
    return {};
}

void SystemSounds::play(const QString& name, double volume)
{
    if (resource(name).isEmpty())
        return;
    emit played(name, volume);
}
