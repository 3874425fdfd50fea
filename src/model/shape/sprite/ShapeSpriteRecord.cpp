#include <string>
#include <string_view>
#include <typeinfo>

#include "model/DocumentHost.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/motionpath/MotionPath.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/text/TextBlock.h"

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
        ReadTextBlock(reader, "$dce$", m_Documentation);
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

int CShapeSprite::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeSprite pointer");
        return 0;
    }
    // Buttons, video and imported clips write records of their own; written
    // as a plain clip they would read back as something else.
    if (typeid(*this) != typeid(CShapeSprite)) {
        writer.ReportProblem(std::string("no record writer for ") + GetRuntimeClass());
        return 0;
    }
    CZevMovie* movie = GetMovie();
    if (!movie) {
        writer.ReportProblem("CShapeSprite without a movie");
        return 0;
    }
    // Effects and parameters have no record writer yet: a clip with one is
    // not saved rather than saved without it.
    if (GetTransitionCount() || GetSpinRotateEffectCount() || GetMotionScriptEffectCount() || Get3dEffectCount() ||
        GetFilterEffectV8Count() || GetFilterEffectV10Count() || GetCssEffectCount()) {
        writer.ReportProblem("saving the effects of CShapeSprite " + m_Name);
        return 0;
    }
    writer.Tag("$spp$");
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    writer.Text("$id$", m_InstanceId);
    WriteTextBlock(writer, "$dcm$", "$dce$", m_Documentation);
    writer.Bool("$kp$", m_LockParameters);
    writer.Bool("$bc$", m_BcFlag);
    const int number = movie->m_SaveId;
    writer.Int("$mci$", number);
    if (m_MotionPath && !m_MotionPath->Save(writer))
        return 0;
    if (number > 0)
        return writer.Ok() ? 1 : 0;
    writer.Tag("$mc$");
    if (!movie->Save(writer, m_MovieHolder))
        return 0;
    writer.Tag("$mce$");
    return writer.Ok() ? 1 : 0;
}
