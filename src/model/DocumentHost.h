// The document's services that the model calls: undo depths, the default
// tween count, the audit trail, the modified flag, scene ranges and the
// problem report. The document implements this interface; until it exists
// a default one with the preference defaults serves.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "format/zev/ReadingState.h"
#include "model/AuditTrail.h"
#include "model/vertex/OutlinePoint.h"

class CAS3ComponentSkin;
class CDibSurface;
class CShapeBitmap;
class CEasingEqn;
class CSwfSound;
class CAS3ComponentSkin;
class CMediaPlayerStyle;
class CZevMovie;
struct CSelectionDocument;
class CZevMovieHolder;
class CShapeFont;
class CLabelFrame;
template <class T>
class CTypedPtrArray;

class CDocumentHost {
public:
    virtual ~CDocumentHost() = default;

    // Tween frames after a key frame whose own count is -1.
    virtual int GetDefaultTweens() const { return m_DefaultTweens; }
    // Undo depths: states kept before the current one for single-frame
    // steps ("nLocalUndos") and all-frames steps ("nGlobalUndos").
    virtual int GetSingleFrameUndoDepth() const { return m_SingleFrameUndoDepth; }
    virtual int GetAllFramesUndoDepth() const { return m_AllFramesUndoDepth; }
    // The unit new key frames show their duration in ("nTweenUnit").
    virtual int GetDefaultTweenUnit() const { return m_DefaultTweenUnit; }

    // The movie being edited; null when none.
    virtual CZevMovie* GetCurrentMovie() const { return m_CurrentMovie; }
    // The current movie's font for name labels; null until set. The movie
    // takes the font over (bodies in DocumentPaths.cpp).
    CShapeFont* GetLabelFont() const;
    void SetLabelFont(CShapeFont* font);
    // The document's main movie, the root of the movie tree; null when none.
    virtual CZevMovie* GetMainMovie() const { return m_RootMovie; }

    // Records an editing step; the trail keeps the last 60.
    virtual void AddAuditAction(std::string_view label);
    virtual void SetModifiedFlag() { m_Modified = 1; }
    // Forgets the two cached frame indexes of the document.
    virtual void ClearCachedFrameIndexes() {}
    // Appends a line to the problem report.
    virtual void WriteBugReport(std::string_view text) { m_BugReport.emplace_back(text); }

    // The stage size in pixels.
    virtual uint32_t GetMovieWidth() const { return m_DefaultMovieWidth; }
    virtual uint32_t GetMovieHeight() const { return m_DefaultMovieHeight; }

    // The player version an export of the document uses.
    virtual int GetExportFlashVersion() const { return m_ExportFlashVersion; }
    // Players above 8 run ActionScript 3, whose symbols are named by class.
    bool IsAS3() const { return GetExportFlashVersion() > 8; }

    // Reading a document: the movies numbered in the file so far, so that a
    // clip naming an earlier movie shares it, and the next movie number.
    virtual void AddNumberedMovie(CZevMovie* /*movie*/) {}
    virtual CZevMovie* FindNumberedMovie(int /*saveIndex*/) const { return nullptr; }
    virtual int NextMovieNumber() { return ++m_MovieCounter; }
    // The prefix and the lowest number from 1 that no definition of the
    // current movie is named yet ("G3", "S12").
    virtual std::string MakeUniqueShapeName(const std::string& prefix) const;
    // What every record reader of the document being read shares.
    CReadingState& Reading() { return m_Reading; }

    // Scenes: frame numbers are scene-relative only when scenes are in use.
    virtual bool UsesSceneFrames() const { return false; }
    virtual int GetSceneCount() const { return 0; }
    virtual int FindSceneOfFrame(int /*frame*/) const { return -1; }
    virtual int GetSceneStartFrame(int /*scene*/) const { return 0; }
    // The name of scene `scene`; empty when there is none.
    virtual std::string GetSceneName(int /*scene*/) const { return {}; }
    virtual int GetSceneFrameCount(int /*scene*/) const { return 0; }
    // A key frame was inserted into the scene.
    virtual void AddFramesToScene(int /*scene*/, int /*count*/) {}

    // ---- Files of the document (bodies in DocumentPaths.cpp) ----
    // The folder stored references are relative to ("C:\Work\"); empty
    // while the document has none.
    virtual std::string GetDocFolder() const { return m_DocFolder; }
    virtual void SetDocFolder(const std::string& folder) { m_DocFolder = folder; }
    // The program's own folder in stored form; references are never made
    // relative to it.
    virtual std::string GetProgramFolder() const { return {}; }
    // `path` relative to the document folder ("img\a.png", "..\A\s.wav"),
    // or unchanged when the folder is empty, the program's or the temporary
    // one (`GetWorkingFolder`), the path is relative already or no relative
    // form exists (another drive or share).
    std::string MakeRelativePath(const std::string& path) const;
    // The same against `folder` in place of the document folder.
    std::string MakeRelativePathTo(const std::string& path, const std::string& folder) const;
    // `path` absolute under the document folder; a path with a drive, a
    // rooted path ("\dir") and a network path ("\\srv\x") are absolute
    // already, and an empty path stays empty.
    std::string ResolvePath(const std::string& path) const;
    // Stored path of a file of that name in the alternate media folder.
    virtual bool FindInAlternateFolder(const std::string& /*path*/, std::string& /*found*/) { return false; }
    // The folder the user keeps media files in besides the document's; empty
    // while none is set.
    virtual std::string GetAlternateMediaFolder() const { return {}; }
    // The missing-file dialog: true with a path the user chose. The kind
    // picks the file types its chooser offers.
    enum class MissingFileKind { Image, Sound, Other };
    virtual bool AskForMissingFile(const std::string& /*message*/, const std::string& /*path*/,
        std::string& /*chosen*/, MissingFileKind /*kind*/)
    {
        return false;
    }
    // The movie's bitmap for an image file, read when the movie has none
    // yet; null when the file cannot be read.
    virtual CShapeBitmap* FindBitmapForFile(const std::string& /*path*/) { return nullptr; }
    // The name of the easing equation with the id; false when there is none.
    virtual bool GetEasingName(int /*id*/, std::string& /*name*/) const { return false; }
    // The library name of a clip whose timeline is one of the document's
    // library clips.
    virtual bool FindLibraryClipName(const CZevMovie* /*movie*/, std::string& /*name*/) const { return false; }
    // The display name of the component skin with the identifier, and of the
    // media-player style whose file is `file`; false when there is none.
    virtual bool FindComponentSkinName(const std::string& /*id*/, std::string& /*name*/) const { return false; }
    // The script-3 skin of that name, null when the document has none.
    virtual const CAS3ComponentSkin* FindComponentSkinSet(const std::string& /*name*/) const { return nullptr; }
    virtual bool FindMediaPlayerStyleName(const std::string& /*file*/, std::string& /*name*/) const { return false; }
    // The version 9 component skin and the version 8 media-player style of
    // that name, whose size limits bound a component; null when none.
    virtual const CAS3ComponentSkin* FindSkinForSize(const std::string& /*name*/) const { return nullptr; }
    virtual const CMediaPlayerStyle* FindPlayerStyleForSize(const std::string& /*name*/) const { return nullptr; }
    // The document's library sounds.
    virtual int GetLibrarySoundCount() const { return 0; }
    virtual CSwfSound* GetLibrarySound(int /*index*/) const { return nullptr; }
    // ---- Reading documents into a movie ----
    // Removes the library items added since MarkLibraryItemsUsed.
    virtual void RemoveUnusedLibraryItems() {}
    // Empties the text the readers collect their notes in.
    virtual void ClearLoadMessages() {}
    // The counts the reader adds to the indexes it reads, in the order of
    // CZevMovie::m_ReadBases.
    virtual void SetReadBases(const int (& /*bases*/)[8]) {}
    virtual void SetImportFolder(const std::string& folder) { m_ImportFolder = folder; }
    virtual void NumberLibraryMovies(int /*flag*/) {}
    // Reads a document file into the current movie: its key frames go to
    // the movie's output frames, its definitions after the read bases, and
    // the document's own header stays. 0 (after the reader's message) on
    // failure.
    virtual int ReadPreviewFile(const std::string& /*path*/) { return 0; }
    // Brings the current holder's timeline tree up to date: old buttons
    // become button symbols.
    virtual void UpdateHolderTree() {}
    virtual uint32_t GetBackgroundColor() const { return m_StageColor; }
    // The easing equation with that id, null when none.
    virtual const CEasingEqn* FindEasingEqn(int id) const;
    // The background colour of the file read last.
    virtual uint32_t GetLoadedBackgroundColor() const { return m_LoadedStageColor; }
    // Writes a selection document of `movie`; the request's success value,
    // or 0 when nothing was written whole.
    virtual int WriteSelectionDocument(CZevMovie& /*movie*/, const CSelectionDocument& /*request*/) { return 0; }
    // Reads a selection document into the current movie's edit buffer, as
    // key frames with `frames` set, else as records; 0 when it could not be
    // read, and then nothing of it is kept.
    virtual int ReadEditBufferFile(const std::string& /*path*/, int /*frames*/) { return 0; }
    // The values a read keeps of the file read last (stage size and
    // background colour); a holder-tree update may read files of its own.
    struct LoadedValues {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t color = 0;
    };
    virtual LoadedValues GetLoadedValues() const { return {0, 0, m_LoadedStageColor}; }
    virtual void SetLoadedValues(const LoadedValues& values) { m_LoadedStageColor = values.color; }
    // The web-interfaces dialog's answer (1216 append, 1217 merge, other
    // values Cancel) and the document it chose.
    int m_WebInterfaceResult = 0;
    std::string m_WebInterfacePath;
    // The application's idle work, run until nothing is left.
    virtual void RunIdleProcessing() {}
    virtual void ReopenPalettes() {}
    // After a movie was inserted into the main movie: the per-definition
    // fix-ups, the stage size as it was before the read, the pending insert
    // cleared and the stage laid out again.
    virtual void FinishInsertedMovie() {}
    // The program's working folder in stored form, where the buffer file lives.
    virtual std::string GetWorkingFolder() const { return {}; }
    // SWF import: the folder for the files taken out of the SWF (false on
    // Cancel), and the importer.
    virtual bool AskImportedSwfFolder(const std::string& /*start*/, std::string& /*folder*/) { return false; }
    virtual int ImportSwf(const std::string& path, const std::string& folder);
    virtual int GetCurrentScene() const { return 0; }
    // The frame labels a SWF placed as an object brings (text and frame of
    // each); null when the document keeps no such list.
    virtual CTypedPtrArray<CLabelFrame>* GetLabelFrames() { return nullptr; }
    // Makes the document export for ActionScript 3 (player 9); false when it
    // cannot.
    virtual bool SwitchToActionScript3()
    {
        m_ExportFlashVersion = 9;
        return true;
    }
    // The main window shows the current frame again after an import.
    virtual void RefreshAfterImport(int /*frameTotal*/) {}

    // Publishing: the form of a stored path that a page next to the output
    // refers to it by, and whether the page is written as HTML5.
    virtual std::string MakeWebRelativePath(const std::string& path) const { return path; }
    virtual bool IsHtml5Style() const { return false; }
    // The stage's background image file when it is switched on and set.
    virtual std::string GetBackgroundImageFile() const { return {}; }
    // True while a document file is being opened.
    virtual bool IsBeingOpened() const { return false; }
    // The stage's background image, opaque, at `origin` scaled by `zoom`;
    // the trace image over the shapes, half transparent. Nothing while the
    // document has none.
    virtual void DrawBackgroundImage(CDibSurface& /*surface*/, IntPoint /*origin*/, float /*zoom*/) {}
    // The slider's first slide where its page shows it: at the stage's
    // top-left, in the middle of the box of the largest slide. Nothing
    // without slides or when the picture cannot be read.
    virtual void DrawFirstSlide(CDibSurface& /*surface*/, IntPoint /*origin*/, float /*zoom*/) {}
    virtual void DrawTraceImage(CDibSurface& /*surface*/, IntPoint /*origin*/, float /*zoom*/) {}

    // Sets the export mark of every library movie clip whose linkage or
    // class name is `name` (exact).
    virtual void MarkLibraryClipsNamed(const std::string& name) { m_MarkedLibraryClips.push_back(name); }
    std::vector<std::string> m_MarkedLibraryClips;
    // Movies whose first frame runs an init-clip script.
    virtual void AddInitClipMovie(CZevMovie* movie) { m_InitClipMovies.push_back(movie); }

    // Movie export hooks: the temporary SWF of a failed export is removed.
    virtual void AbortSwfExport() {}
    // The file version being read (the open's repairs depend on it).
    virtual int GetLoadingFileVersion() const { return m_LoadingFileVersion; }
    // When the document object was made; media files changed later are
    // read again.
    virtual std::time_t GetReferenceTime() const { return m_ReferenceTime; }

    int m_DefaultTweens = 6;
    uint32_t m_DefaultMovieWidth = 550;
    uint32_t m_DefaultMovieHeight = 300;
    int m_SingleFrameUndoDepth = 3;
    int m_AllFramesUndoDepth = 2;
    int m_DefaultTweenUnit = 0;
    int m_ExportFlashVersion = 6;
    CZevMovie* m_CurrentMovie = nullptr;
    CZevMovie* m_RootMovie = nullptr;
    CZevMovieHolder* m_CurrentHolder = nullptr;
    int m_Modified = 0;
    // The motion-path notice is shown once per document.
    int m_MotionPathNoticeShown = 0;
    // The two steps of bones editing: bones are drawn (they show as plain
    // lines), then their rotation joints are chosen (no point marks).
    int m_BonesDrawStep = 0;
    int m_BonesOrientStep = 0;
    // Lives as long as the document object: New and Open keep it.
    CAuditTrail m_AuditTrail;
    std::vector<std::string> m_BugReport;
    CReadingState m_Reading;
    int m_MovieCounter = 0;
    std::string m_DocFolder;
    int m_LoadingFileVersion = 0;
    std::string m_ImportFolder;
    std::vector<CZevMovie*> m_InitClipMovies;
    uint32_t m_StageColor = 0xFFFFFF;
    uint32_t m_LoadedStageColor = 0xFFFFFF;
    // The template colour table: per entry used, transparency, loaded
    // transparency, colour, loaded colour.
    int m_TemplateSlots[12][5] = {};
    // How a text template replaces its sample text ("$rmode$": "ripple",
    // "rippleL", "rippleF", "2layers"); empty for none.
    std::string m_TextTemplateMode;
    std::time_t m_ReferenceTime = std::time(nullptr);
};

// The host the model uses; never null.
CDocumentHost& GetDocumentHost();
// Installs `host` (null restores the default) and answers the previous one.
CDocumentHost* SetDocumentHost(CDocumentHost* host);

// Installs a fresh default host for the life of the object (tests).
class CScopedDocumentHost : public CDocumentHost {
public:
    CScopedDocumentHost() : m_Previous(SetDocumentHost(this)) {}
    ~CScopedDocumentHost() override { SetDocumentHost(m_Previous); }
    CScopedDocumentHost(const CScopedDocumentHost&) = delete;
    CScopedDocumentHost& operator=(const CScopedDocumentHost&) = delete;

private:
    CDocumentHost* m_Previous;
};
