// File > Save: the whole document as one ".zev" file. The text goes to a new
// file beside the target, which replaces the target only when every record,
// the flush to disk and the close succeeded; a failed save leaves the old
// file whole and the document modified.
#include <algorithm>
#include <csignal>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <set>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/JssorSlider.h"
#include "document/MovieTitle.h"
#include "document/ZevDoc.h"
#include "document/file/DocumentOutput.h"
#include "document/file/ZevFile.h"
#include "format/zev/RecordWriter.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/HeldEffect.h"
#include "model/font/ShapeFont.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// The movies of the document: the main movie's tree and every library
// clip's, each once.
template <class F>
void ForEachDocumentMovie(const CZevDoc& doc, F visit)
{
    std::set<const CZevMovie*> seen;
    auto walk = [&](const CZevMovie* root) {
        if (root)
            movie_tree::ForEachMovie(*root, [&](CZevMovie& movie) {
                if (seen.insert(&movie).second)
                    visit(movie);
            });
    };
    walk(doc.m_MainMovie);
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i))
            walk(clip->GetMovie());
}

// While a save writes, a file-size limit fails the write (and the save
// reports it) instead of killing the program with the temporary left behind.
class CFileSizeSignalIgnored {
public:
    CFileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_Saved = ::sigaction(SIGXFSZ, &ignore, &m_Previous) == 0;
    }
    ~CFileSizeSignalIgnored()
    {
        if (m_Saved)
            ::sigaction(SIGXFSZ, &m_Previous, nullptr);
    }
    CFileSizeSignalIgnored(const CFileSizeSignalIgnored&) = delete;
    CFileSizeSignalIgnored& operator=(const CFileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_Previous {};
    bool m_Saved = false;
};

}  // namespace

std::string MovieTitleOf(const fs::path& path, bool saving)
{
    // A text of the document: the file system's name in the code page.
    std::string title = platform::PathText(path.stem()) + "_zev";
    std::erase_if(title, [saving](char c) { return c == ' ' || (saving && (c == '~' || c == '.' || c == '-')); });
    return title;
}

int CZevDoc::WriteHeader(CRecordWriter& w, bool selection) const
{
    w.Int("$v$", m_FileVersion);
    w.Unsigned("$mw$", m_MovieWidth);
    w.Unsigned("$mh$", m_MovieHeight);
    w.Unsigned("$fr$", m_FrameRate);
    w.Unsigned("$bgc$", m_BackgroundColor);
    w.Text("$jpeg$", selection ? std::string() : m_BackgroundImagePath);
    w.Int("$xi$", m_BackgroundImageX);
    w.Int("$yi$", m_BackgroundImageY);
    w.Int("$q$", m_Quality);
    w.Int("$sq$", m_JpegQuality);
    w.Int("$sb$", m_WavBits);
    w.Unsigned("$dt$", static_cast<uint32_t>(m_DefaultTweens));
    // A selection document carries neither the preloader nor the movie's script.
    if (!selection && m_PreloaderEffect && !m_PreloaderEffect->Save(w)) {
        w.ReportProblem(std::string("saving the preloader ") + m_PreloaderEffect->GetRuntimeClass());
        return 0;
    }
    if (!selection && m_CustomJavascript && !m_CustomJavascript->Save(w)) {
        w.ReportProblem("saving the custom JavaScript");
        return 0;
    }
    if (!selection && !m_TextTemplateMode.empty())
        w.Text("$rmode$", m_TextTemplateMode);
    w.Int("$loop$", m_Loop);
    w.Int("$wm$", m_TransparentBackground);
    w.Int("$fu$", m_AllowFullScreen);
    w.Int("$mv$", m_MetaViewport);
    w.Int("$eb$", m_EmbedScript);
    w.Int("$j32$", m_AdvancedQualityFlag);
    w.Int("$sjq$", m_AdvancedJpegQuality);
    w.Text("$fva$", m_FlashVars);
    w.Text("$mdt$", m_MetadataTitle);
    w.Text("$mdd$", m_MetadataDescription);
    w.Text("$fol$", m_SwfSubfolder);
    w.Int("$ldf$", m_LoadFirst);
    w.Int("$lcp$", m_IncludeComponents6);
    w.Int("$lcp8$", m_IncludeComponents8);
    w.Int("$ltg$", m_AdvancedExportFlag);
    static const char* const kPkTags[] = {"$pk1$", "$pk2$", "$pk3$", "$pk4$", "$pk5$", "$pk6$"};
    for (int i = 0; i < 6; ++i)
        w.Int(kPkTags[i], m_PkFlags[i]);
    w.Int("$dt8$", m_AdvancedVersionFlag);
    w.Text("$doc$", m_DocumentText);
    w.Int("$zc$", m_CompressSwf);
    w.Int("$fv$", m_SwfVersion);
    w.Int("$vo$", m_VarNameIsObjectName);
    w.Int("$los$", m_LocalPlaybackSecurity);
    w.Int("$h5e$", m_Html5Export);
    w.Int("$h5p$", m_Html5Setting);
    w.Int("$up$", m_UpSetting);
    // Written only when set: documents without them keep their bytes.
    if (m_ScriptRecursionLimit || m_ScriptTimeLimit) {
        w.Int("$srl$", m_ScriptRecursionLimit);
        w.Int("$stl$", m_ScriptTimeLimit);
    }
    return w.Ok() ? 1 : 0;
}

// The component clips come from the component file and are not written.
int CZevDoc::WriteLibMovieClips(CRecordWriter& w)
{
    for (int i = 0; i < m_LibMovieClips.GetSize(); ++i) {
        const CLibMovieClip* clip = m_LibMovieClips.GetAt(i);
        if (!clip || clip->m_IsComponent || !clip->GetMovie())
            continue;
        w.Tag(clip->m_IsButton ? "$btl$" : "$mcl$");
        if (!clip->GetMovie()->Save(w, nullptr))
            return 0;
        w.Tag("$mcel$");
    }
    return 1;
}

int CZevDoc::WriteLibSounds(CRecordWriter& w)
{
    for (int i = 0; i < m_LibSounds.GetSize(); ++i) {
        const CLibSound* entry = m_LibSounds.GetAt(i);
        const auto* sound = entry ? dynamic_cast<const CSwfSound*>(entry->GetItem()) : nullptr;
        if (sound && !sound->SaveLibraryEntry(w))
            return 0;
    }
    return 1;
}

int CZevDoc::WriteLibBitmaps(CRecordWriter& w)
{
    for (int i = 0; i < m_LibBitmaps.GetSize(); ++i) {
        const CLibBitmap* entry = m_LibBitmaps.GetAt(i);
        const auto* bitmap = entry ? dynamic_cast<const CShapeBitmap*>(entry->GetItem()) : nullptr;
        if (bitmap && !bitmap->SaveLibrary(w))
            return 0;
    }
    return 1;
}

int CZevDoc::WriteLibFonts(CRecordWriter& w)
{
    for (int i = 0; i < m_LibFonts.GetSize(); ++i) {
        const CLibFont* entry = m_LibFonts.GetAt(i);
        auto* font = entry ? dynamic_cast<CShapeFont*>(entry->GetItem()) : nullptr;
        if (font && !font->SaveLibrary(w, 1))
            return 0;
    }
    return 1;
}

int CZevDoc::WriteBody(CRecordWriter& w)
{
    w.Tag("$sam$");
    w.Int("$nss$", m_SolidSamples.GetSize());
    w.Int("$ngs$", m_GradientSamples.GetSize());
    for (int i = 0; i < m_SolidSamples.GetSize(); ++i)
        if (const CSolidSample* sample = m_SolidSamples.GetAt(i); sample && !sample->Save(w))
            return 0;
    for (int i = 0; i < m_GradientSamples.GetSize(); ++i)
        if (const CGradientSample* sample = m_GradientSamples.GetAt(i); sample && !sample->Save(w))
            return 0;
    w.Tag("$esa$");
    for (int i = 0; i < m_Scenes.GetSize(); ++i)
        if (const CScene* scene = m_Scenes.GetAt(i); scene && !scene->Save(w))
            return 0;

    // Library timelines, then the library's media.
    if (!WriteLibMovieClips(w) || !WriteLibSounds(w) || !WriteLibBitmaps(w) || !WriteLibBinaries(w) ||
        !WriteLibFonts(w))
        return 0;

    if (!m_MainMovie->Save(w, m_MainMovieHolder))
        return 0;
    if (m_JssorSlider && !m_JssorSlider->Save(w))
        return 0;
    w.Tag("$end$");
    return w.Ok() ? 1 : 0;
}

int CZevDoc::WriteDocumentText(std::ostream& out, std::vector<std::string>* problems)
{
    bool saveProblem = false;
    return WriteDocumentText(out, problems, &saveProblem);
}

int CZevDoc::WriteDocumentText(std::ostream& out, std::vector<std::string>* problems, bool* saveProblem)
{
    if (!m_MainMovie)
        return 0;
    // Every movie takes its number from this write.
    ForEachDocumentMovie(*this, [](CZevMovie& movie) { movie.m_SaveId = 0; });
    m_LibMovieCounter = 0;
    CWritingState state;
    CRecordWriter writer(out, state, true);
    const bool recorded = WriteHeader(writer, false) && WriteBody(writer);
    writer.Flush();
    const int written = recorded && writer.Ok();
    if (problems)
        *problems = std::move(state.m_ProblemReport);
    *saveProblem = state.m_SaveProblem != 0;
    return written;
}

int CZevDoc::WriteRecoveryText(std::string& text)
{
    if (m_Playing || !m_MainMovie)
        return 0;
    CCurrentMovieGuard guard(*this);
    guard.SwitchTo(m_MainMovieHolder);
    std::ostringstream stream;
    const int written = WriteDocumentText(stream);
    guard.Restore();
    if (written)
        text = std::move(stream).str();
    return written;
}

void CZevDoc::FitScenesToMainMovie()
{
    if (m_Scenes.GetSize() == 0 || !m_MainMovie)
        return;
    long long total = 0;
    for (int i = 0; i < m_Scenes.GetSize(); ++i)
        if (const CScene* scene = m_Scenes.GetAt(i))
            total += scene->GetFrameCount();
    const long long difference = total - m_MainMovie->GetKeyFrameCount();
    CScene* last = m_Scenes.GetAt(m_Scenes.GetSize() - 1);
    if (difference != 0 && last && last->GetFrameCount() - difference > 0)
        last->SetFrameCount(static_cast<int>(last->GetFrameCount() - difference));
}

int CZevDoc::SaveDocumentFile(const fs::path& given, int autoSave)
{
    if (m_Playing)
        return 0;
    if (autoSave && !IsModified())
        return 1;
    std::error_code error;
    fs::path path = fs::absolute(given, error);
    if (error)
        path = given;
    if (!HasExtension(path.string(), "zev")) {
        common::TellString(IDS_ONLY_ZEV_SAVE);
        return 0;
    }
    if (!m_MainMovie) {
        common::Tell("There is no document to save.");
        return 0;
    }
    // While bones are edited a timeline holds only the bones frame, its own
    // key frames set aside: written now, the document would lose them.
    bool bonesEdited = false;
    movie_tree::ForEachMovie(*m_MainMovie, [&](CZevMovie& movie) {
        bonesEdited = bonesEdited || movie.SavedKeyFrames().GetSize() > 0;
    });
    if (bonesEdited) {
        if (!autoSave)
            common::Tell("Finish editing the bones before saving the document.");
        return 0;
    }
    m_MovieTitle = MovieTitleOf(path, true);
    m_SaveAttempted = 1;
    m_SaveProblem = 0;
    const CFileSizeSignalIgnored fileSizeSignal;

    CCurrentMovieGuard guard(*this);
    guard.SwitchTo(m_MainMovieHolder);
    AddAuditAction("Save Document");

    // Duplicate fonts, sounds and bitmaps are folded together in every
    // timeline before they are written; what Undo may show again stays.
    movie_tree::ForEachMovie(*m_MainMovie, [](CZevMovie& movie) {
        movie.MergeDuplicateFonts(true);
        movie.MergeDuplicateSounds();
        movie.MergeDuplicateBitmaps();
    });

    // Stored media paths become relative to the folder saved into.
    const std::string oldFolder = m_DocumentFolder;
    const std::string newFolder = platform::StoredFolderOf(path.parent_path());
    ForEachDocumentMovie(*this, [&](CZevMovie& movie) { movie.RebaseFileReferences(newFolder); });
    m_DocumentFolder = oldFolder;
    m_DocumentLocation = path.parent_path().string();
    // The background image and a movie-file preloader name files of their own.
    auto rebase = [&](std::string& file, bool always = false) {
        if (file.empty() || (newFolder == oldFolder && !always))
            return;
        m_DocumentFolder = oldFolder;
        if (!oldFolder.empty())
            file = ResolvePath(file);
        m_DocumentFolder = newFolder;
        file = MakeRelativePath(file);
    };
    rebase(m_BackgroundImagePath);
    for (int i = 0; i < m_LibBinaries.GetSize(); ++i)
        if (CSwfBinary* item = GetLibraryBinaryItem(i))
            rebase(item->m_FileName);
    for (int i = 0; i < m_LibBitmaps.GetSize(); ++i)
        if (const CLibBitmap* entry = m_LibBitmaps.GetAt(i))
            if (auto* bitmap = dynamic_cast<CShapeBitmap*>(entry->GetItem())) {
                std::string file = bitmap->GetFileName();
                rebase(file);
                bitmap->SetFileName(file);
            }
    // The preloader's movie is named relative to the folder on every save,
    // also when a full path was picked in the same folder.
    if (std::string* file = m_PreloaderEffect ? m_PreloaderEffect->PreloaderMovieFile() : nullptr)
        rebase(*file, true);
    // Slides named by a web address are not files of the document.
    if (m_JssorSlider)
        for (const auto& item : m_JssorSlider->m_Items)
            if (!IsWebSlide(item->m_sImageFile))
                rebase(item->m_sImageFile);
    m_DocumentFolder = newFolder;

    const bool existed = fs::exists(path, error);
    m_BackupPath = (path.parent_path() / "~backup.zev").string();
    // The previous version the user may go back to; the save itself never
    // touches the target before it is complete, and then replaces it by a
    // rename, so the previous file can keep its bytes under the backup's name.
    if (existed && !autoSave) {
        std::string ignored;
        platform::KeepFileReplacingName(path, m_BackupPath, kMaxDocumentText, ignored);
    }

    FitScenesToMainMovie();

    CDocumentOutput output;
    if (!output.Open(path, m_Settings.m_bSaveCompressed != 0)) {
        common::Tell(output.Problem());
        common::TellString(IDS_COULD_NOT_CREATE_FILE);
        guard.Restore();
        return 0;
    }
    std::ostream stream(&output);
    std::vector<std::string> problems;
    bool saveProblem = false;
    const int written = WriteDocumentText(stream, &problems, &saveProblem);
    stream.flush();
    if (!written && stream && output.Problem().empty()) {
        // A record that could not be written: the target stays as it was.
        output.Abandon();
        AppendBugReport(problems);
        ReportSaveFailure();
        guard.Restore();
        return 0;
    }
    if (!written || !stream || !output.Finish()) {
        output.Abandon();
        common::Tell(output.Problem().empty() ? "writing " + path.string() + " failed" : output.Problem());
        common::TellString(IDS_COULD_NOT_CREATE_FILE);
        guard.Restore();
        return 0;
    }
    // With records left out the file is not the document: it stays modified.
    m_SaveProblem = saveProblem ? 1 : 0;
    SetModifiedFlag(m_SaveProblem);
    guard.Restore();
    // The document's file from now on; an auto-save copy is not.
    if (!autoSave)
        m_SavePath = path.string();

    // Only this document's own auto-save copy goes.
    if (!autoSave && path.filename().string().rfind("AutoSave_", 0) != 0)
        fs::remove(path.parent_path() / ("AutoSave_" + path.filename().string()), error);
    // Records written past a problem were reported while the save went on.
    AppendBugReport(problems);
    if (saveProblem)
        common::TellString(IDS_SAVE_PROBLEM);
    return 1;
}
