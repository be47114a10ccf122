#pragma once
#include <QString>

#include <functional>

class MascotMemory;
namespace platform {
class Clock;
}

// Keeps the mascot's talk on one thread for 600 seconds: lines said on events are replayed newest
// first when the user clicks, and a chat on a subject (its mood key) grows to three lines and then
// goes round them again. The chat lives in the memory, so it survives a restart within its time.
// Mood keys are the caller's: equal keys mean the same subject, "" a chat of event lines, and a key
// that begins with "call" talk during a call.
class MascotChat {
public:
    using Maker = std::function<QString()>;  // a new candidate line

    static constexpr double window = 600;   // seconds a chat lasts
    static constexpr int eventLinesKept = 6;
    static constexpr int moodLinesMost = 3;
    static constexpr int tries = 8;         // calls of the maker to find a line not yet in the chat

    MascotChat(MascotMemory& memory, const platform::Clock& clock) : m_memory(memory), m_clock(clock) {}

    // Starts a chat on the mood with one new line (with the empty mood: puts it in front of the
    // event lines of the running chat) and returns that line.
    QString fresh(const QString& mood, const Maker& make);
    // The next line of the running chat when it fits the mood, else `fresh`.
    QString line(const QString& mood, const Maker& make);

private:
    MascotMemory& m_memory;
    const platform::Clock& m_clock;
};
