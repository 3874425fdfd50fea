// The property window: P opens and closes it, it follows the selection while
// open, and the values its rows commit are applied to the selection here.
#include <algorithm>

#include "app/MainFrame.h"
#include "app/MainFrameTools.h"
#include "app/PropertiesPanel.h"
#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "properties/PropertyItem.h"

namespace {

constexpr platform::UINT kProperties = 32952;
constexpr const char* kLabelMove = "Move";

std::string ColourText(std::uint32_t colour, int transparency)
{
    const std::uint32_t opacity = static_cast<std::uint32_t>(std::clamp(255 - transparency, 0, 255));
    const std::uint32_t rgb = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
    return "#" + std::to_string(opacity << 24 | rgb);
}

bool SameValues(const CSelectionValues& a, const CSelectionValues& b)
{
    return a.any == b.any && a.name == b.name && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.fill == b.fill && a.line == b.line && a.filled == b.filled;
}

}  // namespace

void CMainFrame::ShownOffset(float& ox, float& oy) const
{
    ox = oy = 0;
    if (IsCurrentMovieTopLevel() && m_pToolLink) {
        const PixelRect movie = m_pToolLink->GetMovieFrameRect();
        const IntPoint origin = m_pToolLink->GetStageOrigin();
        ox = static_cast<float>(movie.left - origin.x) / GetZoom();
        oy = static_cast<float>(movie.top - origin.y) / GetZoom();
    }
}

CSelectionValues CMainFrame::SelectionValues()
{
    CSelectionValues values;
    CZevDoc* doc = GetZevDoc();
    const CVKeyFrame* frame = doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
    if (!frame)
        return values;
    float l = 0, t = 0, r = 0, b = 0;
    if (!frame->GetSelectionBoundsF(l, t, r, b, CPoint{0, 0}, 1.0f))
        return values;
    float ox = 0, oy = 0;
    ShownOffset(ox, oy);
    values.any = true;
    values.x = l - ox, values.y = t - oy, values.width = r - l, values.height = b - t;
    bool first = true;
    for (const ShapeByFrame* record : frame->CurrentShapes()) {
        if (!record || !record->IsSelectedEditable())
            continue;
        const std::string fill = ColourText(record->GetBodyColor(), record->GetBodyTransparency());
        const std::string line = ColourText(record->GetOutlineColor(), record->GetOutlineTransparency());
        const int filled = record->HasFill() ? 1 : 0;
        if (first) {
            values.name = record->GetShape() ? record->GetShape()->Name() : "";
            values.fill = fill, values.line = line, values.filled = filled;
            first = false;
            continue;
        }
        // Values that differ show empty.
        if (values.fill != fill)
            values.fill.clear();
        if (values.line != line)
            values.line.clear();
        if (values.filled != filled)
            values.filled = 2;
    }
    return values;
}

void CMainFrame::OpenPropertiesPanel()
{
    if (m_bPlaying)
        return;
    EndCurrentOperation(false, false);
    if (m_pPropertiesDlg)
        return;
    ChooseGroupMember();
    m_ShownValues = SelectionValues();
    FollowSelectedFill();
    auto panel = std::make_unique<CPropertiesPanel>();
    platform::RECT frame;
    GetWindowRect(&frame);
    const platform::RECT at{frame.right - 300, frame.top + 120, frame.right - 40, frame.top + 120 + 260};
    if (!panel->Create(this, at, m_ShownValues))
        return;
    properties::SetMainCommandWindow(m_hWnd);
    panel->ShowWindow(platform::SW_SHOWNOACTIVATE);
    m_pPropertiesDlg = std::move(panel);
    FocusStage();
}

void CMainFrame::ClosePropertiesPanel()
{
    if (!m_pPropertiesDlg)
        return;
    std::unique_ptr<CPropertiesPanel> panel = std::move(m_pPropertiesDlg);
    panel->DestroyWindow();
}

void CMainFrame::UpdatePropertiesPanel()
{
    if (!m_pPropertiesDlg || !m_pPropertiesDlg->m_hWnd)
        return;
    CSelectionValues values = SelectionValues();
    // After a commit the rows are shown again even when the objects refused
    // the change, so that a row never shows what they do not hold.
    const int commits = m_pPropertiesDlg->List().m_nCommits;
    if (SameValues(values, m_ShownValues) && commits == m_nShownCommits)
        return;
    m_nShownCommits = commits;
    m_ShownValues = std::move(values);
    FollowSelectedFill();
    m_pPropertiesDlg->Refresh(m_ShownValues);
    // A change reaches the stage's keys again (Ctrl+Z, Ctrl+S).
    FocusStage();
}

void CMainFrame::FollowSelectedFill()
{
    // The "Is filled" row posts Filled Shape, which toggles: it must start
    // from the selected object's state.
    if (m_pPropertyCommands && (m_ShownValues.filled == 0 || m_ShownValues.filled == 1))
        m_pPropertyCommands->SetCurrentFilled(m_ShownValues.filled == 1);
}

void CMainFrame::MapPropertiesCommands()
{
    OnCommandId(kProperties, [this] {
        if (m_bPlaying || IsBonesMode())
            return;
        EndCurrentOperation(false, false);
        if (m_pPropertiesDlg)
            ClosePropertiesPanel();
        else
            OpenPropertiesPanel();
    });
    OnUpdateId(kProperties, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!IsBonesMode());
        cmd->SetCheck(m_pPropertiesDlg ? 1 : 0);
    });
    OnCommandId(CPropertiesPanel::kCloseCommand, [this] { ClosePropertiesPanel(); });
    // A new X or Y moves the selection's box there, as one undo step.
    OnCommandId(CPropertiesPanel::kPositionCommand, [this] {
        if (!m_pPropertiesDlg || m_bPlaying)
            return;
        const properties::CPropertyList& list = m_pPropertiesDlg->List();
        const bool isX = list.m_nLastId == CPropertiesPanel::kRowX;
        if (!isX && list.m_nLastId != CPropertiesPanel::kRowY)
            return;
        std::string text = TrimWhiteSpace(list.m_strLastText);
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
        const CSelectionValues now = SelectionValues();
        if (text.empty() || !frame || !now.any)
            return;
        const float wanted = StringToFloat(text);
        const float dx = isX ? wanted - now.x : 0.0f, dy = isX ? 0.0f : wanted - now.y;
        if (dx == 0.0f && dy == 0.0f)
            return;
        frame->BeginModification(0, kLabelMove, 0);
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record)
                record->MoveByIfEditable(dx, dy);
        doc->SetModifiedFlag(1);
        UpdateTitle();
        InvalidateStage();
        UpdatePropertiesPanel();
        FocusStage();
    });
}
