// "SWF File Statistics" against an independent reading of the file: the
// kinds of the tags by swf-parser, their sizes from the tag headers.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "PublishFixture.h"
#include "../../support/SoundFiles.h"
#include "RuffleHarness.h"
#include "document/LibraryItems.h"
#include "editing/commands/EditingHost.h"
#include "model/MainFrameState.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/DocumentCommands.h"
#include "swfstatistics.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfStatistics.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

// Tag sizes in file order, headers included, of an uncompressed SWF's bytes.
std::vector<std::size_t> TagSizes(const std::string& bytes)
{
    // The step through unsigned char keeps bytes from 0x80 up from turning negative and filling
    // the high bits. at() throws when the file ends too early.
    auto u8 = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(i))); };
    // The tags start after eight fixed bytes, the stage rectangle and four bytes of frame rate and
    // frame count. The rectangle's first five bits give the width of its four fields: a first byte
    // of 0x78 means 15 bits, so 4 * 15 + 5 = 65 bits, rounded up to 9 bytes, and the first tag is
    // at 8 + 9 + 4 = 21.
    std::size_t at = 8 + (((u8(8) >> 3) * 4 + 5 + 7) / 8) + 4;
    std::vector<std::size_t> sizes;
    while (at + 2 <= bytes.size()) {
        // The header is a little-endian word with the tag's kind in the upper ten bits and its
        // length in the lower six. The bytes 43 02 make 0x0243: kind 9, length 3, so 5 bytes with
        // the header.
        const std::size_t start = at, head = u8(at) | u8(at + 1) << 8;
        std::size_t length = head & 0x3F;
        at += 2;
        // A length of 0x3F is a marker: the real length follows in four bytes. The header is then
        // six bytes long, so a body of 100 bytes counts as 106.
        if (length == 0x3F) {
            length = u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | u8(at + 3) << 24;
            at += 4;
        }
        at += length;
        sizes.push_back(at - start);
        // Kind 0 is the End tag. It is added to the list before the loop stops, so the list is one
        // longer than the parser's.
        if (head >> 6 == 0)
            break;
    }
    return sizes;
}

// jpeg is a part of image, not a further kind, so adding both would count those bytes twice. What
// all holds beyond sound, image and scripts is everything else, such as shapes and the file
// header.
struct TagBytes {
    long long sound = 0, image = 0, scripts = 0, jpeg = 0, all = 0;
};

// The bytes of each kind by the tags swf-parser names, sized from the
// uncompressed body `bytes` (the header's eight bytes as written).
TagBytes BytesByKind(const nlohmann::json& tags, const std::string& bytes)
{
    const std::vector<std::size_t> sizes = TagSizes(bytes);
    TagBytes b;
    b.all = static_cast<long long>(bytes.size());
    // The parser leaves the End tag out of its list.
    EXPECT_EQ(tags.size() + 1, sizes.size());
    // Tags and sizes are paired by position, so both lists must be in file order. A wrong count
    // only records a failure above, because ASSERT macros cannot be used in a function that
    // returns a value; the double bound keeps the loop inside both lists.
    for (std::size_t i = 0; i < tags.size() && i < sizes.size(); ++i) {
        const std::string type = tags[i]["type"];
        const auto size = static_cast<long long>(sizes[i]);
        // rfind with position 0 tests for a prefix, so the stream's head and its blocks both count
        // as sound. Only top-level tags are seen: a sprite is a single tag, and whatever it
        // contains stays in the remainder.
        if (type == "DefineSound" || type.rfind("SoundStream", 0) == 0)
            b.sound += size;
        else if (type.rfind("DefineBitmap", 0) == 0 || type.rfind("DefineJpeg", 0) == 0 ||
                 type.rfind("DefineBits", 0) == 0) {
            b.image += size;
            // A tag without a media type is judged by its own name, which is why the search
            // accepts both spellings of jpeg.
            const std::string media = tags[i].value("mediaType", type);
            if (media.find("jpeg") != std::string::npos || media.find("Jpeg") != std::string::npos)
                b.jpeg += size;
        } else if (type == "DoAction" || type == "DoInitAction")
            b.scripts += size;
    }
    return b;
}

// The least the statistics command needs of an editor: the document and a frame state. The
// notifications do nothing, as there is no window to refresh. The document is held by reference
// and has to outlive the host.
class Host : public CEditingHost {
public:
    explicit Host(CZevDoc& doc) : m_Doc(doc) {}
    CZevDoc* EditedDocument() const override { return &m_Doc; }
    CMainFrameState& EditingState() override { return m_State; }
    bool IsPlaying() const override { return false; }
    bool IsBonesMode() const override { return false; }
    void EndOperation(bool, bool) override {}
    void StageChanged() override {}
    void TimelineChanged() override {}
    void SetCommandText(unsigned, const std::string&) override {}

    CZevDoc& m_Doc;
    CScopedMainFrameState m_State;
};

}  // namespace

class StatisticsClient : public PublishFixture {};

TEST_F(StatisticsClient, ThePartsAreTheFilesTagsByKind)
{
    ASSERT_EQ(clients::MissingParser(), "");
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    // Without compression the tag headers can be read straight from the file; the check for the
    // FWS signature below confirms it.
    m_Doc.m_CompressSwf = 0;
    const fs::path wav = m_Folder / "tone.wav";
    // 44100 bytes at 16 bits, one channel and 22050 samples a second are one second of sound.
    sound_files::Bytes samples;
    for (int i = 0; i < 44100; ++i)
        samples.push_back(static_cast<std::uint8_t>((i * 37) & 0xFF));
    sound_files::Write(wav, sound_files::Wav(1, 22050, 16, samples));
    auto* frameSound = new CWavSound(wav.string());
    Main().AddSound(frameSound);
    m_Doc.GetKeyFrame(1)->AddSound(frameSound);
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 120, 90, false));
    // The multiplication scatters neighbouring pixels over the whole colour range, so the picture
    // compresses badly and its tag stays heavy enough to measure. The top byte keeps each pixel
    // opaque.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF);
    const fs::path png = m_Folder / "noise.png";
    ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
    auto* bitmap = new CDavBitmap(png.string());
    // No shape uses this bitmap. It takes part in the export only as a library entry with a
    // linkage name, and the lower limit on the image bytes below fails if it is left out.
    bitmap->m_strLinkage = "noise";
    auto* entry = new CLibBitmap(bitmap);
    entry->OwnItem();
    ASSERT_EQ(m_Doc.AddLibBitmap(entry), 1);
    // Each line has its own number, so no two strings are equal and none can be stored once for
    // several lines. The text comes to 6380 characters, well over the 2000 bytes asked of the
    // script tags.
    std::string script;
    for (int i = 0; i < 150; ++i)
        script += "var v" + std::to_string(i) + " = \"a script line that weighs " + std::to_string(i) + "\";\n";
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(script));

    const fs::path swf = m_Folder / "weighed.swf";
    const SwfExportResult exported = publish::ExportSwf(m_Doc, swf.string(), 1, 1);
    ASSERT_TRUE(exported.ok) << exported.problem << m_Messages.LastText();
    std::stringstream read;
    // Binary mode matters, since every offset below counts the bytes as they are on disk.
    read << std::ifstream(swf, std::ios::binary).rdbuf();
    const std::string bytes = read.str();
    ASSERT_EQ(bytes.substr(0, 3), "FWS");

    // Tag sizes in file order, headers included.
    auto u8 = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(i))); };
    // The same walk as in TagSizes, with the End tag included in the list.
    std::size_t at = 8 + (((u8(8) >> 3) * 4 + 5 + 7) / 8) + 4;
    std::vector<std::size_t> sizes;
    while (at + 2 <= bytes.size()) {
        const std::size_t start = at, head = u8(at) | u8(at + 1) << 8;
        std::size_t length = head & 0x3F;
        at += 2;
        if (length == 0x3F) {
            length = u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | u8(at + 3) << 24;
            at += 4;
        }
        at += length;
        sizes.push_back(at - start);
        if (head >> 6 == 0)
            break;
    }
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const nlohmann::json& tags = parsed.movie["tags"];
    // The parser leaves the End tag out of its list.
    ASSERT_EQ(tags.size() + 1, sizes.size());
    long long sound = 0, image = 0, scripts = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::string type = tags[i]["type"];
        if (type == "DefineSound" || type.rfind("SoundStream", 0) == 0)
            sound += static_cast<long long>(sizes[i]);
        else if (type.rfind("DefineBitmap", 0) == 0 || type.rfind("DefineJpeg", 0) == 0 || type.rfind("DefineBits", 0) == 0)
            image += static_cast<long long>(sizes[i]);
        else if (type == "DoAction" || type == "DoInitAction")
            scripts += static_cast<long long>(sizes[i]);
    }
    // These minimums keep the comparison meaningful: with a kind near zero, a tolerance of one
    // kilobyte would pass even if it were missing from the export.
    ASSERT_GT(sound, 5000);
    ASSERT_GT(image, 10000);
    ASSERT_GT(scripts, 2000);
    const long long fileSize = static_cast<long long>(bytes.size());
    // Both sets of byte counts go through the same division, so rounding is alike and any
    // difference comes from the exporter's counters. The file is not compressed, so its size
    // serves for both lengths.
    const publish::SwfSizeParts byTags = publish::DivideSwfSize(sound, image, scripts, fileSize, fileSize);
    const publish::SwfSizeParts shown = publish::DivideSwfSize(
        exported.soundBytes, exported.imageBytes, exported.scriptBytes, exported.uncompressedLength, fileSize);
    // Each kind within a kilobyte of its tags (the counters leave some tag
    // headers out); the parts add up to the file.
    EXPECT_NEAR(shown.sound, byTags.sound, 1);
    EXPECT_NEAR(shown.jpeg, byTags.jpeg, 1);
    EXPECT_NEAR(shown.scripts, byTags.scripts, 1);
    EXPECT_NEAR(shown.vectors, byTags.vectors, 1);
    // Adding 500 rounds to the nearest thousand: 48600 bytes give 49. The wider tolerance allows
    // for parts that are rounded one by one before they are added.
    EXPECT_NEAR(shown.total, (fileSize + 500) / 1000, 2);
    EXPECT_EQ(exported.uncompressedLength, fileSize);
}

// The command on a saved and reopened document of sound, JPEG and PNG
// pictures, scripts and vectors, plain and compressed: the dialog's numbers
// are those of the same document's exported file as swf-parser reads it.
TEST_F(StatisticsClient, TheDialogOfAReopenedDocumentMatchesTheExportedTags)
{
    ASSERT_EQ(clients::MissingParser(), "");
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    const fs::path wav = m_Folder / "tone.wav";
    sound_files::Bytes samples;
    // 66150 bytes at the same format are one and a half seconds.
    for (int i = 0; i < 66150; ++i)
        samples.push_back(static_cast<std::uint8_t>((i * 37) & 0xFF));
    sound_files::Write(wav, sound_files::Wav(1, 22050, 16, samples));
    auto* frameSound = new CWavSound(wav.string());
    Main().AddSound(frameSound);
    m_Doc.GetKeyFrame(1)->AddSound(frameSound);
    // A photograph-like JPEG and a PNG of noise, both filling shapes on the stage.
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 160, 120, false));
    // No channel spills into the next: red and green are taken modulo 256, and x ^ y stays below
    // 256 because both numbers do.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            picture.pixels[static_cast<std::size_t>(y * 160 + x)] =
                0xFF000000u | static_cast<std::uint32_t>(((x * 7 + y * 3) % 256) << 16 | ((x * y) % 256) << 8 | (x ^ y));
    const fs::path jpg = m_Folder / "photo.jpg", png = m_Folder / "noise.png";
    ASSERT_EQ(render::WriteImageFile(jpg.string(), picture), render::kImageOk);
    // The same image is overwritten with noise, so the JPEG must already have been written by now.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF);
    ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
    // The rectangles are 80 wide and set 90 apart, so they span 150 to 230 and 240 to 320 without
    // touching.
    float left = 150;
    for (const fs::path& file : {jpg, png}) {
        CShapeBitmap* bitmap = Main().GetBitmapForFile(file.string());
        ASSERT_NE(bitmap, nullptr) << m_Messages.LastText();
        NSidedShape* filled = Definition(Main(), file.stem().string().c_str());
        filled->SetFillBitmap(bitmap);
        auto* rectangle = new NSidedByFrame(filled, 0xFFFFFF, 0, 0, 1);
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {80.0f, 0.0f}, {80.0f, 60.0f}, {0.0f, 60.0f}})
            rectangle->AddLineVertex(left + x, 90 + y, 0);
        // The fill's origin follows the rectangle's corner, so left may only be moved on once the
        // rectangle is finished.
        rectangle->SetFillBitmapX(left);
        rectangle->SetFillBitmapY(90);
        m_Doc.GetKeyFrame(0)->AddShape(rectangle);
        left += 90;
    }
    std::string script;
    for (int i = 0; i < 150; ++i)
        script += "var v" + std::to_string(i) + " = \"a script line that weighs " + std::to_string(i) + "\";\n";
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(script));

    for (const int compressed : {0, 1}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        // The setting is changed before saving because the reopened document and the export
        // program both get it from the saved file. Each pass saves under its own name.
        m_Doc.m_CompressSwf = compressed;
        const fs::path saved = m_Folder / (compressed ? "weighed-z.zev" : "weighed.zev");
        ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1) << m_Messages.LastText();

        CZevDoc reopened;
        // The current host is replaced by the reopened document while it is loaded and measured.
        // The earlier one is put back below, before reopened is destroyed at the end of the pass.
        CDocumentHost* previous = SetDocumentHost(&reopened);
        reopened.m_Defaults.m_ObjectLibrary = 0;
        reopened.m_ComponentsLoaded = 1;
        ASSERT_EQ(reopened.OnOpenDocument(saved), 1) << m_Messages.LastText();
        Host host(reopened);
        publish::CDocumentCommands commands(host, [](const std::string&, const std::string&) { return std::string(); });
        std::map<int, int> shown;
        platform::DialogDriver driver;
        // The handler has to be registered before the command runs, since it is called while the
        // dialog is up. It reads the five numbers and then sends IDCANCEL to close the dialog, so
        // that the command can return. stoi reads the leading digits and throws if a field has
        // none.
        driver.ExpectDialog(IDD_SWF_STATISTICS, [&](platform::HWND dialog) {
            for (int id : {IDC_STAT_SOUND, IDC_STAT_JPEG, IDC_STAT_SCRIPTS, IDC_STAT_VECTORS, IDC_STAT_TOTAL})
                shown[id] = std::stoi(platform::GetWindowText(platform::GetDlgItem(dialog, id)));
            platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        commands.ShowSwfStatistics();
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        SetDocumentHost(previous);
        // This proves the handler ran; otherwise the lookups below would quietly add zeros.
        ASSERT_EQ(shown.size(), 5u);

        const fs::path swf = fs::path(saved).replace_extension(".swf");
        // The exported file comes from the separate program working on the saved document, so the
        // dialog is compared with a result it had no part in.
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", saved.string(), "--swf", "-o", swf.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string file = ReadBytes(swf);
        ASSERT_EQ(file.substr(0, 3), compressed ? "CWS" : "FWS");
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        // The tags are sized in the body as the player unpacks it.
        std::string body = file;
        if (compressed) {
            // Bytes 4 to 7 hold the unpacked length, lowest byte first, and it includes the eight
            // header bytes. The last byte is widened before its shift so that a high bit does not
            // overflow an int.
            uLongf length = static_cast<uLongf>(static_cast<unsigned char>(file[4]) |
                                                static_cast<unsigned char>(file[5]) << 8 |
                                                static_cast<unsigned char>(file[6]) << 16 |
                                                static_cast<unsigned long>(static_cast<unsigned char>(file[7])) << 24);
            body.assign(length, '\0');
            body.replace(0, 8, file.substr(0, 8));
            // uncompress takes the room available through length and returns the size written. The
            // header is already in place, so a movie of 50000 bytes leaves 49992 to unpack from
            // offset 8.
            length -= 8;
            ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&body[8]), &length,
                                 reinterpret_cast<const Bytef*>(file.data() + 8), static_cast<uLong>(file.size() - 8)),
                      Z_OK);
        }
        const TagBytes tags = BytesByKind(parsed.movie["tags"], body);
        ASSERT_GT(tags.sound, 5000);
        // Both pictures go out as JPEG data.
        ASSERT_GT(tags.jpeg, 8000);
        // Equal totals mean that the noise PNG, too, left as JPEG and no picture was stored in
        // another form.
        ASSERT_EQ(tags.image, tags.jpeg);
        ASSERT_GT(tags.scripts, 2000);
        // This is the size on disk, while tags.all is the unpacked size. They are equal in the
        // plain pass and differ in the compressed one, so the division needs both.
        const long long fileSize = static_cast<long long>(file.size());
        const publish::SwfSizeParts byTags =
            publish::DivideSwfSize(tags.sound, tags.image, tags.scripts, tags.all, fileSize);
        // Each kind within a kilobyte of its tags (the counters leave the tag
        // headers out); the parts add up to the file.
        EXPECT_NEAR(shown[IDC_STAT_SOUND], byTags.sound, 1);
        EXPECT_NEAR(shown[IDC_STAT_JPEG], byTags.jpeg, 1);
        EXPECT_NEAR(shown[IDC_STAT_SCRIPTS], byTags.scripts, 1);
        EXPECT_NEAR(shown[IDC_STAT_VECTORS], byTags.vectors, 1);
        // The sum must be exact, as these are the figures a user can add up in the dialog; only
        // the comparison with the file size has a tolerance.
        EXPECT_EQ(shown[IDC_STAT_TOTAL], shown[IDC_STAT_SOUND] + shown[IDC_STAT_JPEG] + shown[IDC_STAT_SCRIPTS] +
                                             shown[IDC_STAT_VECTORS]);
        EXPECT_NEAR(shown[IDC_STAT_TOTAL], (fileSize + 500) / 1000, 2);
    }
}
