#pragma once
#include <QString>
#include <QStringList>

// The lines said lately, oldest first, up to a count: a line in it waits before it is said again.
// Whoever makes it decides how widely it is shared; the composition root keeps one for the run.
class SaidLately {
public:
    explicit SaidLately(int kept) : m_kept(kept) {}

    bool contains(const QString& line) const { return m_lines.contains(line); }
    void add(const QString& line)
    {
        m_lines.append(line);
        while (m_lines.size() > m_kept)
            m_lines.removeFirst();
    }
    const QStringList& lines() const { return m_lines; }

private:
    int m_kept;
    QStringList m_lines;
};
