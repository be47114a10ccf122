#include "platform/linux/SoundModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace platform::native {

namespace {

// Whether `group` is the owner's own: the group named after the owner that is the owner's login
// group and lists no other member (the private group most distributions make for each user).
bool ownersOwnGroup(uid_t owner, gid_t group)
{
    std::vector<char> users(16384);
    passwd user {};
    passwd* foundUser = nullptr;
    if (::getpwuid_r(owner, &user, users.data(), users.size(), &foundUser) != 0 || !foundUser)
        return false;
    // A group too large for the buffer has members: not a private one.
    std::vector<char> groups(16384);
    struct group entry {};
    struct group* foundGroup = nullptr;
    if (::getgrgid_r(group, &entry, groups.data(), groups.size(), &foundGroup) != 0 || !foundGroup)
        return false;
    return user.pw_gid == group && std::strcmp(user.pw_name, entry.gr_name) == 0
        && (!entry.gr_mem || !entry.gr_mem[0]);
}

// Whether a module may be loaded from a file or folder so described: nobody but its owner may write
// to it (its group only when that is the owner's own), and the owner is this user or root.
bool trustedOwner(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if ((st.st_mode & S_IWOTH) || (st.st_uid != ::getuid() && st.st_uid != 0))
        return false;
    return !(st.st_mode & S_IWGRP) || ownersOwnGroup(st.st_uid, st.st_gid);
}

} // namespace

QString SoundModule::runningFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

const SoundModule* SoundModule::find(const QString& programFolder)
{
    static std::mutex mutex;
    // Kept for the life of the process, as the modules are: a refusal is told once.
    static auto* found = new std::map<QString, const SoundModule*>;
    std::lock_guard lock(mutex);
    const auto known = found->find(programFolder);
    if (known != found->end())
        return known->second;
    const SoundModule* module = load(programFolder);
    found->emplace(programFolder, module);
    return module;
}

const SoundModule* SoundModule::load(const QString& programFolder)
{
    const QDir program(programFolder);
    QString file;
    for (const QString& candidate : {program.filePath(QLatin1String(fileName)),
                                     program.filePath(QStringLiteral("../lib/vantel/") + QLatin1String(fileName))}) {
        if (QFileInfo::exists(candidate)) {
            file = QFileInfo(candidate).canonicalFilePath();
            break;
        }
    }
    if (file.isEmpty()) {
        qWarning("Vantel: no sound module (%s) beside the program or in ../lib/vantel: sound stays off", fileName);
        return nullptr;
    }
    if (!trustedOwner(file) || !trustedOwner(QFileInfo(file).absolutePath())) {
        qWarning("Vantel: the sound module %s is writable by others or not this user's: sound stays off",
                 qUtf8Printable(file));
        return nullptr;
    }
    void* handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qWarning("Vantel: could not load the sound module: %s; sound stays off", ::dlerror());
        return nullptr;
    }
    const auto out = reinterpret_cast<SoundOutEntry>(::dlsym(handle, soundOutEntryName));
    const auto server = reinterpret_cast<SoundServerEntry>(::dlsym(handle, soundServerEntryName));
    if (!out || !server) {
        qWarning("Vantel: the sound module %s is not one for this program: sound stays off", qUtf8Printable(file));
        ::dlclose(handle);
        return nullptr;
    }
    return new SoundModule(out, server);
}

std::unique_ptr<AudioOut> SoundModule::makeOut() const
{
    return std::unique_ptr<AudioOut>(m_out());
}

std::unique_ptr<SoundServerLink> SoundModule::makeServerLink(SoundServerLink::Listener& listener) const
{
    return std::unique_ptr<SoundServerLink>(m_server(&listener));
}

ModuleAudioOut::ModuleAudioOut(QString programFolder) : m_folder(std::move(programFolder)) {}

bool ModuleAudioOut::start(int voices)
{
    if (!m_out) {
        const SoundModule* module = SoundModule::find(m_folder);
        if (!module || !(m_out = module->makeOut()))
            return false;
        m_out->setVolume(m_volume);
    }
    return m_out->start(voices);
}

std::unique_ptr<AudioOut> makeAudioOut()
{
    return std::make_unique<ModuleAudioOut>();
}

std::unique_ptr<SoundServerLink> moduleServerLink(SoundServerLink::Listener& listener)
{
    const SoundModule* module = SoundModule::find();
    return module ? module->makeServerLink(listener) : nullptr;
}

} // namespace platform::native
