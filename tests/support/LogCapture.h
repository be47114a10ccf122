#pragma once
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <mutex>

namespace testsupport {

// Collects what is logged while it lives, from any thread (a file read behind the caller logs on
// its own).
class LogCapture {
public:
    LogCapture()
    {
        const std::lock_guard lock(s_mutex);
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(handler);
    }
    ~LogCapture()
    {
        const std::lock_guard lock(s_mutex);
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // Read once whatever logs on other threads is done.
    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& text) const
    {
        const std::lock_guard lock(s_mutex);
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const QString& l) { return l.contains(text); });
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        const std::lock_guard lock(s_mutex);
        if (s_lines)
            s_lines->append(message);
    }
    inline static std::mutex s_mutex;
    inline static QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace testsupport
