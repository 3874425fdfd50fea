// Reading another document into the current movie, for the movie's services.
#include "document/ZevDoc.h"
#include "document/file/ZevFile.h"
#include "format/swf/ExportSwf0.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"

// The order of the eight numbers is the contract with the caller: they are plain ints, so two
// swapped bases would compile unnoticed and shift the indexes of both kinds.
void CZevDoc::SetReadBases(const int (&bases)[8])
{
    CReadingState& r = m_Reading;
    r.m_ShapeParentBase = bases[0];
    r.m_BonesParentBase = bases[1];
    r.m_ShapeFontBase = bases[2];
    r.m_GlyphHolderBase = bases[3];
    r.m_CharGlyphParentBase = bases[4];
    r.m_SymbolGlyphParentBase = bases[5];
    r.m_SoundBase = bases[6];
    r.m_ShapeBitmapBase = bases[7];
}

int CZevDoc::ReadPreviewFile(const std::string& path)
{
    CPreviewMovie reader(*this, platform::MapPath(path));
    return reader.Parse();
}

// Made on first use and then kept and owned by the document. AbortSwfExport tests the pointer
// itself, so aborting with no writer does not create one.
CExportSwf& CZevDoc::GetSwfWriter()
{
    if (!m_SwfWriter)
        m_SwfWriter = std::make_unique<CExportSwf0>();
    return *m_SwfWriter;
}

void CZevDoc::AbortSwfExport()
{
    if (m_SwfWriter)
        m_SwfWriter->Abort(1);
}

// Marks every clip whose linkage or class name matches, not just the first, and leaves earlier
// marks standing.
void CZevDoc::MarkLibraryClipsNamed(const std::string& name)
{
    for (int i = 0; i < m_LibMovieClips.GetSize(); ++i) {
        CLibMovieClip* entry = m_LibMovieClips.GetAt(i);
        CZevMovie* movie = entry ? entry->GetMovie() : nullptr;
        if (!movie)
            continue;
        std::string clipName;
        movie->GetLinkageOrClassName(clipName, *this);
        if (clipName == name)
            entry->m_ExportMark = 1;
    }
}
