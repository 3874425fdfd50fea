#include "export/swf/SwfMovieExport.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "document/ZevDoc.h"
#include "export/swf/BitmapTags.h"
#include "export/swf/FontTags.h"
#include "export/swf/LibraryMedia.h"
#include "export/swf/MediaPlayerExports.h"
#include "export/swf/SlideShowMedia.h"
#include "export/swf/SwfExportSession.h"
#include "export/swf/SwfMovieWriter.h"
#include "export/swf/SwfScriptActions.h"
#include "model/effect/Effect.h"
#include "export/swf/as3/As3DocumentClasses.h"
#include "export/swf/as3/As3EffectMovies.h"
#include "export/swf/as3/As3ImportScripts.h"
#include "export/swf/as3/As3MotionScripts.h"
#include "export/swf/as3/As3MovieTags.h"
#include "format/swf/ExportSwf.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/action/Action.h"
#include "model/font/ShapeFont.h"
#include "model/movie/MovieTree.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "ExportStrings.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"

namespace {

constexpr int kTagExportAssets = 56;
constexpr int kTagTemplateMarker = 51;

// Before an export: no timeline is written, no media has an id.
void ResetExportMarks(CZevDoc& doc)
{
    ForEachExportMovie(doc, [](CZevMovie& m) {
        m.m_ExportVisited = 0;
        for (int i = 0; i < m.GetSoundCount(); ++i)
            if (CSwfSound* s = m.GetSound(i))
                s->m_nExportId = -1;
        for (int i = 0; i < m.GetShapeBitmapCount(); ++i)
            if (CShapeBitmap* b = m.GetShapeBitmap(i))
                b->m_ExportId = -1;
        for (int i = 0; i < m.GetShapeFontCount(); ++i)
            if (CShapeFont* f = m.GetShapeFont(i))
                f->SetExportId(-1);
    });
    ResetLibraryMediaIds(doc);
}

// The player version the script actions of the export need (7 or 6), 0
// when any will do.
int ScriptActionsNeedVersion(CZevDoc& doc)
{
    // The component library's clips are written only for a movie that uses
    // components; their scripts need nothing of a movie without any.
    std::set<const CZevMovie*> unwritten;
    if (!MovieUsesComponents(doc))
        for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
            if (CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && clip->m_IsComponent && clip->GetMovie())
                movie_tree::ForEachMovie(*clip->GetMovie(), [&](CZevMovie& m) { unwritten.insert(&m); });
    int needed = 0;
    const std::string folder = CZevDocSwfLink(doc).GetDocumentFolder();
    ForEachExportMovie(doc, [&](CZevMovie& m) {
        if (unwritten.count(&m))
            return;
        for (int k = 0; k < m.GetKeyFrameCount() && needed < 7; ++k)
            if (const CVKeyFrame* frame = m.GetKeyFrame(k))
                for (int a = 0; a < frame->GetActionCount(); ++a)
                    if (const CAction* action = frame->GetActionAt(a))
                        needed = std::max(needed, CSwfActionWriter::NeededPlayerVersion(*action, false, false, folder));
        for (int i = 0; i < m.GetShapeParentCount() && needed < 7; ++i)
            if (const CShapeParent* p = m.GetShapeParent(i))
                for (int a = 0; a < p->GetActionCount(); ++a)
                    if (const CAction* action = p->GetActionAt(a))
                        needed = std::max(needed, CSwfActionWriter::NeededPlayerVersion(
                                                      *action, CSwfActionWriter::IsButtonScript(*action),
                                                      CSwfActionWriter::IsClipScript(*action), folder));
    });
    return needed;
}

// The document's merged media go through the export's tag writers.
void InstallMediaWriters(CZevDoc& doc)
{
    if (!doc.m_MediaWriters.font)
        doc.m_MediaWriters.font = [](CExportSwf& w, CShapeFont& font, int id) {
            WriteFontTags(w, font, id);
            return WriterStatus(w);
        };
    if (!doc.m_MediaWriters.sound)
        doc.m_MediaWriters.sound = [&doc](CExportSwf& w, CSwfSound& sound, const std::string& path, int id) {
            // Ogg sounds have no SWF form.
            if (sound.IsMP3())
                w.WriteDefineSoundMp3(path, id);
            else if (dynamic_cast<CWavSound*>(&sound))
                w.WriteDefineSoundWav(path, id, doc.m_WavBits);
            return WriterStatus(w);
        };
    if (!doc.m_MediaWriters.bitmap)
        doc.m_MediaWriters.bitmap = [&doc](CExportSwf& w, CShapeBitmap& bitmap, int id) {
            // The open reads no pixels: a bitmap is read here as the stage
            // reads it to draw. One that cannot be read is marked failed, and
            // its shapes fill solid rather than with an undefined bitmap.
            bitmap.ReadOnFirstUse(doc);
            // A picture that is there but cannot be read would be missing
            // from the movie: the export fails with its reason.
            if (!bitmap.m_ReadProblem.empty())
                return SwfStatus::Failure(bitmap.m_ReadProblem);
            // The record's own planes go to the tag writers: a large
            // picture is not copied once more.
            const std::vector<COLORREF>* pixels = bitmap.GetPixels();
            const std::vector<std::uint8_t>* mapped = bitmap.GetEncodedData();
            const int width = bitmap.GetWidth(), height = bitmap.GetHeight();
            if (width <= 0 || height <= 0 || (!pixels && !mapped)) {
                bitmap.m_LoadFailed = 1;
                return SwfStatus{};  // the id stays taken, no tag
            }
            static const std::vector<std::uint8_t> kNoAlpha;
            const std::vector<std::uint8_t>& alpha = bitmap.GetAlphaPlane() ? *bitmap.GetAlphaPlane() : kNoAlpha;
            const int quality = std::clamp(static_cast<int>(doc.m_JpegQuality), 1, 100);
            if (bitmap.HasLosslessData())
                w.WriteDefineBitsLossless(id, MakeSwfBitmap(bitmap, false));
            else if (!bitmap.HasAlpha())
                w.WriteDefineBitsJpeg2(id, width, height, *pixels, quality);
            else if (doc.m_AdvancedQualityFlag)
                w.WriteDefineBitsJPEG3(id, width, height, *pixels, quality, alpha);
            else
                w.WriteDefineBitsLossless2(id, width, height, *pixels, alpha);
            return WriterStatus(w);
        };
}

// The merged copies of an export are released on every way out.
class MergedResourcesScope {
public:
    explicit MergedResourcesScope(CZevDoc& doc) : m_Doc(doc) {}
    ~MergedResourcesScope()
    {
        m_Doc.ResetExportResourceRefs();
        m_Doc.ClearExportResources();
    }
    MergedResourcesScope(const MergedResourcesScope&) = delete;
    MergedResourcesScope& operator=(const MergedResourcesScope&) = delete;

private:
    CZevDoc& m_Doc;
};

}  // namespace

std::string SkinExportName(const std::string& styleName, const std::string& file)
{
    std::string name;
    for (char c : styleName)
        if (c != ' ')
            name += c;
    std::string title = file;
    if (size_t slash = title.find_last_of("\\/"); slash != std::string::npos)
        title.erase(0, slash + 1);
    if (size_t dot = title.find_last_of('.'); dot != std::string::npos)
        title.erase(dot);
    return name + "_" + title;
}

void WriteExportAssets(CExportSwf& writer, CZevDoc& doc, const std::vector<SwfSkinStyle>& styles)
{
    std::vector<std::pair<int, std::string>> entries;
    const bool components = MovieUsesComponents(doc);
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
        CLibMovieClip* clip = doc.GetLibMovieClip(i);
        CZevMovie* movie = clip && (components || !clip->m_IsComponent) ? clip->GetMovie() : nullptr;
        std::string name;
        if (movie)
            movie->GetLinkageOrClassName(name, doc);
        if (movie && !name.empty() && (!doc.IsAS3() || movie->m_Exported) && movie->GetSwfCharacterId() != 0)
            entries.emplace_back(movie->GetSwfCharacterId(), name);
    }
    for (int i = 0; i < doc.GetLibSoundCount(); ++i) {
        CLibSound* entry = doc.GetLibSound(i);
        auto* sound = entry ? dynamic_cast<CSwfSound*>(entry->GetItem()) : nullptr;
        // Media whose file could not be read has no definition to name.
        if (sound && sound->IsExportedForScript(doc) && sound->m_nExportId > 0 && !sound->m_bMissing)
            entries.emplace_back(sound->m_nExportId, sound->GetExportName(doc));
    }
    for (int i = 0; i < doc.GetLibBitmapCount(); ++i) {
        CLibBitmap* entry = doc.GetLibBitmap(i);
        auto* bitmap = entry ? dynamic_cast<CShapeBitmap*>(entry->GetItem()) : nullptr;
        if (bitmap && bitmap->IsExportedForScript(doc) && bitmap->m_ExportId > 0 && !bitmap->m_LoadFailed)
            entries.emplace_back(bitmap->m_ExportId, bitmap->GetExportName(doc));
    }
    if (doc.m_TransitionsClipId != -1)
        entries.emplace_back(doc.m_TransitionsClipId, "VC8_Transitions");
    if (!doc.IsAS3())
        AppendSlideAssetEntries(doc, entries);
    // Skin ids start above every character id an export gives.
    int skinId = kFirstSkinId;
    for (const SwfSkinStyle& style : styles)
        if (style.used)
            for (const std::string& file : style.files)
                entries.emplace_back(skinId++, SkinExportName(style.name, file));
    if (doc.m_VideoHolderId > 0)
        entries.emplace_back(doc.m_VideoHolderId, "VC8_VideoHolder");
    WriteExportAssetsTag(writer, entries);
}

void WriteExportAssetsTag(CExportSwf& writer, const std::vector<std::pair<int, std::string>>& entries)
{
    if (entries.empty())
        return;
    writer.BeginTag(kTagExportAssets);
    writer.WriteUI16(static_cast<int>(entries.size()));
    for (const auto& [id, name] : entries) {
        writer.WriteUI16(id & 0xFFFF);
        writer.WriteString(name, 1);
    }
    writer.EndTag(0);
}

// A movie-file preloader that names its movie; one without a file shows
// nothing.
void InstallVersionProbes(CZevDoc& doc)
{
    if (!doc.m_ActionVersionProbe)
        doc.m_ActionVersionProbe = ScriptActionsNeedVersion;
}

static bool HasPreloaderFile(const CEffect& preloader)
{
    ZevFilePreloaderValues values;
    preloader.GetZevFilePreloaderValues(values);
    return preloader.IsZevFilePreloader() && !values.fileName.empty();
}

// The built-in class folder as the class search stores folders.
static std::string BuiltInClassPath()
{
    std::string path = platform::StoredFolderOf(std::filesystem::path(BuiltInClassFolder()));
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

SwfExportResult ExportSwfMovie(CZevDoc& doc, const std::string& destination, const SwfExportOptions& options)
{
    SwfExportResult result;
    CZevMovie* main = doc.GetMovie();
    if (!main) {
        result.problem = "the document has no movie";
        return result;
    }
    CSwfExportSession session(doc);
    InstallVersionProbes(doc);
    result.version = session.DecideVersion();
    result.reason = session.reason;
    // Player 9 and later play ActionScript 3 movies only.
    const bool as3 = result.version > 8;
    CZevMovie* tested = options.testedClip == main ? nullptr : options.testedClip;
    // A skin preview shows its component alone, over two frames.
    const CShapeParent* previewed = as3 && !tested ? options.previewedComponent : nullptr;
    // The frame rectangle holds signed twips of at most 31 bits.
    constexpr unsigned kMaxStagePixels = 0x3FFFFFFF / 20;
    if (doc.m_MovieWidth > kMaxStagePixels || doc.m_MovieHeight > kMaxStagePixels) {
        result.problem = "the stage size " + std::to_string(doc.m_MovieWidth) + " x " +
                         std::to_string(doc.m_MovieHeight) + " is too large for a SWF movie";
        return result;
    }
    session.Target(result.version);
    // Instances the player makes from classes cannot carry blanks; the
    // scripts name them without.
    const std::vector<std::string> renamed = as3 ? RenameAs3Instances(tested ? *tested : *main)
                                                 : std::vector<std::string>();
    // Objects with a letter-by-letter effect play in movies of their own,
    // written before this one begins.
    int carriedCount = 0;
    std::vector<As3CarriedSwf> effectMovies;
    if (as3 && !tested)
        effectMovies = ExportCharacterEffectSwfs(doc, *main, carriedCount, result.notices);
    // Asked before the clips stand in for the objects, which carry the
    // motion scripts while they do.
    const bool motionScriptEndFrames = CSwfMovieWriter::NeedsMotionScriptFrames(*main);
    // Objects with motion scripts go out as the clips their code runs on.
    std::optional<CAs3MotionScriptClips> motionScripts;
    motionScripts.emplace(doc, as3, &effectMovies);
    if (const SwfStatus& swapped = motionScripts->Status(); !swapped) {
        result.problem = swapped.Text();
        return result;
    }
    ResetExportMarks(doc);
    // Fonts, sounds and bitmaps shared between timelines are defined once.
    // The links go when the export ends, while every resource still lives.
    doc.MergeExportResources();
    MergedResourcesScope merged(doc);
    InstallMediaWriters(doc);
    // The classes compile before anything is written: a script that does
    // not compile leaves the destination as it was.
    // A player 9 preloader: two frame scripts read for the kind, before the
    // movie's frames.
    As3PreloaderFrames as3Preloader;
    const bool as3Preloaded = as3 && !tested && !previewed && options.preloader && options.preloader->IsPreloader();
    if (as3Preloaded)
        As3PreloaderScripts(*options.preloader, options.simulateDownload, as3Preloader);
    As3DocumentProgram program;
    // The program's own classes, which the generated instance classes
    // extend, are found when the caller named no folder for them.
    CClassPathSearch classSearch = options.classSearch;
    if (classSearch.m_BuiltInClassPath.empty())
        classSearch.m_BuiltInClassPath = BuiltInClassPath();
    if (as3 && !BuildAs3Program(doc, result.version, program, result.problem, as3Preloaded ? &as3Preloader : nullptr,
                                 &classSearch, tested, options.absoluteMediaPaths, effectMovies,
                                 motionScriptEndFrames && !tested, previewed))
        return result;
    for (const std::string& notice : program.notices)
        result.notices.push_back(notice);
    if (program.gifPlayerMissing) {
        result.notices.push_back("animated GIF clips show nothing: the GIF player classes are not installed (" +
                                 GifPlayerClassFile() + " is missing)");
        result.gifPlayerMissing = true;
    }

    CExportSwf& writer = session.Writer();
    CSwfMovieWriter body(doc, writer);
    body.m_TracePrelude = options.tracePrelude;
    body.m_As3 = as3;
    body.m_MotionScriptEndFrames = motionScriptEndFrames;
    body.m_Progress = options.progress;
    // The stage's top left, as the stage view draws it.
    const IntPoint stage = StageTopLeftOf(doc.m_MovieWidth, doc.m_MovieHeight);
    body.m_OriginX = stage.x * 20;
    body.m_OriginY = stage.y * 20;

    // The writer's own notes come first: it met them while writing.
    auto tell = [&] {
        for (const std::string& text : body.m_Told)
            result.messages.push_back({{}, text, platform::MB_OK});
        result.messages.insert(result.messages.end(), session.messages.begin(), session.messages.end());
    };
    // A failure whose text has gone to the user already (the writer tells
    // its own) names the step that failed; any other names its cause.
    auto fail = [&](const std::string& step, const SwfStatus& cause = {}) {
        writer.Abort(1);
        result.ok = false;
        result.problem = cause.Told() || cause.Text().empty() ? step : cause.Text();
        result.skipped = body.m_Skipped;
        tell();
        return result;
    };
    auto failTimeline = [&](const std::string& step, const SwfStatus& cause = {}) {
        result.timelineFailed = true;
        return fail(step, cause);
    };
    // The player refuses a movie of more frames, a preloader's among them.
    constexpr int kMaxMovieFrames = 16000;
    if (as3 && body.SwfFrameCount(tested ? *tested : *main) + (as3Preloaded ? 2 : 0) > kMaxMovieFrames) {
        result.problem = "There are more than 16,000 frames (key frames plus tweens). SWF cannot be created.";
        return result;
    }
    // The older preloader kinds are drawn by this output; the others need
    // player 9 frame scripts.
    const CEffect* preloader =
        as3 || tested || !options.preloader ||
                !(options.preloader->IsTolvanePreloader() || options.preloader->IsTextPreloader() ||
                  HasPreloaderFile(*options.preloader))
            ? nullptr
            : options.preloader;
    int preloaderFrames = preloader || as3Preloaded ? 2 : 0;
    if (!writer.Begin(result.version))
        return fail("the SWF writer could not start");
    writer.WriteFrameSize(static_cast<int>(doc.m_MovieWidth),
                          std::max(static_cast<int>(doc.m_MovieHeight), options.minFrameHeight));
    writer.WriteFrameRate(static_cast<int>(std::min<uint32_t>(doc.m_FrameRate, INT_MAX)));
    writer.WriteFrameCount(tested ? 1 : previewed ? 2 : body.SwfFrameCount(*main) + preloaderFrames);
    if (result.version >= 8)
        writer.WriteFileAttributesAndMetadata(doc.GetFileAttributeFlags(), doc.m_MetadataTitle,
                                              doc.m_MetadataDescription, as3);
    writer.WriteSetBackgroundColor(doc.GetBackgroundColor());
    if (doc.m_ScriptRecursionLimit > 0 || doc.m_ScriptTimeLimit > 0) {
        writer.BeginTag(kSwfTagScriptLimits);
        writer.WriteUI16(std::clamp(doc.m_ScriptRecursionLimit, 0, 0xFFFF));
        writer.WriteUI16(std::clamp(doc.m_ScriptTimeLimit, 0, 0xFFFF));
        writer.EndTag(0);
    }
    if (options.templateMarker) {
        // A generator template's marker: tag 51 holding a UI16 0.
        writer.BeginTag(kTagTemplateMarker);
        writer.WriteUI16(0);
        writer.EndTag(0);
    }
    // ActionScript 3 goes to a frame of a scene by the scene's name, and a
    // script reads the name of the one scene of a movie from here too.
    if (as3 && !tested && !previewed)
        writer.WriteSceneAndFrameLabelData();

    int& nextId = session.nextId;
    if (preloader) {
        std::string simulation;
        AppendDownloadSimulation(simulation, options.simulateDownload, doc.m_CompressSwf && result.version >= 6);
        CSwfActionWriter scripts(writer, writer.m_Version, body.m_Skipped);
        SwfStatus written;
        if (preloader->IsTextPreloader()) {
            TextPreloaderValues values;
            preloader->GetTextPreloaderValues(values);
            written = WriteTextPreloader(writer, scripts, doc, values, simulation, static_cast<int>(doc.m_MovieWidth),
                                         static_cast<int>(doc.m_MovieHeight), nextId);
        } else if (preloader->IsZevFilePreloader()) {
            ZevFilePreloaderValues values;
            preloader->GetZevFilePreloaderValues(values);
            if (SwfStatus done =
                    WriteFilePreloader(writer, scripts, doc, values, simulation, nextId, preloaderFrames, body.m_Told);
                !done)
                return done.Text() == kNotZevPreloader ? fail(done.Text()) : failTimeline(done.Text());
        } else {
            written = WriteScriptPreloader(writer, scripts, *preloader, simulation);
        }
        if (!written)
            return fail("the preloader could not be written", written);
        body.m_LeadInFrames = preloaderFrames;
    }
    // The preloader's frames count against the player's limit too.
    if (!as3 && !tested && body.SwfFrameCount(*main) + preloaderFrames > kMaxMovieFrames) {
        return failTimeline("There are more than 16,000 frames (key frames plus tweens). SWF cannot be created.");
    }

    doc.ClearExportCounters();
    // Set for the main body only; the session puts it back.
    doc.m_SpriteDefsPending = 0;
    if (as3) {
        if (SwfStatus done = WriteAs3DocumentTags(writer, body, doc, program, nextId, as3Preloaded ? preloaderFrames : 0,
                                                  options.textDescriptions ? 1 : 0);
            !done)
            return fail("the classes and clips could not be written", done);
    } else if (tested) {
        SwfStatus done = body.ExportAllSprites(*tested, nextId, 0, 0, 0);
        if (done)
            done = WriteTestedClip(body, doc, *tested, nextId);
        if (done)
            done = WriterStatus(writer);
        if (!done)
            return fail("the movie clip could not be written", done);
    } else {
        // Clips may wait for their first frame only when media are placed as
        // used and no script can attach anything by name from frame 1.
        doc.m_SpriteDefsPending = !doc.m_LoadFirst && !ExportsLibraryByName(doc) ? 1 : 0;
        if (SwfStatus done = body.ExportAllSprites(*main, nextId, 0, 0, options.textDescriptions ? 1 : 0); !done)
            return fail("a movie clip could not be written", done);
        if (SwfStatus done = WriteLibraryMedia(body, doc, nextId); !done)
            return failTimeline("a library sound or bitmap could not be written", done);
        if (SwfStatus done = WriteSlideShowMedia(writer, doc, nextId, body.m_Told); !done)
            return failTimeline("the slide shows' pictures could not be written", done);
        // The names must be known before the main timeline's first frame runs.
        if (options.mediaPlayerPreview) {
            doc.m_VideoHolderId = 0;
            SwfStatus written = WriteMediaPlayerPreviewMedia(body, writer, doc, nextId);
            if (written) {
                WriteMediaPlayerExports(writer, doc);
                written = WriterStatus(writer);
            }
            // No other export has the holder.
            doc.m_VideoHolderId = 0;
            if (!written)
                return fail("the media player's skins could not be written", written);
        } else {
            // The players' skin images, under ids above every other.
            MarkUsedMediaPlayerStyles(doc, *main);
            if (SwfStatus written = WriteMediaPlayerSkins(writer, doc); !written)
                return fail("the media player's skins could not be written", written);
            // The version 8 components include the clip a media player
            // shows its videos in; a placed version 8 player needs it
            // whether or not they were included by name.
            doc.m_VideoHolderId = 0;
            if (doc.m_IncludeComponents8 || doc.ScanAS2MediaPlayers(main))
                if (SwfStatus written = WriteVideoHolderClip(body, doc, nextId); !written) {
                    doc.m_VideoHolderId = 0;
                    return failTimeline("the media player's video clip could not be written", written);
                }
            WriteExportAssets(writer, doc, UsedSkinStyles(doc));
            doc.m_VideoHolderId = 0;
        }
    }
    if (tested) {
        std::string name = "test";
        writer.WritePlaceObject2(tested->GetSwfCharacterId(), 1, name, nullptr,
                                 SwfMatrix::Translation(static_cast<int32_t>(doc.m_MovieWidth * 10),
                                                        static_cast<int32_t>(doc.m_MovieHeight * 10)),
                                 0);
        writer.WriteShowFrame();
        body.m_MainShowFrames = 1;
        if (SwfStatus done = WriterStatus(writer); !done)
            return fail("the movie clip could not be placed", done);
    } else if (const auto placeholder = previewed ? body.m_PlaceholderIds.find(previewed) : body.m_PlaceholderIds.end();
               placeholder != body.m_PlaceholderIds.end()) {
        // A component the stage does not show goes out with the stage below.
        std::string name;
        previewed->GetName(name);
        std::erase(name, ' ');
        writer.WritePlaceObject2(placeholder->second, 1, name, nullptr, SwfMatrix::Translation(200, 200), 0);
        writer.WriteShowFrame();
        writer.WriteShowFrame();
        body.m_MainShowFrames = 2;
        if (SwfStatus done = WriterStatus(writer); !done)
            return fail("the component could not be placed", done);
    } else if (SwfStatus done =
                   body.WriteSwfBody(*main, nullptr, nextId, 0, 0, options.textDescriptions ? 1 : 0, SwfBodyPass{});
               !done) {
        return failTimeline("the main movie could not be written", done);
    }
    // A movie of one key frame would stop on it before the preloader's
    // jump target exists.
    if ((preloader || as3Preloaded) && main->GetKeyFrameCount() == 1) {
        writer.WriteShowFrame();
        writer.WriteShowFrame();
        preloaderFrames += 2;
    }
    writer.WriteEndTag();
    writer.PatchFrameCount(body.m_MainShowFrames + preloaderFrames);
    result.frameCount = body.m_MainShowFrames + preloaderFrames;
    result.skipped = body.m_Skipped;
    if (const int plain = motionScripts->GetPlainByCharCount())
        result.skipped["letter-by-letter text effects in an ActionScript 3 movie (the texts go out plain)"] = plain;
    result.soundBytes = writer.m_SoundBytes;
    result.imageBytes = writer.m_BitmapBytes;
    result.scriptBytes = writer.m_ScriptBytes;
    result.uncompressedLength = writer.GetFilePosition();
    if (!writer.Finish(destination))
        return fail("the SWF file could not be written");
    result.ok = true;
    if (const std::string report = NamingReport(program.duplicateClasses, renamed); !report.empty())
        session.messages.push_back({"Instance Name Issues", report});
    tell();
    return result;
}
