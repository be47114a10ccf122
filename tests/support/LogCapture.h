#pragma once
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace testsupport {

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture() { s_lines = &m_lines; m_previous = qInstallMessageHandler(handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); s_lines = nullptr; }
    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& text) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const QString& l) { return l.contains(text); });
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_lines)
            s_lines->append(message);
    }
    inline static QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace testsupport
