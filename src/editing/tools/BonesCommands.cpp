/*
 * Moves the editor between three modes: shape, draw step and orient step. CreateBones enters from
 * shape mode and moves the chosen shape's skeleton into key frame 0, where the bones are edited as
 * ordinary records; OrientBones and CreateBones then switch between the two steps. LeaveBones ends
 * the movie's bones edit and forgets the shape once m_BonesOwner is null. Map binds the command
 * ids to these methods and greys the ones that have nothing to act on.
 */
#include "editing/tools/BonesCommands.h"

#include <cmath>
#include <memory>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/ToolRegistry.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/BonesFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "ui/Wnd.h"

namespace tools {

namespace {

constexpr int kSelectObjects = 32882;

struct TemplatePoint {
    float x, y;
};

// The human figure in template units (y downward): arms, spine with head,
// legs. Its height is 710 and its centre (370, 215).
const std::vector<TemplatePoint> kArms = {{0, 0},     {40, 0},  {160, 0}, {260, 0}, {310, 0}, {370, -30},
                                          {430, 0},   {480, 0}, {580, 0}, {700, 0}, {740, 0}};
// Point 2 lies on arm point 5 at (370, -30) and point 6 on leg point 5 at (370, 260).
// AddBasicSkeleton joins the lines by these indices, so a point inserted before them shifts the
// joints.
const std::vector<TemplatePoint> kSpine = {{370, -140}, {370, -60}, {370, -30}, {370, 80},
                                           {370, 140},  {370, 200}, {370, 260}};
const std::vector<TemplatePoint> kLegs = {{230, 570}, {260, 560}, {290, 550}, {290, 420}, {290, 260}, {370, 260},
                                          {450, 260}, {450, 420}, {450, 550}, {420, 560}, {390, 570}};
// From the head at -140 to the feet at 570 is 710, with the middle at 215; the arms run from 0 to
// 740, with the middle at 370. A change to the point tables has to be carried over here.
constexpr float kTemplateHeight = 710.0f;
constexpr float kTemplateCentreX = 370.0f, kTemplateCentreY = 215.0f;

// Compares addresses, not positions, so two vertices at the same place stay distinct. The result
// is -1 when the record does not hold the vertex.
int IndexOfVertex(const ShapeByFrame& record, const CVertexByFrame* vertex)
{
    for (int k = 0; k < record.GetVertexCount(); ++k)
        if (record.GetVertexAt(k) == vertex)
            return k;
    return -1;
}

}  // namespace

CBonesCommands::CBonesCommands(CToolRegistry& registry, CBonesUi& ui) : m_Registry(registry), m_Ui(ui) {}

// Only state 1 bars the commands here, while the bones palette greys its buttons for any state
// other than 0.
bool CBonesCommands::Playing() const { return m_Registry.Frame().ToolState().m_PlaybackState == 1; }

void CBonesCommands::SetHasBones(bool yes)
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    if (Playing() || !doc)
        return;
    doc->SetModifiedFlag(1);
    CVKeyFrame* keyFrame = doc->GetKeyFrame(frame.ToolState().m_CurrentFrame);
    if (!keyFrame || keyFrame->GetShapeCount() == 0)
        return;
    std::vector<ShapeByFrame*> selected;
    for (ShapeByFrame* record : keyFrame->CurrentShapes())
        if (record && record->IsSelectedEditable())
            selected.push_back(record);
    // A barred shape is reported before the count is looked at: two selected shapes, one of them
    // barred, give kNotPermitted and not kReduceSelection.
    for (const ShapeByFrame* record : selected)
        if (!record->CanHaveBones()) {
            frame.ShowToolMessage(kNotPermitted);
            m_Ui.UpdatePropertiesPanel();
            return;
        }
    if (selected.size() > 1) {
        frame.ShowToolMessage(kReduceSelection);
        m_Ui.UpdatePropertiesPanel();
        return;
    }
    if (selected.empty())
        return;
    // Asking for the state the shape already has ends here, before an undo step is opened for it.
    if (selected.front()->HasSkeleton() == yes)
        return;
    // One undo step: the record changed is the step's copy of the selected one.
    const int at = keyFrame->IndexOfShape(selected.front());
    keyFrame->BeginModification(0, yes ? kLabelHasBones : kLabelNoBones, 0);
    // The index was taken before BeginModification because the selected pointer does not lead to
    // the copy; the position in the frame does.
    ShapeByFrame* record = keyFrame->GetShapeAt(at);
    if (!record)
        return;
    if (yes) {
        if (record->CreateSkeleton())
            m_Ui.UpdatePropertiesPanel();
    } else if (record->DeleteSkeleton()) {
        m_Ui.UpdatePropertiesPanel();
        frame.RedrawStage();
    }
    frame.DocumentEdited();
}

// Has two ways in. From the orient step it only goes back to the draw step, as the bones are
// already in the frame; from shape mode it enters bones mode on the single selected shape. In the
// draw step it does nothing.
void CBonesCommands::CreateBones()
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    if (Playing() || !doc || m_SymbolEditMode == kModeDrawStep)
        return;
    CMainFrameState& state = frame.ToolState();
    if (m_SymbolEditMode == kModeOrientStep) {
        doc->m_BonesDrawStep = 1;
        doc->m_BonesOrientStep = 0;
        m_Ui.ShowBonesStep(kModeDrawStep);
        m_SymbolEditMode = kModeDrawStep;
        frame.RedrawStage();
        m_Ui.UpdatePropertiesPanel();
        frame.PostToolCommand(kSelectObjects);
        return;
    }
    doc->CurrentMovie().DeselectAllBonePoints();
    // Shape mode does not imply that m_BonesMode is false: LeaveBones keeps it set while
    // m_BonesOwner remains. In that case the shape and frame are kept and just the draw step is
    // entered again.
    if (!m_BonesMode) {
        CVKeyFrame* keyFrame = doc->GetKeyFrame(state.m_CurrentFrame);
        if (!keyFrame || !keyFrame->HasSingleSelection())
            return;
        ShapeByFrame* owner = nullptr;
        // A single selection is not enough, since the record must be editable too; otherwise owner
        // stays null and the command ends below without a change.
        for (ShapeByFrame* record : keyFrame->CurrentShapes())
            if (record && record->IsSelected() && record->IsEditable())
                owner = record;
        // Bones drawn on a shape that cannot keep a skeleton would be lost
        // when bones mode ends.
        if (!owner || !owner->CanHaveBones())
            return;
        // Remembered so that LeaveBones can take the skeleton away again if no bone was drawn,
        // while one the shape had before is kept.
        m_SkeletonMadeForBones = !owner->HasSkeleton();
        if (m_SkeletonMadeForBones)
            owner->CreateSkeleton();
        // Ends the running tool operation while the shape's own key frame is still the current
        // one, before the movie switches to the bones frame.
        m_Registry.EndCurrentOperation(true);
        m_BonesShape = owner;
        m_BonesShapeX = static_cast<int>(owner->GetXTranslate());
        m_BonesShapeY = static_cast<int>(owner->GetYTranslate());
        m_Ui.ShowBonesContext(true, owner->GetShape() ? owner->GetShape()->Name() : std::string());
        m_BonesMode = true;
        state.m_BonesOwner = owner;
        state.m_BonesFrameMade = 1;
        // The order counts: CopySkeletonIntoBonesFrame reads m_BonesShape and key frame 0, so the
        // shape must be stored and the bones frame appended before it runs.
        doc->CurrentMovie().BeginBonesEdit();
        doc->CurrentMovie().AppendBonesFrame();
        CopySkeletonIntoBonesFrame();
    }
    doc->m_BonesDrawStep = 1;
    m_Ui.ShowBonesStep(kModeDrawStep);
    m_SymbolEditMode = kModeDrawStep;
    frame.DocumentEdited();
    frame.RedrawStage();
    m_Ui.UpdatePropertiesPanel();
    m_Ui.RefreshLists();
    frame.PostToolCommand(kSelectObjects);
}

// Works in two passes: the joints are cloned first and still name the skeleton's own bones, then
// each bone is cloned and the joint points that name it are turned to the clone. The skeleton is
// emptied last, because the search needs the original bones and vertices until then.
void CBonesCommands::CopySkeletonIntoBonesFrame()
{
    CZevDoc* doc = m_Registry.Frame().GetToolDocument();
    CVKeyFrame* bones = doc ? doc->GetKeyFrame(0) : nullptr;
    CSkeleton* skeleton = m_BonesShape ? m_BonesShape->GetSkeleton() : nullptr;
    if (!bones || !skeleton)
        return;
    // Joints from this index on are the ones added here; any that the frame held before are not
    // searched or changed.
    const int firstJoint = bones->GetJointCount();
    for (int j = 0; j < skeleton->GetJointCount(); ++j)
        if (const CSharedJoint* joint = skeleton->GetJointAt(j))
            bones->AddJoint(joint->Clone());
    for (int b = 0; b < skeleton->GetBoneCount(); ++b) {
        const ShapeByFrame* bone = skeleton->GetBoneAt(b);
        ShapeByFrame* copy = bone ? bone->Clone() : nullptr;
        if (!copy)
            continue;
        bones->AddShape(copy);
        // The frame's joints name the copy and its point from now on.
        for (int j = firstJoint; j < bones->GetJointCount(); ++j) {
            CSharedJoint* joint = bones->GetJointAt(j);
            for (int p = 0; joint && p < joint->GetPointCount(); ++p) {
                CBonesPoint* point = joint->GetPointAt(p);
                if (!point || point->m_Bone != bone)
                    continue;
                // The vertex is looked up by its place in the original bone: the third vertex
                // gives 2, so the point gets the copy's vertex 2. If the place is not found or the
                // copy is shorter, the point is left with a null vertex, which HasSelectedJoint
                // allows for.
                const int at = IndexOfVertex(*bone, point->m_Vertex);
                point->m_Bone = copy;
                point->m_Vertex = at >= 0 && at < copy->GetVertexCount() ? copy->GetVertexAt(at) : nullptr;
            }
        }
    }
    // The bones live in the frame until bones mode ends.
    skeleton->DeleteAll();
}

// Works only inside bones mode, since the joint choice below acts on the records of the current
// frame and expects them to be bones. CreateBones is the way back to the draw step.
void CBonesCommands::OrientBones()
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    if (Playing() || !doc || !m_BonesMode || m_SymbolEditMode == kModeOrientStep)
        return;
    doc->m_BonesDrawStep = 0;
    doc->m_BonesOrientStep = 1;
    m_Ui.ShowBonesStep(kModeOrientStep);
    // The old operation is ended before the tool and overlay ids it ran under are replaced.
    m_Registry.EndCurrentOperation(true);
    CMainFrameState& state = frame.ToolState();
    state.m_nCurrentTool = kToolOrientJoint;
    state.m_nCurrentOverlay = 0;
    // The first point of all starts as the chosen joint.
    if (CVKeyFrame* keyFrame = doc->GetKeyFrame(state.m_CurrentFrame)) {
        // The flag runs across the records, not within each one. With bones of three and four
        // points, the first point of the first bone is selected and the other six are deselected;
        // null records and null vertices do not use the flag up.
        bool first = true;
        for (ShapeByFrame* record : keyFrame->CurrentShapes())
            for (int k = 0; record && k < record->GetVertexCount(); ++k)
                if (CVertexByFrame* v = record->GetVertexAt(k)) {
                    if (first)
                        v->Select();
                    else
                        v->Deselect();
                    first = false;
                }
    }
    m_SymbolEditMode = kModeOrientStep;
    frame.RedrawStage();
}

// Leaves from either step and, unlike the other mode commands, also while the movie plays. Calling
// it in shape mode does nothing.
void CBonesCommands::LeaveBones()
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc || m_SymbolEditMode == kModeShape)
        return;
    // Has to come before EndBonesEdit, so that an unfinished operation ends while its bones frame
    // is still there.
    m_Registry.EndCurrentOperation(true);
    m_Ui.ShowBonesContext(false, {});
    // Back at zoom 1 with the stage where a document opens: scrolled to
    // the middle of the movie as the view stood in bones mode, it would
    // land aside once the bones bar goes.
    frame.CenterStage(1.0f);
    doc->m_BonesDrawStep = 0;
    doc->m_BonesOrientStep = 0;
    CMainFrameState& state = frame.ToolState();
    if (m_BonesMode) {
        // The test of m_BonesOwner has to follow this call. CreateBones sets that field and
        // nothing in this class clears it, so its value here is what the movie left. If it is
        // still set, m_BonesMode and m_BonesShape stay as they are although the editing mode goes
        // back to shape.
        doc->CurrentMovie().EndBonesEdit();
        // A button's timeline with several bones records stays in bones
        // mode: the movie keeps its frames aside.
        if (!state.m_BonesOwner) {
            // Left with no bone drawn: the shape is as it was before.
            const CSkeleton* skeleton = m_BonesShape ? m_BonesShape->GetSkeleton() : nullptr;
            // Both counts must be 0 and the skeleton must have been made by CreateBones. An empty
            // skeleton that the shape already had is kept.
            if (m_SkeletonMadeForBones && skeleton && skeleton->GetBoneCount() == 0 && skeleton->GetJointCount() == 0)
                m_BonesShape->DeleteSkeleton();
            m_SkeletonMadeForBones = false;
            m_BonesMode = false;
            m_BonesShape = nullptr;
        }
    }
    m_SymbolEditMode = kModeShape;
    state.m_nCurrentTool = 0;
    state.m_nCurrentOverlay = 0;
    frame.DocumentEdited();
    frame.RedrawStage();
    m_Ui.UpdatePropertiesPanel();
    m_Ui.RefreshLists();
    frame.PostToolCommand(kSelectObjects);
}

// Builds the figure in template units as three bones, joins them, and only then scales and moves
// the new records into place. The joints hold vertex pointers rather than coordinates, so they
// stay valid through the scaling.
void CBonesCommands::AddBasicSkeleton()
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    if (Playing() || !doc)
        return;
    m_Registry.EndCurrentOperation(true);
    CMainFrameState& state = frame.ToolState();
    state.m_nCurrentOverlay = 0;
    m_Registry.Session().m_bDragging = false;
    CVKeyFrame* keyFrame = doc->GetKeyFrame(state.m_CurrentFrame);
    if (!keyFrame)
        return;
    // Opened before the first record is added, so the three bones and their joints fall into one
    // undo step.
    keyFrame->BeginModification(0, kLabelAddSkeleton, 0);
    // Index of the first new record. The scaling loop starts here and so leaves bones that were
    // already in the frame alone.
    const int before = keyFrame->GetShapeCount();
    CZevMovie& movie = doc->CurrentMovie();
    std::vector<ShapeByFrame*> lines;
    // The order fixes the indices in lines: arms 0, spine 1, legs 2. The joint pairs below rely on
    // it.
    for (const auto* points : {&kArms, &kSpine, &kLegs}) {
        std::string name;
        // Each definition is handed to the document within its own pass, before the next pass asks
        // for a unique name.
        doc->MakeUniqueBonesName(name);
        auto* definition = new CBonesShape(name);
        definition->AssignTopLevel(movie);
        doc->AddBonesParent(definition);
        auto* record = new CBonesByFrame(definition);
        keyFrame->AddShape(record);
        // Origin 0, 0 and zoom 1 let the template values go in unscaled. The loop after this one
        // reverses points 0 to 4 of the arms and of the legs; point 5 of each is at x = 370 and is
        // left, as is the whole spine.
        for (const TemplatePoint& p : *points)
            record->AddLineVertexAtScreenF(p.x, p.y, IntPoint{0, 0}, 1.0f, 0);
        // The figure's left half turns the other way.
        for (std::size_t k = 0; k < points->size(); ++k)
            if ((*points)[k].x < kTemplateCentreX)
                if (CVertexByFrame* v = record->GetVertexAt(static_cast<int>(k)); v && v->GetParent())
                    v->GetParent()->SetReverseNormal(1);
        lines.push_back(record);
    }
    // Neck and hips: arm point 5 with spine point 2, the last spine point
    // with leg point 5. Only a bones frame keeps joints.
    if (dynamic_cast<CBonesFrame*>(keyFrame)) {
        // Each row is line, point, line, point: {0, 5, 1, 2} joins arm point 5 to spine point 2.
        // The two points of a row have equal template coordinates, so the joint needs no moving.
        const int pairs[2][4] = {{0, 5, 1, 2}, {1, 6, 2, 5}};
        for (const auto& pair : pairs) {
            auto joint = std::make_unique<CSharedJoint>();
            joint->AddPoint(new CBonesPoint(lines[static_cast<std::size_t>(pair[0])],
                                            lines[static_cast<std::size_t>(pair[0])]->GetVertexAt(pair[1])));
            joint->AddPoint(new CBonesPoint(lines[static_cast<std::size_t>(pair[2])],
                                            lines[static_cast<std::size_t>(pair[2])]->GetVertexAt(pair[3])));
            // The frame takes over the joint here; until then the unique_ptr holds it.
            keyFrame->AddJoint(joint.release());
        }
    }
    // Centred on the edited shape and as high as it (the movie frame when
    // no shape is edited).
    float cx = static_cast<float>(doc->m_MovieWidth) / 2.0f, cy = static_cast<float>(doc->m_MovieHeight) / 2.0f;
    float h = static_cast<float>(doc->m_MovieHeight);
    // Without an edited shape the values from the movie size stand. In that case the frame is
    // normally not a bones frame either, and the lines stay unjoined.
    if (m_BonesShape) {
        float l = 0, t = 0, r = 0, b = 0;
        m_BonesShape->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        cx = (l + r) / 2.0f;
        cy = (t + b) / 2.0f;
        h = b - t;
    }
    // One factor serves both directions, which keeps the figure's proportions; its width follows
    // from the height and is not fitted to the shape.
    const float w = h / kTemplateHeight;
    for (int i = before; i < keyFrame->GetShapeCount(); ++i) {
        ShapeByFrame* record = keyFrame->GetShapeAt(i);
        if (!record)
            continue;
        for (int k = 0; k < record->GetVertexCount(); ++k)
            if (CVertexByFrame* v = record->GetVertexAt(k)) {
                v->SetX(v->GetX() * w);
                v->SetY(v->GetY() * w);
            }
        // Points are scaled about the template's origin, so the scaled centre is taken off again.
        // For a shape 355 high w is 0.5, and the offsets are 185 across and 107 down, the latter
        // cut from 107.5.
        record->SetXTranslate(record->GetXTranslate() + cx - static_cast<float>(static_cast<int>(kTemplateCentreX * w)));
        record->SetYTranslate(record->GetYTranslate() + cy - static_cast<float>(static_cast<int>(kTemplateCentreY * w)));
    }
    frame.DocumentEdited();
    m_Ui.RefreshLists();
    frame.RedrawStage();
    frame.PostToolCommand(kSelectObjects);
}

void CBonesCommands::UnjoinJoints()
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    if (Playing() || !doc)
        return;
    m_Registry.EndCurrentOperation(true);
    CVKeyFrame* keyFrame = doc->GetKeyFrame(frame.ToolState().m_CurrentFrame);
    if (!keyFrame || keyFrame->GetShapeCount() == 0)
        return;
    // A frame without joints gets no undo step and no edit notice, but the tool is still reset
    // below.
    if (keyFrame->GetJointCount() > 0) {
        keyFrame->BeginModification(0, "Unjoin joints", 0);
        keyFrame->SplitSelectedJoints();
        frame.DocumentEdited();
    }
    frame.ToolState().m_nCurrentTool = 0;
    m_Registry.SelectDefaultTool();
    frame.RedrawStage();
}

bool CBonesCommands::SelectionHasSkeleton() const
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    CVKeyFrame* keyFrame = doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
    if (!keyFrame)
        return false;
    for (const ShapeByFrame* record : keyFrame->CurrentShapes())
        if (record && record->IsSelectedEditable() && record->HasSkeleton())
            return true;
    return false;
}

// Goes through the joints' points rather than the records, so a selected vertex that belongs to no
// joint does not count. Points with a null vertex are passed over.
bool CBonesCommands::HasSelectedJoint() const
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    CVKeyFrame* keyFrame = doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
    for (int j = 0; keyFrame && j < keyFrame->GetJointCount(); ++j)
        if (const CSharedJoint* joint = keyFrame->GetJointAt(j))
            for (int p = 0; p < joint->GetPointCount(); ++p)
                if (const CBonesPoint* point = joint->GetPointAt(p); point && point->m_Vertex && point->m_Vertex->IsSelected())
                    return true;
    return false;
}

// Any non-zero setting counts as on and goes to 0. Bones mode is not tested here; the update
// handler in Map does that.
void CBonesCommands::ToggleViewJoints()
{
    CMainFrameState& state = m_Registry.Frame().ToolState();
    state.m_JointDisplay = state.m_JointDisplay ? 0 : 1;
    m_Registry.Frame().RedrawStage();
}

void CBonesCommands::ChooseToolOfScope(int kind)
{
    if (Playing())
        return;
    // A result of 0 means the scope has no such tool, and nothing is posted.
    if (const int tool = PointToolForScope(kind, m_Registry.Frame().ToolState().m_SelectionScope))
        m_Registry.Frame().PostToolCommand(tool);
}

// The handlers capture this object, so it has to live as long as the target can still call them.
void CBonesCommands::Map(ui::CCmdTarget& target)
{
    auto on = [&target](int id, std::function<void()> run) {
        target.OnCommandId(static_cast<unsigned>(id), std::move(run));
    };
    on(kCmdHasBonesYes, [this] { SetHasBones(true); });
    on(kCmdHasBonesNo, [this] { SetHasBones(false); });
    on(kCmdCreateBones, [this] { CreateBones(); });
    on(kCmdOrientBones, [this] { OrientBones(); });
    on(kCmdShapeBody, [this] { LeaveBones(); });
    on(kCmdAddSkeleton, [this] { AddBasicSkeleton(); });
    on(kCmdUnjoinJoints, [this] { UnjoinJoints(); });
    on(kCmdViewBonesJoints, [this] { ToggleViewJoints(); });
    on(kCmdPointToolOfScope, [this] { ChooseToolOfScope(1); });
    on(kCmdJointToolOfScope, [this] { ChooseToolOfScope(2); });
    target.OnUpdateId(kCmdViewBonesJoints, [this](ui::CCmdUI* cmd) {
        cmd->Enable(m_BonesMode && !Playing());
        cmd->SetCheck(m_Registry.Frame().ToolState().m_JointDisplay ? 1 : 0);
    });
    // With nothing to act on these show disabled rather than run to nothing.
    target.OnUpdateId(kCmdHasBonesNo, [this](ui::CCmdUI* cmd) { cmd->Enable(!Playing() && SelectionHasSkeleton()); });
    // Tests the editing mode and not m_BonesMode, matching the check in LeaveBones, which may
    // leave m_BonesMode set in shape mode.
    target.OnUpdateId(kCmdShapeBody, [this](ui::CCmdUI* cmd) { cmd->Enable(m_SymbolEditMode != kModeShape); });
    // Asks for a selected joint point, which is stricter than the palette: its button is enabled
    // by any joint in the frame.
    target.OnUpdateId(kCmdUnjoinJoints, [this](ui::CCmdUI* cmd) { cmd->Enable(!Playing() && HasSelectedJoint()); });
    for (int id : {kCmdPointToolOfScope, kCmdJointToolOfScope})
        target.OnUpdateId(static_cast<unsigned>(id), [this](ui::CCmdUI* cmd) { cmd->Enable(!Playing()); });
}

}  // namespace tools
