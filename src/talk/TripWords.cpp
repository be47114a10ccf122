#include "talk/TripWords.h"

#include "talk/WordPools.h"
#include "text/Rendering.h"
#include "text/Translations.h"

#include <array>

namespace {

using WordPools::Line;

// The pools, in the order they are offered; {nullptr, ""} marks a line written below.
constexpr std::array<Line, 18> awayTR{{
    {"ab43006b1f7c363c", "g"}, {"549ef4746e6c2332", "d"}, {"e82838b13cf5d267", "d"}, {"415a9c2f548a8b4c", "c"},
    {"cc50e179dc8d13ca", "c"}, {"02a97b4b969f22e2", "d"}, {"57f1b76c33b9640e", "g"}, {"fb73609f5a15e1a7", "g"},
    {"dd9a280d86c4c989", "l"}, {"90484ad4a631d715", "c"}, {"16983111762ab734", "g"}, {"5b08fedaddd4ea6f", "d"},
    {nullptr, ""}, {"1aadfe772c19b9fd", "c"}, {"5d52dbebcab381cc", "c"}, {"0cc841bcac8aae79", "g"},
    {"de6bc43caf05efc3", "d"}, {"d673c4d7f6ec0ebd", "d"},
}};

constexpr std::array<Line, 18> awayEN{{
    {"bf2098e48bd7d577", "p"}, {nullptr, ""}, {"12c922c5cb1722dc", "p"}, {nullptr, ""}, {"1fcaa35ceb2497b2", "n"},
    {nullptr, ""}, {"1c7333111c7ad06f", "p"}, {"bdb1cc78331e5a8a", "p"}, {"28147247ad470bbc", "n"},
    {"5f17f03df1ed13f2", "n"}, {"1c8bcfce31958821", "p"}, {"b201b9221e18ab29", "p"}, {nullptr, ""},
    {"83bfc18558070cfb", "p"}, {nullptr, ""}, {"9ae400f03cb83770", "n"}, {"006c5b42c271dede", "p"},
    {"0335aaff5bfa699f", "n"},
}};

constexpr std::array<Line, 24> heldTR{{
    {"acbf9c49c6d0cca8", "nt"}, {"dae729df09b2959a", "gt"}, {"7a80415422e1b649", "nt"}, {"2286c1b6ee250bce", "gt"},
    {"b062536dcdfc2614", "nt"}, {"1a4810dc4cfd41be", "gt"}, {"a131fa582808cb44", "ct"}, {"9030bc03bc9b4694", "tg"},
    {"7fc2a389d14deca5", "nt"}, {"25a6df55603994fa", "gt"}, {"ebd621e2df996cd0", "nt"}, {"e903a70140fd50c1", "t"},
    {"73a7e14ff9726d97", "nt"}, {"3cb58095b3b86ad2", "gt"}, {"ef8c3c6b1be7ad35", "td"}, {"e5fc5415b3aa93dd", "nt"},
    {"124acafe6af1cace", "gt"}, {"ed6d813b04ee6645", "ta"}, {"06bdfc3abb1d94ba", "tg"}, {"392635a053effd22", "lt"},
    {"3b96c37da4eef1ad", "gt"}, {"1f3820683ce7619e", "dt"}, {"f60b5fa92b1396d3", "t"}, {"1c4138627eff4574", "nt"},
}};

constexpr std::array<Line, 23> heldEN{{
    {"e418a7decea0db8c", "nt"}, {"7014f53c6c3dc9b3", "pt"}, {"040fd79599793e73", "nt"}, {"d820fdbf886d54b4", "pt"},
    {"5b42e68a4dd15ac8", "nt"}, {"c2a9c6d8c3da311a", "pt"}, {"5b9c5366d367b783", "nt"}, {"c5ee182f95d4852f", "pt"},
    {"d0f3d6dd73456f6b", "tpp"}, {"6f2087d3ca2cd4a7", "nt"}, {"6eccc06752e1c052", "pt"}, {"419f16d5c6c6ffa0", "tn"},
    {"a75f11ee630c3c75", "pt"}, {"fb4167e54a9641f2", "pt"}, {"e496dbc2d1f05236", "tn"}, {"28acc2ab966dc0b7", "pt"},
    {"4913d6a8a203f9a8", "nt"}, {"fb07f66a548da213", "nt"}, {"e512a7e9dab94fa2", "pt"}, {"a5004bbe06aa04fc", "nt"},
    {"0d17c0de5732a230", "tp"}, {"c88157b313cf75a8", "nt"}, {"b42272555494ae96", "pt"},
}};

constexpr std::array<Line, 118> backTR{{
    {"8a0552dcd5532e7e", "d"}, {"ad7ccd96ca0521ce", "g"}, {"13edac90f19b27ba", ""}, {"6a7d4fee52f24c46", ""},
    {"690979c7c224166c", ""}, {"4876d16163f96769", ""}, {"8fb169ccd044bf24", "d"}, {"9196ba7cc8d625c8", ""},
    {"c4de568d7bba872c", ""}, {"510544ea8e016041", ""}, {"203eaf4ec1dd45ab", ""}, {"54d7ac9e3330458e", ""},
    {"3af75e0d542abc5b", ""}, {"fd1ae1402671ad2d", ""}, {"5bac3b3a72bb4068", ""}, {"8c7d72e94d978d04", ""},
    {"094d9fdfeb84260e", ""}, {"531af40058d926b6", "g"}, {"c348e15799472541", ""}, {"24255c1930d13393", ""},
    {"c2caefb976799550", ""}, {"bfd816be94d52d06", "d"}, {"9b75e64ce233b037", ""}, {"f99a5b7ef21e4a9a", "n"},
    {"7389560e7825814f", ""}, {"86d7830c1a8f0940", ""}, {"96ef586eed8fd694", "g"}, {"5260c8d7d2199d11", ""},
    {"ba3634b7ebbff98e", ""}, {"0c6aa51e121d07c6", ""}, {"dc7cd2eccb731e03", "n"}, {"b669e82a5b0a7e7a", ""},
    {"cbad5b0229eaa9ac", ""}, {"8df3966a127939c7", ""}, {"d66ae2e8f72ff4e5", ""}, {"a8409084e04b2f11", ""},
    {"1e7a3212271fc70b", "g"}, {"c24809bf66b64723", ""}, {"9601e7c75eb284d8", ""}, {"cf58205fed332f45", ""},
    {"5d1257e0d3345867", ""}, {"c8d76e5e0c8c41a2", "b"}, {"acc462ad5c363bca", ""}, {"0fc7314c5d44fa2b", ""},
    {"b215a627262adb5b", ""}, {"4e81bd63263317c9", ""}, {"65aa6d6277f2dc3d", ""}, {"54702934c50de3d5", ""},
    {"a9808841b51ddadf", ""}, {"714b5c2e2c5358cc", "n"}, {"caa4a9a4a37efccf", ""}, {"a4e101895d9163e1", "d"},
    {"9c7c4de1f9d03fd3", ""}, {"b0fa80e3f59e18f6", ""}, {"d71dc11180ec6f9a", ""}, {"7054667b8ec4105a", ""},
    {"87a7b161c3bb8558", ""}, {"5706fc08ef3dc766", "n"}, {"9e0d6cc70bf7fa01", ""}, {"ce22c1113e5727b0", ""},
    {"5b0ac55e3594a559", ""}, {"ea52263ffbd946a4", ""}, {"2bb7d08a1545fa80", ""}, {"7239f1b7a9f8c81b", ""},
    {"55ae925b85f40ecd", ""}, {"2c4947fd57feb8f2", ""}, {"3773a7ab780d242c", ""}, {"629f672b58132536", ""},
    {"0699cc3e8449595f", "d"}, {"ce54f8c5007e4ef1", ""}, {"17986cac229328dd", ""}, {"e8f655afcf843fa0", ""},
    {"9ba9082394ba3b68", ""}, {"378609709764da18", ""}, {"fbf57f886acf4071", ""}, {"8811e0e6e3bb79f5", ""},
    {"188ebdbd32dbfe39", "d"}, {"8cdb55d173f8441e", ""}, {"a8b708fe39d35c74", "g"}, {"489eb2bcd928646a", ""},
    {"170acc83940dc0de", "n"}, {"63f98dc7ba5b27f3", ""}, {"998f92591d04c125", ""}, {"a9015f8de0d7a473", ""},
    {"10249e20b8d1ce4f", "g"}, {"6ed9891c68909fbe", ""}, {"b418e9c2f9c0378c", "n"}, {"f86ca4b46117918a", ""},
    {"623929b48b6f0112", ""}, {"2b9803d8d905bab4", ""}, {"ae6d77184ed8746a", ""}, {"98d5b27eee98a86a", ""},
    {"3eb82792bed1498e", "g"}, {"552e5d283aec2f7a", ""}, {"e8654084f51835fd", ""}, {"c7b83e7fa06fde39", ""},
    {"76b07ebb42b5dc82", ""}, {"4aa59e396a235387", ""}, {"d6ce00666fa1bcc5", "n"}, {"7e50f4c60f099a1f", ""},
    {"75a4cb50c0f88b6d", ""}, {"8fefdfc1d24257fa", "g"}, {"88fd81e1ca4f2404", ""}, {"cc99a10593f141b7", ""},
    {"f29fbeda020648a9", ""}, {"884994d353cd1e63", ""}, {"03ddfe8378d84c38", ""}, {"24b4e69a8893e8ca", "g"},
    {"1bb14eac1ca66557", ""}, {"a3c6ed92d05ab392", ""}, {"90b0ae2b2d3cd01b", "d"}, {"e6a9a5c29a1d848c", ""},
    {"c896f170eee528c5", "g"}, {"7cccb86d15240c63", ""}, {"76a778dc1eeb33a3", ""}, {"21b668081858158d", ""},
    {"aae1d6bf345c29e0", "n"}, {"a7aa59407b4968ae", ""},
}};

constexpr std::array<Line, 117> backEN{{
    {"2c144c30e664b959", "n"}, {"ef713b275a84ab90", "p"}, {"374e34c74ab5a69e", ""}, {"139e3da617c5fcde", ""},
    {"1d18c7d90782a9d3", ""}, {"cd874e54eb074601", ""}, {"ec5b16375c686781", "n"}, {"cdc1e48e8366deb6", ""},
    {"0879bb98b33798fb", ""}, {"6eaa4b6ab3893dde", ""}, {"7423d385fd60b135", ""}, {"154f6bfa9e5564f0", ""},
    {"2cc6c181a9fd2a31", ""}, {"c97fb627ad5b2df5", ""}, {"13c6940c4a9dd79a", ""}, {"c40f36e63656dccf", "p"},
    {"c9cbd1d725821614", ""}, {"1d0fd4b97510dcfe", "p"}, {"308bd23e1598c515", ""}, {"a520b9dbb19b8d18", ""},
    {"b793182209d18bd7", ""}, {"97290b3e2db97e75", "p"}, {"6ea101fdcd828150", ""}, {"28b94cd6feb4d24f", "n"},
    {"671a2d239d2d97ad", ""}, {"3a29d7b322457d33", ""}, {"44877aea4e95b104", "p"}, {"6f72b71c474a665f", ""},
    {"4f33a810a1f30b17", ""}, {"dc2e83cbdeef0adb", ""}, {"1c7847c3a8cce189", "n"}, {"b3f40794c8f09875", ""},
    {"47ea285a6b7b0906", ""}, {"6cee40f2c459ee5d", ""}, {"6533ab081bdbb21b", ""}, {"5476978d70e1e622", ""},
    {"0a369d330f3f8308", "p"}, {"5e970dc968626040", ""}, {"8dca81382cdda822", ""}, {"b1190e6a2351b131", ""},
    {"948b0b785267a47b", ""}, {"53c5b28bf2b28750", "p"}, {"20e75ead3db2925b", ""}, {"80dc836df6b37962", ""},
    {"e43c63759a1461b3", ""}, {"958a799c300f924c", ""}, {"9c7aefdebcfd0431", ""}, {"f2c80e73f5744c17", ""},
    {"64d8bfcdbf7c72b6", ""}, {"cf64fa357b3fe18a", "n"}, {"82a73a21f1c73ef0", ""}, {"26c63ca288074b47", "p"},
    {"d889be7f170dc2c0", ""}, {"90e3c0b13d2bd211", ""}, {"69d56e062847579f", ""}, {"23e1561d583a2276", ""},
    {"b0de829efcc6b9bb", ""}, {"edbc49043f3eb3c7", "n"}, {"e152bb55891dfb6b", ""}, {"bad82b34b484aa9e", ""},
    {"18d8fe68e6c92036", ""}, {"fcc3123a8a6f3653", ""}, {"14fc4af329893ccc", ""}, {"fbb20574a0780d45", ""},
    {"d77beb690295148d", ""}, {"d200539a130ba63e", ""}, {"4543819a7c926488", ""}, {"9bfcd6578e97e966", ""},
    {"aa8209a2dd1c3f6b", "n"}, {"17f0055d0576eea7", ""}, {"4dec4b09fb4f97bd", ""}, {"cd35f693d62f65c0", ""},
    {"914a27f18069f20a", ""}, {"1ab758126e668998", ""}, {"888399c6d064036a", ""}, {"80e7fd692308cdf6", ""},
    {"a0055725ded6ddf9", "p"}, {"1da81726760949f9", ""}, {"0b1640c7678eeb4f", "n"}, {"2bf66d4c477528d1", ""},
    {"7538291cd5ed06eb", "p"}, {"efbef8422fa36821", ""}, {"280d0b6f89cb49c6", ""}, {"220ff205e773855e", ""},
    {"2325ea3930234d74", "p"}, {"a2394dd917a4f2e0", ""}, {"192978ee50c1a117", "n"}, {"b737a48bc9b2b984", ""},
    {"7043c83ecbc6a89f", ""}, {"19eb3284a62df272", ""}, {"4e2e571adab05d0c", ""}, {"1448b86f4c59cf9b", ""},
    {"e39ec2bf04215f9b", "p"}, {"a508be9f4dae9a4b", ""}, {"8e033a19f0ed020e", ""}, {"ba6a8e653f304ed7", ""},
    {"d077d4b0843a0099", ""}, {"f738612d9ab48f73", ""}, {"273f16030fe373ef", "n"}, {"f7fa296bef321255", ""},
    {"9386a2cadacb280a", ""}, {"95a9cf630fde2a3a", "n"}, {"6c5a099946eeb474", ""}, {"70bbe3a93220d70d", ""},
    {"8f4ec857f6612998", ""}, {"a0a0abfc9e787073", "n"}, {"b31dbc4de0d850c5", ""}, {"1ddf7e73cf9e4d3b", "p"},
    {"743be5d8af883f62", ""}, {"96fb1fbd0ccf3307", "n"}, {"54628077effa2549", ""}, {"ace90048e96ac5fd", "p"},
    {"d130aab7140dd1b2", ""}, {"0ba87df66599788d", ""}, {"046b4c8d5d0d1a8f", ""}, {"76e03cd9d950c0df", "n"},
    {"c418b8e480b562fc", ""},
}};

// The lines written in the program, in their order in the pools: the name is put in as it is.
QString fixedTurkish(const SocialTalk::Name& name)
{
    return QStringLiteral("maskotun ") + name.locative() + QStringLiteral(", hemen döner");
}

QString fixedEnglish(int index, const SocialTalk::Name& name)
{
    const QString& n = name.plain;
    switch (index) {
    case 0: return QStringLiteral("visiting ") + n + QStringLiteral(", back soon");
    case 1: return QStringLiteral("away at ") + n + QStringLiteral("'s, saying hi");
    case 2: return QStringLiteral("dropping in on ") + n + QStringLiteral(". be right back");
    case 3: return QStringLiteral("popped over to ") + n + QStringLiteral("'s, back shortly");
    default: return QStringLiteral("on tour at ") + n + QStringLiteral("'s. one show only");
    }
}

} // namespace

QStringList TripWords::away(const SocialTalk::Name& name) const
{
    const Language shown = Language::interface(m_defaults);
    if (shown == Language::english || shown == Language::turkish)
        return away(name, shown == Language::turkish);
    const auto say = [&](const Phrase& phrase) { return translated(phrase, shown, m_translations, m_words); };
    return {say(Phrase::of("visiting ", name, ", back soon")), say(Phrase::of("your mascot's with ", name, " right now")),
            say(Phrase::of("delivering your hello to ", name)), say(Phrase::of("saying hi to ", name, ", back in a bit"))};
}

QStringList TripWords::away(const SocialTalk::Name& name, bool turkish) const
{
    QStringList lines;
    int fixed = 0;
    for (const Line& line : turkish ? std::span<const Line>(awayTR) : std::span<const Line>(awayEN)) {
        if (line.key)
            lines.append(WordPools::deckLine(line, name, QString(), m_words));
        else
            lines.append(turkish ? fixedTurkish(name) : fixedEnglish(fixed++, name));
    }
    return lines;
}

QStringList TripWords::held(const SocialTalk::Name& name, const QString& time, bool turkish) const
{
    if (turkish)
        return WordPools::deckLines(heldTR, name, time, m_words);
    return WordPools::phraseLines(heldEN, name, time, Language::mascot(m_defaults), m_words);
}

QStringList TripWords::back(const SocialTalk::Name& name, bool turkish) const
{
    if (turkish)
        return WordPools::deckLines(backTR, name, QString(), m_words);
    return WordPools::phraseLines(backEN, name, QString(), Language::mascot(m_defaults), m_words);
}
