// The records of the components: one table names each kind's tags, its own
// lines and where they stand; the shared component lines follow the
// definition's block.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/effect/ComponentSkin.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"

namespace {

using F = HeldFieldLayout;
constexpr HeldField kFlag = HeldField::Flag;
constexpr HeldField kValue = HeldField::Value;
constexpr HeldField kNumber = HeldField::Number;
constexpr HeldField kColour = HeldField::Colour;

// The lines every component writes after the definition's block. Values a
// file older than a field leaves out are the ones the component then has.
constexpr F kComponent[] = {{"$fn$", kValue, ""}, {"$fan$", kValue, "", 86}, {"$cs$", kNumber},
    {"$w$", kNumber, "400"}, {"$z$", kNumber, "16"}, {"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"},
    {"$grk$", kFlag}, {"$lik$", kFlag}, {"$shk$", kFlag}, {"$ark$", kColour, "15790320"},
    {"$bgk$", kColour, "16777215"}, {"$brk$", kColour, "0"}, {"$chk$", kColour, "8421504"},
    {"$fak$", kColour, "8421504"}, {"$sbk$", kColour, "11579568"}, {"$stk$", kColour, "14211288"},
    {"$sek$", kColour, "6316128"}, {"$tck$", kColour, "0"}, {"$tsk$", kColour, "16777215"}, {"$cv$", kValue, "0", 64},
    {"$bth$", kNumber, "2", 64}, {"$ban$", kNumber, "45", 64}, {"$bo$", kFlag, "1", 76}, {"$ds$", kNumber, "20", 76},
    {"$sk9$", kValue, "Azure", 97}};

// Files before the script font name use the font name for both.
void UpgradeComponent(CHeldRecord& record, int version)
{
    // From version 86 on the file has a $fan$ line of its own, which the copy below would
    // overwrite. The 86 is the one in the $fan$ row of kComponent, and the two must stay equal.
    if (version >= 86)
        return;
    const std::string* font = record.Find("$fn$");
    if (std::string* script = record.Find("$fan$"); script && font)
        *script = *font;
}

// The tag is empty because these lines follow the definition's block and do not open a record of
// their own; Save matches this by passing a null tag to SaveAs.
constexpr HeldLayout kComponentLayout{"", "CShapeComponent", kComponent, nullptr, UpgradeComponent};

// ---- Each kind's own lines ----
constexpr F kPushButton[] = {{"$it$", kFlag, "0", 67}};
constexpr F kCheckBox[] = {{"$it$", kFlag, "0", 97}};
// Tags are looked up in the record of one kind, so kinds may reuse them: $st$ is a number here and
// a text value in the media player.
constexpr F kSlider[] = {{"$hz$", kFlag}, {"$ma$", kNumber, "100", 69}, {"$mi$", kNumber, "0", 69},
    {"$st$", kNumber, "0", 69}};
// The list box and the combo box both use this table, so a row added here changes the records of
// both.
constexpr F kListBox[] = {{"$tbg$", kColour, "15793407", 65}, {"$it$", kFlag, "0", 65}, {"$ms$", kFlag, "0", 66},
    {"$ah$", kNumber, "0", 73}};
constexpr F kScrollPane[] = {{"$ip$", kValue, "", 42}, {"$tbg$", kColour, "15793407", 64},
    {"$ww$", kFlag, "1", 64}, {"$cr$", kFlag, "1", 64}, {"$it$", kFlag, "0", 64}, {"$mp$", kFlag, "0", 64},
    {"$bt$", kFlag, "1", 64}, {"$ah$", kNumber, "1", 64}, {"$pc$", kColour, "8288", 64}};
// The number after a default is the version that brought the line in. A version 90 file has its
// own $l$, $it$, $ta$ and $ss$, and takes the six colours and $uf$ from this table.
constexpr F kSlideShow[] = {{"$na$", kFlag, "1"}, {"$l$", kFlag, "0", 77}, {"$it$", kFlag, "0", 81},
    {"$ta$", kNumber, "1", 81}, {"$ss$", kNumber, "0", 81}, {"$dc$", kColour, "14673905", 98},
    {"$cb$", kColour, "14147561", 98}, {"$bc$", kColour, "16579836", 98}, {"$c1$", kColour, "8624571", 98},
    {"$c2$", kColour, "8624571", 98}, {"$c3$", kColour, "14147561", 98}, {"$uf$", kFlag, "0", 102}};
constexpr F kMediaPlayer[] = {{"$st$", kValue, "iSilver"}, {"$r$", kNumber, "2"}, {"$sb$", kFlag, "0", 91},
    {"$sd$", kNumber, "7", 91}, {"$ft$", kNumber, "3", 91}, {"$av$", kNumber, "70", 91}, {"$sm$", kNumber, "3", 91},
    {"$dc$", kColour, "14673905", 91}, {"$cb$", kColour, "14147561", 91}, {"$bc$", kColour, "16579836", 91},
    {"$c1$", kColour, "8624571", 91}, {"$c2$", kColour, "8624571", 91}, {"$c3$", kColour, "14147561", 91},
    {"$it$", kFlag, "0", 99}, {"$uf$", kFlag, "0", 102}};
constexpr F kSpectrum[] = {{"$sba$", kFlag}, {"$agl$", kFlag, "1"}, {"$bct$", kNumber}, {"$pct$", kNumber},
    {"$cl1$", kColour, "8421504"}, {"$cl2$", kColour, "8421504"}};
// The duotone's defaults as 0x00BBGGRR: dark 0x002040, light 0xF0F8FF.
constexpr F kRichText[] = {{"$it$", kFlag}, {"$cl1$", kColour, "8256"}, {"$cl2$", kColour, "15792383"}};
// The same pair as the rich text editor's, in decimal: 8256 is 0x002040 and 15792383 is 0xF0F8FF.
constexpr F kDateChooser[] = {{"$cl1$", kColour, "8256"}, {"$cl2$", kColour, "15792383"}};
// The two lines came in one version apart, so a version 106 file brings its own $it$ but takes 30
// for $ih$.
constexpr F kMenu[] = {{"$it$", kFlag, "0", 106}, {"$ih$", kNumber, "30", 107}};
constexpr F kTree[] = {{"$it$", kFlag}};

// One row of the table below: what reading, saving and clip binding need to know about a component
// class. Rows are filled by position and may stop early to take the defaults, so a new member
// belongs at the end; put anywhere else, it shifts the values of the existing rows.
struct ComponentKind {
    const char* definitionClass;
    // The definition's tag and the class its messages name, with the kind's
    // own lines.
    HeldLayout own;
    // The library clips it binds to, and whether a file's ActionScript 2
    // clip kind is bound when read.
    const char* as2Clip;
    // Both names are fallbacks: AS2ClipName and AS3ClassName use them when the component has no
    // name of its own.
    const char* as3Class;
    // This is separate from as2Clip: the scroll bar and the check box have an empty clip name and
    // still set it.
    bool bindsAS2OnRead;
    // Files before this version put the shared lines first; from it on a
    // record may still start with them (its first line is then "$n$").
    int sharedFirstBefore = 0;
    // Files before this version had no font choice: both names are Arial.
    int arialFontsBefore = 0;
    // The oldest player form the kind has (6 or 8); -1 for the kinds made
    // for ActionScript 3 alone.
    int legacyVersion = 8;
    // The base of the kind's ActionScript 3 class in the built-in library.
    const char* as3Base = "zq.core.UIComponent";
};

// KindOfDefinition searches by the first column, so those names must be unique, while other
// columns may repeat: the combo box takes the list box's lines and message class under its own
// tag. The slide show's 102 and 81 mean that files before 102 have the shared lines first and
// files before 81 get Arial.
const ComponentKind kKinds[] = {
    {"CShapeScrollBar", {"$sbr$", "CShapeScrollBar", {}}, "", "zq.components.ScrollBar", true},
    {"CShapePushButton", {"$pbn$", "CShapePushButton", kPushButton}, "VC8_Button", "zq.components.LabelButton", true},
    {"CShapeCheckBox", {"$cbx$", "CShapeCheckBox", kCheckBox}, "", "zq.components.CheckBox", true, 0, 0, 6},
    {"CShapeSlider", {"$sdr$", "CShapeSlider", kSlider}, "VC8_Slider", "zq.components.ScrollBar", true},
    {"CShapeListBox", {"$lbx$", "CShapeListBox", kListBox}, "VC8_ComboBox", "zq.components.List", true},
    {"CShapeComboBox", {"$obx$", "CShapeListBox", kListBox}, "VC8_ComboBox", "zq.components.ComboBox", true},
    {"CShapeScrollPane", {"$spn$", "CShapeScrollPane", kScrollPane}, "VC8_ContentPane", "zq.components.ContentPane", true,
        0, 0, 8, "zq.components.ScrollPane"},
    {"CShapeSlideShow", {"$ssh$", "CShapeSlideShow", kSlideShow}, "VC8_SlideShow", "zq.components.MediaPlayer", true, 102, 81},
    {"CShapeMediaPlayer", {"$smp$", "CShapeMediaPlayer", kMediaPlayer},
        "VC8_MediaPlayer", "zq.components.MediaPlayer", true, 102},
    {"CShapeSpectrumAnalyzer", {"$ssz$", "CShapeSpectrumAnalyzer", kSpectrum},
        "", "zq.components.SpectrumAnalyzer", false, 0, 0, -1},
    {"CShapeRichTextEditor", {"$srt$", "CShapeRichTextEditor", kRichText},
        "", "zq.components.RichTextEditor", false, 0, 0, -1},
    {"CShapeDateChooser", {"$sdc$", "CShapeDateChooser", kDateChooser},
        "", "zq.components.DateChooser", false, 0, 0, -1},
    {"CShapeColorPicker", {"$scp$", "CShapeColorPicker", {}}, "", "zq.components.ColorPicker", false, 0, 0, -1},
    {"CShapeKnob", {"$skb$", "CShapeKnob", {}},
        "", "zq.components.Knob", false, 0, 0, -1},
    {"CShapeMenu", {"$smu$", "CShapeMenu", kMenu},
        "", "zq.components.Menu", false, 0, 0, -1},
    {"CShapeTree", {"$ste$", "CShapeTree", kTree},
        "", "zq.components.Tree", false, 0, 0, -1},
    {"CShapeWindow", {"$swn$", "CShapeWindow", {}}, "", "zq.components.Window", false, 0, 0, -1},
};

// The own lines of a definition, by its class. The tags and makers are the
// kind table's.
const ComponentKind* KindOfDefinition(const CShapeComponent& shape)
{
    // The names are compared as text, and a derived class that reports a runtime class of its own
    // needs its own row. Without one, Load and Save fail while the name and version getters fall
    // back to defaults. The answer points into the static table, so it stays valid.
    const std::string_view name = shape.GetRuntimeClass();
    for (const ComponentKind& kind : kKinds)
        if (name == kind.definitionClass)
            return &kind;
    return nullptr;
}

// The kinds that show text start with Arial for both faces; the others keep
// them empty until the user picks one.
bool StartsWithArialFonts(const CShapeComponent& shape)
{
    // The test goes by class, not by layout: the combo box shares the list box's lines but is not
    // listed, so its fonts start empty.
    static constexpr std::string_view kinds[] = {"CShapePushButton", "CShapeCheckBox", "CShapeListBox",
        "CShapeScrollPane", "CShapeSlideShow", "CShapeRichTextEditor", "CShapeMenu", "CShapeTree"};
    const std::string_view name = shape.GetRuntimeClass();
    return std::find(std::begin(kinds), std::end(kinds), name) != std::end(kinds);
}

bool IsFontTag(std::string_view tag) { return tag == "$fn$" || tag == "$fan$"; }

// Makes the shared lines of a component that was not read from a file, for Save and
// SetComponentValue. The Arial put in here must match what ComponentValue answers while there is
// no record, or the fonts would seem to change once the record is made.
std::unique_ptr<CHeldRecord> NewComponentRecord(const CShapeComponent& shape)
{
    auto record = std::make_unique<CHeldRecord>(kComponentLayout);
    if (StartsWithArialFonts(shape)) {
        record->Assign("$fn$", "Arial");
        record->Assign("$fan$", "Arial");
    }
    return record;
}

}  // namespace

// Reads the kind's own lines, the definition's block and the shared lines, in an order that
// depends on the kind and the file's version, then passes the own values to the members that
// mirror them. Answers 1, or 0 at the first part that fails.
int CShapeComponent::Load(CRecordReader& reader)
{
    const ComponentKind* kind = KindOfDefinition(*this);
    if (!kind)
        return reader.Fail(std::string("no record for ") + GetRuntimeClass());
    // Both records are replaced before anything is read, so a failed load does not bring the
    // earlier values back. The mirrored members change only at the end, in TakeKindValues.
    m_KindRecord = std::make_unique<CHeldRecord>(kind->own);
    m_ComponentRecord = std::make_unique<CHeldRecord>(kComponentLayout);
    // The definition's block stands before the shared lines, and a failure in it stops the second
    // read. Three places below can call this; sharedRead keeps it to one call per load.
    auto loadShared = [&] { return CShapeParent::Load(reader) && m_ComponentRecord->Load(reader); };

    const int version = reader.Version();
    bool sharedRead = false;
    // A kind with 0 here has a single order and skips the look ahead. For the slide show and the
    // media player, a version 101 file goes straight to the shared lines, while from 102 on the
    // first line decides.
    if (kind->sharedFirstBefore) {
        if (version < kind->sharedFirstBefore) {
            if (!loadShared())
                return 0;
            sharedRead = true;
        } else {
            std::string line;
            reader.ReadLine(line);
            if (line == "$n$") {
                // The definition's block came first; its name tag is read.
                reader.State().m_NameTagRead = 1;
                // The look ahead has used up the block's $n$ line, and the flag tells the
                // definition's reader so for the length of this call.
                const int loaded = loadShared();
                // Cleared before the result is tested, so that a failed load does not leave the
                // flag set in the reader's state for the next definition.
                reader.State().m_NameTagRead = 0;
                if (!loaded)
                    return 0;
                sharedRead = true;
            } else {
                // The line belongs to the kind's own record, which has to find it again as its
                // first line.
                reader.PutBack(std::move(line));
            }
        }
    }
    if (!m_KindRecord->Load(reader))
        return 0;
    // The usual order: the own lines, then the definition's block and the shared lines. When those
    // came first, they must not be read a second time.
    if (!sharedRead && !loadShared())
        return 0;
    // Runs after the shared lines are loaded, since it replaces the fonts they gave. A version 80
    // slide show gets Arial for both and a version 81 one keeps what was read; kinds with 0 do not
    // enter.
    if (version < kind->arialFontsBefore) {
        m_ComponentRecord->Assign("$fn$", "Arial");
        m_ComponentRecord->Assign("$fan$", "Arial");
    }
    // Find's answer is used without a null test, so kComponent has to keep its $cv$ row. Text that
    // is no number gives 0, the value DetachClip also sets.
    m_ComponentVersion = std::atoi(m_ComponentRecord->Find("$cv$")->c_str());
    TakeKindValues(*m_KindRecord);
    return 1;
}

// Writes the own lines first, even for a component whose file had the shared lines first. The
// order of the calls below is the order of the records in the file, and a refused part ends the
// save with 0.
int CShapeComponent::Save(CRecordWriter& writer, int wholeDocument)
{
    const ComponentKind* kind = KindOfDefinition(*this);
    // The message tells the two cases apart: "no record writer for" and the class when the class
    // has no row, otherwise "bad CShapeKnob pointer" for a knob whose m_Valid is not 1.
    if (m_Valid != 1 || !kind) {
        writer.ReportProblem(std::string(kind ? "bad " : "no record writer for ") + GetRuntimeClass() +
                             (kind ? " pointer" : ""));
        return 0;
    }
    // A component made in the editor may have no records yet. They are created here and kept, so
    // saving can change the object.
    if (!m_KindRecord)
        m_KindRecord = std::make_unique<CHeldRecord>(kind->own);
    if (!m_ComponentRecord)
        m_ComponentRecord = NewComponentRecord(*this);
    // The version and the mirrored members live outside the records and may have changed since the
    // load. They are put back before writing, or the file would get the old values.
    m_ComponentRecord->Assign("$cv$", std::to_string(m_ComponentVersion));
    PutKindValues(*m_KindRecord);

    m_KindRecord->Save(writer);
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    // The shared lines without a class tag of their own.
    m_ComponentRecord->SaveAs(writer, nullptr);
    // The actions come after the shared lines and before the motion path; a component without a
    // motion path writes nothing for it.
    if (!SaveActions(writer))
        return 0;
    if (m_MotionPath && !m_MotionPath->Save(writer))
        return 0;
    // Components write only their filters and CSS effects: any other list
    // holding an effect refuses the save.
    constexpr unsigned kFilterAndCssLists = (1u << 4) | (1u << 5) | (1u << 6);
    // The mask is 16 + 32 + 64 = 112, which stands for lists 4, 5 and 6. The parts, such as pages,
    // slides or the tree, come last.
    if (!SaveParameters(writer) || !SaveEffects(writer, kFilterAndCssLists) || !SaveParts(writer))
        return 0;
    // The results of the two record writes above are not tested where they are made, so the
    // writer's state decides the answer.
    return writer.Ok() ? 1 : 0;
}

// A name set on the component wins over the kind's. The pointer leads into m_AS2ClipName or the
// static table, so it must not be kept across a change of that member.
const char* CShapeComponent::AS2ClipName() const
{
    if (!m_AS2ClipName.empty())
        return m_AS2ClipName.c_str();
    const ComponentKind* kind = KindOfDefinition(*this);
    return kind ? kind->as2Clip : "";
}

// Works as AS2ClipName does, with the same limit on how long the pointer may be kept.
// MakeClassTimeline names the component's timeline with it.
const char* CShapeComponent::AS3ClassName() const
{
    if (!m_AS3ClassName.empty())
        return m_AS3ClassName.c_str();
    const ComponentKind* kind = KindOfDefinition(*this);
    return kind ? kind->as3Class : "";
}

// The short name GetSkinPreferredSize uses to find the component's entry in a skin. A name set on
// the component comes first, otherwise it is cut from the class name.
std::string CShapeComponent::AS3ComponentName() const
{
    if (!m_AS3ComponentName.empty())
        return m_AS3ComponentName;
    // The class's last part; the content pane is the scroll pane's entry.
    const std::string_view cls = AS3ClassName();
    if (cls == "zq.components.ContentPane")
        return "ScrollPane";
    const std::size_t dot = cls.rfind('.');
    // For "zq.components.LabelButton" the last dot is at index 13, so the text from 14 on,
    // "LabelButton", is the name. A class without a dot is taken whole.
    return std::string(dot == std::string_view::npos ? cls : cls.substr(dot + 1));
}

// Both arguments are read and written: the caller passes the size it wants and gets it back within
// the skin's limits.
void CShapeComponent::ClampSizeToSkin(float& width, float& height) const
{
    GetSkinPreferredSize(GetDocumentHost(), width, height);
}

void CShapeComponent::GetSkinPreferredSize(const CDocumentHost& document, float& width, float& height) const
{
    // The skin is the one named in $sk9$, which is "Azure" for a component that has no shared
    // record yet.
    const CAS3ComponentSkin* skin = document.FindSkinForSize(ComponentValue("$sk9$"));
    const CAS3ComponentInfo* entry = skin ? skin->FindComponent(AS3ComponentName()) : nullptr;
    // Without a skin, an entry for this component or limits in that entry, the size stays as the
    // caller gave it.
    if (!entry || !entry->m_bSizeLimits)
        return;
    // The entry's limits are applied crosswise to a horizontal slider: with a width range of 10 to
    // 20 it is the slider's height that is held to 10 to 20, and its width follows the height
    // range.
    const auto* slider = dynamic_cast<const CShapeSlider*>(this);
    const bool swapped = slider && slider->m_Horizontal;
    LimitToRange(swapped ? height : width, entry->m_nMinWidth, entry->m_nMaxWidth);
    LimitToRange(swapped ? width : height, entry->m_nMinHeight, entry->m_nMaxHeight);
}

bool CShapeComponent::BindsAS2ClipOnRead() const
{
    const ComponentKind* kind = KindOfDefinition(*this);
    return kind && kind->bindsAS2OnRead;
}

int CShapeComponent::LegacyComponentVersion() const
{
    const ComponentKind* kind = KindOfDefinition(*this);
    // A class without a row answers 8, the same as a row that leaves the member at its default.
    return kind ? kind->legacyVersion : 8;
}

// Builds a new list from a table of its own, not from kKinds, because it also has classes no
// definition kind names, such as RadioGroup and ToolTip. A class added to the library needs its
// row here as well.
std::vector<CBuiltInComponentClass> BuiltInComponentClasses()
{
    // The library's name of each clip and the "Add Component" command that
    // places it (0: only scripts can); the rest leave the adding to scripts.
    static const struct {
        const char* cls;
        const char* movieName;
        int insertCommand;
    } kRows[] = {
        {"CheckBox", "CheckBox", 793}, {"ColorPicker", "ColorPicker", 0}, {"ComboBox", "ComboBox", 33224},
        {"ContentPane", "ContentPane/ScrollPane", 795}, {"DateChooser", "DateChooser", 33256}, {"Knob", "Knob", 0},
        {"LabelButton", "Button", 792}, {"List", "ListBox", 794}, {"MediaPlayer", "MediaPlayer/SlideShow", 6084},
        {"Menu", "Menu", 6191}, {"RadioGroup", "RadioGroup", 0}, {"RichTextEditor", "RichTextEditor", 33257},
        {"ScrollBar", "ScrollBar/Slider", 33225}, {"SpectrumAnalyzer", "SpectrumAnalyzer", 33253},
        {"ToolTip", "ToolTip", 0}, {"Tree", "Tree", 0}, {"Window", "Window", 0},
    };
    std::vector<CBuiltInComponentClass> classes;
    for (const auto& row : kRows) {
        const std::string cls = std::string("zq.components.") + row.cls;
        // The content pane is based on the scroll pane's class and the other rows on the core one.
        // The row for LabelButton becomes "zq.components.LabelButton" on "zq.core.UIComponent",
        // shown as "Button", with command 792.
        classes.push_back({cls, cls == "zq.components.ContentPane" ? "zq.components.ScrollPane" : "zq.core.UIComponent",
                           row.movieName, row.insertCommand});
    }
    return classes;
}

namespace {

// The colours the library skins are drawn for.
void ResetSkinColours(std::unique_ptr<CHeldRecord>& record)
{
    // The pointer is taken by reference so that a record made here stays with the component.
    if (!record)
        record = std::make_unique<CHeldRecord>(kComponentLayout);
    // Five of the shared colours are replaced and the others keep their values. The record holds
    // decimal text, so 0x6D879E is stored as "7178142".
    for (const auto& [tag, colour] : {std::pair{"$ark$", 0x6D879E}, {"$bgk$", 0xA3B8C1}, {"$fak$", 0xB8D8E6},
             {"$sbk$", 0xB8D8E6}, {"$stk$", 0x6D879E}})
        record->Assign(tag, std::to_string(colour));
}

}  // namespace

// Version 1 is the older form, in which the component holds the library clip itself; 2 is the
// class form and 0 means nothing is attached. Save writes the number as $cv$.
int CShapeComponent::AttachVC8(CDocumentHost& document, CZevMovie* clip, int resetColours)
{
    return AttachClip(document, clip, resetColours, 1);
}

int CShapeComponent::AttachAS3ComponentClip(CDocumentHost& document, CZevMovie* clip, int resetColours)
{
    return AttachClip(document, clip, resetColours, 2);
}

// Drops the movie and marks the component as unattached. Its colours, names and records stay as
// they are.
void CShapeComponent::DetachClip()
{
    m_ComponentVersion = 0;
    m_MovieHolder.Reset(nullptr);
}

int CShapeComponent::AttachClip(CDocumentHost& document, CZevMovie* clip, int resetColours, int version)
{
    // The version and the colours are set before the clip is tested, so a null clip answers 0 with
    // both already changed.
    m_ComponentVersion = version;
    if (resetColours)
        ResetSkinColours(m_ComponentRecord);
    if (!clip)
        return 0;
    m_MovieHolder.Reset(nullptr);
    // The older form plays the clip that was passed in. The class form needs it just as a sign
    // that the library has one, and gets a timeline of its own.
    if (version == 1) {
        InitMovie(document, clip);
        return 1;
    }
    // The library clip is only looked up.
    MakeClassTimeline(document);
    return 1;
}

void CShapeComponent::MakeClassTimeline(CDocumentHost& document)
{
    // The component plays a timeline of its own, one empty frame.
    InitMovie(document);
    CZevMovie* movie = GetMovie();
    movie->m_IsComponentTimeline = 1;
    // The name is taken at this moment, so a class name of the component's own has to be set
    // before this method runs.
    movie->m_ClassName = AS3ClassName();
    if (CVKeyFrame* frame = movie->AppendNewKeyFrame())
        frame->SetTweensRaw(0);
}

// What is copied depends on the target: the base attributes go to any shape, the names, version
// and shared lines to any component, and the own lines and parts only to a component of exactly
// the same type.
void CShapeComponent::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSprite::CopyAttributesTo(target);
    auto* component = dynamic_cast<CShapeComponent*>(&target);
    // The stop for a component copied onto itself matters further down: CopyPartsTo clears the
    // target's lists before it fills them, which would empty the source too.
    if (!component || component == this)
        return;
    // The names go over before MakeClassTimeline is called, since that method reads the target's
    // class name.
    component->m_ComponentVersion = m_ComponentVersion;
    component->m_AS2ClipName = m_AS2ClipName;
    component->m_AS3ClassName = m_AS3ClassName;
    component->m_AS3ComponentName = m_AS3ComponentName;
    // The older form shares the library clip; the class form's timeline is
    // each component's own.
    if (m_ComponentVersion == 2 && GetMovie()) {
        CZevMovie* movie = GetMovie();
        // The target gets a new timeline with one empty frame, not a copy of the source's frames.
        // The document is the one the source's movie belongs to, or the component's host when the
        // movie has none.
        component->MakeClassTimeline(movie->GetDocument() ? *movie->GetDocument() : GetDocumentHost());
    }
    // The own lines follow the layout of one kind, so a slider's record would not fit a list box.
    if (m_KindRecord && typeid(*component) == typeid(*this))
        component->m_KindRecord = std::make_unique<CHeldRecord>(*m_KindRecord);
    if (m_ComponentRecord)
        component->m_ComponentRecord = std::make_unique<CHeldRecord>(*m_ComponentRecord);
    // The overrides of CopyPartsTo cast the target with static_cast, so nothing but an identical
    // type may get there.
    if (typeid(*component) == typeid(*this))
        CopyPartsTo(*component);
}

// Makes an empty definition of the same class from the kinds table and copies the attributes over.
// The caller owns the answer, which is null when the class has no maker or the maker's object is
// no component.
CShapeParent* CShapeComponent::Duplicate() const
{
    const CObjectKind* kind = FindKindByClass(GetRuntimeClass(), true);
    std::unique_ptr<CShapeParent> made = kind && kind->makeDefinition ? kind->makeDefinition() : nullptr;
    auto* copy = dynamic_cast<CShapeComponent*>(made.get());
    if (!copy)
        return nullptr;
    // Ownership is let go only once the cast has worked; before that, an object of another type is
    // deleted on return.
    made.release();
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeComponent::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    if (copy)
        copy->SetName(name);
    return copy;
}

namespace {

// Looks in the record first, then takes the layout's default, and answers an empty string for a
// tag neither knows. $ma$ of a slider without a record is therefore "100".
std::string ValueIn(const CHeldRecord* record, const HeldLayout& layout, const char* tag)
{
    if (record)
        if (const std::string* value = record->Find(tag))
            return *value;
    for (const HeldFieldLayout& field : layout.fields)
        if (std::string_view(field.tag) == tag)
            return field.absentValue;
    return {};
}

}  // namespace

std::string CShapeComponent::ComponentValue(const char* tag) const
{
    // The table's default for both fonts is empty, so the Arial that NewComponentRecord would put
    // in has to be answered here while there is no record.
    if (!m_ComponentRecord && IsFontTag(tag) && StartsWithArialFonts(*this))
        return "Arial";
    return ValueIn(m_ComponentRecord.get(), kComponentLayout, tag);
}

void CShapeComponent::SetComponentValue(const char* tag, std::string value)
{
    if (!m_ComponentRecord)
        m_ComponentRecord = NewComponentRecord(*this);
    m_ComponentRecord->Assign(tag, std::move(value));
}

// Sets one of the kind's own lines and keeps the members that mirror such lines in step. A class
// without a row is left unchanged.
void CShapeComponent::SetKindValue(const char* tag, std::string value)
{
    const ComponentKind* kind = KindOfDefinition(*this);
    if (!kind)
        return;
    if (!m_KindRecord)
        m_KindRecord = std::make_unique<CHeldRecord>(kind->own);
    // The order matters. The members go into the record first, or TakeKindValues would bring back
    // an old $hz$ when, say, $ma$ is set; taking the values back afterwards keeps the next save
    // from overwriting a newly set $hz$ with the old member.
    PutKindValues(*m_KindRecord);
    m_KindRecord->Assign(tag, std::move(value));
    TakeKindValues(*m_KindRecord);
}

// Answers from the record, not from the members, so a mirrored value such as $hz$ is the one from
// the last load, save or SetKindValue.
std::string CShapeComponent::KindValue(const char* tag) const
{
    const ComponentKind* kind = KindOfDefinition(*this);
    return kind ? ValueIn(m_KindRecord.get(), kind->own, tag) : std::string();
}

// ---- Kinds ----

void CShapeSlider::TakeKindValues(const CHeldRecord& record)
{
    // Relies on the $hz$ row of kSlider, as Find's answer is not tested for null.
    m_Horizontal = std::atoi(record.Find("$hz$")->c_str());
}

void CShapeSlider::PutKindValues(CHeldRecord& record) const
{
    // Any value other than 0 is written as 1.
    record.Assign("$hz$", std::to_string(m_Horizontal ? 1 : 0));
}

// The pages are written in list order and the first failure ends the save; a pane without pages
// writes nothing and succeeds.
int CShapeScrollPane::SaveParts(CRecordWriter& writer) const
{
    for (const auto& page : m_ContentPages)
        if (!page->Save(writer))
            return 0;
    return 1;
}

void CShapeScrollPane::CopyPartsTo(CShapeComponent& target) const
{
    auto& pane = static_cast<CShapeScrollPane&>(target);
    // The target's own pages are dropped first, so it ends up with copies of this pane's pages and
    // no others.
    pane.m_ContentPages.clear();
    for (const auto& page : m_ContentPages)
        pane.m_ContentPages.push_back(std::make_unique<CContentPage>(*page));
}

namespace {

// The value of `tag` in the record of part `index`, or null.
template <class Part>
std::string* PartValue(const std::vector<std::unique_ptr<Part>>& parts, int index, const char* tag)
{
    // The negative test has to come first, since a negative index cast to size_t would turn into a
    // huge one. The pointer leads into the part's record, so callers can change the value through
    // it while the part exists.
    if (index < 0 || static_cast<size_t>(index) >= parts.size())
        return nullptr;
    return parts[static_cast<size_t>(index)]->m_Record.Find(tag);
}

// Turns a missing value into an empty string, which atoi then reads as 0; the getters below rest
// on this for indices outside the list.
std::string ValueOr(const std::string* value)
{
    return value ? *value : std::string();
}

}  // namespace

int CShapeScrollPane::GetPageKind(int page) const
{
    return std::atoi(ValueOr(PartValue(m_ContentPages, page, "$ct$")).c_str());
}

// The pane keeps the page; the pointer ends with its removal.
CContentPage* CShapeScrollPane::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_ContentPages[static_cast<size_t>(index)].get() : nullptr;
}

void CShapeScrollPane::DeletePage(int index)
{
    if (index >= 0 && index < GetPageCount())
        m_ContentPages.erase(m_ContentPages.begin() + index);
}

void CShapeScrollPane::DeleteAllContentPages()
{
    while (!m_ContentPages.empty())
        m_ContentPages.pop_back();
}

void CShapeScrollPane::DiscardPages()
{
    if (!m_ContentPages.empty())
        DeleteAllContentPages();
}

// Turns the single file in $ip$ into a content page of kind 4, unless the pane already has pages
// or names no file.
void CShapeScrollPane::AfterAttachAS2()
{
    const std::string file = KindValue("$ip$");
    if (!m_ContentPages.empty() || file.empty())
        return;
    auto page = std::make_unique<CContentPage>();
    page->SetKindAndText(4, file);
    AddContentPage(std::move(page));
    // Emptied once the page has taken it over, or the file would come back at the next attach
    // after the user deleted the page.
    SetKindValue("$ip$", "");
}

void CShapeScrollPane::SwapPages(int first, int second)
{
    // GetPage serves as the range test. The owning pointers are exchanged, so the pages stay at
    // their addresses.
    if (GetPage(first) && GetPage(second))
        std::swap(m_ContentPages[static_cast<size_t>(first)], m_ContentPages[static_cast<size_t>(second)]);
}

void CShapeScrollPane::GetPageFile(int page, std::string& out) const
{
    // The block keeps each line with its line feed.
    out = ValueOr(PartValue(m_ContentPages, page, "$txm$"));
    // Line ends are taken off the end alone: "a.swf" with CR LF after it becomes "a.swf", while
    // breaks inside the text stay.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
}

void CShapeSlideShow::GetSlideFiles(int slide, std::string& image, std::string& audio) const
{
    image = ValueOr(PartValue(m_Slides, slide, "$im$"));
    audio = ValueOr(PartValue(m_Slides, slide, "$au$"));
}

// Writes straight into the slide's record; an index outside the list changes nothing.
void CShapeSlideShow::SetSlideFiles(int slide, const std::string& image, const std::string& audio)
{
    if (std::string* value = PartValue(m_Slides, slide, "$im$"))
        *value = image;
    if (std::string* value = PartValue(m_Slides, slide, "$au$"))
        *value = audio;
}

// The first is the picture's flag and the second the sound's: 0 embedded, 1 loaded from beside the
// movie. A slide that does not exist gives 0 for both.
void CShapeSlideShow::GetSlideFlags(int slide, int& image, int& second) const
{
    image = std::atoi(ValueOr(PartValue(m_Slides, slide, "$ei$")).c_str());
    second = std::atoi(ValueOr(PartValue(m_Slides, slide, "$es$")).c_str());
}

namespace {

// Slides whose file (by `fileTag`) no later slide names again; a slide whose
// `flagTag` is 1, or whose file is empty when `skipEmpty`, is passed over.
int CountLastOccurrences(const std::vector<std::unique_ptr<CSlidePage>>& slides, const char* fileTag,
                         const char* flagTag, bool skipEmpty)
{
    // Counting a name at its last use gives the number of different files: for a, b, a the first
    // slide has a later match, so b and the last a count, which makes 2.
    int count = 0;
    const int n = static_cast<int>(slides.size());
    for (int i = 0; i < n; ++i) {
        if (std::atoi(ValueOr(PartValue(slides, i, flagTag)).c_str()) == 1)
            continue;
        const std::string name = ValueOr(PartValue(slides, i, fileTag));
        if (skipEmpty && name.empty())
            continue;
        bool later = false;
        for (int j = i + 1; j < n && !later; ++j)
            later = ValueOr(PartValue(slides, j, fileTag)) == name;
        if (!later)
            ++count;
    }
    return count;
}

}  // namespace

// Empty names are not passed over here, so embedded slides without a picture count together as
// one: "", "" and "a" give 2.
int CShapeSlideShow::GetSlideImageFileCount() const { return CountLastOccurrences(m_Slides, "$im$", "$ei$", false); }

// A slide without a sound adds nothing to the count.
int CShapeSlideShow::GetSlideSoundFileCount() const { return CountLastOccurrences(m_Slides, "$au$", "$es$", true); }

void CShapeMediaPlayer::GetMediaItemFile(int item, std::string& out) const
{
    out = ValueOr(PartValue(m_Items, item, "$fi$"));
}

void CShapeMediaPlayer::SetMediaItemFile(int item, const std::string& path)
{
    if (std::string* value = PartValue(m_Items, item, "$fi$"))
        *value = path;
}

CPlayerItem* CShapeMediaPlayer::GetPlayItem(int index) const
{
    return index >= 0 && index < GetPlayItemCount() ? m_Items[static_cast<size_t>(index)].get() : nullptr;
}

// Later items move down by one, so indices held by the caller are out of date after a true answer.
bool CShapeMediaPlayer::DeletePlayItem(int index)
{
    if (index < 0 || index >= GetPlayItemCount())
        return false;
    m_Items.erase(m_Items.begin() + index);
    return true;
}

void CShapeMediaPlayer::SwapPlayItems(int first, int second)
{
    if (GetPlayItem(first) && GetPlayItem(second))
        std::swap(m_Items[static_cast<size_t>(first)], m_Items[static_cast<size_t>(second)]);
}

// After the swap the parameter holds the former skin, which goes back to the caller; passing null
// takes the skin off.
std::unique_ptr<CHeldEffect> CShapeSlideShow::SetHtml5Skin(std::unique_ptr<CHeldEffect> skin)
{
    std::swap(m_Html5Skin, skin);
    return skin;
}

int CShapeSlideShow::AttachHtml5Skin(const std::vector<const CComponentSkinHtml5Parameters*>& skins)
{
    // The first match is taken and null entries are passed over. The qualified call to Clone runs
    // the base class's version and bypasses an override, and the skin held before is deleted
    // because the answer of SetHtml5Skin is dropped.
    for (const CComponentSkinHtml5Parameters* skin : skins)
        if (skin && skin->GetSkinComponent() == GetHtml5SkinKind() && skin->GetDefinitionId() == "VCRControls") {
            // Kept as the record a file's own skin would be.
            SetHtml5Skin(std::unique_ptr<CHeldEffect>(static_cast<CHeldEffect*>(skin->CHeldEffect::Clone())));
            return 1;
        }
    // Without a match the show keeps the skin it has.
    return 0;
}

int CShapeSlideShow::SaveParts(CRecordWriter& writer) const
{
    for (const auto& slide : m_Slides)
        if (!slide->Save(writer))
            return 0;
    // The skin follows the slides; a show without one writes nothing for it and succeeds.
    return !m_Html5Skin || m_Html5Skin->Save(writer);
}

void CShapeSlideShow::CopyPartsTo(CShapeComponent& target) const
{
    auto& show = static_cast<CShapeSlideShow&>(target);
    show.m_Slides.clear();
    // A slide owns its transition and overlays through unique pointers and cannot be copied
    // directly, so Clone makes the copy.
    for (const auto& slide : m_Slides)
        show.m_Slides.push_back(slide->Clone());
    // A show without a skin also takes the target's old one away.
    show.m_Html5Skin.reset(m_Html5Skin ? static_cast<CHeldEffect*>(m_Html5Skin->Clone()) : nullptr);
}

int CShapeMediaPlayer::SaveParts(CRecordWriter& writer) const
{
    for (const auto& item : m_Items)
        if (!item->Save(writer))
            return 0;
    return 1;
}

void CShapeMediaPlayer::CopyPartsTo(CShapeComponent& target) const
{
    auto& player = static_cast<CShapeMediaPlayer&>(target);
    player.m_Items.clear();
    for (const auto& item : m_Items)
        player.m_Items.push_back(item->Clone());
}

std::unique_ptr<CMenuPopup> CShapeMenu::SetMainPopup(std::unique_ptr<CMenuPopup> popup)
{
    // The popup held before goes back to the caller, as in SetHtml5Skin.
    std::swap(m_MainPopup, popup);
    return popup;
}

int CShapeMenu::SaveParts(CRecordWriter& writer) const
{
    return !m_MainPopup || m_MainPopup->Save(writer);
}

void CShapeMenu::CopyPartsTo(CShapeComponent& target) const
{
    // A menu without a popup leaves the target without one too.
    static_cast<CShapeMenu&>(target).m_MainPopup = m_MainPopup ? m_MainPopup->Clone() : nullptr;
}

std::unique_ptr<CTreeComponentTreeItem> CShapeTree::SetTreeRoot(std::unique_ptr<CTreeComponentTreeItem> root)
{
    std::swap(m_Root, root);
    return root;
}

int CShapeTree::SaveParts(CRecordWriter& writer) const
{
    // Without a root not even the enclosing tags are written.
    if (!m_Root)
        return 1;
    // The pair $trb$ and $tre$ encloses the whole hierarchy, while the items inside write their
    // own $tci$ and $tce$.
    writer.Tag("$trb$");
    if (!m_Root->Save(writer))
        return 0;
    writer.Tag("$tre$");
    return writer.Ok() ? 1 : 0;
}

std::unique_ptr<CTreeComponentTreeItem> CShapeTree::NewRoot()
{
    auto root = std::make_unique<CTreeComponentTreeItem>();
    root->SetLabelAndId("root label", "0");
    return root;
}

void CShapeTree::CopyPartsTo(CShapeComponent& target) const
{
    // A tree read without its hierarchy still gets a root in the copy, so
    // the copy is saved and published with one.
    static_cast<CShapeTree&>(target).m_Root = m_Root ? m_Root->Clone() : NewRoot();
}

// ---- Per-frame records ----

int CComponentByFrame::Load(CRecordReader& reader)
{
    if (!CSymbolByFrame::Load(reader))
        return 0;
    // Set after the base part is read, so that it applies to the two size lines that follow.
    reader.SetClass("CComponentByFrame");
    // A size line that holds no number costs the size, not the document.
    return reader.LooseFloat(m_Width, "$wd$") && reader.LooseFloat(m_Height, "$ht$") ? 1 : 0;
}

int CComponentByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    // The false asks for the per-frame class, where Duplicate passes true for a definition. A kind
    // without a first record tag cannot be written and is reported.
    const CObjectKind* kind = FindKindByClass(GetRuntimeClass(), false);
    if (!kind || !kind->recordTags[0]) {
        writer.ReportProblem(std::string("no record writer for ") + GetRuntimeClass());
        return 0;
    }
    if (!SaveTagged(writer, wholeDocument, kind->recordTags[0], kind->recordClass))
        return 0;
    // The size follows the tagged record, width before height, as Load expects it.
    writer.Real("$wd$", m_Width);
    writer.Real("$ht$", m_Height);
    return writer.Ok() ? 1 : 0;
}

ShapeByFrame* CComponentByFrame::CopyTo(ShapeByFrame& target) const
{
    CSpriteByFrame::CopyTo(target);
    // A target that is no component record gets the base values and no size.
    if (auto* record = dynamic_cast<CComponentByFrame*>(&target)) {
        record->m_Width = m_Width;
        record->m_Height = m_Height;
    }
    return &target;
}

// ---- List removals of the pane, the show and the player ----

namespace {

// Removes and deletes the entry at `index`; 0 when the index is outside.
template <class Item>
int RemoveEntryAt(std::vector<std::unique_ptr<Item>>& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return 0;
    list.erase(list.begin() + index);
    return 1;
}

// Finds the entry by its address, so an equal copy does not match. On 1 the entry has been deleted
// and the caller's pointer must not be used again.
template <class Item>
int RemoveEntry(std::vector<std::unique_ptr<Item>>& list, const Item* item)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item)
            return RemoveEntryAt(list, static_cast<int>(i));
    return 0;
}

// Deletes from the last entry to the first, so the ones before it still exist while an entry is
// destroyed.
template <class Item>
void DeleteEntries(std::vector<std::unique_ptr<Item>>& list)
{
    while (!list.empty())
        list.pop_back();
}

}  // namespace

// Removes as DeletePage does, but tells the caller whether the index was inside the list.
int CShapeScrollPane::RemovePageAt(int index) { return RemoveEntryAt(m_ContentPages, index); }
int CShapeScrollPane::RemovePage(const CContentPage* page) { return RemoveEntry(m_ContentPages, page); }
int CShapeSlideShow::RemoveSlideAt(int index) { return RemoveEntryAt(m_Slides, index); }
int CShapeSlideShow::RemoveSlide(const CSlidePage* slide) { return RemoveEntry(m_Slides, slide); }
void CShapeSlideShow::DeleteSlides() { DeleteEntries(m_Slides); }
int CShapeMediaPlayer::RemoveMediaItem(const CPlayerItem* item) { return RemoveEntry(m_Items, item); }
void CShapeMediaPlayer::DeleteMediaItems() { DeleteEntries(m_Items); }
