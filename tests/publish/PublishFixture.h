// A small moving document for the publishing tests: two polygons that
// move and change between two key frames with five in-between frames (seven
// frames at 10 frames a second on a 320 x 240 stage), saved as a ".zev" file
// that the command reads.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExportFixture.h"
#include "../support/TestFolder.h"
#include "platform/Folders.h"
#include "../support/RunProgram.h"

// A file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PublishFixture : public ExportFixture {
protected:
    static constexpr int kFrames = 7;
    static constexpr int kRate = 10;
    static constexpr int kWidth = 320, kHeight = 240;

    PublishFixture() : m_Folder(OwnTestFolder(platform::TempFolder() / "publish")) {}
    ~PublishFixture() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    // Builds the movie in the fixture's document.
    void BuildMovingDocument()
    {
        m_Doc.m_MovieWidth = kWidth;
        m_Doc.m_MovieHeight = kHeight;
        m_Doc.m_FrameRate = kRate;
        m_Doc.m_BackgroundColor = 0x40C0F0;  // red F0, green C0, blue 40
        m_Doc.GetKeyFrame(0)->SetTweensRaw(kFrames - 2);
        m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
        NSidedShape* square = Definition(Main(), "square");
        NSidedShape* star = Definition(Main(), "hexagon");
        const float x0 = 304 - kWidth / 2, y0 = 203 - kHeight / 2;  // the stage's top left
        Polygon(Main(), square, 0, x0 + 60, y0 + 60, 4, 40, 0x2040C0);
        Polygon(Main(), square, 1, x0 + 260, y0 + 180, 4, 50, 0x2040C0);
        Polygon(Main(), star, 0, x0 + 250, y0 + 70, 6, 45, 0x30A030);
        Polygon(Main(), star, 1, x0 + 80, y0 + 170, 6, 30, 0x30A030);
    }

    // The document saved in the test's folder.
    std::filesystem::path SaveMovingDocument(const std::string& name = "moving.zev")
    {
        BuildMovingDocument();
        const std::filesystem::path path = m_Folder / name;
        EXPECT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        return path;
    }

    static ProgramRun Pellwick(const std::vector<std::string>& args)
    {
        return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
    }
    static ProgramRun RunShell(const std::string& script) { return RunProgram("/bin/sh", {"-c", script}); }

    std::filesystem::path m_Folder;
};
