#include "talk/QuietVisitWords.h"

#include "talk/WordPools.h"

#include <array>

namespace {

using WordPools::Line;

constexpr std::array<Line, 44> letInTR{{
    {"e64bd33448f6baeb", "n"}, {"611402d2531eb829", "g"}, {"53e57a8bc32a67f5", "b"}, {"cec87cb0cace451a", "n"},
    {"e6ac1a45cd08ef85", "g"}, {"d940f41067d22583", "b"}, {"f925c5d4448b5587", "n"}, {"d60b4cbbce6ad13b", "g"},
    {"bc7606c7d8a49faf", "g"}, {"cdb9bb004cbba6e8", ""}, {"7d31301bfc17c018", "n"}, {"00fe5950f7973a74", "b"},
    {"c321933f3529283f", ""}, {"78f5a89497c40262", "g"}, {"8685ebad73120a57", "n"}, {"a16d758059932342", "n"},
    {"20385a3709d80f31", "b"}, {"ae6a65fe3edd910c", "b"}, {"41c28755059e3055", "n"}, {"7b2c123c9fe5245f", "n"},
    {"b9c8353df386dbb3", "n"}, {"642dbbb01553e645", "g"}, {"903e40e468dccd28", "n"}, {"9a07bbd6547dfcf5", "n"},
    {"215d7b5e7fab8485", "b"}, {"b1fc6d23e5186d77", "g"}, {"18f96bbfbd88b5cc", "g"}, {"d0e0eaf814e7bfa3", "g"},
    {"1cac95bdc9109192", "g"}, {"b20edf983f9574b5", ""}, {"2375a0ca3480e788", "n"}, {"dfdb8880a289c4f8", "n"},
    {"fa094a479eb2392e", "b"}, {"43d71864d6e95af8", "b"}, {"8414b1326442a4c2", ""}, {"35aae5521bd76974", "n"},
    {"4b99cf32db568277", "g"}, {"1e827f12979cf86d", "n"}, {"62cd8db5946f9beb", "n"}, {"45f308b7a2a99dff", "b"},
    {"3b42b7ee221a7f33", "n"}, {"11e1f3f991084c82", ""}, {"3a2005480ba2a1f5", "b"}, {"2bfa357faa2e78c6", "b"},
}};

constexpr std::array<Line, 44> letInEN{{
    {"91082ca6d043e514", "n"}, {"eb6e767fb6a7fbdb", "n"}, {"291763eef7674db7", "n"}, {"937b809c88da20d0", "n"},
    {"33d04b3624c58c31", "p"}, {"f73b1470e582d1e3", "n"}, {"2cf7d09d4dbf5774", "n"}, {"4d6d6565de490ada", "p"},
    {"8e1632f47e5b7709", "p"}, {"dba26dbcf75ec5e9", ""}, {"9bfb10b272cb79d1", "n"}, {"3d18e91aa5502c6c", "n"},
    {"c10aa24b5030b4e7", ""}, {"2ad59517eeeaadf7", "p"}, {"7d2ca558aa1750be", "n"}, {"96847f1bc056ccbc", "n"},
    {"cab81eb886996276", "n"}, {"1dfdf7ee215a3211", "n"}, {"416ac43f5aee326f", "n"}, {"2aa04cd832446dbb", "n"},
    {"730a3ba89fdb14de", "n"}, {"e706a15758f17a12", "p"}, {"a72d8b50a3fe113f", "n"}, {"5fc43e627524282b", "n"},
    {"ed237ba41094cbcc", "n"}, {"3ff9b34f93c169e4", "p"}, {"fcc3a21a1dd1d89d", "n"}, {"c17aa94187909671", "n"},
    {"ac737e440af759ee", "p"}, {"38f2aeba837e2545", ""}, {"3f5d170062ff71ed", "n"}, {"71710e98dd1b4c76", "n"},
    {"1706120ac919c5e4", "n"}, {"530c1b86cf5b36b7", "n"}, {"fa0be6217555ac04", ""}, {"fa67d5f5a8ea8ad3", "n"},
    {"bbf4b88084b965a3", "p"}, {"bdeb6df7bb4f7f65", "n"}, {"712287036d2f2653", "n"}, {"9b9152d29dcb6b32", "n"},
    {"e219c30b364e08db", "n"}, {"9f1de01182749422", ""}, {"84bbd06363ec3ecd", "n"}, {"f7dcb5373edf3786", "n"},
}};

} // namespace

QStringList QuietVisitWords::letIn(const SocialTalk::Name& name, bool turkish) const
{
    if (turkish)
        return WordPools::deckLines(letInTR, name, QString(), m_words);
    return WordPools::phraseLines(letInEN, name, QString(), Language::mascot(m_defaults), m_words);
}
