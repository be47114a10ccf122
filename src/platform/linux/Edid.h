#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::native {

// What a display says of itself in the first block of its EDID.
struct Edid {
    quint32 vendor = 0;   // the manufacturer's three-letter code as its 16-bit number
    quint32 product = 0;
    quint32 serial = 0;
    QString name;         // the monitor name descriptor; empty when it has none
    int widthCm = 0;      // the image size; 0 for a projector or an unknown size
    int heightCm = 0;

    // Nothing for data that is not a whole EDID block (wrong header, short, bad checksum).
    static std::optional<Edid> parse(const QByteArray& data);
};

} // namespace platform::native
