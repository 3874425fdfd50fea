// One table of the object kinds a document holds: for each kind its record
// tags, its makers, where the reader puts it, how new instances are named
// and the property dialog that edits it. The document reader, the name
// makers and the insert and copy paths read this table; a new kind is a
// row here plus its own classes.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CShapeParent;
class ShapeByFrame;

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

    // The property dialog that edits an instance: its class, template and
    // caption string; null where the kind has none.
    const char* dialogClass = nullptr;
    int dialogTemplate = 0;
    int dialogCaption = 0;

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
