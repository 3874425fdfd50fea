// File > Open: a ".zev" file becomes the document.
#include <algorithm>
#include <unordered_set>
#include <vector>
#include <unistd.h>
#include <system_error>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/MovieTitle.h"
#include "document/ZevDoc.h"
#include "document/file/ZevFile.h"
#include "model/MainFrameState.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

bool HasComponentClass(const CZevDoc& doc, const std::string& className)
{
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i);
            clip && clip->m_IsComponent && clip->GetMovie() && clip->GetMovie()->m_ClassName == className)
            return true;
    return false;
}

// One library clip per built-in class, each of one empty key frame, neither
// exported nor saved with the document; a class listed already is kept.
void AddBuiltInComponentClips(CZevDoc& doc)
{
    for (const CBuiltInComponentClass& c : BuiltInComponentClasses()) {
        const std::string& className = c.className;
        if (HasComponentClass(doc, className))
            continue;
        auto* movie = new CZevMovie;
        movie->SetDocument(&doc);
        movie->m_IsMainMovie = 0;
        movie->m_IsComponentTimeline = 1;
        movie->m_InsertCommandId = c.insertCommand;
        movie->m_Description = c.movieName;
        movie->SetClassSettings(className, c.baseClass, 0, 0);
        movie->SetKeyFrameCount(1);
        if (CVKeyFrame* frame = movie->AppendNewKeyFrame())
            frame->SetTweensRaw(0);
        auto* entry = new CLibMovieClip(movie);
        entry->m_IsComponent = 1;
        if (!doc.AddLibMovieClip(entry, true)) {
            delete entry;
            delete movie;
            continue;
        }
        doc.NextMovieNumber();
    }
}

}  // namespace

int CZevDoc::LoadComponentFile()
{
    AddBuiltInComponentClips(*this);
    const int count = m_LibMovieClips.GetSize();
    const fs::path path = platform::ProgramFolder() / "Bin" / "vc8.zev";
    m_LoadingComponents = 1;
    int loaded = 0;
    {
        std::error_code error;
        if (fs::is_regular_file(path, error)) {
            CPreviewMovie reader(*this, path);
            SetIndexBases(true);
            loaded = reader.Parse();
        }
    }
    m_LoadingComponents = 0;
    if (!loaded) {
        common::Tell("Can't open components file");
        return 0;
    }
    for (int i = count; i < m_LibMovieClips.GetSize(); ++i) {
        CLibMovieClip* clip = m_LibMovieClips.GetAt(i);
        if (!clip || !clip->GetMovie())
            continue;
        clip->m_IsComponent = 1;
        clip->GetMovie()->m_IsComponentTimeline = 1;
        if (const int kind = ComponentKindOfName(clip->GetMovie()->m_Linkage))
            clip->m_ComponentKind = clip->GetMovie()->m_ComponentKind = kind;
    }
    if (m_CurrentMovie)
        m_CurrentMovie->m_OutputFrames.DeleteAll();
    // The component file's movie numbers are its own; the document's records
    // refer to the document's movies only.
    ClearNumberedMovies();
    m_ComponentsLoaded = 1;
    return 1;
}

CZevMovie* CZevDoc::FindComponentClip(const std::string& name) const
{
    // A kind without a name has no clip.
    if (name.empty())
        return nullptr;
    std::string clipName;
    for (int i = 0; i < GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* clip = GetLibMovieClip(i);
        if (!clip || !clip->m_IsComponent || !clip->GetMovie())
            continue;
        clip->GetMovie()->GetLinkageOrClassName(clipName, *this);
        if (clipName == name)
            return clip->GetMovie();
    }
    return nullptr;
}

bool CZevDoc::BeginOpening(const fs::path& path, bool& existed)
{
    m_Opening = 1;
    m_OpenEmptied = 0;
    m_AlternateFolder.clear();
    m_LookInAlternateFirst = 1;
    m_DocumentText.clear();
    m_VersionCheckReason.clear();
    m_BonesWarning = 0;
    m_FrameIndexCache[0] = m_FrameIndexCache[1] = -1;
    m_HolderList.clear();

    existed = !m_NeedsMainMovie;
    if (!existed) {
        m_FirstLoad = 1;
        MakeMainMovie();
    }
    m_CurrentScene = 0;
    m_SceneIndex2[0] = m_SceneIndex2[1] = 0;

    std::error_code error;
    fs::current_path(path.parent_path(), error);
    if (error)
        common::Tell("couldn't set current working directory");

    m_MovieTitle = MovieTitleOf(path, false);

    if (!HasExtension(path.string(), "zev")) {
        m_Opening = 0;
        common::TellString(IDS_ONLY_ZEV_OPEN);
        return false;
    }
    m_DocumentLocation = path.parent_path().string();
    m_DocumentFolder = platform::StoredFolderOf(path.parent_path());
    // An opened document plays beside itself until another folder is chosen.
    m_Settings.m_WorkingFolder = m_DocumentFolder;
    return true;
}

int CZevDoc::OpenDocumentFile(const fs::path& given) { return OpenWith<COpenFile>(given); }

int CZevDoc::OpenPreloaderDocument(const fs::path& path, const CZevDoc& exporting)
{
    m_SuppressModified = 1;
    const int read = OpenWith<CPreloaderFile>(path);
    if (read == 1 && m_CurrentMovie)
        m_CurrentMovie->DeriveDrawingValues();
    m_SuppressModified = 0;
    CopyHeaderAndOptions(exporting, *this);
    return read;
}

template <class Reader>
int CZevDoc::OpenWith(const fs::path& given)
{
    std::error_code error;
    fs::path path = fs::absolute(given, error);
    if (error)
        path = given;
    bool existed = false;
    if (!BeginOpening(path, existed))
        return 0;

    // A file that is not there, or that may not be read, is refused as
    // the open itself fails; other unreadable files are told by the reader.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found ||
        (fs::is_regular_file(status) && ::access(path.c_str(), R_OK) != 0)) {
        m_Opening = 0;
        common::Tell("Unknow problem in opening the .zev file.");
        return 0;
    }

    // The file is read and its container recognised before anything of the
    // old document goes: a file that cannot be read leaves it as it was.
    Reader reader(*this, path);
    if (!reader.LoadText()) {
        m_Opening = 0;
        return 0;
    }

    const int opened = ReadOpenedFile(reader, existed);
    // The file a later plain Save writes to.
    if (opened)
        m_SavePath = path.string();
    return opened;
}

int CZevDoc::OpenRecoveredText(std::string text, const fs::path& recovered, const std::string& original)
{
    // Read as the document's own file, so that the media it names are found
    // beside it; a document never saved is read where the copy lies.
    const fs::path as = original.empty() ? recovered : fs::path(original);
    bool existed = false;
    if (!BeginOpening(as, existed))
        return 0;
    COpenFile reader(*this, as);
    if (!reader.LoadData(std::move(text))) {
        m_Opening = 0;
        return 0;
    }
    if (!ReadOpenedFile(reader, existed))
        return 0;
    m_SavePath = original;
    SetModifiedFlag(1);
    return 1;
}

int CZevDoc::OpenDocumentText(std::string data, size_t limit)
{
    const bool existed = !m_NeedsMainMovie;
    if (!existed) {
        m_FirstLoad = 1;
        MakeMainMovie();
    }
    COpenFile reader(*this, "document.zev");
    if (limit)
        reader.SetTextLimit(limit);
    if (!reader.LoadData(std::move(data)))
        return 0;
    return ReadOpenedFile(reader, existed);
}

int CZevDoc::ReadOpenedFile(CZevFile& reader, bool existed)
{
    // The edit buffer goes over to the new document unless the player
    // versions lie on both sides of 9 (AS2 and AS3 objects don't mix).
    int bufferKind = 0;
    const int oldSwfVersion = m_SwfVersion;
    if (existed) {
        AddAuditAction("Open Document");
        if (m_CurrentMovie)
            bufferKind = m_CurrentMovie->CarryBufferOut(nullptr);
    }
    m_Settings.m_bInitialState = 0;

    DeleteContents();
    m_OpenEmptied = 1;
    SetModifiedFlag(0);

    SetIndexBases(false);
    m_InParse = 1;
    CCurrentMovieGuard(*this).SwitchTo(m_MainMovieHolder);
    m_SwfVersion = -2;

    m_MainMovie->m_SaveId = 0;
    m_LibMovieCounter = 0;
    ClearNumberedMovies();

    if (!m_ComponentsLoaded && !LoadComponentFile()) {
        common::Tell("Can't load AS1 component library");
        m_Opening = m_InParse = 0;
        return 0;
    }
    SetIndexBases(false);

    m_PassedOverTags.clear();
    // Every read starts without the old-bones notice of an earlier one.
    m_BonesWarning = 0;
    m_ActiveReader = &reader;
    const int read = reader.ParseText();
    m_ActiveReader = nullptr;

    m_Opening = 0;
    m_InParse = 0;
    CCurrentMovieGuard(*this).SwitchTo(m_MainMovieHolder);

    if (m_Scenes.GetSize() == 0) {
        auto* scene = new CScene(FirstSceneName());
        scene->SetFrameCount(std::max(1, m_MainMovie->GetKeyFrameCount()));
        AddScene(scene);
    }

    if (!read) {
        common::Tell("A problem was encountered in parsing the .zev file, near line " +
            std::to_string(GetReaderLine()) + ", while loading class " + GetReaderClass());
        if (existed) {
            ClearContents();
            AppendNewKeyFrame();
            // The emptied document is not the file it came from: a plain Save
            // asks for a name rather than write over that file.
            m_SavePath.clear();
            if (m_AppStarted)
                StartUp();
        }
        return 0;
    }

    MakeEasingObjects();
    UpdateHolderTree();
    // Definitions no frame places stay: a file reads the same whatever was
    // open before it.
    if (existed)
        StartUp();

    RepairOldPerFrameRecords();
    m_PreviousLoadedVersion = m_LoadedVersion;
    m_LoadedVersion = m_FileVersion;
    m_Reading.m_LoadedVersion = m_FileVersion;

    RebuildInconsistentLevels();
    // The version just read.
    if (m_PreviousLoadedVersion == 79)
        ConvertShapePoints();

    if (HasDuplicateInstanceNames())
        common::TellString(IDS_DUPLICATE_INSTANCE_NAMES);

    if (bufferKind && oldSwfVersion != 0 && SameScriptFamily(oldSwfVersion, m_SwfVersion) && m_CurrentMovie)
        m_CurrentMovie->CarryBufferIn(bufferKind, 0, 0);

    m_NeedsMainMovie = 0;
    m_MainMovie->RenumberKeyFrames();
    m_HasPreloader = m_PreloaderEffect ? 1 : 0;
    RefreshTextGlyphs(*m_MainMovie);
    {
        // The missing-file dialogs may come up: the stage stays empty behind them.
        m_ResolvingMedia = 1;
        struct Resolved {
            int& flag;
            ~Resolved() { flag = 0; }
        } resolved{m_ResolvingMedia};
        LoadBackgroundImage();
        const bool shown = static_cast<bool>(m_MissingFileDialog);
        if (shown)
            LocateMissingPictures();
        CheckReferencedFiles();
        if (shown)
            ResolveSliderItems();
    }
    if (m_BonesWarning)
        common::TellString(IDS_BONES_CHANGED);
    // The slider style shows pictures only: the user may drop the rest.
    if (GetMainFrameState().m_SkillLevel == kStyleSlideShow && m_MainMovie->GetShapeParentCount() > 0 &&
        common::Tell("There are non-slideshow (Jssor slider) objects on the canvas. Do you want them deleted?",
                     platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) == platform::IDYES) {
        ClearContents();
        AppendNewKeyFrame();
        if (m_AppStarted)
            StartUp();
    }
    return 1;
}

void CZevDoc::RepairOldPerFrameRecords()
{
    if (m_CurrentMovie)
        m_CurrentMovie->UpgradeOldRecords();
}

void CZevDoc::RebuildInconsistentLevels()
{
    // Depth first over the main movie and the movies of its clips, each
    // movie once; a list stands in for recursion.
    std::vector<CZevMovie*> stack{m_MainMovie};
    std::unordered_set<const CZevMovie*> seen{m_MainMovie};
    while (!stack.empty()) {
        CZevMovie* movie = stack.back();
        stack.pop_back();
        if (!movie)
            continue;
        if (!movie->CheckLevels()) {
            movie->RecomputeLevels();
            movie->SortShapeParentsByLevel();
        }
        for (int i = movie->GetShapeParentCount(); i-- > 0;)
            if (const CShapeParent* definition = movie->GetShapeParent(i); definition && definition->IsSprite())
                if (CZevMovie* held = definition->GetMovie(); held && seen.insert(held).second)
                    stack.push_back(held);
    }
}

void CZevDoc::ConvertShapePoints()
{
    if (m_MainMovie)
        movie_tree::ForEachMovie(*m_MainMovie, [](CZevMovie& movie) { movie.ConvertReferencePoints(); }, false);
}
