// Documents through the command line as a user runs it: where the outputs go
// and how much work a hostile document may cause.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

#include "DocumentText.h"
#include "platform/Folders.h"
#include "render/image/Image.h"
#include "../support/RunProgram.h"

#ifdef PELLWICK_PROGRAM

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const std::string& name)
{
    const fs::path folder = platform::TempFolder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path Write(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

std::string Triangle()
{
    return DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
        DrawnShapeRecord(3, Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "30", "$y$",
                                "4", "$xc$", "5", "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "30"}));
}

// A clip placed at `x` from the timeline's definition `index`.
std::string PlacedClip(int index, int x)
{
    return Lines({"$sps$", "$p$", std::to_string(index), "$gp$", "-1", "$x$", std::to_string(x), "$y$", "0", "$bc$",
        "255", "$fc$", "1", "$ot$", "1", "$oc$", "0", "$ba$", "0", "$oa$", "0", "$rx$", "-1", "$ry$", "-1", "$ea$", "0",
        "$sx$", "1", "$sy$", "1", "$cos$", "0", "$sin$", "0"});
}

// Clips `depth` deep whose timelines each place two clips sharing the
// timeline before: the main frame shows 2^depth triangles.
std::string DoublingClips(int depth)
{
    std::string text = Header() + MovieRecord(1, 1);
    for (int i = 0; i < depth; ++i) {
        text += Clip("c", 0) + "$mc$\n" + MovieRecord(i + 2, 1);
        text += i == 0 ? Triangle()
                       : Clip("s", i + 1) + Clip("t", i + 1) + KeyFrameWith(2) + PlacedClip(0, 0) + PlacedClip(1, 5);
        text += "$mce$\n";
    }
    return text + Clip("m", depth + 1) + KeyFrameWith(2) + PlacedClip(depth - 1, 0) + PlacedClip(depth, 10) +
        "$end$\n";
}

TEST(CommandLineDocuments, RelativeOutputsLandInTheFolderTheUserStandsIn)
{
    const fs::path folder = FreshFolder("cli-relative");
    fs::create_directories(folder / "docs");
    fs::create_directories(folder / "here");
    Write(folder / "docs" / "doc.zev", Header() + MovieRecord(1, 1) + Triangle() + "$end$\n");
    const std::string program = Quoted(PELLWICK_PROGRAM);
    const ProgramRun run = RunProgram("/bin/sh", {"-c", "cd " + Quoted(folder / "here") + " && " + program +
        " render ../docs/doc.zev -o out.png && " + program + " export ../docs/doc.zev --swf -o out.swf && " +
        program + " save ../docs/doc.zev -o out.zev"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"out.png", "out.swf", "out.zev"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / "here" / name)) << name;
        EXPECT_FALSE(fs::exists(folder / "docs" / name)) << name;
    }
}

TEST(CommandLineDocuments, ClipsDoublingEachOtherDrawInBoundedWork)
{
    // 2^40 triangles if every placement were drawn: the frame's drawing has
    // a budget for the records inside clips.
    const fs::path folder = FreshFolder("cli-doubling");
    const fs::path document = Write(folder / "doubling.zev", DoublingClips(40));
    const ProgramRun run =
        RunProgram(PELLWICK_PROGRAM, {"render", document.string(), "-o", (folder / "out.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(folder / "out.png"));
}

// The picture is the movie frame alone at every scale: the border the stage
// draws around the frame stays outside it, whatever the rounding.
TEST(CommandLineDocuments, ARenderedPictureHoldsNoFrameBorderAtAnyScale)
{
    const fs::path folder = FreshFolder("cli-render-scales");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    for (const char* scale : {"1", "0.5", "1.5", "0.25"}) {
        SCOPED_TRACE(scale);
        const fs::path out = folder / (std::string("out-") + scale + ".png");
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"render", (data / "minimal.zev").string(), "--scale", scale, "-o", out.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        render::Image image;
        ASSERT_EQ(render::ReadImageFile(out.string(), image), render::kImageOk);
        // The empty white movie: every edge pixel white.
        int other = 0;
        for (int x = 0; x < image.width; ++x)
            other += (image.At(x, 0) & 0xFFFFFF) != 0xFFFFFF || (image.At(x, image.height - 1) & 0xFFFFFF) != 0xFFFFFF;
        for (int y = 0; y < image.height; ++y)
            other += (image.At(0, y) & 0xFFFFFF) != 0xFFFFFF || (image.At(image.width - 1, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_EQ(other, 0);
    }
}

// A shadowed shape under a mask draws no shadow, and keeps its shadow
// setting: opened and saved, the document still holds it, so the shadow is
// back once the mask goes.
TEST(CommandLineDocuments, AMaskedShapeKeepsItsShadowAndDrawsNone)
{
    const fs::path folder = FreshFolder("cli-masked-shadow");
    const fs::path document = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/masked-shadow.zev";
    const fs::path saved = folder / "saved.zev";
    const ProgramRun save = RunProgram(PELLWICK_PROGRAM, {"save", document.string(), "-o", saved.string()});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const std::string bytes = ReadBytes(saved);
    const std::size_t first = bytes.find("\r\n$n$\r\nS1\r\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(bytes.compare(bytes.find("\r\n$sw$\r\n", first), 11, "\r\n$sw$\r\n1\r\n"), 0);
    for (const char* movie : {"", "--movie"}) {
        SCOPED_TRACE(movie);
        const fs::path out = folder / (std::string("shown") + movie + ".png");
        std::vector<std::string> arguments{"render", document.string(), "-o", out.string()};
        if (*movie)
            arguments.push_back(movie);
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        render::Image image;
        ASSERT_EQ(render::ReadImageFile(out.string(), image), render::kImageOk);
        // Where the shadow would lie beside the shape, the page stays white.
        EXPECT_EQ(image.At(142, 30) & 0xFFFFFF, 0xFFFFFFu);
    }
}

// A red tapered line whose shape still keeps a fill picture: its in-betweens
// are drawn in the line colour, as its key frames are, on the stage and in
// the player, never in the picture.
TEST(CommandLineDocuments, ATaperedLineKeepsItsColourBetweenKeyFrames)
{
    const fs::path folder = FreshFolder("cli-tapered-picture");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    for (const char* name : {"tapered-picture.zev", "picture-fill.png"})
        fs::copy_file(data / name, folder / name);
    for (const bool movie : {false, true})
        for (const char* frame : {"1", "5", "10"}) {
            SCOPED_TRACE(std::string(movie ? "player, frame " : "stage, frame ") + frame);
            const fs::path out = folder / (std::string(movie ? "movie-" : "stage-") + frame + ".png");
            std::vector<std::string> args = {"render", (folder / "tapered-picture.zev").string(), "--frame", frame,
                                             "-o", out.string()};
            if (movie)
                args.push_back("--movie");
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            render::Image image;
            ASSERT_EQ(render::ReadImageFile(out.string(), image), render::kImageOk);
            // Red over white: every pixel has equal green and blue.
            int red = 0, other = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    const uint32_t c = image.At(x, y);
                    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                    red += r == 255 && g == 0 && b == 0;
                    other += g != b;
                }
            EXPECT_GT(red, 500);
            EXPECT_EQ(other, 0);
        }
}

// Without a window nobody can say where a moved picture went: the commands
// name the file, fill the shape solid and finish.
TEST(CommandLineDocuments, AMovedPictureIsNamedAndTheCommandsFinish)
{
    const fs::path folder = FreshFolder("cli-moved-picture");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    fs::copy_file(data / "picture-fill.zev", folder / "doc.zev");
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "picture present" : "picture moved");
        if (present)
            fs::copy_file(data / "picture-fill.png", folder / "picture-fill.png");
        else
            fs::remove(folder / "picture-fill.png");
        const std::vector<std::vector<std::string>> runs = {
            {"render", (folder / "doc.zev").string(), "-o", (folder / "out.png").string()},
            {"export", (folder / "doc.zev").string(), "--swf", "-o", (folder / "out.swf").string()},
        };
        for (const auto& args : runs) {
            fs::remove(args.back());
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
            EXPECT_EQ(run.exitCode, 0) << args[0] << ": " << run.err;
            EXPECT_TRUE(fs::is_regular_file(args.back())) << args[0];
            EXPECT_EQ(run.err.find("Can't find image file  ") != std::string::npos, !present) << run.err;
        }
    }
}

// A moved sound is named as a moved picture is and left out of the movie:
// the export finishes, whether a frame plays the sound or the library
// exports it by name.
TEST(CommandLineDocuments, AMovedSoundIsNamedAndTheExportFinishes)
{
    const fs::path folder = FreshFolder("cli-moved-sound");
    const fs::path tone = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/publish/player/tone.mp3";
    auto sound = [](const char* tag, const std::string& file, const std::string& linkage) {
        return Lines({tag, "$n$", file, "$fi$", file, "$lk$", linkage, "$cl$", "", "$bc$", "", "$ex$", "1", "$auc$",
            "0"});
    };
    std::string movie = MovieRecord(1, 1);
    movie.replace(movie.find("$nso$\n0"), 7, "$nso$\n1");
    const std::string triangle = Triangle();
    const size_t frame = triangle.find("$nsh$\n1\n") + 8;
    Write(folder / "doc.zev", Header() + sound("$mp3l$", "library.mp3", "chime") + movie +
        sound("$mp3$", "frame.mp3", "") + triangle.substr(0, frame) + Lines({"$fs$", "0"}) + triangle.substr(frame) +
        "$end$\n");
    for (const char* gone : {"", "frame.mp3", "library.mp3"}) {
        SCOPED_TRACE(*gone ? gone : "both present");
        for (const char* name : {"frame.mp3", "library.mp3"}) {
            fs::remove(folder / name);
            if (std::string(name) != gone)
                fs::copy_file(tone, folder / name);
        }
        const fs::path out = folder / "out.swf";
        fs::remove(out);
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"export", (folder / "doc.zev").string(), "--swf", "-o", out.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(fs::is_regular_file(out));
        EXPECT_EQ(run.err.find("Can't find sound file  " + (folder / gone).string()) != std::string::npos, *gone != 0)
            << run.err;
    }
}

// An old button whose states hold a symbol's drawn outline saves without a
// problem; a save that prints one never answers 0.
TEST(CommandLineDocuments, AnOldButtonWithDrawnStatesSavesCleanly)
{
    const fs::path folder = FreshFolder("cli-old-button");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
        {"save", (data / "old-button-drawn-states.zev").string(), "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, run.err.find("cannot be saved") == std::string::npos ? 0 : 1);
    EXPECT_TRUE(fs::is_regular_file(folder / "out.zev"));
}

// A picture-filled shape made a symbol in the window keeps its picture where
// the shape had it, on the stage and in the movie's picture, turned or not.
TEST(CommandLineDocuments, APictureFilledSymbolDrawsItsPictureWhereTheShapeDid)
{
    const fs::path folder = FreshFolder("cli-picture-symbol");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    fs::copy_file(data / "picture-fill.png", folder / "picture-fill.png");
    const auto render = [&](const std::string& document, bool movie) {
        fs::copy_file(data / document, folder / document, fs::copy_options::overwrite_existing);
        const fs::path out = folder / (document + (movie ? ".movie.png" : ".png"));
        std::vector<std::string> args = {"render", (folder / document).string(), "-o", out.string()};
        if (movie)
            args.push_back("--movie");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_EQ(run.exitCode, 0) << document << ": " << run.err;
        return ReadBytes(out);
    };
    const std::pair<const char*, const char*> pairs[] = {{"picture-fill.zev", "picture-symbol.zev"},
                                                         {"picture-turned.zev", "picture-symbol-turned.zev"}};
    for (const auto& [shape, symbol] : pairs) {
        for (const bool movie : {false, true}) {
            SCOPED_TRACE(std::string(symbol) + (movie ? " in the movie" : " on the stage"));
            const std::string expected = render(shape, movie);
            EXPECT_FALSE(expected.empty());
            EXPECT_TRUE(render(symbol, movie) == expected);
        }
    }
}

// A symbol whose key frames turn it about one of its own points (300, 20
// and 100 degrees) plays its in-between turned half way about that point:
// the frame looks as a key frame holding the 340-degree turn. A drawn
// symbol turns about the middle of its drawing, a text about a point of its
// first line.
TEST(CommandLineDocuments, ASymbolTurningAboutOnePointTurnsAboutItBetweenKeyFrames)
{
    const fs::path folder = FreshFolder("cli-turning-symbol");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    fs::copy_file(data / "picture-fill.png", folder / "picture-fill.png");
    struct Case {
        const char* document;
        double ownX, ownY, stageX, stageY;
    };
    for (const Case& c : {Case{"picture-symbol.zev", 50, 40, 284, 188}, Case{"justified.zev", 40, 20, 300, 220}}) {
        SCOPED_TRACE(c.document);
        std::string source = ReadBytes(data / c.document);
        std::erase(source, '\r');
        const size_t first = source.find("$kf$\n"), last = source.find("$end$\n");
        ASSERT_NE(first, std::string::npos);
        ASSERT_NE(last, std::string::npos);
        // The key frame turned by `degrees` with the symbol's own point on the
        // stage point, showing `tweens` in-betweens after it.
        const auto turned = [&](double degrees, int tweens) {
            const double cs = std::cos(degrees * M_PI / 180), sn = std::sin(degrees * M_PI / 180);
            const std::vector<std::pair<std::string, std::string>> values = {
                {"$t$", std::to_string(tweens)},
                {"$x$", std::to_string(c.stageX - (cs * c.ownX - sn * c.ownY))},
                {"$y$", std::to_string(c.stageY - (sn * c.ownX + cs * c.ownY))},
                {"$sx$", std::to_string(cs)}, {"$sy$", std::to_string(cs)}, {"$cos$", std::to_string(sn)},
                {"$sin$", std::to_string(-sn)}};
            std::string frame = source.substr(first, last - first);
            for (const auto& [tag, value] : values) {
                const size_t at = frame.find("\n" + tag + "\n") + tag.size() + 2;
                frame.replace(at, frame.find('\n', at) - at, value);
            }
            return frame;
        };
        const auto document = [&](const std::string& name, const std::vector<std::string>& frames) {
            std::string head = source.substr(0, first);
            // A stage large enough for the turning symbol, and the key frames.
            for (const auto& [tag, value] : {std::pair{"$mw$\n", std::string("600")},
                     std::pair{"$mh$\n", std::string("450")}, std::pair{"$nfr$\n", std::to_string(frames.size())}}) {
                const size_t at = head.find(tag) + std::string(tag).size();
                head.replace(at, head.find('\n', at) - at, value);
            }
            std::string text = head;
            for (const std::string& f : frames)
                text += f;
            Write(folder / name, text + "$end$\n");
            const fs::path pictures = folder / (name.substr(0, name.find('.')) + "-frames");
            fs::remove_all(pictures);
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
                {"export", (folder / name).string(), "--frames", pictures.string(), "--format", "bmp"});
            EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
            return pictures;
        };
        const fs::path turning = document("turning.zev", {turned(300, 1), turned(20, 1), turned(100, 0)});
        const fs::path still = document("still.zev", {turned(340, 0)});
        const std::string between = ReadBytes(turning / "capture00002.bmp");
        const std::string expected = ReadBytes(still / "capture00001.bmp");
        ASSERT_EQ(between.size(), expected.size());
        ASSERT_GT(between.size(), 54u);
        int differing = 0;
        for (size_t i = 54; i + 2 < between.size(); i += 3)
            differing += between.compare(i, 3, expected, i, 3) != 0;
        // Sub-pixel rounding may touch an edge pixel or two.
        EXPECT_LE(differing, 4);
    }
}

// A picture that is there but cannot be read (more pixels than a picture
// is decoded with, or a folder of that name) fails every output that would
// leave it out, named as the file system has it; nothing is written.
TEST(CommandLineDocuments, APictureThatIsThereButCannotBeReadFailsEveryOutput)
{
    const fs::path folder = FreshFolder("cli-unreadable-picture");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    fs::copy_file(data / "picture-fill.zev", folder / "doc.zev");
    const fs::path picture = folder / "picture-fill.png";
    // A PNG of 20000 x 20000 pixels as far as its first data chunk.
    const auto be32 = [](unsigned long v) {
        return std::string{static_cast<char>(v >> 24 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
                           static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
    };
    const auto chunk = [&](const std::string& typeAndData) {
        return be32(typeAndData.size() - 4) + typeAndData +
               be32(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
    };
    const std::string png = "\x89PNG\r\n\x1a\n" +
                            chunk("IHDR" + be32(20000) + be32(20000) + std::string("\x08\x02\x00\x00\x00", 5)) +
                            chunk("IDAT") + chunk("IEND");
    const std::vector<std::vector<std::string>> outputs = {
        {"render", "-o", (folder / "out.png").string()},
        {"export", "--swf", "-o", (folder / "out.swf").string()},
        {"export", "--gif", (folder / "out.gif").string()},
        {"export", "--frames", (folder / "shots").string()},
        {"export", "--html5", "-o", (folder / "page" / "out.html").string()},
    };
    for (const bool large : {true, false}) {
        SCOPED_TRACE(large ? "too large" : "a folder");
        fs::remove_all(picture);
        if (large)
            Write(picture, png);
        else
            fs::create_directory(picture);
        for (const auto& output : outputs) {
            fs::create_directories(folder / "page");
            std::vector<std::string> args = {output[0], (folder / "doc.zev").string()};
            args.insert(args.end(), output.begin() + 1, output.end());
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
            EXPECT_NE(run.exitCode, 0) << output[1];
            EXPECT_NE(run.err.find(picture.string()), std::string::npos) << output[1] << ": " << run.err;
            if (large) {
                EXPECT_NE(run.err.find("There was not enough memory to complete the operation"), std::string::npos)
                    << output[1] << ": " << run.err;
            }
            EXPECT_EQ(run.err.find('\\'), std::string::npos) << output[1] << ": " << run.err;
            EXPECT_FALSE(fs::exists(output.back())) << output[1];
        }
    }
}

// A picture stored rooted without a drive ("\\picture-fill.png", written on
// another machine) is the one beside the document.
TEST(CommandLineDocuments, ARootedPictureNameIsFoundBesideTheDocument)
{
    const fs::path folder = FreshFolder("cli-rooted-picture");
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    std::ifstream in(data / "picture-fill.zev", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find("picture-fill.png");
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "\\");
    std::ofstream(folder / "doc.zev", std::ios::binary) << text;
    fs::copy_file(data / "picture-fill.png", folder / "picture-fill.png");
    const ProgramRun run =
        RunProgram(PELLWICK_PROGRAM, {"render", (folder / "doc.zev").string(), "-o", (folder / "out.png").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Can't find image file"), std::string::npos) << run.err;
}

// `text` with the value that follows the first `tag` line replaced.
std::string WithValue(std::string text, const std::string& tag, const std::string& value)
{
    const size_t line = text.find(tag + "\n") + tag.size() + 1;
    return text.replace(line, text.find('\n', line) - line, value);
}

// Values at the ends of what a record holds, in a tweened drawing: each
// render and SWF export ends with a picture, a movie or a message, never a
// signal.
TEST(CommandLineDocuments, ExtremeValuesAreDrawnOrRefusedWithoutOverflow)
{
    const fs::path folder = FreshFolder("cli-extremes");
    auto tweened = [](const std::string& tag, const std::string& value, int frameRate = 12) {
        const std::string first = DrawnShapeRecord(3, Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$",
            "1", "$x$", "30", "$y$", "4", "$xc$", "5", "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "30"}));
        return Header(640, 480, frameRate) + MovieRecord(1, 2) +
            DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) + WithValue(first, tag, value) +
            KeyFrameWith(1) + WithValue(first, "$x$", "100") + "$end$\n";
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"frame rate past the SWF's", tweened("$x$", "0", 2147483647)},
        {"border as wide as int", tweened("$ot$", "2147483647")},
        {"position of 3e38", tweened("$x$", "3e38")},
        {"control point of 3e38", tweened("$xc$", "3e38")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path document = Write(folder / "extreme.zev", c.text);
        const ProgramRun render = RunProgram(PELLWICK_PROGRAM,
            {"render", document.string(), "--frame", "3", "-o", (folder / "out.png").string()});
        EXPECT_TRUE(render.exitCode == 0 || (render.exitCode == 1 && !render.err.empty())) << render.err;
        const ProgramRun swf =
            RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", (folder / "out.swf").string()});
        EXPECT_TRUE(swf.exitCode == 0 || (swf.exitCode == 1 && !swf.err.empty())) << swf.err;
    }
}

}  // namespace

#endif

// A file that promises one point more than it holds opens with an empty
// entry; the shape saves as the points it has, the same as the whole file.
TEST(CommandLineDocuments, AShortPointListSavesAsThePointsItHolds)
{
    const fs::path folder = FreshFolder("cli-short-points");
    const std::string whole = ReadBytes(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/window/moving-square.zev");
    const fs::path intact = Write(folder / "intact.zev", whole);
    ASSERT_EQ(RunProgram(PELLWICK_PROGRAM, {"save", intact.string(), "-o", (folder / "intact-saved.zev").string()})
                  .exitCode,
              0);
    const std::string intactSaved = ReadBytes(folder / "intact-saved.zev");
    for (const std::string tag : {"$nv$\n4", "$nvp$\n4"}) {
        SCOPED_TRACE(tag);
        std::string text = whole;
        const size_t at = text.find(tag);
        ASSERT_NE(at, std::string::npos);
        text.replace(at + tag.size() - 1, 1, "5");
        const fs::path shortFile = Write(folder / "short.zev", text), saved = folder / "short-saved.zev";
        fs::remove(saved);
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"save", shortFile.string(), "-o", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadBytes(saved), intactSaved);
    }
}
