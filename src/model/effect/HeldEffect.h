// Effects, their parts and the document's preloader, kept as the records
// they were read from until their kinds are built: read by each kind's
// layout, written back as read, and attached where the kind belongs.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/zev/HeldRecord.h"
#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "model/action/Action.h"
#include "model/effect/Effect.h"

// What a held record is to the body it is read from: which owner takes it
// and how.
enum class HeldRole : unsigned char {
    // The eight effect lists of a definition, in list order.
    Transition,
    SpinRotate,
    MotionScript,
    Effect3d,
    FilterV8,
    FilterV10,
    Css,
    Textillate,
    // Parts of the effect read last.
    TextillateIn,
    TextillateOut,
    TextillateOptions,
    FilterBand,
    InnerBand,
    OuterBand,
    // A slide show's HTML5 skin and a slide's HTML5 transition.
    Html5Skin,
    Html5Transition,
    // The document's preloader.
    Preloader,
    // Actions of the definition read last, of the key frame read last, and
    // the document's own script.
    DefinitionAction,
    FrameAction,
    CustomScript,
};

// The sub-records an effect kind keeps and writes after its own record.
enum class HeldParts : unsigned char { None, FilterBands, PreloaderBands, Textillate };

struct HeldKind {
    HeldLayout layout;
    HeldRole role;
    HeldParts parts = HeldParts::None;
};

// The held kind read under `tag`, or null.
const HeldKind* FindHeldKind(std::string_view tag);

class CHeldEffect : public CEffect {
public:
    PELLWICK_RUNTIME_CLASS(CHeldEffect)
    explicit CHeldEffect(const HeldKind& kind) : m_Kind(&kind), m_Record(kind.layout) {}

    const HeldKind& Kind() const { return *m_Kind; }
    CHeldRecord& Record() { return m_Record; }
    std::string* PreloaderMovieFile() override;
    const CHeldRecord& Record() const { return m_Record; }

    int Load(CRecordReader& reader) override { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const override;
    CEffect* Clone() const override;
    // A script-library set shows the name it was given, the others their
    // class name.
    std::string GetDisplayName() const override;
    // The transitions, spins and rotations are told apart by their tags.
    bool IsComponentSkin() const override { return m_Kind->role == HeldRole::Html5Skin; }
    bool IsFadeIn() const override { return HasTag("$fai$"); }
    bool IsFadeOut() const override { return HasTag("$fao$"); }
    bool IsExpand() const override { return HasTag("$exp$"); }
    bool IsShrink() const override { return HasTag("$shr$"); }
    bool IsZoomIn() const override { return HasTag("$zi$"); }
    bool IsZoomOut() const override { return HasTag("$zo$"); }
    bool IsSpin() const override { return HasTag("$se$"); }
    bool IsRotate() const override { return HasTag("$re$"); }
    // A preloader that only ActionScript 3 output carries raises the
    // movie's player version while it is still held.
    int GetRequiredPlayerVersion() const override;
    bool HasTag(std::string_view tag) const { return tag == m_Kind->layout.tag; }

    // Hands over a band or a textillate part; false when this kind keeps
    // none of that role (the caller then drops it).
    bool TakePart(HeldRole role, std::unique_ptr<CHeldRecord> part);
    int GetPartCount(HeldRole role) const;

private:
    const HeldKind* m_Kind;
    CHeldRecord m_Record;
    // Filter bands, or the preloader's inner and outer bands.
    std::vector<std::unique_ptr<CHeldRecord>> m_Bands;
    std::vector<std::unique_ptr<CHeldRecord>> m_OuterBands;
    // In-effect, out-effect and options parts of a textillate effect.
    std::array<std::unique_ptr<CHeldRecord>, 3> m_TextillateParts;
};

// The record a held effect was read from, written out again and ready to be
// read by the effect's own kind: the reader stands after the class tag, and
// the effect's parts (bands, textillate parts) follow its fields.
class CHeldReplay {
public:
    explicit CHeldReplay(const CHeldEffect& held);
    CHeldReplay(const CHeldReplay&) = delete;
    CHeldReplay& operator=(const CHeldReplay&) = delete;
    CRecordReader& Reader() { return m_Reader; }

private:
    std::string m_Text;
    CReadingState m_Reading;
    CRecordReader m_Reader;
};

// An action kept as the record it was read from.
class CHeldAction : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CHeldAction)
    explicit CHeldAction(const HeldKind& kind) : m_Kind(&kind), m_Record(kind.layout) {}

    const HeldKind& Kind() const { return *m_Kind; }
    CHeldRecord& Record() { return m_Record; }
    const CHeldRecord& Record() const { return m_Record; }
    int Load(CRecordReader& reader) override { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return new CHeldAction(*this); }
    bool HasAs3Form() const override;
    int GetKind() const override;
    bool GoesToPreviousFrame() const override;
    bool GoesToNextFrame() const override;
    int GetTargetFrame() const override;

private:
    const HeldKind* m_Kind;
    CHeldRecord m_Record;
};
