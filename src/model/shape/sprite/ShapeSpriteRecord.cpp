#include "model/DocumentHost.h"
#include "format/zev/RecordReader.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"

CShapeSprite::~CShapeSprite()
{
    if (!m_MovieHolder)
        return;
    m_MovieHolder->Release();
    if (m_MovieHolder->GetUseCount() <= 0)
        delete m_MovieHolder;
}

CZevMovie* CShapeSprite::GetMovie() const
{
    return m_MovieHolder ? m_MovieHolder->GetMovie() : nullptr;
}

namespace {

void SetTimelineFlags(const CShapeSprite& clip, CZevMovieHolder& holder)
{
    holder.m_IsStateTimeline = clip.IsButton() ? 1 : 0;
    holder.m_IsFlvTimeline = clip.IsFlvSprite() ? 1 : 0;
    holder.m_IsComponentTimeline = clip.IsComponent() ? 1 : 0;
}

}  // namespace

void CShapeSprite::InitMovie(CDocumentHost& document)
{
    document.Reading().m_ReaderClass = "CShapeSprite::InitMovie - 1 arg";
    auto* movie = new CZevMovie;
    movie->SetDocument(&document);
    movie->m_IsMainMovie = 0;
    movie->m_IsFlvTimeline = IsFlvSprite() ? 1 : 0;
    movie->m_IsComponentTimeline = IsComponent() ? 1 : 0;
    document.NextMovieNumber();
    m_MovieHolder = new CZevMovieHolder(movie);
    m_MovieHolder->AddRef();
    SetTimelineFlags(*this, *m_MovieHolder);
    m_MovieHolder->SetParentHolder(document.m_CurrentHolder);
}

void CShapeSprite::InitMovie(CDocumentHost& document, CZevMovie* movie)
{
    document.Reading().m_ReaderClass = "CShapeSprite::InitMovie - 2 args";
    m_MovieHolder = new CZevMovieHolder(movie);
    m_MovieHolder->AddRef();
    document.NextMovieNumber();
    SetTimelineFlags(*this, *m_MovieHolder);
    m_MovieHolder->SetParentHolder(document.m_CurrentHolder);
}

int CShapeSprite::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeSprite");
    const int version = reader.Version();
    CZevMovie* current = reader.CurrentMovie();
    CDocumentHost* document = current ? current->GetDocument() : nullptr;
    if (!document)
        return reader.Fail("no document for CShapeSprite");

    if (version >= 36 && !reader.Text(m_InstanceId, "$id$"))
        return 0;
    std::string line;
    if (version >= 38) {
        reader.ReadLine(line);
        if (line != "$dcm$")
            return reader.Fail("expected $dcm$ in CSpriteShape");
        m_Documentation.clear();
        while (reader.ReadLine(line) && line != "$dce$") {
            std::erase(line, '\r');
            if (!m_Documentation.empty())
                m_Documentation += "\r\n";
            m_Documentation += line;
        }
        if (!reader.Bool(m_LockParameters, "$kp$"))
            return 0;
    }
    bool haveIndexTag = false;
    if (version >= 75) {
        reader.ReadLine(line);
        if (line == "$mci$")
            haveIndexTag = true;
        else if (line != "$bc$")
            return reader.Expected("$bc$");
        else if (!reader.ReadBool(m_BcFlag, "$bc$"))
            return 0;
    }
    if (version >= 52) {
        if (!haveIndexTag && !reader.ExpectTag("$mci$"))
            return 0;
        const int index = reader.ReadInt();
        if (index > 0) {
            CZevMovie* movie = document->FindNumberedMovie(index);
            if (!movie)
                return reader.Fail("Can't find previously defined movie.");
            InitMovie(*document, movie);
            return 1;
        }
    }
    InitMovie(*document);
    return 1;
}
