#pragma once
class KeyStore;
struct MascotState;

// The picture of the day for the pasteboard; its own issue draws it. Until then nothing is copied.
namespace ShareCard {
inline bool copy(const KeyStore&, const MascotState&)
{
    return false;
}
}
