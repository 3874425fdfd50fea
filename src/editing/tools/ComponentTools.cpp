/*
 * Turns a finished drag into a new document object: the release is converted to stage units, a
 * definition is built and handed to the document, and a record pointing at it goes into the
 * current key frame. CSizedObjectTool holds both ends of that path, EndDrag and PlaceObject, and
 * the tools differ in what they build between them. Scripted components share one builder steered
 * by a rules table, while the jQuery widgets ask for a caption or take a group kind. Library
 * insertion and toolbar or navbar placement skip the drag and join the path at the building step.
 */
#include "editing/tools/ComponentTools.h"

#include <algorithm>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/ToolRegistry.h"
#include "model/effect/ComponentSkin.h"
#include "model/font/GlyphBuilder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"
#include "ui/UiHost.h"

namespace tools {

namespace {

constexpr const char* kOfferAS3 =
    "The Flash 9 version of this component is superior. Is it OK to increase the Flash export version to 9 (if you "
    "are using motion scripts, it is probably best to answer No)?";
constexpr const char* kNoSlideShowSkin =
    "Html5 was not successfully attached to slideshow in ExportHtml5ComponentSkins";
// A widget's top lies this far above the dragged box (room for its shadow).
constexpr float kWidgetTopMargin = 8.0f;
constexpr int kWidgetFontSize = 18;
// The HTML5 video help the media player opens under the HTML5 styles.
constexpr int kCommandHtml5VideoHelp = 762;
constexpr float kStageCentreX = 304.5f, kStageCentreY = 203.0f;

// Asked of the host at each use and not kept, so a new object gets the face the host reports at
// that moment.
std::string MessageFace()
{
    return ui::UiHost().MessageFace();
}

}  // namespace

// ---- the shared drag

void CSizedObjectTool::OnMouseMove(unsigned flags, IntPoint point)
{
    // A move counts only while a drag is running and the left button is still down; other moves
    // leave the session as it is.
    ToolSession& session = Session();
    if (!session.m_bDragging || !(flags & kMkLButton))
        return;
    // The band is kept in view points, unsorted and unscaled; only EndDrag converts. It has to be
    // stored before RedrawStage, so that the repaint has the new corner to draw.
    session.m_Feedback.kind = Feedback::kRect;
    session.m_Feedback.a = session.m_ptDragStart;
    session.m_Feedback.b = point;
    StoreDrawnBounds(session.m_ptDragStart, point);
    session.m_ptDragLast = point;
    Frame().RedrawStage();
}

// Sorts the press and release points into a box, then removes the origin and the zoom. With origin
// (100, 50) and zoom 2, a press at (300, 150) released at (200, 90) gives x 50, y 20, width 50 and
// height 30. The origin is subtracted from the position only, since a width is a difference and
// already free of it. On false the outputs are left untouched.
bool CSizedObjectTool::EndDrag(IntPoint point, float& x, float& y, float& width, float& height)
{
    IntPoint release;
    // The box is measured to `release`, which BeginRelease fills in, and not to the raw `point`.
    if (!BeginRelease(point, release))
        return false;
    const IntPoint a = Session().m_ptDragStart;
    // A zoom of zero or nearly so would make the divisions below blow up, so it counts as 1.
    const float zoom = Zoom() > 0.0001f ? Zoom() : 1.0f;
    const IntPoint origin = Origin();
    const int left = std::min(a.x, release.x), right = std::max(a.x, release.x);
    const int top = std::min(a.y, release.y), bottom = std::max(a.y, release.y);
    width = static_cast<float>(right - left) / zoom;
    height = static_cast<float>(bottom - top) / zoom;
    x = static_cast<float>(left - origin.x) / zoom;
    y = static_cast<float>(top - origin.y) / zoom;
    return true;
}

// The corners are cut to whole units, not the size, so the width can differ from the cut width: x
// 10.6 with width 20.6 gives left 10 and right 31, 21 units wide. The cast cuts toward zero, so
// -3.7 becomes -3.
bool CSizedObjectTool::EndDrag(IntPoint point, StageRect& rect)
{
    float x = 0, y = 0, w = 0, h = 0;
    if (!EndDrag(point, x, y, w, h))
        return false;
    rect = StageRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h)};
    return true;
}

// Takes over the record in every case: it ends up in the key frame or is deleted here, and the
// caller must not touch it afterwards. A null record is accepted and does nothing, not even a
// redraw.
void CSizedObjectTool::PlaceObject(ShapeByFrame* record, bool giveWay)
{
    CVKeyFrame* keyFrame = CurrentKeyFrame();
    if (!record)
        return;
    // Without a key frame, or when the frames refuse the record, nobody else owns it, so it is
    // deleted; the redraw then shows the stage without the band.
    if (!keyFrame || !AddShapeToFrames(*keyFrame, record)) {
        delete record;
        Frame().RedrawStage();
        return;
    }
    // FinishPlacedShape takes no argument for keeping the tool, so the session flag is raised
    // around the call and put back after it. Leaving out the restore would turn one placement with
    // `giveWay` false into a lasting drawing mode.
    const bool drawMode = Session().m_bDrawModeAfter;
    if (!giveWay)
        Session().m_bDrawModeAfter = true;
    FinishPlacedShape(*keyFrame, record, true);
    Session().m_bDrawModeAfter = drawMode;
}

// ---- text fields and divs

void DrawTextFieldTool::OnLButtonUp(unsigned, IntPoint point)
{
    // EndDrag is tested before the document, so the drag is ended even when there is no document
    // to place into.
    float x = 0, y = 0, w = 0, h = 0;
    CZevDoc* doc = Frame().GetToolDocument();
    if (!EndDrag(point, x, y, w, h) || !doc)
        return;
    const std::string face = MessageFace();
    // Same font size as the jQuery widgets (18) under the HTML5 styles, 16 under the others.
    const int size = IsHtml5Style(State().m_SkillLevel) ? 18 : 16;
    std::string name;
    // The name is needed first, because the definition is constructed with it.
    doc->MakeUniqueTextName(name);
    auto* field = new CTextField(name);
    field->AssignTopLevel(doc->CurrentMovie());
    // From here the document owns the field; the raw pointer is only borrowed for the settings
    // below and for the record.
    doc->AddShapeParent(field);
    field->SetI(0);
    field->SetW(400);
    field->SetFn(face);
    field->SetFan(face);
    field->SetCharSet(static_cast<uint8_t>(GetKeyboardCharSet()));
    field->SetFontSize(size);
    field->SetName(name);
    field->SetDefaultVariableName();
    // The definition carries the name and font, the record the place, box and colours of this one
    // appearance. SetShape ties the two together before the record is placed.
    auto* record = new CTextFieldByFrame;
    record->SetShape(field);
    record->SetBodyColor(doc->m_DefaultTextColor);
    record->m_BorderColor = 0;
    record->SetBoxWidth(w);
    record->SetBoxHeight(h);
    record->m_X = x;
    record->m_Y = y;
    PlaceObject(record);
}

void DrawHtmlDivTool::OnLButtonUp(unsigned, IntPoint point)
{
    float x = 0, y = 0, w = 0, h = 0;
    CZevDoc* doc = Frame().GetToolDocument();
    if (!EndDrag(point, x, y, w, h) || !doc)
        return;
    // Same order as for a text field: unique name, definition, hand-over to the document, then a
    // record with the dragged box.
    std::string name;
    doc->MakeUniqueDivName(name);
    auto* div = new CShapeDiv(name);
    div->AssignTopLevel(doc->CurrentMovie());
    doc->AddShapeParent(div);
    div->SetName(name);
    auto* record = new CDivByFrame;
    record->SetShape(div);
    record->SetBoxWidth(w);
    record->SetBoxHeight(h);
    record->m_X = x;
    record->m_Y = y;
    PlaceObject(record);
}

// ---- components

void DrawComponentTool::OnLButtonUp(unsigned, IntPoint point)
{
    // Unlike the text field and the div, components work from the whole-unit box. CreateComponent
    // may return null, which PlaceObject ignores.
    StageRect rect;
    if (!EndDrag(point, rect))
        return;
    PlaceObject(CreateComponent(rect));
}

// Makes the component at its library size without a drag, centred on the stage centre in the main
// movie and on (0, 0) inside a sprite. A 30 by 20 push button gets the box 289, 193, 319, 213 in
// the main movie (289.5 and 319.5 are cut) and -15, -10, 15, 10 in a sprite.
void DrawComponentTool::AddFromLibrary()
{
    CZevDoc* doc = Frame().GetToolDocument();
    if (!doc)
        return;
    const float w = static_cast<float>(GetDefaultWidth()), h = static_cast<float>(GetDefaultHeight());
    float left = -w * 0.5f, top = -h * 0.5f;
    if (doc->CurrentMovie().m_IsMainMovie) {
        doc->AddAuditAction("Adding sprite from library inside main movie");
        left += kStageCentreX;
        top += kStageCentreY;
    } else {
        doc->AddAuditAction("Adding sprite from library inside sprite");
    }
    const StageRect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + w),
                         static_cast<int>(top + h)};
    // Passing false keeps the current tool, as no drawing tool was used up by this insertion.
    PlaceObject(CreateComponent(rect), false);
}

// Called from CreateComponent, which has already checked the document and settled its version, so
// the clip is looked up for the version the user agreed to. A failed attachment only shows a
// message; the component is still created and placed.
void DrawComponentTool::AttachComponentClip(CShapeComponent& component)
{
    auto* doc = Frame().GetToolDocument();
    // The component file is loaded on first need, and has to be in before FindComponentClip
    // searches for a clip.
    if (!doc->m_ComponentsLoaded)
        doc->LoadComponentFile();
    if (doc->IsAS3()) {
        if (!component.AttachAS3ComponentClip(*doc, doc->FindComponentClip(component.AS3ClassName()), 1))
            Frame().ShowToolMessage("VC9: can't find AS3 component movie clip");
    } else if (!component.AttachVC8(*doc, doc->FindComponentClip(component.AS2ClipName()), 1)) {
        Frame().ShowToolMessage("AttachVC8: can't attach to component movie clip");
    }
}

// Builds definition and record in a fixed order: version offer, name, definition, early font,
// skins, clip, hand-over to the document, then the record and its size. The caller owns the
// returned record, while the document owns the definition.
ShapeByFrame* DrawComponentTool::CreateComponent(const StageRect& rect)
{
    CZevDoc* doc = Frame().GetToolDocument();
    if (!doc)
        return nullptr;
    const ComponentRules& rules = m_Rules;
    const bool html5 = IsHtml5Style(State().m_SkillLevel);
    // The question stands last in the condition, so it appears only when the other tests pass.
    // Under the HTML5 styles a push button still asks, but a slide show, with `offerNotHtml5` set,
    // does not. The answer must come before the IsAS3 tests below, which choose the clip.
    if (rules.offer && !(rules.offerNotHtml5 && html5) && !doc->IsAS3() &&
        platform::AfxMessageBox(kOfferAS3, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES) {
        doc->m_SwfTargetVersion = 9;
        doc->m_SwfVersion = 9;
    }
    std::string name;
    (doc->*rules.makeName)(name);
    // Held by the unique_ptr until AddShapeParent takes it; the reference stays valid after the
    // release because the object itself does not move.
    std::unique_ptr<CShapeComponent> owned = NewDefinition(name);
    CShapeComponent& component = *owned;
    component.AssignTopLevel(doc->CurrentMovie());
    // Shared by the two font rules, of which a kind sets at most one; a kind with neither keeps
    // the font its definition came with.
    const auto setFont = [&] {
        component.SetFontName(MessageFace());
        component.SetScriptFontName(MessageFace());
        component.SetCharSet(static_cast<uint8_t>(GetKeyboardCharSet()));
    };
    if (rules.fontBefore)
        setFont();
    // The cast below is unchecked: `slideShow` may be set only for a kind whose definition is a
    // CShapeSlideShow. The skins are loaded before they are counted, and the vector only borrows
    // pointers from the document.
    if (rules.slideShow && html5) {
        doc->LoadHtml5Skins();
        std::vector<const CComponentSkinHtml5Parameters*> skins;
        for (int i = 0; i < doc->GetComponentSkinHtml5ParametersCount(); ++i)
            skins.push_back(doc->GetComponentSkinHtml5Parameters(i));
        if (!static_cast<CShapeSlideShow&>(component).AttachHtml5Skin(skins))
            Frame().ShowToolMessage(kNoSlideShowSkin);
    }
    // All kinds but the check box attach a clip in either version; a check box in an older
    // document goes without one.
    if (!rules.checkBox || doc->IsAS3())
        AttachComponentClip(component);
    doc->AddShapeParent(owned.release());
    component.SetName(name);

    std::unique_ptr<ShapeByFrame> record = NewRecord();
    record->SetShape(&component);
    record->m_X = static_cast<float>(rect.left);
    record->m_Y = static_cast<float>(rect.top);
    const int draggedWidth = rect.right - rect.left, draggedHeight = rect.bottom - rect.top;
    float width = static_cast<float>(draggedWidth), height = static_cast<float>(draggedHeight);
    // Orientation follows the dragged box before LimitSize can alter it. The library's 60 by 15 is
    // horizontal; a square such as 40 by 40 counts as vertical. The cast needs `slider` to be set
    // only for CShapeSlider.
    if (rules.slider)
        static_cast<CShapeSlider&>(component).m_Horizontal = draggedWidth > draggedHeight ? 1 : 0;
    // The dragged size as the kind allows it.
    auto& box = static_cast<CComponentByFrame&>(*record);
    box.LimitSize(width, height);
    box.m_Width = width;
    box.m_Height = height;
    if (rules.fontAfter)
        setFont();
    if (rules.label)
        component.SetLabel("Label");
    // The command is posted and not run here, so the component is finished and placed without
    // waiting for it.
    if (rules.mediaPlayer && html5 && !Frame().HidesHtml5VideoHelp())
        Frame().PostToolCommand(kCommandHtml5VideoHelp);
    return record.release();
}

// This body is visible only in this source file, so a new kind has to be instantiated here, as the
// registrations at the end do; used from elsewhere it would fail to link.
template <class Definition, class Record>
std::unique_ptr<CShapeComponent> DrawComponentKind<Definition, Record>::NewDefinition(const std::string& name) const
{
    return std::make_unique<Definition>(name);
}

// The menu and the tree start with their root.
template <>
std::unique_ptr<CShapeComponent> DrawComponentKind<CShapeMenu, CMenuByFrame>::NewDefinition(
    const std::string& name) const
{
    auto menu = std::make_unique<CShapeMenu>(name);
    menu->SetMainPopup(std::make_unique<CMainmenuPopup>());
    return menu;
}

// A specialisation must be declared before anything instantiates the general form for the same
// types, so it has to stay above RegisterComponentTools.
template <>
std::unique_ptr<CShapeComponent> DrawComponentKind<CShapeTree, CTreeByFrame>::NewDefinition(
    const std::string& name) const
{
    auto tree = std::make_unique<CShapeTree>(name);
    tree->SetTreeRoot(CShapeTree::NewRoot());
    return tree;
}

// ---- jQuery Mobile widgets

void DrawJQueryTool::OnLButtonUp(unsigned, IntPoint point)
{
    // Null is handled here and not left to PlaceObject, which would return without a redraw and
    // leave the band of a cancelled drag on the stage.
    StageRect rect;
    if (!EndDrag(point, rect))
        return;
    ShapeByFrame* record = CreateComponent(rect);
    if (!record) {
        Frame().RedrawStage();
        return;
    }
    PlaceObject(record);
}

// Only the left and top of the dragged box are used; the size comes from the kind. The caption is
// asked before anything is created, so a cancelled question leaves the document unchanged.
ShapeByFrame* DrawJQueryTool::CreateComponent(const StageRect& rect)
{
    CZevDoc* doc = Frame().GetToolDocument();
    if (!doc)
        return nullptr;
    std::string text;
    CJQueryTextTool ask(Frame());
    CShapeFont* font = ask.AskText(m_Kind.prompt, text, m_Kind.blankAllowed);
    if (!font && !m_Kind.blankAllowed)
        return nullptr;
    // Reached only by a kind that allows a blank caption: the widget is still made, with no text
    // and a null font.
    if (!font)
        text.clear();
    // The argument is ignored, since the jQuery definitions pick their own unique name; it is read
    // back below because SetProperties wants it.
    std::unique_ptr<CShapeParent> owned = NewDefinition("");
    auto& widget = static_cast<CShapeJQuery&>(*owned);
    std::string name;
    widget.GetName(name);
    widget.SetProperties(name, text, font, kWidgetFontSize);
    widget.AssignTopLevel(doc->CurrentMovie());
    doc->AddShapeParent(owned.release());
    std::unique_ptr<ShapeByFrame> record = NewRecord();
    record->SetShape(&widget);
    record->m_X = static_cast<float>(rect.left);
    // A box whose top is 100 puts the record at 92.
    record->m_Y = static_cast<float>(rect.top) - kWidgetTopMargin;
    auto& box = static_cast<CJQueryByFrame&>(*record);
    box.m_Width = static_cast<float>(m_Kind.width);
    box.m_Height = static_cast<float>(m_Kind.height);
    return record.release();
}

// The type picks the naming call at compile time. The last branch catches every other type, so a
// new definition class without a branch of its own would be named as a text input. The document is
// used unchecked, relying on CreateComponent having tested it.
template <class Definition, class Record>
std::unique_ptr<CShapeParent> DrawJQueryKind<Definition, Record>::NewDefinition(const std::string&) const
{
    CZevDoc* doc = Frame().GetToolDocument();
    std::string name;
    if constexpr (std::is_same_v<Definition, CShapeJQueryButton>)
        doc->MakeUniqueJQueryButtonName(name);
    else if constexpr (std::is_same_v<Definition, CShapeJQueryCheckBox>)
        doc->MakeUniqueJQueryCheckBoxName(name);
    else if constexpr (std::is_same_v<Definition, CShapeJQueryRadioBox>)
        doc->MakeUniqueJQueryRadioName(name);
    else
        doc->MakeUniqueJQueryTextInputName(name);
    return std::make_unique<Definition>(name);
}

// ---- jQuery Mobile group widgets

ShapeByFrame* DrawJQueryGroupTool::CreateGroup(float x, float y, float width, float height)
{
    CZevDoc* doc = Frame().GetToolDocument();
    if (!doc)
        return nullptr;
    std::string name;
    std::unique_ptr<CShapeGroupParentJQuery> definition;
    std::unique_ptr<CJQueryShapeGroup> record;
    // Each case makes a matching trio of name, definition and record; the steps after the switch
    // rely on both pointers being set.
    switch (m_Kind) {
    case Kind::ListView:
        doc->MakeUniqueJQueryListViewName(name);
        definition = std::make_unique<CShapeJQueryListView>(name);
        record = std::make_unique<CJQueryListViewShapeGroup>();
        break;
    case Kind::Container:
        doc->MakeUniqueJQueryContainerName(name);
        definition = std::make_unique<CShapeJQueryContainer>(name);
        record = std::make_unique<CJQueryContainerShapeGroup>();
        break;
    case Kind::Toolbar:
        doc->MakeUniqueJQueryToolbarName(name);
        definition = std::make_unique<CShapeJQueryToolbar>(name);
        record = std::make_unique<CJQueryToolbarShapeGroup>();
        break;
    case Kind::Navbar:
        doc->MakeUniqueJQueryNavbarName(name);
        definition = std::make_unique<CShapeJQueryNavbar>(name);
        record = std::make_unique<CJQueryNavbarShapeGroup>();
        break;
    }
    definition->LoadWidgetDefinition();
    definition->AssignTopLevel(doc->CurrentMovie());
    // The raw pointer is kept because ownership passes to the document while the record still has
    // to be linked to the definition.
    CShapeGroupParentJQuery* owned = definition.release();
    doc->AddShapeParent(owned);
    record->SetShape(owned);
    // The body starts at the press, the label room above it.
    record->m_X = x;
    // The offset is asked of the record, so it can differ by kind. With an offset of 20, a press
    // at 100 would store 80 and leave the body at 100.
    record->m_Y = y - static_cast<float>(record->GetVerticalOffset());
    record->m_Width = width;
    record->m_Height = height;
    return record.release();
}

void DrawJQueryGroupTool::OnLButtonUp(unsigned, IntPoint point)
{
    float x = 0, y = 0, w = 0, h = 0;
    // IsBar comes first, so a toolbar or navbar tool never reaches EndDrag; those two are made by
    // PlaceBar.
    if (IsBar() || !EndDrag(point, x, y, w, h))
        return;
    PlaceObject(CreateGroup(x, y, w, h));
}

// Returns false when there is no document or key frame, when the kind is not a bar, or when the
// page is full. True means the bar was handed to PlaceObject.
bool DrawJQueryGroupTool::PlaceBar()
{
    CZevDoc* doc = Frame().GetToolDocument();
    CVKeyFrame* keyFrame = CurrentKeyFrame();
    if (!doc || !keyFrame || !IsBar())
        return false;
    const bool toolbar = m_Kind == Kind::Toolbar;
    // Only the key frame's own objects count: a bar inside a group is not
    // one of the page's.
    int count = 0;
    // Empty slots are skipped, and the true or false of each test is added as 1 or 0. Toolbars and
    // navbars are counted apart, so a page may hold two of each.
    for (int i = 0; i < keyFrame->GetShapeCount(); ++i)
        if (const ShapeByFrame* record = keyFrame->GetShapeAt(i))
            count += toolbar ? record->IsJQueryToolbar() : record->IsJQueryNavbar();
    // With one bar present a second is still made; with two the request ends here, before anything
    // is added to the document.
    if (count >= 2) {
        platform::AfxMessageBox(toolbar ? "Page already has 2 Toolbars." : "Page already has 2 Navbars.",
                                platform::MB_OK);
        return false;
    }
    // The bar starts at the corner computed from the movie's size, and CreateGroup then raises it
    // by its label room as it does for a dragged group.
    const IntPoint origin = StageTopLeftOf(doc->m_MovieWidth, doc->m_MovieHeight);
    PlaceObject(CreateGroup(static_cast<float>(origin.x), static_cast<float>(origin.y),
                            static_cast<float>(doc->m_MovieWidth), toolbar ? 45.0f : 36.0f));
    return true;
}

// ---- the kinds

using DrawPushButton = DrawComponentKind<CShapePushButton, CPushButtonByFrame>;
using DrawCheckBox = DrawComponentKind<CShapeCheckBox, CCheckBoxByFrame>;
using DrawSlider = DrawComponentKind<CShapeSlider, CSliderByFrame>;
using DrawListBox = DrawComponentKind<CShapeListBox, CListBoxByFrame>;
using DrawComboBox = DrawComponentKind<CShapeComboBox, CComboBoxByFrame>;
using DrawScrollPane = DrawComponentKind<CShapeScrollPane, CScrollPaneByFrame>;
using DrawSlideShow = DrawComponentKind<CShapeSlideShow, CSlideShowByFrame>;
using DrawMediaPlayer = DrawComponentKind<CShapeMediaPlayer, CMediaPlayerByFrame>;
using DrawSpectrumAnalyzer = DrawComponentKind<CShapeSpectrumAnalyzer, CSpectrumAnalyzerByFrame>;
using DrawRichTextEditor = DrawComponentKind<CShapeRichTextEditor, CRichTextEditorByFrame>;
using DrawDateChooser = DrawComponentKind<CShapeDateChooser, CDateChooserByFrame>;
using DrawColorPicker = DrawComponentKind<CShapeColorPicker, CColorPickerByFrame>;
using DrawKnob = DrawComponentKind<CShapeKnob, CKnobByFrame>;
using DrawMenu = DrawComponentKind<CShapeMenu, CMenuByFrame>;
using DrawTree = DrawComponentKind<CShapeTree, CTreeByFrame>;
using DrawWindow = DrawComponentKind<CShapeWindow, CWindowByFrame>;
using DrawJQueryButton = DrawJQueryKind<CShapeJQueryButton, CJQueryButtonByFrame>;
using DrawJQueryCheckBox = DrawJQueryKind<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>;
using DrawJQueryRadioBox = DrawJQueryKind<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>;
using DrawJQueryTextInput = DrawJQueryKind<CShapeJQueryTextInput, CJQueryTextInputByFrame>;

namespace {

// Naming, library size, then the rules that set the kind apart.
ComponentRules Rules(void (CZevDoc::*makeName)(std::string&) const, int w, int h)
{
    // Fills the first three members only; the flags keep their default of false until a kind
    // raises them.
    return ComponentRules{makeName, w, h};
}

// The tools keep a reference to their rules, not a copy, so these tables must live as long as the
// tools; being constants at namespace scope, they do.
const ComponentRules kPushButton = [] {
    auto r = Rules(&CZevDoc::MakeUniquePushButtonName, 30, 20);
    r.offer = r.fontAfter = r.label = true;
    return r;
}();
const ComponentRules kCheckBox = [] {
    auto r = Rules(&CZevDoc::MakeUniqueCheckBoxName, 13, 13);
    r.offer = r.fontAfter = r.label = r.checkBox = true;
    return r;
}();
// Makes no version offer, and sets the font before the clip is attached. The `slider` flag brings
// in the orientation choice.
const ComponentRules kSlider = [] {
    auto r = Rules(&CZevDoc::MakeUniqueSliderName, 60, 15);
    r.fontBefore = r.slider = true;
    return r;
}();
const ComponentRules kListBox = [] {
    auto r = Rules(&CZevDoc::MakeUniqueListBoxName, 100, 300);
    r.offer = r.fontAfter = true;
    return r;
}();
const ComponentRules kComboBox = [] {
    auto r = Rules(&CZevDoc::MakeUniqueComboBoxName, 80, 200);
    r.offer = r.fontAfter = true;
    return r;
}();
const ComponentRules kScrollPane = [] {
    auto r = Rules(&CZevDoc::MakeUniqueContentPaneName, 200, 400);
    r.fontBefore = true;
    return r;
}();
// Under the HTML5 styles this kind skips the offer and gets skins attached, while the clip is
// attached under any style.
const ComponentRules kSlideShow = [] {
    auto r = Rules(&CZevDoc::MakeUniqueSlideShowName, 600, 500);
    r.offer = r.offerNotHtml5 = r.fontBefore = r.slideShow = true;
    return r;
}();
const ComponentRules kMediaPlayer = [] {
    auto r = Rules(&CZevDoc::MakeUniqueMediaPlayerName, 600, 500);
    r.offer = r.offerNotHtml5 = r.mediaPlayer = true;
    return r;
}();
// From here to kWindow no flag is raised: no offer, no font, no label, just name, clip and size.
// They are the same eight kinds that NeedsActionScript3 lists, so a change to one group should be
// checked against the other.
const ComponentRules kSpectrum = Rules(&CZevDoc::MakeUniqueSpectrumAnalyzerName, 200, 200);
const ComponentRules kRichText = Rules(&CZevDoc::MakeUniqueTextEditorName, 300, 150);
const ComponentRules kDateChooser = Rules(&CZevDoc::MakeUniqueDateChooserName, 176, 176);
const ComponentRules kColorPicker = Rules(&CZevDoc::MakeUniqueColorPickerName, 145, 97);
const ComponentRules kKnob = Rules(&CZevDoc::MakeUniqueKnobName, 50, 50);
const ComponentRules kMenu = Rules(&CZevDoc::MakeUniqueMenuName, 200, 50);
const ComponentRules kTree = Rules(&CZevDoc::MakeUniqueTreeName, 75, 150);
const ComponentRules kWindow = Rules(&CZevDoc::MakeUniqueWindowName, 75, 150);

// Prompt, whether a blank caption is allowed, then width and height. Only the text input accepts a
// blank. As with the component rules, the tools hold references to these.
const DrawJQueryTool::Kind kJButton{"Button Label", false, 89, 47};
const DrawJQueryTool::Kind kJCheckBox{"Checkbox Label", false, 89, 47};
const DrawJQueryTool::Kind kJRadioBox{"Radiobox Label", false, 89, 47};
const DrawJQueryTool::Kind kJTextInput{"TextInput Text", true, 184, 37};

}  // namespace

// The div is tested by itself because it does not derive from DrawComponentTool. Text fields and
// jQuery tools give false, and so does a null tool, since a dynamic_cast of null yields null.
bool PlacesComponent(const CDrawTool* tool)
{
    return dynamic_cast<const DrawComponentTool*>(tool) || dynamic_cast<const DrawHtmlDivTool*>(tool);
}

bool NeedsActionScript3(int toolId)
{
    switch (toolId) {
    case kToolSpectrumAnalyzer:
    case kToolRichTextEditor:
    case kToolDateChooser:
    case kToolColorPicker:
    case kToolKnob:
    case kToolMenu:
    case kToolTree:
    case kToolWindow:
        return true;
    default:
        return false;
    }
}

// Hands each tool to the registry, which receives the ownership. Id, class and rules must match on
// every line: the compiler would accept kSlider with another component class, and the unchecked
// casts in CreateComponent would then act on the wrong type.
void RegisterComponentTools(CToolRegistry& registry)
{
    registry.Register(std::make_unique<DrawTextFieldTool>(kToolTextField, registry));
    registry.Register(std::make_unique<DrawHtmlDivTool>(kToolHtmlDiv, registry));
    registry.Register(std::make_unique<DrawPushButton>(kToolPushButton, registry, kPushButton));
    registry.Register(std::make_unique<DrawCheckBox>(kToolCheckBox, registry, kCheckBox));
    registry.Register(std::make_unique<DrawSlider>(kToolSlider, registry, kSlider));
    registry.Register(std::make_unique<DrawListBox>(kToolListBox, registry, kListBox));
    registry.Register(std::make_unique<DrawComboBox>(kToolComboBox, registry, kComboBox));
    registry.Register(std::make_unique<DrawScrollPane>(kToolScrollPane, registry, kScrollPane));
    registry.Register(std::make_unique<DrawSlideShow>(kToolSlideShow, registry, kSlideShow));
    registry.Register(std::make_unique<DrawMediaPlayer>(kToolMediaPlayer, registry, kMediaPlayer));
    registry.Register(std::make_unique<DrawSpectrumAnalyzer>(kToolSpectrumAnalyzer, registry, kSpectrum));
    registry.Register(std::make_unique<DrawRichTextEditor>(kToolRichTextEditor, registry, kRichText));
    registry.Register(std::make_unique<DrawDateChooser>(kToolDateChooser, registry, kDateChooser));
    registry.Register(std::make_unique<DrawColorPicker>(kToolColorPicker, registry, kColorPicker));
    registry.Register(std::make_unique<DrawKnob>(kToolKnob, registry, kKnob));
    registry.Register(std::make_unique<DrawMenu>(kToolMenu, registry, kMenu));
    registry.Register(std::make_unique<DrawTree>(kToolTree, registry, kTree));
    registry.Register(std::make_unique<DrawWindow>(kToolWindow, registry, kWindow));
    registry.Register(std::make_unique<DrawJQueryButton>(kToolJQueryButton, registry, kJButton));
    registry.Register(std::make_unique<DrawJQueryCheckBox>(kToolJQueryCheckBox, registry, kJCheckBox));
    registry.Register(std::make_unique<DrawJQueryRadioBox>(kToolJQueryRadioBox, registry, kJRadioBox));
    registry.Register(std::make_unique<DrawJQueryTextInput>(kToolJQueryTextInput, registry, kJTextInput));
    // The group tools take no table; their kind is fixed by the template argument behind each
    // alias.
    registry.Register(std::make_unique<DrawJQueryListView>(kToolJQueryListView, registry));
    registry.Register(std::make_unique<DrawJQueryContainer>(kToolJQueryContainer, registry));
    registry.Register(std::make_unique<DrawJQueryToolbar>(kToolJQueryToolbar, registry));
    registry.Register(std::make_unique<DrawJQueryNavbar>(kToolJQueryNavbar, registry));
}

}  // namespace tools
