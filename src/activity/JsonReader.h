#pragma once
#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

// A small strict JSON reader for the day files: it walks the text once and hands out integers,
// strings and structure, so ten years of days load without building a document tree first.
class JsonReader {
public:
    explicit JsonReader(QByteArrayView text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    bool fail(const QString& why);

    // Structure. beginObject/beginArray consume the bracket; next... says whether another member
    // or element follows (consuming the comma or the closing bracket).
    bool beginObject();
    bool beginArray();
    bool nextMember(bool first);
    bool nextElement(bool first);
    bool atEnd();                               // only whitespace remains

    bool peekNull();                            // consumes a null when one is next
    bool peekObject();
    bool peekArray();

    // A member name as UTF-8, then its colon. Escapes are decoded (rare in these files).
    bool memberName(std::string& name);
    // The same without a copy: a view into the text, or into the reader's own buffer when the name
    // holds escapes. Valid until the next name is read.
    bool memberName(std::string_view& name);
    bool readString(QString& out);
    bool readInteger(qint64& out)               // a number with an integral value
    {
        // Day files are mostly short plain integers: those are read here, the rest below.
        ws();
        const char* p = m_p;
        if (p < m_end && *p >= '1' && *p <= '9') {
            quint64 value = 0;
            const char* digits = p;
            while (p < m_end && isDigit(*p) && p - digits < 18)
                value = value * 10 + quint64(*p++ - '0');
            if (p == m_end || !(isDigit(*p) || *p == '.' || *p == 'e' || *p == 'E')) {
                out = qint64(value);
                m_p = p;
                return true;
            }
        } else if (p < m_end && *p == '0' && (p + 1 == m_end || !(isDigit(p[1]) || p[1] == '.' || p[1] == 'e' || p[1] == 'E'))) {
            out = 0;
            m_p = p + 1;
            return true;
        }
        return readNumber(out);
    }
    bool skipValue(int depth = 0);
    // Skips the next value and gives its text, a view into the text read.
    bool rawValue(std::string_view& out)
    {
        ws();
        const char* start = m_p;
        if (!skipValue())
            return false;
        out = std::string_view(start, size_t(m_p - start));
        return true;
    }
    // The same text always as the same shared string, so the days of one file share their app ids.
    QString intern(std::string_view utf8);

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    void ws()
    {
        while (m_p < m_end && static_cast<unsigned char>(*m_p) <= ' '
               && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool readNumber(qint64& out);
    bool readUtf8String(std::string& out);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    const char* m_p;
    const char* m_end;
    QString m_error;
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_strings;
    std::string m_name;                         // a member name that held escapes
};

// "123" or "-5" as an integer; nothing else (used for key-code member names).
bool parseDecimal(std::string_view text, qint64& out);
