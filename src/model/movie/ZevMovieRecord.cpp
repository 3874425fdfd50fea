#include "model/DocumentHost.h"
#include "format/zev/RecordReader.h"
#include "model/movie/ZevMovie.h"

int CZevMovie::Load(CRecordReader& reader, CDocumentHost& document)
{
    reader.SetClass("CZevMovie");
    if (!reader.Int(m_SaveId, "$si$"))
        return 0;
    if (!reader.ExpectTag("$nr$"))
        return 0;
    // The use count grows again as holders and library entries take the movie.
    reader.ReadInt();
    document.AddNumberedMovie(this);
    if (!reader.Text(m_Description, "$des$") || !reader.Text(m_Linkage, "$lnk$"))
        return 0;
    if (reader.Version() < 96)
        return 1;
    if (!reader.Text(m_ClassName, "$cl$") || !reader.Text(m_BaseClass, "$bc$"))
        return 0;
    int exported = 1;
    if (!reader.Bool(exported, "$ex$"))
        return 0;
    m_Exported = exported;
    return 1;
}
