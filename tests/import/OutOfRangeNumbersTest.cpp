// Numbers far past what an integer holds, in drawings and movies read by
// pellwick import: each is brought into range, never converted as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../import_swf/SwfBuilder.h"
#include "../support/RunProgram.h"
#include "../support/TestFolder.h"
#include "platform/Folders.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

class OutOfRangeNumbers : public ::testing::Test {
protected:
    ProgramRun Pellwick(const std::vector<std::string>& args)
    {
        return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
    }
    // `bytes` as the file `name`, imported into a new document; the
    // document's text.
    std::string Import(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_Folder / name, std::ios::binary) << bytes;
        const ProgramRun run = Pellwick({"import", (m_Folder / name).string(), "-o", (m_Folder / "doc.zev").string()});
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        std::ifstream in(m_Folder / "doc.zev", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_Folder = OwnTestFolder(platform::TempFolder() / "out-of-range");
};

constexpr const char* kEpsHead = "%!PS-Adobe-3.0 EPSF-3.0\n";
constexpr const char* kSquare = "newpath\n10 10 moveto\n190 10 lineto\n190 190 lineto\n10 190 lineto\nclosepath\n";

TEST_F(OutOfRangeNumbers, AnEpsBoxScalesDownAndAColourKeepsItsLowByte)
{
    // A box wider than any integer still scales the drawing to the stage.
    Import("wide.eps",
           std::string(kEpsHead) + "%%BoundingBox: 0 0 4000000000000 4000000000000\n" + kSquare + "fill\nnewpath\n");
    const ProgramRun info = Pellwick({"info", (m_Folder / "doc.zev").string()});
    EXPECT_NE(info.out.find("\"width\": 1300,"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"height\": 1300,"), std::string::npos) << info.out;

    // Each component is the low byte of its value times 255: half is 127,
    // and one far past 1 has none left.
    Import("colour.eps", std::string(kEpsHead) + "%%BoundingBox: 0 0 200 200\n0.5 1e21 -1e21 setrgbcolor\n" + kSquare +
                             "fill\nnewpath\n");
    const fs::path png = m_Folder / "colour.png";
    const ProgramRun drawn = Pellwick({"render", (m_Folder / "doc.zev").string(), "-o", png.string()});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    render::Image image;
    ASSERT_EQ(render::ReadImageFile(png.string(), image), render::kImageOk);
    EXPECT_EQ(image.At(100, 100) & 0xFFFFFF, 0x7F0000u);
}

// A box so wide for its height that the drawing scales to nothing: the
// stage is the smallest there is, and the import says why.
TEST_F(OutOfRangeNumbers, AStageTheDrawingCannotGiveIsTold)
{
    std::ofstream(m_Folder / "flat.eps") << std::string(kEpsHead) + "%%BoundingBox: 0 0 4000000000000 100\n" + kSquare +
                                                 "fill\nnewpath\n";
    const ProgramRun run =
        Pellwick({"import", (m_Folder / "flat.eps").string(), "-o", (m_Folder / "flat.zev").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("pixels; a stage side is 1 to 4000 pixels, so the stage is 1 x 1\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.rfind("pellwick: the drawing measures ", 0), 0u) << run.err;
}

TEST_F(OutOfRangeNumbers, ASwfPropertyIndexPastTheTableNamesNoProperty)
{
    using swfbuild::Bytes;
    // A double whose two words are the same reads the same either way round.
    const Bytes huge = {0x06, 0x52, 0x52, 0x52, 0x52, 0x52, 0x52, 0x52, 0x52};
    Bytes actions;
    for (const Bytes& push : {Bytes{0x00, '_', 'r', 'o', 'o', 't', 0}, huge, Bytes{0x07, 1, 0, 0, 0}}) {
        actions.push_back(0x96);
        swfbuild::U16(actions, static_cast<int>(push.size()));
        swfbuild::Append(actions, push);
    }
    actions.push_back(0x23);  // setProperty
    actions.push_back(0x00);
    const Bytes movie = swfbuild::Movie({swfbuild::Tag(12, actions), swfbuild::ShowFrame(), swfbuild::End()});
    const std::string doc = Import("property.swf", std::string(movie.begin(), movie.end()));
    EXPECT_EQ(doc.find("setProperty"), std::string::npos);
}

}  // namespace
