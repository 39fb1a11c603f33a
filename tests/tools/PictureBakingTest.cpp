/*
 * Tests the baking of SVG pictures and the packing of images into sheets. In the PictureBaking
 * fixture write() changes a source and bake() plans and runs the jobs afresh; baking again into
 * the same output shows what is redone and what is left alone. The Packer test calls pack()
 * directly on random images and compares the sheet with them pixel by pixel.
 */
#include "baker/Packer.h"
#include "baker/Pictures.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A [hello] entry that is "Hi" in every language but German, which is left out when empty.
std::string hello(const std::string& german) {
    std::string table = "[hello]\n";
    for (const Language& language : languages)
        if (const std::string text = language.code == "de" ? german : "Hi"; !text.empty())
            table += fmt::format("{} = {}\n", language.code, text);
    return table;
}

const std::string greeting = R"(<words text="@hello" x="20" y="10" size="12"/>)";

/// A file whose one picture has `content` on line 3.
std::string pictureOf(const std::string& content, const std::string& attributes = R"(sheet="menu")") {
    // The content is an argument and not part of the format, so braces in it, such as {w / 2},
    // reach the file unchanged.
    return fmt::format("<svg>\n<picture name='a.webp' w='40' h='20' {}>\n{}\n</picture></svg>", attributes,
                       content);
}

class PictureBaking : public testing::Test {
protected:
    PictureBaking() { write("words.txt", hello("Hallo")); }

    void write(const std::string& name, const std::string& text) {
        const Path file = Path(m_sources.path()) / "pictures" / name;
        // Lets a name carry a folder, as "library/loop.svg" does.
        create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    BakeReport bake(std::string_view version = "1") {
        try {
            // A new Artwork for each bake reads the sources as they are now. It is made inside the
            // try, so that a BakeError thrown while loading is reported like a failed job.
            Artwork artwork(m_sources.path());
            Jobs jobs;
            addPictureJobs(jobs, artwork, m_sources.path(), {});
            return runJobs(jobs, m_output.path(), version);
        } catch (const BakeError& error) {
            return {.errors = {error.what()}};
        }
    }

    Path baked(const std::string& name) const { return Path(m_output.path()) / "gfx/game" / name; }

    TempDirectory m_sources;
    TempDirectory m_output;
};

TEST_F(PictureBaking, FaultsNameTheirSource) {
    struct Fault {
        std::string words, picture, source, problem;
    };
    // A faultless table, so that the fault in these rows lies in the picture alone.
    const std::string sound = hello("Hallo");
    const Fault faults[] = {
        {hello(""), greeting, "words.txt:1", "[hello] has no 'de' translation"},
        {"[hello]\nen Hi\n", greeting, "words.txt:2", "expected"},
        {"[hello]\nxx = Hi\n", greeting, "words.txt:2", "unknown language 'xx'"},
        {hello("\xff"), greeting, "words.txt:3", "not UTF-8"},
        {hello("\U0010FFF0"), greeting, "test.svg:2", "no font has every glyph"},
        {sound, "<words text='@bye' size='9'/>", "test.svg:3", "[bye] is not in words.txt"},
        {sound, "<rect width=4/>", "test.svg:3", "attribute"},
        {sound, "<buton/>", "test.svg:3", "unknown element <buton>"},
        {sound, "<rect width='{wide / 2}'/>", "test.svg:3", "'wide' has no value"},
        {sound, "<rect width='{w / (2}'/>", "test.svg:3", "cannot work out"},
        {sound, "<each a='1 2' b='3'/>", "test.svg:3", "differ in length"},
        {sound, "<rect fill='url(#plaid)'/>", "test.svg:2", "#plaid is not defined"},
        {sound, "<loop/>", "loop.svg:1", "a template uses itself"},
    };
    // This file is there for every row, but its fault is expected only in the last: a template
    // that uses itself does no harm until a picture uses it.
    write("library/loop.svg", "<svg><template id='loop'><loop/></template></svg>");
    for (const Fault& fault : faults) {
        write("words.txt", fault.words);
        write("test.svg", pictureOf(fault.picture));
        const auto reported = ElementsAre(AllOf(HasSubstr(fault.source), HasSubstr(fault.problem)));
        // The second bake must report the same fault although no source has changed.
        EXPECT_THAT(bake().errors, reported);
        EXPECT_THAT(bake().errors, reported) << "a failed job was taken as done";
    }
}

TEST_F(PictureBaking, RedoesOnlyWhatChanged) {
    const auto paints = [](const char* used, const char* unused) {
        return fmt::format("<svg><defs><rect id='used' width='9' height='9' fill='{}'/>"
                           "<rect id='unused' fill='{}'/></defs></svg>",
                           used, unused);
    };
    write("library/paints.svg", paints("red", "red"));
    write("test.svg", pictureOf(greeting));
    write("plain.svg", "<svg><picture name='b.png' w='9' h='9'><use href='#used'/></picture></svg>");
    // One sheet of translated pictures for each of the 16 languages, and b.png, which has no words
    // and is baked once.
    EXPECT_EQ(bake().baked, 17);
    EXPECT_EQ(bake().baked, 0);

    // Changes the German text alone, so one sheet is redone.
    write("words.txt", hello("Servus"));
    EXPECT_EQ(bake().baked, 1);
    EXPECT_NE(readFile(baked("de/lang.pvr.ccz")), readFile(baked("en/lang.pvr.ccz")));

    // The file differs but the paint that b.png uses does not, so nothing is redone. Changing the
    // used paint then redoes b.png alone.
    write("library/paints.svg", paints("red", "blue"));
    EXPECT_EQ(bake().baked, 0);
    write("library/paints.svg", paints("blue", "blue"));
    EXPECT_EQ(bake().baked, 1);

    // A missing output is made again although its sources are unchanged, and a new version redoes
    // everything.
    remove(baked("small/b.png"));
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(bake("2").baked, 17);
}

// The game searches small/ first, so a leftover there would hide every translation.
TEST_F(PictureBaking, APictureThatGainsWordsLeavesTheSharedFolder) {
    // Without a sheet attribute the picture becomes a file of its own. With no words in it, one
    // copy in small/ serves all languages.
    write("test.svg", pictureOf("", ""));
    ASSERT_THAT(bake().errors, IsEmpty());
    ASSERT_TRUE(exists(baked("small/a.webp")));

    write("test.svg", pictureOf(greeting, ""));
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_FALSE(exists(baked("small/a.webp")));
    EXPECT_TRUE(exists(baked("kor/a.webp")));
}

TEST_F(PictureBaking, LongTextsFillTheirRoomAndStayInsideIt) {
    // The room is half the picture's width, 200 pixels, centred on x = 200. The long text must
    // shrink from size 30 to fit, yet stay wider than 150; 2 pixels of tolerance make the limits
    // 202 and 42.
    for (const char* height : {"0", "40"}) {
        write("words.txt", hello("Ich akzeptiere die Datenschutzerklärung und die Nutzungsbedingungen"));
        write("test.svg",
              fmt::format("<svg><picture name='a.png' w='400' h='100'><words text='@hello' x='200' "
                          "y='50' size='30' width='{{w / 2}}' height='{}'/></picture></svg>",
                          height));
        Artwork artwork(m_sources.path());
        const Picture picture = artwork.load(Path(m_sources.path()) / "pictures/test.svg").front();
        // languages[1] is German, the language whose text hello() sets.
        const Box ink = artwork.compose(picture, languages[1]).render().visibleBox();
        EXPECT_NEAR(ink.x + ink.width / 2.0, 200, 2);
        EXPECT_THAT(ink.width, AllOf(testing::Gt(150), testing::Le(202)));
        EXPECT_LE(ink.height, 42);
    }
}

TEST(Packer, KeepsEveryImageWholeInsideABorderOfItsOwnEdge) {
    // The default-seeded sequence is fixed by the standard, so a failure can be repeated.
    std::minstd_rand random(1);
    std::vector<Image> images;
    int area = 0;
    for (int i = 0; i < 80; ++i) {
        const int width = 1 + random() % 90;
        Image& image = images.emplace_back(width, 1 + random() % 60);
        // std::ref lets the images draw on one generator; a copy would leave it where it was, and
        // the next size would repeat numbers already used.
        std::ranges::generate(image.pixels, std::ref(random));
        // Counts a border of one pixel on each side: a 10 by 5 image takes 12 × 7 = 84.
        area += (image.width + 2) * (image.height + 2);
    }
    // A duplicate that is not counted in `area`: it must share the place of the first image
    // instead of taking room.
    images.push_back(images.front());

    const Sheet sheet = pack(images, Trim::Keep);
    EXPECT_LT(sheet.image.pixels.size(), area * 1.15);
    EXPECT_EQ(sheet.entries.back().place.x, sheet.entries.front().place.x);
    EXPECT_EQ(sheet.entries.back().place.y, sheet.entries.front().place.y);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& image = images[i];
        const Box& place = sheet.entries[i].place;
        // Runs one pixel past each edge. There the clamp expects the nearest pixel of the image:
        // column -1 must equal column 0.
        for (int y = -1; y <= image.height; ++y)
            for (int x = -1; x <= image.width; ++x)
                ASSERT_EQ(sheet.image.at(place.x + x, place.y + y),
                          image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)));
    }
    // With its border this image would need a sheet 4098 pixels wide, which must be refused.
    EXPECT_THROW(pack({Image(4096, 1)}, Trim::Keep), std::runtime_error);
}

} // namespace
} // namespace baker
