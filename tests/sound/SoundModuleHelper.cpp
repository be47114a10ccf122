// Looks for the sound module as the program would, for a test that runs it as another user: exits
// 0 when the module in <program folder> loads, 1 when it is missing or refused.
//   sound_module_helper <program folder>
#include "platform/linux/SoundModule.h"

#include <QString>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    return platform::native::SoundModule::find(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
