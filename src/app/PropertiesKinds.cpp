// The kinds of the property window and their rows. Each kind is a row
// table (PropertiesRowTable.h) plus its caption, sheet, kind query and,
// for clips, buttons and bones, the two buttons above the tabs.
#include <algorithm>
#include <cctype>
#include <map>

#include "app/PropertiesDlg.h"
#include "app/PropertiesRowTable.h"
#include "contexthelp.h"
#include "properties/PropertyRows.h"

namespace kind_rows {

using namespace properties;
using R = CRowReading;
using Pred = std::function<bool(const R&)>;
using TextOf = std::function<std::string(const R&)>;
using ChoiceOf = std::function<int(const R&)>;

// Every mask here includes the All page, so a row given L, E or B turns up twice: on the All page
// and on its own page. A row meant for one page alone takes kPageBehaviorBit or A directly, as the
// loops and text button rows do.
constexpr int A = kPageAllBit, L = kPageAllBit | kPageLookBit, E = kPageAllBit | kPageEffectsBit,
              B = kPageAllBit | kPageBehaviorBit;

// The default for a row's enabled test. The presence test defaults to an empty Pred instead, which
// stands for no condition. Calling an empty std::function throws std::bad_function_call, so code
// that reads `present` has to test it first.
const Pred kYes = [](const R&) { return true; };

// Conditions on the style and the window.
bool Full(const R& r) { return IsFullStyle(r.style()); }
// Asks about the HTML5 styles as a set through IsHtml5Style. EaseStyle instead compares with the
// single value kStyleHtml5, so the two are not interchangeable.
bool Html5(const R& r) { return IsHtml5Style(r.style()); }
bool FullOrHtml5(const R& r) { return Full(r) || Html5(r); }
// Tests one exact style value, so every style other than kStyleJQuery passes.
bool NotJQuery(const R& r) { return r.style() != kStyleJQuery; }
bool BonesStyle(const R& r) { return r.style() == kStyleBones; }
// Where a drawn shape offers its easing, it offers its motion path too:
// start-up turns a kept Flash style into the HTML5 one, where the Motion
// Path window would otherwise be out of reach. A text keeps the path to the
// Flash styles.
bool EaseStyle(const R& r) { return Full(r) || r.style() == kStyleHtml5; }
// The usual enabled test for rows that must grey out while the selection is locked. It reads the
// lock at call time, so a refresh picks up a change without a new table.
bool Clear(const R& r) { return !r.locked(); }
// The Flash filters and blend modes: their commands run in the Flash styles only.
bool FlashEffectAllowed(const R& r) { return Clear(r) && !Html5(r); }
// The same test as Clear, under the name used by the mask and masking depth rows. A kind adds its
// further conditions around it, such as NotButton or Editing.
bool MaskAllowed(const R& r) { return !r.locked(); }
// Looks at the selection's flag and not at the lock, which is why the rows that use it join it
// with Clear through And.
bool DropShadowAllowed(const R& r) { return r.s().m_bAnyUnmaskedNonButton == 1; }
// True while the shape itself is being edited and false once bones editing is on. Rows that use it
// therefore grey out in bones editing.
bool Editing(const R& r) { return !r.context.bonesEditing; }

// Turns a text member of the selection's summary into a reader. The member pointer is stored and
// the value is fetched on each call, so one table built once can serve any later selection. With
// nothing selected the reader gives an empty text and does not touch the member.
TextOf Field(std::string CSelectionProperties::*field)
{
    return [field](const R& r) { return r.values.any ? ShownText(r.s().*field) : std::string(); };
}
// The counterpart of Field for choice rows. Nothing selected reads as -1, which is kept apart from
// 0 because 0 is the first entry of a list.
ChoiceOf Choice(int CSelectionProperties::*field)
{
    return [field](const R& r) { return r.values.any ? r.s().*field : -1; };
}

// Added to the value in a row's `shown` text so that the text also differs when the enabled state
// alone changes: a value "12" gives "12+" when enabled and "12-" when greyed.
std::string Mark(bool enabled) { return enabled ? "+" : "-"; }

// Reads a row class's id from a throwaway default-constructed row, so the id is kept in the class
// and not repeated in the tables. A class used with Text or Choose therefore needs a default
// constructor that already sets m_nId.
template <class Row>
int IdOf()
{
    const Row probe;
    return probe.m_nId;
}

// A row shown as text: editor, colour and number rows.
template <class Row>
CPropertyRowDef Text(int pages, TextOf value, Pred enabled = kYes, Pred present = {})
{
    // The same two readers feed make, refresh and shown, which keeps a new row, an updated row and
    // the compared text in step. The lambdas hold copies of them, so the definition outlives the
    // arguments passed in here.
    CPropertyRowDef def;
    def.id = IdOf<Row>();
    def.pages = pages;
    def.present = std::move(present);
    // Allocates a new row on each call, so a definition whose mask covers two pages can yield a
    // separate row for each page.
    def.make = [value, enabled](const R& r) -> CPropertyItem* { return new Row(value(r), enabled(r)); };
    // Updates the existing row in place through the base interface. The enabled state is set again
    // here too, because a change of style, lock or another property may alter it while the value
    // stays the same.
    def.refresh = [value, enabled](CPropertyItem& row, const R& r) {
        row.SetValueText(value(r));
        row.SetEnabled(enabled(r));
    };
    def.shown = [value, enabled](const R& r) { return value(r) + Mark(enabled(r)); };
    return def;
}

// The list counterpart of Text: the reader returns an index in place of a text. `choices` is for a
// kind whose list differs from the one the row class brings; left empty, the class's own list
// stands.
template <class Row>
CPropertyRowDef Choose(int pages, ChoiceOf value, Pred enabled = kYes, Pred present = {},
                       std::vector<std::string> choices = {})
{
    CPropertyRowDef def;
    def.id = IdOf<Row>();
    def.pages = pages;
    def.present = std::move(present);
    def.make = [value, enabled, choices](const R& r) -> CPropertyItem* {
        auto* row = new Row(value(r), enabled(r));
        // The class's own entries are cleared first, otherwise the kind's entries would be
        // appended and the indexes would point at the wrong ones. With left, center, right, full
        // and an empty entry, index 3 is "full" and index 4 shows blank.
        if (!choices.empty()) {
            row->ClearChoices();
            for (const std::string& choice : choices)
                row->AddChoice(choice);
        }
        return row;
    };
    def.refresh = [value, enabled](CPropertyItem& row, const R& r) {
        row.SetCurSel(value(r));
        row.SetEnabled(enabled(r));
    };
    // The index is written as a number, so choice 2 on an enabled row gives "2+" and no selection
    // on a greyed row gives "-1-".
    def.shown = [value, enabled](const R& r) { return std::to_string(value(r)) + Mark(enabled(r)); };
    return def;
}

// A read-only row of the table's plain entries.
CPropertyRowDef Static(const char* name, int pages, TextOf value, Pred present = {})
{
    // The id comes from the named entry of the row specs, as these rows have no class of their own
    // to probe. `name` is kept as a bare pointer and used again in make, so it has to be a string
    // literal or something else that lives as long as the table.
    CPropertyRowDef def;
    def.id = FindRowSpec(name).id;
    def.pages = pages;
    def.present = std::move(present);
    def.make = [name, value](const R& r) -> CPropertyItem* { return MakeStaticRow(name, value(r), true); };
    def.refresh = [value](CPropertyItem& row, const R& r) {
        row.SetValueText(value(r));
        row.SetEnabled(true);
    };
    // No enabled mark is added, since this kind of row is enabled both when made and when
    // refreshed, and its text is the one thing that can change.
    def.shown = value;
    return def;
}

// The heading of a group on the All page; `id` where a kind numbers it otherwise.
CPropertyRowDef Heading(const char* name, Pred present = {}, int id = 0)
{
    CPropertyRowDef def;
    // A given id replaces the one from the specs, with 0 meaning none given. It has to go into the
    // definition here and into the made row below, so that both carry the same number:
    // Heading("Look", {}, 8) ends up as 8 in both places.
    def.id = id ? id : FindRowSpec(name).id;
    def.pages = A;
    // Headings go on the All page alone, where the groups follow one another. Refresh and shown
    // are left unset because a heading carries no value.
    def.heading = true;
    def.present = std::move(present);
    def.make = [name, id](const R&) -> CPropertyItem* {
        CGroupPropertyItem* row = MakeGroupRow(name);
        if (id)
            row->m_nId = id;
        return row;
    };
    return def;
}

// The row as a kind words it otherwise.
CPropertyRowDef Worded(CPropertyRowDef def, const char* label, const char* help)
{
    // Wraps the maker the definition already has. The capture copies the old make before the
    // assignment replaces it, so wrappers can be stacked and the last one applied has the final
    // word. Refresh and shown stay as they were, and the label and help must be literals because
    // their pointers are kept.
    def.make = [make = def.make, label, help](const R& r) {
        CPropertyItem* row = make(r);
        row->m_strLabel = label;
        row->m_strHelp = help;
        return row;
    };
    return def;
}

// Joins two conditions, testing `b` only when `a` holds. Both have to be callable: an empty Pred
// passed here would throw when the row is read.
Pred And(Pred a, Pred b)
{
    return [a, b](const R& r) { return a(r) && b(r); };
}

// The rows most kinds share.
CPropertyRowDef Position() { return Text<CPositionPropertyItem>(L, Field(&CSelectionProperties::m_sPosition)); }
// Greyed by the lock alone. A kind passes a condition only to drop the row from some styles, as
// groups do in the HTML5 styles.
CPropertyRowDef MotionScript(Pred present = {})
{
    return Text<CMotionScriptPropertyItem>(E, Field(&CSelectionProperties::m_sMotionScript), Clear, present);
}
CPropertyRowDef FadeSize(Pred present = {})
{
    return Text<CTransitionsPropertyItem>(E, Field(&CSelectionProperties::m_sTransitions), Clear, present);
}
CPropertyRowDef SpinRotate(Pred present = {})
{
    return Text<CSpinRotatePropertyItem>(E, Field(&CSelectionProperties::m_sSpinRotate), Clear, present);
}
// Uses FlashEffectAllowed, so even where the row is present it is greyed in an HTML5 style as well
// as under a lock. The animated GIFs, models and videos rely on this, as they list filter rows
// without a presence condition.
CPropertyRowDef Filters8(Pred present = {})
{
    return Text<CFiltersPropertyItem>(E, Field(&CSelectionProperties::m_sFilters8), FlashEffectAllowed, present);
}
// The fields behind the two filter rows are also read by the HTML5 animation rows, so a change to
// what m_sFilters8 or m_sFilters10 holds affects both sets of rows.
CPropertyRowDef Filters10(Pred present = {})
{
    return Text<CFiltersV10PropertyItem>(E, Field(&CSelectionProperties::m_sFilters10), FlashEffectAllowed, present);
}
CPropertyRowDef BlendMode(Pred present = {})
{
    return Text<CBlendModePropertyItem>(E, Field(&CSelectionProperties::m_sBlendMode), FlashEffectAllowed, present);
}
// In the HTML5 styles the first filters text holds the CSS3 animations and
// the second the letter animations.
CPropertyRowDef Css3(Pred present)
{
    return Text<CCSSEffectPropertyItem>(E, Field(&CSelectionProperties::m_sFilters8), Clear, present);
}
CPropertyRowDef Effect3d(Pred present)
{
    return Text<C3dEffectPropertyItem>(E, Field(&CSelectionProperties::m_s3dEffects), Clear, present);
}
// Takes its presence condition from the kind, because the styles that offer easing differ: most
// kinds pass Full, texts and shapes pass EaseStyle, and buttons build their own row.
CPropertyRowDef Ease(Pred present)
{
    return Text<CEaseInOutPropertyItem>(B, Field(&CSelectionProperties::m_sEasing), Clear, present);
}
CPropertyRowDef MotionPath(Pred present)
{
    return Text<CMotionPathPropertyItem>(B, Field(&CSelectionProperties::m_sMotionPath), Clear, present);
}
// The lock is the default enabled test. Texts pass And(Clear, Editing) so that the row is also
// greyed while bones are edited.
CPropertyRowDef MorphingHints(Pred present, Pred enabled = Clear)
{
    return Text<CMorphingHintsPropertyItem>(B, Field(&CSelectionProperties::m_sSymbolPuNu), enabled, present);
}
// Has no default for `enabled` on purpose of the caller: the kinds differ in whether buttons,
// bones editing or the page being built also count, so each states its own rule.
CPropertyRowDef IsAMask(Pred present, Pred enabled)
{
    return Choose<CIsAMaskPropertyItem>(B, Choice(&CSelectionProperties::m_nMask), enabled, present);
}
// The callers enable this through a test that includes Masked, so the depth can be edited once the
// selection is a mask.
CPropertyRowDef MaskingDepth(Pred present, Pred enabled)
{
    return Text<CClippingDepthPropertyItem>(B, Field(&CSelectionProperties::m_sMaskDepth), enabled, present);
}
// Reads the caching state from the selection values themselves and not from the summary, so Choice
// cannot serve here. The same -1 for an empty selection is kept by hand.
CPropertyRowDef BitmapCaching(Pred present, Pred enabled)
{
    return Choose<CBitmapCachingPropertyItem>(
        B, [](const R& r) { return r.values.any ? r.values.cacheAsBitmap : -1; }, enabled, present);
}
CPropertyRowDef LibrarySymbol(Pred present)
{
    return Static("LibrarySymbol", B, Field(&CSelectionProperties::m_sLibraryClip), present);
}
CPropertyRowDef ImportedObject() { return Static("ImportedObject", B, Field(&CSelectionProperties::m_sSource)); }
// Holds for exactly 1. A value of 0 or -1 does not count as a mask, so the depth row stays greyed
// for them.
bool Masked(const R& r) { return r.s().m_nMask == 1; }
// The looser of the two tests: anything but 1 passes, so a -1 counts as not a button and leaves
// the rows that depend on it enabled.
bool NotButton(const R& r) { return r.s().m_nButton != 1; }

// ---- the empty selection and placed media

CPropertyRowTable SwfRows()
{
    // The order in the list is the order of the rows. Most entries here are the shared ones; the
    // embedding choice and the passed parameters are what this kind adds. Easing and motion path
    // are left out of styles that are not full.
    return {Heading("Look"), Position(), Heading("Effects"), MotionScript(), FadeSize(), SpinRotate(),
            Heading("Behavior"), ImportedObject(),
            Choose<CEmbedSwfPropertyItem>(B, Choice(&CSelectionProperties::m_nSwfEm)), Ease(Full),
            MotionPath(Full),
            Text<CParametersPassedPropertyItem>(B, Field(&CSelectionProperties::m_sClipParameters))};
}

CPropertyRowTable GifRows()
{
    // The SWF rows without the embedding choice and the passed parameters, and with the newer
    // filters row added.
    return {Heading("Look"), Position(), Heading("Effects"), MotionScript(), FadeSize(), SpinRotate(), Filters10(),
            Heading("Behavior"), ImportedObject(), Ease(Full), MotionPath(Full)};
}

// The model's file type: "ase", "obj", "md2" or another extension.
std::string ModelType(const R& r)
{
    // Cuts the text after the last dot and lowers its case, so "robot.v2.OBJ" gives "obj". No dot,
    // or a dot at the very end, gives an empty type. A dot in a folder name of a path without
    // extension yields a longer text such as "b/model", which matches none of the known types.
    const std::string path = ShownText(r.s().m_sSource);
    const std::size_t dot = path.find_last_of('.');
    std::string type = dot == std::string::npos ? "" : path.substr(dot + 1);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for letters outside ASCII.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}
bool Md2(const R& r) { return ModelType(r) == "md2"; }
// Used as an enabled test, so a model of another type still shows its scaling row, only greyed.
bool Scalable(const R& r)
{
    const std::string type = ModelType(r);
    return type == "ase" || type == "obj" || type == "md2";
}

CPropertyRowTable Imported3DRows()
{
    using S = CSelectionProperties;
    // The loops row is needed at a different place on each page, which one definition with both
    // page bits cannot give. It is therefore entered twice with masks that do not overlap: on the
    // All page it comes before the animation row, on the Behavior page after it.
    const int allOnly = A, behaviorOnly = kPageBehaviorBit;
    // Md2 is passed as the enabled test and not as the presence test, so the loops row stays in
    // view for other model types and is greyed.
    CPropertyRowDef loops = Text<CLoopsPropertyItem>(allOnly, Field(&S::m_sCameraLp), Md2);
    // A full copy that differs in its page mask alone. The id is the same in both, which is
    // harmless to a lookup by id because no page receives both.
    CPropertyRowDef loopsPage = loops;
    loopsPage.pages = behaviorOnly;
    return {Heading("Look"), Position(), Text<CRotationXPropertyItem>(L, Field(&S::m_sRotationX)),
            Text<CRotationYPropertyItem>(L, Field(&S::m_sRotationY)),
            Text<CCameraXPropertyItem>(L, Field(&S::m_sCameraX)), Text<CCameraYPropertyItem>(L, Field(&S::m_sCameraY)),
            Text<CCameraZPropertyItem>(L, Field(&S::m_sCameraZ)),
            Text<CScalingPropertyItem>(L, Field(&S::m_sScale3D), Scalable), Heading("Effects"), MotionScript(),
            FadeSize(), SpinRotate(), Filters10(), Heading("Behavior"), ImportedObject(),
            Static("TextureFile", B, Field(&S::m_sImported3DString1)),
            Static("TextureClass", B, Field(&S::m_sImported3DString2)),
            // The Behavior page names the sequence before the loops.
            loops, Text<CAnimationPropertyItem>(B, Field(&S::m_sImported3DString3), Md2), loopsPage, Ease(Full),
            MotionPath(Full)};
}

// Videos take both filter rows and the blend mode without a style condition; FlashEffectAllowed
// greys them in the HTML5 styles.
CPropertyRowTable VideoRows()
{
    return {Heading("Look"), Position(), Heading("Effects"), MotionScript(), FadeSize(), SpinRotate(), Filters8(),
            Filters10(), BlendMode(), Heading("Behavior"), ImportedObject(), Ease(Full), MotionPath(Full)};
}

// ---- texts

CPropertyRowDef TextColor()
{
    // Reuses the fill colour's row class and field, reworded for text. Dynamic text fields use it
    // as well, so a new wording here shows in both windows. The two leading spaces of the label
    // match the other reworded labels.
    return Worded(Text<CBodyColorPropertyItem>(L, Field(&CSelectionProperties::m_sFill)), "  Color",
                  "Color of the text.");
}

// The text's button choice reads "no" inside a button's own timeline.
int TextButtonChoice(const R& r)
{
    // Comes out as 1 when the button flag is neither 0 nor -1 and the selection is not locked. A
    // flag of 1 gives 1, the same flag under a lock gives 0, and a flag of -1 gives 0 as well.
    // Just an empty selection gives -1.
    if (!r.values.any)
        return -1;
    return r.s().m_nButton != 0 && r.s().m_nButton != -1 && !r.locked() ? 1 : 0;
}

// The Is a button row of a text or a group; on the All page its help
// speaks of the text.
CPropertyRowDef TextButtonRow(int pages)
{
    // The tables call this once with A and once with the Behavior bit alone, because the two pages
    // word the row differently and a single definition has one wording.
    CPropertyRowDef def = Choose<CIsAButtonPropertyItem>(pages, TextButtonChoice, And(Clear, Editing));
    // The Behavior page keeps the label and help that the row class brings. The test is for A
    // exactly, so a mask with both page bits would also come out unworded.
    if (pages != A)
        return def;
    return Worded(std::move(def), "  Is a button",
                  "Indicates if the text is a button. A button can have actions like an URL Link, Stop Movie, etc. "
                  "and sounds and can change appearance (button states) in reaction to mouse events like mouse over "
                  "and mouse down.");
}

// Rows for a text object. Several fields mean something else here than in other kinds: the second
// filters text feeds the letter animation row, and the font row reads m_sText. Rows that a style
// does not offer are absent, while those barred by a lock, bones editing or a missing mask are
// present but greyed.
CPropertyRowTable TextRows()
{
    using S = CSelectionProperties;
    // The paragraph rows take the selection's flag, which a cleared
    // selection does not set.
    const Pred paragraph = [](const R& r) { return r.values.any; };
    // The heading takes the id 8 in place of the one in the specs, as in the text field window.
    // The alignment row brings its own list ending in an empty entry, so an alignment of 4 shows
    // blank. Line spacing is dropped in the HTML5 styles.
    return {Heading("Look", {}, 8), Position(), Text<CFontPropertyItem>(L, Field(&S::m_sText)),
            TextColor(),
            Choose<CTextAlignPropertyItem>(L, Choice(&S::m_nAlignment), paragraph, {},
                                           {"left", "center", "right", "full", ""}),
            Choose<CTextLeadingPropertyItem>(L, Choice(&S::m_nLineSpacing), paragraph,
                                             [](const R& r) { return !Html5(r); }),
            Heading("Effects"), MotionScript(), Css3(Html5),
            Text<CTextillateEffectPropertyItem>(E, Field(&S::m_sFilters10), Clear, Html5),
            Effect3d(FullOrHtml5), FadeSize(NotJQuery), SpinRotate(NotJQuery),
            Text<CDropShadowPropertyItem>(E, Field(&S::m_sDropShadow), And(DropShadowAllowed, Clear)),
            Heading("Behavior"),
            TextButtonRow(A), TextButtonRow(kPageBehaviorBit),
            IsAMask(Full, [](const R& r) { return NotButton(r) && MaskAllowed(r) && Editing(r); }),
            MaskingDepth(Full, [](const R& r) { return Masked(r) && MaskAllowed(r) && Editing(r); }),
            Ease(EaseStyle), MotionPath(Full), MorphingHints(Full, And(Clear, Editing))};
}

// ---- groups

CPropertyRowTable GroupRows()
{
    // Groups have no Look heading and no position row. The motion script is absent in the HTML5
    // styles. The bones choice exists in the bones style alone and is open while the group is
    // neither a button nor locked nor in bones editing.
    return {Heading("Effects"), MotionScript([](const R& r) { return !Html5(r); }), FadeSize(), SpinRotate(),
            Heading("Behavior"),
            TextButtonRow(A), TextButtonRow(kPageBehaviorBit),
            Ease(Full), MotionPath(Full),
            Choose<CHasBonesPropertyItem>(B, Choice(&CSelectionProperties::m_nSkeleton),
                                          [](const R& r) { return NotButton(r) && Clear(r) && Editing(r); },
                                          BonesStyle)};
}

// ---- movie clips and buttons

CPropertyRowTable SpriteRows()
{
    using S = CSelectionProperties;
    // The mask rules here leave out the button and bones editing tests that texts use. The depth
    // adds Masked, so it follows the mask row beside it.
    const Pred maskEnabled = MaskAllowed;
    const Pred depthEnabled = [](const R& r) { return Masked(r) && MaskAllowed(r); };
    // In a style that is not full just the Look heading and the position remain, since each later
    // entry carries the Full condition. The actions row is greyed for AS3, while the parameters
    // and documentation rows stay enabled under a lock.
    return {Heading("Look"), Position(), Heading("Effects", Full), MotionScript(Full), FadeSize(Full),
            SpinRotate(Full), Filters8(Full), Filters10(Full), BlendMode(Full), Heading("Behavior", Full),
            LibrarySymbol(Full),
            Text<CSpriteActionsPropertyItem>(
                B, [](const R& r) { return r.values.actions; }, [](const R& r) { return !r.context.as3; }, Full),
            Text<CParametersPropertyItem>(B, Field(&S::m_sClipParameters), kYes, Full),
            Text<CDocumentationPropertyItem>(B, Field(&S::m_sScript), kYes, Full), IsAMask(Full, maskEnabled),
            MaskingDepth(Full, depthEnabled), Ease(Full), MotionPath(Full), MorphingHints(Full),
            BitmapCaching(Full, Clear)};
}

// Fade, spin, filters, blend mode and easing are spelled out instead of taken from the shared
// functions, because those grey out under a lock and a button's rows are to stay enabled. Swapping
// in FadeSize() or Ease() here would change that. The two mask rows still follow the lock.
CPropertyRowTable ButtonRows()
{
    using S = CSelectionProperties;
    return {Heading("Look"), Position(), Heading("Effects"), Text<CTransitionsPropertyItem>(E, Field(&S::m_sTransitions)),
            Text<CSpinRotatePropertyItem>(E, Field(&S::m_sSpinRotate)),
            Text<CFiltersPropertyItem>(E, Field(&S::m_sFilters8), kYes, Full),
            Text<CFiltersV10PropertyItem>(E, Field(&S::m_sFilters10), kYes, Full),
            Text<CBlendModePropertyItem>(E, Field(&S::m_sBlendMode), kYes, Full), Heading("Behavior"),
            LibrarySymbol(Full), Text<CActionsPropertyItem>(B, [](const R& r) { return r.values.actions; }),
            Text<CBtnSoundPropertyItem>(B, Field(&S::m_sSounds)),
            Choose<CHitAreaPropertyItem>(B, Choice(&S::m_nHitArea)), IsAMask(Full, MaskAllowed),
            MaskingDepth(Full, [](const R& r) { return Masked(r) && MaskAllowed(r); }),
            Text<CEaseInOutPropertyItem>(B, Field(&S::m_sEasing), kYes, FullOrHtml5), MotionPath(Full),
            BitmapCaching(Full, kYes)};
}

// ---- text fields

CPropertyRowTable TextFieldRows()
{
    using S = CSelectionProperties;
    // Multi and single test for 1 and for 0, so any other value, such as -1, greys both the rows
    // for many lines and the password row. The rows are not removed, which lets a refresh open
    // them as soon as the multiline choice changes.
    const Pred multi = [](const R& r) { return r.s().m_nMultilineField == 1; };
    const Pred single = [](const R& r) { return r.s().m_nMultilineField == 0; };
    // The skin and specs rows hang on the scroll bar choice, which itself hangs on the multiline
    // choice. Turning multiline off greys the scroll bar row, but the skin row goes by the scroll
    // bar's own value.
    const Pred scrolls = [](const R& r) { return r.s().m_nScrollBar == 1; };
    // An alignment past the last choice shows the empty entry.
    const ChoiceOf alignment = [](const R& r) { return r.values.any ? std::min(r.s().m_nAlignment, 3) : -1; };
    // Most rows need a full style. Without one, position, font, colour, read-only and word wrap
    // remain, and the HTML5 styles add the Effects heading with the CSS3 row. The variable name is
    // greyed for AS3.
    return {Heading("Look", {}, 8), Position(), Text<CDynamicTypePropertyItem>(L, Field(&S::m_sText)),
            Text<CEmbedFlagsPropertyItem>(L, Field(&S::m_sTextFieldEf), kYes, Full),
            TextColor(),
            Choose<CHasFieldBorderPropertyItem>(L, Choice(&S::m_nBorder), kYes, Full),
            Choose<CIsReadOnlyPropertyItem>(L, Choice(&S::m_nReadOnly)),
            Choose<CIsTextSelectablePropertyItem>(L, Choice(&S::m_nSelectable), kYes, Full),
            Choose<CTextAlignPropertyItem>(L, alignment, kYes, Full),
            Choose<CIsMultilinePropertyItem>(L, Choice(&S::m_nMultilineField), kYes, Full),
            Text<CTextFieldLeadingPropertyItem>(L, Field(&S::m_sTextFieldLe), multi, Full),
            Choose<CHasWordWrapPropertyItem>(L, Choice(&S::m_nWordWrap), multi),
            Choose<CHasScrollBarPropertyItem>(L, Choice(&S::m_nScrollBar), multi, Full),
            Text<CScrollBarSkinPropertyItem>(L, Field(&S::m_sSkin), scrolls, Full),
            Text<CScrollBarSpecsPropertyItem>(L, Field(&S::m_sFieldSpecs), scrolls, Full),
            Choose<CHasHtmlPropertyItem>(L, Choice(&S::m_nHtml), multi, Full),
            Choose<CIsPasswordPropertyItem>(L, Choice(&S::m_nPassword), single, Full),
            Heading("Effects", FullOrHtml5), Css3(Html5), Filters8(Full), Heading("Behavior", Full),
            Text<CVarNamePropertyItem>(B, Field(&S::m_sVariableName), [](const R& r) { return !r.context.as3; },
                                       Full),
            Ease(Full), MotionPath(Full)};
}

// ---- drawn shapes

// The outline shows: a width other than "0" (and, when building, other
// than the entry of differing widths).
bool LineShown(const R& r)
{
    // Worked through: a width of 3 shows the outline in both cases, and 0 or -1 hides it in both.
    // The cases part at 11, which counts as no outline while the window is being built and as an
    // outline on a later refresh.
    const int width = r.s().m_nThickness;
    return r.building ? width != 0 && width != 11 && width != -1 : width > 0;
}

CPropertyRowTable NonTextRows()
{
    using S = CSelectionProperties;
    // Symbol and bones exclude each other. The morphing and bones rows are greyed once the shape
    // is a symbol, and the button and symbol rows once it has bones. Testing for "not 1" leaves
    // the rows open when the value is -1.
    const Pred notSymbol = [](const R& r) { return r.s().m_nSymbol != 1; };
    const Pred noBones = [](const R& r) { return r.s().m_nSkeleton != 1; };
    // Fill colour, line colour and the closed choice follow the rows above them: no fill greys the
    // colour, no outline greys the line rows. The mask rows are let through a lock while page 3,
    // the Behavior page, is being built; the next refresh applies the lock to them as usual.
    return {Heading("Look"), Position(), Choose<CIsFilledPropertyItem>(L, Choice(&S::m_nFilled)),
            Text<CBodyColorPropertyItem>(L, Field(&S::m_sFill), [](const R& r) { return r.s().m_nFilled == 1; }),
            Choose<CLineThicknessPropertyItem>(L, Choice(&S::m_nThickness)),
            Text<CLineColorPropertyItem>(L, Field(&S::m_sBorderColor), LineShown),
            Text<CBorderStylePropertyItem>(L, Field(&S::m_sOutline),
                                           [](const R& r) {
                                               // The border style suits an open, unfilled line that
                                               // is neither a symbol nor has the m_nNmFlag choice
                                               // set. These compare with 0, so a value of -1 greys
                                               // the row.
                                               return LineShown(r) && r.s().m_nFilled == 0 && r.s().m_nClosed == 0 &&
                                                      r.s().m_nSymbol == 0 && r.s().m_nNmFlag == 0;
                                           },
                                           BonesStyle),
            Choose<CIsClosedPropertyItem>(L, Choice(&S::m_nClosed), LineShown), Heading("Effects"),
            MotionScript(), Css3(Html5), Effect3d([](const R& r) { return !Html5(r) && Full(r); }),
            FadeSize(NotJQuery), SpinRotate(NotJQuery),
            Text<CDropShadowPropertyItem>(E, Field(&S::m_sDropShadow), And(DropShadowAllowed, Clear)),
            Heading("Behavior"),
            Choose<CIsAButtonPropertyItem>(B, Choice(&S::m_nButton),
                                           [noBones](const R& r) { return noBones(r) && Clear(r); }),
            Choose<CIsASymbolPropertyItem>(B, Choice(&S::m_nSymbol), And(noBones, NotButton), FullOrHtml5),
            IsAMask(FullOrHtml5,
                    [](const R& r) { return NotButton(r) && (MaskAllowed(r) || (r.building && r.page == 3)); }),
            MaskingDepth(FullOrHtml5,
                         [](const R& r) { return Masked(r) && (MaskAllowed(r) || (r.building && r.page == 3)); }),
            Ease(EaseStyle), MotionPath(EaseStyle), MorphingHints(Full),
            Choose<CMorphingPropertyItem>(B, Choice(&S::m_nNmFlag), And(notSymbol, Clear), BonesStyle),
            Choose<CHasBonesPropertyItem>(B, Choice(&S::m_nSkeleton), And(notSymbol, Clear), BonesStyle)};
}

// ---- components

// The record's version index: 0 is always the newest version, the kind's
// older ones follow; past them, the objects' versions differ.
int Version(const R& r) { return r.values.any ? r.s().m_nComponentVersion : -1; }
// Fixes one version number into a test. No selection reads as -1, so it matches none of the
// versions 0, 1 and 2 that the tables ask for.
Pred VersionIs(int version)
{
    return [version](const R& r) { return Version(r) == version; };
}
// Also true for an empty selection, as -1 differs from 0.
bool NotNewest(const R& r) { return Version(r) != 0; }
// With three versions, 0, 1 and an empty selection pass, and 2 fails. So does 3, which marks
// differing versions.
bool NotOldest(const R& r) { return Version(r) <= 1; }
// Unlike NotOldest, this leaves out the empty selection, because -1 is neither 0 nor 1. The two
// agree on 0, 1, 2 and 3.
bool Newer(const R& r) { return Version(r) == 0 || Version(r) == 1; }

// Worded without the label: it replaces the help text and keeps the name that the row class gives
// itself.
CPropertyRowDef Helped(CPropertyRowDef def, const char* help)
{
    def.make = [make = def.make, help](const R& r) {
        CPropertyItem* row = make(r);
        row->m_strHelp = help;
        return row;
    };
    return def;
}

// The version row of a kind with `versions` versions; differing versions
// (3) show the empty last choice. The record counts in the versions of the
// kinds with three: a component older than the kind's oldest version is
// shown as that one.
template <class Row>
CPropertyRowDef VersionRow(int versions)
{
    // Maps the record's number to an entry of this kind's list. With two versions 0 stays 0, both
    // 1 and 2 become 1, and 3 becomes 2, the blank entry. With one version 0, 1 and 2 all become 0
    // and 3 becomes 1. So `versions` must equal the number of named entries in Row.
    const ChoiceOf choice = [versions](const R& r) {
        const int version = Version(r);
        return version < 0 ? -1 : version >= 3 ? versions : std::min(version, versions - 1);
    };
    return Helped(Choose<Row>(L, choice), "At this time there are 2 versions; the latest requires Flash 8 export");
}

// A colour row of the Look page. It is enabled unless a test is given; the text passed to the row
// is the colour field as ShownText gives it.
template <class Row>
CPropertyRowDef Colour(std::string CSelectionProperties::*field, const char* help, Pred enabled = kYes)
{
    return Helped(Text<Row>(L, Field(field), std::move(enabled)), help);
}

// The two overloads are told apart by the type of the member: an int member makes a list row, a
// text member an editor row. Row has to be of the matching sort, as the constructor is called with
// an index or a text.
template <class Row>
CPropertyRowDef Look(int CSelectionProperties::*field, const char* help, Pred enabled)
{
    return Helped(Choose<Row>(L, Choice(field), std::move(enabled)), help);
}

template <class Row>
CPropertyRowDef Look(std::string CSelectionProperties::*field, const char* help, Pred enabled)
{
    return Helped(Text<Row>(L, Field(field), std::move(enabled)), help);
}

using S = CSelectionProperties;
constexpr const char* kStyleHelp = "Indicates color rendering style";

// In every style: the SWF movie, which the HTML5 styles also publish, draws
// the component with it.
CPropertyRowDef Skin()
{
    // Greyed for older versions, which also covers differing versions and an empty selection,
    // since those read as 3 and -1.
    return Look<CMediaPlayerSkinPropertyItem>(&S::m_sSkin, "Skin for the component", VersionIs(0));
}
CPropertyRowDef Bevel(Pred enabled)
{
    return Look<CBevelSettingsPropertyItem>(
        &S::m_sComponentSpecs,
        "Configures the look of the bevel for Flash 8/9 components. Most skins don't use these settings but some of "
        "them, for example the classic skin, do.",
        std::move(enabled));
}
// Picks the row class from the member pointer, so callers can loop over the style fields. Any
// field other than the gradient and liquid ones falls through to the shaded row, so a fourth style
// needs its own branch. One branch runs, hence `enabled` can be moved in each.
CPropertyRowDef Styles(int CSelectionProperties::*field, Pred enabled)
{
    return field == &S::m_nStyleGradient ? Look<CGradientVStyleItem>(field, kStyleHelp, std::move(enabled))
           : field == &S::m_nStyleLiquid ? Look<CLiquidVStyleItem>(field, kStyleHelp, std::move(enabled))
                                         : Look<CShadedVStyleItem>(field, kStyleHelp, std::move(enabled));
}
// The items come ready as one text in the selection values and not from a summary field, so Field
// is not used.
CPropertyRowDef Items()
{
    return Helped(Text<CListItemsPropertyItem>(L, [](const R& r) { return r.values.items; }),
                  "Items that populate the list box. The values for each item can be accessed using GetValue() in "
                  "action script.");
}
CPropertyRowDef Font()
{
    return Look<CListBoxTextPropertyItem>(&S::m_sComponentFont, "Font and font size for list box items", kYes);
}
// Greyed for the newest version, where the help sends the user to a frame action instead. The text
// is the selection's action script. Callers add this row after AddComponentEnd so that it falls
// under the Behavior heading.
CPropertyRowDef OnChange(const char* help)
{
    return Helped(Text<COnChangePropertyItem>(B, [](const R& r) { return r.values.actions; }, NotNewest), help);
}
constexpr const char* kListChangeHelp =
    "Action script code which defines actions to take when the selection in the list box changes. For AS3, add "
    "code as a frame action.";

// The effects and behavior rows every component kind ends with: the
// filters, ease and motion path only in the advanced and bones styles;
// the Behavior heading in every style when the kind has a script row.
void AddComponentEnd(CPropertyRowTable& rows, bool scriptRow)
{
    // The rows are appended in a fixed order, ending with the motion path, so a caller's script
    // row must be pushed afterwards. Pass true only when such a row follows: outside the full
    // styles it would be the one entry under the Behavior heading.
    rows.push_back(Heading("Effects", Full));
    rows.push_back(Filters10(Full));
    rows.push_back(scriptRow ? Heading("Behavior") : Heading("Behavior", Full));
    rows.push_back(Ease(Full));
    rows.push_back(MotionPath(Full));
}

// Two versions. The gradient and shaded styles are greyed for the newest one, which takes its look
// from the skin row instead, and the skin is greyed for the older one. There is no liquid style
// row for this kind.
CPropertyRowTable CheckBoxRows()
{
    CPropertyRowTable rows{
        Heading("Look"), Position(),
        Look<CCheckBoxTextPropertyItem>(&S::m_sComponentFont, "Text, font, and font size for label", kYes),
        VersionRow<CComponentVersion69Item>(2), Skin(),
        Colour<CBackgroundVStyleItem>(&S::m_sBackgroundColor, "Color of background"),
        Colour<CBorderVStyleItem>(&S::m_sBorderKeyColor, "Color of border"),
        Colour<CCheckVStyleItem>(&S::m_sCheckColor, "Color of check in check box"),
        Colour<CTextColorVStyleItem>(&S::m_sTextColor, "Color of text"),
        Styles(&S::m_nStyleGradient, NotNewest), Styles(&S::m_nStyleShaded, NotNewest)};
    AddComponentEnd(rows, true);
    rows.push_back(OnChange("Action script code which defines actions to take when the check box is clicked. For "
                            "AS3, add code as a frame action."));
    return rows;
}

// The colours of the list and combo boxes, arrow to selected text.
void AddListColours(CPropertyRowTable& rows)
{
    // Appends to the caller's table, so its place in the window is wherever the caller has got to.
    // The list box and combo box both call it, and a reordering here moves the rows in both.
    rows.push_back(Colour<CArrowVStyleItem>(&S::m_sArrowColor, "Color of arrow"));
    rows.push_back(Colour<CBackgroundVStyleItem>(&S::m_sBackgroundColor, "Color of background"));
    rows.push_back(Colour<CFaceVStyleItem>(&S::m_sFaceColor, "Color of button or face"));
    rows.push_back(Colour<CScrollBarVStyleItem>(&S::m_sScrollBarColor, "Color of scroll bar"));
    rows.push_back(Colour<CScrollTrackVStyleItem>(&S::m_sScrollTrackColor, "Color of scroll track in a scroll bar"));
    rows.push_back(Colour<CSelectionVStyleItem>(
        &S::m_sSelectionColor, "Color of selection bar that forms the background of selected text"));
    rows.push_back(Colour<CTextColorVStyleItem>(&S::m_sTextColor, "Color of text"));
    rows.push_back(Colour<CTextSelectedVStyleItem>(&S::m_sTextSelectedColor, "Color of selected text"));
}

// The enabled test is left to the caller: the list box greys the row for its oldest version and
// the combo box keeps it open.
CPropertyRowDef TextBackground(Pred enabled)
{
    return Colour<CTextBackgroundColorItem>(&S::m_sTbgColor, "Color of surface underneath text items",
                                            std::move(enabled));
}
CPropertyRowDef HideScrollBar(Pred enabled)
{
    return Look<CAutoHideBar1Item>(&S::m_nAutoHide, "Don't display vertical scroll bar if possible",
                                   std::move(enabled));
}

// With three versions the rows split three ways: the skin goes with version 0, bevel with 0 and 1,
// border colour and the three styles with 2. Version decides the greying and not the presence, so
// a refresh after a change of version can open the right rows without building the window again.
CPropertyRowTable ListBoxRows()
{
    CPropertyRowTable rows{Heading("Look"), Position(), Items(), VersionRow<CComponentVersion689Item>(3), Skin(),
                           Bevel(Newer), HideScrollBar(NotOldest),
                           Look<CMultipleSelectionItem>(&S::m_nMultipleSelection, "Enable single or multiple selection",
                                                        NotOldest),
                           Font()};
    AddListColours(rows);
    rows.push_back(TextBackground(NotOldest));
    rows.push_back(Colour<CBorderVStyleItem>(&S::m_sBorderKeyColor, "Color of border", VersionIs(2)));
    // The array fixes the order gradient, liquid, shaded; Styles turns each pointer into its own
    // row class.
    for (int S::*style : {&S::m_nStyleGradient, &S::m_nStyleLiquid, &S::m_nStyleShaded})
        rows.push_back(Styles(style, VersionIs(2)));
    AddComponentEnd(rows, true);
    rows.push_back(OnChange(kListChangeHelp));
    return rows;
}

// Built from the list box's pieces, but with two versions. The hide scroll bar, text background
// and bevel rows need no version test here, and the bevel comes after the colours instead of
// before them.
CPropertyRowTable ComboBoxRows()
{
    CPropertyRowTable rows{Heading("Look"), Position(), Items(), VersionRow<CComponentVersion89Item>(2), Skin(),
                           HideScrollBar(kYes), Font()};
    AddListColours(rows);
    rows.push_back(TextBackground(kYes));
    rows.push_back(Bevel(kYes));
    AddComponentEnd(rows, true);
    rows.push_back(OnChange(kListChangeHelp));
    return rows;
}

// Multi-page content and hiding the scroll bars belong to version 1 alone, the border colour and
// the styles to version 2, and the skin to version 0. The content row reads m_sSource, the field
// that shows the file of an imported object in other kinds.
CPropertyRowTable ScrollPaneRows()
{
    CPropertyRowTable rows{
        Heading("Look"), Position(), VersionRow<CComponentVersion689Item>(3), Skin(),
        Look<CMultiPageContentItem>(
            &S::m_nScrollPaneMp,
            "With multipage content turned on, you can specify different content for each page and the user can "
            "press page numbers to navigate the pages. Only supported by Flash version 8 component.",
            VersionIs(1)),
        Look<CFileNamePropertyItem>(
            &S::m_sSource,
            "Set the content of the content pane component. Flash 8 version has a large selection of content types. "
            "This can be also done through action script as shown in the Components folder in the Example folder.",
            kYes),
        Look<CTextHtmlSettingsPropertyItem>(&S::m_sComponentFont, "  Text/html settings", NotOldest), Bevel(Newer),
        Colour<CArrowVStyleItem>(&S::m_sArrowColor, "Color of arrow"),
        Colour<CBackgroundVStyleItem>(&S::m_sBackgroundColor, "Color of background"),
        Colour<CFaceVStyleItem>(&S::m_sFaceColor, "Color of button or face"),
        Colour<CScrollBarVStyleItem>(&S::m_sScrollBarColor, "Color of scroll bar"),
        Colour<CScrollTrackVStyleItem>(&S::m_sScrollTrackColor, "Color of scroll track in a scroll bar"),
        Colour<CBorderVStyleItem>(&S::m_sBorderKeyColor, "Color of border", VersionIs(2)),
        Look<CAutoHideBarItem>(&S::m_nAutoHide, "Don't display any, one, or both of the scroll bars if possible",
                               VersionIs(1))};
    for (int S::*style : {&S::m_nStyleGradient, &S::m_nStyleLiquid, &S::m_nStyleShaded})
        rows.push_back(Styles(style, VersionIs(2)));
    // This kind has no script row, so the Behavior heading is confined to the full styles together
    // with the easing and motion path under it.
    AddComponentEnd(rows, false);
    return rows;
}

// Two versions, so the styles are greyed by NotNewest, where the kinds with three test for version
// 2. Arrow, border, face and bar colours stay open for both versions.
CPropertyRowTable ScrollBarRows()
{
    CPropertyRowTable rows{Heading("Look"), Position(), VersionRow<CComponentVersion89Item>(2), Skin(),
                           Colour<CArrowVStyleItem>(&S::m_sArrowColor, "Color of arrow"),
                           Colour<CBorderVStyleItem>(&S::m_sBorderKeyColor, "Color of border"),
                           Colour<CFaceVStyleItem>(&S::m_sFaceColor, "Color of button or face"),
                           Colour<CScrollBarVStyleItem>(&S::m_sScrollBarColor, "Color of scroll bar"),
                           Colour<CScrollTrackVStyleItem>(&S::m_sScrollTrackColor,
                                                          "Color of scroll track in a scroll bar")};
    for (int S::*style : {&S::m_nStyleGradient, &S::m_nStyleLiquid, &S::m_nStyleShaded})
        rows.push_back(Styles(style, NotNewest));
    AddComponentEnd(rows, false);
    return rows;
}

// Follows the list box's split by version: bevel for the two newer ones, border and styles for the
// oldest. The label row shares its class and field with the check box.
CPropertyRowTable PushButtonRows()
{
    CPropertyRowTable rows{Heading("Look"), Position(), VersionRow<CComponentVersion689Item>(3), Skin(),
                           Bevel(Newer),
                           Look<CCheckBoxTextPropertyItem>(&S::m_sComponentFont, "Text, font, and font size for label",
                                                           kYes),
                           Colour<CFaceVStyleItem>(&S::m_sFaceColor, "Color of button or face"),
                           Colour<CTextColorVStyleItem>(&S::m_sTextColor, "Color of text"),
                           Colour<CBorderVStyleItem>(&S::m_sBorderKeyColor, "Color of border", VersionIs(2))};
    for (int S::*style : {&S::m_nStyleGradient, &S::m_nStyleLiquid, &S::m_nStyleShaded})
        rows.push_back(Styles(style, VersionIs(2)));
    AddComponentEnd(rows, true);
    // OnChange is given an empty help because Worded, applied around it, replaces both label and
    // help when the row is made.
    rows.push_back(Worded(OnChange(""), "  On click",
                          "Action script code which defines actions to take when the push button is pressed. For "
                          "AS3, add code as a frame action."));
    return rows;
}

// Holds no styles and no border colour. The orientation reads m_nSliderVertical, and the minimum,
// maximum and start values travel together as one text in m_sSliderSpecs.
CPropertyRowTable SliderRows()
{
    CPropertyRowTable rows{
        Heading("Look"), Position(), VersionRow<CComponentVersion89Item>(2), Skin(),
        Look<CHorizontalPropertyItem>(&S::m_nSliderVertical, "Orientation of object -- horizontal or vertical", kYes),
        Bevel(kYes),
        Look<CSliderSettingsPropertyItem>(&S::m_sSliderSpecs, "Set the minimum, maximum, and start values", kYes),
        Colour<CArrowVStyleItem>(&S::m_sArrowColor, "Color of arrow"),
        Colour<CFaceVStyleItem>(&S::m_sFaceColor, "Color of button or face"),
        Colour<CScrollBarVStyleItem>(&S::m_sScrollBarColor, "Color of scroll bar"),
        Colour<CScrollTrackVStyleItem>(&S::m_sScrollTrackColor, "Color of scroll track in a scroll bar")};
    AddComponentEnd(rows, true);
    rows.push_back(Worded(OnChange(""), "  On move",
                          "Action script code which defines actions to take when the slider bar moves. For AS3, add "
                          "code as a frame action."));
    return rows;
}


// ---- the player, picker, editor and scripted components

bool NotHtml5(const R& r) { return !Html5(r); }

// A rule that differs between opening the window and a later refresh.
Pred BuiltOrRefreshed(Pred built, Pred refreshed)
{
    // Chooses by r.building on each call, so the state a row opens with may change at the first
    // refresh even if the selection has not. Both tests are held by copy.
    return [built, refreshed](const R& r) { return r.building ? built(r) : refreshed(r); };
}

// The row exists only where `present` holds.
CPropertyRowDef Only(CPropertyRowDef def, Pred present)
{
    // Replaces a presence condition the definition may already have; it does not join the two. To
    // narrow an existing condition, pass And of both.
    def.present = std::move(present);
    return def;
}

// A refresh sets the row's value and leaves its enabled state as built.
CPropertyRowDef KeepsEnabled(CPropertyRowDef def)
{
    // The wrapped refresh sets the enabled state itself, so the state is read before it runs and
    // put back after. Any change to def.refresh made after this wrapper would lose that, so it has
    // to be applied once the refresh is final.
    def.refresh = [refresh = def.refresh](CPropertyItem& row, const R& r) {
        const bool enabled = row.IsEnabled();
        refresh(row, r);
        row.SetEnabled(enabled);
    };
    return def;
}

// A row that explains itself one way on the All page and another on its own page.
CPropertyRowDef HelpedByPage(CPropertyRowDef def, const char* all, const char* own)
{
    // The page is known when the row is made, so two rows from one definition can differ in their
    // help. Page 0 is the All page, and every other page gets the second text.
    def.make = [make = def.make, all, own](const R& r) {
        CPropertyItem* row = make(r);
        row->m_strHelp = r.page == 0 ? all : own;
        return row;
    };
    return def;
}

// A choice past the row's last entry shows the empty last entry.
ChoiceOf Clamped(int CSelectionProperties::*field, int last)
{
    // With a last entry of 2, a value of 5 reads as 2 and a value of 1 stays 1. There is no lower
    // bound, so -1 passes through and still means no value. `last` has to match the row's own
    // list, where the blank entry stands last.
    return [field, last](const R& r) { return r.values.any ? std::min(r.s().*field, last) : -1; };
}

// A list row of the Look page with its value held to the list's length; the plain Look passes the
// value on as it is.
template <class Row>
CPropertyRowDef LookChoice(int CSelectionProperties::*field, int last, const char* help, Pred enabled = kYes)
{
    return Helped(Choose<Row>(L, Clamped(field, last), std::move(enabled)), help);
}

constexpr const char* kSkinHelp = "Skin for the component";
constexpr const char* kShuffleHelp = "Play in random order";
constexpr const char* kColorOptionsHelp =
    "Color options for the skin (click on Skin property to see if colors can be changed)";
constexpr const char* kShadowHelp =
    "Intensity of component's drop shadow. Most Flash 8/9 skins don't use this setting but some of them, for "
    "example the classic skin, do.";
constexpr const char* kDuotoneHelp =
    "The duotone property can be used to convert the colors of the component into duotone. The first color is the "
    "dark color; the second color is the light color.";
constexpr const char* kCss3Help = "Add effect using CSS3 animation which is incompatible with canvas effects";

CPropertyRowDef ColorOptions()
{
    return Look<CMediaPlayerColorsPropertyItem>(&S::m_sColorSpecs, kColorOptionsHelp, kYes);
}
CPropertyRowDef BorderShadow() { return LookChoice<CComponentShadowPropertyItem>(&S::m_nComponentDs, 4, kShadowHelp); }
// The two duotone fields are shared: the date chooser and rich text editor use them as dark and
// light colour, while the spectrum analyzer shows them as bar and peak colour.
CPropertyRowDef Duotone1() { return Colour<CDuotoneColor1Item>(&S::m_sCl1Color, kDuotoneHelp); }
CPropertyRowDef Duotone2() { return Colour<CDuotoneColor2Item>(&S::m_sCl2Color, kDuotoneHelp); }
// Css3 with a help text that warns of the clash with canvas effects; the media player and the div
// use it.
CPropertyRowDef Css3Animation(Pred present)
{
    return Helped(Css3(std::move(present)), kCss3Help);
}

// The slide show's sound timing: the Flash 8 show has three timings, the
// Flash 9 show two. The row's class follows the version the window is
// built with; a later change of version needs a new window.
CPropertyRowDef SoundTiming()
{
    constexpr const char* help =
        "Sound stops when the transition ends, before the next slide, or the slide waits until the sound is "
        "completed";
    // Gives the definition its id, page mask and shown text; make and refresh are then replaced,
    // since the row class is known only once a selection is at hand.
    CPropertyRowDef def = Helped(Choose<CSlideSoundMode9PropertyItem>(L, Clamped(&S::m_nSlideShowSs, 2)), help);
    def.make = [help](const R& r) -> CPropertyItem* {
        const bool flash8 = Version(r) == 1;
        // The blank entry stands at 3 in the Flash 8 list and at 2 in the Flash 9 list. A stored
        // value of 3 therefore becomes 3 in the first and 2 in the second, and each shows blank.
        const int value = r.values.any ? std::min(r.s().m_nSlideShowSs, flash8 ? 3 : 2) : -1;
        CPropertyItem* row = flash8 ? static_cast<CPropertyItem*>(new CSlideSoundModePropertyItem(value))
                                    : new CSlideSoundMode9PropertyItem(value);
        row->m_strHelp = help;
        return row;
    };
    def.refresh = [](CPropertyItem& row, const R& r) {
        // The limit is taken from the class of the row in hand and not from the current version.
        // If the version has changed since the window was built, the value is still held to the
        // list that this row really has. The enabled state is left alone.
        const int last = dynamic_cast<CSlideSoundModePropertyItem*>(&row) ? 3 : 2;
        row.SetCurSel(r.values.any ? std::min(r.s().m_nSlideShowSs, last) : -1);
    };
    return def;
}

CPropertyRowTable SlideShowRows()
{
    // The test for version 1, the older of this kind's two. It opens the navigation, border and
    // background rows, which are greyed for the newest version.
    const Pred flash8 = VersionIs(1);
    // The navigation's colours follow the version when the window opens,
    // and the navigation controls too from the first refresh on.
    const Pred navigationColour =
        BuiltOrRefreshed(flash8, [](const R& r) { return Version(r) == 1 && r.s().m_nSlideShowNa == 1; });
    // Shortens the colour entries below, which are all dropped in the HTML5 styles. It is used
    // while the table is being built and not kept afterwards.
    const auto colour = [&](CPropertyRowDef def) { return Only(std::move(def), NotHtml5); };
    // In an HTML5 style the window comes down to the position, the content and the skin, as the
    // other Look entries are wrapped in Only. The loop, shuffle and sound rows keep the enabled
    // state they were built with, so a later change of version does not grey or open them.
    CPropertyRowTable rows{
        Heading("Look"), Position(),
        HelpedByPage(Text<CSlideContentPropertyItem>(L, Field(&S::m_sSource)),
                     "Define the content of the slide show -- the image file, transition, cropping, etc  for each "
                     "slide",
                     "Set the content of the content pane component. Flash 8 version has a large selection of "
                     "content types. This can be also done through action script as shown in the Components folder "
                     "in the Example folder."),
        Only(VersionRow<CComponentVersion89Item>(2), NotHtml5),
        Look<CMediaPlayerSkinPropertyItem>(&S::m_sSkin, kSkinHelp,
                                           [](const R& r) { return Html5(r) || Version(r) == 0; }),
        Only(KeepsEnabled(LookChoice<CLoopPropertyItem>(&S::m_nLoopOrValue, 2,
                                                        "On completion, slide show loops back to the first slide")),
             NotHtml5),
        Only(KeepsEnabled(LookChoice<CShufflePropertyItem>(&S::m_nUf, 2, kShuffleHelp, VersionIs(0))), NotHtml5),
        Only(KeepsEnabled(SoundTiming()), NotHtml5),
        Only(LookChoice<CSlideNavigationPropertyItem>(
                 &S::m_nSlideShowNa, 2,
                 "Slide navigation controls include back/next buttons and slider. This option is disabled for Flash "
                 "9 component. Instead, select the skin with no navigation controls.",
                 flash8),
             NotHtml5),
        Only(LookChoice<CComponentBorderPropertyItem>(&S::m_nComponentBo, 2, "Border around the component", flash8),
             NotHtml5),
        colour(Colour<CBackgroundVStyleItem>(&S::m_sBackgroundColor, "Color of background", flash8)),
        colour(Colour<CArrowVStyleItem>(&S::m_sArrowColor, "Color of arrow", navigationColour)),
        colour(Colour<CFaceVStyleItem>(&S::m_sFaceColor, "Color of button or face", navigationColour)),
        colour(Colour<CScrollBarVStyleItem>(&S::m_sScrollBarColor, "Color of scroll bar", navigationColour)),
        colour(Colour<CScrollTrackVStyleItem>(&S::m_sScrollTrackColor, "Color of scroll track in a scroll bar",
                                              navigationColour)),
        Only(ColorOptions(), NotHtml5), Only(BorderShadow(), NotHtml5), Only(Bevel(kYes), NotHtml5),
        Only(Look<CSlideShowTextPropertyItem>(&S::m_sComponentFont, "Font and size for slide show captions", kYes),
             NotHtml5),
        colour(Colour<CTextColorVStyleItem>(&S::m_sTextColor, "Color of slide show captions")),
        Only(LookChoice<CTextAlignPropertyItem>(&S::m_nAlignment, 3, "Alignment of the text."), NotHtml5)};
    AddComponentEnd(rows, false);
    return rows;
}

CPropertyRowTable MediaPlayerRows()
{
    // One content row serves both uses: a playlist in the Flash styles and a list of video sources
    // in the HTML5 ones.
    CPropertyRowDef playlist = Helped(
        Text<CMediaPlayerContentPropertyItem>(L, Field(&S::m_sSource)),
        "Playlist of video and images for media player (or video sources for HTML5 video player)");
    // The label is chosen when the row is made, as the table is built once and cannot know the
    // style. Outside the HTML5 styles the class's own label is left in place.
    playlist.make = [make = playlist.make](const R& r) {
        CPropertyItem* row = make(r);
        if (Html5(r))
            row->m_strLabel = "  Video sources";
        return row;
    };
    // The HTML5 styles keep the position, the sources row and the CSS3 animation. Shuffle is open
    // for the newest version alone and the scale mode for any other, so a change of version swaps
    // them on refresh.
    CPropertyRowTable rows{
        Heading("Look"), Position(), Only(VersionRow<CComponentVersion89Item>(2), NotHtml5),
        Only(Look<CMediaPlayerSkinPropertyItem>(&S::m_sSkin, kSkinHelp, kYes), NotHtml5), playlist,
        Only(LookChoice<CRepeatPropertyItem>(&S::m_nLoopOrValue, 3, "Repeat media files -- all, selected one, or none"),
             NotHtml5),
        Only(LookChoice<CStartPausedPropertyItem>(&S::m_nMediaSb, 2, "Option to start the player paused"), NotHtml5),
        Only(LookChoice<CShufflePropertyItem>(&S::m_nUf, 2, kShuffleHelp, VersionIs(0)), NotHtml5),
        Only(Look<CStillsDurationPropertyItem>(&S::m_sMediaSd, "Time duration in seconds for displaying still images",
                                               kYes),
             NotHtml5),
        Only(Look<CFlvBufferTimePropertyItem>(
                 &S::m_sMediaFt, "The amount of the FLV/MP4 file, in seconds, downloaded before play back begins", kYes),
             NotHtml5),
        Only(Look<CAudioVolumePropertyItem>(&S::m_sMediaAv, "Starting audio volume of mp3 files, 0 - 100 in value",
                                            kYes),
             NotHtml5),
        Only(LookChoice<CScaleModePropertyItem>(
                 &S::m_nMediaSm, 4,
                 "Scaling/cropping options for sizing the visual media files (for Flash 8 component only)",
                 [](const R& r) { return Version(r) != 0; }),
             NotHtml5),
        Only(ColorOptions(), NotHtml5), Only(BorderShadow(), NotHtml5), Only(Bevel(kYes), NotHtml5),
        // The one kind with an effect row in the HTML5 styles.
        Heading("Effects", Html5), Css3Animation(Html5)};
    AddComponentEnd(rows, false);
    return rows;
}

// The colour picker and the knob; the date chooser has its duotone colours
// in place of the skin.
CPropertyRowTable SkinnedFlash9Rows()
{
    // A version list with one named entry: 0, 1 and 2 show that entry, and 3 the blank one. The
    // skin has no version test, unlike the Skin() row of the older kinds.
    CPropertyRowTable rows{Heading("Look"), Position(), VersionRow<CComponentVersion9Item>(1),
                           Look<CMediaPlayerSkinPropertyItem>(&S::m_sSkin, kSkinHelp, kYes)};
    AddComponentEnd(rows, false);
    return rows;
}

CPropertyRowTable DateChooserRows()
{
    CPropertyRowTable rows{Heading("Look"), Position(), VersionRow<CComponentVersion9Item>(1), Duotone1(),
                           Duotone2()};
    AddComponentEnd(rows, false);
    return rows;
}

// The date chooser's rows plus a text colour and one row for initial text, type face and style,
// which reads the shared component font field.
CPropertyRowTable RichTextRows()
{
    CPropertyRowTable rows{Heading("Look"),
                           Position(),
                           VersionRow<CComponentVersion9Item>(1),
                           Duotone1(),
                           Duotone2(),
                           Colour<CTextColorVStyleItem>(&S::m_sTextColor, "Color of text"),
                           Look<CRichTextTextPropertyItem>(&S::m_sComponentFont,
                                                           "Initial text, type face, and style.", kYes)};
    AddComponentEnd(rows, false);
    return rows;
}

// Glow and bars are lists whose blank entry is 2. The two colours come from the duotone fields, so
// this kind needs no fields of its own for them.
CPropertyRowTable SpectrumRows()
{
    CPropertyRowTable rows{Heading("Look"),
                           Position(),
                           VersionRow<CComponentVersion9Item>(1),
                           LookChoice<CAfterGlowPropertyItem>(&S::m_nSpectrumAgl, 2, "Afterglow effect."),
                           LookChoice<CSolidBarsPropertyItem>(&S::m_nSpectrumSba, 2,
                                                              "Bars can be solid or broken into blocks"),
                           Colour<CBarColorItem>(&S::m_sCl1Color, "Color of spectrum bars."),
                           Colour<CPeakColorItem>(&S::m_sCl2Color, "Color associated with peak volume.")};
    AddComponentEnd(rows, false);
    return rows;
}

// The menu, the tree and the window: items (menu and tree), version, skin,
// font, and the menu's item height.
CPropertyRowTable ScriptedRows(CPropertyRowDef items, bool itemHeight)
{
    // The position of the items row, before the version, is the reason this is a function and not
    // a shared tail. The menu height is last of the Look rows and reads m_sTextFieldLe, the field
    // that holds the line spacing of a dynamic text.
    CPropertyRowTable rows{Heading("Look"), Position()};
    // A default-made definition has no maker, and that is how a caller says there are no items.
    // Pushing it would put a row in the table that cannot be made.
    if (items.make)
        rows.push_back(std::move(items));
    rows.push_back(VersionRow<CComponentVersion9Item>(1));
    rows.push_back(Look<CMediaPlayerSkinPropertyItem>(&S::m_sSkin, kSkinHelp, kYes));
    rows.push_back(Font());
    if (itemHeight)
        rows.push_back(Look<CMenuHeightPropertyItem>(&S::m_sTextFieldLe, "Height of menu items in pixels", kYes));
    AddComponentEnd(rows, false);
    return rows;
}
CPropertyRowTable MenuRows()
{
    return ScriptedRows(Look<CMenuItemsPropertyItem>(&S::m_sClipParameters, "Add menu items to menu component", kYes),
                        true);
}
CPropertyRowTable TreeRows()
{
    return ScriptedRows(Look<CTreeItemsPropertyItem>(&S::m_sClipParameters, "Add tree items to tree component", kYes),
                        false);
}
// The window has neither items nor an item height, which leaves version, skin and font.
CPropertyRowTable WindowRows() { return ScriptedRows({}, false); }

// The div: its place, its html and a CSS3 animation, in every style.
CPropertyRowTable HtmlDivRows()
{
    // The html is read from m_sWidgetLabel. There is no Full condition and no Behavior part, so
    // the div shows the same rows in each style.
    const Pred always = kYes;
    return {Heading("Look"), Position(),
            Look<CHtmlDivPropertyItem>(&S::m_sWidgetLabel, "Html content of Div element", kYes), Heading("Effects"),
            Css3Animation(always)};
}


// ---- jQuery Mobile widgets

// What a widget kind's window holds besides its attributes.
enum : int { kJQuerySingle = 1, kJQueryGroup = 2, kJQueryButton = 4, kJQueryLabelled = 8, kJQueryBar = 16 };

// True when the widget sits inside any of the four kinds of container. JQueryRows uses it to drop
// the position row for such a widget.
bool Member(const R& r)
{
    const CJQueryWidgetValues& w = r.values.widget;
    return w.toolbarMember || w.containerMember || w.listViewMember || w.navbarMember;
}

// The jQuery editors have no default id of their own, so the id is looked up by name in the row
// specs. The maker passes r.notify to the row. Label, help and name are kept or used as bare
// pointers, which suits literals.
template <class Row>
CPropertyRowDef JQueryEditor(const char* name, int pages, const char* label, const char* help, TextOf value)
{
    CPropertyRowDef def;
    def.id = FindRowSpec(name).id;
    def.pages = pages;
    def.make = [label, help, value](const R& r) -> CPropertyItem* {
        return new Row(r.notify, label, value(r), help, true);
    };
    def.refresh = [value](CPropertyItem& row, const R& r) {
        row.SetValueText(value(r));
        row.SetEnabled(true);
    };
    def.shown = value;
    return def;
}

// One row per choice or Boolean attribute of the kind's set, each shown
// where the filter keeps it.
CPropertyRowDef WidgetAttribute(int index, const std::string& name)
{
    // Reads the chosen index of one attribute. The bound check covers a selection whose widget has
    // fewer choices than the table has rows; the row then gets -1 and does not read past the end.
    auto choice = [index](const R& r) {
        const std::vector<int>& choices = r.values.widget.choices;
        return r.values.any && index < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(index)] : -1;
    };
    CPropertyRowDef def;
    // The id is 200 plus the attribute's place in the set. CreateWidgetAttributeRow computes the
    // same sum for the row itself, so both must change together: the fourth attribute, index 3,
    // has id 203 in both.
    def.id = 200 + index;
    def.pages = L;
    // Checks the current widget, not the one the table was made from. The name test drops the row
    // if another attribute now stands at this index. The type test matters as well: for an
    // attribute that is neither a choice nor a Boolean, CreateWidgetAttributeRow returns null and
    // there would be no row to show.
    def.present = [index, name](const R& r) {
        const CJQueryParameter* parameter = r.values.widget.attributes.GetParameter(index);
        std::string shownName, value;
        return parameter && (parameter->IsChoice() || parameter->IsBoolean()) &&
               r.values.widget.attributes.GetNameValueAt(index, shownName, value) && shownName == name &&
               ShowsWidgetAttribute(name, r.values.widget);
    };
    def.make = [index, choice](const R& r) {
        // r.pending is handed to the row as its target, where the editors above take r.notify.
        return CreateWidgetAttributeRow(r.values.widget.attributes, index, choice(r), r.pending);
    };
    def.refresh = [choice](CPropertyItem& row, const R& r) {
        row.SetCurSel(choice(r));
        row.SetEnabled(true);
    };
    def.shown = [choice](const R& r) { return std::to_string(choice(r)); };
    return def;
}

// Builds the table for one widget: the shape bits settle the fixed rows and the attribute set
// gives the rest. Unlike the other tables it depends on the selection, so it has to be made again
// for each window.
CPropertyRowTable JQueryRows(int shape, const CJQueryWidgetParameters& attributes)
{
    CPropertyRowTable rows{Heading("Look")};
    // Toolbars and navbars get no position row at all. For the other kinds the row is in the table
    // and is hidden while the widget is a member of something else.
    if (!(shape & kJQueryBar)) {
        CPropertyRowDef position = Position();
        position.present = [](const R& r) { return !Member(r); };
        rows.push_back(std::move(position));
    }
    const TextOf text = [](const R& r) { return r.values.any ? r.values.widget.text : std::string(); };
    const TextOf second = [](const R& r) { return r.values.any ? r.values.widget.secondText : std::string(); };
    // The single bit decides between the two editors, and without it the content row is taken. The
    // first edits the widget's own text, the second its secondText.
    if (shape & kJQuerySingle)
        rows.push_back(JQueryEditor<CJQueryTextPropertyItem>(
            "CJQueryTextPropertyItem", L, (shape & kJQueryLabelled) ? "  Label" : "  Text",
            "Text for the Button, RadioBox, CheckBox, TextInput, or Text", text));
    else
        rows.push_back(JQueryEditor<CJQueryContentPropertyItem>(
            "CJQueryContentPropertyItem", L, "  Content", "JQuery Mobile Widgets (e.g, Button) in the ControlGroup, Toolbar, Navbar, or ListView.",
            second));
    std::string name, value;
    // GetNameValueAt ends the loop by returning false past the last attribute. A row is added for
    // each index, whatever the attribute's type; the presence test of WidgetAttribute sorts out
    // those that cannot be shown.
    for (int i = 0; attributes.GetNameValueAt(i, name, value); ++i)
        rows.push_back(WidgetAttribute(i, name));
    // The action is also read from secondText. That does not collide with the content row, because
    // the one kind with the button bit has the single bit too.
    if (shape & kJQueryButton) {
        rows.push_back(Heading("Behavior"));
        rows.push_back(JQueryEditor<CJQueryBtnActionPropertyItem>(
            "CJQueryBtnActionPropertyItem", B, "  Action", "JQuery Mobile button action -- go to page or go to url", second));
    }
    return rows;
}

}  // namespace kind_rows

// Decides from the widget's surroundings whether an attribute is offered. The first matching
// branch of the chain applies and the later tests then narrow the result. For a button in a
// container "data-inline" is refused in the chain, "data-mini" at the last line, and "data-theme"
// is shown.
bool ShowsWidgetAttribute(const std::string& name, const CJQueryWidgetValues& widget)
{
    // Compares by content, since `name` is a std::string, so the literals need not be the same
    // objects.
    auto among = [&name](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == n; });
    };
    // Comes first because a navbar inside a toolbar is a toolbar member too. Placed after the next
    // branch it would lose the icon position, inline and disabled attributes instead of its role.
    if (widget.navbarWidget && widget.toolbarMember) {
        if (name == "data-role")
            return false;
    } else if (widget.toolbarMember || widget.containerMember || widget.listViewMember) {
        if (among({"data-iconpos", "data-inline", "data-disabled"}))
            return false;
    } else if (widget.navbarMember) {
        if (among({"data-iconpos", "data-inline", "data-disabled", "data-corners", "data-theme", "data-mini",
                   "data-shadow", "toolbar-position"}))
            return false;
    }
    // Offers the toolbar position for a toolbar's sole button and nowhere else. It stands outside
    // the chain, so it also holds for widgets that are in no container at all.
    if (name == "toolbar-position" && !(widget.toolbarMember && widget.soleToolbarButton))
        return false;
    // A text inside a list view gives up its heading tag attribute. This returns at once, so the
    // data-mini test below is not reached for it.
    if (widget.listViewMember && widget.textWidget)
        return name != "htag";
    return !(widget.containerMember && name == "data-mini");
}

// Makes the list row for one attribute of a widget. The result is null if the index has no
// attribute, if it has no name, or if the attribute is neither a choice nor a Boolean.
// WidgetAttribute filters out those cases before it asks for a row; another caller has to check.
properties::CPropertyItem* CreateWidgetAttributeRow(const CJQueryWidgetParameters& attributes, int index, int choice,
                                                    properties::CJQueryPending* target)
{
    const CJQueryParameter* parameter = attributes.GetParameter(index);
    std::string name, value;
    if (!parameter || !attributes.GetNameValueAt(index, name, value))
        return nullptr;
    properties::CCboPropertyItem* row = nullptr;
    const std::string label = "  " + parameter->title;
    if (parameter->IsChoice()) {
        // The labels are added in the parameter's own order, so `choice` has to be an index into
        // parameter->labels.
        row = new properties::CJQueryEnumeratedPropertyItem(target, 200 + index, label, choice, parameter->help, true);
        for (const std::string& text : parameter->labels)
            row->AddChoice(text);
    } else if (parameter->IsBoolean()) {
        row = new properties::CJQueryBooleanPropertyItem(target, 200 + index, label, choice, parameter->help, true);
        // The order matters: "true" is index 0 and "false" is index 1, the reverse of the usual
        // number for a truth value. The choice passed in must follow it.
        row->AddChoice("true");
        row->AddChoice("false");
    } else {
        return nullptr;
    }
    // The attribute's name is kept on the row as its key, so the row can be tied to the attribute
    // by name as well as by its id.
    row->m_strKey = name;
    return row;
}

namespace {

using kind_rows::A;

// A named object that is a button is called by `word` in place of its kind's word.
std::string ButtonCaption(const CSelectionValues& values, const std::string& caption, const char* word)
{
    // An unnamed or mixed caption, "Object Properties", is returned as it is, and so is that of a
    // selection whose button flag is not exactly 1.
    if (!values.any || values.summary.m_nButton != 1 || caption == "Object Properties")
        return caption;
    // Replaces everything before the first space, so "Shape logo" with the word "Button" becomes
    // "Button logo". This relies on the kind's word being a single word followed by a space, which
    // fits the two callers, "Text" and "Shape".
    return word + caption.substr(caption.find(' '));
}

// `Help` is the kind's own context help topic; 0 keeps its base's.
#define PELLWICK_KIND_DIALOG_HELP(Class, Base, Sheet, Template, Word, Table, Help)                   \
    class Class : public Base {                                                                      \
    public:                                                                                          \
        explicit Class(const CPropertiesContext& context) : Base(Template, Word, context)            \
        {                                                                                            \
            if (Help)                                                                                \
                m_nHelpId = Help;                                                                    \
        }                                                                                            \
        const char* ClassName() const override { return #Class; }                                    \
        properties::CPropertiesPropSheet* GetPropertySheet() override { return &m_sheet; }           \
                                                                                                     \
    protected:                                                                                       \
        Class(int templateId, const char* word, const CPropertiesContext& context)                   \
            : Base(templateId, word, context) {}                                                     \
        const CPropertyRowTable& Rows() const override                                               \
        {                                                                                            \
            static const CPropertyRowTable rows = Table;                                             \
            return rows;                                                                             \
        }                                                                                            \
        properties::Sheet m_sheet;                                                                   \
                                                                                                     \
    public:

// Opens a dialog class without its own help topic. The class body is left open in its public part,
// so members can follow before PELLWICK_END_KIND_DIALOG. Its Rows() builds the table on first use
// and shares it among all windows of the class, so a table must put what depends on the selection
// into its conditions. The protected constructor lets a derived window pass another template and
// word, and sets no help topic.
#define PELLWICK_KIND_DIALOG(Class, Base, Sheet, Template, Word, Table) \
    PELLWICK_KIND_DIALOG_HELP(Class, Base, Sheet, Template, Word, Table, 0)

// Supplies the closing brace and semicolon that the opening macro leaves out. Each opening needs
// one, after any members and access labels of its own.
#define PELLWICK_END_KIND_DIALOG \
    }                            \
    ;

// Has no rows at all. It is also the window that ChoosePropertiesDlgClass falls back on for a name
// it does not know.
PELLWICK_KIND_DIALOG(CEmptyPropertiesDlg, CPropertiesDlg, CPropSheetEmpty, 328, "", CPropertyRowTable{})
bool IsEmptyDlg() const override { return true; }
std::string Caption(const CSelectionValues&) const override { return "Nothing Selected"; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CSwfPropertiesDlg, CPropertiesDlg, CPropSheetSwf, 328, "Swf Object", kind_rows::SwfRows())
bool IsSwfDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CAnimatedGifPropertiesDlg, CPropertiesDlg, CPropSheetSwf, 328, "Animated Gif Object",
                     kind_rows::GifRows())
bool IsAnimatedGifDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CImported3DPropertiesDlg, CPropertiesDlg, CPropSheetSwf, 328, "Imported 3D Object",
                     kind_rows::Imported3DRows())
bool IsImported3DDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CFlvPropertiesDlg, CPropertiesDlg, CPropSheetFlv, 328, "Video Object", kind_rows::VideoRows())
bool IsFlvDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CTextPropertiesDlg, CPropertiesDlg, CPropSheetText, 328, "Text", kind_rows::TextRows())
bool IsTextDlg() const override { return true; }
// The caption comes from the base first and has its kind word swapped afterwards, so the naming
// rules stay in the base.
std::string Caption(const CSelectionValues& values) const override
{
    return ButtonCaption(values, CPropertiesDlg::Caption(values), "Text Button");
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CGroupPropertiesDlg, CPropertiesDlg, CPropSheetGroup, 328, "Group", kind_rows::GroupRows())
bool IsGroupDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

// The group in the bones style: Body and Bones switch between editing the
// shape and its bones.
class CGroupBonesPropertiesDlg : public CGroupPropertiesDlg {
public:
    // Goes through the protected constructor to pass the other template. That constructor sets no
    // help topic, so it is set here.
    explicit CGroupBonesPropertiesDlg(const CPropertiesContext& context) : CGroupPropertiesDlg(543, "Group", context)
    {
        m_nHelpId = IDS_BONES_PROPERTIES_HELP;
    }
    const char* ClassName() const override { return "CGroupBonesPropertiesDlg"; }
    bool IsBonesDlg() const override { return true; }
    // Hands out the bones sheet in place of the inherited one. The rows are still those of the
    // plain group, as Rows() is not overridden.
    properties::CPropertiesPropSheet* GetPropertySheet() override { return &m_sheetBones; }
    std::string Caption(const CSelectionValues& values) const override
    {
        return m_Context.bonesEditing ? "Bones Properties" : CGroupPropertiesDlg::Caption(values);
    }

protected:
    std::vector<ToggleButton> ToggleButtons() const override
    {
        return {{"Body", 1320, 531, "Shape points can be edited"}, {"Bones", 1321, 6064, "Add, edit, and delete bones"}};
    }
    // An index into the list from ToggleButtons: 0 is Body and 1 is Bones. Reordering that list
    // means changing this too.
    int PressedToggle() const override { return m_Context.bonesEditing ? 1 : 0; }
    properties::CPropSheetBones m_sheetBones;
};

PELLWICK_KIND_DIALOG_HELP(CSpritePropertiesDlg, CPropertiesDlg, CPropSheetSprite, 4339, "Movie Clip",
                          kind_rows::SpriteRows(), IDS_SPRITE_PROPERTIES_HELP)
bool IsSpriteDlg() const override { return true; }

protected:
// Both buttons are described here, but no pressed one is named, as this class leaves PressedToggle
// to its base.
std::vector<ToggleButton> ToggleButtons() const override
{
    return {{"Symbol", 1485, 0, "Properties of movie clip symbol"}, {"Frames", 1490, 704, "Frames defining the movie clip"}};
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG_HELP(CButtonPropertiesDlg, CPropertiesDlg, CPropSheetButton, 4634, "Button",
                          kind_rows::ButtonRows(), IDS_BUTTON_PROPERTIES_HELP)
bool IsButtonDlg() const override { return true; }
std::string Caption(const CSelectionValues& values) const override
{
    // Replaces just the general caption. A caption that already names the object is kept, and the
    // test compares the full text, so it must match the base's wording exactly.
    const std::string caption = CPropertiesDlg::Caption(values);
    return caption == "Object Properties" ? "Button Properties" : caption;
}

protected:
std::vector<ToggleButton> ToggleButtons() const override
{
    return {{"Symbol", 1911, 0, "Properties of button symbol"}, {"States", 1910, 960, "Up/over/down button states"}};
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG_HELP(CTextFieldPropertiesDlg, CPropertiesDlg, CPropSheetTextField, 328, "Dynamic Text",
                          kind_rows::TextFieldRows(), IDS_TEXT_FIELD_PROPERTIES_HELP)
bool IsTextFieldDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CNonTextPropertiesDlg, CPropertiesDlg, CPropSheetNonText, 328, "Shape", kind_rows::NonTextRows())
bool IsNonTextDlg() const override { return true; }
std::string Caption(const CSelectionValues& values) const override
{
    return ButtonCaption(values, CPropertiesDlg::Caption(values), "Button");
}
PELLWICK_END_KIND_DIALOG

// The drawn shape with bones: while the bones are edited the rows that
// would change the body are locked.
class CNonTextBonesPropertiesDlg : public CNonTextPropertiesDlg {
public:
    // Passes the bones template through the protected constructor and sets the help topic itself,
    // as the bones group does.
    explicit CNonTextBonesPropertiesDlg(const CPropertiesContext& context)
        : CNonTextPropertiesDlg(543, "Shape", context)
    {
        m_nHelpId = IDS_BONES_PROPERTIES_HELP;
    }
    const char* ClassName() const override { return "CNonTextBonesPropertiesDlg"; }
    bool IsBonesDlg() const override { return true; }
    properties::CPropertiesPropSheet* GetPropertySheet() override { return &m_sheetBones; }
    void Refresh(const CSelectionValues& values) override
    {
        // The order is needed: the base refresh sets each row's enabled state from the table's
        // rules, which would undo a lock applied before it.
        CNonTextPropertiesDlg::Refresh(values);
        ApplyBonesLock();
    }

protected:
    void BuildRows(const CSelectionValues& values) override
    {
        // The rows must exist before they can be greyed, so the lock comes after the base has
        // built them.
        CNonTextPropertiesDlg::BuildRows(values);
        ApplyBonesLock();
    }
    std::vector<ToggleButton> ToggleButtons() const override
    {
        return {{"Body", 1320, 531, "Shape points can be edited"}, {"Bones", 1321, 6064, "Add, edit, and delete bones"}};
    }
    int PressedToggle() const override { return m_Context.bonesEditing ? 1 : 0; }

private:
    // Greys rows by id on top of the state the table has given them. It can only switch rows off;
    // once bones editing ends, a Refresh brings back the states from the table's rules, as this
    // function then returns at once.
    void ApplyBonesLock()
    {
        if (!m_Context.bonesEditing)
            return;
        const int style = m_Context.style;
        const bool full = IsFullStyle(style), html5 = IsHtml5Style(style), bones = style == kStyleBones;
        // These are row ids, listed per page because each page has its own row objects. The lists
        // grow with the style: in a style that is neither HTML5 nor full nor bones, `all` ends
        // with nine ids, `effects` with four, and `behavior` stays empty. A new row that must not
        // change during bones editing has to be added both to `all` and to its own page's list.
        std::vector<int> all{27, 38, 2, 3, 5, 6, 11}, look{2, 3, 5, 6}, effects{27, 38}, behavior;
        if (!html5) {
            all.insert(all.end(), {39, 20});
            effects.insert(effects.end(), {39, 20});
        }
        if (full) {
            all.insert(all.end(), {7, 15, 25, 26, 74});
            look.push_back(7);
            behavior.insert(behavior.end(), {25, 26, 15, 74});
        }
        if (bones) {
            all.insert(all.end(), {24, 18});
            behavior.insert(behavior.end(), {24, 18});
        }
        // The order of this array has to match the choice of lists in the loop below: All, Look,
        // Effects, Behavior.
        const std::vector<int>* pages[] = {&all, &look, &effects, &behavior};
        for (int page = 0; page < 4; ++page) {
            properties::CPropertyList* list = page == 0   ? GetAllList()
                                              : page == 1 ? GetLookList()
                                              : page == 2 ? GetEffectsList()
                                                          : GetBehaviorList();
            // A page without a list is passed over, and so is an id whose row is absent in the
            // current style, since the lookup result is tested before use.
            if (!list)
                continue;
            for (int id : *pages[page])
                if (properties::CPropertyItem* row = list->FindItemById(id))
                    row->SetEnabled(false);
        }
    }
    properties::CPropSheetBones m_sheetBones;
};

// A component kind's own values as the window is built: it keeps them
// beside the shared ones.
struct KindValues {
    // Keeps a reference and no copy, so it must not outlive the selection values. The windows
    // below use it as a local or a temporary inside BuildRows.
    explicit KindValues(const CSelectionValues& values) : values(values) {}
    // Follows the same rule as the table's Choice reader, -1 for an empty selection, so a kept
    // value and its row start out alike. List values are not clamped here.
    int Choice(int CSelectionProperties::*field) const { return values.any ? values.summary.*field : -1; }
    std::string Text(std::string CSelectionProperties::*field) const
    {
        return values.any ? ShownText(values.summary.*field) : std::string();
    }
    // The list and combo boxes' hide scroll bar, bevel and text background.
    void KeepList(int& hide, std::string& bevel, std::string& background) const
    {
        // Fills the caller's members by reference. The last two parameters are both texts, so
        // swapping them compiles; the order is bevel, then background.
        hide = Choice(&CSelectionProperties::m_nAutoHide);
        bevel = Text(&CSelectionProperties::m_sComponentSpecs);
        background = Text(&CSelectionProperties::m_sTbgColor);
    }
    const CSelectionValues& values;
};

PELLWICK_KIND_DIALOG(CCheckBoxPropertiesDlg, CComponentPropertiesDlg, CPropSheetCheckBox, 328, "Check Box",
                     kind_rows::CheckBoxRows())
bool IsCheckBoxDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CListBoxPropertiesDlg, CComponentPropertiesDlg, CPropSheetListBox, 328, "List Box",
                     kind_rows::ListBoxRows())
bool IsListBoxDlg() const override { return true; }
// -1 stands for no value until BuildRows has run, and again when it ran for an empty selection.
// The same holds for the choice members of the windows below.
int m_nHideScrollBar = -1;
int m_nMultipleSelection = -1;
std::string m_strBevelSettings;
std::string m_strTextBackgroundColor;

protected:
void BuildRows(const CSelectionValues& values) override
{
    // The values are stored before the base builds the rows, so they are in place by the time rows
    // exist. This class does not override Refresh, so here they are set on building alone.
    m_nMultipleSelection = KindValues(values).Choice(&CSelectionProperties::m_nMultipleSelection);
    KindValues(values).KeepList(m_nHideScrollBar, m_strBevelSettings, m_strTextBackgroundColor);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CComboBoxPropertiesDlg, CComponentPropertiesDlg, CPropSheetListBox, 328, "Combo Box",
                     kind_rows::ComboBoxRows())
bool IsComboBoxDlg() const override { return true; }
int m_nHideScrollBar = -1;
std::string m_strBevelSettings;
std::string m_strTextBackgroundColor;

protected:
void BuildRows(const CSelectionValues& values) override
{
    // The list box's step without the multiple selection, which a combo box does not have.
    KindValues(values).KeepList(m_nHideScrollBar, m_strBevelSettings, m_strTextBackgroundColor);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CScrollBarPropertiesDlg, CComponentPropertiesDlg, CPropSheetScrollBar, 328, "Scroll Bar",
                     kind_rows::ScrollBarRows())
bool IsScrollBarDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CPushButtonPropertiesDlg, CComponentPropertiesDlg, CPropSheetPushButton, 328, "Push Button",
                     kind_rows::PushButtonRows())
bool IsPushButtonDlg() const override { return true; }
std::string m_strBevelSettings;

protected:
void BuildRows(const CSelectionValues& values) override
{
    // The bevel text comes from m_sComponentSpecs, the field that the bevel row shows.
    m_strBevelSettings = KindValues(values).Text(&CSelectionProperties::m_sComponentSpecs);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

// The slider uses the push button's sheet.
PELLWICK_KIND_DIALOG(CSliderPropertiesDlg, CComponentPropertiesDlg, CPropSheetPushButton, 328, "Slider",
                     kind_rows::SliderRows())
bool IsSliderDlg() const override { return true; }
int m_nOrientation = -1;
std::string m_strBevelSettings;
std::string m_strSliderSettings;

protected:
void BuildRows(const CSelectionValues& values) override
{
    // One KindValues serves several reads here; it is a local, so it ends before the selection
    // values do.
    const KindValues kept(values);
    m_nOrientation = kept.Choice(&CSelectionProperties::m_nSliderVertical);
    m_strBevelSettings = kept.Text(&CSelectionProperties::m_sComponentSpecs);
    m_strSliderSettings = kept.Text(&CSelectionProperties::m_sSliderSpecs);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CScrollPanePropertiesDlg, CComponentPropertiesDlg, CPropSheetScrollPane, 328, "Content Pane",
                     kind_rows::ScrollPaneRows())
bool IsScrollPaneDlg() const override { return true; }
int m_nMultiPageContent = -1;
int m_nHideScrollBars = -1;
std::string m_strBevelSettings;
std::string m_strTextHtmlSettings;

protected:
void BuildRows(const CSelectionValues& values) override
{
    const KindValues kept(values);
    // Multi-page content and the hidden scroll bars are both choices. The text and html settings
    // come from the component font field, which is where their row reads them as well.
    m_nMultiPageContent = kept.Choice(&CSelectionProperties::m_nScrollPaneMp);
    m_nHideScrollBars = kept.Choice(&CSelectionProperties::m_nAutoHide);
    m_strBevelSettings = kept.Text(&CSelectionProperties::m_sComponentSpecs);
    m_strTextHtmlSettings = kept.Text(&CSelectionProperties::m_sComponentFont);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG_HELP(CSlideShowPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Slide Show",
                          kind_rows::SlideShowRows(), 6210)
bool IsSlideShowDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG_HELP(CMediaPlayerPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328,
                          "Media Player", kind_rows::MediaPlayerRows(), 6211)
bool IsMediaPlayerDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CColorPickerPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Color Picker",
                     kind_rows::SkinnedFlash9Rows())
bool IsColorPickerDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CKnobPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Knob",
                     kind_rows::SkinnedFlash9Rows())
bool IsKnobDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CDateChooserPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Date Chooser",
                     kind_rows::DateChooserRows())
bool IsDateChooserDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CRichTextPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Rich Text Editor",
                     kind_rows::RichTextRows())
bool IsRichTextDlg() const override { return true; }
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CSpectrumPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Spectrum Analyzer",
                     kind_rows::SpectrumRows())
bool IsSpectrumDlg() const override { return true; }
int m_nAfterGlow = -1;
int m_nSolidBars = -1;
std::string m_strBarColor;
std::string m_strPeakColor;

protected:
void BuildRows(const CSelectionValues& values) override
{
    const KindValues kept(values);
    // Glow and bars are kept as raw values, while their rows show them clamped to 2. The two
    // colours come from the fields that other kinds use for duotone.
    m_nAfterGlow = kept.Choice(&CSelectionProperties::m_nSpectrumAgl);
    m_nSolidBars = kept.Choice(&CSelectionProperties::m_nSpectrumSba);
    m_strBarColor = kept.Text(&CSelectionProperties::m_sCl1Color);
    m_strPeakColor = kept.Text(&CSelectionProperties::m_sCl2Color);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG_HELP(CMenuPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Menu",
                          kind_rows::MenuRows(), 125)
bool IsMenuDlg() const override { return true; }
std::string m_strMenuItems;
std::string m_strFont;
std::string m_strMenuItemHeight;

protected:
void BuildRows(const CSelectionValues& values) override
{
    const KindValues kept(values);
    // The items, font and height are read from the same fields as the rows of ScriptedRows. If a
    // row is moved to another field there, it has to be changed here too.
    m_strMenuItems = kept.Text(&CSelectionProperties::m_sClipParameters);
    m_strFont = kept.Text(&CSelectionProperties::m_sComponentFont);
    m_strMenuItemHeight = kept.Text(&CSelectionProperties::m_sTextFieldLe);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CTreePropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Tree",
                     kind_rows::TreeRows())
bool IsTreeDlg() const override { return true; }
std::string m_strTreeItems;
std::string m_strFont;

protected:
void BuildRows(const CSelectionValues& values) override
{
    const KindValues kept(values);
    // The tree's items share m_sClipParameters with the menu's, and there is no height to keep.
    m_strTreeItems = kept.Text(&CSelectionProperties::m_sClipParameters);
    m_strFont = kept.Text(&CSelectionProperties::m_sComponentFont);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

PELLWICK_KIND_DIALOG(CWindowPropertiesDlg, CComponentPropertiesDlg, CPropSheetSlideShow, 328, "Window",
                     kind_rows::WindowRows())
bool IsWindowDlg() const override { return true; }
std::string m_strFont;

protected:
void BuildRows(const CSelectionValues& values) override
{
    m_strFont = KindValues(values).Text(&CSelectionProperties::m_sComponentFont);
    CComponentPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

// The div is no component: it keeps the shape help topic.
PELLWICK_KIND_DIALOG(CHtmlDivPropertiesDlg, CPropertiesDlg, CPropSheetSlideShow, 328, "Div",
                     kind_rows::HtmlDivRows())
bool IsHtmlDivDlg() const override { return true; }
std::string m_strHtml;

protected:
void BuildRows(const CSelectionValues& values) override
{
    // Keeps the html from the field its row edits, then goes to CPropertiesDlg directly, since
    // this window does not derive from the component one.
    m_strHtml = KindValues(values).Text(&CSelectionProperties::m_sWidgetLabel);
    CPropertiesDlg::BuildRows(values);
}
PELLWICK_END_KIND_DIALOG

// The jQuery Mobile widgets: the rows of each kind's attribute set, read
// from the selected widget when the window is built.
class CJQueryWidgetPropertiesDlg : public CPropertiesDlg {
public:
    // Takes the kind's word and shape bits as constructor arguments, so the derived classes differ
    // in these, their class name and their kind query alone. The shape is used later, when
    // BuildRows makes the table.
    CJQueryWidgetPropertiesDlg(const char* word, int shape, const CPropertiesContext& context)
        : CPropertiesDlg(328, word, context), m_nShape(shape)
    {
        m_nHelpId = IDS_JQUERY_WIDGET_PROPERTIES_HELP;
    }
    properties::CPropertiesPropSheet* GetPropertySheet() override { return &m_sheet; }
    bool IsJQueryWidgetDlg() const override { return true; }
    std::string Caption(const CSelectionValues& values) const override
    {
        // A group's member is called by its kind alone.
        if (values.any && (values.widget.toolbarMember || values.widget.containerMember ||
                           values.widget.listViewMember || values.widget.navbarMember))
            return m_strCaptionWord + "  ";
        // A widget that is in no container, and also an empty selection, gets the caption of the
        // base.
        return CPropertiesDlg::Caption(values);
    }

protected:
    // Returns the table of this window and not one shared by the class. Until BuildRows has run it
    // is empty.
    const CPropertyRowTable& Rows() const override { return m_Rows; }
    void BuildRows(const CSelectionValues& values) override
    {
        // The table has to be replaced before the base builds, since Rows() is how the base gets
        // at it. Two widgets of one kind can carry different attributes, so each build starts from
        // the selected widget's set.
        m_Rows = kind_rows::JQueryRows(m_nShape, values.widget.attributes);
        CPropertiesDlg::BuildRows(values);
    }

private:
    int m_nShape;
    // Belongs to the window, as its rows capture attribute names and indexes of one widget's set.
    CPropertyRowTable m_Rows;
    properties::CPropSheetSlideShow m_sheet;
};

// Query is the name of the base's kind test to override, so each class answers true to its own
// test and leaves the others to the base. These classes are complete, unlike those opened by the
// kind macro, and take no further members.
#define PELLWICK_JQUERY_DIALOG(Class, Word, Shape, Query)                                                \
    class Class : public CJQueryWidgetPropertiesDlg {                                                    \
    public:                                                                                              \
        explicit Class(const CPropertiesContext& context) : CJQueryWidgetPropertiesDlg(Word, Shape, context) {} \
        const char* ClassName() const override { return #Class; }                                        \
        bool Query() const override { return true; }                                                     \
    };

using kind_rows::kJQueryBar;
using kind_rows::kJQueryButton;
using kind_rows::kJQueryGroup;
using kind_rows::kJQueryLabelled;
using kind_rows::kJQuerySingle;
// The bits choose the rows. The button has a "Label" editor and an action, the text and text input
// have a "Text" editor, and the check and radio boxes a "Label" without an action. Toolbar,
// navbar, list view and container have the content editor instead, the first two without a
// position.
PELLWICK_JQUERY_DIALOG(CJQueryButtonPropertiesDlg, "JQuery Button", kJQuerySingle | kJQueryLabelled | kJQueryButton,
                       IsJQueryButtonDlg)
PELLWICK_JQUERY_DIALOG(CJQueryTextPropertiesDlg, "JQuery Text", kJQuerySingle, IsJQueryTextDlg)
PELLWICK_JQUERY_DIALOG(CJQueryToolbarPropertiesDlg, "JQuery Toolbar", kJQueryGroup | kJQueryBar, IsJQueryToolbarDlg)
PELLWICK_JQUERY_DIALOG(CJQueryNavbarPropertiesDlg, "JQuery Navbar", kJQueryGroup | kJQueryBar, IsJQueryNavbarDlg)
PELLWICK_JQUERY_DIALOG(CJQueryListViewPropertiesDlg, "JQuery ListView", kJQueryGroup, IsJQueryListViewDlg)
PELLWICK_JQUERY_DIALOG(CJQueryTextInputPropertiesDlg, "JQuery TextInput", kJQuerySingle, IsJQueryTextInputDlg)
PELLWICK_JQUERY_DIALOG(CJQueryCheckBoxPropertiesDlg, "JQuery CheckBox", kJQuerySingle | kJQueryLabelled,
                       IsJQueryCheckBoxDlg)
PELLWICK_JQUERY_DIALOG(CJQueryRadioBoxPropertiesDlg, "JQuery RadioBox", kJQuerySingle | kJQueryLabelled,
                       IsJQueryRadioBoxDlg)
PELLWICK_JQUERY_DIALOG(CJQueryContainerPropertiesDlg, "JQuery Container", kJQueryGroup, IsJQueryContainerDlg)

using Maker = std::unique_ptr<CPropertiesDlg> (*)(const CPropertiesContext&);

// Gives every window class the same function type, so the constructors can sit in one map. The
// window is returned as its base, and destroying it that way calls for a virtual destructor there.
template <class Dlg>
std::unique_ptr<CPropertiesDlg> Make(const CPropertiesContext& context)
{
    return std::make_unique<Dlg>(context);
}

// The one register of window classes. A class left out of it cannot be opened: choosing it falls
// back to the empty window and making it by name gives null. The keys are spelled like the text
// that ClassName returns. The map is filled on first use and sorted by name.
const std::map<std::string, Maker>& Makers()
{
    static const std::map<std::string, Maker> makers{
        {"CEmptyPropertiesDlg", Make<CEmptyPropertiesDlg>},
        {"CSwfPropertiesDlg", Make<CSwfPropertiesDlg>},
        {"CAnimatedGifPropertiesDlg", Make<CAnimatedGifPropertiesDlg>},
        {"CImported3DPropertiesDlg", Make<CImported3DPropertiesDlg>},
        {"CFlvPropertiesDlg", Make<CFlvPropertiesDlg>},
        {"CTextPropertiesDlg", Make<CTextPropertiesDlg>},
        {"CGroupPropertiesDlg", Make<CGroupPropertiesDlg>},
        {"CGroupBonesPropertiesDlg", Make<CGroupBonesPropertiesDlg>},
        {"CSpritePropertiesDlg", Make<CSpritePropertiesDlg>},
        {"CButtonPropertiesDlg", Make<CButtonPropertiesDlg>},
        {"CTextFieldPropertiesDlg", Make<CTextFieldPropertiesDlg>},
        {"CNonTextPropertiesDlg", Make<CNonTextPropertiesDlg>},
        {"CNonTextBonesPropertiesDlg", Make<CNonTextBonesPropertiesDlg>},
        {"CListBoxPropertiesDlg", Make<CListBoxPropertiesDlg>},
        {"CComboBoxPropertiesDlg", Make<CComboBoxPropertiesDlg>},
        {"CCheckBoxPropertiesDlg", Make<CCheckBoxPropertiesDlg>},
        {"CScrollPanePropertiesDlg", Make<CScrollPanePropertiesDlg>},
        {"CScrollBarPropertiesDlg", Make<CScrollBarPropertiesDlg>},
        {"CPushButtonPropertiesDlg", Make<CPushButtonPropertiesDlg>},
        {"CSliderPropertiesDlg", Make<CSliderPropertiesDlg>},
        {"CSlideShowPropertiesDlg", Make<CSlideShowPropertiesDlg>},
        {"CMediaPlayerPropertiesDlg", Make<CMediaPlayerPropertiesDlg>},
        {"CColorPickerPropertiesDlg", Make<CColorPickerPropertiesDlg>},
        {"CKnobPropertiesDlg", Make<CKnobPropertiesDlg>},
        {"CDateChooserPropertiesDlg", Make<CDateChooserPropertiesDlg>},
        {"CRichTextPropertiesDlg", Make<CRichTextPropertiesDlg>},
        {"CSpectrumPropertiesDlg", Make<CSpectrumPropertiesDlg>},
        {"CMenuPropertiesDlg", Make<CMenuPropertiesDlg>},
        {"CTreePropertiesDlg", Make<CTreePropertiesDlg>},
        {"CWindowPropertiesDlg", Make<CWindowPropertiesDlg>},
        {"CHtmlDivPropertiesDlg", Make<CHtmlDivPropertiesDlg>},
        {"CJQueryButtonPropertiesDlg", Make<CJQueryButtonPropertiesDlg>},
        {"CJQueryTextPropertiesDlg", Make<CJQueryTextPropertiesDlg>},
        {"CJQueryToolbarPropertiesDlg", Make<CJQueryToolbarPropertiesDlg>},
        {"CJQueryNavbarPropertiesDlg", Make<CJQueryNavbarPropertiesDlg>},
        {"CJQueryListViewPropertiesDlg", Make<CJQueryListViewPropertiesDlg>},
        {"CJQueryTextInputPropertiesDlg", Make<CJQueryTextInputPropertiesDlg>},
        {"CJQueryCheckBoxPropertiesDlg", Make<CJQueryCheckBoxPropertiesDlg>},
        {"CJQueryRadioBoxPropertiesDlg", Make<CJQueryRadioBoxPropertiesDlg>},
        {"CJQueryContainerPropertiesDlg", Make<CJQueryContainerPropertiesDlg>},
    };
    return makers;
}

}  // namespace

std::string ChoosePropertiesDlgClass(const CSelectionValues& values, const CPropertiesContext& context)
{
    // An empty selection leaves the name empty, which the last step turns into the empty window.
    // Otherwise the selection suggests a class and the tests below may exchange it. The bones test
    // looks past that name, so a selection with bones among drawn shapes gets the bones window
    // whatever class was suggested.
    std::string name = values.any ? values.dialogClass : std::string();
    // Drawn shapes with bones, bones among drawn shapes and groups in the
    // bones style have their own window.
    if ((name == "CNonTextPropertiesDlg" && values.summary.m_nSkeleton == 1) || values.BonesAmongDrawnShapes())
        name = "CNonTextBonesPropertiesDlg";
    // Goes by the style alone: a group in the bones style gets this window even if it has no bones
    // yet, whereas a shape must have them.
    if (name == "CGroupPropertiesDlg" && context.style == kStyleBones)
        name = "CGroupBonesPropertiesDlg";
    // Names that are not in the register become the empty window, so the result can be made by
    // MakePropertiesDlgByClass.
    return Makers().count(name) ? name : "CEmptyPropertiesDlg";
}

std::unique_ptr<CPropertiesDlg> MakePropertiesDlg(const CSelectionValues& values, const CPropertiesContext& context)
{
    // Does not come back null, because the chosen name is in the register or is the empty
    // window's, which is in it too.
    return MakePropertiesDlgByClass(ChoosePropertiesDlgClass(values, context), context);
}

std::unique_ptr<CPropertiesDlg> MakePropertiesDlgByClass(const std::string& name, const CPropertiesContext& context)
{
    // Looks up once and calls the stored function. Unlike the choice above there is no fallback:
    // an unknown name gives null, and the caller has to test for it.
    const auto found = Makers().find(name);
    return found == Makers().end() ? nullptr : found->second(context);
}

std::vector<std::string> PropertiesDlgClasses()
{
    std::vector<std::string> out;
    // The names come out in the map's order, sorted by character and not in the order in which
    // they are registered.
    for (const auto& [name, maker] : Makers())
        out.push_back(name);
    return out;
}
