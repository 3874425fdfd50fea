/*
 * Saves and loads the records of outline point definitions, and makes the objects that have to
 * match a definition's kind: clones, per-frame vertices, tween vertices and definitions of the
 * other kind. A straight point's record is "$lv$", "$rn$", "$r$"; a curve's is "$sv$", "$r$".
 * Loading starts after the class tag, so the caller has already read that tag and chosen the
 * class.
 */
#include "model/vertex/VertexParent.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/vertex/TweenVertex.h"
#include "model/vertex/VertexByFrame.h"

int CVertexParent::SaveRestart(CRecordWriter& writer) const
{
    writer.Int("$r$", m_bRestart);
    return writer.Ok() ? 1 : 0;
}

int CVertexParent::Save(CRecordWriter& writer) const
{
    // Checked before anything is written, so a refused save leaves no partial record behind.
    if (m_nValid != 1) {
        writer.ReportProblem("bad CVertexParent pointer");
        return 0;
    }
    return SaveRestart(writer);
}

int CVertexParent::Load(CRecordReader& reader)
{
    reader.SetClass("CVertexParent");
    return reader.Int(m_bRestart, "$r$", "$restart$", "$restart$") ? 1 : 0;
}

void CVertexParent::CopySelectionTo(CVertexParent& target) const
{
    target.m_bSelectedInAllFrames = m_bSelectedInAllFrames;
    target.m_bControlSelectedInAllFrames = m_bControlSelectedInAllFrames;
    // The count moves along because ConvertKind points vertices at the converted definition
    // without adding uses.
    target.m_nUseCount = m_nUseCount;
}

int CLineVertexParent::Save(CRecordWriter& writer) const
{
    if (m_nValid != 1) {
        writer.ReportProblem("bad CLineVertexParent pointer");
        return 0;
    }
    writer.Tag("$lv$");
    writer.Int("$rn$", m_bReverseNormal);
    return SaveRestart(writer);
}

int CLineVertexParent::Load(CRecordReader& reader)
{
    reader.SetClass("CLineVertexParent");
    // Records older than version 87 have no "$rn$" field; the flag then keeps its value, 0 in a
    // new definition.
    if (reader.Version() >= 87) {
        if (!reader.ExpectTag("$rn$"))
            return 0;
        if (!reader.ReadBool(m_bReverseNormal, "$rn$"))
            return 0;
    }
    return CVertexParent::Load(reader);
}

CVertexParent* CLineVertexParent::Clone() const
{
    // The constructor carries only the restart flag, so the copy starts unused and unselected.
    auto* copy = new CLineVertexParent(m_bRestart);
    copy->m_bReverseNormal = m_bReverseNormal;
    return copy;
}

CVertexByFrame* CLineVertexParent::CreateVertexByFrame()
{
    // The vertex constructor adds a use to this definition, so this method cannot be const.
    return new CLineVertexByFrame(this);
}

CTweenVertex* CLineVertexParent::CreateTweenVertex()
{
    return new CTweenLineVertex(this);
}

CTweenVertex* CLineVertexParent::CreateCubicTweenVertex()
{
    return new CTweenLineVertexCubic(this);
}

CVertexParent* CLineVertexParent::CreateConverted() const
{
    auto* converted = new CSplineVertexParent(m_bRestart);
    CopySelectionTo(*converted);
    return converted;
}

int CSplineVertexParent::Save(CRecordWriter& writer) const
{
    if (m_nValid != 1) {
        writer.ReportProblem("bad CSplineVertexParent pointer");
        return 0;
    }
    writer.Tag("$sv$");
    return SaveRestart(writer);
}

int CSplineVertexParent::Load(CRecordReader& reader)
{
    if (!CVertexParent::Load(reader))
        return 0;
    reader.SetClass("CSplineVertexParent");
    return 1;
}

CVertexParent* CSplineVertexParent::Clone() const
{
    return new CSplineVertexParent(m_bRestart);
}

CVertexByFrame* CSplineVertexParent::CreateVertexByFrame()
{
    return new CSplineVertexByFrame(this);
}

CTweenVertex* CSplineVertexParent::CreateTweenVertex()
{
    return new CTweenSplineVertex(this);
}

CTweenVertex* CSplineVertexParent::CreateCubicTweenVertex()
{
    return new CTweenSplineVertexCubic(this);
}

CVertexParent* CSplineVertexParent::CreateConverted() const
{
    // A curve has no reverse-normal flag to hand over, so the new line definition starts with 0.
    auto* converted = new CLineVertexParent(m_bRestart);
    CopySelectionTo(*converted);
    return converted;
}
