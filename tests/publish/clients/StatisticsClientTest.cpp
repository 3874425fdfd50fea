// "SWF File Statistics" against an independent reading of the file: the
// kinds of the tags by swf-parser, their sizes from the tag headers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "PublishFixture.h"
#include "../../support/SoundFiles.h"
#include "RuffleHarness.h"
#include "document/LibraryItems.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfStatistics.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

class StatisticsClient : public PublishFixture {};

TEST_F(StatisticsClient, ThePartsAreTheFilesTagsByKind)
{
    ASSERT_EQ(clients::MissingParser(), "");
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    m_Doc.m_CompressSwf = 0;
    const fs::path wav = m_Folder / "tone.wav";
    sound_files::Bytes samples;
    for (int i = 0; i < 44100; ++i)
        samples.push_back(static_cast<std::uint8_t>((i * 37) & 0xFF));
    sound_files::Write(wav, sound_files::Wav(1, 22050, 16, samples));
    auto* frameSound = new CWavSound(wav.string());
    Main().AddSound(frameSound);
    m_Doc.GetKeyFrame(1)->AddSound(frameSound);
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 120, 90, false));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF);
    const fs::path png = m_Folder / "noise.png";
    ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
    auto* bitmap = new CDavBitmap(png.string());
    bitmap->m_strLinkage = "noise";
    auto* entry = new CLibBitmap(bitmap);
    entry->OwnItem();
    ASSERT_EQ(m_Doc.AddLibBitmap(entry), 1);
    std::string script;
    for (int i = 0; i < 150; ++i)
        script += "var v" + std::to_string(i) + " = \"a script line that weighs " + std::to_string(i) + "\";\n";
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(script));

    const fs::path swf = m_Folder / "weighed.swf";
    const SwfExportResult exported = publish::ExportSwf(m_Doc, swf.string(), 1, 1);
    ASSERT_TRUE(exported.ok) << exported.problem << m_Messages.LastText();
    std::stringstream read;
    read << std::ifstream(swf, std::ios::binary).rdbuf();
    const std::string bytes = read.str();
    ASSERT_EQ(bytes.substr(0, 3), "FWS");

    // Tag sizes in file order, headers included.
    auto u8 = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(i))); };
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
    ASSERT_GT(sound, 5000);
    ASSERT_GT(image, 10000);
    ASSERT_GT(scripts, 2000);
    const long long fileSize = static_cast<long long>(bytes.size());
    const publish::SwfSizeParts byTags = publish::DivideSwfSize(sound, image, scripts, fileSize, fileSize);
    const publish::SwfSizeParts shown = publish::DivideSwfSize(
        exported.soundBytes, exported.imageBytes, exported.scriptBytes, exported.uncompressedLength, fileSize);
    // Each kind within a kilobyte of its tags (the counters leave some tag
    // headers out); the parts add up to the file.
    EXPECT_NEAR(shown.sound, byTags.sound, 1);
    EXPECT_NEAR(shown.jpeg, byTags.jpeg, 1);
    EXPECT_NEAR(shown.scripts, byTags.scripts, 1);
    EXPECT_NEAR(shown.vectors, byTags.vectors, 1);
    EXPECT_NEAR(shown.total, (fileSize + 500) / 1000, 2);
    EXPECT_EQ(exported.uncompressedLength, fileSize);
}
