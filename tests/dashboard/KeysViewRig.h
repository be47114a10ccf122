#pragma once
#include "../ui/ThemeFixture.h"
#include "activity/KeyNames.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeyLayout.h"
#include "support/DelayedWork.h"
#include "support/TestEnvironment.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

// The keys tab's views over a US layout (ISO when asked), English texts and a fake clock whose
// queue runs the views' delayed work.
struct KeysViewRig : ThemeTestBase {
    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout};
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    platform::fake::FakeClock clock;
    testsupport::DelayedWork work{clock};
    std::function<QString(const Phrase&)> render = [](const Phrase& p) { return p.written(); };

    KeysViewRig()
    {
        QHash<int, QString> us;
        const char* letters = "asdfhgzxcv_bqweryt123465=97-80]ou[ip_lj'k;\\,/nm.";
        for (int code = 0; letters[code]; ++code)
            if (letters[code] != '_')
                us.insert(code, QString(QChar(letters[code])));
        us.insert(50, QStringLiteral("`"));
        us.insert(10, QStringLiteral("\u00A7"));
        layout.setLayout(us);
    }
    void save(const QImage& image, const QString& name)
    {
        const QString file = testsupport::TestEnvironment::galleryFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
};
