#include "model/bitmap/ShapeBitmap.h"

#include <sys/stat.h>

#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"

int CShapeBitmap::IsFileNewer(CDocumentHost& document)
{
    std::string path = document.ResolvePath(sImageFile);
    if (path.empty())
        return 0;
    struct stat info {};
    if (::stat(platform::MapPath(path).c_str(), &info) != 0) {
        m_LoadFailed = 1;
        return 0;
    }
    return info.st_mtime > document.GetReferenceTime() ? 1 : 0;
}

int CShapeBitmap::LocateFile(CDocumentHost& document)
{
    if (LocateStoredFile(document, sImageFile, ModelString(IDS_CANT_FIND_IMAGE_FILE)))
        return 1;
    m_LoadFailed = 1;
    return 0;
}

int CShapeBitmap::LoadImage(CDocumentHost& /*document*/, int /*readPixels*/, int /*resolvePath*/, int /*keepPixels*/)
{
    return 1;
}

CShapeBitmap* CShapeBitmap::Clone() const { return CopyInto(new CShapeBitmap(sImageFile)); }

CShapeBitmap* CShapeBitmap::CopyInto(CShapeBitmap* copy) const
{
    copy->m_LoadFailed = m_LoadFailed;
    copy->m_Value1 = m_Value1;
    copy->m_ExportId = m_ExportId;
    copy->m_Value50 = m_Value50;
    if (!m_LoadFailed)
        copy->LoadImage(GetDocumentHost(), 1, 1, 0);
    return copy;
}

CShapeBitmap* CShapeBitmap::CloneIntoMovie(CZevMovie& movie) const
{
    CShapeBitmap* copy = Clone();
    movie.AddShapeBitmap(copy);
    return copy;
}
