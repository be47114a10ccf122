#include "mascot/SpinWords.h"

#include "mascot/DeckPools.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 50> anySpinEN{
    "78a2c718dc95fc02", "c5454d86c47de5d1", "9d1c57c4cd74358d", "162966da6817dc75",
    "3b8d7a9b3a824c21", "da31e85f84c89bd0", "6bcbef2d91681b34", "479c4aee7daccffa",
    "61800d1989b8c6c2", "595f6fc9104cf108", "8c1ea70ad240d0e0", "7352f33f318dcda4",
    "c2f8e060d9a17dde", "8687676630d31b82", "a4eab3afa4067646", "d6ee3fd2ca2266a9",
    "c0d181ddc9e385cd", "8592f28485ee07f2", "aacfb32b9f4771e8", "6dac06f16fe08584",
    "f5c1fedbf54cfb61", "aaab0adb03d59c62", "1cffdfc8548f4607", "3ee5da1efab175f5",
    "6a723e16d9af4c96", "ec9510f2ab679999", "170190c652cfe19e", "c30f39283480de74",
    "1edf081b085882bf", "39aac7fa68b155d3", "c855da5be6b76ab3", "f13ec6f66950ecaa",
    "d18a04c6228070d3", "dbafec3238754ee8", "e816ba3c31d25e5c", "8763d2351671fb91",
    "cc7c487dc7be5fe9", "594969f2bac983db", "0043373ae02d9098", "4f5d2b2b92512a3a",
    "2ef120aeae360550", "e2b236b12e1bb68f", "d0a2dd4ea7e273f6", "9bcf49e348a602e9",
    "09a314bdc20589cb", "3a60354d2bedf998", "d432bbe00192fc00", "72cd55e1d27ee27e",
    "22bb21070b65bb57", "94d059a1b9eea284",
};
constexpr std::array<const char*, 52> anySpinTR{
    "7cbebfbbbf79d21a", "48aa0dee153e4ef1", "fe5380c6a873a9a4", "7ddba07f457d4610",
    "d2651867dc59b621", "f2ebb104b63fa008", "6c6b86b77aa7989f", "75aa2cc40c4f2ec4",
    "94fdcfba3bc41351", "b31067d621444aca", "f462565c06d15de7", "660e5c2292bcbd5c",
    "fbf1f435fdedfac0", "c2396083492cb087", "4ca443505ea1b00d", "5d627094cfa716a6",
    "34299b3564ee31a6", "6f2cf8bdf82c6ac8", "b4bf73108aece4c9", "dd74f5f58d6f87b2",
    "27f131401e3300c6", "ea2ca47fe2210c02", "f2c5f48009df0646", "c48fb6ac020c3e89",
    "e144052e5f6c2964", "80bbb5838061ca63", "d4d4a7087c66aeef", "b72aaa0617cbb781",
    "651cdee9fe8c7df3", "6cb8ea9dbc511771", "62defcc8654d6e0f", "c7dc448780e3d26d",
    "00fdfc6c50b3f6bf", "df98937986418c08", "efcce6b31b2848a4", "c7bee59b97be5b36",
    "8dd42703a5d7e5b7", "32c6ea544217ac8f", "96dd3abecc26ab1a", "07ef2b469cbe743f",
    "a84f8865ebc38ae3", "8e9bbab1e61f9469", "7550bfcfa7d262f2", "cb83b9b06660f911",
    "1c4410ab804a31ee", "3962218c4a287fca", "4998e662ae9665ec", "6e1f1ca71ef4dad3",
    "ecfee29a3ad4b978", "21eb77e656f517a1", "9ad36deba8709990", "afd2724a5a1603f2",
};
constexpr std::array<const char*, 12> oneSpinEN{
    "f5bf55f436fa86c0", "b883f2408efd4739", "9a9d85dafdb117cb", "be56024a630642d4",
    "79c40801a7ad49d7", "080afc832003cc1d", "026cb499e81bbe6a", "8e25d3b109014376",
    "7569e31284022a2f", "9f3b0703f6aee279", "0c3036e8830005da", "b1c364aa6b173543",
};
constexpr std::array<const char*, 12> oneSpinTR{
    "131b41ec3efd2c2e", "cd567090c305e5d5", "ade133312844f7b3", "89060979da3629b6",
    "549047230ebcda0e", "df180007927a54b0", "5438274dbaa917d5", "8729a99b60e7f476",
    "8dfa639103bb6dd2", "5c6ed5990f74b1d8", "8a47d5c31401095a", "1bafc0f4a0014725",
};
constexpr std::array<const char*, 12> severalSpinsEN{
    "4cc43db9c382383c", "440adacb07df753e", "7b1ca0734dd65334", "8a6cd49b8a334137",
    "72405c3c4cca95c8", "1ff20ba104010ba0", "9ed7dde0fbf48082", "ec434224308cfe16",
    "7fdf1f359be39ff8", "885d308cad069462", "509a2272aed677a8", "eea0a9b4c70b46e6",
};
constexpr std::array<const char*, 12> severalSpinsTR{
    "0175aa00d63355ff", "ecd78541f48457c2", "f1505e71322c8af5", "75f0ee42acd743da",
    "df78e111ae127426", "c31678bb3957f94c", "af3820e50610b622", "b5127bd3cfd95e67",
    "1c78966a77caa4ef", "ff3a405f45350a2e", "4d395fee37cef08b", "6c322cd956dfcba7",
};
constexpr std::array<const char*, 4> manySpinsEN{
    "3c431b6514713cc8", "edcc8d3d49784e54", "747de890ab442117", "02234b2b9e3e7809",
};
constexpr std::array<const char*, 4> manySpinsTR{
    "55df3f3244ea5534", "2bed41faa609302d", "7ac2dfc4269f6f05", "ce3fca6817665544",
};
constexpr std::array<const char*, 44> hotEN{
    "9d683144b4cf7507", "64f6d82e4ae8f2df", "9ff396025f848d48", "bf7a27bd93f1a4d4",
    "a2e2060e93a1ba30", "25c2a2861a35508a", "b4b3702b54440e00", "7ccb0c007e312cc9",
    "8e7642c01a83d5bc", "5df8e2f3a6e79263", "c17a990dd762e5ba", "c5f781f1543687a8",
    "983e785a62b1dddf", "55a736be49ee3c75", "fade28abb249aa63", "705a6f2f0b0a1c6c",
    "9e182e7078e8e293", "6641a54ba42a669b", "f41d477a8c9797ec", "b4f3f18e90b45819",
    "b16124554fd74d04", "a4fe90fad34b22b5", "e96b8cd452cd6cd0", "e7f7df74fc972acf",
    "27a81bbbbf994eb2", "c51b110248607051", "22547a18c1ca9585", "8c54c707e1c7f0cc",
    "25ff7224117f2c73", "8b62975fe5ac137b", "299a6cacde717839", "9a6868bb071cd380",
    "63c982d2c3d9ae1b", "fe33d69138cc21ca", "3bfd11fed475c0e5", "bf75d015b9d3945c",
    "d47e4984312cdfb2", "146a1e631b54c1a0", "485568b3e41bda94", "0c48ff49bab789e0",
    "756edf0bb8e9a0aa", "bb53990e4beee8fb", "301e2bac99e80522", "d45a32aa091c506e",
};
constexpr std::array<const char*, 44> hotTR{
    "d20d54d793dfde7a", "f82a61b2d764f30e", "fa8257b383cb12a3", "0780567b675ac1be",
    "7573cba1b5bfb0ac", "fe0202ab23158b8f", "4563aaa28241b508", "84dc64c7494bda08",
    "88dc9eb7d9c3ba63", "8be859e4d2d8181d", "f07692d3a859b5f9", "38561610dfad848e",
    "dbc6d5633ef6dc04", "9f83bde432b9f241", "3abf77819dfb9de2", "c376749ecfd60425",
    "f4320f3a49a7c69b", "88d57b7e961a990e", "877dbe048fcfc32b", "90219cc58c8a4fc4",
    "6b4a7c5a425221a5", "cd76e892903d94a5", "85f8e2e97017a293", "cbe0b9571228878b",
    "e5c79295d983659a", "200f17bbffa8636a", "25fb0a3c98b9a06b", "46855d3a12b90eb1",
    "05f81f965ab38d33", "68fa1dd6467113db", "7ea0a193a13b05f6", "2b9db71aea39e453",
    "c1914dd4eb1cf9d0", "c8984ccd281660fe", "4442a86a64d86347", "75ed616368217a6b",
    "ca3c44dabc68a49b", "1d9a74d96ae63c5a", "db3268cb0414db51", "7273cf26e775523b",
    "f798eeaeef9d8688", "006a4d43e2bc79e5", "eb7c2ba66a30ba97", "3b754b2f12fd4846",
};

} // namespace

namespace SpinWords {

QStringList canSpin(int spins, bool turkish, Words& words, const platform::Defaults& defaults)
{
    // Spins below 1 are told as one.
    const QString count = QString::number(std::max(spins, 1));
    const auto side = [turkish](DeckPools::Span en, DeckPools::Span tr) { return turkish ? tr : en; };
    QList<DeckPools::Keys> lists{{side(anySpinEN, anySpinTR), {}}};
    if (spins >= 2) {
        lists.append({side(severalSpinsEN, severalSpinsTR), count});
        if (spins != 2)
            lists.append({side(manySpinsEN, manySpinsTR), count});
    } else {
        lists.append({side(oneSpinEN, oneSpinTR), {}});
    }
    return turkish ? DeckPools::turkish(lists, words) : DeckPools::english(lists, words, defaults);
}

QStringList hot(Words& words, const platform::Defaults& defaults)
{
    return DeckPools::inMascotLanguage(hotEN, hotTR, words, defaults);
}

QStringList deckKeys()
{
    return DeckPools::all({anySpinEN, anySpinTR, oneSpinEN, oneSpinTR, severalSpinsEN, severalSpinsTR, manySpinsEN,
                           manySpinsTR, hotEN, hotTR});
}

} // namespace SpinWords
