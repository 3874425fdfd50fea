#include "model/movie/FrameGroup.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/movie/ZevMovie.h"

int CFrameGroup::Save(CRecordWriter& writer, int /*toDocument*/)
{
    const CZevMovie* movie = writer.CurrentMovie();
    writer.Tag("$gf$");
    writer.Text("$n$", m_Name);
    writer.Int("$g$", GetGroup() && movie ? movie->FindKeyFrame(GetGroup()) : -1);
    return writer.Ok() ? 1 : 0;
}

int CFrameGroup::Load(CRecordReader& reader)
{
    reader.SetClass("CFrameGroup");
    if (!reader.Text(m_Name, "$n$", "$name$", "$name$"))
        return 0;
    int group = 0;
    if (!reader.Int(group, "$g$", "$group$", "$group$"))
        return 0;
    SetGroup(nullptr);
    if (group == -1)
        return 1;
    // Only an earlier group of this movie can enclose a group: anything else
    // would make the nesting point at a frame or loop back.
    const CZevMovie* movie = reader.CurrentMovie();
    CVKeyFrame* frame = movie && group >= 0 && group < movie->GetKeyFrameCount() ? movie->m_KeyFrames.GetAt(group) : nullptr;
    if (!frame || frame == this || !frame->IsGroup())
        return reader.BadValue("$g$");
    for (const CVKeyFrame* up = frame; up; up = up->GetGroup())
        if (up == this)
            return reader.BadValue("$g$");
    SetGroup(frame);
    return 1;
}
