#include <gtest/gtest.h>

#include "engine/test/TestDriver.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(EngineRichText, ParsesTheGamesTags) {
    auto runs =
        RichText::Parse("<color=#00ba46>$50</color>\n<color>Name</color><size=30><i>x</i></size>", 44);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "$50");
    EXPECT_TRUE(runs[0].colored);
    EXPECT_NEAR(runs[0].color.g, 0xba / 255.f, 1e-4);
    // A bare <color> opens a span in the label's own colour, so it runs on with the plain line break.
    EXPECT_EQ(runs[1].text, "\nName");
    EXPECT_FALSE(runs[1].colored);
    EXPECT_EQ(runs[2].text, "x");
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_TRUE(runs[2].italic);

    auto shorthand = RichText::Parse("<#FF0000>lost</color> <b>big</b>", 44);
    ASSERT_EQ(shorthand.size(), 3u);
    EXPECT_EQ(shorthand[0].color, Color::red);
    EXPECT_TRUE(shorthand[2].bold);

    auto link = RichText::Parse("see <link=\"shop\">shop</link>", 44);
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[1].link, "shop");
}

TEST(EngineRichText, MalformedTagsStayTextAndStrayClosersAreDropped) {
    struct Case {
        const char* in;
        const char* plain;
    };
    const Case cases[] = {
        {"a < b", "a < b"},
        {"<color=#zz>x</color>", "<color=#zz>x"},
        {"<unknown>x", "<unknown>x"},
        {"</b>x</color></size>", "x"},
        {"<size=abc>x", "<size=abc>x"},
        {"unclosed <b>bold", "unclosed bold"},
        {"cut <color=#fff", "cut <color=#fff"},
        {"line<br>break", "line\nbreak"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Strip(c.in), c.plain) << c.in;
    auto nested = RichText::Parse("<size=50><size=+10>a</size>b</size>c", 40);
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_EQ(nested[0].size, 60);
    EXPECT_EQ(nested[1].size, 50);
    EXPECT_EQ(nested[2].size, 40);
    // Sizes from outside are kept within bounds.
    auto huge = RichText::Parse("<size=100000>a</size><size=-500>b</size><size=1e40>c", 40);
    ASSERT_EQ(huge.size(), 3u);
    EXPECT_EQ(huge[0].size, kMaxTextSize);
    EXPECT_EQ(huge[1].size, 1);
    EXPECT_EQ(huge[2].size, kMaxTextSize);
    auto plain = RichText::Parse("<b>raw</b>", 40, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<b>raw</b>");
}

TEST(EngineRichText, MeasuresWrapsShrinksAndAligns) {
    TestDriver d;
    ASSERT_TRUE(d.Ok());
    auto* t = d.Root()->Add<Text>("T");
    t->Place({0, 0}, {0, 0}, {400, 100});
    t->fontSize = 40;
    t->SetText("one");
    float oneLine = t->PreferredHeight();
    EXPECT_GT(oneLine, 40);
    EXPECT_LT(oneLine, 60);
    t->SetText("one\ntwo");
    EXPECT_NEAR(t->PreferredHeight(), 2 * oneLine, 1);
    // Tags take no room: the tagged text is as wide as the plain one.
    t->SetText("<color=#FF0000>wide</color> words");
    float tagged = t->PreferredWidth();
    t->SetText("wide words");
    EXPECT_NEAR(t->PreferredWidth(), tagged, 1);
    // Bigger sizes are wider.
    t->SetText("<size=80>wide</size> words");
    EXPECT_GT(t->PreferredWidth(), tagged + 30);

    // Wrapping keeps every line within the width; a word longer than the line is broken.
    t->SetText("the quick brown fox jumps over the lazy dog again and again");
    const TextLayout& l = t->CurrentLayout();
    EXPECT_GT(l.lines.size(), 2u);
    for (const auto& line : l.lines)
        EXPECT_LE(line.width, 400.5f);
    t->SetText("Supercalifragilisticexpialidocious-and-more");
    for (const auto& line : t->CurrentLayout().lines)
        EXPECT_LE(line.width, 400.5f);

    // Shrink-to-fit picks a smaller size that fits; without it the size stays.
    t->SetText("the quick brown fox jumps over the lazy dog again and again");
    EXPECT_EQ(t->AppliedFontSize(), 40);
    t->shrinkToFit = true;
    t->minFontSize = 10;
    float applied = t->AppliedFontSize();
    EXPECT_LT(applied, 40);
    EXPECT_GE(applied, 10);
    EXPECT_LE(t->CurrentLayout().height, 100.5f);

    // Sizes set in units shrink with the text, so a price in a larger size still fits its box.
    t->wrap = false;
    t->SetText("+Bonus\n<size=90>$400k</size>");
    const TextLayout& fitted = t->CurrentLayout();
    EXPECT_LT(t->AppliedFontSize(), 40);
    EXPECT_LE(fitted.width, 400.5f);
    EXPECT_LE(fitted.height, 100.5f);
    EXPECT_EQ(RichText::Parse("<size=90>a</size><size=+10>b</size>", 20, true, 0.5f)[0].size, 45);
    EXPECT_EQ(RichText::Parse("<size=90>a</size><size=+10>b</size>", 20, true, 0.5f)[1].size, 25);
    t->wrap = true;

    // Centred lines sit in the middle of the box.
    t->shrinkToFit = false;
    t->hAlign = HAlign::Center;
    t->SetText("mid");
    const auto& piece = t->CurrentLayout().lines[0].pieces[0];
    EXPECT_NEAR(piece.x + piece.width / 2, 200, 1);
    EXPECT_EQ(t->PlainText(), "mid");
}
