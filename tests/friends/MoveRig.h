#pragma once
// The profile move's rig: the account on the test server, a pair of file dialogs that answer what
// the test sets, and an owner check held until the test answers.
#include "friends/ProfileMove.h"
#include "friends/SocialRig.h"
#include "platform/fake/FakeOwnerCheck.h"

#include <QFile>

#include <sys/stat.h>

namespace friendstest {

struct FakeDialogs final : ProfileMove::Dialogs {
    std::optional<QString> answer;
    QStringList suggested;
    int opened = 0;
    void chooseSave(const QString& name, std::function<void(std::optional<QString>)> done) override
    {
        suggested << name;
        done(answer);
    }
    void chooseOpen(std::function<void(std::optional<QString>)> done) override
    {
        ++opened;
        done(answer);
    }
};

struct MoveRig : SocialRig {
    FakeDialogs dialogs;
    platform::fake::FakeOwnerCheck owner;
    int reveals = 0;

    ProfileMove::Services services()
    {
        return {friends->account, *state, *link, dialogs, defaults, translations, words, [this] { ++reveals; }};
    }
    ProfileMove::Outcome save(bool fresh)
    {
        std::optional<ProfileMove::Outcome> outcome;
        ProfileMove::save(services(), fresh, [&](ProfileMove::Outcome o) { outcome = std::move(o); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return outcome.has_value(); }));
        settle();
        return outcome.value_or(ProfileMove::Outcome{});
    }
    ProfileMove::Outcome open(const QString& path)
    {
        dialogs.answer = path;
        std::optional<ProfileMove::Outcome> outcome;
        ProfileMove::open(services(), [&](ProfileMove::Outcome o) { outcome = std::move(o); });
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(ProfileMove::Outcome{});
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

inline int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace friendstest
