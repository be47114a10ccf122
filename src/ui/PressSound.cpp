#include "ui/PressSound.h"

#include "sound/Chimes.h"

#include <QPointer>

PressSound::Player PressSound::through(Chimes* chimes)
{
    if (!chimes)
        return {};
    return [player = QPointer<Chimes>(chimes)](Chime chime) {
        if (player)
            player->play(chime);
    };
}
