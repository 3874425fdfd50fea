// A failure in the middle of an export stops it at once: the body writer's
// status carries the text of the cause up to the export, which writes no
// file, and the cause is told once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/SoundFiles.h"
#include "../support/TestFolder.h"
#include "ExportFixture.h"
#include "common/Notices.h"
#include "export/swf/SwfMovieExport.h"
#include "export/swf/SwfMovieWriter.h"
#include "model/action/ActionKinds.h"
#include "model/sound/SwfSound.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

class ExportFailure : public ExportFixture {
protected:
    ExportFailure() { fs::create_directories(m_Folder); }
    ~ExportFailure() override
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    // The document as saved and opened again.
    fs::path Save()
    {
        const fs::path path = m_Folder / "failing.zev";
        EXPECT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        return path;
    }

    fs::path m_Folder = OwnTestFolder(platform::TempFolder() / "export-failure");
};

TEST_F(ExportFailure, TheCauseComesBackWithTheStatusAndNoFileIsWritten)
{
    const struct {
        const char* name;
        std::function<void()> build;
        const char* cause;
    } cases[] = {
        {"a sound that is no WAV file",
         [this] {
             const fs::path wav = m_Folder / "boom.wav";
             sound_files::Write(wav, sound_files::Wav(1, 11025, 16, sound_files::Bytes(2000, 0x20)));
             auto* sound = new CWavSound(wav.string());
             Main().AddSound(sound);
             m_Doc.GetKeyFrame(0)->AddSound(sound);
             Save();
             // Readable when the document is saved, not a sound when it is exported.
             std::ofstream(wav, std::ios::binary | std::ios::trunc) << "JUNK....WAVE";
         },
         "Can't locate a RIFF"},
        {"a frame script that does not compile",
         [this] {
             m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("var x = ;"));
             Save();
         },
         "The script of key frame 1 of the main movie does not compile."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_SwfVersion = 6;
        c.build();

        CZevDoc reopened;
        SetDocumentHost(&reopened);
        reopened.m_Defaults.m_ObjectLibrary = 0;
        reopened.m_ComponentsLoaded = 1;
        ASSERT_EQ(reopened.OnOpenDocument(m_Folder / "failing.zev"), 1) << m_Messages.LastText();
        reopened.m_CompressSwf = 0;

        // The whole export: no file, the cause told once, the step named.
        {
            const fs::path out = m_Folder / "failing.swf";
            common::NoticeCollector told;
            const SwfExportResult result = ExportSwfMovie(reopened, out.string(), {});
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.problem, "the main movie could not be written");
            EXPECT_FALSE(fs::exists(out));
            ASSERT_EQ(told.Notices().size(), 1u);
            EXPECT_NE(told.Notices()[0].text.find(c.cause), std::string::npos) << told.Notices()[0].text;
        }
        {
            // The body alone (with the media writers the export installed):
            // its status names the cause, already told.
            for (int i = 0; i < reopened.GetMovie()->GetSoundCount(); ++i)
                reopened.GetMovie()->GetSound(i)->m_nExportId = -1;
            common::NoticeCollector told;
            CExportSwf& writer = reopened.GetSwfWriter();
            writer.SetDocument(&reopened.GetSwfDocument());
            writer.ClearFailure();
            ASSERT_EQ(writer.Begin(6), 1);
            CSwfMovieWriter body(reopened, writer);
            int next = 0;
            const SwfStatus status = body.WriteSwfBody(*reopened.GetMovie(), nullptr, next, 0, 0, 0, {});
            EXPECT_FALSE(status.Ok());
            EXPECT_NE(status.Text().find(c.cause), std::string::npos) << status.Text();
            EXPECT_TRUE(status.Told());
            ASSERT_EQ(told.Notices().size(), 1u);
            EXPECT_EQ(told.Notices()[0].text, status.Text());
            writer.Abort(1);
        }

        SetDocumentHost(&m_Doc);
    }
}

}  // namespace
