// The program's one document: the main movie and every document-wide
// collection, the settings the file header carries, and the services through
// which tools, dialogs and the readers reach the timeline being edited. The
// object lives for the whole run; File > New and File > Open refill it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/DocumentSettings.h"
#include "document/LibraryItems.h"
#include "document/SwfWriterSinks.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"
#include "format/swf/SwfStatus.h"
#include "format/zev/ReadingState.h"
#include "model/CountedUse.h"
#include "model/DocumentHost.h"
#include "model/TypedPtrArray.h"
#include "model/UserQuestion.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/action/Action.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/scene/Scene.h"
#include "model/sound/SwfSound.h"

class ShapeByFrame;
class CJssorSlider;
class CComponentSkinHtml5Parameters;
class CEasingEqn;
class CLabelFrame;
class CMediaPlayerStyle;
class CAS3ComponentSkin;
class CShapeComponent;
class CMotionScriptHtml5Parameters;
class CMotionScriptHtml5TextParameters;
class C3DHtml5Parameters;
class CShapeBitmap;
class CGlyphHolder;
class CShapeFont;
class CShapeParent;
class CSwfSound;
class CSwfBinary;
class CTransitionHtml5Parameters;
class CVKeyFrame;
class CRecordReader;
class CRecordWriter;
class CZevFile;
class CZevMovie;
class CZevMovieHolder;
class CStageView;
struct IntPoint;
namespace ui {
class CDC;
}

// The preferences a new document takes its stage from.
struct CDocumentDefaults {
    uint32_t m_MovieWidth = 550;
    uint32_t m_MovieHeight = 300;
    uint32_t m_FrameRate = 16;
    int m_DefaultTweens = 6;
    // The object library keeps its database in the application-data folder.
    int m_ObjectLibrary = 1;
};

class CZevDoc;

// What the SWF writer reads of the document (ZevDocExport.cpp).
class CZevDocSwfLink final : public SwfDocument {
public:
    explicit CZevDocSwfLink(CZevDoc& doc) : m_Doc(doc) {}
    int GetMovieWidth() const override;
    int GetMovieHeight() const override;
    int GetFrameRate() const override;
    unsigned GetBackgroundColor() const override;
    unsigned GetFileAttributeFlags() const override;
    std::string GetSwfTitle() const override;
    std::string GetSwfDescription() const override;
    bool GetCompressSwf() const override;
    bool IsAS3() const override;
    bool GetTextVarNameIsObjectName() const override;
    std::string GetDocumentFolder() const override;
    int GetCodePage() const override;
    int GetLeadingFrames() const override;
    int GetSceneCount() const override;
    std::string GetSceneName(int scene) const override;
    int GetSceneFrameCount(int scene) const override;
    std::string GetKeyFrameLabel(int keyFrame) const override;
    int GetKeyFrameTweenCount(int keyFrame) const override;
    void ClearExportCounters() override;
    SwfActionPool& ActionPool() override;

private:
    CZevDoc& m_Doc;
};

class CZevDoc : public CDocumentHost {
public:
    CZevDoc();
    ~CZevDoc() override;
    CZevDoc(const CZevDoc&) = delete;
    CZevDoc& operator=(const CZevDoc&) = delete;

    // ---- Document life ----
    int OnNewDocument();
    int OnOpenDocument(const std::filesystem::path& path);
    int OpenDocumentFile(const std::filesystem::path& path);
    // Reads the movie of a preloader document for `exporting`'s export:
    // the file's header and options are passed over and this document
    // keeps `exporting`'s, so its frames count and play as that movie's.
    int OpenPreloaderDocument(const std::filesystem::path& path, const CZevDoc& exporting);
    // Opens a document from the bytes of its file: plain or gzip text whose
    // expansion may not pass `limit` bytes (0: the limit of any document).
    int OpenDocumentText(std::string data, size_t limit = 0);
    // A recovery copy's text, opened as the document `original` (its folder
    // finds the media the text names; none for a document never saved, then
    // the copy's place): changed and unsaved, so Save asks where when there
    // is no original.
    int OpenRecoveredText(std::string text, const std::filesystem::path& recovered, const std::string& original);
    // The text a save would write, made without touching the document's
    // file or its stored paths; 0 while the player runs or when a record
    // cannot be written.
    int WriteRecoveryText(std::string& text);
    // File > Save and Save As (bodies in ZevDocSave.cpp): writes the whole
    // document to `path`, plain or, with m_Settings.m_bSaveCompressed, gzip. The target
    // is replaced only once everything was written; on any failure it stays
    // as it was and the document stays modified. An auto-save of an
    // unmodified document answers 1 and writes nothing.
    int SaveDocumentFile(const std::filesystem::path& path, int autoSave);
    int OnSaveDocument(const std::filesystem::path& path) { return SaveDocumentFile(path, 0); }
    // A modified document that has a file is written beside it as
    // "AutoSave_" + its file name; it stays modified, so the user is still
    // asked to save it. Nothing happens for a document never saved.
    void AutoSave();
    // The document settings every whole-document file starts with; a
    // selection document leaves out the background image and the document's
    // own records.
    int WriteHeader(CRecordWriter& writer, bool selection) const;
    // The whole document's text as a save writes it, into `out`; 0 when a
    // record could not be written (the reasons in `problems`).
    int WriteDocumentText(std::ostream& out, std::vector<std::string>* problems = nullptr);
    // A selection document of `movie`: the header, the resources the
    // records use and the frames. 0 after a message when a record cannot
    // be written.
    int WriteSelectionText(CZevMovie& movie, const CSelectionDocument& request, std::ostream& out);
    // The same into the request's file, which is replaced only when written
    // whole.
    int WriteSelectionDocument(CZevMovie& movie, const CSelectionDocument& request) override;
    int ReadEditBufferFile(const std::string& path, int frames) override;
    // The private temporary folder, where the buffer document lives.
    std::string GetWorkingFolder() const override;
    // The problem report "bugreport.txt" in the user's data folder
    // (ZevDocBugReport.cpp): the first report of a run empties it; each
    // report is its message and the latest user actions, newest first. A
    // report that cannot be written is lost without a word.
    void WriteBugReport(std::string_view message) override;
    // One report of several lines.
    void AppendBugReport(const std::vector<std::string>& lines);
    // Tells the user that the save failed; the target is never touched by a
    // failed save, so nothing is put back.
    void ReportSaveFailure();
    // The report file; a test may point it elsewhere.
    std::filesystem::path m_BugReportPath;
    int m_FirstBugReport = 1;
    // Makes the stored scene lengths add up to the main movie's key frames
    // by changing the last scene.
    void FitScenesToMainMovie();
    void DeleteContents();
    void ClearContents();
    // After reading a file older than version 18: the current movie's
    // records get their old-format fix-up.
    void RepairOldPerFrameRecords();
    // After an open: every timeline whose frames disagree with its levels
    // gets its levels rebuilt from the frames.
    void RebuildInconsistentLevels();
    // Files of version 79 kept the definitions' reference points in window
    // pixels; they become stage coordinates of the window as it is now.
    void ConvertShapePoints();
    void StartUp();
    // Reads the built-in component file into the library once.
    int LoadComponentFile();
    // The program's component clip of that name (its class name when the
    // document exports for ActionScript 3, else its linkage), or null.
    CZevMovie* FindComponentClip(const std::string& name) const;
    void SetModifiedFlag(int modified);
    void SetModifiedFlag() override { SetModifiedFlag(1); }
    int IsModified() const { return m_Modified; }
    // 1 when `path` ends in a dot and exactly three characters equal to
    // `extension`, ignoring case.
    static int HasExtension(const std::string& path, const char* extension);
    // The object library's database, made by the start-up when missing.
    static std::filesystem::path LibraryDatabasePath();
    // Empties the current movie's output frames and reads a ".zev" file's
    // frames into them, its colours fitted to this document's background;
    // 0 when the file could not be read (the reader has said why).
    int LoadIntoOutputFrames(const std::string& path);

    // ---- Current movie access ----
    CZevMovie* GetMovie() const { return m_MainMovie; }
    CZevMovie* GetMainMovie() const override { return m_MainMovie; }
    std::string GetDocFolder() const override { return m_DocumentFolder; }
    void SetDocFolder(const std::string& folder) override { m_DocumentFolder = folder; }
    int GetLoadingFileVersion() const override { return m_Reading.m_LoadedVersion; }
    bool IsBeingOpened() const override { return m_Opening != 0; }
    // The file's records are being read into the document.
    bool IsReading() const { return m_InParse != 0; }
    // The movie services' reading of other documents (ZevDocMovieLoad.cpp).
    void SetReadBases(const int (&bases)[8]) override;
    int ReadPreviewFile(const std::string& path) override;
    // The writer the exports write SWF movies with; made on first use.
    CExportSwf& GetSwfWriter();
    // A failed export: the writer closes and removes its temporary file.
    void AbortSwfExport() override;
    void MarkLibraryClipsNamed(const std::string& name) override;
    uint32_t GetBackgroundColor() const override { return m_BackgroundColor; }
    uint32_t GetLoadedBackgroundColor() const override { return m_FileBackgroundColor; }
    LoadedValues GetLoadedValues() const override
    {
        return {m_FileMovieWidth, m_FileMovieHeight, m_FileBackgroundColor};
    }
    void SetLoadedValues(const LoadedValues& values) override
    {
        m_FileMovieWidth = values.width;
        m_FileMovieHeight = values.height;
        m_FileBackgroundColor = values.color;
    }
    // Media file paths (ZevDocMediaPaths.cpp): a missing file's name looked
    // up in the alternate media folder, given back relative to the document
    // folder; and the path of a file as a page beside the document refers to
    // it, escaped to stand inside a single-quoted script string.
    bool FindInAlternateFolder(const std::string& path, std::string& found) override;
    std::string GetAlternateMediaFolder() const override { return m_AlternateFolder; }
    // The "Cannot Find File" question, put to m_MissingFileDialog when the
    // caller gave one (the window does); without one the message goes to
    // the user as a plain notice and the file stays missing.
    bool AskForMissingFile(const std::string& message, const std::string& path, std::string& chosen,
                           MissingFileKind kind) override;
    // After an open in the window: every picture of the movies whose file is
    // gone is asked for now rather than when it is first drawn.
    void LocateMissingPictures();
    // The read problem of the first picture of the movies and the library
    // that was found but could not be read (CShapeBitmap::m_ReadProblem);
    // empty when there is none. The pictures are read where they are first
    // drawn: an output that drew its frames asks this afterwards.
    std::string PictureReadProblem() const;
    // After an open: the play-list files and slide pictures of every movie
    // are looked for (CZevMovie::CheckReferencedFiles). The window asks for
    // each missing file once, one answer serving every item naming it;
    // without a dialog (the command line) a missing file is only marked,
    // nothing is told and nothing waits for an answer.
    void CheckReferencedFiles();
    // After an open in the window: every slide of the slider looks for its
    // picture (a web address is not looked for); a slide whose picture is
    // neither found nor chosen leaves the slider.
    void ResolveSliderItems();
    // Set while an open looks for its media files: the stage then shows the
    // empty stage behind the missing-file dialogs, not a half-loaded movie.
    int m_ResolvingMedia = 0;
    // The view's surface sized to it, the stage and its border in the
    // background colour, copied to the context when there is one.
    void DrawEmptyStage(CStageView& view, ui::CDC* dc, IntPoint origin, float zoom);
    // The folder of the page being published, in stored form; empty: the
    // page lies beside the document.
    std::string m_PageFolder;
    // A file as the published page refers to it: relative to the page's
    // folder, "/" between names. A file outside that folder is referred to
    // by its name alone (it is copied beside the page); addresses stay.
    std::string MakeWebRelativePath(const std::string& path) const override;
    // The same, escaped to stand inside a single-quoted script string.
    void MakePageRelativePath(const std::string& path, std::string& out) const;
    // The same path as a script of the movie loads it (see MakePageRelativePath).
    void MakeScriptPath(const std::string& path, std::string& scriptPath) const { MakePageRelativePath(path, scriptPath); }
    // Where a published movie finds the media file of a script path. Nothing
    // is copied on publishing, so the path stays, unless it would leave the
    // movie's folder (a ".." part or an absolute path): the file is then
    // looked for beside the movie, by its name.
    static void MapPublishedPath(std::string& published, const std::string& scriptPath);
    // `text` inside a single- or double-quoted script string: backslashes,
    // quotes, "<" and control characters escaped.
    static std::string ScriptStringText(const std::string& text);
    int GetLibrarySoundCount() const override { return m_LibSounds.GetSize(); }
    CSwfSound* GetLibrarySound(int index) const override
    {
        CLibSound* entry = m_LibSounds.GetAt(index);
        return entry ? dynamic_cast<CSwfSound*>(entry->GetItem()) : nullptr;
    }
    CZevMovieHolder* GetCurrentMovieHolder() const { return m_CurrentHolder; }
    void ClearCachedFrameIndexes() override { m_FrameIndexCache[0] = m_FrameIndexCache[1] = -1; }
    int GetDefaultTweens() const override { return m_DefaultTweens; }
    CVKeyFrame* GetKeyFrame(int index) const;
    CVKeyFrame* GetCurrentKeyFrame() const;
    CShapeParent* GetShape(int index) const;
    CShapeParent* FindShapeById(int key) const;
    int NewObjectId();
    int FindShapeFrameRange(const CShapeParent* definition, int& count, int& first, int& last) const;
    int GetKeyFrameIndexOfFrame(int n) const;
    int GetFrameOfKeyFrameIndex(int index) const;
    int GetKeyFrameCount() const;
    int GetOutputFrameCount() const;
    int GetShapeParentCount() const;
    int GetBonesParentCount() const;
    int GetCharGlyphParentCount() const;
    // Every glyph holder of the current movie keeps only its current state.
    void DiscardHeldStates();
    int GetSymbolGlyphParentCount() const;
    int GetGlyphHolderCount() const;
    int GetShapeFontCount() const;
    int GetShapeBitmapCount() const;
    int GetSoundCount() const;
    int GetBufferShapeCount() const;
    int GetBufferKeyFrameCount() const;
    int IndexOfKeyFrame(const CVKeyFrame* frame) const;
    int IndexOfShapeParent(const CShapeParent* definition) const;
    int IndexOfBonesParent(const CShapeParent* definition) const;
    int IndexOfCharGlyphParent(const CShapeParent* definition) const;
    int IndexOfSymbolGlyphParent(const CShapeParent* definition) const;
    int AddShapeParent(CShapeParent* definition);
    int AddBonesParent(CShapeParent* definition);
    int AddCharGlyphParent(CShapeParent* definition);
    int AddSymbolGlyphParent(CShapeParent* definition);
    // Fills the first empty entry, else appends; a font listed already is
    // listed again.
    int AddShapeFont(CShapeFont* font);
    int AddGlyphHolder(CGlyphHolder* holder);
    CShapeFont* GetShapeFont(int index) const;
    CGlyphHolder* GetGlyphHolder(int index) const;
    // The first font of the current movie with this face and all six
    // attributes; null when none.
    CShapeFont* FindShapeFont(const std::string& name, int weight, int smallText, int defineFont2, int italic,
                              int charSet, int sizeUnits) const;
    void InsertKeyFrame(int index, CVKeyFrame* frame);
    void AddKeyFrameAt(CVKeyFrame* frame, int index);
    void SetKeyFrameAt(CVKeyFrame* frame, int index);
    CVKeyFrame* AppendNewKeyFrame();
    int RemoveKeyFrame(CVKeyFrame* frame);
    void RenumberKeyFrames();
    int SortShapeParentsByLevel();
    int PurgeUnusedShapeParents();
    // Purges the library clips' movies, then this movie and every movie
    // nested in it.
    int PurgeUnusedShapeParentsEverywhere(CZevMovie* movie);
    // The unused definitions of a clip's timeline and of the clips nested
    // in it. A clip that shows the timeline the walk started from (or one
    // it has purged already) is left as it is: its records are the user's.
    int PurgeClipHolder(CZevMovieHolder* holder, const CZevMovie* protectedTimeline, std::set<CZevMovie*>& visited);
    // The glyphs every text of the timeline and its nested clips lacks.
    void RefreshTextGlyphs(CZevMovie& timeline);
    // The timeline whose definitions hold `definition`: this one or one of
    // its nested clips, depth first; null when none.
    CZevMovie* FindTimelineOfShape(CZevMovie& timeline, const CShapeParent* definition);
    // The ActionScript 3 components of the timeline's definitions that name
    // both a kind and a skin, then those of its nested clips: kind, skin and
    // definition appended to the three lists, in step.
    void CollectAS3ComponentSkins(CZevMovie& timeline, std::vector<std::string>& types,
                                  std::vector<std::string>& skins, std::vector<CShapeComponent*>& definitions);
    // Every record of the definition in the current movie gets its picture
    // fill back at scale 1, unturned, from the record's top left.
    void ResetShapeTransforms(const CShapeParent* definition);
    int HasDuplicateInstanceNames() const;
    // Another definition of the current movie carrying an instance name (or
    // a motion script or 3D effect) under the same name as `definition`,
    // which a key frame must use.
    bool HasNameTwin(const CShapeParent* definition) const;
    // The main movie holds a button of its own whose timeline is `movie` and
    // which is exported by name (its linkage, or its class in an
    // ActionScript 3 document).
    bool IsButtonTimelineExported(const CZevMovie* main, const CZevMovie* movie) const;

    // ---- Forwarders ----
    int AddKeyFrame(CVKeyFrame* frame);
    int AddOutputFrame(CVKeyFrame* frame);
    int AddBufferShape(ShapeByFrame* record);
    int AddBufferKeyFrame(CVKeyFrame* frame);
    void ClearBufferShapes();
    void ClearBufferKeyFrames();
    void SetKeyFrameCount(int count);
    void ResetTemplateSlots();
    void ApplyTemplateSlot(int slot, int value1, int value2);
    void SetAsideLibrary();
    void RestoreLibrary();

    // ---- Scenes and frame ranges ----
    bool UsesSceneFrames() const override;
    int GetSceneCount() const override { return m_Scenes.GetSize(); }
    int GetCurrentScene() const override { return m_CurrentScene; }
    CScene* GetScene(int index) const { return m_Scenes.GetAt(index); }
    int IndexOfScene(const CScene* scene) const { return m_Scenes.Find(scene); }
    void AddScene(CScene* scene);
    void InsertScene(int index, CScene* scene);
    int GetClipboardSceneCount() const { return m_CopiedScenes.GetSize(); }
    CScene* GetClipboardScene(int index) const { return m_CopiedScenes.GetAt(index); }
    // Scene copies with their own key frame copies, owned by the document.
    void ClearSceneClipboard();
    void AddToSceneClipboard(CScene* copy);
    int GetSceneStartFrame(int scene) const override;
    int GetSceneEndFrame(int scene) const;
    int GetCurSceneStartFrame() const;
    int GetCurSceneEndFrame();
    int GetFrameInCurScene() const;
    int FindSceneOfFrame(int frame) const override;
    int IsSceneStartFrame(int frame) const;
    int IsSceneEndFrame(int frame) const;
    int IsFirstFrameOfScene(const CVKeyFrame* frame, const CScene* scene) const;
    int SceneContainsObject(const CShapeParent* definition, const CScene* scene) const;
    int GetSceneFrameCount(int scene) const override;
    void AddFramesToScene(int scene, int count) override;
    // Removes the current scene with its key frames; with `keepBuffers`
    // (an undo of adding it) the paste buffers stay as they are.
    void DeleteCurrentScene(bool keepBuffers = false);
    // Appends a scene of one new key frame and makes it current.
    CScene* AddNewScene(const std::string& name);
    // The name of a document's first scene: "Scene 1".
    static std::string FirstSceneName();

    // The scene list's commands act on the selected scenes and carry their
    // key frames along. Up and Down gather the selected scenes next to the
    // scene before the first (after the last) of them. Delete and Cut refuse
    // to take every scene (false, nothing changed).
    void MoveScenesUp();
    void MoveScenesDown();
    bool DeleteScenes();
    bool CutScenes();
    void CopyScenes();
    // The clipboard's scenes, renamed "Copy of ..." after a copy, before
    // the last selected scene (at the end when none is).
    void PasteScenes();
    // Marks every key frame outside the selected scenes as left out of the
    // next export.
    void MarkSelectedScenesForPlay();
    // Frees every scene; the key frames stay.
    void DeleteAllScenes();
    void SetCurrentSceneFrameCount(int count);
    // Empties the current timeline's edit buffers.
    void ClearModificationLists();
    // Which scenes are selected; the scene list's rows follow these.
    bool IsFirstSceneSelected() const;
    bool IsLastSceneSelected() const;
    bool AreAllScenesSelected() const;
    int m_ScenePasteCount = 0;

    // ---- Library and swatches ----
    int GetLibMovieClipCount() const { return m_LibMovieClips.GetSize(); }
    int GetLibSoundCount() const { return m_LibSounds.GetSize(); }
    int GetLibBitmapCount() const { return m_LibBitmaps.GetSize(); }
    int GetLibBinaryCount() const { return m_LibBinaries.GetSize(); }
    int GetLibFontCount() const { return m_LibFonts.GetSize(); }
    CLibMovieClip* GetLibMovieClip(int index) const { return m_LibMovieClips.GetAt(index); }
    CLibSound* GetLibSound(int index) const { return m_LibSounds.GetAt(index); }
    CLibBitmap* GetLibBitmap(int index) const { return m_LibBitmaps.GetAt(index); }
    CLibBinary* GetLibBinary(int index) const { return m_LibBinaries.GetAt(index); }
    CLibFont* GetLibFont(int index) const { return m_LibFonts.GetAt(index); }
    // Each add ignores an entry whose object is listed already (the caller
    // keeps it: the answer is 0); each remove answers 1 when the entry was
    // listed.
    // `movieIsNew` skips the search for a movie just made, which no entry
    // can hold.
    int AddLibMovieClip(CLibMovieClip* entry, bool movieIsNew = false);
    int AddLibSound(CLibSound* entry);
    int AddLibBitmap(CLibBitmap* entry);
    int AddLibBinary(CLibBinary* entry);
    int AddLibFont(CLibFont* entry);
    int RemoveLibMovieClip(CLibMovieClip* entry);
    // Before a movie picker: every library item is marked used, so that
    // RemoveUnusedLibraryItems takes back exactly what its previews added.
    void MarkLibraryItemsUsed();
    void RemoveUnusedLibraryItems() override;
    int RemoveLibSound(CLibSound* entry);
    int RemoveLibBitmap(CLibBitmap* entry);
    int RemoveLibBinary(CLibBinary* entry);
    int RemoveLibFont(CLibFont* entry);
    bool IsLibraryMovie(const CZevMovie* movie) const;
    // The definition the symbol library opened a library timeline through
    // for editing (the main window's edited symbol). The document keeps it
    // so that it goes before the library it shows; dropping it ends the
    // main window's hold on it too.
    void SetLibrarySymbol(std::unique_ptr<CShapeParent> symbol);
    CShapeParent* GetLibrarySymbol() const { return m_LibrarySymbol.get(); }
    void DropLibrarySymbol();
    // Library binary items (ZevDocBinaries.cpp): the record after "$bflb$"
    // read into a new library entry; every item written in library order,
    // stopping at the first that fails.
    int ReadLibraryBinary(CRecordReader& reader);
    int WriteLibBinaries(CRecordWriter& writer);
    // The library binary item of entry `index`; null when none.
    CSwfBinary* GetLibraryBinaryItem(int index) const;
    // The first library sound, bitmap or binary item whose file name is
    // `file` as written (letter case counts); null when none is.
    CLibSound* FindLibrarySound(const std::string& file) const;
    CLibBitmap* FindLibraryBitmap(const std::string& file) const;
    CLibBinary* FindLibraryBinary(const std::string& file) const;
    // The movie's own HTML5 script, in place of the one held so far (none
    // takes it away).
    void SetCustomJavascript(std::unique_ptr<CAction> action) { m_CustomJavascript = std::move(action); }
    int GetSolidSampleCount() const { return m_SolidSamples.GetSize(); }
    int GetGradientSampleCount() const { return m_GradientSamples.GetSize(); }
    CSolidSample* GetSolidSample(int index) const { return m_SolidSamples.GetAt(index); }
    CGradientSample* GetGradientSample(int index) const { return m_GradientSamples.GetAt(index); }
    void AddSolidSample(CSolidSample* sample, int index);
    void AddGradientSample(CGradientSample* sample, int index);
    CSolidSample* RemoveSolidSample(int index);
    CGradientSample* RemoveGradientSample(int index);
    void ReserveSolidSamples(int count);
    void ReserveGradientSamples(int count);
    // The list gets `count` empty entries, for a reader to fill; those it
    // held are deleted.
    void SetSolidSampleCount(int count);
    void SetGradientSampleCount(int count);
    // Takes out the entries a reader reserved and no record filled.
    void DropEmptySamples();
    // Deletes every sample of both lists.
    void DeleteSamples();
    int GetExportMovieCount() const { return static_cast<int>(m_ExportMovies.size()); }
    int GetEasingEquationCount() const { return static_cast<int>(m_EasingEquations.size()); }
    const std::string& GetEasingEquation(int index) const { return m_EasingEquations.at(index); }

    // ---- Movie numbering while reading ----
    // The numbers are those of one file: every read ends by clearing them.
    void AddNumberedMovie(CZevMovie* movie) override;
    CZevMovie* FindNumberedMovie(int saveIndex) const override;
    void ClearNumberedMovies();
    void RemoveMovieHolder(CZevMovieHolder* holder);

    // ---- The reader's context ----
    int GetReaderLine() const { return m_Reading.m_ReaderLine; }
    const std::string& GetReaderClass() const { return m_Reading.m_ReaderClass; }
    // Sets the eight index bases to 0 or to the current movie's list sizes.
    void SetIndexBases(bool fromCurrentMovie);

    // ---- Default object names (ZevDocNames.cpp) ----
    // Names for new objects of the current movie. Counted names: the prefix
    // and one more than the movie's objects of the kind, no collision test.
    void MakeUniqueSymbolName(std::string& out) const;
    void MakeUniqueSymbolGlyphName(std::string& out) const;
    void MakeUniqueGroupName(std::string& out) const;
    void MakeUniqueBonesName(std::string& out) const;
    void MakeUniqueTextClipName(std::string& out) const;
    // Searched names: numbered on from the placed objects of the kind in the
    // whole movie tree, the first that no placed definition of the current
    // movie is named; "<prefix>1a" from 1000 on ("flv1a" for videos). Each
    // maker below is MakeUniqueKindName for its row of the kind table.
    void MakeUniqueKindName(std::string_view kindName, std::string& out) const;
    void MakeUniqueSwfName(std::string& out) const;
    void MakeUniqueVideoName(std::string& out) const;
    void MakeUniqueAnimatedGifName(std::string& out) const;
    void MakeUniqueImported3DName(std::string& out) const;
    void MakeUniqueTextName(std::string& out) const;
    void MakeUniqueClipName(std::string& out) const;
    void MakeUniqueButtonName(std::string& out) const;
    void MakeUniqueScrollBarName(std::string& out) const;
    void MakeUniquePushButtonName(std::string& out) const;
    void MakeUniqueCheckBoxName(std::string& out) const;
    void MakeUniqueSliderName(std::string& out) const;
    void MakeUniqueListBoxName(std::string& out) const;
    void MakeUniqueComboBoxName(std::string& out) const;
    void MakeUniqueContentPaneName(std::string& out) const;
    void MakeUniqueSlideShowName(std::string& out) const;
    void MakeUniqueMediaPlayerName(std::string& out) const;
    void MakeUniqueSpectrumAnalyzerName(std::string& out) const;
    void MakeUniqueTextEditorName(std::string& out) const;
    void MakeUniqueDateChooserName(std::string& out) const;
    void MakeUniqueColorPickerName(std::string& out) const;
    void MakeUniqueKnobName(std::string& out) const;
    void MakeUniqueMenuName(std::string& out) const;
    void MakeUniqueTreeName(std::string& out) const;
    void MakeUniqueWindowName(std::string& out) const;
    void MakeUniqueDivName(std::string& out) const;
    void MakeUniqueJQueryTextName(std::string& out) const;
    void MakeUniqueJQueryButtonName(std::string& out) const;
    void MakeUniqueJQueryToolbarName(std::string& out) const;
    void MakeUniqueJQueryListViewName(std::string& out) const;
    void MakeUniqueJQueryNavbarName(std::string& out) const;
    void MakeUniqueJQueryTextInputName(std::string& out) const;
    void MakeUniqueJQueryCheckBoxName(std::string& out) const;
    void MakeUniqueJQueryRadioName(std::string& out) const;
    void MakeUniqueJQueryContainerName(std::string& out) const;
    // New group and shape definitions made by the model get the counted
    // names; other prefixes the lowest free number.
    std::string MakeUniqueShapeName(const std::string& prefix) const override;

    // ---- Forwarders, frame commands and collections (ZevDocForwarders.cpp) ----
    // The current movie; an invalid argument when there is none.
    CZevMovie& CurrentMovie() const;
    // The current movie's bitmap for an image file, added when new.
    CShapeBitmap* FindBitmapForFile(const std::string& path) override;
    // Reads a document file into the current movie's loaded frames.
    template <class M = CZevMovie>
    int LoadIntoCurrentMovie(const std::string& path, int clearOutput, int fixContrast, int takeFolder,
        int dropUnkeptItems)
    {
        return static_cast<M&>(CurrentMovie()).LoadFromFile(path, clearOutput, fixContrast, takeFolder, 1, 1,
            dropUnkeptItems);
    }
    template <class M = CZevMovie>
    void PrepareInsertedFrames() { static_cast<M&>(CurrentMovie()).PrepareInsertedFrames(); }
    // The galleries: a category folder's documents staged in the output
    // frames, and the staged item `index` put into the key frames the
    // placement picks (as one group, or as renamed buttons).
    template <class M = CZevMovie>
    int LoadGalleryFolder(const std::string& folder, int fixUp)
    {
        return static_cast<M&>(CurrentMovie()).LoadFolderAsOutputFrames(folder, fixUp);
    }
    template <class M = CZevMovie>
    void AddGalleryItem(int placement, int index) { static_cast<M&>(CurrentMovie()).InsertClipArt(placement, index); }
    template <class M = CZevMovie>
    void AddGalleryButton(int placement, int index)
    {
        static_cast<M&>(CurrentMovie()).InsertLibraryButton(placement, index);
    }
    template <class M = CZevMovie>
    int MergeInsertedFrames(int flag) { return static_cast<M&>(CurrentMovie()).MergeInsertedFrames(flag); }
    template <class M = CZevMovie>
    void MergeDuplicateFonts() { static_cast<M&>(CurrentMovie()).MergeDuplicateFonts(); }
    template <class M = CZevMovie>
    void MergeDuplicateSounds() { static_cast<M&>(CurrentMovie()).MergeDuplicateSounds(); }
    template <class M = CZevMovie>
    void MergeDuplicateBitmaps() { static_cast<M&>(CurrentMovie()).MergeDuplicateBitmaps(); }
    // The insert dialogs' last steps on the loaded frames of the current
    // movie; the new key frame count.
    template <class M = CZevMovie>
    int ApplyTextTemplate(void* owner, const std::string& text, const std::string& face, int weight, int italic,
        uint8_t charSet, int size, int split, int xOffset, int yOffset, int speed, int frameLimit,
        const std::string& templatePath)
    {
        return static_cast<M&>(CurrentMovie()).ApplyTextTemplate(owner, text, face, weight, italic, charSet, size,
            split, xOffset, yOffset, speed, frameLimit, templatePath);
    }
    template <class M = CZevMovie>
    int AdjustInsertedFrames(int split, int xOffset, int yOffset, int speed, int frameLimit)
    {
        return static_cast<M&>(CurrentMovie()).AdjustInsertedFrames(split, xOffset, yOffset, speed, frameLimit);
    }
    // Moves every record of the loaded frames by the movie's insert offset.
    void CenterInsertedFrames();
    void MoveShapeLevel(CShapeParent* a, CShapeParent* b);
    // Counts of the export lists.
    int GetExportFontCount() const { return m_ExportFonts.GetSize(); }
    int GetUniqueFontCount() const { return m_UniqueFonts.GetSize(); }
    int GetExportSoundCount() const { return m_ExportSounds.GetSize(); }
    int GetUniqueSoundCount() const { return m_UniqueSounds.GetSize(); }
    int GetExportBitmapCount() const { return m_ExportBitmaps.GetSize(); }
    int GetUniqueBitmapCount() const { return m_UniqueBitmaps.GetSize(); }
    // Walks `movie` and the movies nested in it, depth first: `result`
    // becomes 0 at the first movie that does not list the key frame.
    void IsKeyFrameInTree(const CZevMovie* movie, int& result, const CVKeyFrame* keyFrame) const;
    int IsKeyFrameInAllMovies(const CVKeyFrame* keyFrame) const;
    // The slide-transition picture from the program's Bin folder as a bitmap
    // with the next id; 0 (after a message when the file is missing) on failure.
    int WriteTransitionsBitmap(int& idCounter, CSwfBitmapSink& exporter);
    // Builds the video holder clip (one key frame showing a "_video"
    // placeholder), has it written as a sprite and keeps its character id.
    int WriteVideoHolder(int a, int b, int c, int d, CSpriteExportSink& exporter);

    // Selection across the current movie's frames.
    void DeselectShapesAllFrames();
    void DeselectShapesInFrame(int index);
    void DeselectShapesOtherFrames(const CVKeyFrame* keep);
    void DeselectPointsAllFrames();
    void DeselectPointsOtherFrames(const CVKeyFrame* keep);
    void DeselectVerticesAllFrames();
    void DeselectControlPointsAllFrames();
    void DeselectBonesPointsAllFrames();
    void DeselectBonesPointsOtherFrames(const CVKeyFrame* keep);
    void DeselectAllFrames();
    void ReselectCurrentFrameShapes();
    void ReselectCurrentFramePoints();
    // The vertex definitions of the points (curve control points) selected
    // in the current key frame are marked, every other mark cleared.
    void MarkSelectedVertices();
    void MarkSelectedControlPoints();
    void ReselectCurrentFrameBonesPoints();

    // Frame commands on the current movie.
    int AddCopyOfFrame(int index, bool sceneAware);
    int AddCopyOfCurrentFrame();
    int AddBlankFrame(int index, bool sceneAware);
    bool UndoFrame(int index);
    bool RedoFrame(int index);
    int CanUndoFrame(int index) const;
    int CanRedoFrame(int index) const;
    // Moves the current key frame's history `steps` states back or forward.
    bool UndoToHistoryPoint(int steps);
    bool RedoToHistoryPoint(int steps);
    int IsButtonTimeline() const;
    int CanUndoFrameEdit() const;

    // The copy buffer's lists and look-ups.
    int AddBufferShapeParent(CShapeParent* definition);
    int AddBufferBonesParent(CShapeParent* definition);
    int GetBufferShapeParentCount() const;
    int GetBufferBonesParentCount() const;
    int GetShapeOrderCount() const;
    int IndexOfBufferShapeParent(const CShapeParent* definition) const;
    int IndexOfBufferBonesParent(const CShapeParent* definition) const;
    int IndexOfBufferCharGlyphParent(const CShapeParent* definition) const;
    int IndexOfBufferSymbolGlyphParent(const CShapeParent* definition) const;
    int IndexOfGlyphHolder(const CObject* holder) const;
    int IndexOfShapeFont(const CObject* font) const;
    int IndexOfShapeBitmap(const CObject* bitmap) const;
    int IndexOfSound(const CObject* sound) const;
    int IndexOfBufferGlyphHolder(const CObject* holder) const;
    int IndexOfBufferShapeFont(const CObject* font) const;
    int IndexOfBufferShapeBitmap(const CObject* bitmap) const;
    int IndexOfBufferSound(const CObject* sound) const;
    // A placed symbol, or a definition with a motion script or 3D effect,
    // of that name.
    bool IsInstanceNameUsed(const std::string& name) const;
    // A button definition in the movie or in any movie nested in it.
    bool ContainsButtons(const CZevMovie* movie) const;
    // A placed slide show or media player of the tree is dressed by a skin:
    // its transitions picture goes into an ActionScript 3 movie.
    bool UsesTransitionImage(const CZevMovie& movie) const;

    // Document collections.
    // The equation with that id among the ones the start-up made.
    const CEasingEqn* FindEasingEqn(int id) const override;
    // The easing equations and their texts; every open makes them, so a
    // document read without the program's start-up eases its tweens too.
    void MakeEasingObjects();
    // Turns the old buttons of the current timeline and its clips' into
    // button symbols.
    void UpdateHolderTree() override;
    int GetMediaPlayerStyleCount() const { return m_MediaPlayerStyles.GetSize(); }
    template <class S = CMediaPlayerStyle>
    S* GetMediaPlayerStyle(int index) const { return static_cast<S*>(m_MediaPlayerStyles.RawAt(index)); }
    // The first style or skin whose name is exactly `name`, or null.
    CMediaPlayerStyle* FindMediaPlayerStyle(const std::string& name) const;
    int GetComponentSkinCount() const { return static_cast<int>(m_ComponentSkins.size()); }
    CAS3ComponentSkin* GetComponentSkin(int index) const;
    CAS3ComponentSkin* FindComponentSkin(const std::string& name) const;
    // The display names the property panel shows for a style or skin.
    bool FindMediaPlayerStyleName(const std::string& file, std::string& name) const override;
    bool FindComponentSkinName(const std::string& id, std::string& name) const override;
    const CAS3ComponentSkin* FindComponentSkinSet(const std::string& name) const override
    {
        return FindComponentSkin(name);
    }
    const CAS3ComponentSkin* FindSkinForSize(const std::string& name) const override { return FindComponentSkin(name); }
    const CMediaPlayerStyle* FindPlayerStyleForSize(const std::string& name) const override
    {
        return FindMediaPlayerStyle(name);
    }
    // Read again from the program's skin folders, the old records deleted.
    void LoadMediaPlayerStyles();
    void LoadComponentSkins();
    int GetLabelFrameCount() const { return m_LabelFrames.GetSize(); }
    template <class L = CLabelFrame>
    L* GetLabelFrame(int index) const { return static_cast<L*>(m_LabelFrames.RawAt(index)); }
    // Takes the label frame; its index in the list.
    template <class L = CLabelFrame>
    int AddLabelFrame(L* label) { return m_LabelFrames.AddRaw(label); }
    template <class L = CLabelFrame>
    void InsertLabelFrame(int index, L* label) { m_LabelFrames.InsertRawAt(index, label); }
    // Deletes every label frame.
    void ClearLabelFrames();
    CTypedPtrArray<CLabelFrame>* GetLabelFrames() override { return &m_LabelFrames; }
    // Places a SWF file as one object in the current movie; 0 when nothing
    // was added.
    int ImportSwfAsObject(const std::string& path);
    // Places an animated GIF as one clip in the current movie; 0 when
    // nothing was added.
    int ImportAnimatedGif(const std::string& path);
    // A video as a clip of the chosen size, and a 3D model with its optional
    // texture as one clip; 0 when nothing was added.
    int ImportMediaAsSymbol(const std::string& path, int width, int height);
    int Import3DModel(const std::string& modelFile, int width, int height, const std::string& textureFile);
    // Checks the go-to targets of `timeline`, then, when it had none to
    // mend, of each movie clip's timeline inside it. The user's message for
    // each target mended, in order.
    std::vector<std::string> CheckGotoTargets(CZevMovie& timeline, const std::string& name);
    // Sets player 9 when the document is below ActionScript 3.
    bool SwitchToActionScript3() override;
    // HTML5 pages run on the program's own runtime ("$h5e$" 1) rather than
    // the CreateJS-based one; never in the jQuery Mobile pages style.
    bool UsesOwnHtml5Runtime() const;
    // The whole movie on every page of a page-based HTML5 export: set while
    // a template, a gallery item or a capture is previewed, so that each
    // page shows every key frame and object rather than its own first key
    // frame.
    int m_bPreviewAllPages = 0;
    // The motion-script clean-up of CZevMovie over `movie` and, depth first,
    // the movies of its clips (buttons and components excepted), each once.
    void RemoveNonHtml5MotionScripts(CZevMovie& movie, const std::string& context,
                                     std::vector<std::string>& messages);
    int GetComponentSkinHtml5ParametersCount() const { return m_ComponentSkinHtml5Parameters.GetSize(); }
    template <class P = CComponentSkinHtml5Parameters>
    P* GetComponentSkinHtml5Parameters(int index) const
    {
        return static_cast<P*>(m_ComponentSkinHtml5Parameters.RawAt(index));
    }
    void DeleteComponentSkinHtml5Parameters() { m_ComponentSkinHtml5Parameters.DeleteAll(); }
    // Rebuilds the list of HTML5 component skins from the program's skin
    // folders, one folder per kind of component.
    void LoadHtml5Skins();
    void DeleteMotionScriptHtml5Parameters() { m_MotionScriptHtml5Parameters.DeleteAll(); }
    void DeleteTransitionHtml5Parameters() { m_TransitionHtml5Parameters.DeleteAll(); }
    void DeleteMotionScriptHtml5TextParameters() { m_MotionScriptsHtml5Text.DeleteAll(); }
    void Delete3DHtml5Parameters() { m_3dEffectsHtml5.DeleteAll(); }
    // The program's HTML5 script libraries the effect choosers offer: each
    // load rebuilds its index with one set per "*.xml" file of its folder,
    // titled by the file, with the id of the file's first line; a file that
    // cannot be read is named in a message and indexed without an id.
    void LoadMotionScriptsHtml5();
    void LoadMotionScriptsHtml5Text();
    void LoadTransitionsHtml5();
    void Load3DHtml5Effects();
    // Appends the file names of the program's typeface fonts (the "*.js"
    // files of "Typeface Fonts"), in name order; a 3D effect's font
    // parameter is an index into this list.
    static void ListTypefaceFonts(std::vector<std::string>& list);
    int GetMotionScriptHtml5ParametersCount() const { return m_MotionScriptHtml5Parameters.GetSize(); }
    int GetMotionScriptHtml5TextParametersCount() const { return m_MotionScriptsHtml5Text.GetSize(); }
    int GetTransitionHtml5ParametersCount() const { return m_TransitionHtml5Parameters.GetSize(); }
    int Get3DHtml5ParametersCount() const { return m_3dEffectsHtml5.GetSize(); }
    // The entry at `index`; null outside the index.
    template <class P = CMotionScriptHtml5Parameters>
    P* GetMotionScriptHtml5Parameters(int index) const { return EntryAt<P>(m_MotionScriptHtml5Parameters, index); }
    template <class P = CMotionScriptHtml5TextParameters>
    P* GetMotionScriptHtml5TextParameters(int index) const { return EntryAt<P>(m_MotionScriptsHtml5Text, index); }
    template <class P = CTransitionHtml5Parameters>
    P* GetTransitionHtml5Parameters(int index) const { return EntryAt<P>(m_TransitionHtml5Parameters, index); }
    template <class P = C3DHtml5Parameters>
    P* Get3DHtml5Parameters(int index) const { return EntryAt<P>(m_3dEffectsHtml5, index); }

    // Export lists: references gathered for one export and the owned merged
    // copies.
    CTypedPtrArray<CShapeFont> m_ExportFonts, m_UniqueFonts;
    CTypedPtrArray<CSwfSound> m_ExportSounds, m_UniqueSounds;
    CTypedPtrArray<CShapeBitmap> m_ExportBitmaps, m_UniqueBitmaps;
    int m_TransitionsBitmapId = 0;
    // The built-in transitions clip's character id in this export; -1 when
    // it was not written.
    int m_TransitionsClipId = -1;
    int m_VideoHolderId = 0;
    // 7 once a SWF body or an ActionScript 3 movie's buttons are being
    // written, as every body writer marks the export.
    int m_ExportMode = 0;
    // Set while the main timeline's class compiles; other classes clear it.
    bool m_CompilingMainTimeline = false;
    // The main movie's clips are defined where first shown, not ahead of
    // its first frame (media placed as used, nothing exported by name).
    int m_SpriteDefsPending = 0;
    // Collections filled by the start-up, the readers and the importers.
    CTypedPtrArray<CEasingEqn> m_EasingEqns;
    CTypedPtrArray<CMediaPlayerStyle> m_MediaPlayerStyles;
    std::vector<std::unique_ptr<CAS3ComponentSkin>> m_ComponentSkins;
    // The preloader classes the program ships, read with the skins.
    std::vector<std::string> m_PreloaderClassNames;
    CTypedPtrArray<CLabelFrame> m_LabelFrames;
    CTypedPtrArray<CComponentSkinHtml5Parameters> m_ComponentSkinHtml5Parameters;
    CTypedPtrArray<CMotionScriptHtml5Parameters> m_MotionScriptHtml5Parameters;
    CTypedPtrArray<CTransitionHtml5Parameters> m_TransitionHtml5Parameters;
    CTypedPtrArray<CMotionScriptHtml5TextParameters> m_MotionScriptsHtml5Text;
    CTypedPtrArray<C3DHtml5Parameters> m_3dEffectsHtml5;

    // ---- SWF export (ZevDocExport.cpp) ----
    // What the SWF writer reads of the document.
    SwfDocument& GetSwfDocument() { return m_SwfLink; }
    unsigned GetFileAttributeFlags() const;
    // The setting is above 8, or the export now running targets above 8.
    bool IsAS3() const;
    // Whether objects of a document of player version `a` may go into one of
    // `b`: versions on both sides of 9 (ActionScript 2 and 3) don't mix.
    static bool SameScriptFamily(int a, int b) { return (a < 9) == (b < 9); }
    bool IsSwfVersion10OrLater() const;
    std::string GetSceneName(int scene) const override;
    std::string GetKeyFrameLabel(int keyFrame) const;
    int GetKeyFrameTweenCount(int keyFrame) const;
    void ClearExportCounters();
    SwfActionPool& ActionPool() { return m_ActionPool; }
    // The version the running export writes; the setting (or 6) between
    // exports.
    int GetExportFlashVersion() const override;

    // Export version decisions: the player version an export uses, from the
    // setting and the features the movie tree needs. The checks leave the
    // reason in m_VersionCheckReason.
    int DecideExportFlashVersion();
    int NeedsFlash16() { return 0; }
    int NeedsFlash10();
    int NeedsFlash9();
    int NeedsFlash8();
    int NeedsFlash7();
    int NeedsFlash6();
    int NeedsFlash5();
    // The version of an entry of the dialogs' version choice list.
    static int VersionOfChoice(int index);
    // What changing the version loses, put to `ask` when there is any; 1
    // when the change may go ahead.
    int ConfirmExportVersionChange(int oldIndex, int newIndex, const AskYesNoFn& ask);
    int ConfirmScriptVersionChange(int oldVersion, int newVersion, const AskYesNoFn& ask);
    // After the player version changed: what the document keeps for the
    // version follows it.
    void OnSwfVersionChanged();

    // The player's classes by name, for the level of the target version:
    // the package a script's class name lives in when no import names it.
    void BuildPlayerClassCatalogue();
    void ClearPlayerClassCatalogue();
    // Rebuilt when `version` crosses between 9 and 10 or later; versions
    // below 9 (no ActionScript 3) leave it as it is.
    void CheckPlayerClassLevel(int version);
    // Exact, case-sensitive; `package` untouched when the name is unknown.
    bool GetPlayerClassPackage(const std::string& name, std::string& package) const;
    std::unordered_map<std::string, std::string> m_PlayerClassPackages;
    int m_PlayerClassLevel = 9;
    void FillPlayerClassCatalogue(int level);
    // Before a final export for player 8 or later with local playback
    // security: the user is told when the movie links to web pages, which
    // such a movie cannot open. The window's state tells them; otherwise the
    // notice is given back for the caller to show (empty when none).
    std::string WarnLocalHttpLinks(int version);
    // True when an action of the movie or of a clip nested in it (frame or
    // object actions), or a slide show's slide or text overlay, goes to a
    // web address ("http:" or "https:").
    static bool RefersToWebPages(const CZevMovie& movie);

    // Feature scans over a movie and the movies nested in it.
    int ScanHtmlTextFields(CZevMovie* movie);
    int ScanScrollTextFields(CZevMovie* movie);
    // A motion-script effect needing player `version`; -1: any.
    int ScanMotionScripts(CZevMovie* movie, int version);
    // An ActionScript 3 motion script of player 10.
    int ScanVersion10MotionScripts(CZevMovie* movie);
    // Compiled actions needing player 7 or 6, as m_ActionVersionProbe tells.
    int ScanVersion7Actions(CZevMovie* movie);
    int ScanVersion6Actions(CZevMovie* movie);
    int ScanActionScripting(CZevMovie* movie);
    int ScanActionScriptingOutsideComponents(CZevMovie* movie);
    int ScanAS1Components(CZevMovie* movie);
    int ScanVersion8Graphics(CZevMovie* movie);
    int ScanVersion10Filters(CZevMovie* movie);
    // An ActionScript 3 component of the movie or of one nested in it whose
    // skin needs player 10.
    int ScanVersion10ComponentSkins(CZevMovie* movie);
    // One flag each for an AS3 component, an animated GIF, an imported 3D
    // object, an ActionScript 3 motion script of player 9; the first
    // definition found decides.
    void ScanVersion9Objects(CZevMovie* movie, int& component, int& gif, int& model3d, int& motion);
    int ScanImageButtons(CZevMovie* movie);
    int ScanEmbeddedFonts(CZevMovie* movie);
    int ScanVideos(CZevMovie* movie);
    // A slide show or media player on the ActionScript 3 component clip.
    int ScanAS3MediaComponents(CZevMovie* movie);
    // A version 8 media player is placed.
    int ScanAS2MediaPlayers(CZevMovie* movie);
    int ScanLibraryComponentClips();
    // A library clip "VC8_SlideShow" (by linkage or class) in use.
    int ScanLibrarySlideShows();

    // The export lists: every font, sound and bitmap of `movie` and the
    // movies in it (of the main movie also those of the library clips
    // exported by name that nothing places), once per movie.
    void CollectMovieResources(CZevMovie* movie);
    // Deletes the merged copies and empties the six lists.
    void ClearExportResources();
    // Every gathered resource loses its link to a merged copy.
    void ResetExportResourceRefs();
    // Gathers the lists afresh and links duplicates across movies to one
    // merged copy each: fonts of one face and attributes (holding the
    // glyphs of all), sounds other than MP3 and Ogg of one file, bitmaps of
    // one file. The writers define the copy once for all of them.
    void MergeExportResources();
    // The merged media of an export, defined with consecutive ids from the
    // counter; with the write flag clear only the counter moves.
    int WriteUniqueFonts(int& nextId, int write);
    int WriteUniqueSounds(int& nextId, int write);
    // A bitmap the writer refuses abandons the export; the user's message
    // goes to `told` when given.
    int WriteUniqueBitmaps(int& nextId, int write, std::string* told = nullptr);
    // Entries of the export lists; an index outside raises invalid_argument.
    CShapeFont* GetExportFont(int index) const;
    CSwfSound* GetExportSound(int index) const;
    CShapeBitmap* GetExportBitmap(int index) const;
    CShapeFont* GetUniqueFont(int index) const;
    CSwfSound* GetUniqueSound(int index) const;
    CShapeBitmap* GetUniqueBitmap(int index) const;
    // Position of the string in the action constant pool, -1 when absent.
    int IndexOfConstant(const std::string& text) const { return m_ActionPool.FindConstant(text); }
    // The writers of the merged media's tags, installed by the export area.
    // Each answers how its tags went: a failure without a text is a bitmap
    // refused without a reason, which the callers name.
    struct MediaWriters {
        std::function<SwfStatus(CExportSwf&, CShapeFont&, int)> font;
        std::function<SwfStatus(CExportSwf&, CSwfSound&, const std::string&, int)> sound;
        std::function<SwfStatus(CExportSwf&, CShapeBitmap&, int)> bitmap;
    };
    MediaWriters m_MediaWriters;
    // The player the compiled actions of the movie tree need: 7, 6, or 0
    // when any will do. The script compiler knows; the SWF export installs it.
    std::function<int(CZevDoc&)> m_ActionVersionProbe;
    // The exporter's target version: -1 until an export begins.
    int m_SwfTargetVersion = -1;
    int m_LeadingFrames = 0;
    // A one-key-frame main movie stops in its frame, and is padded to three
    // frames ending in a stop.
    int m_StopSingleKeyFrame = 0;
    int m_PadSingleFrame = 0;
    int m_FontsExported = 0, m_SoundsExported = 0, m_BitmapsExported = 0;
    SwfActionPool m_ActionPool;
    CZevDocSwfLink m_SwfLink{*this};

    // ---- Members ----
    // Timelines.
    CZevMovie* m_MainMovie = nullptr;
    // The document's share of the main timeline's holder.
    TSharedUse<CZevMovieHolder> m_MainMovieHolder;
    int m_LibMovieCounter = 0;
    std::vector<CZevMovie*> m_NumberedMovies;
    // The first movie listed under each number.
    std::unordered_map<int, CZevMovie*> m_NumberedMovieIndex;
    std::vector<CZevMovie*> m_ExportMovies;
    std::vector<CZevMovieHolder*> m_HolderList;
    int m_NeedsMainMovie = 1;
    int m_FirstLoad = 0;

    // Scenes and frames.
    CTypedPtrArray<CScene> m_Scenes;
    CTypedPtrArray<CScene> m_CopiedScenes;
    int m_CurrentScene = 0;
    int m_SceneIndex2[2] = {0, 0};
    int m_FrameIndexCache[2] = {-1, -1};
    int m_PlayInterval = 0;

    // Library, each list with its set-aside twin.
    CTypedPtrArray<CLibMovieClip> m_LibMovieClips, m_AsideLibMovieClips;
    CTypedPtrArray<CLibSound> m_LibSounds, m_AsideLibSounds;
    CTypedPtrArray<CLibBitmap> m_LibBitmaps, m_AsideLibBitmaps;
    CTypedPtrArray<CLibBinary> m_LibBinaries, m_AsideLibBinaries;
    CTypedPtrArray<CLibFont> m_LibFonts, m_AsideLibFonts;
    int m_ComponentsLoaded = 0;
    int m_LoadingComponents = 0;

    // Swatches, at most 36 of each kind.
    static constexpr int kMaxSamples = 36;
    CTypedPtrArray<CSolidSample> m_SolidSamples;
    CTypedPtrArray<CGradientSample> m_GradientSamples;

    // The 31 easing equations, by class name.
    std::vector<std::string> m_EasingEquations;

    // Paths and names.
    std::string m_DocumentFolder;
    std::string m_DocumentLocation;
    std::string m_SavePath;
    std::string m_BackupPath;
    std::string m_MovieTitle = "doc_zev";
    std::string m_AlternateFolder;
    // The missing-file dialog's "Look in this folder first" state.
    int m_LookInAlternateFirst = 1;
    // Set by the main window: missing files may be asked for. True with
    // the stored path the user chose.
    std::function<bool(const std::string& message, const std::string& path, std::string& chosen,
                       MissingFileKind kind)>
        m_MissingFileDialog;
    std::string m_VersionCheckReason;

    // Versions.
    int m_FileVersion = kZevFormatVersion;
    int m_LoadedVersion = 0;
    int m_PreviousLoadedVersion = 0;

    uint32_t GetMovieWidth() const override { return m_MovieWidth; }
    uint32_t GetMovieHeight() const override { return m_MovieHeight; }

    // Header settings.
    uint32_t m_MovieWidth = 900;
    uint32_t m_MovieHeight = 600;
    uint32_t m_FrameRate = 24;
    // The rates a movie can play at: whole frames a second that a SWF
    // header holds.
    static constexpr uint32_t kMinFrameRate = 1, kMaxFrameRate = 255;
    // The stage sides a document holds, in pixels: the largest a SWF movie
    // imported gives.
    static constexpr uint32_t kMinMovieSide = 1, kMaxMovieSide = 8192;
    uint32_t m_BackgroundColor = 16777215;
    // The movie is shown with no background colour (jQuery Mobile pages);
    // choosing a background colour clears it.
    int m_NoBackground = 0;
    std::string m_BackgroundImagePath;
    int m_BackgroundImageX = 0;
    int m_BackgroundImageY = 0;
    // The background image loaded from its path, and the trace image the
    // user traces over (ZevDocImages.cpp). A missing or unreadable image
    // keeps its path and position.
    std::unique_ptr<CDavBitmap> m_BackgroundImage;
    int m_BackgroundImageLoaded = 0;
    CDibSurface m_BackgroundSurface;
    // The first slide's picture the stage shows, read once for its path.
    std::string m_FirstSlidePath;
    CDibSurface m_FirstSlideSurface;
    int m_TraceImageShown = 0;
    std::unique_ptr<CDavBitmap> m_TraceImage;
    CDibSurface m_TraceSurface;
    int m_TraceImageX = 0;
    int m_TraceImageY = 0;
    // Onion skinning: key frames before and after the current one drawn
    // faded on the stage.
    int m_OnionSkin = 0;
    int m_OnionBefore = 2;
    int m_OnionAfter = 2;
    // 1 when loaded or no image is set, 0 when the file cannot be used.
    int LoadBackgroundImage();
    void ReleaseBackgroundImage();
    // File > Trace Image: shows the image file centred on the canvas; 0
    // (after a message for an unknown kind) when it cannot be read, and the
    // earlier trace image is gone either way. Clearing drops it.
    int LoadTraceImage(const std::string& path);
    void ClearTraceImage();
    void DrawBackgroundImage(CDibSurface& surface, IntPoint origin, float zoom) override;
    void DrawFirstSlide(CDibSurface& surface, IntPoint origin, float zoom) override;
    void DrawTraceImage(CDibSurface& surface, IntPoint origin, float zoom) override;
    int m_Quality = 90;
    int m_JpegQuality = 90;
    int m_WavBits = 4;
    uint32_t m_FileMovieWidth = 0;
    uint32_t m_FileMovieHeight = 0;
    uint32_t m_FileBackgroundColor = 0;
    // Document options.
    // The colour of new texts (Objects > Add Text > Default Text Color...);
    // kept while the document is open.
    uint32_t m_DefaultTextColor = 0;
    int m_Loop = 0;
    int m_TransparentBackground = 0;
    int m_AllowFullScreen = 0;
    int m_MetaViewport = 1;
    int m_EmbedScript = 0;
    int m_AdvancedQualityFlag = 0;
    int m_AdvancedJpegQuality = 95;
    std::string m_FlashVars;
    // The last path the SWF export command wrote to.
    std::string m_SwfExportPath;
    std::string m_MetadataTitle;
    std::string m_MetadataDescription;
    std::string m_SwfSubfolder;
    int m_LoadFirst = 1;
    int m_IncludeComponents6 = 0;
    int m_IncludeComponents8 = 0;
    int m_AdvancedExportFlag = 0;
    int m_PkFlags[6] = {1, 1, 1, 1, 1, 1};
    int m_AdvancedVersionFlag = 1;
    std::string m_DocumentText;
    int m_CompressSwf = 1;
    int m_SwfVersion = -2;
    // The page the last skin preview was written to.
    std::string m_TestPagePath;
    std::unique_ptr<CExportSwf> m_SwfWriter;
    int m_VarNameIsObjectName = 0;
    int m_LocalPlaybackSecurity = 0;
    // A movie's limits for its scripts, as an imported movie set them: the
    // deepest recursion and the seconds a script may run; 0 leaves the
    // player's own.
    int m_ScriptRecursionLimit = 0;
    int m_ScriptTimeLimit = 0;
    int m_Html5Export = 0;
    int m_Html5ExportOn = 0;
    int m_Html5Setting = 0;
    int m_UpSetting = 1;
    int m_HasPreloader = 0;
    // The GIF player classes were found missing and the user told, once.
    bool m_GifPlayerPromptShown = false;
    // The preloader shown while the movie loads; written after the header's
    // stage and tween values.
    std::unique_ptr<CEffect> m_PreloaderEffect;
    // The movie's own script for HTML5 output; written after the preloader.
    std::unique_ptr<CAction> m_CustomJavascript;
    std::unique_ptr<CShapeParent> m_LibrarySymbol;
    // The HTML5 slider's settings and slides, when the document has them;
    // written after the main movie.
    std::unique_ptr<CJssorSlider> m_JssorSlider;
    // Replaces the preloader (null for none).
    void SetPreloaderEffect(std::unique_ptr<CEffect> preloader)
    {
        m_PreloaderEffect = std::move(preloader);
        m_HasPreloader = m_PreloaderEffect ? 1 : 0;
    }
    // Set by every save that passed the extension check; cleared by the main
    // window's close.
    int m_SaveAttempted = 0;
    // The last save wrote the file with records left out (they were
    // reported): the document is not saved as it stands.
    int m_SaveProblem = 0;
    // Times a selection could not be written ("Movie cannot be saved"),
    // an open's old-button conversion among them: content was lost.
    int m_WriteProblems = 0;
    // The main window's player is running: nothing may be saved.
    int m_Playing = 0;

    // Transient state.
    int m_SuppressModified = 0;
    int m_Opening = 0;
    int m_InParse = 0;
    // The last open got as far as emptying the document: a failure after it
    // leaves no old document to go back to.
    int m_OpenEmptied = 0;
    int m_BonesWarning = 0;
    // Set once the start-up made the exporters and the database check ran.
    int m_ExportersMade = 0;
    CZevFile* m_ActiveReader = nullptr;
    // Reading: whether to read on past a tag this version does not know,
    // with the one value line after it passed over. The caller decides (the
    // window asks, the command line answers for itself); unset, the tag is
    // passed over and kept in m_PassedOverTags.
    std::function<bool(const std::string& tag)> m_UnknownTagAnswer;
    std::vector<std::string> m_PassedOverTags;
    // The application has finished starting: opens run the start-up.
    int m_AppStarted = 1;
    CDocumentDefaults m_Defaults;
    CDocumentSettings m_Settings;

private:
    int PurgeTimeline(CZevMovie* timeline, const CZevMovie* protectedTimeline, std::set<CZevMovie*>& visited);
    static int CheckedIndex(int index, int size);
    template <class P, class L>
    static P* EntryAt(const L& list, int index)
    {
        return index >= 0 && index < list.GetSize() ? static_cast<P*>(list.RawAt(index)) : nullptr;
    }
    // Rebuilds `list` from the "*.xml" files of the program's `folder` as
    // sets of the kind `tag` names.
    template <class L>
    void LoadHtml5Library(L& list, const char* folder, const char* tag);
    // Ends a media writer after the exporter failed.
    int AbandonMediaExport();
    void MakeMainMovie();
    void DeleteLibrary();
    // The open after the file's text is known to be readable: the old
    // content goes and the text is read.
    int ReadOpenedFile(CZevFile& reader, bool existed);
    // OpenDocumentFile with the reader of that kind.
    template <class Reader>
    int OpenWith(const std::filesystem::path& path);
    // The body of a whole-document file after the header; 0 when a record
    // could not be written.
    int WriteBody(CRecordWriter& writer);
    // The library's records in the body's order, each list stopping at its
    // first record that fails (0).
    int WriteLibMovieClips(CRecordWriter& writer);
    int WriteLibSounds(CRecordWriter& writer);
    int WriteLibBitmaps(CRecordWriter& writer);
    int WriteLibFonts(CRecordWriter& writer);
    // WriteDocumentText, telling also whether a record met a problem it
    // wrote past.
    int WriteDocumentText(std::ostream& out, std::vector<std::string>* problems, bool* saveProblem);
    // What every open does before it reads: the fields of the last open
    // cleared, the title and folder taken from `path`; false after the
    // message for a name that is not a ".zev" one.
    bool BeginOpening(const std::filesystem::path& path, bool& existed);
};
