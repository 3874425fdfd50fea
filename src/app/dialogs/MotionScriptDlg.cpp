/*
 * Lets the user pick one motion script effect for an object from an ActionScript 1 or an
 * ActionScript 3 list, edit its parameters and preview it. An ActionScript 1 pick posts the row's
 * id, and OnCommand makes the effect and puts it on the object. An ActionScript 3 pick keeps the
 * library script in m_pChosenScript and puts a clone on the object. m_savedEffects holds clones
 * taken at opening, from which both list fills and Cancel rebuild the object's effects. m_bBusy
 * blocks a second build, OK and Cancel while a preview is being built.
 */
#include "app/dialogs/MotionScriptDlg.h"

#include <filesystem>

#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "easing.h"
#include "effectdialogs.h"
#include "effects/LibrarySets.h"
#include "effects/bychar/ByCharKinds.h"
#include "effects/bychar/ByCharLaterKinds.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace {

// Gives every effect class a creator of the same signature, so a row can store a plain function
// pointer. The caller owns the new object.
template <class Kind>
CEffect* Make()
{
    return new Kind;
}

using Row = CMotionScriptDlg::Row;

// A null effect gives false, because dynamic_cast of a null pointer yields null. Callers rely on
// this and pass list entries unchecked.
bool IsAS3Script(const CEffect* effect) { return dynamic_cast<const CMotionScriptAS3Parameters*>(effect) != nullptr; }

bool IsHtml5Set(const CEffect* effect)
{
    return dynamic_cast<const CMotionScriptHtml5Parameters*>(effect) != nullptr;
}

// Every definition of the movie's key frames, the movie's own clips' timelines included.
template <class Test>
bool AnyDefinition(const CZevMovie& movie, Test test, int depth = 0)
{
    // Ends the descent when clips contain each other in a circle; the own != &movie test below
    // catches just a clip that directly holds itself. Depths 0 to 32 are searched, and anything
    // deeper counts as not found.
    if (depth > 32)
        return false;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CVKeyFrame* frame = movie.GetKeyFrame(k);
        if (!frame)
            continue;
        for (ShapeByFrame* record : frame->CurrentShapes()) {
            const CShapeParent* shape = record ? record->GetShape() : nullptr;
            if (!shape)
                continue;
            if (test(*shape))
                return true;
            // The definition itself is tested before its timeline, and the first match ends the
            // whole search.
            if (const CZevMovie* own = shape->IsSprite() ? shape->GetMovie() : nullptr;
                own && own != &movie && AnyDefinition(*own, test, depth + 1))
                return true;
        }
    }
    return false;
}

}  // namespace

bool MovieHasAS3MotionScript(const CZevMovie& movie)
{
    return AnyDefinition(movie, [](const CShapeParent& shape) {
        for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
            if (IsAS3Script(shape.GetMotionScriptEffectAt(i)))
                return true;
        return false;
    });
}

// Looks for per-character scripts that do something: null entries and "no effect" placeholders do
// not count. ActionScript 3 scripts are looked for by MovieHasAS3MotionScript.
bool MovieHasMotionScript(const CZevMovie& movie)
{
    return AnyDefinition(movie, [](const CShapeParent& shape) {
        for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
            if (const CEffect* effect = shape.GetMotionScriptEffectAt(i); effect && effect->IsByCharAS() && !effect->IsNoEffect())
                return true;
        return false;
    });
}

// A row's id has three uses: it is the list item data, the command posted on a click, and the
// value compared with EffectId to find the object's current row. An id must therefore be unique
// across both tables, or OnCommand would make the first match. The table is built once, on the
// first call.
const std::vector<Row>& CMotionScriptDlg::PerCharacterRows()
{
    // The list keeps this order ("Zoom in" and "Zoom out" before "Write On with Bar").
    static const std::vector<Row> rows = {
        {791, "No effect", &Make<CNoEffectAS>},
        {1013, "Alpha Bars", &Make<CAlphaBarsAS>},
        {1012, "Alpha Letters", &Make<CAlphaLettersAS>},
        {951, "Bar Slide In **", &Make<CBarSlideInAS>},
        {845, "Blinds", &Make<CBlindsAS>},
        {905, "Block Mask", &Make<CBlockAS>},
        {907, "Blur", &Make<CBlurAS>},
        {932, "Blur 2", &Make<CBlur2AS>},
        {940, "Blur and Fade", &Make<CBlurAndFadeAS>},
        {33122, "Bounce", &Make<CBounceAS>},
        {850, "Cartwheel", &Make<CCartWheelAS>},
        {1014, "Clockwise Sweep", &Make<CClockwiseAS>},
        {941, "Cross", &Make<CCrossAS>},
        {944, "Cursor Write On", &Make<CCursorWriteOnAS>},
        {33130, "Decode", &Make<CDecodeAS>},
        {984, "Displacement", &Make<CDisplacementAS>},
        {33142, "Drop in", &Make<CDropInAS>},
        {867, "Elastic", &Make<CElasticAS>},
        {33147, "Explode", &Make<CExplodeAS>},
        {934, "Explosion", &Make<CExplosionAS>},
        {846, "Fall Forward", &Make<CFallForwardAS>},
        {33145, "Falling leaves", &Make<CFallingLeavesAS>},
        {869, "Flames", &Make<CFlamesAS>},
        {842, "Float to Center", &Make<CFloatToCenterAS>},
        {33141, "Flow on Curved", &Make<CWriteOn3AS>},
        {33140, "Flow on Straight", &Make<CWriteOn2AS>},
        {33139, "Flow on Stretched", &Make<CWriteOn1AS>},
        {935, "Frame", &Make<CFrameAS>},
        {849, "From a Distance", &Make<CFromADistanceAS>},
        {906, "Growing Mask", &Make<CGrowingMaskAS>},
        {33151, "Jigsaw", &Make<CJigsawAS>},
        {33153, "Jigsaw tumble", &Make<CJigsawTumbleAS>},
        {875, "Light Projection", &Make<CLightProjectionAS>},
        {982, "Line Dissolve", &Make<CLineDissolveAS>},
        {862, "Matrix", &Make<CMatrixAS>},
        {874, "Merging Parts", &Make<CMergingPartsAS>},
        {908, "Motion Path 1", &Make<CMotionsAS>},
        {936, "Mouse Sensitivity", &Make<CMouseSensitivityAS>},
        {937, "Mouse Trail", &Make<CMouseTrailAS>},
        {950, "Moving Bars", &Make<CMovingBarsAS>},
        {877, "Moving Mask", &Make<CMovingMask1AS>},
        {909, "Muli-fade", &Make<CMultiFadeAS>},
        {910, "Multi-wipe", &Make<CMultiWipeAS>},
        {844, "Opposing Motion", &Make<COpposingMotionAS>},
        {938, "Particles **", &Make<CParticlesAS>},
        {847, "Punch Wave", &Make<CPunchWaveAS>},
        {851, "Rainbow", &Make<CRainbowAS>},
        {864, "Random", &Make<CRandomAS>},
        {873, "Reveal One by One", &Make<CReveal1by1AS>},
        {33143, "Ripple", &Make<CRippleAS>},
        {870, "Ripples", &Make<CRipplesAS>},
        {954, "Rising Water", &Make<CRisingWaterAS>},
        {933, "Scratchy Video", &Make<CFlickerAS>},
        {33129, "Shake", &Make<CShakeAS>},
        {983, "Shapes", &Make<CShapesAS>},
        {33144, "Simple write on", &Make<CSimpleWriteOnAS>},
        {866, "Slide In/Out", &Make<CSlideInAS>},
        {33125, "Snake", &Make<CSnakeAS>},
        {939, "Sparkles", &Make<CSparklesAS>},
        {33118, "Spin", &Make<CSpinAS>},
        {33137, "Spiral in", &Make<CSpiralInAS>},
        {848, "Starburst", &Make<CStarburstAS>},
        {911, "Sweeping Arc", &Make<CSweepingArcAS>},
        {865, "Sweeping Highlight", &Make<CHighlightAS>},
        {868, "Ticker Tape", &Make<CTickerTapeAS>},
        {33146, "Tumble in", &Make<CTumbleInAS>},
        {843, "Twirl One by One", &Make<CTwirl1by1AS>},
        {863, "Twirl 2 One by One", &Make<CWriteOn4AS>},
        {861, "Vanish", &Make<CVanishAS>},
        {33123, "Zoom in", &Make<CZoomInAS>},
        {33124, "Zoom out", &Make<CZoomOutAS>},
        {876, "Write On with Bar", &Make<CBarWriteOnAS>},
    };
    return rows;
}

const std::vector<Row>& CMotionScriptDlg::UserScriptRows()
{
    // Row n belongs to script folder n + 1 and to m_bUserScriptExists[n], so the order here must
    // follow the script numbers. A further row also needs a larger flag array and a longer loop in
    // FillPerCharacterList.
    static const std::vector<Row> rows = {
        {33132, "My Motion Script 1", &Make<CMotionScript1AS>}, {33133, "My Motion Script 2", &Make<CMotionScript2AS>},
        {33134, "My Motion Script 3", &Make<CMotionScript3AS>}, {33135, "My Motion Script 4", &Make<CMotionScript4AS>},
        {33136, "My Motion Script 5", &Make<CMotionScript5AS>},
    };
    return rows;
}

// Each of the three classes is asked for its own m_NameId. An effect of another class gives 0,
// which FillPerCharacterList treats like having no effect.
platform::UINT CMotionScriptDlg::EffectId(const CEffect& effect)
{
    if (const auto* none = dynamic_cast<const CNoEffectAS*>(&effect))
        return static_cast<platform::UINT>(none->m_NameId);
    if (const auto* mine = dynamic_cast<const CMyMotionScriptAS*>(&effect))
        return static_cast<platform::UINT>(mine->m_NameId);
    if (const auto* kind = dynamic_cast<const CByCharKind*>(&effect))
        return static_cast<platform::UINT>(kind->m_NameId);
    return 0;
}

// Either of two file names makes a script available. The error_code overloads turn a missing
// folder into false instead of an exception.
bool CMotionScriptDlg::UserScriptExists(int number)
{
    const std::filesystem::path folder = effects::ByCharFolder(
        platform::ProgramFolder(), "Motion Scripts\\My Scripts\\Motion Script " + std::to_string(number));
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "effect.txt", ec) ||
           std::filesystem::is_regular_file(folder / "effect2.txt", ec);
}

// previewAll goes to the base and also into m_bSavedPreviewAll. The second copy keeps the user's
// choice while the ActionScript 3 list forces the box on.
CMotionScriptDlg::CMotionScriptDlg(platform::UINT templateId, CShapeParent* shape, CEditingHost* host,
                                   ui::CWnd* mainWnd, CZevDoc* doc, int previewAll, bool aboveVersion8,
                                   ui::CWnd* parent)
    : CEffectChooserFrame(templateId, shape, host, mainWnd, doc, previewAll, IDS_MOTION_SCRIPT_HELP, parent),
      m_bSavedPreviewAll(previewAll),
      m_bAboveVersion8(aboveVersion8)
{
    SetControlInfo(kListId, RSZ_SIZE_Y);
    SetControlInfo(kBrowserId, RSZ_SIZE_X | RSZ_SIZE_Y);
    for (const int id : {static_cast<int>(platform::IDOK), static_cast<int>(platform::IDCANCEL), kExamples,
                         static_cast<int>(kHelp), static_cast<int>(kReplay), static_cast<int>(kPreviewAll),
                         static_cast<int>(kEnterKey)})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    for (const int id : {IDC_MS_CPU_NOTE, kTutorial, IDC_MS_TUTORIAL_NOTE})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_Y);
    OnNotifyCode(kListId, platform::LBN_SELCHANGE, [this] { OnEffectSelChange(); });
    OnNotifyCode(kScriptKind, platform::CBN_SELCHANGE, [this] { OnScriptKindChange(); });
}

CMotionScriptDlg::~CMotionScriptDlg() = default;

int CMotionScriptDlg::RowCount() const
{
    return static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::LB_GETCOUNT, 0, 0));
}

// A row of -1 clears the selection. Setting it from code sends no LBN_SELCHANGE, so
// OnEffectSelChange does not run.
void CMotionScriptDlg::SelectRow(int row)
{
    platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::LB_SETCURSEL,
                          static_cast<platform::WPARAM>(row), 0);
}

// Changes the member and the check box together, so the value the preview reads agrees with what
// is shown.
void CMotionScriptDlg::SetPreviewAllBox(int checked, bool enabled)
{
    m_bPreviewAll = checked;
    const platform::HWND box = platform::GetDlgItem(m_hWnd, static_cast<int>(kPreviewAll));
    platform::SendMessage(box, platform::BM_SETCHECK, checked ? 1 : 0, 0);
    platform::EnableWindow(box, enabled);
}

bool CMotionScriptDlg::OnInitDialog()
{
    CEffectChooserFrame::OnInitDialog();
    // The grid has to exist before FillParameterList, further down, clears and fills it.
    CreateGrid();
    if (m_toolTip.GetTipWindow()) {
        AddToolTips();
        m_toolTip.AddTool(GetDlgItem(static_cast<int>(kPreviewAll)), platform::LoadString(IDS_EASE_PREVIEW_ALL_TIP));
    }
    if (m_pShape && m_pShape->GetMotionScriptEffectCount() > 1) {
        // The dialog keeps one motion script: the first it can edit.
        CEffect* keep = nullptr;
        // The kept effect is cloned before the delete, because the original goes with the rest. If
        // none qualifies, the object ends up without a motion script. m_savedEffects is filled
        // after this step, so it holds the reduced set.
        for (int i = 0; i < m_pShape->GetMotionScriptEffectCount() && !keep; ++i)
            if (const CEffect* effect = m_pShape->GetMotionScriptEffectAt(i);
                effect && (effect->IsByCharAS() || IsAS3Script(effect)))
                keep = effect->Clone();
        m_pShape->DeleteMotionScriptEffects();
        if (keep)
            m_pShape->AddMotionScriptEffect(keep);
    }
    const platform::HWND kinds = platform::GetDlgItem(m_hWnd, kScriptKind);
    platform::SendMessage(kinds, platform::CB_RESETCONTENT, 0, 0);
    // The order fixes the combo indices: 0 is ActionScript 1 and 1 is ActionScript 3.
    // m_nScriptKind and OnScriptKindChange depend on it.
    for (const unsigned id : {IDS_MS_KIND_AS1, IDS_MS_KIND_AS3}) {
        const std::string text = platform::LoadString(id);
        platform::SendMessage(kinds, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
    }
    // The first effect of either kind decides which list opens; an object without one opens on
    // ActionScript 1.
    m_nScriptKind = 0;
    if (m_pShape)
        for (int i = 0; i < m_pShape->GetMotionScriptEffectCount(); ++i) {
            const CEffect* effect = m_pShape->GetMotionScriptEffectAt(i);
            if (effect && effect->IsByCharAS())
                break;
            if (IsAS3Script(effect)) {
                m_nScriptKind = 1;
                break;
            }
        }
    platform::SendMessage(kinds, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nScriptKind), 0);
    // This copy must be complete before a list is filled: both fill methods delete the object's
    // effects and rebuild them from it, so an empty copy would lose the script.
    if (m_pShape)
        for (int i = 0; i < m_pShape->GetMotionScriptEffectCount(); ++i)
            if (const CEffect* effect = m_pShape->GetMotionScriptEffectAt(i))
                if (CEffect* copy = effect->Clone())
                    m_savedEffects.emplace_back(copy);
    if (m_nScriptKind == 1)
        FillAS3ScriptList();
    else
        FillPerCharacterList();
    // Makes the opening row the one to return to if the first pick is refused.
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    // A clip with parameters of its own opens on the grid's first row.
    if (m_pShape && m_pShape->GetParameterCount() > 0 && m_paramList.GetItemCount() > 0)
        m_paramList.SelectRow(0);
    m_tutorialLink.SubclassDlgItem(kTutorial, this);
    m_tutorialLink.SetLinkText("Tutorial");
    if (const CZevApp* app = GetZevApp())
        m_tutorialLink.SetLinkUrl(app->m_ProductSite + "nested-effects.html");
    WriteBlankPreviewPage();
    // Posted, so the first preview is built after OnInitDialog has returned.
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    return true;
}

// Puts fresh clones on the object and keeps the saved ones, so it can run again for each list
// change and for Cancel. Whatever was on the object is deleted.
void CMotionScriptDlg::RestoreSavedEffects()
{
    if (!m_pShape)
        return;
    m_pShape->DeleteMotionScriptEffects();
    for (const auto& saved : m_savedEffects)
        if (CEffect* copy = saved->Clone())
            m_pShape->AddMotionScriptEffect(copy);
}

// Rebuilds the ActionScript 1 list and brings the object's effects in line with it. It starts from
// the saved effects, so a script chosen in the other list is dropped and the original can return.
// For example, an object opened with effect 907 loses it when the user switches to ActionScript 3;
// switching back restores it and selects the "Blur" row.
void CMotionScriptDlg::FillPerCharacterList()
{
    m_bAS1Scripts = true;
    m_bAS3Scripts = false;
    SetPreviewAllBox(m_bSavedPreviewAll, true);
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    // Looked up again on each fill, so a script folder added or removed meanwhile is noticed.
    // Script n is kept at index n - 1.
    for (int n = 1; n <= 5; ++n)
        m_bUserScriptExists[n - 1] = UserScriptExists(n);
    m_pChosenScript = nullptr;
    platform::UINT current = 0;
    if (m_pShape) {
        RestoreSavedEffects();
        // A lone placeholder is taken off, which leaves current at 0 and so selects the "No
        // effect" row.
        if (m_pShape->GetMotionScriptEffectCount() == 1 && m_pShape->GetMotionScriptEffectAt(0)->IsNoEffect())
            m_pShape->RemoveMotionScriptEffectAt(0);
        // Runs backwards, because removing an entry shifts the ones after it.
        for (int i = m_pShape->GetMotionScriptEffectCount() - 1; i >= 0; --i)
            if (const CEffect* effect = m_pShape->GetMotionScriptEffectAt(i); IsHtml5Set(effect) || IsAS3Script(effect))
                m_pShape->RemoveMotionScriptEffectAt(i);
        for (int i = 0; i < m_pShape->GetMotionScriptEffectCount() && !current; ++i)
            if (const CEffect* effect = m_pShape->GetMotionScriptEffectAt(i); effect->IsByCharAS())
                current = EffectId(*effect);
    }
    m_nCurSel = -1;
    auto add = [&](const Row& row) {
        const auto at =
            platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(row.text));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(at), row.id);
        // Selects the row of the object's effect, or "No effect" when there is none. If the
        // effect's row is not listed, as with a user script whose file is gone, m_nCurSel stays -1
        // and nothing is selected.
        if (row.id == current || (row.id == kNoEffect && current == 0))
            m_nCurSel = static_cast<int>(at);
    };
    for (const Row& row : PerCharacterRows())
        add(row);
    for (size_t n = 0; n < UserScriptRows().size(); ++n)
        if (m_bUserScriptExists[n])
            add(UserScriptRows()[n]);
    SelectRow(m_nCurSel);
}

// Rebuilds the ActionScript 3 list from the script library and removes per-character and HTML5
// effects from the object. The rows carry pointers to library scripts, which the list does not
// own.
void CMotionScriptDlg::FillAS3ScriptList()
{
    m_bAS1Scripts = false;
    m_bAS3Scripts = true;
    // Must come before the box is forced on, or the user's own setting would be lost;
    // FillPerCharacterList puts it back.
    m_bSavedPreviewAll = m_bPreviewAll;
    SetPreviewAllBox(1, false);
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    m_pChosenScript = nullptr;
    CMotionScriptAS3Parameters* current = nullptr;
    if (m_pShape) {
        RestoreSavedEffects();
        if (m_pShape->GetMotionScriptEffectCount() == 1 && m_pShape->GetMotionScriptEffectAt(0)->IsNoEffect())
            m_pShape->RemoveMotionScriptEffectAt(0);
        for (int i = m_pShape->GetMotionScriptEffectCount() - 1; i >= 0; --i)
            if (const CEffect* effect = m_pShape->GetMotionScriptEffectAt(i); IsHtml5Set(effect) || effect->IsByCharAS())
                m_pShape->RemoveMotionScriptEffectAt(i);
        if (m_pShape->GetMotionScriptEffectCount() > 0)
            current = dynamic_cast<CMotionScriptAS3Parameters*>(m_pShape->GetMotionScriptEffectAt(0));
    }
    const std::string none = platform::LoadString(IDS_MS_NO_EFFECT);
    // This row gets no item data, so reading it gives 0, which OnEffectSelChange takes as a null
    // script.
    platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(none.c_str()));
    // Starts at row 0, "No effect", for an object without a script; otherwise at -1 until the loop
    // finds the matching library entry.
    m_nCurSel = current ? -1 : 0;
    effects::LoadAS3MotionScripts();
    for (int i = 0; i < effects::GetMotionScriptAS3Count(); ++i) {
        CMotionScriptAS3Parameters* script = effects::GetMotionScriptAS3(i);
        const std::string name = script->GetDisplayName();
        const auto at = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(at),
                              reinterpret_cast<platform::LPARAM>(script));
        // The object's script is a separate copy, so the two are matched by definition id and not
        // by pointer. Its values are then copied into the library script, because that is the one
        // the parameter grid shows and edits.
        if (current && script->GetDefinitionId() == current->GetDefinitionId()) {
            m_nCurSel = static_cast<int>(at);
            current->CopyNameValuesTo(*script);
            script->ReadLibraryDefinition(current);
            m_pChosenScript = script;
        }
    }
    SelectRow(m_nCurSel);
}

// Does more than return the effect: it first reads the grid's values into it, so calling it is how
// edits are taken over. In the ActionScript 3 list the result is the library script and not the
// object's clone; otherwise it is the object's first effect. An empty grid is not read, and null
// means there is nothing to edit.
CMotionScriptEffect* CMotionScriptDlg::GetCurrentEffect()
{
    if (m_bAS3Scripts) {
        if (m_pChosenScript && m_paramList.GetItemCount() > 0)
            m_pChosenScript->ReadParameters(m_paramList);
        return m_pChosenScript;
    }
    if (m_nCurSel < 0 || m_nCurSel >= RowCount() || !m_pShape || m_pShape->GetMotionScriptEffectCount() == 0)
        return nullptr;
    auto* effect = dynamic_cast<CMotionScriptEffect*>(m_pShape->GetMotionScriptEffectAt(0));
    if (effect && m_paramList.GetItemCount() > 0)
        effect->ReadParameters(m_paramList);
    return effect;
}

// Clears the grid and shows the parameters of the chosen effect. The grid stays empty when no
// valid row is selected or there is no effect behind it.
void CMotionScriptDlg::FillParameterList()
{
    m_paramList.KillEditTimer();
    m_paramList.DeleteAllItems();
    if (m_nCurSel >= 0 && m_nCurSel < RowCount()) {
        CMotionScriptEffect* effect = nullptr;
        if (m_bAS3Scripts) {
            effect = m_pChosenScript;
            if (m_pChosenScript)
                m_pChosenScript->ReadLibraryDefinition(m_pChosenScript);
        } else if (m_pShape && m_pShape->GetMotionScriptEffectCount() > 0) {
            effect = dynamic_cast<CMotionScriptEffect*>(m_pShape->GetMotionScriptEffectAt(0));
            if (effect) {
                // An ActionScript 1 effect gets its parameters rebuilt from nothing on each fill,
                // since this method runs again for the same effect.
                effect->RemoveAllParameters();
                effect->BuildParameters();
            }
        }
        if (effect)
            m_paramList.ShowParameters(*effect, m_hWnd);
    }
    m_paramList.Invalidate();
    UpdateDialogControls(this, false);
}

// Returns true when the object already has transitions or spin effects, and the caller must then
// stop. The list has moved to the new row by this time, so the selection goes back to m_nPrevSel.
// Nothing has been removed from the object yet.
bool CMotionScriptDlg::RefuseBesideOtherEffects()
{
    if (!m_pShape || (m_pShape->GetTransitionCount() == 0 && m_pShape->GetSpinRotateEffectCount() == 0))
        return false;
    platform::AfxMessageBox(platform::LoadString(IDS_MS_NOT_WITH_TRANSITIONS), platform::MB_OK);
    m_nCurSel = m_nPrevSel;
    SelectRow(m_nCurSel);
    // m_pChosenScript already points to the refused script, so it is read again from the restored
    // row; without a row it becomes null.
    if (m_bAS3Scripts) {
        const auto data = m_nCurSel >= 0 ? platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId),
                                                                 platform::LB_GETITEMDATA,
                                                                 static_cast<platform::WPARAM>(m_nCurSel), 0)
                                         : 0;
        m_pChosenScript = reinterpret_cast<CMotionScriptAS3Parameters*>(data);
    }
    return true;
}

// Takes ownership of the effect at once: if the choice is refused or there is no object, the
// unique_ptr frees it. Otherwise the object's list becomes the owner.
void CMotionScriptDlg::ApplyChosenEffect(CEffect* effect)
{
    std::unique_ptr<CEffect> chosen(effect);
    if (RefuseBesideOtherEffects())
        return;
    if (m_pShape) {
        m_pShape->DeleteMotionScriptEffects();
        m_pShape->AddMotionScriptEffect(chosen.release());
    }
    // The editors are hidden first, because the rows they belong to are deleted by the refill.
    m_paramList.HideEditors();
    FillParameterList();
    StartPreviewTimer(1000);
    UpdateDialogControls(this, false);
}

// The object gets a clone, since the library script stays in the list for further use. Later grid
// edits go to the library script, and OnOK copies them over to the clone.
void CMotionScriptDlg::ApplyChosenScript(CMotionScriptAS3Parameters* script)
{
    if (RefuseBesideOtherEffects())
        return;
    if (m_pShape && script) {
        m_pShape->DeleteMotionScriptEffects();
        if (CEffect* copy = script->Clone())
            m_pShape->AddMotionScriptEffect(copy);
    }
    m_paramList.HideEditors();
    FillParameterList();
    StartPreviewTimer(1000);
    UpdateDialogControls(this, false);
}

void CMotionScriptDlg::OnChooseEffect(CEffect* effect) { ApplyChosenEffect(effect); }

// Handles a click in either list. The item data is a command id in the ActionScript 1 list and a
// script pointer in the other, so the list flags must match the list's present content.
void CMotionScriptDlg::OnEffectSelChange()
{
    KillReplayTimer();
    // Drops a preview still waiting from an earlier pick, so quick clicks through the list do not
    // build one for each row passed.
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    const int row = platform::GetListSelection(list);
    if (row < 0 || row >= RowCount())
        return;
    // The old row must be kept before it is overwritten, because RefuseBesideOtherEffects returns
    // to it.
    m_nPrevSel = m_nCurSel;
    m_nCurSel = row;
    const auto data = platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(row), 0);
    if (m_bAS1Scripts) {
        // Posted, so the list box notification returns before OnCommand looks up the id and makes
        // the effect.
        PostMessage(platform::WM_COMMAND, static_cast<platform::WPARAM>(data), 0);
        return;
    }
    m_pChosenScript = reinterpret_cast<CMotionScriptAS3Parameters*>(data);
    if (m_pChosenScript) {
        ApplyChosenScript(m_pChosenScript);
        return;
    }
    // "No effect": the object keeps its script until OK.
    m_paramList.HideEditors();
    FillParameterList();
    StartPreviewTimer(1000);
    UpdateDialogControls(this, false);
}

// Switches between the two lists. The messages about scripts inside the clip are notices and do
// not stop the switch; a failed conversion of the movie to ActionScript 3 does.
void CMotionScriptDlg::OnScriptKindChange()
{
    const bool wasAS3 = m_bAS3Scripts;
    const int index = platform::GetListSelection(platform::GetDlgItem(m_hWnd, kScriptKind));
    const CZevMovie* own = m_pShape && m_pShape->IsSprite() ? m_pShape->GetMovie() : nullptr;
    bool toAS3 = false;
    if (index == 0) {
        if (own && MovieHasAS3MotionScript(*own))
            platform::AfxMessageBox("An AS1 motion script effect should not be applied to this movie clip because there is an "
                                   "AS3 motion script within the movie clip.",
                                   platform::MB_OK);
    } else if (index == 1) {
        if (own && MovieHasMotionScript(*own))
            platform::AfxMessageBox("An AS3 motion script effect should not be applied to this movie clip because there is a "
                                   "motion script within the movie clip.",
                                   platform::MB_OK);
        // On failure the combo box is set back by hand, and since that sends no CBN_SELCHANGE this
        // method is not entered again. The ActionScript 1 list is refilled just when the other one
        // was showing.
        if (!GetMainFrameState().ConvertMovieToAS3()) {
            m_nScriptKind = 0;
            platform::SendMessage(platform::GetDlgItem(m_hWnd, kScriptKind), platform::CB_SETCURSEL, 0, 0);
            if (wasAS3)
                FillPerCharacterList();
            return;
        }
        toAS3 = true;
    }
    m_nScriptKind = toAS3 ? 1 : 0;
    // Choosing the same kind again leaves the list and the object's script alone; the parameters
    // and the preview are still refreshed below.
    if (toAS3 != wasAS3) {
        if (toAS3)
            FillAS3ScriptList();
        else
            FillPerCharacterList();
    }
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    WriteBlankPreviewPage();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

void CMotionScriptDlg::OnPreviewAll()
{
    CEffectChooserFrame::OnPreviewAll();
    // Remembers the user's own setting, so it returns after a visit to the ActionScript 3 list.
    m_bSavedPreviewAll = m_bPreviewAll;
}

// Builds the preview from the object as it stands, in a fixed order: finish the open cell edit,
// validate, read the grid into the effect, then build.
void CMotionScriptDlg::OnBuildPreview()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    // Set for the whole build. A second build request returns early, and OnOK and OnCancel do too,
    // so the dialog cannot close in the middle of one.
    m_bBusy = 1;
    {
        platform::WaitCursor wait;
        m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
        // A true result means the input was not accepted, and the build is skipped; m_bBusy is
        // still cleared at the end.
        if (!ValidateInput()) {
            UpdatePreviewObject();
            // GetCurrentEffect gives null for an object without effects, which would skip the
            // preview. The placeholder makes the object preview without a script.
            if (m_bAS1Scripts && m_pShape && m_pShape->GetMotionScriptEffectCount() == 0)
                m_pShape->AddMotionScriptEffect(new CNoEffectAS);
            // The call stands first on purpose of its side effect: it reads the grid even in the
            // ActionScript 3 list, where the second test alone would let the build go on.
            if (GetCurrentEffect() || m_bAS3Scripts) {
                // "No effect" stands for none: the movie is built without it.
                std::unique_ptr<CEffect> none;
                if (m_pShape && m_pShape->GetMotionScriptEffectCount() == 1 &&
                    m_pShape->GetMotionScriptEffectAt(0)->IsNoEffect()) {
                    // Ownership moves to `none`, so the object's list is detached and not deleted;
                    // deleting it would free the effect that `none` still holds.
                    none.reset(m_pShape->GetMotionScriptEffectAt(0));
                    m_pShape->DetachMotionScriptEffects();
                }
                WriteBlankPreviewPage();
                // The ActionScript 3 scripts play only in the whole movie.
                if (m_bPreviewAll || m_bAS3Scripts || !m_pShape)
                    PreviewWholeMovie();
                else
                    PreviewShapeAlone(*m_pShape);
                // Puts the placeholder back, so the object has the same effects after the preview
                // as before it.
                if (none)
                    m_pShape->AddMotionScriptEffect(none.release());
            }
        }
    }
    m_bBusy = 0;
}

bool CMotionScriptDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    // Row ids count as commands just while the ActionScript 1 list is showing. They are tested
    // before the base class sees the command, so a row id wins over a base command of the same
    // number.
    if (m_bAS1Scripts) {
        for (const Row& row : PerCharacterRows())
            if (row.id == id) {
                // Each match makes a new effect, and ApplyChosenEffect takes ownership of it.
                OnChooseEffect(row.make());
                return true;
            }
        for (const Row& row : UserScriptRows())
            if (row.id == id) {
                OnChooseEffect(row.make());
                return true;
            }
    }
    if (id == kExamples)
        return true;
    return CEffectChooserFrame::OnCommand(wParam, lParam);
}

void CMotionScriptDlg::OnOK()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    // Finishes the cell being edited, so that GetCurrentEffect on the next line reads its final
    // value.
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    const CMotionScriptEffect* current = GetCurrentEffect();
    // This is where "No effect" takes hold: the ActionScript 3 list gives a null effect for it and
    // the other list a placeholder, and in both cases the object is left with no motion script.
    if (m_pShape && (!current || current->IsNoEffect()))
        m_pShape->DeleteMotionScriptEffects();
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    // The changes are final from here on. RestoreSavedEffects would now just delete the object's
    // scripts, so it must not run again.
    m_savedEffects.clear();
    // The object's clone was made when the row was picked and does not have the edits made since.
    // They are in m_pChosenScript, so its values are copied to the first ActionScript 3 script on
    // the object.
    if (m_bAS3Scripts && m_pChosenScript && m_pShape)
        for (int i = 0; i < m_pShape->GetMotionScriptEffectCount(); ++i)
            if (auto* script = dynamic_cast<CMotionScriptAS3Parameters*>(m_pShape->GetMotionScriptEffectAt(i))) {
                m_pChosenScript->CopyNameValuesTo(*script);
                break;
            }
    EndDialog(platform::IDOK);
}

void CMotionScriptDlg::OnCancel()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    // Must run before the saved effects are cleared; in the other order the object would lose its
    // scripts instead of getting them back.
    RestoreSavedEffects();
    m_savedEffects.clear();
    EndDialog(platform::IDCANCEL);
}
