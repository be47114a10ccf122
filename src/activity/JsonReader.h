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
    bool readString(QString& out);
    bool readInteger(qint64& out);              // a number with an integral value
    bool skipValue(int depth = 0);
    // The same text always as the same shared string, so the days of one file share their app ids.
    QString intern(const std::string& utf8);

private:
    void ws();
    bool readUtf8String(std::string& out);

    const char* m_p;
    const char* m_end;
    QString m_error;
    std::unordered_map<std::string, QString> m_strings;
};

// "123" or "-5" as an integer; nothing else (used for key-code member names).
bool parseDecimal(std::string_view text, qint64& out);
