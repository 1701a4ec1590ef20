#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/gfx/Fonts.h"

using namespace engine;

// Every face and style is found through fontconfig, as the DejaVu file of that style wherever the
// system keeps it, and opens.
TEST(EngineFonts, EachFaceAndStyleFindsItsOwnInstalledFile) {
    struct Case {
        FontFace face;
        bool bold, italic;
        const char* file;
    } cases[] = {
        {FontFace::Sans, false, false, "DejaVuSans.ttf"},
        {FontFace::Sans, true, false, "DejaVuSans-Bold.ttf"},
        {FontFace::Sans, false, true, "DejaVuSans-Oblique.ttf"},
        {FontFace::SansBold, false, false, "DejaVuSans-Bold.ttf"},
        {FontFace::Condensed, false, false, "DejaVuSansCondensed.ttf"},
        {FontFace::CondensedBold, false, true, "DejaVuSansCondensed-BoldOblique.ttf"},
        {FontFace::Mono, false, false, "DejaVuSansMono.ttf"},
    };
    for (const Case& c : cases) {
        std::string path = Fonts::FindFile(c.face, c.bold, c.italic);
        EXPECT_EQ(std::filesystem::path(path).filename(), c.file) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_NE(Fonts::Get(c.face, c.bold, c.italic, 40), nullptr) << c.file;
    }
    // One font object per face, style and size.
    EXPECT_EQ(Fonts::Get(FontFace::Sans, true, false, 40), Fonts::Get(FontFace::SansBold, false, false, 40));
    EXPECT_NE(Fonts::Get(FontFace::Sans, false, false, 40), Fonts::Get(FontFace::Sans, false, false, 41));
    Fonts::Shutdown();
}
