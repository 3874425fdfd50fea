/*
 * Writes a one-sound SWF movie and a small test page into the play folder, then hands the page to
 * OpenWrittenPage. The document lends its SWF writer, its page settings and its play folder, and
 * its player version is swapped for the length of the call. Failures come back in the PlayResult,
 * and the callback installed for the Play buttons turns them into a message box.
 */
#include "publish/SoundPlay.h"

#include <filesystem>

#include "document/ZevDoc.h"
#include "model/sound/SoundPreview.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "publish/EmbedCode.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

// The oldest player that plays an MP3 sound; the page names it too.
constexpr int kSoundPlayerVersion = 5;
// The movie's frame and the page's markup both take this size, so change it here for both.
constexpr int kWidth = 200, kHeight = 100;
constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

PlayResult PlaySoundInBrowser(CZevDoc& doc, CSwfSound& sound, bool open)
{
    PlayResult result;
    if (sound.m_bMissing || !sound.IsMP3())
        return result;
    if (!TakePlayPaths(doc, result))
        return result;

    // The document reads as a player 5 movie while the sound is written.
    struct VersionAside {
        // The destructor puts the user's version back on every return below, early failures and
        // the opening of the page included. The old value must be captured before the assignment
        // that follows.
        CZevDoc& doc;
        int kept;
        ~VersionAside() { doc.m_SwfVersion = kept; }
    } aside{doc, doc.m_SwfVersion};
    doc.m_SwfVersion = kSoundPlayerVersion;

    CExportSwf& writer = doc.GetSwfWriter();
    writer.SetDocument(&doc.GetSwfDocument());
    // The writer belongs to the document and is used again, so an earlier failure is cleared
    // before Begin.
    writer.ClearFailure();
    if (!writer.Begin(kSoundPlayerVersion)) {
        writer.Abort(1);
        result.problem = "the SWF writer could not start";
        return result;
    }
    // The SWF format fixes this order: size, rate and frame count belong to the header, and the
    // tags follow.
    writer.WriteFrameSize(kWidth, kHeight);
    writer.WriteFrameRate(16);
    writer.WriteFrameCount(1);
    writer.WriteSetBackgroundColor(kWhite);
    writer.WriteSceneAndFrameLabelData();
    // 0 for a sound that cannot be read, which the writer has told.
    if (!writer.WriteDefineSoundMp3(doc.ResolvePath(sound.GetFileName()), 1)) {
        writer.Abort(1);
        return result;
    }
    writer.WriteStartSound(1, 1);
    writer.WriteShowFrame();
    writer.WriteEndTag();
    if (!writer.Finish(result.moviePath)) {
        writer.Abort(1);
        result.problem = "Could not write " + result.moviePath;
        return result;
    }

    TestPageOptions page;
    page.body = TestBody::Plain;
    page.rule = 'D';
    page.version = kSoundPlayerVersion;
    const std::string text = BuildTestPage(page, PageSettingsOf(doc), kWidth, kHeight, kWhite);
    platform::ReplacingFile file;
    if (!file.Open(result.pagePath) || !file.Write(text) || !file.Commit()) {
        result.problem = file.Problem() + "\nCould not create the file";
        return result;
    }
    return OpenWrittenPage(std::move(result), open);
}

void InstallSoundBrowserPlayer()
{
    SetSoundBrowserPlayer([](CDocumentHost& host, CSwfSound& sound) {
        auto* doc = dynamic_cast<CZevDoc*>(&host);
        if (!doc)
            return;
        const PlayResult played = PlaySoundInBrowser(*doc, sound, true);
        // A failure with no problem text stays silent, as for a missing sound or one the writer
        // has already reported.
        if (!played.ok && !played.problem.empty())
            platform::AfxMessageBox(played.problem, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    });
}

}  // namespace publish
