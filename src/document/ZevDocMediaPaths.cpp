/*
 * Finds the media files a document names and turns their paths into forms a written page can
 * carry. The passes over the document go through ForEachOwnMovie, which reaches the main movie and
 * the library's own clips. Questions about missing files go through m_MissingFileDialog, which
 * CheckReferencedFiles replaces for a while so that one path is asked about once. For pages,
 * MakeWebRelativePath makes the path relative and ScriptStringText escapes it for a script string.
 * DrawEmptyStage stands apart and paints a stage without a movie.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "common/Notices.h"
#include "common/Path.h"
#include "common/TextUtils.h"
#include "document/JssorSlider.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/StageView.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"
#include "model/vertex/OutlinePoint.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"

// Only the file's own name is looked for: with "D:\media" as the alternate folder, "C:\pics\a.png"
// is tried as "D:\media\a.png". `found` is written on success alone, in the document's relative
// form.
bool CZevDoc::FindInAlternateFolder(const std::string& path, std::string& found)
{
    if (m_AlternateFolder.empty())
        return false;
    // The name after the last separator of either kind: paths come from
    // documents written on other systems too.
    const size_t slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return false;
    std::string candidate = m_AlternateFolder;
    if (candidate.back() != '\\' && candidate.back() != '/')
        candidate += '\\';
    candidate += name;
    std::string problem;
    // The candidate is opened, not just tested for, so one that OpenRegularFile refuses counts as
    // not found; its reason in `problem` is dropped. The handle has no further use and is closed
    // at once.
    std::FILE* file = platform::OpenRegularFile(platform::MapPath(candidate), platform::kMaxMediaFile, problem);
    if (!file)
        return false;
    std::fclose(file);
    found = MakeRelativePath(candidate);
    return true;
}

// True means `chosen` holds the user's file. With no dialog set, the message is told instead and
// `chosen` stays untouched.
bool CZevDoc::AskForMissingFile(const std::string& message, const std::string& path, std::string& chosen,
                                MissingFileKind kind)
{
    if (!m_MissingFileDialog) {
        common::Tell(message);
        return false;
    }
    return m_MissingFileDialog(message, path, chosen, kind);
}

namespace {

// The main movie and the library's own clips (not the built-in
// components'), each with the movies nested in it.
template <class F>
void ForEachOwnMovie(const CZevDoc& doc, F&& visit)
{
    // Nothing is remembered between the ForEachMovie calls, so a movie nested in the main one and
    // also listed in the library can come up twice. Visitors must bear a repeat.
    if (CZevMovie* main = doc.GetMovie())
        movie_tree::ForEachMovie(*main, visit);
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && !clip->m_IsComponent && clip->GetMovie())
            movie_tree::ForEachMovie(*clip->GetMovie(), visit);
}

}  // namespace

void CZevDoc::LocateMissingPictures()
{
    auto locate = [this](CZevMovie& movie) {
        for (int i = 0; i < movie.GetShapeBitmapCount(); ++i) {
            CShapeBitmap* bitmap = movie.m_ShapeBitmaps.GetAt(i);
            if (!bitmap || bitmap->HasImageData() || bitmap->m_LoadFailed || bitmap->IsBeingLocated())
                continue;
            // The mark is up only while LocateFile runs, so that a pass starting in the meantime
            // skips this bitmap at the test above.
            bitmap->m_Locating = 1;
            bitmap->LocateFile(*this);
            bitmap->m_Locating = 0;
        }
        // Has to follow the loop, when each bitmap of this movie has had its try.
        movie.DropFailedFills();
    };
    ForEachOwnMovie(*this, locate);
}

// Gives the first problem met, movies before library bitmaps, or an empty string if there is none.
// Later bitmaps are still visited but cannot replace it.
std::string CZevDoc::PictureReadProblem() const
{
    std::string problem;
    auto check = [&problem](const CShapeBitmap* bitmap) {
        if (problem.empty() && bitmap)
            problem = bitmap->m_ReadProblem;
    };
    ForEachOwnMovie(*this, [&](CZevMovie& movie) {
        for (int i = 0; i < movie.GetShapeBitmapCount(); ++i)
            check(movie.m_ShapeBitmaps.GetAt(i));
    });
    for (int i = 0; i < GetLibBitmapCount(); ++i)
        if (const CLibBitmap* entry = GetLibBitmap(i))
            check(dynamic_cast<const CShapeBitmap*>(entry->GetItem()));
    return problem;
}

void CZevDoc::CheckReferencedFiles()
{
    // The dialog is wrapped for this pass alone and put back after it.
    auto ask = std::move(m_MissingFileDialog);
    // Declared after `ask`, so it is destroyed first and can still move the dialog back, also when
    // an exception leaves the function. The wrapper refers to locals here and must not outlast the
    // call.
    struct Restore {
        CZevDoc& doc;
        decltype(ask)& kept;
        ~Restore() { doc.m_MissingFileDialog = std::move(kept); }
    } restore{*this, ask};
    // The answer given for a path, empty when the user gave none.
    std::map<std::string, std::string> answers;
    m_MissingFileDialog = [&](const std::string& message, const std::string& path, std::string& chosen,
                              MissingFileKind kind) {
        // The path alone is the key. If the user declines "a.mp3" once, the other movies that name
        // it get false without a new dialog.
        if (auto known = answers.find(path); known != answers.end()) {
            chosen = known->second;
            return !chosen.empty();
        }
        std::string answer;
        // Text left by a declined dialog is cleared, since an empty answer is what stands for
        // "none given". Without a dialog each question ends here too, with no message.
        if (!ask || !ask(message, path, answer, kind))
            answer.clear();
        answers[path] = answer;
        chosen = answer;
        return !answer.empty();
    };
    // Taken from `ask`, because m_MissingFileDialog now holds the wrapper and would always test as
    // set.
    const bool canAsk = static_cast<bool>(ask);
    auto check = [this, canAsk](CZevMovie& movie) {
        movie.CheckReferencedFiles(*this);
        // Without anyone to ask (the command line) the sounds stay as read.
        if (canAsk)
            movie.LocateSounds(*this, false);
    };
    ForEachOwnMovie(*this, check);
}

void CZevDoc::ResolveSliderItems()
{
    if (!m_JssorSlider)
        return;
    for (const auto& item : m_JssorSlider->m_Items)
        item->CheckImageFile(*this);
    // Backwards, because a removal shifts the items after it: going forwards with items 1 and 2
    // missing, removing 1 would move 2 into its place and skip it.
    for (int i = m_JssorSlider->GetItemCount(); i-- > 0;)
        if (m_JssorSlider->GetItem(i)->m_bMissing)
            m_JssorSlider->RemoveItem(i);
}

// Web addresses and empty paths come back unchanged. With the page in "C:\site",
// "C:\site\img\a.png" becomes "img/a.png".
std::string CZevDoc::MakeWebRelativePath(const std::string& path) const
{
    if (path.empty() || IsWebAddress(path))
        return path;
    const std::string absolute = ResolvePath(path);
    std::string folder = m_PageFolder.empty() ? m_DocumentFolder : m_PageFolder;
    std::string relative = absolute;
    if (!folder.empty()) {
        // Without its closing separator the relative form is made even for
        // a file directly in the folder.
        if (folder.back() == '\\' || folder.back() == '/')
            folder.pop_back();
        // If no relative form can be made the absolute path stays, and the test for `outside`
        // below cuts it to the file name.
        if (std::string r = CPath(absolute).GetRelativePath(folder); !r.empty())
            relative = r;
    }
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (relative.rfind("./", 0) == 0)
        relative.erase(0, 2);
    // What the page refers to stays inside the page's folder.
    const bool outside = relative.empty() || relative[0] == '/' || relative.find(':') != std::string::npos ||
                         relative == ".." || relative.rfind("../", 0) == 0 ||
                         relative.find("/../") != std::string::npos;
    // "../media/a.png" becomes "a.png". Without a slash find_last_of gives npos, and npos + 1 is
    // 0, so the whole text is kept.
    if (outside)
        relative = relative.substr(relative.find_last_of('/') + 1);
    return relative == ".." || relative == "." ? std::string() : relative;
}

void CZevDoc::MakePageRelativePath(const std::string& path, std::string& out) const
{
    out = ScriptStringText(MakeWebRelativePath(path));
}

// Makes text fit between either kind of quote in a script: it's becomes it\'s and a line feed
// becomes \x0A. Bytes from 0x80 up pass unchanged, so UTF-8 text survives; the unsigned copy keeps
// them from testing as below 0x20.
std::string CZevDoc::ScriptStringText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'' || c == '"')
            out += std::string("\\") + c;
        else if (c == '<')
            // "</script>" inside the string would end a page's script.
            out += "\\x3C";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else
            out += c;
    }
    return out;
}

// Keeps "img/a.png" as it is but cuts "/x/a.png", "C:/x/a.png" and "x/../a.png" to "a.png". Only
// forward slashes count as separators.
void CZevDoc::MapPublishedPath(std::string& published, const std::string& scriptPath)
{
    published = scriptPath;
    const bool absolute = !scriptPath.empty() && (scriptPath[0] == '/' || (scriptPath.size() > 1 && scriptPath[1] == ':'));
    bool climbs = false;
    // Compares whole segments, so a name such as "..a" does not count as climbing. The last
    // segment ends at the string's size, and `at` then moves one past it to end the loop.
    for (size_t at = 0; at <= scriptPath.size();) {
        const size_t end = std::min(scriptPath.find('/', at), scriptPath.size());
        climbs = climbs || scriptPath.compare(at, end - at, "..") == 0;
        at = end + 1;
    }
    if (absolute || climbs)
        published = scriptPath.substr(scriptPath.rfind('/') + 1);
}

void CZevDoc::DrawEmptyStage(CStageView& view, ui::CDC* dc, IntPoint origin, float zoom)
{
    CDibSurface& surface = view.GetDibSurface();
    // At least one pixel each way, as a view can have no client area. The picture is made in the
    // view's surface even when there is no `dc` to copy it to.
    surface.EnsureSize(std::max(1, view.GetClientWidth()), std::max(1, view.GetClientHeight()));
    if (!surface.IsCreated())
        return;
    view.DrawStageBorder(surface, origin, zoom, GetBackgroundColor(), view.GetDrawSettings().workAreaColor, true);
    if (dc)
        dc->DrawSurface(surface, 0, 0);
}
