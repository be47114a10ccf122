#include "activity/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

bool JsonReader::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

bool JsonReader::beginObject()
{
    ws();
    if (m_p < m_end && *m_p == '{') {
        ++m_p;
        return true;
    }
    return fail(QStringLiteral("an object was expected"));
}

bool JsonReader::beginArray()
{
    ws();
    if (m_p < m_end && *m_p == '[') {
        ++m_p;
        return true;
    }
    return fail(QStringLiteral("an array was expected"));
}

bool JsonReader::nextMember(bool first)
{
    ws();
    if (m_p < m_end && *m_p == '}') {
        ++m_p;
        return false;
    }
    if (!first) {
        if (m_p >= m_end || *m_p != ',')
            return fail(QStringLiteral("a comma or } was expected"));
        ++m_p;
    }
    return !failed();
}

bool JsonReader::nextElement(bool first)
{
    ws();
    if (m_p < m_end && *m_p == ']') {
        ++m_p;
        return false;
    }
    if (!first) {
        if (m_p >= m_end || *m_p != ',')
            return fail(QStringLiteral("a comma or ] was expected"));
        ++m_p;
    }
    return !failed();
}

bool JsonReader::atEnd()
{
    ws();
    return m_p == m_end;
}

bool JsonReader::peekNull()
{
    ws();
    if (m_end - m_p >= 4 && std::string_view(m_p, 4) == "null") {
        m_p += 4;
        return true;
    }
    return false;
}

bool JsonReader::peekObject()
{
    ws();
    return m_p < m_end && *m_p == '{';
}

bool JsonReader::peekArray()
{
    ws();
    return m_p < m_end && *m_p == '[';
}

bool JsonReader::readUtf8String(std::string& out)
{
    ws();
    out.clear();
    if (m_p >= m_end || *m_p != '"')
        return fail(QStringLiteral("a string was expected"));
    ++m_p;
    const auto hex = [&](const char* at, unsigned& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = at[i];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                return false;
        }
        return true;
    };
    const auto append = [&](unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    };
    while (m_p < m_end) {
        const char* run = m_p;
        while (m_p < m_end && *m_p != '"' && *m_p != '\\' && static_cast<unsigned char>(*m_p) >= 0x20)
            ++m_p;
        out.append(run, size_t(m_p - run));
        if (m_p >= m_end)
            break;
        const char c = *m_p++;
        if (c == '"')
            return true;
        if (c != '\\')
            return fail(QStringLiteral("a control character in a string"));
        if (m_p >= m_end)
            break;
        const char e = *m_p++;
        switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            unsigned cp = 0;
            if (m_end - m_p < 4 || !hex(m_p, cp))
                return fail(QStringLiteral("a bad \\u escape"));
            m_p += 4;
            if (cp >= 0xD800 && cp < 0xDC00 && m_end - m_p >= 6 && m_p[0] == '\\' && m_p[1] == 'u') {
                unsigned low = 0;
                if (hex(m_p + 2, low) && low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    m_p += 6;
                }
            }
            append(cp >= 0xD800 && cp < 0xE000 ? 0xFFFD : cp);
            break;
        }
        default:
            return fail(QStringLiteral("a bad escape in a string"));
        }
    }
    return fail(QStringLiteral("a string does not end"));
}

bool JsonReader::memberName(std::string& name)
{
    if (!readUtf8String(name))
        return false;
    ws();
    if (m_p >= m_end || *m_p != ':')
        return fail(QStringLiteral("a colon was expected"));
    ++m_p;
    return true;
}

bool JsonReader::memberName(std::string_view& name)
{
    ws();
    // A name without escapes is its own text.
    if (m_p < m_end && *m_p == '"') {
        const char* start = m_p + 1;
        const char* p = start;
        while (p < m_end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20)
            ++p;
        if (p < m_end && *p == '"') {
            name = std::string_view(start, size_t(p - start));
            m_p = p + 1;
            ws();
            if (m_p >= m_end || *m_p != ':')
                return fail(QStringLiteral("a colon was expected"));
            ++m_p;
            return true;
        }
    }
    if (!memberName(m_name))
        return false;
    name = m_name;
    return true;
}

bool JsonReader::readString(QString& out)
{
    std::string utf8;
    if (!readUtf8String(utf8))
        return false;
    out = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return true;
}

bool JsonReader::readNumber(qint64& out)
{
    ws();
    const char* start = m_p;
    const char* p = m_p;
    bool negative = false;
    if (p < m_end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* digits = p;
    // Nineteen digits fit an unsigned 64-bit value, so every qint64 the writer can write reads back.
    quint64 value = 0;
    while (p < m_end && *p >= '0' && *p <= '9' && p - digits < 19)
        value = value * 10 + quint64(*p++ - '0');
    if (p == digits)
        return fail(QStringLiteral("a number was expected"));
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    if (p < m_end && (*p >= '0' && *p <= '9'))
        return fail(QStringLiteral("a number out of range"));
    if (p < m_end && (*p == '.' || *p == 'e' || *p == 'E')) {
        // Not a plain integer: read it as a double and take it only when it is whole.
        while (p < m_end && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E' || *p == '+' || *p == '-'))
            ++p;
        double d = 0;
        const auto [end, ec] = std::from_chars(start, p, d);
        if (ec != std::errc() || end != p || !std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.007199254740992e15)
            return fail(QStringLiteral("a whole number was expected"));
        out = qint64(d);
        m_p = p;
        return true;
    }
    if (digits[0] == '0' && p - digits > 1)
        return fail(QStringLiteral("a number with a leading zero"));
    if (value > limit)
        return fail(QStringLiteral("a number out of range"));
    out = negative ? qint64(0 - value) : qint64(value);
    m_p = p;
    return true;
}

bool JsonReader::skipValue(int depth)
{
    if (depth > 64)
        return fail(QStringLiteral("nested too deeply"));
    ws();
    if (m_p >= m_end)
        return fail(QStringLiteral("a value was expected"));
    switch (*m_p) {
    case '{': {
        ++m_p;
        std::string name;
        for (bool first = true; nextMember(first); first = false)
            if (!memberName(name) || !skipValue(depth + 1))
                return false;
        return !failed();
    }
    case '[': {
        ++m_p;
        for (bool first = true; nextElement(first); first = false)
            if (!skipValue(depth + 1))
                return false;
        return !failed();
    }
    case '"': {
        std::string ignored;
        return readUtf8String(ignored);
    }
    default:
        break;
    }
    for (std::string_view word : {std::string_view("true"), std::string_view("false"), std::string_view("null")}) {
        if (m_end - m_p >= qsizetype(word.size()) && std::string_view(m_p, word.size()) == word) {
            m_p += word.size();
            return true;
        }
    }
    const char* p = m_p;
    while (p < m_end && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E' || *p == '+' || *p == '-'))
        ++p;
    double d = 0;
    const auto [end, ec] = std::from_chars(m_p, p, d);
    if (p == m_p || ec != std::errc() || end != p)
        return fail(QStringLiteral("a value was expected"));
    m_p = p;
    return true;
}

QString JsonReader::intern(std::string_view utf8)
{
    const auto it = m_strings.find(utf8);
    if (it != m_strings.end())
        return it->second;
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    m_strings.emplace(std::string(utf8), text);
    return text;
}

bool parseDecimal(std::string_view text, qint64& out)
{
    // A sign and nineteen digits at most: the longest a qint64 is written.
    if (text.empty() || text.size() > 20)
        return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size() || text.size() - i > 19)
        return false;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + quint64(text[i] - '0');
    }
    // Out of range is refused like any other malformed name: it would otherwise wrap around.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (value > limit)
        return false;
    out = negative ? qint64(0 - value) : qint64(value);
    return true;
}
