#pragma once
// The deck keys of the mascot's reaction lines: an English key and a Turkish key per line, the
// first of every table as the server's deck has always had it. The texts live in the deck.

#include <span>

namespace reaction_keys {

struct Pair {
    const char* en;
    const char* tr;
};

// Greetings for the first opening of a day, by the hour (the early, morning, afternoon, evening
// and night tables of the deck).
inline constexpr Pair greetEarly[] = {  // 5 to 8
    {"8d6eabbe0f7cb120", "8ecec56600abacbd"}, {"f2809c6fec3c2e8b", "c285a19e3df36eaa"},
    {"3195fdaf630fcf37", "394af23653582db5"}, {"eb30cf8b7456828a", "4d58b393c3c0aed5"},
};
inline constexpr Pair greetMorning[] = {  // 9 to 11
    {"f8af423d4c63fe88", "bc10228b97526e32"}, {"f76eea879e2e3ef4", "4033829d6a3a7ea6"},
    {"e43cdb5f3016ec34", "956d4c02a19b156d"}, {"be996e219d6561f1", "316e4651c5ef7d00"},
};
inline constexpr Pair greetAfternoon[] = {  // 12 to 16
    {"a4382183ea17abc1", "d92577cd2907eaf8"}, {"79265935a19620ce", "7847f93a2706acc5"},
    {"0585ca8b40e77eee", "83b8fa8555b61dd9"}, {"3ce1264257fc07e9", "772a51fb6bcc0f82"},
};
inline constexpr Pair greetEvening[] = {  // 17 to 20
    {"351e6ee95e39bff6", "ed2ccdcede4562de"}, {"68c58f1eea764d6e", "ade3df9d4761d00e"},
    {"af655d7169e3874e", "ebec990a97a4f94b"}, {"9e5be0f5494f93ce", "256a2a3eb22669ce"},
};
inline constexpr Pair greetNight[] = {  // 21 to 4
    {"d488fe8d6340c241", "ba1fb53fccc866af"}, {"4bbf7f8a73775b9d", "8b5866df980ea66d"},
    {"2b2e498c247fa9ee", "7abb587ad8dd5bd9"}, {"2d57585ae4d7538f", "adaf41afdc34e6ca"},
};
inline constexpr Pair openedAgain[] = {  // the count in each
    {"dd6b9426a9dff3cc", "9cafeab582569339"}, {"bb413a976fd5f627", "486bcf8feaeb4d8d"},
    {"be74dd1564255f37", "860c7fbed5c461da"}, {"f89b1dcacb0b57c4", "e0ad9301a6405776"},
};
inline constexpr Pair pokedALot[] = {  // the taps in the sixth
    {"a938696bdd4e2469", "32741c418cde1399"}, {"25a8ec3e0a980c5a", "77f2bf385805bd95"},
    {"49fa17a66ca899e7", "efe9f8b277e4017c"}, {"1cc5fe9a4535a832", "3c7380060c2d78cc"},
    {"627ab749cb701f21", "b217be83c631e891"}, {"f92b1618d0bc6f76", "0c89656e3eedd11a"},
    {"e49334b74c2fb064", "4990f8b2e7590a31"}, {"c34e5f67e766be36", "556f3a9905ff50c5"},
};
// One hello per character, in the characters' order.
inline constexpr Pair hello[] = {
    {"26feb0b47779a267", "88d77679d25a5cfd"}, {"eea23ccf8fd9a1aa", "8b23e1214e4c5465"},
    {"43785f1404b1bfed", "d852c7780a84d97d"}, {"618310b7eaf0603e", "343c2a08be22f090"},
    {"5258b221ef777fe6", "49fbbe95d22ab3c7"}, {"85b3540ca75ac9bf", "ca0b9e6085eb9ee9"},
    {"406e8beaaf85dc59", "322a51d6be391eca"}, {"5e8070b485bc633c", "6e87521ec7136398"},
    {"6aa95b8ebe2ed2ca", "b767d01b51c6d750"}, {"efa3328d081cafb4", "1c7a3ee74d86be22"},
    {"35bdd5d7567ecc66", "5011d84156b4d438"}, {"75f35e1a73536e28", "2fac9c2afa587367"},
    {"d30cc3f5f83f3e1c", "743c21cecb12c189"}, {"5b3dafc794e59c78", "ef3bcc5a853c006d"},
    {"e461983fe1eafd43", "740b8a815d5e8753"}, {"e3b165c0638287e6", "8461bdafb02d46fd"},
    {"5845f6cf47111edd", "0815b8eede7fd443"}, {"08bc6003cb9f74d0", "cb95ff76ed72045f"},
    {"b020eb1341f31d7a", "74e74e982b967b89"},
};
inline constexpr Pair recordingWhisper[] = {
    {"485e4261f0c68c06", "625c8f379125d5a7"}, {"d8dbd4fa6e0894b6", "9d16ff321c091f20"},
    {"9416c709d73f130c", "ccba572b37a0fab2"}, {"8e2b91eb938bd041", "82b396c9106155e6"},
};
inline constexpr Pair callWhisper[] = {
    {"d60697e956ec4220", "7cf63eb4b24415d9"}, {"313d00a2288702f1", "f974bf043b014a20"},
    {"8b34d1787655f0f6", "68dfa08860c2c652"}, {"8d9c1e5f7a45e0e6", "4c5d853c63b2b668"},
    {"022261d5da1b1e9d", "14d005df6bf20ff1"}, {"4a9796c6d44f3c5d", "a73e01af5d8b5d18"},
    {"8dfe52fdc181eef1", "9e9aeda0d5fb30b7"}, {"6eab7823009af91e", "4f79bb882dde15fe"},
    {"ce72aca924771eb7", "02a589f876d118ed"}, {"a6ceca1fedc19b85", "3f9229bc61da451b"},
};

// Prizes from the wheel.
inline constexpr Pair commonMove[] = {  // the name in 2 and 3
    {"c7aaab4316ab95d9", "cb3027f6a69542a5"}, {"3fe82e64dfbed4c6", "7387e36e8d53eb11"},
    {"759347cc46d8e17d", "7476396cb6f8c99d"},
};
inline constexpr Pair rareMove[] = {  // the name in each
    {"8b2c142b07e21387", "9ead67a35862fef0"}, {"d082ce9f0c08bc27", "bd1f73bf81bf99ae"},
    {"97933e4ef22a1bc7", "4020a32b0c648270"},
};
inline constexpr Pair grandMove[] = {  // epic or legendary
    {"2b59936bb9ad02bb", "e6a188ad608f4f52"}, {"a26255ece58128e7", "70bde35d2c8a55a5"},
    {"17bbbc111d7d18a7", "309bd2d54a6acf65"},
};
inline constexpr Pair lamp[] = {  // the name in 2 and 3
    {"29c0cda77e40e910", "ad2bca9df4499825"}, {"6921d9a95d550955", "a5adbf9396e0c8db"},
    {"40f9e1b653f049ef", "aa47a94286148d75"},
};
inline constexpr Pair legendaryCostume[] = {
    {"910c1e7afcf3886f", "aa0502657e64874c"}, {"7e06de259ceb904c", "36a1dd24bc9ba1d8"},
};
inline constexpr Pair costume[] = {
    {"db955481174e6129", "e28ae22cbb85d600"}, {"f4d11b9c59bf9059", "ae46e4e84b5539ce"},
    {"d51e108c1c58e41a", "7404508b48ceda06"},
};
inline constexpr Pair character[] = {
    {"dd4dcb5b81b68f49", "bf6118ad8033727b"}, {"4ba919a4445aa955", "4a9fbaa0dea7804f"},
    {"51a0823ef2da3fff", "9d0be056cd1f25df"},
};
inline constexpr Pair specialNote[] = {
    {"9d051fc8590633a9", "c4c273d1e5df32f9"}, {"9b97b0793df4fb37", "c8b79a1f8a172aed"},
};
inline constexpr Pair note[] = {  // the name in 1 and 2
    {"d856db2237185695", "3f72f87dd4d976b5"}, {"8db37760b1a0d483", "b45cc0336c28c04a"},
    {"b23a873f272587dc", "e3273655f7e3fbd0"},
};
inline constexpr Pair portal[] = {
    {"7a609599a32d904f", "0f60ec4adb545472"}, {"7e93ba7e0dff9763", "da09ebe060299e8b"},
    {"d58af1d75c208b00", "6ebdd0f7e4ebbb06"},
};
inline constexpr Pair door[] = {
    {"39cdf4503869eba5", "ec911faf6475e1ca"}, {"03cbb3ec32be6fb7", "b0ee71c078563798"},
    {"1242fab61c6b0d56", "b145f6ce1c325693"},
};
inline constexpr Pair entrance[] = {  // the name in 1
    {"836d018fca97c432", "ab24dd8280dc092e"}, {"ae0be37abc6aed97", "b6944394a959354e"},
    {"dd24c4abbd219470", "a1e8dd4a260e8258"},
};

// Darts (the deck's jackpot, big, good and small tables are the big, good, fair and small wins).
inline constexpr Pair bigWin[] = {  // points in 3
    {"1f50ef10155f9874", "cec30e074e8efdff"}, {"eb9c848a4ffee0ff", "d1f8a82ed762cf16"},
    {"2a6a985660c8c2b7", "efb2c5dc80197e19"},
};
inline constexpr Pair goodWin[] = {  // points in each
    {"651d5944148568af", "b2ac29dcdcea9c9b"}, {"94ae3ebb96544f98", "e8f2904e4895a463"},
};
inline constexpr Pair fairWin[] = {  // points in 1
    {"5f6a02788a7af279", "a5dad71531e5f9d8"}, {"2c923c34aadf528e", "5edcd9a5c93dc9f2"},
};
inline constexpr Pair smallWin[] = {  // points in 1
    {"29653c5388db9823", "46ad1e4304010b2f"}, {"f89d73f304b59cdf", "2b9e152cb3b43990"},
};
inline constexpr Pair miss[] = {
    {"90a5043f5b3dc71d", "985ad4a1efb2620e"}, {"098c6d762622a455", "c5338e02db7e5721"},
    {"438d91d5cab27638", "78f69a94746f1f2e"}, {"e989e823d5997b13", "5be7faf6090c0024"},
};
inline constexpr Pair freeWin[] = {  // points in 3
    {"3518a33ce6c7ac14", "1afb66cb1479c408"}, {"a0d166db66631c28", "ef1dbaaf138c906f"},
    {"3c10c6c659fbb89c", "1a73c17ae1518c19"},
};
inline constexpr Pair freeMiss[] = {{"b53000cfb9592f49", "57fa8824d4d7de28"}};
inline constexpr Pair outOfDarts[] = {
    {"8213e6cec15876d4", "8e37e1819cbb4c36"}, {"9adad9c97c2a1add", "9b6dabc56b3ba4f9"},
};

// The wardrobe: one quip per costume, in the costumes' order, and the slot emptied.
inline constexpr Pair quip[] = {
    {"e5d37fbbbc35140a", "a3bdfdba66dd6b4d"}, {"1d86b4fed7cb5e14", "2fef75553e4e4df9"},
    {"b7c518880a8e3b9f", "6673987cfddba034"}, {"3108a14ba521fe7e", "743228e8cd0be4d8"},
    {"e8cddcb84d49d15c", "6f3aaea61b9547b4"}, {"6ea4bc4b2ffa82af", "7a2b48ebed6d58e4"},
    {"7bf9b7a568f28be5", "15312065c70a2c61"}, {"05a1ade60c505d3b", "ea281030f604990c"},
    {"a283337d46a70278", "ebd7d59b1ec0aee2"}, {"ff256d4775c93476", "76d4806b1d0b7dc4"},
    {"7c04d8f611d28c24", "9aea9e1b13b3f22b"}, {"3c8b70ef6e9c4516", "077fb565dc2dd9a8"},
    {"bfb07538407c261a", "e5be7074a5a22f59"}, {"aa0a8d7df32aac7b", "30ffc8255d98f474"},
    {"aef950847029ea28", "94384438cb1fc60a"}, {"e5741c3903dbba41", "70860bb60467ddec"},
    {"aa8f71186727b5a9", "0999009c7911507b"}, {"4fafa2446dc87b97", "3f9316a2a17cce5b"},
    {"54eaf969de1a8882", "46a2c629f75b4631"}, {"6c748df90275d6cd", "bab3cb2794efb8e9"},
    {"9ae747dfc30e3db7", "64b81749ce30b0ab"}, {"27df6d7fd8d8e479", "28e5b6cb362d002a"},
    {"fdbaf949bec6fcb3", "bfcfe6b4915d9ae7"}, {"c1c8c3f69895cd02", "41a6a61cebb0dc4c"},
    {"f18d025984e85ca0", "d0f4ee0fc44235e0"}, {"d141e4acccacd1aa", "85af1f1f58884801"},
    {"5e59cd40e3b63b8a", "c18b5f11052a8452"}, {"93e40c4f53663959", "5fcf72e90f2cfb93"},
    {"7dd97d7e291aff93", "52930a0ae735b31c"}, {"ea057e40ba40c986", "022a702530052f5a"},
    {"5baf2d990a735d6e", "0fab82f6d306a726"}, {"fe52a237326e97be", "97548fc198d98088"},
    {"b0cc0006d17327a2", "49cc7af35859b3c9"}, {"1a5e3308c4199195", "43cf9774d32e5963"},
    {"75b7f3167fa3ad74", "5aa1eac7238057aa"}, {"32645ecfd36412e4", "bd4740c2a387cc1d"},
    {"a0ba356ceaf8a136", "909168745748e960"}, {"0388d22abff86e51", "bcdceb203ee0a83f"},
    {"70112c5205904690", "407c347a8b014c68"}, {"42176da61654242e", "ff330e17c99b97bd"},
    {"521a38ec9123511b", "12383a205c683087"}, {"18e54c0abcf1d540", "89b66eb95fc4b3b0"},
    {"f7680e4a3ebbb43c", "daf52e9f7aef09a4"}, {"5945f329cca1fd64", "0eb8ddebf3a430ea"},
    {"3d68d5e1191061f8", "fcf45067eec1da4e"}, {"8df97c449008728c", "d2479eedf3dfe183"},
    {"fbea8212c59c1f44", "52d023e52c08df75"}, {"bdce47b45bc9413e", "e4a91fce26f271fd"},
    {"4f849a846ffd59dd", "de93f598a01c5eda"}, {"ba50c6239be29c61", "9d379817023fd6ce"},
    {"e555fea7eb63da72", "44ec2dfb5575a47f"}, {"e1521db4eaa11b2e", "7f31e78a19233f38"},
    {"b3d1f18c8505effd", "0b47dfecc4f1a1c2"}, {"30f60e6de23eb711", "9569c72b6d5011c2"},
    {"19c313618a6b696d", "8a99e77551ef2bab"}, {"dd8067a4d97d13ae", "7409528db5f542d8"},
};
inline constexpr Pair lampOff[] = {{"a138087099c89914", "4af7d8c9b7a9a9db"}};
inline constexpr Pair costumeOff[] = {
    {"62ee5e784143bbba", "6dfc28891faed46c"}, {"c11dc816842ce0c1", "c50c193671588d2f"},
    {"131e89b7d147ce5d", "127da74a6d861170"},
};

// A call just ended.
inline constexpr Pair recorded[] = {
    {"53db5a9fb9dd0822", "01478768793dbb29"}, {"184104f09aa73b98", "d55acae29ac94acc"},
    {"1e3e470a5062810a", "ad8caa4ccd8d15ca"},
};
inline constexpr Pair shortCall[] = {  // under 10 minutes
    {"9d8f83ca414ffd19", "132761add5c68475"}, {"cf41137c11d5b34a", "583b666e3f8095c3"},
    {"727c27bc1e3c6d67", "dd1655672a47c1dd"},
};
inline constexpr Pair callOf10[] = {  // 10 to 44
    {"968d86346451bc7b", "fc10e9bebfa5c9cb"}, {"bdc5fc80049fd7ad", "ec02e38d4d167bfb"},
    {"985012607379648d", "b0eb74656e810822"}, {"80eefdb5202d70ae", "ff618e9008de397c"},
};
inline constexpr Pair callOf45[] = {  // 45 to 89
    {"577dd70576b109da", "bd83e91582bfc419"}, {"c20f9c5a0ecad5eb", "b842a9f869af2257"},
    {"97bafaf027dd27dd", "17797e24cb43dc6e"}, {"40e87ec84e91ce09", "10bc6ba5b898c201"},
};
inline constexpr Pair longCall[] = {  // 90 and more
    {"7d52aa5daa69ad2f", "42d1b32fd1c58fcf"}, {"df4ecc2fba1de2bd", "295db3e86c4eee5b"},
    {"0f41c14fe703afe6", "4c2a9a2d28c54922"},
};
inline constexpr Pair zoom[] = {
    {"93ed068ea236ffdc", "7fcef0a91557b848"}, {"39135bdfaee86e69", "0fa82310cc24f4d5"},
};
inline constexpr Pair teams[] = {{"ffa0843ece34868f", "5c1ee5511567fe85"}};
inline constexpr Pair facetime[] = {{"af23aeb6b05abf94", "503730923f573155"}};
inline constexpr Pair phone[] = {{"c4ddba15dcae5c47", "9c7d9d483aa4cc42"}};
inline constexpr Pair slack[] = {{"108dc86e5bfd865d", "6064073a516aafe0"}};
inline constexpr Pair discord[] = {{"986c85a10f6b3141", "e980569d93af9f42"}};
inline constexpr Pair webex[] = {{"8cc8768d29a2770f", "e9d798b6418c2d9d"}};
inline constexpr Pair browser[] = {{"69fc7666285b60af", "d8b57bf368d6406f"}};
inline constexpr Pair messenger[] = {{"2993ab9536eb7497", "afb2ca4140d4a009"}}; // whatsapp, telegram, ...
inline constexpr Pair rightAfter[] = {{"68b7998c51833fe3", "6736ee731001b50e"}};
inline constexpr Pair minutesAfter[] = {{"fb28bea5bf266878", "3809018f0a2bffc9"}};
inline constexpr Pair firstCall[] = {{"288866395d40e3eb", "b193213d7ad4ce4a"}};
inline constexpr Pair callsToday[] = {{"8777d8b59aaf4c2e", "b9326067aeec83de"}};
inline constexpr Pair earlyCall[] = {{"55ff0e29af492a9a", "933d68ecd57b7bad"}};
inline constexpr Pair eveningCall[] = {{"908a9ba1a979ddc7", "0d555bfd2ae6c90b"}};
inline constexpr Pair lunchCall[] = {{"0c6c42a32789706a", "93754a9d12b71df8"}};
inline constexpr Pair weekendCall[] = {{"b1c5e40bf942c375", "9a8f065a113bcdbb"}};
inline constexpr Pair afterBreak[] = {{"db0be2acbb6dadeb", "6823ef4d4c7e4b37"}};
inline constexpr Pair busyCall[] = {{"d603b7e72928a31e", "5d15a39c68a586b8"}};
inline constexpr Pair stillCall[] = {{"54177f5f4a320524", "529841100732ab35"}};
inline constexpr Pair veryStillCall[] = {{"837599f399f3aab5", "4a0cd8e451e079a8"}};
inline constexpr Pair lidMoves[] = {{"c1948969da3d2eb7", "01ab4182e8792c7c"}};
inline constexpr Pair lidAtStart[] = {{"d1bef3d452bee244", "a04c2d1c09c8a5d8"}};
inline constexpr Pair onSpeakers[] = {{"03b6be60ba55c04f", "be272a6bc93dd90b"}};
inline constexpr Pair onAirpods[] = {{"179b3f71545e3bdd", "abc3f30c963a0105"}};
inline constexpr Pair tiredCall[] = {{"846dfe2a0a664750", "8681b91e2b3c3a4b"}};
inline constexpr Pair friendsWaiting[] = {{"7e9ecd205fcf0ed6", "5c026fb28beb1105"}};

// Sound news.
inline constexpr Pair fiddled[] = {
    {"fb69659dbdfc57fb", "c55d4dfa89fc2cfb"}, {"59f98c74731d1c2a", "ac9dcfde9197e6ab"},
    {"25463250870a7534", "b4b510c022ea650a"}, {"7b2ade4005d8a31c", "47cdfc6f99a1bc9e"},
};
inline constexpr Pair maxedInEars[] = {
    {"62b5f7a33a8bfc02", "0eba935e854ec4b8"}, {"c014dd662c961225", "a0da1bed2f35b743"},
};
inline constexpr Pair maxed[] = {
    {"19834a65ab45cdd2", "8c9e64605376673b"}, {"b5625d4b79a93b18", "158385a002f8199e"},
    {"6e3dde2bb7585b14", "badd3bd35193cce1"},
};
inline constexpr Pair maxedLate[] = {{"0160dfa4b0d92f67", "cd3004226e569037"}};
inline constexpr Pair maxedSpeakers[] = {{"07c7334582abf44d", "c507dc8355bdcc93"}};
inline constexpr Pair maxedTyping[] = {{"d7d478d6c48c4aa9", "d411746cd8a6017e"}};
inline constexpr Pair set1[] = {{"421832e6a3ea88eb", "e01b55e1948d5b37"}};
inline constexpr Pair set13[] = {{"a29bc9319aa31001", "3494a823cb5c12ae"}};
inline constexpr Pair set42[] = {
    {"875d69eb9dddebec", "6e47af446f50bcb4"}, {"5c7277e303827e4c", "61bcda029ec56e8f"},
};
inline constexpr Pair set67[] = {
    {"93eb0f83d2045867", "757e35a9ee946e56"}, {"a1b10de987223502", "a5c194dded0602bb"},
};
inline constexpr Pair set69[] = {
    {"7d2c46db5545896b", "3f79c1fcfa537151"}, {"05daf1f7894c61e7", "7372fc6a7af692cc"},
};
inline constexpr Pair set88[] = {{"1320e62c691f8a6a", "93092e2734da3712"}};
inline constexpr Pair set99[] = {{"6bdf8e394ff87e41", "8f33efb9ea82fedf"}};
inline constexpr Pair hushed[] = {
    {"701b754781d3fe0a", "d600008590349db1"}, {"3e810a194856eb6b", "cc067a009405acc5"},
    {"c95aa25ecc7b1e94", "ef6ec4952ca556f8"}, {"028bcddecd815891", "29d5e1c983389130"},
};
inline constexpr Pair hushedLate[] = {{"ccdbde299bb4c207", "3f3957e75548ae1d"}};
inline constexpr Pair leftPlaying[] = {
    {"45bfd55c5ff16672", "3f2a898095870dd2"}, {"afbc6be7ad1194fc", "2f68f938a4f8a726"},
    {"b7b3661367028ca6", "07a44fc0cb1be8af"},
};
inline constexpr Pair toHeadphones[] = {  // the name in 1
    {"3eeec685470b38a1", "8e692969b389c636"}, {"bc5d269271efc944", "c8f5e38300a6e8cb"},
};
inline constexpr Pair toAirpods[] = {  // the name in 2
    {"d913ed741af6f881", "e69eff3d8b26698e"}, {"6e8f0e647344ff17", "ecb6d132c113b5d4"},
    {"75ee02add580e97d", "8f7e345efab46d02"},
};
inline constexpr Pair toWired[] = {
    {"ef45358ef11c60f3", "9d83df340888b0a2"}, {"20c8f32138ce59ec", "7b9143f13bf827bb"},
};
inline constexpr Pair toDisplay[] = {
    {"19506cfc39d3ecc1", "2a7c119e313946a9"}, {"bfc2f4194b10fe76", "5fcec21e2de960a9"},
};
inline constexpr const char* toAirplayTurkish = "213fad52110fa1ee";  // beside a written English line
inline constexpr Pair toAirplay[] = {{"be0d3108cc3a93cc", "efd03ea74369966e"}};
inline constexpr Pair toSpeaker[] = {{"06e9a0fb0390aab4", "739ea11b0819bfe9"}};
inline constexpr Pair toSpeakerLate[] = {{"39ff4b32a9bd9877", "58fba3040648d9db"}};
inline constexpr Pair toInterface[] = {{"4b2bbdef9cbbad68", "5ab6e015f5fc7aa7"}};
inline constexpr Pair toVirtual[] = {{"d8e228bd1ade85e3", "add8bc967a349c76"}};
inline constexpr Pair toOther[] = {{"069cfe2d491774a7", "a663cd9c230a0da9"}};
inline constexpr Pair toSpeakers[] = {{"25a67622398c9c3f", "712cdaddec4e19dd"}};
inline constexpr Pair outOfEars[] = {
    {"cae03eb259966150", "29306b6ba2d46e63"}, {"364adb1d07564332", "f052d21c619dbc40"},
};
inline constexpr Pair outOfEarsSounding[] = {{"c6d69902eb056f13", "4e80eb3984fe0fb5"}};
inline constexpr Pair outOfEarsLate[] = {{"583a48b5ec253a98", "5af256b60218c44d"}};
inline constexpr Pair outOfEarsLoud[] = {{"f937c50ff7043c16", "232f21e87bade4df"}};
inline constexpr Pair intoEarsLate[] = {{"882b7f0f2752f95a", "6b609cedda4f5e96"}};
inline constexpr Pair loudInEars[] = {{"2ad416743914902f", "f164b6c23678fc44"}};
inline constexpr Pair someoneElses[] = {{"619bfff5f0a2574a", "80f25443a8876625"}};

// Lid moments, every line of a moment in its table's order.
inline constexpr Pair squeezed[] = {
    {"475862d76984a98e", "790d1e8f3a54ccb9"}, {"b17e7b14f57a837e", "6c4d53e758c0c619"},
    {"8714910bc3ce5968", "bf7ec0461a5e61c0"}, {"e8ce04a87217d7c1", "87538a9c1f16d42f"},
    {"dec48543890f7e23", "8cf08ad3e2e6dc7d"}, {"ae71bf21d0fd615b", "f2f1464a976b5d5e"},
    {"b8e5ee4bca5d6f71", "63d6d2b711252af0"}, {"cbdbdbd3c4d22f24", "01d68adc2f6e2400"},
    {"15023198073a92b2", "d6207d57c413c8f8"}, {"0c7222a96b2a9fed", "851589085b9eb943"},
    {"6f39d110c49a8803", "bc22f722a546b0d2"}, {"4e657dbfd3e51052", "436ebbb9b8ffd0e2"},
    {"d0f3b4517a663879", "a45612ef90540cc3"}, {"fcd8526a1743e595", "512cf8d5917587e4"},
    {"8387eb30b25d0e8f", "3ca634e6f7fdce2c"}, {"db4ce44f6c1687a6", "d8e1e156cf43050e"},
    {"4d1f45aa0b8a230d", "69aad2ab7897b7f3"}, {"8ad7a50aded30c18", "6e1a9a0aa64d24d8"},
};
inline constexpr Pair opened[] = {
    {"8b66d663e3f881bf", "a677588d3fc0cdc6"}, {"07d93c4abf0242d1", "1b31f12f12a1b546"},
    {"584000e1fe6aa89e", "a733a8d7da368077"}, {"08632a85774f913b", "eae3254deec83cbe"},
    {"6d7fb4589be987bc", "f9343aa3e02e0472"}, {"ed85d7715328aaf1", "43ddd3444c6636b8"},
    {"cb7e697d5577f47a", "50fdcae0357ce5a7"}, {"08b931ad66aa3c31", "3b144b1d9e240ba9"},
    {"c68985427a598d98", "5401011004f3afb4"}, {"8ebb6c45ac3cbc04", "6cf572d979a168f4"},
    {"a21c015ffe998f6a", "ebf6dc9e3e8fb2f8"}, {"0e5d7ce512c7c8a4", "c6a217273e6b33ff"},
    {"a101cf797e8c7737", "e7f78e848cbb5441"}, {"b724f70e36a225cd", "bcf3765e3cf2d518"},
    {"11e6efa327ca05eb", "c0f2f7f0d359b38a"}, {"52aab32772a027ac", "d47276854413c6aa"},
};
inline constexpr Pair lowered[] = {
    {"ce03cf57b0f62a6d", "713f105ffe28d183"}, {"d805b9d44cbf535b", "4b65f50f8b711d37"},
    {"93cf566ea4349a07", "2164dfa597781af3"}, {"313129484f32092a", "fffa6d6bf891ce78"},
    {"a7a90fa2bbcef668", "4368cbbaa1c51177"}, {"40e7ee2841a5cfd0", "7e8e10e8c05dab49"},
    {"697b4c977595e3d8", "07906c58b89cf1b6"}, {"295ea19d630326da", "b3a7bbf80cead2a0"},
    {"8c081ec958810dc6", "cdf21cf193b410a1"}, {"1e0ddb33ad0cb073", "2efc3c323595f53b"},
    {"69070b93d57745df", "735c64a4cb590e4a"}, {"7fe5f91b5fe28b46", "b9ee39f47196344c"},
};
inline constexpr Pair raised[] = {
    {"c586bc3c8ab22d24", "511c0e835172556d"}, {"35e1f08a996d67ab", "28664c7f65630a71"},
    {"848bacfff4a6922b", "fe89aeb4afdea277"}, {"7ee874df013b1d3a", "40942ade5fde3a52"},
    {"72034a1c1f61b66e", "205596e851b620f1"}, {"62f0693123dfe1e8", "011f6a318c62bbc3"},
    {"8e484e7c1f076c94", "8595c0263956d6ad"}, {"1d2d5c2526fc51a3", "60c2282d2e8d8a9c"},
    {"0f2644dc7c60659e", "698cc56a9bce51ef"}, {"0b738607f75531cb", "bd59c4f32ae7a3bc"},
    {"3f76f4a9b593894c", "36f154b37e6723b5"},
};
inline constexpr Pair reclined[] = {
    {"1d733d32fd4d8eb5", "d1e81c829036bdbe"}, {"9766e09783163de8", "58b4c3ccacb5dbf8"},
    {"e4e1e0c02407f681", "d23cfbf4db258593"}, {"3e36173242d8817b", "88cce3df90379620"},
    {"aac4b78474d89853", "c6d8f0cc5e38e022"}, {"c4df31576a5ed1a4", "3ecca30b1eb65fc9"},
    {"06419ceb5b0f1673", "b124988c07978881"}, {"ccd74b8f2588d718", "6f74f207020f06e6"},
    {"6dc3855ac8577947", "d37fd356d9c5d6c4"}, {"91819de87f0e6414", "a1879ee2c47213a0"},
    {"29e5557293cbff9f", "200ddbccc2df07fc"}, {"1e43037be003ec28", "7155319de3ef7a9a"},
    {"b16154f27b17c90a", "7334d65a4912794a"}, {"43c026a229ff3366", "d5f787213fe70119"},
    {"5bedeaed98944435", "40939d4896ab8480"}, {"3bdd2499eeefddc2", "39d4c7aa3c3db469"},
};
inline constexpr Pair upright[] = {  // 1a, 1b, 2 ...
    {"5be2ebb8dcf32b62", "7346ba67bee856d2"}, {"979c64247f45c1ff", "7c136ee84cb2209b"},
    {"204bf9a7e8c33429", "83f8367543128021"}, {"25c042850b7c28da", "7cb597df25f98c37"},
    {"7cce8ae207d15200", "a7aecd83379874d6"}, {"458fc8d8ae69c52e", "a2115cd37aa2bfdc"},
    {"e86d7f0bb80cff5a", "2e79e8793b1c7000"}, {"a8c32d181cc81b8e", "cc3fd896a897a22e"},
    {"0a342ab8aff76485", "248e5de98ae45d32"}, {"306950dc1af0c50e", "7b4f9f23271380e1"},
    {"80444f5070258c77", "8dc1f2f4b1370c78"}, {"a343c2019c4abe2c", "d6a7c5a4df0c4542"},
    {"b17e8840878beefd", "b8e00576f11e2418"}, {"8ec254be3b5a3122", "3b226611920cb434"},
    {"dc876e4e5bd3e84a", "294a97494b128221"}, {"4221d83bf6a28039", "b6e26f4fab109e31"},
    {"cbacd7f64c2b8953", "3a3167014052c6df"}, {"7e44fa1a7a62a8be", "bf627fe7c7a037de"},
};
inline constexpr Pair fiddledLid[] = {
    {"e4a9555d97c82d64", "ebe1d5af9d9cb80b"}, {"5b210ec8566212ad", "4b8a575fc4277cba"},
    {"8bc22fe5fd40bd29", "20388e6dad649cd3"}, {"7c9c5ea2e247c846", "e7bd7ed097169ccd"},
    {"324f4f7d864ca934", "a952f6aa2da14283"}, {"586fd18977f2698c", "3fbd82829d8e8d86"},
    {"b14964aac80fb9d6", "47f37046bb4845ca"}, {"04e6616605b8895e", "27ff76ab03431e1c"},
    {"52541e2a58330c80", "43e6f304e56785f6"}, {"df8df7982dc76ead", "fb09d3510ec43c9f"},
};
inline constexpr Pair held[] = {
    {"b8752fe5b96c06fc", "0bcc955a3a0ba10d"}, {"c8e83970b6a3f9e5", "948447278b42170a"},
    {"1c4c6de0f9e7760e", "21dc85aef2bab01c"}, {"2b23e08ace016344", "e9de70665bfef530"},
    {"2e92ef79e5e4135f", "cf07617d85750bb5"}, {"7cefc1fa03187664", "9c877557d572266a"},
    {"e208c7f335a1f45f", "0bff3664db6cfe68"},
};
inline constexpr Pair slouched[] = {
    {"35c9789fadf42b4f", "311bc0a50773ee77"}, {"96631b9d0fdb40d2", "82dc9885afed058e"},
    {"5183f79cc4a6273e", "4b0a11c6c58c95ae"}, {"364822f7d80699b0", "12ef647ecaf10cdd"},
    {"652fd2c38182f45d", "334e3c1f9cac0249"}, {"ce35b4fb0e5400a1", "9b8b4109ed6a1338"},
    {"a7dac439ac3a0c16", "63d24c7ad512e25e"}, {"29a81429f8a58c30", "d26a39cd8025632a"},
};
inline constexpr Pair lidWhisperRecording[] = {{"9ff5f0c92a26705a", "a09bfff85599e14e"}};
inline constexpr Pair lidWhisper[] = {
    {"74683f69d5c5cda8", "76992c798309e082"}, {"decb45e838fa4752", "08a8644c8df8164c"},
    {"8dd0913f1adcf0a8", "8e83d27902fa4a0e"}, {"2c484081f33579d0", "f37baf02b0bfc508"},
};

// Every table above, for whoever deals the deck.
inline constexpr std::span<const Pair> allTables[] = {
    greetEarly, greetMorning, greetAfternoon, greetEvening, greetNight, openedAgain,
    pokedALot, hello, recordingWhisper, callWhisper, commonMove, rareMove,
    grandMove, lamp, legendaryCostume, costume, character, specialNote,
    note, portal, door, entrance, bigWin, goodWin,
    fairWin, smallWin, miss, freeWin, freeMiss, outOfDarts,
    quip, lampOff, costumeOff, recorded, shortCall, callOf10,
    callOf45, longCall, zoom, teams, facetime, phone,
    slack, discord, webex, browser, messenger, rightAfter,
    minutesAfter, firstCall, callsToday, earlyCall, eveningCall, lunchCall,
    weekendCall, afterBreak, busyCall, stillCall, veryStillCall, lidMoves,
    lidAtStart, onSpeakers, onAirpods, tiredCall, friendsWaiting, fiddled,
    maxedInEars, maxed, maxedLate, maxedSpeakers, maxedTyping, set1,
    set13, set42, set67, set69, set88, set99,
    hushed, hushedLate, leftPlaying, toHeadphones, toAirpods, toWired,
    toDisplay, toAirplay, toSpeaker, toSpeakerLate, toInterface, toVirtual,
    toOther, toSpeakers, outOfEars, outOfEarsSounding, outOfEarsLate, outOfEarsLoud,
    intoEarsLate, loudInEars, someoneElses, squeezed, opened, lowered,
    raised, reclined, upright, fiddledLid, held, slouched,
    lidWhisperRecording, lidWhisper,
};

} // namespace reaction_keys
