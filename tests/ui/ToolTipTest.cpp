#include "ui/ToolTip.h"

#include <QTextDocument>

#include <gtest/gtest.h>

TEST(ToolTip, OutsideTextShowsAsWritten)
{
    EXPECT_TRUE(ToolTip::plain("").isEmpty());
    for (const QString& text : {QStringLiteral("<b>bold?</b> & <img src=x>"), QStringLiteral("a &lt; b"),
                               QStringLiteral("two\nlines")}) {
        QTextDocument document;
        document.setHtml(ToolTip::plain(text));
        EXPECT_EQ(document.toPlainText(), text) << text.toStdString();
        EXPECT_TRUE(Qt::mightBeRichText(ToolTip::plain(text)));  // so Qt takes it as the markup we made
    }
}
