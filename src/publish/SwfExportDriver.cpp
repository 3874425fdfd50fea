/*
 * Runs a document's SWF export from start to finish: it takes out what a SWF cannot hold, checks
 * the timeline, tidies and warns before a final export, then calls the movie writer and shows what
 * it reported. ExportSwf wraps ExportSwfAS2, which does the checks and picks the destination and
 * the preloader. Generator templates are tidied and given their glyphs first, then take the same
 * road. Messages travel in the SwfExportResult, where problemTold keeps a caller from showing a
 * problem twice.
 */
#include "publish/SwfExportDriver.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/Notices.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "effects/Preloaders.h"
#include "export/swf/as3/As3ImportScripts.h"
#include "effects/RemovedMotionScripts.h"
#include "model/effect/HeldEffect.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/MainFrameState.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "publish/PageText.h"
#include "resource.h"
#include "ui/dialogs/SmallDialogs.h"

namespace publish {

// The tweens after a key frame are added when the next one is reached, so the last frame's tweens
// never count. Key frames with 10, 0 and 5 tweens give 1 + (10 + 1) + (0 + 1) = 13.
int MainFrameCount(const CZevMovie& movie)
{
    long long total = 1;
    const CVKeyFrame* previous = nullptr;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        if (previous) {
            total += std::max(0, previous->GetTweens()) + 1;
        }
        // Groups were skipped above without touching this, so the key frames on either side of a
        // group still pair up.
        previous = frame;
        // Counting stops past 64,000, four times the limit. The sum then fits an int and is still
        // over the limit, so the export is refused.
        if (total > kMaxSwfFrames * 4LL)
            break;
    }
    return static_cast<int>(std::min<long long>(total, kMaxSwfFrames * 4LL));
}

namespace {

bool PurgeTree(CZevMovie& movie)
{
    bool ok = true;
    // The purge stands before "&& ok" so that it runs for every movie, even after one has failed.
    movie_tree::ForEachMovie(movie, [&ok](CZevMovie& m) { ok = m.PurgeUnusedDefinitions() != 0 && ok; });
    return ok;
}

}  // namespace

bool PurgeMovieTree(CZevDoc& doc, CZevMovie& movie)
{
    bool ok = true;
    // Library clips belong to the document, so they are tidied when the main movie is purged and
    // not for any other timeline.
    if (&movie == doc.GetMovie())
        for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
            const CLibMovieClip* clip = doc.GetLibMovieClip(i);
            CZevMovie* held = clip ? clip->GetMovie() : nullptr;
            // Components and clips whose movie has a use count other than 1 are left out of this
            // pass.
            if (!held || clip->m_IsComponent || held->m_IsComponentTimeline || held->GetUseCount() != 1)
                continue;
            // ActionScript 3 reaches a clip through its exported class, and older scripts through
            // its linkage name. A class name without the export flag does not qualify.
            const bool scripted = doc.IsAS3() ? !held->m_ClassName.empty() && held->m_Exported
                                              : !held->m_Linkage.empty();
            if (scripted)
                ok = PurgeTree(*held) && ok;
        }
    return PurgeTree(movie) && ok;
}

std::string MeasuringExportPath()
{
    return (platform::TempFolder() / "~temp2.swf").string();
}

SwfExportResult ExportSwf(CZevDoc& doc, const std::string& path, int finalExport, int writeToPath,
                          const SwfExportOptions& options)
{
    // HTML5 motion scripts and scripts whose file is gone cannot go into a
    // SWF: they leave the movie, and the user is told which.
    std::vector<std::string> removed;
    // This changes the document itself, and for test exports as much as final ones. It comes
    // before the export so that the writer never meets these scripts.
    if (CZevMovie* movie = doc.GetMovie())
        effects::RemoveUnusableMotionScripts(doc, *movie, platform::LoadString(IDS_MAIN_MOVIE), removed);
    if (!removed.empty())
        CRemovedMotionScriptDlg(removed).DoModal();
    SwfExportResult result;
    {
        // The export shows nothing itself: what it told is shown once it
        // returned, before its result's messages.
        common::NoticeCollector told;
        result = ExportSwfAS2(doc, path, finalExport, writeToPath, options);
        // The collected notices have to be passed on before the result's own messages to keep the
        // order in which things happened.
        told.PassOn();
    }
    ShowSwfExportMessages(doc, result);
    // A refused timeline is reported here in full, and problemTold makes UntoldProblem return an
    // empty string. Other failures leave their problem for the caller to show.
    if (!result.ok && result.timelineFailed) {
        if (!result.problem.empty())
            platform::AfxMessageBox(platform::PathText(result.problem), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        platform::AfxMessageBox(platform::LoadString(IDS_SWF_NOT_CREATED), platform::MB_OK);
        result.problemTold = true;
    }
    // The key frames a play left out count again for the next export.
    if (CZevMovie* movie = doc.GetMovie())
        movie->ClearKeyFrameExportMarks();
    // Taking scripts out changed what the stage shows, so it is redrawn even when the export
    // failed.
    if (!removed.empty())
        GetMainFrameState().InvalidateStage();
    return result;
}

SwfExportResult SaveGeneratorTemplate(CZevDoc& doc, const std::string& path, const SwfExportOptions& options)
{
    // Only the timeline being edited is tidied, while the export below still writes the whole
    // document.
    CZevMovie& movie = doc.CurrentMovie();
    // Each tidying step stops at a damaged use count (its message shown);
    // the next still runs. The undo history stays.
    movie.TidyObjectLists();
    // A LOGFONT face name holds 32 characters with its terminating zero, which leaves 31 for the
    // name.
    constexpr std::size_t kFaceNameLimit = 31;
    for (int i = 0; i < doc.GetShapeFontCount(); ++i) {
        CShapeFont* font = doc.GetShapeFont(i);
        if (!font)
            continue;
        // One call per code gives each font 224 requests, from 32 to 255. The cast keeps the
        // byte's value even where char is signed.
        for (int code = 32; code <= 255; ++code) {
            platform::LOGFONT description;
            description.lfHeight = 51;
            description.lfWeight = font->GetWeight();
            description.lfItalic = static_cast<std::uint8_t>(font->IsItalic() ? 1 : 0);
            description.lfCharSet = 0;
            description.lfQuality = 2;
            description.lfFaceName = font->GetName().substr(0, kFaceNameLimit);
            BuildGlyphs(description, *font, std::string(1, static_cast<char>(code)), 0);
        }
    }
    // The 0 makes this a test export, so the purge and the warnings of a final export are skipped.
    return ExportSwf(doc, path, 0, 1, options);
}

SwfExportResult ExportSwfAS2(CZevDoc& doc, const std::string& path, int finalExport, int writeToPath,
                             const SwfExportOptions& options)
{
    SwfExportResult result;
    CZevMovie* movie = doc.GetMovie();
    if (!movie) {
        result.problem = "the document has no movie";
        return result;
    }
    // The limit is checked before anything is purged or reloaded, so a refused document keeps its
    // definitions. Exactly 16,000 frames still pass.
    const int frames = MainFrameCount(*movie);
    if (frames > kMaxSwfFrames) {
        result.problem = "There are more than 16,000 frames (key frames plus tweens). SWF cannot be created.";
        result.timelineFailed = true;
        return result;
    }
    if (finalExport) {
        PurgeMovieTree(doc, *movie);
        for (const std::string& told : doc.CheckGotoTargets(*movie, platform::LoadString(IDS_MAIN_MOVIE)))
            platform::AfxMessageBox(told, platform::MB_OK);
        // Local links matter for a file the user is going to keep, so an export to the measuring
        // path does not warn about them.
        if (writeToPath)
            if (const std::string notice = doc.WarnLocalHttpLinks(doc.GetExportFlashVersion()); !notice.empty())
                platform::AfxMessageBox(notice, platform::MB_OK | platform::MB_ICONINFORMATION);
    }
    // Styles and skins are reloaded before the writer starts so that the movie gets their present
    // state.
    if (doc.m_Settings.m_bReloadStylesOnExport)
        doc.LoadMediaPlayerStyles();
    if (doc.m_Settings.m_bReloadAS3SkinsOnExport && doc.IsAS3())
        doc.LoadComponentSkins();
    const std::string destination = writeToPath ? path : MeasuringExportPath();
    // The document keeps its preloader as read; the writer asks the kind.
    std::unique_ptr<CPreloaderEffect> preloader;
    // The caller's options are const, so the changes go into a copy. The template marker is
    // overwritten by the path's extension, while text descriptions the caller asked for stay on.
    SwfExportOptions withPreloader = options;
    // The destination's name decides, even when the movie goes elsewhere.
    withPreloader.templateMarker = HasExtension(path, "swt");
    // A template's texts carry their descriptions for the generator.
    withPreloader.textDescriptions = withPreloader.textDescriptions || withPreloader.templateMarker;
    // A preloader kept as read is turned into a real one for this export. The options carry a
    // plain pointer to it, so the owning variable has to outlive the call to ExportSwfMovie.
    if (const auto* held = dynamic_cast<const CHeldEffect*>(doc.m_PreloaderEffect.get()))
        preloader = effects::PreloaderFromHeld(*held);
    // Switched off (a play of part of the movie does), it is not written.
    withPreloader.preloader =
        !doc.m_HasPreloader ? nullptr : preloader ? preloader.get() : doc.m_PreloaderEffect.get();
    return ExportSwfMovie(doc, destination, withPreloader);
}

void ShowSwfExportMessages(CZevDoc& doc, const SwfExportResult& result)
{
    if (result.gifPlayerMissing && !doc.m_GifPlayerPromptShown) {
        // The flag is set on the document before the dialog opens, so later exports of the same
        // document do not ask again.
        doc.m_GifPlayerPromptShown = true;
        CInstallOrgGifDlg().DoModal();
    }
    for (const SwfExportMessage& message : result.messages)
        if (message.title.empty())
            platform::AfxMessageBox(message.text, message.flags);
        else
            platform::MessageBox(message.text, message.title, message.flags);
}

bool GifPlayerClassesInstalled()
{
    // With an error code, a path that cannot be examined answers false and does not throw.
    std::error_code error;
    return std::filesystem::is_regular_file(GifPlayerClassFile(), error);
}

}  // namespace publish
