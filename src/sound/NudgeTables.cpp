// The deck keys of the notices' tables and the status line's: each table's lines are the phrase
// deck's texts under these keys, the English keys for every language but Turkish, which has its own.
#include "sound/Nudge.h"

namespace {

constexpr const char* tiredEN[] = {
    "69bac9a94e60b7c3", "0801c69fc68c6385", "33c31abbaea14052", "dbb5750fff481a94", "acfa9e19ea882b5d",
    "8473eab2a3b15e6d", "f5f36b23f6e088ec", "61df2052444e941d", "a3f7aa13d11644bf", "80cd5973c05fde14",
    "867decc382513ff8", "cddde0edf815ba4f", "122695ecc0787770", "06ebb540e953f442", "43d3e96f1f85e8f9",
    "3503a9620b0b652e", "c4c4fe8446d75f6d", "966f9e76b04a353a", "859edc9ff902e6af", "60300e48192a9863",
    "214a1009f9ba3b86", "194e67fee86c1490", "90662d99ee35c358", "c0b0d02cb30e519a", "0decf604d982906f",
    "77403c01cbce97a8", "2862271c0dbaa27b", "21f65813c729e1b8", "ffda25c1e928c518", "e6a13e2f15c1be23",
    "53d7b78bc2445c83", "8b90d8d320d06fab", "17350fed0f6de891", "f089d997364f6c8c", "6267352e6be55b0c",
    "85781ed2227c597c", "d6a244cc9f0d0c59", "53a96d7d98705d47", "976c28d21d3e6ed6", "9ff2f00655bcbfe3",
    "f5a569d303a59c5c", "71bbd247a2592f58",
};
constexpr const char* tiredTR[] = {
    "20b7a774ab160315", "9ed8b39cc6f355a8", "53e5b615896895c8", "b3f910c6d99a134e", "a5e4caab7b25edc2",
    "ed1419650ed0dcc5", "23881522aaf7d0f8", "5aaa898604af56a7", "1464ff0995e846fa", "15c26328fd7e6c03",
    "4805d720f253bd1f", "780c33590b31cca2", "ca41487ef74f98ef", "45d77e501eecf3dc", "1ae0762a7bd049c3",
    "d8917d4e6e39f325", "037a09f437e582fa", "4581fcf2accb05f3", "a449ae75b4a35fa2", "65697d7cce52d2e1",
    "43b8a1bbaacf3b26", "1e33459586a8fe27", "6405bc03b78998b2", "1dcd3b4c5e7d2dd2", "81be5ba9398e1514",
    "cabed1e08239368a", "043bd490f1885a6f", "b44e46257de03368", "065540ee860d181e", "060616b6239244c1",
    "1237e3d7c95ac461", "1ee6c56aa12dea9f", "e88a2082c9f6f631", "f6aa8f9824eacb63", "1265c4bf835de583",
    "a690517b675fd48d", "9d2394dbe8df246e", "d419133888fb577a", "3098b710d3104450", "12bd22ffd50761d7",
    "86b7e5d531ca4e78", "991c9f18e65c5f45",
};
constexpr const char* friedEN[] = {
    "d81f71144ba2400d", "775c3d13d6f2a1cc", "0eb5bfb288f27b9a", "6ac16f2e81fe3888", "d9a044f8e2e23b21",
    "8d434d1d014608eb", "71fc1c36762555d3", "b5b269bdf2719990", "598673b0923d671d", "b67834bde52fc799",
    "22e2788e68b89d89", "7baa5447b25ee0ce", "96eacd6261c6db77", "18a30e7d2043b133", "c57eaffbe44ce0c0",
    "0ff9907dce6c70c7", "8ed4f9cc050c03ab", "f0a13daded23a2cc", "c7975c4c641b856c", "9e7ce394b0c6f8b5",
    "d8e95d5aecd52861", "e1f939e06d431d64", "92170d5dd26bb45a", "67837159113e3a5e", "99eb7e8ab762590f",
    "09874343c2ff2fa3", "641fde8d2cc05e78", "90da3cdfee3f1794",
};
constexpr const char* friedTR[] = {
    "8753fd58982411cd", "8d0cce62a6fe5beb", "58a6647a2cba348c", "584248189b44444b", "b94891e24dca4f22",
    "7af5314a4fea54cd", "eba098ca80784b4a", "14b287282af2adcd", "9673e4f80081ea15", "3b187903ffa98354",
    "60a63b5dc81ed779", "839d7b3ed415adcf", "42f6340039511cda", "e22b652fcbaf7fad", "044bb9e77ad2a572",
    "eae026637fc4c8d4", "167fcae91ee5f941", "03732f2ce78ef751", "bd4ec28186b9f567", "ea6bac3c518e0229",
    "594c98acb66d540b", "e7115d903e39ce97", "670294fa35fdf8f1", "c6ea31de7fa79779", "85c45231c09bdda6",
    "14a0e8c6f8366d42", "ec76aa251f430890", "5af908826b8224cb",
};
constexpr const char* beyondEN[] = {
    "47dc1416497cfafd", "5f3aa51f4bd80043", "a3021654b0273b33", "d75c14d1e96ede82", "514902f27847137b",
    "287a6639cd6a14c0", "a5a5597f1a568779", "a12be8526b92111c", "58048ea55e3e01b2", "8062ec9fefe66d33",
    "48359ccd16caf767", "7e6741fe895d0030", "c65d722e38fa3941", "660627e58072ec90", "ffe1b96aeb2d154d",
    "8effbdf5a9df98cd", "c8122d064a551903", "2ba24ae43173fddf", "e3201bc2101c84df", "a9892c7055ed2e55",
    "35c9cb23caeec10b", "e18f7d070eaf629d", "f7e53b35e3cb1f94",
};
constexpr const char* beyondTR[] = {
    "ad1844054d906ea8", "a86e12ef5ce286c7", "da425eb95ab1701d", "43fb346ae4d06975", "029241a37a677859",
    "71204c080c57a250", "66c17f6bcd94a5f4", "2a1d6553bc60af99", "f8d60211d9ddac25", "1f5da0ddd933a905",
    "0c0ab2b396cda2e1", "8907c49d858ec601", "f4ed0464515ed634", "00d5f5b9b23e2d89", "cd4b788a7a95b707",
    "86f92b8709d4b3a1", "64597a75b073c2eb", "b402c16fdc369cc3", "2ee8a2de587f6ffe", "308869b35790daf8",
    "8880ab1af2d46eca", "3b541471354c32d3", "b2fe684c34fe74e3",
};
constexpr const char* eyesTypingEN[] = {
    "682c3199bc7c91d9", "fe456f5262d431ea", "00f72f79ff082aee", "2d93b0524ba21529", "1625babddd138690",
    "94fb61b00b896f19", "5c5c38426481ae1f", "6717473b5ee1f551", "f83a051d385d7b23", "e44f77e025acaf15",
    "a7a014152fcc943b", "ed061776b0f7fa9e", "2583bd3b10e41a2b", "d05556749f43d13c",
};
constexpr const char* eyesTypingTR[] = {
    "377ce597fb61db81", "7464cd09c6698a40", "9b0a162956f8bb00", "bbc4a7c1f94f11d8", "b4ac01dc2f7da013",
    "7a952351129721be", "0fb410351dceabb8", "4c20108bc17890ce", "4b8d296b853aaca0", "73ad64cd10cb5419",
    "f7051f5237f19adf", "c098334d0db127a0", "04db36398ee986db", "3f9ef5592a931ebf",
};
constexpr const char* eyesCalmEN[] = {
    "0926c2b573e3857d", "8fa0dbd26b03129c", "955915ea13376114", "2390b55613231fa6", "26976167c706b182",
    "2cb60fcc76eda32e", "d963dc6c1752c03d", "b5652fb380da19c0", "e2797d4ba45aad00", "cd5b374142188a25",
    "c2a2bc44ce6a4e88", "89a91d8a1c6e4c77", "52dbf4a825f1f4f9", "eab760cbad90a8d5", "92360f8bb2af406e",
    "578b6e6b88a268d0", "d40fbca98f2fd3d2", "becbcee73e6006e3", "f35652f519a17985", "d1cf7b4b8decf8fe",
};
constexpr const char* eyesCalmTR[] = {
    "0fb85df4cd94d4a3", "76e9437ab5206105", "48466e51a02cf4a9", "67a7fa428d101105", "e115cc7a55462977",
    "b7454bbbe4533544", "5162a695d5bb4bde", "699ebcd4fba4c3f1", "c446bcaf8187ee93", "e97d6fa05c09988e",
    "9fc233473d035f3c", "c11a6126f98b336e", "52f00ff9f71f8118", "54f841e136512d30", "e1979d391efc087f",
    "4cd179d0c43262cc", "0b7af30bcbfc125f", "2fdf41f0cd2d0e0f", "24beb1a8694ac11e", "04af890b826d4cb5",
};
constexpr const char* eyesTiredEN[] = {
    "bd930cc928ec82f3", "2be4bb706ef874a7", "dcf6ffe8700d35da", "b3ca46a8f616f976", "c3d016cd630de009",
    "e5cd82488165e53b", "cc50694098b5b747", "2a88e6c657e42c6b", "7209a1902e7d7bfa", "2d96e254af10c041",
    "6bc50085e5e26bc9", "aafcbfdb63d29327",
};
constexpr const char* eyesTiredTR[] = {
    "529c2b74fe4397be", "000354c701fb4a4a", "57e3276a8d617ddd", "fdd2de96997ac009", "f193b44050ab69ec",
    "f4b01f54648a4006", "fd571e5275639341", "3dadadb91c5b6557", "cc7b7757e85b759d", "15aac8b5ce5adb92",
    "896c1652fd7cf0cd", "1dc31b10eaaf2706",
};
constexpr const char* pastBedtimeEN[] = {
    "14cdc1a33a273009", "6b37e5f6f9e277e6", "f258b5204994211b", "29f2f2f2d51b3320", "70dd026be40c70f7",
    "fdb1ffb4a944183d", "d462aa149abdef72", "50c3647a1c908a0a", "14312e98b4d0ac26", "a86b804fbf327be9",
    "a3b3956d1de62cda", "a2504f03f0808bb7", "00ead29dc94de94c", "81d91aed52c06775", "1627ecc23716884a",
    "2f6c0954d870dd33", "3a35f644755bd633",
};
constexpr const char* pastBedtimeTR[] = {
    "fbfdc4996278a3ef", "4589991ee54a02d3", "a09122f55abd9958", "bdfea81720f3307d", "78e18e6d5865d891",
    "6f6be6a1ee784660", "d336cc1f7755d341", "56190625a37e90ce", "faf80d25b222a769", "430f6a6e334f2e72",
    "ad1fc46f4179044b", "04dbf8e7299f18c2", "f4f55b6eb45f8d9e", "7f87230f4059039c", "7f07697b253caa4e",
    "6cd06a7ff07842a1", "469ae4d1773bd8ab",
};
constexpr const char* lateNightEN[] = {
    "d6cb171377958047", "dfdea6ff21e2c088", "e35ff888e76152c6", "abde0e8b2db9ad02", "46933b200d7d93c4",
    "27563939fa22ca1f", "5f688aa55eef1d22", "61eed497f268a9d2", "de882c6f0d093441", "0539f0a75c30b6da",
    "54e9e0d33153e0ca", "1b88a051ad816cb5", "eeafeca5c5ac5e74", "21183305ab63f802", "2dd1872c5a005a32",
    "364e647e0ce9f76d", "f2482716ca198ae0", "18ea032e33a83b5a", "28192625df217cbd", "3c73f133796065d5",
    "e0b84b0133a4916d",
};
constexpr const char* lateNightTR[] = {
    "bf40e33e7dac0422", "7e6bda359438721a", "ff513500a4bc2b66", "ee1c88e8efdc2f6d", "a341e11b7b589dc4",
    "30f42300773a2d31", "81b37c7238aa8253", "99318560ea1fd89b", "5e6131d1c054622c", "e200fab3a10cf038",
    "a8b7f41ab40c424c", "44a7ccc525ef89da", "564939aae1ebb66a", "de0365b8f7b8182c", "12cc908762371537",
    "7b3d4e692036feb4", "26a309bc8028ba85", "948072b72feb0073", "af7304cab29ca272", "8956bd3b99d056c0",
    "760432bd1ae43f1b",
};
constexpr const char* streaksEN[] = {
    "98d73f341d02ebc1", "8c5d913a7372b71a", "6525b9cb6244b3c3", "a2642851cf7f8d9c", "c4ccae530436bbd0",
    "0497a850fbb29a08", "6651b26bc44a0f21", "0df4d696473b1c99", "95564edf744260b8", "aaf1547d10562224",
    "abeae6a272bd28e2", "e43591c427f63108", "42d2d82d0729e327", "1b1b3031a6c52589", "a0a9d58d16d902fd",
    "534125538de84972", "251416acae42d6a8", "c86055c820991185", "102793492a2dd290", "14b4afb24500acae",
    "07bf77dd7d2d8e7b", "28643c4f4312dfad", "86cab4812d9f106d", "c9b06341f1c62f23",
};
constexpr const char* streaksTR[] = {
    "3692ebb59cf673b5", "671b89e8743ac952", "f9c184e48878c6bc", "e8714959af8fe6d3", "a26a1b0ce15c858d",
    "74bdb0f100feb6b6", "e43b4263fc82cad8", "b6c5d46a874813da", "5434d819db8bef93", "a24f3a9ac98df4ed",
    "1ef6ec1039b6868c", "1cf662383da88052", "3d52adbf0ce573be", "4c8b139316ba77d3", "dce92c54663daa89",
    "9c4318e0d083f064", "4b4f70d5e847323b", "202600947c8b07d3", "0f510c71922b4a85", "7b545b8c6d337f37",
    "0fde3fdbc4591250", "3d5b5feb681920a2", "8308681592157b26", "fb99aae5dee58905",
};
constexpr const char* milestone7EN[] = {
    "a29fcd74b7a8f555", "45648de85a4ef31b", "4e94fc68e7d3f361", "6a81299fe0177495",
};
constexpr const char* milestone7TR[] = {
    "4e866378170fd741", "2e5c3197bd99f814", "439d05af5a3e21d3", "2bba757ac6f212a2",
};
constexpr const char* milestone30EN[] = {
    "2f1af4812340be41", "d8b4b7b0adec89be", "336a8bd30cb056a3", "515c96311e36c32a",
};
constexpr const char* milestone30TR[] = {
    "3e1851961ebd085f", "d7325d92bddeef53", "be5e74e817fb2613", "e952106eb0182f00",
};
constexpr const char* milestone100EN[] = {
    "79894ef7dae76db7", "b2f7338f89847552", "1f39c21b3afacc6e", "42bebbc38543f517",
};
constexpr const char* milestone100TR[] = {
    "d5092904b2d8219c", "90fe1f0e1a0fa6b2", "21b8d6fa3f06c492", "d72f46339841b86a",
};
constexpr const char* milestone365EN[] = {
    "8b7dc56129664793", "f637bc7f44e0b383", "5d51b2d09bc3f5b9", "aefccae004fe82cd",
};
constexpr const char* milestone365TR[] = {
    "af3ad47a27eb0d7f", "3ad37d0948736811", "fc2fa7ab4715597e", "f1ed8e16ee4eeedb",
};
constexpr const char* welcomeEN[] = {
    "a2b4582849b13c4f", "81156f7926ac690d", "b172ff2109dcf0f8", "b14beacbe4a189e1", "ae08a830747cc3b5",
    "929146599280f76d", "710ae17dae390661", "6ad07a4f3e5fcea4",
};
constexpr const char* welcomeTR[] = {
    "03d3ef3b0f1a29c8", "b823e1d77c26d561", "ef3ccbb4e6be6416", "a49876e070acc465", "0ae69a57d2fd1042",
    "e2f12ba774d850f7", "5f260234c7fed422", "8426118dee45d0a8",
};
constexpr const char* welcomeBonusEN[] = {
    "4a96c49fe968ba41", "566a6f4858806833", "8610c9768414d90f", "1f3805276a3dc75d", "edcaaf8ff0cc7a50",
    "2fd49c6bcdf60301",
};
constexpr const char* welcomeBonusTR[] = {
    "c5b67355e7e64d69", "aec7c45bfcb864a8", "3caab78047fd7810", "ab927e5691a462e8", "06f460dc69ada8fe",
    "4be1ed2bf4d762ff",
};
constexpr const char* lateBonusEN[] = {
    "318834967c67d351", "0127206aad2a24b2", "8bf1cf4c13683cd5", "a19ba9a6e9b64838", "95d903bcde57e4f3",
    "8dabe4ca553c8049",
};
constexpr const char* lateBonusTR[] = {
    "a867684fadab66ae", "a053302c9b234467", "a05361884dc7677d", "fa8beb586d85dffb", "e4a307e2c5e9a9f6",
    "43500b320d2a7a57",
};
constexpr const char* paidSeveralEN[] = {
    "e701d702b224df66", "88a64c71695f18ef", "fc7f8c1d572af589", "de72b708416efe8a", "921d059e3adf95f4",
    "3d3ba2140535803e", "b0b5f6f79fd8a5fc", "88436bd8e99120db", "036cc30aa3453d8d",
};
constexpr const char* paidSeveralTR[] = {
    "abcf902ce7f94c8d", "1d0de0d4272612ed", "3833d2879c98ab4a", "c1fea2dbeb3c4278", "c208f73daeaa36a3",
    "d5237c82274ded17", "12a9bbab3cddf505", "e325bf99917deaa9", "92c48115de516b0b",
};
constexpr const char* withInterestEN[] = {
    "f490282a6a724ed8", "d9ea2dadc49ba777", "3e7bbba0fedb6ce9", "fd50fd5a23eea541", "fbcdf3db92460f00",
    "baebf9557ea068c4", "fa335ffcfb8e6c32", "bc5c8979df5b2027", "1c5db9083c79a3bc", "b2b1c44c87c197fa",
    "9813c2bcb7d4e574", "d59ef20645368d2f", "fe2b4212e7ec1cdd", "58413838fea36104",
};
constexpr const char* withInterestTR[] = {
    "1f301535e9a33def", "7f72c8d5da83898f", "c50ca929052c8057", "825c92278ddd224e", "83f4bba9ab3043c1",
    "6cd76adebd98cdac", "9d0f33da4ce06b46", "e7773be34c997771", "cc6bc7f3693b6f94", "8fb5fd248e349acb",
    "260f627adca25f62", "21559027c17bf5a3", "0e95797a6a5f4c45", "d8499319c2db261a",
};
constexpr const char* quietDayEN[] = {
    "3182bd8a49802a01", "b04e499031039bf8", "132550290e9aafd2", "8837b4c0b5b0c070", "415554946adc17b4",
    "e3a4e852289967c0", "e0449ab202f2e218", "efc4bfa7a849b90f", "6a81c089583af563", "f1be1b82519c762a",
    "5d2067aecfacb010", "889a6021c86f4b65", "4b30721b66f10ed2", "7947c3fb5a94ddb5",
};
constexpr const char* quietDayTR[] = {
    "79d24d8f60b07daa", "5cb1ced95f37346d", "2c7fe3593d00010e", "b4ac2f04dd5fa1d3", "7dfa22a142589810",
    "ad0a2ac6713cb0b8", "5ace3e24f9c110e3", "b3cc4c40c61075b4", "734d3578b39e240a", "45827a51b2f312f4",
    "aa933d854f39911d", "9dc975303afe6e79", "ad180b444cf096b1", "84a930bc2227c149",
};
constexpr const char* paidInEN[] = {
    "13abf721ab77fa85", "125ab20ef38e8b74", "7f05f4f10d418784", "91a2048c9a4a703a", "108e6c210dec5890",
    "353fe51a855e6a4a", "37ac05a060acc7ef", "b1c984bf0d8378d5", "056fc6cecf51c68f", "a75cb576c9c576fa",
    "58d85ff3b94ae8b1", "7aaa6e4a92b98e57", "d3dd8e5be6440f1d", "077a1cacc8ee6737", "3bac0a10d07c1f78",
    "0c2b4f62a181570c", "9a596583d9969734", "66da4e5024e9cc0c", "5dfbaafb4ac090f9", "11cd7199dd36b046",
    "8472713de624d690", "91df8e52b823bf89", "5e022a01fbdfe07b", "d7747119f3068ce2", "de077f68392cb105",
    "7839c6c8a0eeb82c",
};
constexpr const char* paidInTR[] = {
    "c0057b3c47cd096f", "ee65690833170351", "c687decd1d13960a", "f861a51b5ed9b56d", "4acba8f8798132a9",
    "7f96380af4c910da", "911fede9fbacabe3", "2486f39649a2837e", "6bdfb3b3ad0d0e86", "65a8700684992a0d",
    "e8c0c33c3f979092", "ec3e81c9b9b5f3c8", "37b1272cf6b4cf5c", "3f61636b55ec887b", "8b4648e5096f2a30",
    "cee704165e4fdbbf", "ad0dc5451fcd47fd", "a109641eef877ae2", "9187fa10edec8a04", "9df78357d538b13e",
    "c54ff7d910a0b228", "8cb2a7113f3a0d71", "a095dd8389cb81e7", "b3b9bc868893e00c", "ca136522c74990eb",
    "5460fb13aae134fd",
};
constexpr const char* bigDayEN[] = {
    "5903d8a94342b336", "ffe22dc7c83cfb41", "d48a829d1b82e410", "b77ab9f0b6abde19", "a32ad225ab99a677",
    "c64a4dafb768d295", "f51b54d853d65844", "edc88e61d13e6010", "32ce467548f86e22", "b48591f8f226c88a",
    "18c307a5da8881d2", "6118f40222d897bd", "520bb4d6ad9083fc", "727ecea09a90cc30",
};
constexpr const char* bigDayTR[] = {
    "6b9d94640e5e79fd", "213942f1cf66b747", "7ed0412794e57553", "4ecfb2dfe7581298", "47ed51f5624df538",
    "6bd29903ad58dc16", "baf6c620762928b9", "618d34dab8b96c23", "6ffd8a84461c71e9", "7f0256ddff72414a",
    "3d324e8d5addd0f3", "2c178ff722b17bb2", "08106c6b0967519d", "b4ab7a2dce551456",
};
constexpr const char* restedEN[] = {
    "9725244a2b9f4efb", "6dc447597a19b3cf", "af355ccbd290cddd", "c4ce8eff96361d9b", "ed26fedcc4e4f508",
    "63db7fa6d78db8f7", "11f7b8b9d986b03a", "67ade916672b38ed", "03a53523ef22dc6c", "acf5a1b230736b92",
    "13232b33d4ace938", "c17c34fed25d80b5", "4cc712bf3c0c5762",
};
constexpr const char* restedTR[] = {
    "3a5404d50e87e322", "5da8ac1d998a14d5", "002640143e781397", "b6d0e84e11535388", "8201013f6ddad7f3",
    "305b41f8f7078c25", "ab2739c635e6c507", "7202faa05a3f3a71", "54c89e3ad3b7692d", "089d65559b86a6fb",
    "e82471e852d826c4", "df5a6e03d9b23c0e", "29744c7ca2079a64",
};
constexpr const char* dimmedEN[] = {
    "1c67d4758f3e46b2", "46d8c2199c972742", "2afdcec7e5fb3564", "6732968cd18a0653", "739cebea4e5ea5fa",
    "5fed3a00aae83613", "034ae1ac8456c6a7", "965b4fae492db0e3", "914cdc9c1a3cefd3", "8e021b4e52c19daf",
    "73cc688a62710450", "21673ad0fd1377fc", "40854841de67cfdc", "0a41c189d8c67b52", "b79755994867d1a3",
    "95b9b140bcc6f41f", "053df576d98564da", "5b7395cdd3c586d6", "43d5276e89d8f4a5", "cb6dc2dd5d72fc97",
    "758a085d42269ddc", "6d800a1645bac7fd", "b85744538b6f806d", "8e1d35244cb47ab2",
};
constexpr const char* dimmedTR[] = {
    "d33a8322cb96bb39", "7cc9b074b522d0a8", "f0af70dbe550e623", "655cb855bd44eb3b", "b25a02ada4cbacd6",
    "ac6104894584b6fe", "f4d3da0257d8c10e", "4d09cb2d18e587f7", "6b935ba5e90afa52", "6e0d2ba068d13dad",
    "22c90df66958caa0", "e2acde36e2aefad9", "d51f720511bffad0", "c2594531cfd68b7e", "06f23991f949149d",
    "362388c5f679a77c", "2880a4ac8171eead", "7be67e9d86fffcf9", "d99d95951e90189e", "745b0b772934b4c6",
    "59caa6fd93c9aedc", "2e7b20ada7da19a9", "c8ce45b5f3e35cac", "a34ffe7d33e17e70",
};
constexpr const char* softenedEN[] = {
    "025c00e0d84e8eaa", "3c8587972bea44c2", "2a20aaa76c76f27d", "fa6d9d11aa8a7c8e", "23e0fb337575d5b7",
    "136171eeee3e0022", "0b03a0b708960e9a", "6a7b25d7d62ed904", "532361c24b774728", "56186619d45ad658",
    "705dbc30f036f2ac", "1740496d4393897d", "427381ebbe44101b", "64889f05aacd69ff",
};
constexpr const char* softenedTR[] = {
    "089668a5cdde404e", "12e8b8db52b12708", "8109fa261f752999", "b8f907670428b73b", "4f4172bba155eb6c",
    "5440868fa00c079f", "406c8d3ab48a121e", "dbcc3a6402bb7ff3", "5df915a20cb2eb49", "503238f6e82b638a",
    "77ed9d0786d4997e", "815de4f05b2fd778", "90e84fa80f7a400e", "8ee85ec03771ee5e",
};
constexpr const char* softenedManyEN[] = {
    "c5ddf81202a2a03d", "d8e55f9c006d8054", "0144f390bf317d9b", "8dd75ada02e67001", "c4ef43ace6e215f4",
    "3f967859e6413f98", "730cc03cb6315182", "be2441b62e3930d7", "359b760ab3ec59d0", "3492a1d0e36eb647",
};
constexpr const char* softenedManyTR[] = {
    "54a26ebbe7eb35ba", "1cd3276d3c7cda04", "138ef2bca69ad62d", "d1fb6648900a78ec", "a58070e1d99943ff",
    "8d72f7dcf821489d", "86c7b2a5d98635b8", "7fc2ce7c54d16229", "68e58ac3ec9a745f", "358bee853f8745e6",
};
constexpr const char* hearingEN[] = {
    "160cc9c10031851e", "b4b3551360029e8c", "fd5e922a9147099d", "e5c596475a91ace6", "9b4fc0540723e799",
    "784724112c8be188", "73e0202056265dab", "5167b3fe6fda6e3d", "796aebc4efca17a5", "d155bd2e07404846",
    "5a1d7946f0a2a479",
};
constexpr const char* hearingTR[] = {
    "2bd1cf8ac9626af2", "c428407afb1fe399", "fcef1ce502b9a5b1", "ac3ee4bb0e73f2a1", "80f8ff36f18a6cca",
    "4b9b47874e88bf68", "1ea48b3484b0b351", "a5c3a80107484953", "425441bfb7641f01", "f6bf8f829e8f25d3",
    "3b2e424bbe0f44fd",
};
constexpr const char* restingEN[] = {
    "9428bd5f492a9694", "70f88382c3976840", "fce2fd7e9f3878d1", "b1ec0c026cf470ad", "bace167232bbb29f",
    "fc1329604ea56c38", "ed49853aee97ec82", "11681a4a39b178d8",
};
constexpr const char* restingTR[] = {
    "6c47a170879bffa8", "869e8adb7fc58f9a", "dfec78a70288bced", "18e9fee57865a104", "9b62b924a464e39f",
    "fb3c4537556800d8", "06ea51e39b3c49bf", "081d5176d4f1ad4e",
};
constexpr const char* fineTypingEN[] = {
    "8981dae9b8d6285e", "3d885eeba323c6e1", "c79ee6ed86c33129", "fd41e71bdcf5ed10", "722717d0f260c693",
    "06ba1f56260eb3e2", "81487f425f0bb9c7", "403ae5dd9bfcd13b", "f6a10a696e6fff90", "fd38b8376f1fa331",
};
constexpr const char* fineTypingTR[] = {
    "7b87eafa166b69ad", "2991a70b252cb75d", "201f423f58546afb", "d77585613a3e2b58", "8d67bbc3dedf44bd",
    "eeafefdff15530f6", "3b24723468650870", "f22ed720a7fb08e0", "4f95a7fe2e43312c", "0fa0ef1f867f4d3a",
};
constexpr const char* fineCalmEN[] = {
    "e933ad043044ca45", "20f7d03d94786dcd", "5f197a8aff454684", "eb3388fd86c19694", "5d79a480574d69b8",
    "39a4a433cf6553d7", "80c6b7beb921e950", "edcd173451f3045a", "a5715645d345989b", "a541b95544e628b9",
    "c8f66d17701679a9", "7a0749b84f5b0b51", "ddeecc93dbba6d46",
};
constexpr const char* fineCalmTR[] = {
    "5d2ef93002e3f63e", "dafbe6f1bef3ec1c", "13664d95f60205fe", "f5cafcb4dfb15306", "5f8578074e158776",
    "c8b6eb2ad670d5b2", "bd844b78413cfd33", "f8de0b383f9fdf7a", "ae3c92b7d6679760", "52f08ddebb23388c",
    "207f51043b345392", "7aed2f2c8b5a309e", "abb0c492468e5f6c",
};

} // namespace

Nudge::Keys Nudge::keys(Table table)
{
    switch (table) {
    case Nudge::Table::tired: return {tiredEN, tiredTR};
    case Nudge::Table::fried: return {friedEN, friedTR};
    case Nudge::Table::beyond: return {beyondEN, beyondTR};
    case Nudge::Table::eyesTyping: return {eyesTypingEN, eyesTypingTR};
    case Nudge::Table::eyesCalm: return {eyesCalmEN, eyesCalmTR};
    case Nudge::Table::eyesTired: return {eyesTiredEN, eyesTiredTR};
    case Nudge::Table::pastBedtime: return {pastBedtimeEN, pastBedtimeTR};
    case Nudge::Table::lateNight: return {lateNightEN, lateNightTR};
    case Nudge::Table::streaks: return {streaksEN, streaksTR};
    case Nudge::Table::milestone7: return {milestone7EN, milestone7TR};
    case Nudge::Table::milestone30: return {milestone30EN, milestone30TR};
    case Nudge::Table::milestone100: return {milestone100EN, milestone100TR};
    case Nudge::Table::milestone365: return {milestone365EN, milestone365TR};
    case Nudge::Table::welcome: return {welcomeEN, welcomeTR};
    case Nudge::Table::welcomeBonus: return {welcomeBonusEN, welcomeBonusTR};
    case Nudge::Table::lateBonus: return {lateBonusEN, lateBonusTR};
    case Nudge::Table::paidSeveral: return {paidSeveralEN, paidSeveralTR};
    case Nudge::Table::withInterest: return {withInterestEN, withInterestTR};
    case Nudge::Table::quietDay: return {quietDayEN, quietDayTR};
    case Nudge::Table::paidIn: return {paidInEN, paidInTR};
    case Nudge::Table::bigDay: return {bigDayEN, bigDayTR};
    case Nudge::Table::rested: return {restedEN, restedTR};
    case Nudge::Table::dimmed: return {dimmedEN, dimmedTR};
    case Nudge::Table::softened: return {softenedEN, softenedTR};
    case Nudge::Table::softenedMany: return {softenedManyEN, softenedManyTR};
    case Nudge::Table::hearing: return {hearingEN, hearingTR};
    case Nudge::Table::resting: return {restingEN, restingTR};
    case Nudge::Table::fineTyping: return {fineTypingEN, fineTypingTR};
    case Nudge::Table::fineCalm: return {fineCalmEN, fineCalmTR};
    }
    return {};
}
