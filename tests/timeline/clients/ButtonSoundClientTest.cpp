// A button's over and down sounds chosen in its actions and sounds dialog,
// saved, opened again and exported: swf-parser reads them from the button's
// sound tag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "actions/ActionDocument.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/ButtonEvents.h"
#include "timeline/FrameSoundPage.h"
#include "support/ClientMissing.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

void Put(std::string& out, uint32_t value, int bytes)
{
    // The low byte goes first, as RIFF files store numbers: 44100, or AC44 in hex, becomes 44 AC
    // 00 00 in four bytes. Bits above the given byte count are dropped.
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A PCM wave file of `seconds` of silence, 22,050 Hz mono 16-bit.
std::string Wave(double seconds)
{
    // Two bytes for each sample: half a second takes 22050 bytes and three quarters take 33075.
    const auto data = static_cast<uint32_t>(22050 * 2 * seconds);
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk with its
    // header and 8 for the data header make 36, plus the samples.
    Put(out, 36 + data, 4);
    out += "WAVEfmt ";
    // A format body of 16 bytes: PCM, one channel, samples per second, bytes per second, bytes per
    // sample frame, bits per sample.
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, 22050, 4);
    Put(out, 44100, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, data, 4);
    return out + std::string(data, '\0');
}

void Notify(HWND dialog, int id, unsigned code)
{
    // Sends what a control sends to its parent: the id in the low word, the notification code in
    // the high word and the control's handle as LPARAM.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void TypeLoops(HWND page, const char* loops)
{
    SetWindowText(GetDlgItem(page, IDC_SOUND_LOOPS), loops);
    // The page is told of the edit explicitly, as it would be after typing.
    Notify(page, IDC_SOUND_LOOPS, EN_CHANGE);
}

// A new document with no library, as the dialogs see it.
bool Fresh(CZevDoc& doc)
{
    // The host keeps pointing at this document, so a caller must clear or replace it before the
    // document is destroyed.
    SetDocumentHost(&doc);
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    doc.m_CompressSwf = 0;
    return true;
}

TEST(ButtonSoundClient, TheSoundsChosenInTheDialogsReachTheButtonsSoundTag)
{
    if (const std::string missing = clients::MissingParser(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);
    CScopedMainFrameState main;
    ScopedMessageRecorder messages;
    const fs::path folder = clients::ClientOutput("timeline", "button-sound");
    fs::create_directories(folder);
    const std::string over = (folder / "over.wav").string(), down = (folder / "down.wav").string();
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the dialog picks them.
    std::ofstream(over, std::ios::binary) << Wave(0.5);
    std::ofstream(down, std::ios::binary) << Wave(0.75);
    const fs::path saved = folder / "button-sound.zev";
    {
        // The first document ends with this block; whatever the second one exports can have come
        // just through the saved file.
        CZevDoc doc;
        Fresh(doc);
        ASSERT_EQ(doc.OnNewDocument(), 1) << messages.LastText();
        CShapeButton* button = action_document::AddButton(doc, "b", 100, 100);
        FrameEventsContext context;
        context.doc = &doc;
        context.button = button;
        DialogDriver driver;
        driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
            auto* events = static_cast<CButtonEvents*>(ui::CWnd::FromHandlePermanent(dialog));
            CButtonSoundPage* overPage = events->GetOverSoundPage();
            CButtonSoundPage* downPage = events->GetDownSoundPage();
            // A failed ASSERT in here leaves this callback, not the whole test.
            ASSERT_TRUE(overPage && downPage);
            ASSERT_TRUE(overPage->SelectSound(over));
            TypeLoops(overPage->m_hWnd, "3");
            ASSERT_TRUE(downPage->SelectSound(down));
            TypeLoops(downPage->m_hWnd, "0");
            // Escape keeps them as the close box does.
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        CButtonEvents events(context);
        events.DoModal();
        EXPECT_TRUE(events.Changed());
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        ASSERT_EQ(doc.OnSaveDocument(saved.string()), 1) << messages.LastText();
        SetDocumentHost(nullptr);
    }
    CZevDoc reopened;
    Fresh(reopened);
    ASSERT_EQ(reopened.OnOpenDocument(saved.string()), 1) << messages.LastText();
    const fs::path swf = folder / "button-sound.swf";
    const SwfExportResult result = ExportSwfMovie(reopened, swf.string(), {});
    ASSERT_TRUE(result.ok) << result.problem << " " << messages.LastText();

    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::map<int, int> soundBytes;  // id -> sample count, to tell the three apart
    // Points into parsed.movie, which is const and outlives each use of the pointer.
    const nlohmann::json* tag = nullptr;
    for (const auto& t : parsed.movie["tags"]) {
        if (t["type"] == "DefineSound")
            soundBytes[t["id"].get<int>()] = t["sampleCount"].get<int>();
        if (t["type"] == "DefineButtonSound")
            tag = &t;
    }
    ASSERT_NE(tag, nullptr) << parsed.movie.dump();
    const auto entry = [&](const char* name, int& samples, int& loops) {
        // The key must be checked before it is read, since indexing a const JSON object needs it
        // to exist. On failure the caller's samples and loops keep their former values.
        ASSERT_TRUE(tag->contains(name)) << tag->dump();
        // Sounds are recognised by length, so the ids the export gives them don't matter. An id
        // without a DefineSound yields 0 samples and fails the comparison.
        samples = soundBytes[(*tag)[name]["soundId"].get<int>()];
        const auto& info = (*tag)[name]["soundInfo"];
        loops = info.contains("loopCount") ? info["loopCount"].get<int>() : 0;
    };
    int samples = 0, loops = 0;
    EXPECT_FALSE(tag->contains("overUpToIdle")) << "no up sound: " << tag->dump();
    EXPECT_FALSE(tag->contains("overDownToOverUp")) << tag->dump();
    entry("idleToOverUp", samples, loops);  // the over sound
    EXPECT_EQ(samples, 11025);
    EXPECT_EQ(loops, 3);
    entry("overUpToOverDown", samples, loops);  // the down sound
    // 33075 bytes at two bytes a sample are 16537 whole samples. The two lengths differ, so
    // swapped sounds would be noticed.
    EXPECT_EQ(samples, 16537);
    EXPECT_EQ(loops, 0);
    SetDocumentHost(nullptr);
}

}  // namespace
