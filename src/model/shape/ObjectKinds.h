// One table of the object kinds a document holds: for each kind its record
// tags, its makers, where the reader puts it, how new instances are named
// and the property dialog that edits it. The document reader, the name
// makers and the insert and copy paths read this table; a new kind is a
// row here plus its own classes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CSelectionProperties;
class CShapeParent;
class ShapeByFrame;

// The kind questions a kind answers yes to: `ShapeParent` and `ShapeByFrame`
// answer their `Is...` of these from the row of the object's class.
enum EKindFlag : std::uint64_t {
    kKindButton = std::uint64_t{1} << 0,
    kKindFlvSprite = std::uint64_t{1} << 1,
    kKindGifSprite = std::uint64_t{1} << 2,
    kKindImported3DSprite = std::uint64_t{1} << 3,
    kKindSwf = std::uint64_t{1} << 4,
    kKindFlv = std::uint64_t{1} << 5,
    kKindDiv = std::uint64_t{1} << 6,
    kKindTextField = std::uint64_t{1} << 7,
    kKindNonText = std::uint64_t{1} << 8,
    kKindScrollBar = std::uint64_t{1} << 9,
    kKindPushButton = std::uint64_t{1} << 10,
    kKindCheckBox = std::uint64_t{1} << 11,
    kKindListBox = std::uint64_t{1} << 12,
    kKindComboBox = std::uint64_t{1} << 13,
    kKindSlider = std::uint64_t{1} << 14,
    kKindScrollPane = std::uint64_t{1} << 15,
    kKindSlideShow = std::uint64_t{1} << 16,
    kKindMediaPlayer = std::uint64_t{1} << 17,
    kKindSpectrumAnalyzer = std::uint64_t{1} << 18,
    kKindRichTextEditor = std::uint64_t{1} << 19,
    kKindDateChooser = std::uint64_t{1} << 20,
    kKindColorPicker = std::uint64_t{1} << 21,
    kKindKnob = std::uint64_t{1} << 22,
    kKindMenu = std::uint64_t{1} << 23,
    kKindTree = std::uint64_t{1} << 24,
    kKindWindow = std::uint64_t{1} << 25,
    kKindJQueryText = std::uint64_t{1} << 26,
    kKindJQueryButton = std::uint64_t{1} << 27,
    kKindJQueryToolbar = std::uint64_t{1} << 28,
    kKindJQueryListView = std::uint64_t{1} << 29,
    kKindJQueryNavbar = std::uint64_t{1} << 30,
    kKindJQueryTextInput = std::uint64_t{1} << 31,
    kKindJQueryCheckBox = std::uint64_t{1} << 32,
    kKindJQueryRadioBox = std::uint64_t{1} << 33,
    kKindJQueryContainer = std::uint64_t{1} << 34,
    kKindBones = std::uint64_t{1} << 35,
};

// The pure kind questions that definitions (`CShapeParent`) and records
// (`ShapeByFrame`) both ask: `IsButton` ... `IsJQueryContainer`, each
// answered from the flag of the same name (`IsFlv` of definitions and
// `IsBones` of records are their own).
#define PELLWICK_KIND_QUESTIONS(QUESTION) \
    QUESTION(Button) QUESTION(FlvSprite) QUESTION(GifSprite) QUESTION(Imported3DSprite) QUESTION(Swf) QUESTION(Div) \
    QUESTION(TextField) QUESTION(NonText) QUESTION(ScrollBar) QUESTION(PushButton) QUESTION(CheckBox) \
    QUESTION(ListBox) QUESTION(ComboBox) QUESTION(Slider) QUESTION(ScrollPane) QUESTION(SlideShow) \
    QUESTION(MediaPlayer) QUESTION(SpectrumAnalyzer) QUESTION(RichTextEditor) QUESTION(DateChooser) \
    QUESTION(ColorPicker) QUESTION(Knob) QUESTION(Menu) QUESTION(Tree) QUESTION(Window) QUESTION(JQueryText) \
    QUESTION(JQueryButton) QUESTION(JQueryToolbar) QUESTION(JQueryListView) QUESTION(JQueryNavbar) \
    QUESTION(JQueryTextInput) QUESTION(JQueryCheckBox) QUESTION(JQueryRadioBox) QUESTION(JQueryContainer)
#define PELLWICK_KIND_QUESTION(Name) \
    virtual bool Is##Name() const { return KindHasFlag(GetObjectKind(), kKind##Name); }

// Where the reader puts a definition of the kind.
enum class EDefinitionPlace {
    None,
    // The current timeline's definitions.
    Shapes,
    // The same, for clips: a clip may not hold a timeline it is part of.
    Clips,
    // The outline stand-ins kept with the symbol glyphs (a clip's too), or
    // with the character glyphs.
    SymbolGlyphs,
    ClipSymbolGlyphs,
    CharGlyphs,
    // The timeline's bones parents.
    Bones,
    // The glyph definitions of the font read last.
    FontGlyphs,
};

// Where the reader puts a per-frame record of the kind.
enum class ERecordPlace {
    None,
    // The key frame read last (or the group in it that shows its definition).
    KeyFrame,
    // The font, glyph holder or skeleton read last.
    Font,
    GlyphHolder,
    Skeleton,
};

// How new instances of the kind are named.
enum class ENameRule {
    None,
    // The prefix and the next number over the instances counted.
    Numbered,
    // "T" and one more than the text definitions in use.
    TextShape,
};

// When the kind's own name maker names an instance: a pasted copy, or a
// definition whose instance name repeats an earlier one's.
inline constexpr unsigned kNameOnCopy = 1;
inline constexpr unsigned kNameOnRepeat = 2;

struct CObjectKind {
    // The kind's name in the table ("ScrollBar").
    const char* name = nullptr;

    // The definition: its run-time class, its tags as in the ".zev" file
    // (the first is the one written), its maker and where it is read to.
    const char* definitionClass = nullptr;
    std::array<const char*, 2> definitionTags = {};
    std::unique_ptr<CShapeParent> (*makeDefinition)() = nullptr;
    EDefinitionPlace definitionPlace = EDefinitionPlace::None;
    // What a definition read without its owner is called in the message.
    const char* orphanDefinition = nullptr;

    // The per-frame record, likewise.
    const char* recordClass = nullptr;
    std::array<const char*, 2> recordTags = {};
    std::unique_ptr<ShapeByFrame> (*makeRecord)() = nullptr;
    ERecordPlace recordPlace = ERecordPlace::None;
    const char* orphanRecord = nullptr;

    // The kind tests that tell a definition or a record of the kind (a
    // subclass passes its base's test too); null where there is none.
    bool (*isDefinition)(const CShapeParent&) = nullptr;
    bool (*isRecord)(const ShapeByFrame&) = nullptr;

    // New instances: their rule, the literal prefix or its string, the
    // name tried once the numbers run out ("1a" ... "1z" follow it), the
    // kind whose instances are counted (null: this one), and when the
    // kind's maker names copies and repeated names.
    ENameRule nameRule = ENameRule::None;
    const char* namePrefix = nullptr;
    int namePrefixString = 0;
    const char* fallbackPrefix = nullptr;
    const char* countedAs = nullptr;
    unsigned nameUse = 0;

    // The kind questions its definitions and records answer yes to.
    std::uint64_t flags = 0;

    // The property dialog that edits an instance: its class, template and
    // caption string; null where the kind has none.
    const char* dialogClass = nullptr;
    int dialogTemplate = 0;
    int dialogCaption = 0;

    // Kinds whose tween and overview row are their family's under a name of
    // their own (components, jQuery widgets): the tween's run-time class,
    // the overview item's class and its picture; null and -1 where the
    // kind's classes make their own.
    const char* tweenClass = nullptr;
    const char* treeItemClass = nullptr;
    int treeImage = -1;

    // The selection's flag that stays 1 while every record merged is of
    // the kind (`CSelectionProperties::m_bAllKnobs`); null for none.
    int CSelectionProperties::*allOfKind = nullptr;
    // The picture the objects pane shows for an instance; -1 where the
    // family's test picks it.
    int objectsPaneImage = -1;

    bool HasDefinitionTag(std::string_view tag) const;
    bool HasRecordTag(std::string_view tag) const;
    // The prefix of new instances' names ("mc", "scrollbar").
    std::string NamePrefix() const;
    std::string FallbackPrefix() const;
    // The kind whose instances number this kind's new ones.
    const CObjectKind& Counted() const;
};

// Every kind. Where a copy or a repeated name is named, the first kind in
// this order whose test the object passes names it.
std::span<const CObjectKind> ObjectKinds();

// True when `kind` (an object's row, or null) answers yes to `flag`.
inline bool KindHasFlag(const CObjectKind* kind, std::uint64_t flag)
{
    return kind && (kind->flags & flag) != 0;
}

// The kind whose definition or record has `tag`; null for other tags.
const CObjectKind* FindKindByDefinitionTag(std::string_view tag);
const CObjectKind* FindKindByRecordTag(std::string_view tag);
// The kind whose definition (or record) has the run-time class `name`.
const CObjectKind* FindKindByClass(std::string_view name, bool definition);
// The kind of the given name ("Clip"); null for none.
const CObjectKind* FindKindByName(std::string_view name);
// The kind whose own maker names a copy of `record`, or a definition
// `definition` whose name repeats; null when the fallback maker does.
const CObjectKind* KindNamingCopy(const ShapeByFrame& record);
const CObjectKind* KindNamingRepeat(const CShapeParent& definition);
