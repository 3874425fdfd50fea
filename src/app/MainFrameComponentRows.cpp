// The value rows of the property window post one command per choice, colour
// or typed value; the value reaches every selected, editable object of the
// shown key frame that keeps it (inside groups too) as one undo step.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "addtext.h"
#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "app/dialogs/MediaPlayerContent.h"
#include "app/dialogs/SlideShowContent.h"
#include "model/movie/ModifiedFrame.h"
#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/dialogs/AddTextDlg.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/MediaPlayerColors.h"
#include "editing/dialogs/TextHtmlSettings.h"
#include "editing/tools/ToolFrame.h"
#include "mediaplayercontent.h"
#include "publish/PreloaderChooser.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "properties/PropertyList.h"
#include "properties/PropertyRows.h"
#include "publish/ScriptVersion.h"
#include "ui/dialogs/ParameterDialogs.h"
#include "timeline/MovieOverviewDlg.h"
#include "ui/dialogs/ValueDialogs.h"

namespace {

// Turns the property window's commands into changes of the selected objects, driven by tables that
// pair an id with a value, a record tag and an undo label. Simple choices go through
// ApplyToSelectedComponents; rows with a dialog first read the topmost selected object and write
// after OK. Both meet in ApplyToShownRecords, which begins the undo step and then hands each
// record and group member to a callback that decides whether it takes the value. Content that a
// dialog edits directly in a definition goes through RunAsDefinitionStep instead, which compares
// the values before and after. The step has to begin before records are changed, or undo would
// keep the new values.
struct ComponentChoice {
    platform::UINT id;
    int value;
    // Called on the record as (component->*apply)(value), whereas the choices in kKindChoices are
    // written as tagged text into the definition.
    void (CComponentByFrame::*apply)(int);
    const char* label;
    // Reaches ApplyToShownRecords. When false, that method neither marks the key frame for
    // redrawing nor invalidates the stage.
    bool redraw;
};

// Several ids share one method and one label and differ in the value alone: 6009 calls
// ApplyBorderShadow(20).
constexpr ComponentChoice kChoices[] = {
    {800, 0, &CComponentByFrame::ApplyGradientStyle, "Has gradient style", true},
    {801, 1, &CComponentByFrame::ApplyGradientStyle, "Has gradient style", true},
    {802, 0, &CComponentByFrame::ApplyLiquidStyle, "Has liquid style", true},
    {803, 1, &CComponentByFrame::ApplyLiquidStyle, "Has liquid style", true},
    {804, 0, &CComponentByFrame::ApplyShadedStyle, "Has shaded style", true},
    {805, 1, &CComponentByFrame::ApplyShadedStyle, "Has shaded style", true},
    {6000, 0, &CComponentByFrame::ApplyBorderFlag, "Border", false},
    {6001, 1, &CComponentByFrame::ApplyBorderFlag, "Border", false},
    {6007, 0, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
    {6008, 10, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
    {6009, 20, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
    {6010, 30, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
};

// A slider's orientation: horizontal is 1.
constexpr std::pair<platform::UINT, int> kOrientations[] = {{985, 1}, {986, 0}};

// The kinds that keep a line of their own record.
using Responds = bool (*)(const CShapeComponent&);
// The cast also accepts kinds derived from Kind. Each instantiation is an ordinary function, so
// its address can stand in the tables beside hand-written tests such as ListOrPane.
template <class Kind> bool Is(const CShapeComponent& component)
{
    return dynamic_cast<const Kind*>(&component) != nullptr;
}
bool ListOrPane(const CShapeComponent& c) { return Is<CShapeListBox>(c) || Is<CShapeScrollPane>(c); }
bool ShowOrPlayer(const CShapeComponent& c) { return Is<CShapeSlideShow>(c) || Is<CShapeMediaPlayer>(c); }
bool Duotone(const CShapeComponent& c)
{
    return Is<CShapeSpectrumAnalyzer>(c) || Is<CShapeRichTextEditor>(c) || Is<CShapeDateChooser>(c);
}

// A choice written as a line of the kind's record.
struct KindChoice {
    platform::UINT id;
    int value;
    const char* tag;
    // Asked for every candidate in ApplyKindValue, so a mixed selection is allowed: components of
    // other kinds are passed over and do not gain a line they do not keep.
    Responds responds;
    const char* label;
};

// Id 972 writes the text 2 under $ah$ in the selected list boxes and scroll panes. The value is
// listed and not worked out from the id, since ids of one row need not follow each other: 1009
// stands for 3 in the same row.
constexpr KindChoice kKindChoices[] = {
    {970, 0, "$ah$", ListOrPane, "Hide scrollbars"},
    {971, 1, "$ah$", ListOrPane, "Hide scrollbars"},
    {972, 2, "$ah$", ListOrPane, "Hide scrollbars"},
    {1009, 3, "$ah$", ListOrPane, "Hide scrollbars"},
    {968, 0, "$mp$", Is<CShapeScrollPane>, "Multipage content"},
    {969, 1, "$mp$", Is<CShapeScrollPane>, "Multipage content"},
    {980, 0, "$ms$", Is<CShapeListBox>, "Multiple selection"},
    {981, 1, "$ms$", Is<CShapeListBox>, "Multiple selection"},
    {6002, 0, "$na$", Is<CShapeSlideShow>, "Navigation controls"},
    {6003, 1, "$na$", Is<CShapeSlideShow>, "Navigation controls"},
    {6011, 0, "$l$", Is<CShapeSlideShow>, "Loop"},
    {6012, 1, "$l$", Is<CShapeSlideShow>, "Loop"},
    {6045, 0, "$ss$", Is<CShapeSlideShow>, "Sound/slide timing"},
    {6046, 1, "$ss$", Is<CShapeSlideShow>, "Sound/slide timing"},
    {6047, 2, "$ss$", Is<CShapeSlideShow>, "Sound/slide timing"},
    {6088, 0, "$r$", Is<CShapeMediaPlayer>, "Repeat playlist"},
    {6089, 1, "$r$", Is<CShapeMediaPlayer>, "Repeat playlist"},
    {6090, 2, "$r$", Is<CShapeMediaPlayer>, "Repeat playlist"},
    {6104, 0, "$sb$", Is<CShapeMediaPlayer>, "Start paused"},
    {6105, 1, "$sb$", Is<CShapeMediaPlayer>, "Start paused"},
    {6106, 0, "$sm$", Is<CShapeMediaPlayer>, "Scale/crop"},
    {6107, 1, "$sm$", Is<CShapeMediaPlayer>, "Scale/crop"},
    {6108, 2, "$sm$", Is<CShapeMediaPlayer>, "Scale/crop"},
    {6109, 3, "$sm$", Is<CShapeMediaPlayer>, "Scale/crop"},
    {6185, 0, "$uf$", ShowOrPlayer, "Shuffle play"},
    {6186, 1, "$uf$", ShowOrPlayer, "Shuffle play"},
    {6157, 0, "$agl$", Is<CShapeSpectrumAnalyzer>, "Afterglow effect"},
    {6158, 1, "$agl$", Is<CShapeSpectrumAnalyzer>, "Afterglow effect"},
    {6159, 0, "$sba$", Is<CShapeSpectrumAnalyzer>, "Solid bars"},
    {6160, 1, "$sba$", Is<CShapeSpectrumAnalyzer>, "Solid bars"},
};

// The ten palette colours every component keeps, by saved tag.
struct PaletteColour {
    platform::UINT id;
    // Used with GetComponentColor and SetComponentColor, not with KindValue, so these rows carry
    // no test of the component's kind.
    const char* tag;
    const char* label;
};

constexpr PaletteColour kPaletteColours[] = {
    {806, "$ark$", "Arrow color"},       {807, "$bgk$", "Background color"},
    {808, "$brk$", "Border color"},      {809, "$chk$", "Check color"},
    {810, "$fak$", "Button color"},      {812, "$sbk$", "Scroll bar color"},
    {813, "$stk$", "Scroll track color"}, {814, "$sek$", "Selection bar color"},
    {815, "$tck$", "Text color"},        {816, "$tsk$", "Selected text color"},
};

// Colours of the kind's record; `transparencyTag` names the transparency the
// chooser also gives, kept by the kinds `transparent` answers for.
struct KindColour {
    platform::UINT id;
    const char* tag;
    Responds responds;
    // Null selects the chooser without transparency. When a tag is given, transparent must be
    // given too, because it is called without a null test.
    const char* transparencyTag;
    Responds transparent;
    const char* label;
};

// Rows may share a tag: 6152 and 6154 both write $cl1$. With 6154 a selected date chooser takes
// the colour alone, while a spectrum analyzer also takes the transparency under $bct$.
constexpr KindColour kKindColours[] = {
    {979, "$tbg$", Is<CShapeListBox>, nullptr, nullptr, "Text background color"},
    {6152, "$cl1$", Duotone, nullptr, nullptr, "Duotone color 1"},
    {6153, "$cl2$", Duotone, nullptr, nullptr, "Duotone color 2"},
    {6154, "$cl1$", Duotone, "$bct$", Is<CShapeSpectrumAnalyzer>, "Bar color"},
    {6155, "$cl2$", Duotone, "$pct$", Is<CShapeSpectrumAnalyzer>, "Peak color"},
};

constexpr platform::UINT kMediaPlayerColours = 6097;
constexpr platform::UINT kPlayList = 6083;
constexpr platform::UINT kSlideShowContent = 6006;
// Matched by index with CMediaPlayerColors::m_Colors, both when the dialog is filled and when it
// is read back. A change of order here would swap the colours, and a missing entry would leave a
// null tag.
constexpr const char* kMediaColourTags[editing::CMediaPlayerColors::kCount] = {"$dc$", "$cb$", "$bc$",
                                                                              "$c1$", "$c2$", "$c3$"};

// A value typed into an edit-box row: the range it is held in, and whether
// empty text stands for 0 (else it changes nothing).
struct TypedValue {
    platform::UINT id;
    const char* label;
    // Both ends are allowed values. A number outside is pulled to the nearer end and not refused.
    int minimum, maximum;
    bool emptyIsZero;
};

constexpr TypedValue kMediaValues[] = {
    {6094, "Stills duration (s)", 0, 1000, false},
    {6095, "FLV/MP4 buffer time (s)", 0, 1000, false},
    {6096, "Starting volume", 0, 100, false},
};
// Read with the index of kMediaValues, whose size sets the loop, so a row added there needs its
// tag at the same place here.
constexpr const char* kMediaValueTags[] = {"$sd$", "$ft$", "$av$"};

using ModelSetter = void (CShapeImported3DSprite::*)(int);
constexpr std::pair<platform::UINT, ModelSetter> kModelValues[] = {
    {6179, &CShapeImported3DSprite::SetRotationX}, {6180, &CShapeImported3DSprite::SetRotationY},
    {6181, &CShapeImported3DSprite::SetCameraX},   {6182, &CShapeImported3DSprite::SetCameraY},
    {6183, &CShapeImported3DSprite::SetCameraZ},   {6188, &CShapeImported3DSprite::SetAnimationLoops},
};
// Runs beside kModelValues by index: the label at a position names the undo step of the setter at
// that position.
constexpr const char* kModelLabels[] = {"X rotation", "Y rotation", "X camera position",
                                        "Y camera position", "Z camera position", "Animation loops"};
constexpr platform::UINT kModelScaling = 6178;
constexpr platform::UINT kSequenceName = 6187;
constexpr platform::UINT kMenuItemHeight = 6193;
constexpr platform::UINT kLoadSwf = 6189;
constexpr platform::UINT kEmbedSwf = 6190;
constexpr platform::UINT kVersion9 = 6149;
constexpr platform::UINT kVersion8 = 966;
constexpr platform::UINT kVersion6 = 967;
constexpr platform::UINT kBevelSettings = 965;
constexpr platform::UINT kTextHtmlSettings = 964;

// The text rows: their dialog, and whether the label text is edited (the
// font rows give the components an empty text).
struct TextRow {
    platform::UINT id;
    int templateId;
    bool withText;
    const char* label;
};
constexpr TextRow kTextRows[] = {
    {817, IDD_LABEL_TEXT, true, "Label"},
    {6156, IDD_RICH_TEXT_COMPONENT, true, "Text"},
    {818, IDD_LIST_BOX_TEXT, false, "Font"},
    {6043, IDD_SLIDE_SHOW_TEXT, false, "Font"},
};
constexpr platform::UINT kParametersPassed = 6048;
constexpr platform::UINT kJQueryAttribute = 6219;
constexpr platform::UINT kComponentAction = 820;
constexpr platform::UINT kVariableName = 930;

// The record, then the members of a group, each once.
void ForEachRecord(ShapeByFrame& record, const std::function<void(ShapeByFrame&)>& apply)
{
    // A group's own record is offered before its members, so a callback that must see only leaves
    // has to test GetChildCount itself, as the variable name row does.
    apply(record);
    // A group selected whole counts its members selected for the value.
    const bool wholeGroup = record.GetChildCount() > 0 && record.IsSelected() && record.IsEditable();
    for (int i = 0; i < record.GetChildCount(); ++i) {
        ShapeByFrame* child = record.GetChildAt(i);
        if (!child)
            continue;
        // The callbacks test whether a record is selected, and members of a group selected whole
        // need not be marked. They are marked for the length of the call and then get their old
        // value back. Without that, the change would miss them, or the marks would stay behind as
        // a new selection.
        const int selected = child->m_Selected;
        if (wholeGroup)
            child->m_Selected = 1;
        // The recursion runs while the mark is set, so a group inside a wholly selected group
        // counts as selected too and, if editable, passes the mark on to its own members.
        ForEachRecord(*child, apply);
        child->m_Selected = selected;
    }
}

// The definition a row may change through this record.
template <class Definition> Definition* EditableDefinition(ShapeByFrame& record)
{
    // Null means that the record is passed over: it is not selected, not editable, or its
    // definition is of another kind. The result is the definition and not the record, so what is
    // written there is not kept per key frame record.
    return record.IsSelected() && record.IsEditable() ? dynamic_cast<Definition*>(record.GetShape()) : nullptr;
}

// Colours are kept as decimal text, the form std::to_string writes. Text without a leading number,
// the empty string included, gives 0; the text 255 gives 255, which as a COLORREF is pure red.
uint32_t ColourOf(const std::string& text) { return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10)); }

// The selected record of the frame that shows `definition`, or null.
ShapeByFrame* SelectedRecordOf(CVKeyFrame& frame, const CShapeParent* definition)
{
    // Compares definitions by address and looks at the frame's own records, without going into
    // groups.
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->IsSelected() && record->GetShape() == definition)
            return record;
    return nullptr;
}

// The play list of the first selected media player, one undo step.
void RunPlayList(CMainFrame& main)
{
    CZevDoc* doc = main.GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(main) : nullptr;
    if (main.IsPlaying() || !frame)
        return;
    main.EndCurrentOperation(true, true);
    CShapeMediaPlayer* player = nullptr;
    // The first match in list order wins: once player is set, the later records are no longer
    // examined. Members of groups are not searched, unlike in the rows that go through
    // ForEachRecord.
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (!player && record && record->IsSelected())
            player = EditableDefinition<CShapeMediaPlayer>(*record);
    if (!player)
        return;
    const bool html5 = IsHtml5Style(main.State().m_SkillLevel);
    CMediaPlayerContent dialog(html5 ? IDD_VIDEO_SOURCES : IDD_PLAY_LIST, player, *doc, &main);
    // The dialog works on the player itself and its result is not read. Whether the document
    // counts as changed comes from the comparison in RunAsDefinitionStep.
    if (main.RunAsDefinitionStep(*player, "Play list", [&dialog] { dialog.DoModal(); }))
        doc->SetModifiedFlag(1);
    main.UpdatePropertiesPanel();
    main.UpdateTitle();
}

// The size of the show's last slide's picture; pictures of different sizes
// are told once. False when the show has no slides.
bool SlideShowSize(const CShapeSlideShow& show, const CZevDoc& doc, int& lastWidth, int& lastHeight)
{
    lastWidth = 0, lastHeight = 0;
    bool told = false;
    for (const auto& slide : show.m_Slides) {
        int width = 0, height = 0;
        CShapeBitmap::GetImageSize(doc.ResolvePath(slide->GetImageFile()), width, height);
        // Each slide is compared with the one before it, and a predecessor without a size is not
        // compared. For 640x480, 800x600, 640x480 the message comes at the second slide, is not
        // repeated at the third, and the size handed back is 640x480.
        if (!told && lastWidth > 0 && lastHeight > 0 && (width != lastWidth || height != lastHeight)) {
            platform::AfxMessageBox("At least one of the slides in the slide show has a different width/height than "
                                    "the rest.",
                                    platform::MB_OK);
            told = true;
        }
        lastWidth = width;
        lastHeight = height;
    }
    return !show.m_Slides.empty();
}

// The slides of the first selected slide show, one undo step.
void RunSlideShowContent(CMainFrame& main)
{
    CZevDoc* doc = main.GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(main) : nullptr;
    if (main.IsPlaying() || !frame)
        return;
    main.EndCurrentOperation(true, true);
    CShapeSlideShow* show = nullptr;
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (!show && record && record->IsSelected())
            show = EditableDefinition<CShapeSlideShow>(*record);
    if (!show)
        return;
    CSlideShowContent dialog(show, doc, GetZevApp(), &main);
    constexpr const char* kLabel = "Slide show content";
    bool ok = false;
    // Two separate answers: ok says how the dialog was left, changed says whether the slides
    // differ and a step was recorded. Either one is enough for the sizing below.
    bool changed = main.RunAsDefinitionStep(*show, kLabel, [&] { ok = dialog.DoModal() == platform::IDOK; });
    // An HTML5 slide show takes the size of its last picture at OK, in the
    // same step (one of its own when the slides stayed as they were).
    int width = 0, height = 0;
    CVKeyFrame* shown = editing::ShownKeyFrame(main);
    // The record is looked up again by its definition, because the step just made may have put
    // other records into the key frame.
    ShapeByFrame* record = shown ? SelectedRecordOf(*shown, show) : nullptr;
    if ((ok || changed) && record && IsHtml5Style(main.State().m_SkillLevel) &&
        SlideShowSize(*show, *doc, width, height) &&
        (record->GetBoxWidth() != static_cast<float>(width) || record->GetBoxHeight() != static_cast<float>(height))) {
        // If the slides changed, their step is already open and the new size joins it. A box of
        // 400x300 with a last picture of 640x480 and untouched slides gets a step of its own under
        // the same label.
        if (!changed)
            shown->BeginModification(0, kLabel, 0);
        changed = true;
        // The step's own copy of the record is the one sized.
        if ((record = SelectedRecordOf(*shown, show))) {
            record->SetBoxWidth(static_cast<float>(width));
            record->SetBoxHeight(static_cast<float>(height));
            shown->m_NeedsRedraw = 1;
            main.InvalidateStage();
        }
    }
    if (changed)
        doc->SetModifiedFlag(1);
    main.UpdatePropertiesPanel();
    main.UpdateTitle();
}

}  // namespace

bool CMainFrame::RunAsDefinitionStep(CShapeParent& definition, const char* label, const std::function<void()>& run)
{
    // Makes one undo step out of edits that run applies directly to the definition. The values are
    // kept before and after; the old ones are put back so that BeginModification records them, and
    // then the new ones are restored on top. If the step began without going back, undo would
    // return to the edited state.
    CModifiedFrame::KeptValues before, after;
    before.definition = after.definition = &definition;
    CModifiedFrame::KeepValues(definition, before);
    run();
    CModifiedFrame::KeepValues(definition, after);
    CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
    // The step keeps the values of before: they go back for it.
    if (!frame || !CModifiedFrame::RestoreValues(before))
        return false;
    frame->BeginModification(0, label, 0);
    CModifiedFrame::RestoreValues(after);
    frame->m_NeedsRedraw = 1;
    InvalidateStage();
    return true;
}

void CMainFrame::LoadPlayerCatalogues()
{
    if (CZevDoc* doc = GetZevDoc()) {
        doc->LoadMediaPlayerStyles();
        doc->LoadComponentSkins();
        doc->m_PreloaderClassNames = publish::LoadPreloaderClassNames(platform::ProgramFolder());
    }
}

void CMainFrame::ApplyToSelectedComponents(const char* label, bool redraw,
                                           const std::function<void(ShapeByFrame&)>& apply)
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
    if (m_bPlaying || !frame)
        return;
    // A pending operation is finished before the new step starts, so its changes do not end up
    // inside this one. While the movie plays or without a shown key frame, the method returns
    // above and no step is made.
    EndCurrentOperation(true, true);
    ApplyToShownRecords(*frame, label, redraw, apply);
}

void CMainFrame::ApplyToShownRecords(CVKeyFrame& frame, const char* label, bool redraw,
                                     const std::function<void(ShapeByFrame&)>& apply)
{
    // The document is used without a test: callers must have found the key frame through it first.
    CZevDoc* doc = GetZevDoc();
    doc->SetModifiedFlag(1);
    // The step begins before the records are listed, so the callbacks get the records that belong
    // to the new state. It is begun even if no record then takes the value.
    frame.BeginModification(0, label, 0);
    for (ShapeByFrame* record : editing::RecordsOf(frame))
        ForEachRecord(*record, apply);
    UpdateTitle();
    UpdatePropertiesPanel();
    if (redraw) {
        frame.m_NeedsRedraw = 1;
        InvalidateStage();
    }
}

void CMainFrame::ApplyKindValue(const char* label, const char* tag, bool (*responds)(const CShapeComponent&),
                                const std::string& value, bool redraw)
{
    ApplyToSelectedComponents(label, redraw, [&](ShapeByFrame& record) {
        // Two filters in turn: the record must be selected, editable and a component, and its kind
        // must keep this tag.
        if (auto* component = EditableDefinition<CShapeComponent>(record); component && responds(*component))
            component->SetKindValue(tag, value);
    });
}

bool CMainFrame::RunPropertyColourChooser(uint32_t& colour, int* transparency)
{
    // The modeless colour window is closed first, so that it does not stay open beside the modal
    // chooser.
    CloseColorDialog();
    if (transparency) {
        // Both arguments carry the starting value in and the choice out, and are written only
        // after OK. A null transparency picks the chooser without one.
        editing::CBasicColorWithTransDlg chooser(colour, *transparency, this, this);
        if (chooser.DoModal() != platform::IDOK)
            return false;
        colour = chooser.GetColor();
        *transparency = chooser.GetTransparency();
        return true;
    }
    editing::CBasicColorNoTransDlg chooser(colour, this, this);
    if (chooser.DoModal() != platform::IDOK)
        return false;
    colour = chooser.GetColor();
    return true;
}

void CMainFrame::ChooseComponentColour(const char* label,
                                       const std::function<uint32_t(const CShapeComponent&)>& read,
                                       const std::function<void(CShapeComponent&, uint32_t)>& write)
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
    if (m_bPlaying || !frame)
        return;
    EndCurrentOperation(true, true);
    ShapeByFrame* reference = editing::TopmostSelected(*this);
    if (!reference)
        return;
    const auto* shown = dynamic_cast<const CShapeComponent*>(reference->GetShape());
    // A topmost object that is not a component does not stop the command: the chooser then starts
    // from 0, black, and the chosen colour still reaches the components in the selection.
    uint32_t colour = shown ? read(*shown) : 0;
    if (!RunPropertyColourChooser(colour, nullptr))
        return;
    // The write callback gets selected, editable components of every kind, so a colour kept by
    // some kinds alone must be tested for in the callback, as the kind rows do.
    ApplyToShownRecords(*frame, label, true, [&](ShapeByFrame& record) {
        if (auto* component = EditableDefinition<CShapeComponent>(record))
            write(*component, colour);
    });
}

void CMainFrame::ApplyTypedValue(platform::UINT id, const char* label, bool emptyIsZero,
                                 const std::function<void(ShapeByFrame&, const std::string&)>& apply)
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
    if (m_bPlaying || !frame)
        return;
    const bool sequence = id == kSequenceName;
    if (sequence) {
        // The sequence name needs objects to name, and leaves the tool as it is.
        if (!editing::TopmostSelected(*this) || frame->CurrentShapes().empty())
            return;
    } else {
        EndCurrentOperation(true, true);
    }
    // The command itself carries no text. The value is the last text of the property list that
    // committed it, so without such a list there is nothing to apply.
    const properties::CPropertyList* list = m_pPropertiesDlg ? m_pPropertiesDlg->GetCommittedPropertyList() : nullptr;
    if (!list)
        return;
    // Numbers and variable names lose the blanks around them; a sequence name is taken exactly as
    // typed and may be empty, which clears it.
    std::string text = sequence ? list->m_strLastText : TrimWhiteSpace(list->m_strLastText);
    if (text.empty() && !sequence) {
        if (!emptyIsZero)
            return;
        // With emptyIsZero, blank text is passed on as 0, so the callbacks convert it like any
        // other number. Without it the row returns before a step is begun.
        text = "0";
    }
    // The sequence flag doubles as the redraw argument, so the other typed rows do not ask for a
    // redraw here.
    ApplyToShownRecords(*frame, label, sequence, [&](ShapeByFrame& record) { apply(record, text); });
}

void CMainFrame::ApplyComponentVersionChoice(int version)
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
    if (m_bPlaying || !frame || !doc->GetMovie())
        return;
    EndCurrentOperation(true, true);
    // Each selected component takes its form for the version. Binding or
    // freeing a library clip is no step undo can take back.
    auto convertSelected = [&] {
        doc->SetModifiedFlag(1);
        // Failures are counted over the whole selection and told once at the end, and the
        // components that could be converted keep their new form.
        int missing = 0;
        for (ShapeByFrame* record : editing::RecordsOf(*frame))
            ForEachRecord(*record, [&](ShapeByFrame& member) {
                if (auto* component = EditableDefinition<CShapeComponent>(member))
                    if (!publish::ConvertComponentForVersion(*doc, *component, version))
                        ++missing;
            });
        if (missing)
            platform::AfxMessageBox(version >= 9 ? "VC9: can't find AS3 component movie clip"
                                                 : "AttachVC8: can't attach to component movie clip",
                                    platform::MB_OK);
        frame->m_NeedsRedraw = 1;
        InvalidateStage();
    };
    // Four cases. Version 9 in an ActionScript 3 movie, or an older version in an older movie,
    // converts just the selected components. Version 9 in an older movie converts the movie
    // through the state. An older version in an ActionScript 3 movie asks first and then takes the
    // whole movie back.
    const bool as3 = doc->IsAS3();
    if (version == 9) {
        if (as3)
            convertSelected();
        else if (!State().ConvertMovieToAS3())
            return;
    } else if (as3) {
        // Declining returns before the version number or a component is touched, so the movie
        // stays in ActionScript 3.
        if (!doc->ConfirmScriptVersionChange(9, version, platform::AskYesNo))
            return;
        // The whole movie and its clips go back to the older script.
        doc->m_SwfVersion = version;
        publish::ConvertScript3Components(*doc, *doc->GetMovie(), version);
        doc->SetModifiedFlag(1);
        RefreshListsAndPanel();
        InvalidateStage();
    } else {
        convertSelected();
    }
    UpdateTitle();
    UpdatePropertiesPanel();
}

// The content pane's text formatting, from the topmost selected one.
void CMainFrame::EditTextHtmlSettings()
{
    CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
    if (m_bPlaying || !frame)
        return;
    EndCurrentOperation(true, true);
    ShapeByFrame* reference = editing::TopmostSelected(*this);
    const auto* shown = reference ? dynamic_cast<const CShapeScrollPane*>(reference->GetShape()) : nullptr;
    if (!shown)
        return;
    // The list shows what the pane was given: a generic name or a face.
    std::string font;
    // The script font name is asked for first, and the face name fills in when it is empty. At OK
    // both are written, from two separate fields of the dialog.
    shown->GetScriptFontName(font);
    if (font.empty())
        shown->GetFontName(font);
    platform::LOGFONT description;
    const auto colour = [shown](const char* tag) {
        return static_cast<platform::COLORREF>(std::strtoul(shown->KindValue(tag).c_str(), nullptr, 10));
    };
    editing::CTextHtmlSettings dialog(
        InstalledFontNames(), shown->IsComponentAS3(), shown->GetFontSize(), shown->GetComponentColor("$tck$"),
        colour("$tbg$"), shown->KindNumber("$ww$"), shown->KindNumber("$cr$"), this, font, shown->GetFontWeight(),
        shown->GetItalic(), shown->GetCharSet(), description, this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // The values came from one pane but go to each selected, editable scroll pane. Other objects
    // in the selection are passed over by the callback.
    ApplyToShownRecords(*frame, "Text/html settings", true, [&dialog](ShapeByFrame& record) {
        auto* pane = EditableDefinition<CShapeScrollPane>(record);
        if (!pane)
            return;
        pane->SetFontName(dialog.m_FaceName);
        pane->SetScriptFontName(dialog.m_strFontText);
        pane->SetItalic(dialog.m_bItalic);
        pane->SetFontWeight(dialog.m_nWeight);
        pane->SetFontSize(dialog.m_nSize);
        pane->SetCharSet(static_cast<uint8_t>(dialog.m_pLogFont->lfCharSet));
        pane->SetComponentColor("$tck$", dialog.m_TextColor);
        // The background is a line of the record, so it is stored as decimal text, while the text
        // colour above goes through the palette setter with the number itself.
        pane->SetKindValue("$tbg$", std::to_string(dialog.m_BackgroundColor));
        // The ActionScript 3 form has no display options: they stay.
        if (!pane->IsComponentAS3()) {
            pane->SetKindValue("$ww$", dialog.m_bWordWrap ? "1" : "0");
            pane->SetKindValue("$cr$", dialog.m_bIgnoreCR ? "1" : "0");
        }
    });
}

void CMainFrame::MapComponentRowCommands()
{
    for (const ComponentChoice& choice : kChoices)
        OnCommandId(choice.id, [this, choice] {
            // The command keeps its own copy of the table row. The inner callback may refer to it
            // because ApplyToSelectedComponents calls it before returning and does not store it.
            ApplyToSelectedComponents(choice.label, choice.redraw, [&choice](ShapeByFrame& record) {
                // The cast filters by type alone. Selection is not tested in this callback, unlike
                // in those that go through EditableDefinition.
                if (auto* component = dynamic_cast<CComponentByFrame*>(&record))
                    (component->*choice.apply)(choice.value);
            });
        });
    // The value is captured as horizontal = horizontal because before C++20 a name from a
    // structured binding cannot be captured directly.
    for (const auto& [id, horizontal] : kOrientations)
        OnCommandId(id, [this, horizontal = horizontal] {
            ApplyToSelectedComponents("Orientation", true, [horizontal](ShapeByFrame& record) {
                if (auto* slider = dynamic_cast<CSliderByFrame*>(&record))
                    slider->ApplyHorizontal(horizontal);
            });
        });
    for (const KindChoice& choice : kKindChoices)
        OnCommandId(choice.id, [this, choice] {
            ApplyKindValue(choice.label, choice.tag, choice.responds, std::to_string(choice.value), false);
        });

    // A placed movie is loaded by the player or embedded, which needs
    // ActionScript 3.
    for (const platform::UINT id : {kLoadSwf, kEmbedSwf})
        OnCommandId(id, [this, id] {
            CZevDoc* doc = GetZevDoc();
            if (m_bPlaying || !doc || !editing::ShownKeyFrame(*this))
                return;
            // Embedding goes on only if the movie is, or has become, ActionScript 3. The
            // conversion runs before the Load/embed step begins, and when it fails the objects
            // keep their setting. Loading needs no conversion.
            if (id == kEmbedSwf && !State().ConvertMovieToAS3())
                return;
            ApplyToSelectedComponents("Load/embed", false, [id](ShapeByFrame& record) {
                if (auto* movie = EditableDefinition<CShapeSwf>(record))
                    movie->SetEmbed(id == kEmbedSwf ? 1 : 0);
            });
        });
    OnCommandId(kVersion9, [this] { ApplyComponentVersionChoice(9); });
    OnCommandId(kVersion8, [this] { ApplyComponentVersionChoice(8); });
    OnCommandId(kVersion6, [this] { ApplyComponentVersionChoice(6); });

    for (const PaletteColour& row : kPaletteColours)
        OnCommandId(row.id, [this, row] {
            ChooseComponentColour(
                row.label, [&row](const CShapeComponent& c) { return c.GetComponentColor(row.tag); },
                [&row](CShapeComponent& c, uint32_t colour) { c.SetComponentColor(row.tag, colour); });
        });
    for (const KindColour& row : kKindColours)
        OnCommandId(row.id, [this, row] {
            // Rows without a transparency share ChooseComponentColour. The others repeat its
            // checks here, because that helper carries a single value from the chooser to the
            // records.
            if (!row.transparencyTag) {
                ChooseComponentColour(
                    row.label, [&row](const CShapeComponent& c) { return ColourOf(c.KindValue(row.tag)); },
                    [&row](CShapeComponent& c, uint32_t colour) {
                        if (row.responds(c))
                            c.SetKindValue(row.tag, std::to_string(colour));
                    });
                return;
            }
            // The chooser with transparency: the bar and peak colours.
            CZevDoc* doc = GetZevDoc();
            CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
            if (m_bPlaying || !frame)
                return;
            EndCurrentOperation(true, true);
            ShapeByFrame* reference = editing::TopmostSelected(*this);
            if (!reference)
                return;
            const auto* shown = dynamic_cast<const CShapeComponent*>(reference->GetShape());
            uint32_t colour = shown ? ColourOf(shown->KindValue(row.tag)) : 0;
            // The stored number is held to 0..255 before the chooser sees it: 300 starts at 255,
            // -5 at 0.
            int transparency = shown ? std::clamp(shown->KindNumber(row.transparencyTag), 0, 255) : 0;
            if (!RunPropertyColourChooser(colour, &transparency))
                return;
            ApplyToShownRecords(*frame, row.label, true, [&](ShapeByFrame& record) {
                auto* component = EditableDefinition<CShapeComponent>(record);
                if (component && row.responds(*component))
                    component->SetKindValue(row.tag, std::to_string(colour));
                // Colour and transparency are tested apart, since a kind may keep the first
                // without the second.
                if (component && row.transparent(*component))
                    component->SetKindValue(row.transparencyTag, std::to_string(transparency));
            });
        });
    OnCommandId(kPlayList, [this] { RunPlayList(*this); });
    OnCommandId(kSlideShowContent, [this] { RunSlideShowContent(*this); });
    OnCommandId(kMediaPlayerColours, [this] {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
        if (m_bPlaying || !frame)
            return;
        EndCurrentOperation(true, true);
        doc->SetModifiedFlag(1);
        UpdateTitle();
        ShapeByFrame* reference = editing::TopmostSelected(*this);
        if (!reference)
            return;
        const auto* shown = dynamic_cast<const CShapeComponent*>(reference->GetShape());
        editing::CMediaPlayerColors dialog(this, this);
        // The dialog starts from the topmost selected component, or from black in all fields if
        // that object is not one.
        for (int i = 0; i < editing::CMediaPlayerColors::kCount; ++i)
            dialog.m_Colors[i] = shown ? ColourOf(shown->KindValue(kMediaColourTags[i])) : 0;
        if (dialog.DoModal() != platform::IDOK)
            return;
        ApplyToShownRecords(*frame, "Color options", false, [&](ShapeByFrame& record) {
            auto* component = EditableDefinition<CShapeComponent>(record);
            // Slide shows take the whole set of colours as well as media players, and the tags are
            // the same for both.
            if (!component || !ShowOrPlayer(*component))
                return;
            for (int i = 0; i < editing::CMediaPlayerColors::kCount; ++i)
                component->SetKindValue(kMediaColourTags[i], std::to_string(dialog.m_Colors[i]));
        });
    });

    for (size_t i = 0; i < std::size(kMediaValues); ++i)
        OnCommandId(kMediaValues[i].id, [this, row = kMediaValues[i], tag = kMediaValueTags[i]] {
            // Text is read by atoi and then clamped: a starting volume of 150 becomes 100, and 12s
            // becomes 12. Text with no number in front reads as 0, but empty text does not get
            // this far.
            ApplyTypedValue(row.id, row.label, row.emptyIsZero, [&](ShapeByFrame& record, const std::string& text) {
                auto* player = EditableDefinition<CShapeMediaPlayer>(record);
                if (player)
                    player->SetKindValue(tag, std::to_string(std::clamp(std::atoi(text.c_str()), row.minimum,
                                                                        row.maximum)));
            });
        });
    for (size_t i = 0; i < std::size(kModelValues); ++i)
        OnCommandId(kModelValues[i].first, [this, id = kModelValues[i].first, set = kModelValues[i].second,
                                            label = kModelLabels[i]] {
            // Empty loops are none; an empty angle or position changes nothing.
            ApplyTypedValue(id, label, id == 6188, [&](ShapeByFrame& record, const std::string& text) {
                // No range is applied in this callback, so an angle of -45 is passed on as typed.
                // A fraction is cut off: 1.5 gives 1.
                if (auto* model = EditableDefinition<CShapeImported3DSprite>(record))
                    (model->*set)(std::atoi(text.c_str()));
            });
        });
    OnCommandId(kModelScaling, [this] {
        ApplyTypedValue(kModelScaling, "Scaling", false, [](ShapeByFrame& record, const std::string& text) {
            // The conversion works on a copy, since the same constant text is handed to the
            // callback for each record. Scaling goes through a float and so keeps its fraction,
            // unlike the whole numbers above.
            std::string number = text;
            if (auto* model = EditableDefinition<CShapeImported3DSprite>(record))
                model->SetModelScaling(StringToFloat(number));
        });
    });
    OnCommandId(kSequenceName, [this] {
        ApplyTypedValue(kSequenceName, "Sequence name", false, [](ShapeByFrame& record, const std::string& text) {
            if (auto* model = EditableDefinition<CShapeImported3DSprite>(record))
                model->SetSequenceName(text);
        });
    });
    // The text dialogs start from the topmost selected component's text and
    // font; OK gives them to every selected component.
    for (const TextRow& row : kTextRows)
        OnCommandId(row.id, [this, row] {
            CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
            if (m_bPlaying || !frame || frame->CurrentShapes().empty())
                return;
            ShapeByFrame* reference = editing::TopmostSelected(*this);
            const auto* shown = reference ? dynamic_cast<const CShapeComponent*>(reference->GetShape()) : nullptr;
            if (!shown)
                return;
            // The request carries the starting font into the dialog and brings the choice back, so
            // it is read again after the dialog. Leaving without OK returns before a step is
            // begun.
            tools::TextFontRequest request;
            request.templateId = row.templateId;
            // The font rows show a sample line, not the component's text.
            if (row.withText)
                shown->GetText(request.text);
            else
                request.text = platform::LoadString(IDS_SAMPLE_ITEM);
            shown->GetFontName(request.face);
            request.weight = shown->GetFontWeight();
            request.italic = shown->GetItalic();
            request.size = shown->GetFontSize();
            request.charSet = shown->GetCharSet();
            if (!editing::RunTextFontDialog(request, this))
                return;
            const std::string text = row.withText ? request.text : std::string();
            // The script gets the display name when the dialog gave one, else the face name, so it
            // does not receive an empty name in place of a chosen face.
            const std::string scriptFace = request.displayName.empty() ? request.face : request.displayName;
            ApplyToShownRecords(*frame, row.label, true, [&](ShapeByFrame& record) {
                if (auto* component = dynamic_cast<CComponentByFrame*>(&record)) {
                    component->ApplyTextEdit(request.face, text, request.italic, request.weight, request.size,
                                             request.charSet);
                    component->ApplyScriptFontName(scriptFace);
                }
            });
        });

    // The settings dialogs start from the topmost selected object's values;
    // OK gives them to every selected object that keeps them.
    OnCommandId(kTextHtmlSettings, [this] { EditTextHtmlSettings(); });
    OnCommandId(kBevelSettings, [this] {
        CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
        if (m_bPlaying || !frame)
            return;
        EndCurrentOperation(true, true);
        ShapeByFrame* reference = editing::TopmostSelected(*this);
        const auto* shown = reference ? dynamic_cast<const CShapeComponent*>(reference->GetShape()) : nullptr;
        if (!shown)
            return;
        ui::CBevelSettings dialog(shown->GetBevelAngle(), shown->GetBevelThickness(), this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        // Angle and thickness are applied together, so a component whose bevel differed from the
        // topmost one takes both values even if just one was changed in the dialog.
        ApplyToShownRecords(*frame, "Bevel settings", true, [&dialog](ShapeByFrame& record) {
            if (auto* component = dynamic_cast<CComponentByFrame*>(&record))
                component->ApplyBevel(dialog.m_nAngle, dialog.m_nThickness);
        });
    });
    OnCommandId(kParametersPassed, [this] {
        CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
        if (m_bPlaying || !frame)
            return;
        EndCurrentOperation(true, true);
        ShapeByFrame* reference = editing::TopmostSelected(*this);
        // The topmost selected object decides: if it is not a placed movie, the dialog does not
        // open, even when one is selected beneath it.
        const auto* shown = reference ? dynamic_cast<const CShapeSwf*>(reference->GetShape()) : nullptr;
        if (!shown)
            return;
        std::string parameters;
        shown->GetParameters(parameters);
        ui::CPassParametersDlg dialog(parameters, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        ApplyToShownRecords(*frame, "Parameters passed", false, [&dialog](ShapeByFrame& record) {
            if (auto* movie = EditableDefinition<CShapeSwf>(record))
                movie->SetParameters(dialog.m_Parameters);
        });
    });
    // Only when every selected object is a text field.
    OnCommandId(kVariableName, [this] {
        CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
        if (m_bPlaying || !frame || !editing::TopmostSelected(*this))
            return;
        bool allFields = true;
        for (ShapeByFrame* record : editing::RecordsOf(*frame))
            ForEachRecord(*record, [&allFields](ShapeByFrame& member) {
                // Groups are left out of the test by their child count and judged by their
                // members. A group of two text fields selected whole passes; a group of a text
                // field and a picture does not, and then no name is changed.
                if (member.IsSelected() && member.IsEditable() && member.GetChildCount() == 0 &&
                    !dynamic_cast<CTextField*>(member.GetShape()))
                    allFields = false;
            });
        if (!allFields)
            return;
        // Empty text returns early in ApplyTypedValue, so clearing the row leaves the names of the
        // fields as they were.
        ApplyTypedValue(kVariableName, "Variable name", false, [](ShapeByFrame& record, const std::string& text) {
            if (auto* field = EditableDefinition<CTextField>(record))
                field->m_VariableName = text;
        });
    });
    // "On change", "On click", "On move": the script of the topmost selected
    // component's handler, made on first use and dropped once emptied.
    OnCommandId(kComponentAction, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc || !editing::ShownKeyFrame(*this))
            return;
        ShapeByFrame* reference = editing::TopmostSelected(*this);
        auto* component = reference ? dynamic_cast<CShapeComponent*>(reference->GetShape()) : nullptr;
        if (!component)
            return;
        // A script of nothing but white space counts as empty, so it is dropped or not added at
        // all.
        auto empty = [](const CAction& action) {
            std::string text;
            action.GetText(text);
            return TrimWhiteSpace(text).empty();
        };
        EndCurrentOperation(true, true);
        // The script edited, added or emptied is one undo step.
        const bool changed = RunAsDefinitionStep(*component, "Component script", [&] {
            // The row edits the component's first action alone. It is removed when the editor was
            // accepted and the script is empty; after Cancel it stays, even if it has no text.
            if (CAction* action = component->GetActionCount() > 0 ? component->GetActionAt(0) : nullptr) {
                if (action->EditParameters(true) && empty(*action))
                    component->RemoveActionAt(0);
                return;
            }
            // The new action belongs to the unique_ptr until the component accepts it, and only
            // then is it released. If the editor is cancelled, the script is empty or AddAction
            // refuses, it is freed on leaving.
            auto created = std::make_unique<CComponentActionScripting>();
            if (created->EditParameters(true) && !empty(*created) && component->AddAction(created.get()))
                created.release();
        });
        if (!changed)
            return;
        doc->SetModifiedFlag(1);
        UpdateTitle();
        RefreshMovieOverview();
        UpdatePropertiesPanel();
    });
    // A jQuery Mobile attribute row handed over its attribute and choice.
    // Group members keep their own attributes: only the selected widgets
    // of the key frame itself take it.
    OnCommandId(kJQueryAttribute, [this] {
        // A copy is taken before anything else runs, so ending the operation or refreshing the
        // panel cannot change the attribute being applied. An empty key or a negative index means
        // that nothing is waiting.
        const properties::CJQueryPending pending = properties::MainJQueryPending();
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
        if (m_bPlaying || !frame || pending.key.empty() || pending.index < 0)
            return;
        EndCurrentOperation(true, true);
        doc->SetModifiedFlag(1);
        frame->BeginModification(0, "Widget attribute", 0);
        // Listed after BeginModification, for the same reason as in ApplyToShownRecords: the step
        // must already hold the old state when the attribute is set.
        const std::vector<ShapeByFrame*> records = editing::RecordsOf(*frame);
        for (ShapeByFrame* record : records)
            if (record->IsEditable())
                SetJQueryAttribute(*record, pending.key, pending.index);
        UpdateTitle();
        if (!records.empty()) {
            frame->m_NeedsRedraw = 1;
            InvalidateStage();
        }
        UpdatePropertiesPanel();
    });
    OnCommandId(kMenuItemHeight, [this] {
        // Blank text is passed on as 0. Going through atoi and back stores a plain number: 24px
        // becomes 24.
        ApplyTypedValue(kMenuItemHeight, "Menu item height", true, [](ShapeByFrame& record, const std::string& text) {
            if (auto* menu = EditableDefinition<CShapeMenu>(record))
                menu->SetKindValue("$ih$", std::to_string(std::atoi(text.c_str())));
        });
    });
}
