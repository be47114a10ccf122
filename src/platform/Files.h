#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// Every file the app keeps is read, saved and set aside through here: saves are whole and atomic
// and never leave an empty or torn file behind, what is written is the owner's alone (files 0600,
// new folders 0700), and a file that cannot be used is renamed aside rather than overwritten.
namespace platform::Files {

// Replaces `path` whole and atomically with `data`, readable and writable by the owner only;
// missing folders on the way are made (0700). On failure the old file stays exactly as it was,
// `error` (when given) holds the system's reason ("No space left on device") and false is
// returned. A file that cannot be made the owner's alone is never committed. Logs nothing: the caller says which file failed and what it was for.
bool save(const QString& path, QByteArrayView data, QString* error = nullptr);
// The same, running `beforeCommit` between the temporary's opening, with its mode set, and its
// commit, given the temporary's descriptor: a look at the file before anyone else can see it.
bool save(const QString& path, QByteArrayView data, QString* error,
          const std::function<void(int descriptor)>& beforeCommit);

// Makes `folder` and its missing parents, each owner-only (0700). True when it exists afterwards.
bool makeFolder(const QString& folder);

// Takes group and other access away from `folder` and its files, and from its subfolders and
// their files to `depth` levels down. Symbolic links are left alone. Quiet: what cannot be changed
// stays as it was.
void tighten(const QString& folder, int depth = 1);

// Removes what a save cut short by a crash or a power cut left beside the kept files: temporaries
// named "<file>.json.XXXXXX" or "<file>.sealed.XXXXXX", in `folder` and its subfolders to `depth`
// levels down. Only at start-up, before anything saves there.
void removeLeftovers(const QString& folder, int depth = 1);
// The same for one file in a folder others' files share: its own temporaries "<file>.XXXXXX" only.
void removeLeftoversOf(const QString& path);

enum class Fault {
    unreadable,  // the bytes could not be read
    corrupt,     // the bytes do not decode
};

// Renames an unusable file in its own folder to its name without the extension, a point,
// "unreadable-" or "corrupt-", the Unix time and its extension ("days.json" -> "days.corrupt-1767225600.json",
// "deck.sealed" -> "deck.unreadable-1767225600.sealed"; a taken name gets "-2", "-3"...), owner-only
// whatever the old file's mode, and logs "Vantel: could not read <path>, moved it to <name>: <reason>".
// A rename needs no read of the file, so it works where a copy would fail the same way. When the file
// cannot be moved that is logged too and false is returned: the caller must then never write over it.
bool setAside(const QString& path, Fault fault, const QString& reason, qint64 unixSeconds);

struct Loaded {
    std::optional<QByteArray> data;  // nothing when the file is missing or was unreadable
    bool keepUntouched = false;      // unreadable and could not be set aside: never write over it
};

// Reads the whole file. A missing file gives nothing, quietly; one that exists but cannot be read
// is set aside as unreadable.
Loaded load(const QString& path, qint64 unixSeconds);

} // namespace platform::Files
