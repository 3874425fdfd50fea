#include "model/scene/Scene.h"

#include <algorithm>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/movie/VKeyFrame.h"

namespace {

// Files from this version on carry the page theme and dialog flag.
constexpr int kPageFieldsVersion = 110;

}  // namespace

std::unique_ptr<CScene> CScene::Clone() const
{
    auto copy = std::make_unique<CScene>(m_Name);
    copy->m_FrameCount = m_FrameCount;
    copy->m_SceneKeyFrames.reserve(m_SceneKeyFrames.size());
    for (const CVKeyFrame* frame : m_SceneKeyFrames)
        copy->m_SceneKeyFrames.push_back(frame->Clone(true));
    // A frame in a group of this scene goes into the copy of that group.
    for (CVKeyFrame* frame : copy->m_SceneKeyFrames) {
        const auto at = std::find(m_SceneKeyFrames.begin(), m_SceneKeyFrames.end(), frame->GetGroup());
        if (at != m_SceneKeyFrames.end())
            frame->SetGroup(copy->m_SceneKeyFrames[static_cast<size_t>(at - m_SceneKeyFrames.begin())]);
    }
    return copy;
}

bool CScene::Save(CRecordWriter& out) const
{
    if (m_Valid != 1) {
        out.ReportProblem("bad scene pointer");
        return false;
    }
    out.Tag("$sce$");
    out.Text("$n$", m_Name);  // the writer keeps the name on one line
    out.Int("$s$", m_FrameCount);
    out.Text("$t$", m_Theme);
    out.Bool("$d$", m_IsDialog);
    return out.Ok();
}

bool CScene::Load(CRecordReader& in)
{
    in.SetClass("CScene");
    if (!in.Text(m_Name, "$n$") || !in.Int(m_FrameCount, "$s$"))
        return false;
    if (in.Version() >= kPageFieldsVersion)
        return in.Text(m_Theme, "$t$") && in.Bool(m_IsDialog, "$d$");
    return true;
}
