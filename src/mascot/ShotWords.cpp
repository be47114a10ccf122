#include "mascot/ShotWords.h"

#include "mascot/DeckPools.h"

#include <array>

namespace {

constexpr std::array<const char*, 44> snappedEN{
    "5ea1f03641116960", "cc5ec147edba4141", "35990c0efdd80bde", "1af14e8c129a310d",
    "e80c7f14654f8b79", "0f5c00345d0fffde", "35bd174a49d63fff", "a272f848a21f3210",
    "170f86e163980880", "88e3156864e7ae19", "b3ed26c660e450fe", "38f748487b5f9917",
    "1a730a062509c71a", "ead137a4def7b407", "dd93b6aba33fb4f4", "e3a943699cd76d67",
    "f9d0144aa9e6f5cb", "f7b47c7df3e5cc9b", "d6b076410d2581db", "545a071911f4c315",
    "c973a1cbfc5f2892", "d8266f2e1da6b924", "cc7bf1b64fa695ec", "7413f398bfbd0b38",
    "c6b6379003b58d3c", "01de01e2439640ab", "ff70bc5e8d52b550", "4ffd309799a0f474",
    "344eaa6a77e9055e", "42c26fbb8972bd10", "baa5d5c447dde89c", "0d4d8370f7c62a84",
    "194fee8f9da1806d", "c2a154f74928ca27", "31c3b4199d0ec986", "43f3eba294cb1728",
    "4cd69490d3186f9d", "a39ac0b71cb06df5", "03c4c4ceff7ca5ef", "4e137b8d51d0951e",
    "3e598497ed2ec147", "8b6999febabb6505", "890b705a17954009", "3bd8a4f4f6d773ad",
};
constexpr std::array<const char*, 45> snappedTR{
    "1b66e1ad97ec6e58", "2672e97b419c2242", "06859b046ca664ea", "9f8c7504b8a136e8",
    "373356ecbd5cdf52", "b3e3371f7b4ced64", "da35a4008a86fb67", "e65c7ec1648f81a9",
    "4a0e569d8a1812e8", "4ad846269998b5ea", "42dc19bb972dd0da", "596d2ed1f76efab3",
    "1dc1cec92736f69d", "78d02fb02cf3e384", "b6d652b79daa44c4", "d12aa32b1d90b42e",
    "5c398d5cdf1e0832", "b9b9a12c56360523", "fe0f724315f6019a", "54bfdf2909563ecd",
    "9b70d6cb3a7e4101", "5e0b06b394fc1e96", "864a67afb11d14a0", "111d5c7d02164130",
    "956db68eb698d415", "a7ec0b366a5f35bd", "cdef595b245b1588", "c3e955eaa1a1bd9b",
    "ff617d8702d0cb03", "88ae3e3cd73a7a3b", "4811e710dcd25aad", "2cfe3725173a5473",
    "4e0ad64a994d4387", "af6072f8fc37968a", "1c80a8f4ca2e9fc9", "201f250ecde937aa",
    "77fbc319a5e48844", "2eabee2f82045b18", "df5795f9848a004d", "9c535aa82fd2ad53",
    "6fa9320f50491311", "87a43b9970e275ca", "49fe30bfd95ae6b1", "dda32eef2f902e06",
    "4906a7b7ec1a85b8",
};

} // namespace

namespace ShotWords {

QStringList snapped(Words& words, const platform::Defaults& defaults)
{
    return DeckPools::inMascotLanguage(snappedEN, snappedTR, words, defaults);
}

QStringList deckKeys()
{
    return DeckPools::all({snappedEN, snappedTR});
}

} // namespace ShotWords
