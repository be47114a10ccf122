#include "platform/linux/Edid.h"

namespace platform::native {

std::optional<Edid> Edid::parse(const QByteArray& data)
{
    static const char header[] = "\x00\xff\xff\xff\xff\xff\xff\x00";
    if (data.size() < 128 || !data.startsWith(QByteArray(header, 8)))
        return std::nullopt;
    const auto byte = [&data](int i) { return quint32(quint8(data[i])); };
    quint8 sum = 0;
    for (int i = 0; i < 128; ++i)
        sum = quint8(sum + byte(i));
    if (sum != 0)
        return std::nullopt;
    Edid e;
    e.vendor = byte(8) << 8 | byte(9);
    e.product = byte(10) | byte(11) << 8;
    e.serial = byte(12) | byte(13) << 8 | byte(14) << 16 | byte(15) << 24;
    e.widthCm = int(byte(21));
    e.heightCm = int(byte(22));
    for (int at = 54; at + 18 <= 126; at += 18) {
        if (byte(at) != 0 || byte(at + 1) != 0 || byte(at + 3) != 0xfc)
            continue;
        QByteArray text = data.mid(at + 5, 13);
        if (const auto end = text.indexOf('\n'); end >= 0)
            text.truncate(end);
        // Printable ASCII only: the descriptor is plain text, anything else is noise.
        QString name;
        for (const char c : text)
            if (c >= 0x20 && c < 0x7f)
                name += QLatin1Char(c);
        e.name = name.trimmed();
        break;
    }
    return e;
}

} // namespace platform::native
