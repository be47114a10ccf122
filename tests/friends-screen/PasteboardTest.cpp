// The desktop clipboard for real, in this process's application: a copy leaves plain text alone.
#include "platform/linux/ClipboardPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

TEST(ClipboardPasteboard, ACopyReplacesEverythingWithPlainTextAlone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard);
    auto* before = new QMimeData;
    before->setHtml(QStringLiteral("<b>old</b>"));
    before->setText(QStringLiteral("old"));
    clipboard->setMimeData(before);

    platform::native::ClipboardPasteboard pasteboard;
    pasteboard.clear();
    pasteboard.setText(QStringLiteral("<b>ABC-DEF</b>"));
    const QMimeData* now = clipboard->mimeData();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->text(), QStringLiteral("<b>ABC-DEF</b>"));  // the text as it is, never read as markup
    EXPECT_FALSE(now->hasHtml());
}

} // namespace
