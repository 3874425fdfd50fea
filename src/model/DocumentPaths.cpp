#include "common/Notices.h"
#include "common/Path.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/SharedMedia.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"

namespace {

// Rooted ("\dir") and network ("\\srv\x") paths count as absolute as well as
// those with a drive.
bool IsAbsolute(const std::string& path)
{
    return path.find(':') != std::string::npos || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
}

}  // namespace

std::string CDocumentHost::MakeRelativePath(const std::string& path) const
{
    return MakeRelativePathTo(path, GetDocFolder());
}

std::string CDocumentHost::MakeRelativePathTo(const std::string& path, const std::string& folder) const
{
    if (folder.empty() || path.empty() || !IsAbsolute(path))
        return path;
    // A document in the program's folder or in the temporary folder (the
    // buffer document) is not where its media live: their paths stay whole.
    for (std::string kept : {GetProgramFolder(), GetWorkingFolder()})
        if (!kept.empty() && RemoveTrailingSeparator(kept) == RemoveTrailingSeparator(folder))
            return path;
    std::string relative = CPath(path).GetRelativePath(folder);
    return relative.empty() ? path : relative;
}

std::string CDocumentHost::ResolvePath(const std::string& path) const
{
    std::string folder = GetDocFolder();
    if (path.empty() || folder.empty() || path.find(':') != std::string::npos)
        return path;
    if (path[0] == '\\' || path[0] == '/') {
        // A name rooted without a drive ("\a.png") was written on another
        // machine and belongs beside the document; here the same form is also
        // how a full path is stored, so a file that is there stays itself.
        if (path.size() > 1 && (path[1] == '\\' || path[1] == '/'))
            return path;
        if (StoredFileExists(path))
            return path;
        std::string joined = folder + path;
        return StoredFileExists(joined) ? joined : path;
    }
    std::string absolute = CPath(path).GetAbsolutePath(folder);
    return absolute.empty() ? path : absolute;
}

int CDocumentHost::ImportSwf(const std::string& /*path*/, const std::string& /*folder*/)
{
    common::Tell(ModelString(IDS_SWF_IMPORT_UNAVAILABLE));
    return 0;
}

CShapeFont* CDocumentHost::GetLabelFont() const
{
    const CZevMovie* movie = GetCurrentMovie();
    return movie ? movie->GetLabelFont() : nullptr;
}

void CDocumentHost::SetLabelFont(CShapeFont* font)
{
    if (CZevMovie* movie = GetCurrentMovie())
        movie->SetLabelFont(font);
    else
        delete font;
}
