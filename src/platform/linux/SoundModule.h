#pragma once
#include "platform/AudioOut.h"
#include "platform/linux/ForwardedAudioOut.h"
#include "platform/linux/SoundModuleEntry.h"
#include "platform/linux/SoundServerLink.h"

#include <QString>

#include <memory>

namespace platform::native {

// The sound output (libpulse, Qt Multimedia and the codecs they bring) lives in a module of its own,
// libvantel-sound.so, loaded when sound is first needed rather than with the program. It is looked
// for beside the program, then in ../lib/vantel from it (the installed layout), and nowhere else: no
// path comes from the environment or the settings. A module file or folder that others may write
// to (its group too, unless that is its owner's own private group), or that neither this user nor
// root owns, is refused. Once loaded it stays for the life of the
// process.
class SoundModule {
public:
    static constexpr const char* fileName = "libvantel-sound.so";

    // The module for a program in `programFolder`; null, after one warning, when it is missing or
    // refused. Thread-safe; looked for once per folder.
    static const SoundModule* find(const QString& programFolder = runningFolder());
    // The folder of the running program.
    static QString runningFolder();

    std::unique_ptr<AudioOut> makeOut() const;
    std::unique_ptr<SoundServerLink> makeServerLink(SoundServerLink::Listener& listener) const;

private:
    SoundModule(SoundOutEntry out, SoundServerEntry server) : m_out(out), m_server(server) {}
    static const SoundModule* load(const QString& programFolder);

    SoundOutEntry m_out;
    SoundServerEntry m_server;
};

// A sound stream that loads the module on its first start (on the player's sound thread) and hands
// every call to the stream the module makes. Without the module it stays closed: start() is false.
class ModuleAudioOut final : public ForwardedAudioOut {
public:
    explicit ModuleAudioOut(QString programFolder = SoundModule::runningFolder());

    bool start(int voices) override;

private:
    QString m_folder;
};

// The program's sound stream.
std::unique_ptr<AudioOut> makeAudioOut();
// The module's link to the sound server, for PulseAudioDevices; null without the module.
std::unique_ptr<SoundServerLink> moduleServerLink(SoundServerLink::Listener& listener);

} // namespace platform::native
