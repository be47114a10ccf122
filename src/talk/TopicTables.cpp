#include "talk/TopicTables.h"

#include "text/Phrase.h"
#include "text/Words.h"

namespace {

// The deck keys of every cell, English and Turkish, each list in the order the lines are said. The
// busy cell of cheer opens with a text of the program's own (the null entries).
const char* const water_fresh_en[] = {
    "697d409c9008d35e", "f4e044d4badc3411", "127cca1050bb24a0", "9311f367877ebac0", "733d7ed4ef9f5e99",
    "d51180619ff369b6", "e0ca46c75b7ef35d", "a6c676c967344dad", "c039bac8075696b3", "81999f2ed5edb741",
    "b85bcc606c62fe0a", "60f1923ce3ef9514", "5ea35f4f4a93348b", "9e14f39340b9c249", "79a5f90eeaa9c304",
    "a52a010bfb25469a", "7e4f91401afaeccb", "71d5a5e1edfcfe25", "f3e5483f38dfe7a6", "d04c1307bb9ee377",
    "2548ceae53f4b240", "7f9d675af87c2691", "23a0c95a9b0b3911", "0aada07dba3cde98", "7f8a57cfd7cdc8a5",
    "9f65327fd229deb2",
};
const char* const water_fresh_tr[] = {
    "ce5aefc0c3e0bccd", "0233f73a966e156a", "444a17af77b41f91", "6010a30e12080430", "77df8d5442085b90",
    "6067a77a01630e36", "34c4c3b767c34ded", "0ae7e082db587124", "eda02feb43e132eb", "056c54f983e228a7",
    "0e6bac3c79679d1c", "be6039be2f37d4cc", "f4ea0a278325e60c", "34e6a4d7206ec9d6", "07f8b3fe0fc35d5f",
    "0cc0e562d2f8351d", "abdf1a801719da11", "b266710a7cd10726", "c5b12c91f99c40a2", "3d8fb12d7740d2f5",
    "8bf89a24ffe0839b", "b6e1157980ad9e7f", "37087397985a7899", "453d707c8023f453", "b0b215cdf30fa820",
    "9ec57f51743f4d82", "50d51e598eb28004",
};
const char* const water_busy_en[] = {
    "400604ef1d13064e", "f19e16b95e273625", "174d756c0a9f44c4", "9aaff8963d863cf8", "927174c3c5a71919",
    "109ff322a0a16328", "e1716690739f0e46", "0efc987a23652320", "ef407cfc69e32481", "1eef703479bcadfa",
    "2945a48cd54a2189", "9c43a2c427157d4e", "6d937b4ea3d87104", "00c37f8b5ced88f6", "f622045f56a94aa3",
};
const char* const water_busy_tr[] = {
    "f3c999d8c38f91db", "b225cd32ae270093", "e255fa37a5451eb0", "ec965f11710b2ed3", "1548b6dfcd8dd588",
    "9daf954d392fb631", "7302e3d71f784f87", "ef322fadd0bc9db6", "13ecd394cfbd4a55", "1ba3fefc5625425d",
    "1ba95d03379ec75c", "611510525a588b31", "9233eb193b1377d7", "cd971842975f9e07", "005810d4e03458e2",
};
const char* const water_tired_en[] = {
    "168a2c7e01a9e7f4", "d5f064169ccc7fa7", "91557ae023ac0984", "aff281b86ad5e8cf", "284ed46fe70a1909",
    "d0e947e997c1fa33", "b0eaedbf57fd2f12", "febb3d4e0a484c4c", "b11d5cc35bc60957",
};
const char* const water_tired_tr[] = {
    "03e0fb61d88784da", "4d4731909a75652b", "c16f4c00d1d197b5", "e3b63d6828d06040", "e0c519e69376bd6a",
    "c9a2cda79736d551", "83ee5119f213e252", "47dcd7c6df5488d8", "dd56bfe54125c633",
};
const char* const water_wrecked_en[] = {
    "7bb67a68f23f97b9", "f87eb154e72f0037", "c59abeb03921c171", "3f50eba9f2c4e674", "0c28b9f5576b110f",
    "d57cfd9706e68db2", "e3695ea99acb284f",
};
const char* const water_wrecked_tr[] = {
    "6c8174910590d13e", "0d026e86b30db956", "c58e803a56ea1296", "3189322109fc5559", "7ff1cbd3c450b9bb",
    "e775a9810265d68c", "9b50be72a4abf52b",
};
const char* const water_party_en[] = {
    "7ea6bc0db9c794bb", "3fa0e02df08ca554", "fdb9f4e612be0a14", "b6267f4a60f5fc61", "c8b0355453be42a9",
    "507947b939dac217",
};
const char* const water_party_tr[] = {
    "624c6f8ef8abf26d", "d67eadcecd9ada27", "93fa2d0bb68eb965", "f0afe0117ca9ab7e", "124103ff95c25c1e",
    "1530c0e87facd4ba",
};
const char* const water_late_en[] = {
    "c6fe5bd691e06de7", "66f782c7c9a656d0", "9ca1ef4542dfc01e", "72575e69d9b4b5d0", "48b4d27c13613837",
    "85511673e3a0c33b", "8d9fa31af3e9f5f2",
};
const char* const water_late_tr[] = {
    "609065eceb341f1f", "b5a3417e7f2af46f", "22d614c9d643e0aa", "3d5f2691b58c91d4", "4c4fe00f16b7f7e6",
    "190987c9f35cbf69", "00792788a091256f",
};
const char* const kindness_fresh_en[] = {
    "45ee395363db226f", "20f93f0231477bc8", "9d38748f158b72b6", "43ed9d15bc62b71b", "c7c5cb1db124e73b",
    "d71b6974b9a09113", "4019a398ec0f459b", "0928dc75d7a1c0e7", "ed20b479763d7e4d", "7224168b7042250e",
    "3e2bfd411b330f59", "954824aa815a0c3f", "d1dac00e50d29f7d", "349711e3b8c10453", "063bb23c56d8a705",
    "100723a409d4d91d", "18ce32574b2cad5e", "84530da69cf3ac3f", "ef7973a27ec8bd5c", "a3c711c6a2d80c48",
    "a4490159e6eb4be8", "c262005d85ef031e",
};
const char* const kindness_fresh_tr[] = {
    "74603eab79ade299", "bf476bc4b214f69a", "9e4d05547cf27ce7", "495e2522be913248", "a210ea947741f182",
    "d8498ade01dc1784", "a92cd13896109f1b", "b5752674f33d9792", "0482fba9b1c14636", "56c6bdca66fd1184",
    "baa626faa662f75c", "815dff07bd5d4e89", "5ea60164a2941c4f", "a6937fd249398233", "47d40a018af26640",
    "ae982b0964cded5f", "0e718e0d7521f804", "cee442407d2a4eda", "b460a0c5dea4b5ab", "c7da97f803fb5925",
    "f6c8a86e5162f258", "4cc0cf47131d052d",
};
const char* const kindness_busy_en[] = {
    "73cc521d35165da1", "a1a95b3a87218c2a", "eedac8f22de60220", "e2227f8a5cc6a9e9", "146aa88e177724d9",
    "7d3a6efb2e8d55a6", "518d2e52e58a1a32", "f93ede7f6def33b6", "d0ef82c021fbafc4", "2fc386732eebe801",
    "aab7bc03ba00a060", "09e614101a10cae3",
};
const char* const kindness_busy_tr[] = {
    "52a7e332dfda28ec", "97512e3682662366", "c0e94164d340e6d1", "ea13499295927581", "6cf0f3b2ec5bcb65",
    "5ef458a2edbf6702", "9337922c47969268", "34309573fb5c700a", "093f27c291d124ef", "6ee50c3084885d80",
    "352ef117ff7d9331", "31e171da0d004634",
};
const char* const kindness_tired_en[] = {
    "b16a56fc51e2a155", "d96689285b9ed7ce", "9c3636c4e38544f8", "992eb195590a9e57", "dde51dc809610768",
    "dd70eff24bc93723", "d724d8572a82555a",
};
const char* const kindness_tired_tr[] = {
    "5f97b77db480d114", "655fa0f28a6d30bb", "5f653ca578376602", "f9c7df47e980854f", "02e4d18f446c5f71",
    "4b1ddf5ae3042b16", "743079b37db6c4c1",
};
const char* const kindness_wrecked_en[] = {
    "66383470ebad9ec6", "9899684a90983ae9", "4879fb6d1f3db5da", "dc54f235bfe4659d",
};
const char* const kindness_wrecked_tr[] = {
    "c6d0eed4f302f2a4", "1340d8e7174edd35", "52e4b7c4e345b69f", "143833ffcc5852b3",
};
const char* const kindness_party_en[] = {
    "498e0c8385b96841", "c820de35788f9f84", "70f0551376db1a4d", "aeeec3c9e4be868d", "6c45409ada1f468b",
    "9474c4db3f4df505",
};
const char* const kindness_party_tr[] = {
    "bad66a5c06796c84", "034db06b90e40e05", "681536ca70de78f2", "7aa7f89435c695b1", "16d0d8c29af13d19",
    "8e859b57863331a4",
};
const char* const kindness_late_en[] = {
    "bef6868ca4c19d5c", "774967a60e292beb", "1a30678e8619587e", "91659f31d0af3c49", "c6b0a6031dde538f",
};
const char* const kindness_late_tr[] = {
    "088ab5be745a4a13", "bafbe6cfcf60e864", "d759e7130e73d94f", "5eebd5b89cc4c494", "dc6ae8dbdd33a032",
};
const char* const letGo_fresh_en[] = {
    "c5310d65630a60bd", "7a83e537521ebdfe", "c78c9d92aee6bf24", "b76c40403053b3ab", "bcc147eef88dba57",
    "249d74501bd0d3de", "31bd3f4dc16ffb81", "a9d1676360b0d6a6", "05453b6405b0dc9e", "1750cc78c71460ed",
    "fb75bb9ba06a0c5f", "106ffe983fe0ab61", "2f52f99f7eec7ff7", "31027120effc8832", "01715f8f09eb81c8",
    "77111f70d213f4c3", "6897a0ea6aa61790", "b57cf4d28ccec3a9", "cc1bb888838dd7b4", "8ee9c912b0def8d3",
    "77d1bc0f6a4dfce4", "27f83806a96c546a", "f2735a8fcc65b13c",
};
const char* const letGo_fresh_tr[] = {
    "b221fa09f83e81bc", "85637dede4e53d37", "61471505f0456a6d", "ed3964664421da9c", "51ed0abf28bad7c7",
    "ed2b00587909dedd", "62b42e3853b7d6a3", "bbba6c5491ba2597", "47422b83d06a0ace", "b82e10e021505bb8",
    "fb3d6afe64e646ed", "8d5de3a168151f4c", "d8cb5ca885a6bb2a", "d86a1519bc45dde5", "9a1a8a4275f7caf6",
    "3ace6cf4e72eaf12", "ddacfa2332251871", "4fc8f07a2429e2f7", "caefba46cc7f1756", "16087b2e858fb774",
    "eea707eafcccc7b5", "5229c73011b3500b", "68fa1f976a2b6a54", "c5b11ebd98204103", "c4341bb95167e7c6",
};
const char* const letGo_busy_en[] = {
    "5b32956aebb98bcc", "131a9faada182197", "44b788796530140a", "7084d401ce1b2e2f", "f8b7f87c65b9bb59",
    "c7eba329b974b53f", "c53c5143c7f86bab", "5721ac8dce2f0e64", "685405ad17a2b1e9", "456ce01bb6afde09",
    "5dd62499ebdce769",
};
const char* const letGo_busy_tr[] = {
    "32c22f2b67ecc1f6", "1ea93bc1f42ddcea", "a68c24d63476188c", "a8a5997b45205ad7", "c0bd040701b10ff7",
    "6d2b47d66f19cbbc", "bb531c7f91ea9e3f", "005dbbcff5ca6b43", "7d78ab6495aac600", "eb529ce02b5fac66",
    "45de2b6dd5a67139",
};
const char* const letGo_tired_en[] = {
    "cf999d5194389aa8", "a32f5168c35be75d", "061d1cc546416fd2", "e0b5b5f4680ad2e6", "7f8ca7010cea0deb",
    "0e97bf3b6a9111a3", "147949a2fd4ebe4e", "332c1c23b50c0638", "6357eb8dcae308de",
};
const char* const letGo_tired_tr[] = {
    "ee527c3532c43933", "0c98432c71a9990b", "5fe88caf09e70a5f", "f0274c8ee589c55d", "a210a0fcdb7e5f36",
    "b2ec3c6cc8f3fc91", "ab3949aac0fbf0db", "8c337556d93a9c2f", "d6ed024fc7432fa7",
};
const char* const letGo_wrecked_en[] = {
    "398b62c4262d1ea7", "7d370fb4d1f8fd91", "fa34d066a8bafb6b", "927932c8e08e9d58",
};
const char* const letGo_wrecked_tr[] = {
    "c32304a64011d339", "136ae7872898ec9a", "e1bc372fc12e3b35", "3f26f0057e9f9ccf",
};
const char* const letGo_party_en[] = {
    "b7ce25071dab8b3b", "d248bd6751948b6d", "c7febd5479e9a2ad", "075df84a22063470",
};
const char* const letGo_party_tr[] = {
    "6f82ec42529e8a88", "b5dfbe5bbe9d6c61", "4451fa57fb1d89b8", "c2dd5f402cedb53a",
};
const char* const letGo_late_en[] = {
    "9e3cbc56df4d850c", "3af768260e7cc44f", "4c7135f9c26addb8", "fabc61f31de6b67b", "921da13321fd96c0",
};
const char* const letGo_late_tr[] = {
    "b1c65ecb5bee309e", "cc2d0545d324bd81", "338d2f43603056ff", "f60686605886329d", "7fcf247bb55ad278",
};
const char* const cosmos_fresh_en[] = {
    "f05a94371d527431", "f224f56562732155", "ef86b49783f91160", "96e220dcfc151d15", "af4c37452cc528c0",
    "b330642a4fe8722f", "e36beada5f9b9b1b", "de6e218d64c07b69", "9ee6cc1416e0fda3", "f2779de8f3e442bf",
    "3895341a166c3848", "61b2b7e42ef00222", "e49f16765f3379e5", "cfa9b41c8f1111f8", "db0ee07df43fdec1",
    "cc87a3109573ee39", "2a5801b9c749b407", "e463dbbbec4e2f51", "cdfb22bfc92d6956", "818203d2ca8fc240",
    "23dca69b724f5a51", "b0c5a5b7c06f1394", "3a1fff309c826d70",
};
const char* const cosmos_fresh_tr[] = {
    "3e5d33b139b67c48", "d402bb3537bef091", "938793d4b55e57c0", "9ed9d3e8e1219b33", "ee07b81859b13049",
    "3161121556d14f48", "52aab96d9b8bb50b", "99e32858e12fd8eb", "413d4306c5184f37", "505cf4e261be54ba",
    "40c8914d5baa7abb", "a27a757b5d262374", "4bc2531e45b117cf", "8f7831e8f75a52de", "9f717d5e23f49db5",
    "8452610523523efa", "b55eee90404282fc", "63033d924fb2b3e6", "bc063111e37fa040", "cc02116d6a9d9f65",
    "3fbdb00798b85a1c", "90c5a35276e3815a", "f14716087c50a7ac", "d74f27b2b1d330a7", "430f2a3d7d6ed7c3",
};
const char* const cosmos_busy_en[] = {
    "b9694569802891c7", "f8b77108cd97e777", "a60587a4287b06bc", "22733095fba777e4", "a6c0ce7fcb477b79",
    "2d7bde81a60a9580", "6e4cb9a3665e3ef8", "8a9a21fd69cd5a93",
};
const char* const cosmos_busy_tr[] = {
    "56ccab86f1ca8c2b", "6bcb0926bbfd1c68", "20131e498cd618be", "9583fc2d84aeb22a", "e44f1df920f4d9cd",
    "61068d0ae2d8c628", "8d611ea4f47b0b88", "1b1fec1ed456389c",
};
const char* const cosmos_tired_en[] = {
    "7e322ef0e4773a3d", "5674944f9f812011", "04c5e6bb9b76c3cb", "d3563ccef66e2480", "a9dfa10d0900fdce",
    "fe0ae513d2e03976",
};
const char* const cosmos_tired_tr[] = {
    "00a3c64b3de05bb8", "f8ce217e7121bb70", "0065f6e19e7fe2e0", "c18a0beeec2827ee", "b6462a08abf74f69",
    "349d0b8deb191a26",
};
const char* const cosmos_wrecked_en[] = {
    "df1de0dc9198e9fb", "51258aab0ddde1cc", "8ebda50d95bafe01", "1d306bf67c301649",
};
const char* const cosmos_wrecked_tr[] = {
    "7ba5659b37092b0a", "199f7c8a150c8d28", "78526b5136ec4d16", "d708d7305415f4ba",
};
const char* const cosmos_party_en[] = {
    "38e138b8cd28a398", "55372862c770a4f3", "1dc333c2232d0f2f", "70d210bb41032463",
};
const char* const cosmos_party_tr[] = {
    "e6a449ce5f2702cf", "32c931874b0d6804", "1a20808e324af346", "3db8571f381a9a89",
};
const char* const cosmos_late_en[] = {
    "42beb81de2ed65d3", "a3c737a70791a066", "3a79d4f97612391c", "590a8ed07ce9303e", "fb345af8ed0bda13",
    "17a55993b3d0d9fd",
};
const char* const cosmos_late_tr[] = {
    "d7ab71a310303bd2", "4b290c3587e56787", "d34d42a1aed4bc07", "9e1b5f3a42755923", "2df1c57565202470",
    "a178f27677951d82",
};
const char* const musings_fresh_en[] = {
    "89d700ab89c5c80d", "095c97952f54495c", "4a880bd2f2986bef", "3447078ba3bbabd9", "13836a4a6355fe3a",
    "e43e0023ade0de88", "874398d57ef57c19", "2058ce03e6b77cf7", "e64744cf753ac3a7", "0c429eb1e96f3bfc",
    "7ad28793d489c0ae", "5e4a82af2513f835", "e2a2672cddc2104b", "9ee88f6016e8bd6a", "a12b8cf0b8c9024d",
    "a036534c59a8e524", "33fe4e919699ed80", "4e3cf4ead3f29451", "3d2447702dac4575", "59cd8806f05a94f4",
    "085e92081cabbf9d", "b50902ea0a631ce5", "f012f615d4a809d5", "6aa15f2f493a1276", "9e1ac1df0f77ea8d",
    "6ef45a531f1f1144", "d8848c12304acc83", "9adfd80fc2a33fa3", "1be5483fa4b8c504", "3ae24cb1044b41a1",
    "0322ad057ee15757", "4ac31d48e2e5c4a5",
};
const char* const musings_fresh_tr[] = {
    "4a631481fd1bb33a", "0c97410689a15d6d", "27681b19462e8d4a", "a73bf5c525a4385d", "8bda5b2025cccab3",
    "8ff2320db6649d74", "8cc239aff4e69c79", "4ea7ba4948e797c6", "87686e99e45d0f51", "d37fbcf388e18d7a",
    "f2f6c79a40f87045", "ce6c0720766a0be3", "a5201dc57a61804d", "02413e5cdba506f8", "aad2a92d3546cce1",
    "2720055870bc5860", "3edfe2e1f7e5c38f", "def2a460ae53eb4b", "408f5521dacad27a", "06591e18589cfe86",
    "b18231183cb175e5", "3cc8880137685914", "c70f9a9af21922fd", "4e7c5c31b123968f", "c28e5e68539a15c8",
    "ec89deb6ccc728ca", "ae4f6246a145d6f0", "30c036c5e602be1b", "14c373880d84c516", "87a83469bae3e6e3",
    "f95a868298c6b739", "252e003b1e16edc5",
};
const char* const musings_busy_en[] = {
    "c775bad3ef27f286", "4bfe8ba5605a7032", "ee143520ef01d8c5", "147395ec184eea1e", "eb55296e6a413b6d",
    "cc3d3458a1db67a9", "865a73d3bd082756", "46ecea7afb3eacbc", "ddd0b3eeb31c264b", "ca613bcc6728a84d",
    "d30404615e9ebec5", "6ee047a803f5e996", "451015fd41951aea", "666a141968251371",
};
const char* const musings_busy_tr[] = {
    "43950535909b4021", "68a1b88377b83323", "1fc709e09b55b258", "f6243c6467a70db3", "eab1a65ca072eddf",
    "52296761d097ee52", "2d1f87d72f1ce1cf", "76ba10cf0e2ea51b", "13d7afb66a5dbd8d", "87f1ecef68b5017b",
    "a69c6a201cac839e", "9c21d4571c7f8022", "0be3733ad3e142bb", "3900a336d4b562ab",
};
const char* const musings_tired_en[] = {
    "d16143d8ab406b5d", "10c8b731c4a7ec7b", "89c19fa33fa5d838", "ce44ae323b365ea0", "b7e58bc57c3341c6",
    "284cc02f521a6a04", "dd02badb943c01ce", "11a4bf9910c0fa7e", "c800e14a2db65c7a",
};
const char* const musings_tired_tr[] = {
    "4b7b5dcff0887251", "900be514249cc486", "f0b63bd760fbdff7", "928a88e3443d8d02", "6ef30e82c9e7576a",
    "1eb82f48af75060d", "f211ae03c429de89", "cc9271f02a6db5fb", "3a19f3e8da03516c",
};
const char* const musings_wrecked_en[] = {
    "dcde2a440e526c08", "291c6c5d31be5955", "b07b7f0b392f6405", "55dcf96bc491e311", "4d7397c4fc568e4e",
    "4793aeffff9cced9",
};
const char* const musings_wrecked_tr[] = {
    "70b5416bb97da0e6", "bff19fdd6a1894f2", "61488ed58685ec11", "bbeacd942e1ae100", "26e7af1efd52b48c",
    "8ce3185efa0293be",
};
const char* const musings_party_en[] = {
    "5845e711858b507c", "67f8b0cee03dbba4", "700e1251da74772e", "304b7bdf96aa4c37", "22ab3fd957c8988a",
    "da443d4348e5e9f2", "d189bacd3cc87673",
};
const char* const musings_party_tr[] = {
    "5fb61bb1aa2a154f", "2146d6b0a11b1b69", "c0b7211f54a2952f", "09ebc9ada782613a", "123fc1cf76b66035",
    "7acca2aad0bab5f5", "eb0d3dbe1bf1f06a",
};
const char* const musings_late_en[] = {
    "11808cd2753dc108", "61f0b7969b20cdae", "13784afbacdd9d7a", "3f8d497ec1beee5c", "68527c59f7e5912b",
    "3f0c73f864fadfdc", "f5c4c7433a32bd50", "9badec6e635b9b20", "8dddccb6b341cdfe",
};
const char* const musings_late_tr[] = {
    "58f97f43de2c812a", "ad7141680f0f2477", "d44a64f0db317c0f", "cfc710bb9be7053c", "1e3a6b47eb984b0f",
    "7864eaece259f7d5", "ccd84c7076e3f1a0", "84a53cd9c2984acf", "bb53b02282bd090b",
};
const char* const cheer_fresh_en[] = {
    "c64727b92328750d", "3a80db9d2a26f95f", "3a430eadc7c847fc", "90994e4e6432bfa3", "387487275112ab87",
    "4f2fd523ec974135", "cf915e9e3775f2e1", "9759d1f17e6f90df", "df14c132ed445d54", "af8df97827d383a5",
    "36769b70069b4b76", "5ccbc25ac3ab0e3c", "4ae61b0520511e04", "fdca32210903c296", "a53877ca6a9bd50e",
    "1980228050e8a05b", "f5174fc3600228dc", "11ff7e6dd5b835c7", "d418c8dc45c72041", "63ffb1314bc696dd",
};
const char* const cheer_fresh_tr[] = {
    "a929e79136733fbd", "b2656e4e69f4e25d", "021b86728ab023fb", "5dcd302a069785a0", "e2217cd76ff95812",
    "022e8efe2e737a74", "9aafad14b1d99d7e", "9b5ec5bcda384084", "317c7eb77e7393f4", "2f63cf676c02886b",
    "13126d830685e918", "9cae74306b02aae3", "c6f60b2df988394f", "ab510ec062791524", "101a74d9f74f8f9a",
    "02fef85816f0574a", "1d5ad4e36adff23d", "eb28956660490c2b", "4e82ea1ca5a8722f", "f5e9cf2050100f21",
};
const char* const cheer_busy_en[] = {
    nullptr, "831e963264fd4d0d", "e04cc86d136cc803", "b868ddf48538b89e", "341cbc7f23984893",
    "a29ab1ad0faa6c4f", "6731cfd28959d66e", "0d1d456dfb275c3d", "6019b549a2181192", "adc69cdf1a2ee009",
    "93449da76dbce00a",
};
const char* const cheer_busy_tr[] = {
    nullptr, "30f1e7792477ae64", "dd2a0421fc0aa48c", "2cad97e23f7b807e", "16b2a629d855b640",
    "671cf24d565e7cd9", "5ded2b4ba32b6c0d", "bd9661c8b24c5f8a", "e66360f80357a6d6", "81e46b66439affe5",
    "59155660cd16a796",
};
const char* const cheer_tired_en[] = {
    "db52dfbe20e3f5b8", "6d65cd7d3c30a50c", "427fc18a45970dfb", "1a6eb41f26b02b56", "88a459b44c69d814",
    "cc2cd9459507dcf4", "05862f365b47c793",
};
const char* const cheer_tired_tr[] = {
    "7f6c32a42171c423", "e0cea2e10336a4a0", "eab6982d3b62441a", "a2061a05c4b96fd2", "1a99241c537e50d3",
    "0bd5f68589b6e8c3", "923d4e570135cf5c",
};
const char* const cheer_wrecked_en[] = {
    "61454abcc067d844", "16323e4af3be3d49", "2a42d89d8af6de60",
};
const char* const cheer_wrecked_tr[] = {
    "5629e666670b993f", "225ccab21069985b", "0a5b36bfc9648cb3",
};
const char* const cheer_party_en[] = {
    "96703783a079b231", "d9fc7ad5c7f94aa4", "612872af2f758a9f", "51377f56d6424ef0", "b0b6d58e230f87c3",
    "225193c2415d26fa", "1e92b3f0bf07d6dc",
};
const char* const cheer_party_tr[] = {
    "742459a285b67446", "85e76e93cc283c39", "55759a59a6f26006", "5f0e1a2d8946edce", "ba83fffe8dd6035f",
    "a989157bad895152", "85b49a024b1fcbfb",
};
const char* const cheer_late_en[] = {
    "f0bd30998a87572c", "e0e1adcd49341a53", "4b1769e3e062cd4c",
};
const char* const cheer_late_tr[] = {
    "e2e20ec32e2f3933", "71544fb2186dd126", "cf2789b3cf7cef1b",
};
const char* const body_fresh_en[] = {
    "2b13d58198b167de", "58118cb2557d1108", "167476fa50e405aa", "a39916cfa9c52a01", "fb41ffdbf5d7a02f",
    "98196fb4c7b50a69", "c656d80cd95a9d4d", "0900a16fc83cfee2", "daef936175a24e8e", "2f192caa5388974e",
    "dbc5e3dce5a24bb7", "a118d5088b3121dc", "3f9273b47f3e81b9", "3300c4059a6c1c8a", "6fbbfbc5e0530e9e",
    "6a3eb995221f568a", "9f738274a0e0e4bc", "efa42697cf41c151",
};
const char* const body_fresh_tr[] = {
    "e190e7ba8b42665c", "838f58a157bb144d", "1c4f2f6c741d72cd", "c24b6022698174ba", "5617b4cfd650adc1",
    "418b990d63a0662f", "2024ffad9cd8e9f6", "44cd0951e1bc49fa", "0fcbcaaaa228e4cb", "b246ea8a6d214134",
    "7795359812622c1a", "31f92939a53fa4ac", "9ccdd6fd3881cd62", "f7f41deda1099b51", "2e008f559dc856ca",
    "3b60f3d047862249", "c0c0092ad8b3fb3a", "e9a6d0250a9abd4f",
};
const char* const body_busy_en[] = {
    "bcb27d933469f205", "a3e9b6498166597b", "08f613afdeba0ac8", "32214be367dcfd1b", "f768d75be9f09c2e",
    "d6b002b6358fef4f", "e6cec217da6b1d5e", "e3e4c9609b7c65bc", "2376606ffd7f7d16", "ad657a15c275cea2",
};
const char* const body_busy_tr[] = {
    "138f8097fcd24e51", "5261adb3f9a5ae47", "16810b5d47520872", "9dcf1659413bd816", "652869994040ae81",
    "0a67edc9b685980d", "ce377ba93b7a6d5e", "756d565640bc3784", "4f34e6a78801c073", "83b2e82aeee6ad43",
};
const char* const body_tired_en[] = {
    "32af97430fdeba11", "338a76770b6ca1b1", "f298274011e45796", "ff7439372e57393b", "bad2cecea7321b56",
    "6def38cc4acd25c2", "eae64d7bd5c9e48f",
};
const char* const body_tired_tr[] = {
    "eae73fbdf520d098", "57c39224260509eb", "c2a1f187be891a59", "c6efe05f1ea86b79", "4563074b482a9651",
    "d5d6cc9375eeb833", "46e01c1728588382",
};
const char* const body_wrecked_en[] = {
    "9af2a89848407729", "a332ff1504f215bc", "95f13df0ae558d74", "ddfd3d3935b592f3",
};
const char* const body_wrecked_tr[] = {
    "3b581d6e90c6c507", "ec922368e323c9df", "8381652d10adb8f1", "8cc53ec9fcd07264",
};
const char* const body_party_en[] = {
    "7216e92c27033315", "3a4a7f78190d0f0e",
};
const char* const body_party_tr[] = {
    "bb16693b25b0b51e", "35101868727f6897",
};
const char* const body_late_en[] = {
    "fae1933f86facab5", "b000d920c4c095a5", "79382392cd08426c",
};
const char* const body_late_tr[] = {
    "e8b54d3406682264", "b9781a41c050168b", "8f66a77ae57d7d32",
};
const char* const code_fresh_en[] = {
    "90f375075f16ff0a", "8ff45449792e7915", "dad4e3d20b091c27", "398f83c29556187c", "28c820a76ac944b5",
    "913d6b89d99983be", "f5d00c5890f63ead", "b285f209cc3dd355", "6358e497b341c41d", "403793f0ed2b9d47",
    "e7fc382edbb10e55", "0b3021fbf3946467", "dfef0bd1572bba98", "27070a2a09a83dee", "3a7a818a49958d4a",
    "34cb201615d3a838",
};
const char* const code_fresh_tr[] = {
    "aa905b36482b4fda", "13643c8d3c6fe2ab", "95dc5512fa1ee39f", "6c7a16fe9c74a77c", "8fe930033c65845a",
    "d53873e74cf9a992", "dfea1ca8492ec881", "9069ba308e288eef", "42f11d456d7eba54", "f0193d346bf1e205",
    "d1b03736fbf4a228", "b1dcb6568356ba59", "40c515e503b9e4d5", "b5836df7d4254121", "269382493ae47391",
    "13223ab4da9ff2e4",
};
const char* const code_busy_en[] = {
    "b182dd9fd48f58bd", "c09426481719bec4", "6e9b1a05c5514fd5", "4b3878e6ebb4e9f9", "632be9f5f69cf8de",
    "1a224cbd10c4da5d", "54908f85f036583f", "aee63975a464cc7c", "29c24d7ec207b667", "15d2108830017eb0",
    "d7469e6c915664e4",
};
const char* const code_busy_tr[] = {
    "3a85a150d9c20106", "b03820583bbd32b3", "1c062e4153582a95", "3ae9b30fba262d57", "e76cbfc1ed5bb273",
    "9cbfc74575f5ca36", "4aa63b0100b0d0f5", "931885a84a6a1746", "d00b580ecea9cafd", "4935ea304dda3866",
    "e5bf53a92081b0cb",
};
const char* const code_tired_en[] = {
    "83bda06ef0136451", "61d2942ceff049bb", "1d8b1aafecf2aaf1", "f670c7c5f61e44b1", "b42201aa5d115bf0",
};
const char* const code_tired_tr[] = {
    "06bd7876fc181c7c", "aaa0fa215650f74e", "02af401c99baf563", "beeb92a7191cded1", "ea419813e089a080",
};
const char* const code_wrecked_en[] = {
    "8333dbe171be06aa", "74ceb941a1300739", "7b9c926c55b828ab",
};
const char* const code_wrecked_tr[] = {
    "83e2903ee87c2cfd", "3c7e5785f9befcee", "b5b494fdd948d14a",
};
const char* const code_party_en[] = {
    "730784135b86db58", "dbf7a8de175dfeaf", "b69a6bc19970c448",
};
const char* const code_party_tr[] = {
    "8c410d17e842916d", "36e2a7a84ca63027", "235c31f6b28ed50a",
};
const char* const code_late_en[] = {
    "06b2abbfb7539c24", "fc63db1f5b8f8bcd", "6cb75a9b6611f690", "3dd29ce9f9bf42ef",
};
const char* const code_late_tr[] = {
    "a014afec758c24c3", "8109b5c9a06393d0", "48df8442538a6946", "ca5caa64bcb5eef5",
};
const char* const trivia_en[] = {
    "be294485de47d205", "847e995d38bcf895", "960b463070a8639a", "fb690b826b74c414", "1e51241248cb6a2a",
    "1f1dfaa2d95df760", "bad7925bae4ec18e", "3871db9f0e73da2b", "115f24cb4cb10428", "6424a6fd16602c64",
    "3b782a6f9ec8ec64", "89b9defe3f23a647", "9ad3a9df1cea92c0", "6b9e99187df10ec2", "a58a02769dc848ce",
    "c9e1c3a31e6ac9c5", "31d6a7ae067aa20d", "813488ba5a35bc61", "296599c25b4efc1b", "05fee449adc91d3d",
    "9979d6692f809690", "63e74eed527f9f49", "024e3742cd36afa8", "05c9ddd9eae3899a", "ae75d4f90f41ac31",
    "df1bbf4fb6c0ca4d", "9910b9c10da44f2c", "0c1649c419e7402b",
};
const char* const trivia_tr[] = {
    "7863145bbf26ff22", "39e175c5bb82b6f4", "275b0e6013ca638c", "19c40d7f1b312109", "43aa4d777760dcd3",
    "8e103fab4eb76d61", "6c5e5cc3bd70b7ba", "63b8070a92020565", "b55030dc09b4c1b9", "d22610565a64ef83",
    "a36a57f5175bb65f", "cb93e59354c5445b", "1e4405842b40a65f", "f2ff4985e9f16136", "19ea55bfb2bb1899",
    "bd1002f532870177", "144f3efd937394bc", "5f35ab4af10ec2b4", "8aa7eb38536272af", "b4fd614fc6f6e464",
    "aa56001f3cf1f826", "02ded1b5d3385ed3", "fc2a8504f1ba9300", "d8e163262894ebac", "3064c30c885d0707",
    "f65d64bbf00e5d10", "540de5eecd047332", "dc04aa053238b435",
};


struct Cell {
    std::span<const char* const> en;
    std::span<const char* const> tr;
};
struct TopicTable {
    Talk::Topic topic;
    std::array<Cell, Talk::toneCount> cells;
};
const TopicTable topicTables[] = {
    {Talk::Topic::water, {{{water_fresh_en, water_fresh_tr}, {water_busy_en, water_busy_tr}, {water_tired_en, water_tired_tr}, {water_wrecked_en, water_wrecked_tr}, {water_party_en, water_party_tr}, {water_late_en, water_late_tr}}}},
    {Talk::Topic::kindness, {{{kindness_fresh_en, kindness_fresh_tr}, {kindness_busy_en, kindness_busy_tr}, {kindness_tired_en, kindness_tired_tr}, {kindness_wrecked_en, kindness_wrecked_tr}, {kindness_party_en, kindness_party_tr}, {kindness_late_en, kindness_late_tr}}}},
    {Talk::Topic::letGo, {{{letGo_fresh_en, letGo_fresh_tr}, {letGo_busy_en, letGo_busy_tr}, {letGo_tired_en, letGo_tired_tr}, {letGo_wrecked_en, letGo_wrecked_tr}, {letGo_party_en, letGo_party_tr}, {letGo_late_en, letGo_late_tr}}}},
    {Talk::Topic::cosmos, {{{cosmos_fresh_en, cosmos_fresh_tr}, {cosmos_busy_en, cosmos_busy_tr}, {cosmos_tired_en, cosmos_tired_tr}, {cosmos_wrecked_en, cosmos_wrecked_tr}, {cosmos_party_en, cosmos_party_tr}, {cosmos_late_en, cosmos_late_tr}}}},
    {Talk::Topic::musings, {{{musings_fresh_en, musings_fresh_tr}, {musings_busy_en, musings_busy_tr}, {musings_tired_en, musings_tired_tr}, {musings_wrecked_en, musings_wrecked_tr}, {musings_party_en, musings_party_tr}, {musings_late_en, musings_late_tr}}}},
    {Talk::Topic::cheer, {{{cheer_fresh_en, cheer_fresh_tr}, {cheer_busy_en, cheer_busy_tr}, {cheer_tired_en, cheer_tired_tr}, {cheer_wrecked_en, cheer_wrecked_tr}, {cheer_party_en, cheer_party_tr}, {cheer_late_en, cheer_late_tr}}}},
    {Talk::Topic::body, {{{body_fresh_en, body_fresh_tr}, {body_busy_en, body_busy_tr}, {body_tired_en, body_tired_tr}, {body_wrecked_en, body_wrecked_tr}, {body_party_en, body_party_tr}, {body_late_en, body_late_tr}}}},
    {Talk::Topic::code, {{{code_fresh_en, code_fresh_tr}, {code_busy_en, code_busy_tr}, {code_tired_en, code_tired_tr}, {code_wrecked_en, code_wrecked_tr}, {code_party_en, code_party_tr}, {code_late_en, code_late_tr}}}},
};

// The written-only cells have no pool: letGo fresh, busy and party; cheer tired, wrecked and late;
// code tired and wrecked.
struct Pooled {
    Talk::Topic topic;
    const char* pool;
    std::array<bool, Talk::toneCount> tones;  // fresh, busy, tired, wrecked, party, late
};
const Pooled pooled[] = {
    {Talk::Topic::water, "talk.water.more", {true, true, true, true, true, true}},
    {Talk::Topic::kindness, "talk.kindness.more", {true, true, true, true, true, true}},
    {Talk::Topic::letGo, "talk.letgo.more", {false, false, true, true, false, true}},
    {Talk::Topic::cosmos, "talk.cosmos.more", {true, true, true, true, true, true}},
    {Talk::Topic::musings, "talk.musings.day", {true, true, false, false, true, false}},
    {Talk::Topic::musings, "talk.musings.tired", {false, false, true, true, false, false}},
    {Talk::Topic::musings, "talk.musings.late", {false, false, false, false, false, true}},
    {Talk::Topic::cheer, "talk.cheer.more", {true, true, false, false, true, false}},
    {Talk::Topic::body, "talk.body.more", {true, true, true, true, true, true}},
    {Talk::Topic::code, "talk.code.more", {true, true, false, false, true, true}},
};

const char* const lookAtYouGo = "look at you go";
const char* const lookAtYouGoTr = "bak sen şuna";

Lines written(Words& words, std::span<const char* const> en, std::span<const char* const> tr)
{
    QList<Phrase> phrases;
    phrases.reserve(qsizetype(en.size()));
    for (const char* key : en)
        phrases.append(key ? Phrase::keyed(QString::fromLatin1(key)) : Phrase(lookAtYouGo));
    // The Turkish texts are looked up at each resolution, so a new deal shows at once.
    return Lines::written(std::move(phrases), [&words, tr] {
        QStringList turkish;
        turkish.reserve(qsizetype(tr.size()));
        for (const char* key : tr)
            turkish.append(key ? words.said(QString::fromLatin1(key)).value_or(QString())
                               : QString::fromUtf8(lookAtYouGoTr));
        return turkish;
    });
}

} // namespace

TopicTables::TopicTables(Words& words)
{
    for (const TopicTable& table : topicTables) {
        Cells cells;
        for (int tone = 0; tone < Talk::toneCount; ++tone)
            cells[size_t(tone)] = written(words, table.cells[size_t(tone)].en, table.cells[size_t(tone)].tr);
        m_tables.emplace(table.topic, cells);
    }
    m_pools = m_tables;
    for (const Pooled& pool : pooled)
        for (int tone = 0; tone < Talk::toneCount; ++tone)
            if (pool.tones[size_t(tone)]) {
                Lines& cell = m_pools[pool.topic][size_t(tone)];
                cell = Lines::joined(cell, Lines::pool(QString::fromLatin1(pool.pool)));
            }
    m_trivia = written(words, trivia_en, trivia_tr);
}

const TopicTables::Cells* TopicTables::table(Talk::Topic topic) const
{
    const auto it = m_tables.find(topic);
    return it == m_tables.end() ? nullptr : &it->second;
}

std::optional<QString> TopicTables::poolName(Talk::Topic topic, Talk::Tone tone)
{
    for (const Pooled& pool : pooled)
        if (pool.topic == topic && pool.tones[size_t(tone)])
            return QString::fromLatin1(pool.pool);
    return std::nullopt;
}

std::span<const char* const> TopicTables::keys(Talk::Topic topic, Talk::Tone tone, bool turkish)
{
    for (const TopicTable& table : topicTables)
        if (table.topic == topic) {
            const Cell& cell = table.cells[size_t(tone)];
            return turkish ? cell.tr : cell.en;
        }
    return {};
}

std::span<const char* const> TopicTables::triviaKeys(bool turkish)
{
    if (turkish)
        return trivia_tr;
    return trivia_en;
}

const std::array<Talk::Topic, 8>& TopicTables::tabled()
{
    static const std::array<Talk::Topic, 8> topics{Talk::Topic::water,   Talk::Topic::kindness, Talk::Topic::letGo,
                                                   Talk::Topic::cosmos,  Talk::Topic::musings,  Talk::Topic::cheer,
                                                   Talk::Topic::body,    Talk::Topic::code};
    return topics;
}
