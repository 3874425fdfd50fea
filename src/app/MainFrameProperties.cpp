// The property window: P opens and closes it, it follows the selection while
// open, and the values its rows commit are applied to the selection here.
#include <algorithm>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/MainFrameTools.h"
#include "app/PropertiesDlg.h"
#include "app/TitleBarDlg.h"
#include "app/ZevApp.h"
#include "app/dialogs/SpriteDialogs.h"
#include "app/dialogs/TextMenuItemDlg.h"
#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "itemtexts.h"
#include "model/effect/Parameter.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "objectlist/ListBoxItems.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/Messages.h"
#include "properties/PropertyItem.h"
#include "ui/UiHost.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

constexpr platform::UINT kProperties = 32952;
constexpr platform::UINT kPositionSize = 6050;
constexpr platform::UINT kNumericTransform = 33077;
constexpr platform::UINT kListItems = 822;
constexpr platform::UINT kSpriteActions = 1498;
constexpr platform::UINT kSpriteParameters = 755;
constexpr platform::UINT kSpriteDocumentation = 754;
constexpr platform::UINT kTreeItems = 6195;

// A tree's elements as one text (labels, ids and nesting), to see a change.
std::string TreeText(const CTreeComponentTreeItem* item)
{
    if (!item)
        return {};
    std::string out = item->GetLabel() + '\x1f' + item->GetId() + '\x1e';
    for (int i = 0; i < item->GetChildCount(); ++i)
        out += TreeText(item->GetChildAt(i));
    return out + '\x1d';
}

// After a row's change the keys go back from the property window to the
// stage, except when the user went on to another row's edit box or drop-down,
// or when the row opened a window of its own (Shape Fill): those keep them.
bool KeysStayPut(CPropertiesDlg* panel, platform::HWND mainWindow)
{
    const properties::CPropertyList* list = panel ? panel->GetActivePropertyList() : nullptr;
    if (list && list->IsEditorOpen())
        return true;
    const platform::HWND focus = platform::GetFocus();
    // The keys moved on from the committed row to one without an editor (a
    // read-only row): the user is walking the list, which keeps them.
    if (list && focus && focus == list->m_hWnd && list->GetCurRow() != list->m_nLastRow)
        return true;
    // A drop-down's choice leaves the keys on its row: the next arrows walk
    // the list on, they do not nudge the object (Ctrl keys still reach us).
    const int last = list ? list->m_nLastRow : -1;
    if (focus && focus == list->m_hWnd && last >= 0 && last < list->GetItemCount() &&
        list->GetItem(last)->GetEditor() == properties::CPropertyItem::Editor::Choice)
        return true;
    const platform::HWND top = focus ? platform::GetTopLevel(focus) : nullptr;
    return top && top != mainWindow && !(panel && top == panel->m_hWnd);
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
    // Measured from far up and left: the pixel rounding of the bounds takes
    // half up toward zero, which would make a box across 0 (as inside a
    // movie clip, whose objects sit around its centre) one pixel smaller.
    constexpr int kFarOrigin = 1 << 15;  // beyond the 16000 a position may take either way
    float l = 0, t = 0, r = 0, b = 0;
    if (!frame->GetSelectionBoundsF(l, t, r, b, CPoint{kFarOrigin, kFarOrigin}, 1.0f))
        return values;
    l -= kFarOrigin, t -= kFarOrigin, r -= kFarOrigin, b -= kFarOrigin;
    float ox = 0, oy = 0;
    ShownOffset(ox, oy);
    values.x = l - ox, values.y = t - oy, values.width = r - l, values.height = b - t;
    // Every record merges what it shows; values that differ come out so.
    for (const ShapeByFrame* record : frame->CurrentShapes())
        if (record)
            record->AddToSelectionProperties(values.summary);
    values.any = values.summary.m_nCount > 0;
    // Bones among drawn shapes (while they are edited): their window is the
    // bones one, and a bone's fill, width and kind say nothing.
    if (values.BonesAmongDrawnShapes()) {
        values.summary.m_sFill.clear();
        values.summary.m_nThickness = 11;
        values.summary.m_nSymbol = values.summary.m_nButton = values.summary.m_nSkeleton = 2;
    }
    // The summary's position is the box's top-left.
    char position[64];
    std::snprintf(position, sizeof position, "(%.1f, %.1f)", static_cast<double>(values.x),
                  static_cast<double>(values.y));
    values.summary.m_sPosition = position;
    values.drawn = values.any && values.summary.m_bAllDrawnShapes == 1;
    values.listBoxes = values.any && values.summary.m_bAllListBoxes == 1;
    // The kind table names the window of each selected object; differing
    // windows leave the name empty. The actions and the bitmap caching are
    // the definitions' own.
    bool first = true;
    for (const ShapeByFrame* top : frame->CurrentShapes()) {
        if (!top || !top->IsSelectedEditable())
            continue;
        // A member picked inside a group: the window is the member's.
        const ShapeByFrame* record = top;
        if (top->IsSelectedInGroup())
            if (const ShapeByFrame* member = const_cast<ShapeByFrame*>(top)->FindSelected())
                record = member;
        const CObjectKind* kind = record->GetObjectKind();
        const std::string dialog = kind && kind->dialogClass ? kind->dialogClass : "";
        const CShapeParent* shape = record->GetShape();
        const std::string actions = shape && shape->GetActionCount() > 0 ? "yes" : "none";
        const int caching = shape && shape->GetCacheAsBitmap() != 0 ? 1 : 0;
        if (first) {
            values.dialogClass = dialog;
            values.actions = actions;
            values.cacheAsBitmap = caching;
            first = false;
            continue;
        }
        if (values.dialogClass != dialog)
            values.dialogClass.clear();
        if (values.actions != actions)
            values.actions.clear();
        if (values.cacheAsBitmap != caching)
            values.cacheAsBitmap = 2;
    }
    for (const ShapeByFrame* record : frame->CurrentShapes()) {
        const auto* list = record && record->IsSelectedEditable() ? dynamic_cast<const CShapeListBox*>(record->GetShape())
                                                                  : nullptr;
        if (!list)
            continue;
        for (int i = 0; i < list->GetParameterCount(); ++i)
            if (const CParameter* item = list->GetSpriteParameter(i))
                values.items += (values.items.empty() ? "" : ", ") + ui::ListItemName(*item);
        break;
    }
    SelectedWidgetValues(*frame, values);
    return values;
}

namespace {

// The widget rows' values: the reference widget's attributes, each choice
// -1 where one of `others` differs, its group, its texts.
void FillWidgetValues(const ShapeByFrame& reference, const std::vector<const ShapeByFrame*>& others,
                      CJQueryWidgetValues& out)
{
    CShapeParent& shape = *reference.GetShape();
    if (auto* widget = dynamic_cast<CShapeJQuery*>(&shape))
        widget->LoadWidgetDefinition();
    else if (auto* group = dynamic_cast<CShapeGroupParentJQuery*>(&shape))
        group->LoadWidgetDefinition();
    out.attributes = *JQueryAttributesOf(shape);
    for (int i = 0; i < out.attributes.GetValueCount(); ++i)
        out.choices.push_back(out.attributes.GetChoiceAt(i));
    for (const ShapeByFrame* record : others) {
        const CJQueryWidgetParameters* other = record->GetShape() ? JQueryAttributesOf(*record->GetShape()) : nullptr;
        for (int i = 0; other && i < static_cast<int>(out.choices.size()); ++i)
            if (other->GetChoiceAt(i) != out.choices[static_cast<size_t>(i)])
                out.choices[static_cast<size_t>(i)] = -1;
    }
    out.toolbarMember = shape.IsToolbarItem();
    out.containerMember = shape.IsContainerItem();
    out.listViewMember = shape.IsListViewItem();
    out.navbarMember = shape.IsNavbarItem();
    out.soleToolbarButton = shape.m_SoleToolbarButton != 0;
    out.textWidget = shape.IsJQueryText();
    out.navbarWidget = shape.IsJQueryNavbar();
    shape.GetText(out.text);
    if (shape.IsJQueryButton()) {
        out.secondText = shape.GetActionCount() > 0 ? "yes" : "none";
        return;
    }
    // A group's content: its widgets, as the group editor lists them.
    for (int i = 0; i < reference.GetChildCount(); ++i)
        if (ShapeByFrame* child = reference.GetChildAt(i); child && child->GetShape()) {
            std::string label;
            child->GetShape()->GetListLabel(label);
            out.secondText += (out.secondText.empty() ? "" : ", ") + label;
        }
}

}  // namespace

void CMainFrame::SelectedWidgetValues(const CVKeyFrame& frame, CSelectionValues& values)
{
    if (values.dialogClass.rfind("CJQuery", 0) != 0)
        return;
    // The topmost widget gives the rows; the others only say where they differ.
    const ShapeByFrame* reference = nullptr;
    std::vector<const ShapeByFrame*> selected;
    for (const ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->IsSelectedEditable() && record->GetShape() && JQueryAttributesOf(*record->GetShape())) {
            reference = record;
            selected.push_back(record);
        }
    if (reference)
        FillWidgetValues(*reference, selected, values.widget);
}

CSelectionValues CMainFrame::RecordValues(ShapeByFrame& record)
{
    CSelectionValues values;
    CShapeParent* shape = record.GetShape();
    if (!shape)
        return values;
    record.AddToSelectionProperties(values.summary);
    values.any = values.summary.m_nCount > 0;
    const CObjectKind* kind = record.GetObjectKind();
    values.dialogClass = kind && kind->dialogClass ? kind->dialogClass : "";
    values.actions = shape->GetActionCount() > 0 ? "yes" : "none";
    values.cacheAsBitmap = shape->GetCacheAsBitmap() != 0 ? 1 : 0;
    if (JQueryAttributesOf(*shape))
        FillWidgetValues(record, {&record}, values.widget);
    return values;
}

void CMainFrame::OpenPropertiesPanel()
{
    if (m_bPlaying)
        return;
    EndCurrentOperation(false, false);
    if (m_pPropertiesDlg && m_bPropertiesOpen)
        return;
    m_bPropertiesRequested = 1;
    ChooseGroupMember();
    BuildPropertiesDialog(SelectionValues());
}

void CMainFrame::BuildPropertiesDialog(CSelectionValues values)
{
    m_ShownValues = std::move(values);
    FollowSelectedFill(m_ShownValues);
    std::unique_ptr<CPropertiesDlg> panel = MakePropertiesDlg(m_ShownValues, PropertiesContext());
    // Every kind opens with the size the user last gave one, at the place
    // of the settings: the last window's when one was closed this run, else
    // the one read at start-up.
    const int w = std::max(160, ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CX", 260));
    const int h = std::max(160, ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CY", 354));
    const AppSettings& settings = m_App.m_Settings;
    const platform::RECT at = platform::KeepOnWorkArea(
        platform::RECT{settings.nXPropertyDlg, settings.nYPropertyDlg, settings.nXPropertyDlg + w,
                       settings.nYPropertyDlg + h});
    if (!panel->Create(this, at, m_ShownValues))
        return;
    m_bPropertiesOpen = 1;
    m_nShownCommits = panel->Commits();
    properties::SetMainCommandWindow(m_hWnd);
    panel->ShowWindow(platform::SW_SHOWNOACTIVATE);
    panel->m_OnCollapse = [this] {
        if (!m_pPropertiesBar || !m_pPropertiesDlg)
            return;
        m_pPropertiesBar->CollapseFrom(m_pPropertiesDlg->m_hWnd);
        m_pPropertiesBar->SetWindowText("Properties");
    };
    panel->m_OnMoved = [this](int x, int y) {
        m_App.m_Settings.nXPropertyDlg = x;
        m_App.m_Settings.nYPropertyDlg = y;
    };
    m_pPropertiesDlg = std::move(panel);
    // The bar the window collapses to, made hidden beside it.
    m_pPropertiesBar = std::make_unique<CPropertiesTitleDlg>(*this);
    if (!m_pPropertiesBar->Create())
        m_pPropertiesBar.reset();
    FocusStage();
}

CPropertiesContext CMainFrame::PropertiesContext()
{
    CPropertiesContext context;
    context.style = GetSkillLevel();
    context.bonesEditing = IsBonesMode();
    if (const CZevDoc* doc = GetZevDoc()) {
        context.effectsLocked = doc->IsButtonTimeline() != 0;
        context.as3 = doc->IsAS3();
    }
    return context;
}

void CMainFrame::ClosePropertiesPanel()
{
    m_bPropertiesOpen = 0;
    m_bPropertiesRequested = 0;
    if (!m_pPropertiesDlg)
        return;
    m_pPropertiesBar.reset();
    std::unique_ptr<CPropertiesDlg> panel = std::move(m_pPropertiesDlg);
    platform::RECT r;
    panel->GetWindowRect(&r);
    m_App.m_Settings.nXPropertyDlg = r.left;
    m_App.m_Settings.nYPropertyDlg = r.top;
    panel->DestroyWindow();
}

void CMainFrame::UpdatePropertiesPanel()
{
    if (!m_pPropertiesDlg || !m_bPropertiesOpen || !m_pPropertiesDlg->m_hWnd) {
        // Filled Shape and Last Segment Closed start from the selection
        // with the window closed too.
        FollowSelectedFill(SelectionValues());
        return;
    }
    CSelectionValues values = SelectionValues();
    // After a commit the rows are shown again even when the objects refused
    // the change, so that a row never shows what they do not hold.
    const int commits = m_pPropertiesDlg->Commits();
    const CPropertiesContext context = PropertiesContext();
    const std::string fitting = ChoosePropertiesDlgClass(values, context);
    // Widgets of several kinds have no window of their own: the widget
    // window shown stays (opened for them, the window is the empty one).
    const bool mixedWidgets = values.any && fitting == "CEmptyPropertiesDlg" && values.summary.m_bAllJQuery == 1 &&
                              m_pPropertiesDlg->IsJQueryWidgetDlg();
    const CPropertiesContext& shown = m_pPropertiesDlg->Context();
    if ((fitting != m_pPropertiesDlg->ClassName() && !mixedWidgets) || context.effectsLocked != shown.effectsLocked ||
        context.bonesEditing != shown.bonesEditing || context.style != shown.style) {
        // Another kind of selection, another style, or bones editing began
        // or ended: the window that fits in place of this one.
        ClosePropertiesPanel();
        BuildPropertiesDialog(std::move(values));
        return;
    }
    if (m_pPropertiesDlg->Signature(values) == m_pPropertiesDlg->Signature(m_ShownValues) &&
        commits == m_nShownCommits)
        return;
    m_nShownCommits = commits;
    m_ShownValues = std::move(values);
    FollowSelectedFill(m_ShownValues);
    m_pPropertiesDlg->Refresh(m_ShownValues);
    // A change reaches the stage's keys again (Ctrl+Z, Ctrl+S).
    if (!KeysStayPut(m_pPropertiesDlg.get(), m_hWnd))
        FocusStage();
}

bool CMainFrame::KeysInPropertyList() const
{
    const properties::CPropertyList* list = m_pPropertiesDlg ? m_pPropertiesDlg->GetActivePropertyList() : nullptr;
    const platform::HWND focus = platform::GetFocus();
    return list && list->m_hWnd && focus && (focus == list->m_hWnd || platform::IsChild(list->m_hWnd, focus));
}

void CMainFrame::FollowSelectedFill(const CSelectionValues& values)
{
    // The "Is filled" and "Is closed" rows post Filled Shape and Last
    // Segment Closed, which toggle: they must start from the selected
    // object's state.
    const int filled = values.summary.m_nFilled;
    const int closed = values.summary.m_nClosed;
    if (!m_pPropertyCommands || !values.drawn)
        return;
    if (filled == 0 || filled == 1)
        m_pPropertyCommands->SetCurrentFilled(filled == 1);
    if (closed == 0 || closed == 1)
        m_pPropertyCommands->SetCurrentClosed(closed == 1);
    // Border Thickness opens on the topmost selected shape's thickness.
    const CZevDoc* doc = GetZevDoc();
    const CVKeyFrame* frame = doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
    if (const ShapeByFrame* top = frame ? frame->FindTopSelectedShape() : nullptr)
        State().m_BorderThickness = top->GetOutlineThickness();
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
    OnCommandId(CPropertiesDlg::kCloseCommand, [this] { ClosePropertiesPanel(); });
    // "Position/size...": the numeric transform window.
    OnCommandId(kPositionSize, [this] {
        if (m_bPlaying)
            return;
        EndCurrentOperation(true, true);
        PostMessage(platform::WM_COMMAND, kNumericTransform, 0);
    });
    // "Items...": the list box's items. The dialog changes them in place;
    // what it changed becomes one undo step (none when the items are as
    // before), OK and Cancel both keeping it.
    OnCommandId(kListItems, [this] {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
        if (m_bPlaying || !frame)
            return;
        CShapeListBox* list = nullptr;
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->IsSelected() && (record->IsListBox() || record->IsComboBox()))
                list = dynamic_cast<CShapeListBox*>(record->GetShape());
        if (!list)
            return;
        const auto copies = [list] {
            std::vector<std::shared_ptr<const CParameter>> items;
            for (int i = 0; i < list->GetParameterCount(); ++i)
                if (const CParameter* item = list->GetSpriteParameter(i))
                    items.emplace_back(item->Clone());
            return items;
        };
        const auto put = [list](const std::vector<std::shared_ptr<const CParameter>>& items) {
            list->ClearParameters();
            for (const auto& item : items)
                list->AddParameter(item->Clone());
        };
        const std::vector<std::shared_ptr<const CParameter>> before = copies();
        const bool wasModified = doc->IsModified();
        ui::CListBoxItems dialog(list, this);
        dialog.m_OnModified = [doc] { doc->SetModifiedFlag(1); };
        // A removed item reaches the score at once, not at its next change.
        dialog.m_OnDeleted = [this] { RefreshScore(); };
        dialog.DoModal();
        if (CModifiedFrame::SameItems(*list, before)) {
            doc->SetModifiedFlag(wasModified ? 1 : 0);
        } else {
            // The step keeps the items of before: they go back for it.
            const std::vector<std::shared_ptr<const CParameter>> after = copies();
            put(before);
            frame->BeginModification(0, "List items", 0);
            put(after);
            frame->m_NeedsRedraw = 1;
            doc->SetModifiedFlag(1);
        }
        UpdateTitle();
        InvalidateStage();
        UpdatePropertiesPanel();
    });
    // "Tree items": the topmost selected tree's elements. The dialog edits
    // a copy, so that what it changed is one undo step (and nothing when
    // it changed nothing); OK and Cancel both keep the changes.
    OnCommandId(kTreeItems, [this] {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
        ShapeByFrame* reference = !m_bPlaying && frame ? editing::TopmostSelected(*this) : nullptr;
        auto* tree = reference ? dynamic_cast<CShapeTree*>(reference->GetShape()) : nullptr;
        if (!tree)
            return;
        std::unique_ptr<CTreeComponentTreeItem> edited =
            tree->GetTreeRoot() ? tree->GetTreeRoot()->Clone() : std::make_unique<CTreeComponentTreeItem>();
        const std::string before = TreeText(edited.get());
        ui::CTreeContentsDlg dialog(edited.get(), this);
        dialog.m_EditElement = [this](CTreeComponentTreeItem& element, bool adding) {
            std::string label = element.GetLabel(), id = element.GetId();
            if (!CTextMenuItemDlg::EditTexts(IDD_TREE_ELEMENT_TEXT, label, id, adding, this))
                return false;
            element.SetLabelAndId(label, id);
            return true;
        };
        dialog.DoModal();
        if (TreeText(edited.get()) == before)
            return;
        frame->BeginModification(0, "Tree items", 0);
        tree->SetTreeRoot(std::move(edited));
        frame->m_NeedsRedraw = 1;
        doc->SetModifiedFlag(1);
        UpdateTitle();
        InvalidateStage();
        UpdatePropertiesPanel();
    });
    // A movie clip's actions and parameters: the one selected clip of the
    // key frame (a group asks its members).
    const auto selectedClip = [this]() -> CShapeSprite* {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
        if (m_bPlaying || !frame)
            return nullptr;
        State().m_RememberedDefinition = nullptr;
        bool twice = false;
        for (const ShapeByFrame* record : frame->CurrentShapes())
            if (record && !record->RememberSelectedSprite())
                twice = true;
        CShapeParent* found = State().m_RememberedDefinition;
        State().m_RememberedDefinition = nullptr;
        if (twice) {
            MessageBox("Actions can only be viewed or edited for a single button. Reduce the selections to one.", "",
                       platform::MB_OK);
            return nullptr;
        }
        return dynamic_cast<CShapeSprite*>(found);
    };
    OnCommandId(kSpriteActions, [this, selectedClip] {
        CShapeSprite* clip = selectedClip();
        if (!clip)
            return;
        CZevDoc* doc = GetZevDoc();
        CSpriteActionsDlg dialog(clip, this);
        dialog.m_OnModified = [doc] { doc->SetModifiedFlag(1); };
        dialog.DoModal();
        UpdateTitle();
        InvalidateStage();
        UpdatePropertiesPanel();
    });
    OnCommandId(kSpriteParameters, [this, selectedClip] {
        CShapeSprite* clip = selectedClip();
        if (!clip)
            return;
        CZevDoc* doc = GetZevDoc();
        // Cancel puts back the parameters as they were, and the document's
        // changed mark with them.
        std::vector<std::unique_ptr<CParameter>> backup;
        for (int i = 0; i < clip->GetParameterCount(); ++i)
            if (const CParameter* parameter = clip->GetSpriteParameter(i))
                backup.push_back(parameter->Clone());
        const bool wasModified = doc->IsModified();
        CSpriteParameters dialog(clip, this);
        dialog.m_OnModified = [doc] { doc->SetModifiedFlag(1); };
        dialog.m_ChooseColor = [this](std::uint32_t& colour) { return RunPropertyColourChooser(colour, nullptr); };
        if (dialog.DoModal() == platform::IDOK) {
            if (clip->GetLockParameters() != dialog.m_bLock) {
                clip->SetLockParameters(dialog.m_bLock);
                doc->SetModifiedFlag(1);
            }
        } else {
            clip->ClearParameters();
            for (std::unique_ptr<CParameter>& parameter : backup)
                clip->AddParameter(std::move(parameter));
            doc->SetModifiedFlag(wasModified ? 1 : 0);
        }
        UpdateTitle();
        UpdatePropertiesPanel();
    });
    // The clip's notes: kept on OK when they changed; the window is
    // rebuilt after Cancel too.
    OnCommandId(kSpriteDocumentation, [this, selectedClip] {
        CShapeSprite* clip = selectedClip();
        if (!clip)
            return;
        CDocumentationDlg dialog(clip->m_Documentation, this);
        if (dialog.DoModal() == platform::IDOK && dialog.m_strText != clip->m_Documentation) {
            clip->SetDocumentation(dialog.m_strText);
            GetZevDoc()->SetModifiedFlag(1);
        }
        UpdateTitle();
        UpdatePropertiesPanel();
    });
    // The typed depth goes to every selected mask; an empty row counts as 0.
    OnCommandId(CPropertiesDlg::kMaskDepthCommand, [this] {
        const properties::CPropertyList* list = m_pPropertiesDlg ? m_pPropertiesDlg->GetCommittedPropertyList() : nullptr;
        if (!list || m_bPlaying)
            return;
        m_pPropertyCommands->MaskDepth(TrimWhiteSpace(list->m_strLastText));
        UpdateTitle();
        UpdatePropertiesPanel();
    });
}
