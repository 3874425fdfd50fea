// The body of a document: a flat run of records whose owners follow from
// their order. The loop keeps the "current" objects the records read so far
// leave behind and hands each record to the owner they name.
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "document/file/ZevFile.h"
#include "format/zev/RecordReader.h"
#include "model/CountedUse.h"
#include "model/action/ActionKinds.h"
#include "model/bones/SharedJoint.h"
#include "model/MainFrameState.h"
#include "model/shape/ObjectKinds.h"
#include "model/effect/ComponentSkin.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/Parameter.h"
#include "model/SharedMedia.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "platform/StoredFolder.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/gradient/GradientBand.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/sound/SwfSound.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "platform/Resources.h"
#include "resource.h"

namespace {

// No list of a movie is presized beyond this many entries from one count.
constexpr int kMaxListCount = 1 << 20;

// A library entry owns the item it lists; the document keeps the entry when it
// takes it, else the entry and its item go. The item counts the entry's use
// for as long as it lives, so that no purge takes it for unused; the entry
// deletes it whatever its count.
template <class Entry, class Item, class Add>
void AddLibraryEntry(std::unique_ptr<Item> item, Add add)
{
    auto entry = std::make_unique<Entry>(item.get());
    TCountedUse<Item> entryUse(item.release());
    entry->OwnItem();
    entryUse.Forget();
    if (add(entry.get()))
        entry.release();
}

// Records of kinds this program does not read yet. A document holding one is
// refused by name rather than misread.
constexpr const char* kUnsupportedTags[] = {
    // Old text records.
    "$shapetext$",
};

// Popups nested deeper than this end the read: their records are written
// and freed through each other.
constexpr int kMaxMenuNesting = 256;

bool IsUnsupportedTag(std::string_view line)
{
    return std::find(std::begin(kUnsupportedTags), std::end(kUnsupportedTags), line) != std::end(kUnsupportedTags);
}

// Document options: a tag and one value line each.
enum class OptionKind { Flag, Integer, Text };
struct Option {
    const char* tag;
    OptionKind kind;
    int CZevDoc::*integer;
    std::string CZevDoc::*text;
};

const Option kOptions[] = {
    {"$loop$", OptionKind::Flag, &CZevDoc::m_Loop, nullptr},
    {"$wm$", OptionKind::Flag, &CZevDoc::m_TransparentBackground, nullptr},
    {"$fu$", OptionKind::Flag, &CZevDoc::m_AllowFullScreen, nullptr},
    {"$mv$", OptionKind::Flag, &CZevDoc::m_MetaViewport, nullptr},
    {"$eb$", OptionKind::Integer, &CZevDoc::m_EmbedScript, nullptr},
    {"$j32$", OptionKind::Flag, &CZevDoc::m_AdvancedQualityFlag, nullptr},
    {"$sjq$", OptionKind::Integer, &CZevDoc::m_AdvancedJpegQuality, nullptr},
    {"$fva$", OptionKind::Text, nullptr, &CZevDoc::m_FlashVars},
    {"$mdt$", OptionKind::Text, nullptr, &CZevDoc::m_MetadataTitle},
    {"$mdd$", OptionKind::Text, nullptr, &CZevDoc::m_MetadataDescription},
    {"$fol$", OptionKind::Text, nullptr, &CZevDoc::m_SwfSubfolder},
    {"$ldf$", OptionKind::Flag, &CZevDoc::m_LoadFirst, nullptr},
    {"$lcp$", OptionKind::Flag, &CZevDoc::m_IncludeComponents6, nullptr},
    {"$lcp8$", OptionKind::Flag, &CZevDoc::m_IncludeComponents8, nullptr},
    {"$ltg$", OptionKind::Flag, &CZevDoc::m_AdvancedExportFlag, nullptr},
    {"$dt8$", OptionKind::Flag, &CZevDoc::m_AdvancedVersionFlag, nullptr},
    {"$doc$", OptionKind::Text, nullptr, &CZevDoc::m_DocumentText},
    {"$zc$", OptionKind::Flag, &CZevDoc::m_CompressSwf, nullptr},
    {"$fv$", OptionKind::Integer, &CZevDoc::m_SwfVersion, nullptr},
    {"$vo$", OptionKind::Integer, &CZevDoc::m_VarNameIsObjectName, nullptr},
    {"$los$", OptionKind::Integer, &CZevDoc::m_LocalPlaybackSecurity, nullptr},
    {"$h5e$", OptionKind::Integer, &CZevDoc::m_Html5Export, nullptr},
    {"$h5p$", OptionKind::Integer, &CZevDoc::m_Html5Setting, nullptr},
    {"$up$", OptionKind::Integer, &CZevDoc::m_UpSetting, nullptr},
    {"$srl$", OptionKind::Integer, &CZevDoc::m_ScriptRecursionLimit, nullptr},
    {"$stl$", OptionKind::Integer, &CZevDoc::m_ScriptTimeLimit, nullptr},
};

const Option* FindOption(std::string_view line)
{
    for (const Option& option : kOptions)
        if (line == option.tag)
            return &option;
    return nullptr;
}

}  // namespace

void CopyHeaderAndOptions(const CZevDoc& from, CZevDoc& to)
{
    to.m_MovieWidth = from.m_MovieWidth;
    to.m_MovieHeight = from.m_MovieHeight;
    to.m_FrameRate = from.m_FrameRate;
    to.m_BackgroundColor = from.m_BackgroundColor;
    to.m_BackgroundImagePath = from.m_BackgroundImagePath;
    to.m_BackgroundImageX = from.m_BackgroundImageX;
    to.m_BackgroundImageY = from.m_BackgroundImageY;
    to.m_Quality = from.m_Quality;
    to.m_JpegQuality = from.m_JpegQuality;
    to.m_WavBits = from.m_WavBits;
    to.m_DefaultTweens = from.m_DefaultTweens;
    std::copy(std::begin(from.m_PkFlags), std::end(from.m_PkFlags), std::begin(to.m_PkFlags));
    for (const Option& option : kOptions) {
        if (option.kind == OptionKind::Text)
            to.*(option.text) = from.*(option.text);
        else
            to.*(option.integer) = from.*(option.integer);
    }
    to.m_Html5ExportOn = from.m_Html5ExportOn;
}

namespace {

// "$pk1$" ... "$pk6$": the index, or -1.
int PkFlagIndex(std::string_view line)
{
    if (line.size() == 5 && line.substr(0, 3) == "$pk" && line[3] >= '1' && line[3] <= '6' && line[4] == '$')
        return line[3] - '1';
    return -1;
}

// The movie list counts that follow a movie record, in their order.
constexpr std::array<const char*, 8> kCountTags = {"$nso$", "$nbi$", "$ncp$", "$nfo$", "$ngp$", "$nho$", "$nbp$", "$nsp$"};

// Presizes a list; a count smaller than what the list holds already leaves
// it alone, since shrinking would drop (and lose) entries read before.
void Reserve(CZevMovie& movie, int which, int count, const CReadingState& state)
{
    const struct {
        int size;
        int base;
    } lists[] = {
        {movie.m_Sounds.GetSize(), state.m_SoundBase},
        {movie.m_ShapeBitmaps.GetSize(), state.m_ShapeBitmapBase},
        {movie.m_CharGlyphParents.GetSize(), state.m_CharGlyphParentBase},
        {movie.m_ShapeFonts.GetSize(), state.m_ShapeFontBase},
        {movie.m_SymbolGlyphParents.GetSize(), state.m_SymbolGlyphParentBase},
        {movie.m_GlyphHolders.GetSize(), state.m_GlyphHolderBase},
        {movie.m_BonesParents.GetSize(), state.m_BonesParentBase},
        {movie.m_ShapeParents.GetSize(), state.m_ShapeParentBase},
    };
    // A count is a hint: the empty entries it asks for come out of the read's
    // budget, and past it the list grows only as records arrive.
    const long long wanted = static_cast<long long>(lists[which].base) + count - lists[which].size;
    if (wanted <= 0 || !const_cast<CReadingState&>(state).TakeSlots(wanted))
        return;
    switch (which) {
    case 0: movie.ReserveSounds(count, state); break;
    case 1: movie.ReserveShapeBitmaps(count, state); break;
    case 2: movie.ReserveCharGlyphParents(count, state); break;
    case 3: movie.ReserveShapeFonts(count, state); break;
    case 4: movie.ReserveSymbolGlyphParents(count, state); break;
    case 5: movie.ReserveGlyphHolders(count, state); break;
    case 6: movie.ReserveBonesParents(count, state); break;
    default: movie.ReserveShapeParents(count, state); break;
    }
}

// Passes over `lines` lines, counting each.
void SkipLines(CRecordReader& in, int lines)
{
    std::string line;
    for (int i = 0; i < lines; ++i)
        in.ReadLine(line);
}

// The movies held by the clips defined in `movie`.
template <class Visit>
void ForEachClipMovie(const CZevMovie* movie, Visit visit)
{
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        if (const CShapeParent* definition = movie->GetShapeParent(i))
            if (CZevMovie* held = definition->GetMovie())
                visit(held);
}

// The longest chain of movies nested in one another from `root` (1 for a
// movie that holds no clip), worked out without recursion; `heights`
// remembers the movies measured before.
int NestingDepth(CZevMovie* root, std::unordered_map<const CZevMovie*, int>& heights)
{
    std::vector<std::pair<CZevMovie*, bool>> stack{{root, false}};
    // Movies whose clips are being measured: met again below themselves, they
    // would loop, so they count as nothing there.
    std::unordered_set<const CZevMovie*> open;
    while (!stack.empty()) {
        auto [movie, expanded] = stack.back();
        stack.pop_back();
        if (heights.count(movie) || (!expanded && open.count(movie)))
            continue;
        if (expanded) {
            int height = 0;
            ForEachClipMovie(movie, [&](CZevMovie* held) {
                auto it = heights.find(held);
                height = std::max(height, it == heights.end() ? 0 : it->second);
            });
            heights[movie] = height + 1;
            open.erase(movie);
            continue;
        }
        open.insert(movie);
        stack.push_back({movie, true});
        ForEachClipMovie(movie, [&](CZevMovie* held) {
            if (!heights.count(held))
                stack.push_back({held, false});
        });
    }
    return heights[root];
}
// The reading state of one body.
struct BodyState {
    CShapeParent* definition = nullptr;
    ShapeByFrame* byFrame = nullptr;
    CVKeyFrame* keyFrame = nullptr;
    // The timeline the key frame belongs to: records name their shapes in
    // the current timeline, and must not land in another one's frame.
    const CZevMovie* keyFrameMovie = nullptr;
    // The definitions the key frame's records show, gathered for `shownIn`:
    // a frame of a thousand records is not walked once for each.
    const CVKeyFrame* shownIn = nullptr;
    std::unordered_set<const CShapeParent*> shown;
    CGradient* gradient = nullptr;
    CGradientSample* gradientSample = nullptr;
    // The font and the glyph holder read last: the glyph and outline
    // records that follow belong to them.
    CShapeFont* font = nullptr;
    CGlyphHolder* glyphHolder = nullptr;
    // The holder a library clip's timeline is read into, until "$mcel$".
    TSharedUse<CZevMovieHolder> libraryHolder;
    // A gradient whose swatch was not kept: read, then dropped.
    std::unique_ptr<CGradient> droppedGradient;
    // The skeleton read last and its joint read last: the bone, joint and
    // bone point records that follow belong to them.
    CSkeleton* skeleton = nullptr;
    CSharedJoint* joint = nullptr;
    // A skeleton whose owner keeps none, and a bone whose definition is
    // missing: read through, then dropped.
    std::unique_ptr<CSkeleton> droppedSkeleton;
    std::unique_ptr<ShapeByFrame> droppedBone;
    // The effect read last: its bands and parts follow it. A gradient-bar
    // preloader that a reader does not keep stays current, and is then freed.
    CHeldEffect* effect = nullptr;
    std::unique_ptr<CHeldEffect> droppedEffect;
    // The built effect read last, which takes the bands that follow it.
    CEffect* builtEffect = nullptr;
    // The parts of the component read last: its slide and player item, its
    // menu popup and entry, its tree item. They belong to `partsOwner`; a
    // record of another definition starts afresh, so that nothing joins an
    // earlier component.
    const CShapeParent* partsOwner = nullptr;
    CSlidePage* slidePage = nullptr;
    CPlayerItem* playerItem = nullptr;
    CMenuPopup* menuPopup = nullptr;
    CMenuItem* menuItem = nullptr;
    CTreeComponentTreeItem* treeItem = nullptr;
    // Parts no owner keeps, and parts a later one replaced: read, then freed
    // with the read (links of other parts may still point at them).
    std::vector<std::unique_ptr<CSlidePage>> droppedSlides;
    std::vector<std::unique_ptr<CPlayerItem>> droppedItems;
    std::vector<std::unique_ptr<CTextOverlayItem>> droppedOverlays;
    std::vector<std::unique_ptr<CMenuPopup>> droppedPopups;
    std::vector<std::unique_ptr<CTreeComponentTreeItem>> droppedTreeItems;
    std::vector<std::unique_ptr<CHeldEffect>> droppedParameterSets;
    // Component clips and slide-show skins the program lacks: each message
    // is shown once a read.
    bool reportedAS2Clip = false;
    bool reportedAS3Clip = false;
    bool reportedSkin = false;
    // Key frames whose record counts the records read so far must fill:
    // the frame, its count and line, and its top-level records read.
    struct CountedFrame {
        const CVKeyFrame* frame;
        int wanted, line, read;
    };
    std::vector<CountedFrame> countedFrames;

    // The parts current for `definition`.
    void PartsOf(const CShapeParent* definition)
    {
        if (definition == partsOwner)
            return;
        partsOwner = definition;
        slidePage = nullptr;
        playerItem = nullptr;
        menuPopup = nullptr;
        menuItem = nullptr;
        treeItem = nullptr;
    }
    // Timelines entered ("$mc$", "$mcl$") and not yet left.
    int depth = 0;
    // Frames of the scenes read so far.
    long long sceneFrames = 0;
    // Key frame counts ("$nfr$") that presized a timeline, and their lines:
    // each slot must be filled by a key frame before the timeline ends.
    struct KeyFrameClaim {
        int count;
        int line;
    };
    std::unordered_map<const CZevMovie*, KeyFrameClaim> keyFrameClaims;
    // For each movie the movies whose clips hold it, as read so far.
    std::unordered_map<const CZevMovie*, std::vector<const CZevMovie*>> holders;

    // True when `movie` is `inner` or holds it through clips read so far.
    bool Encloses(const CZevMovie* movie, const CZevMovie* inner) const
    {
        std::vector<const CZevMovie*> stack{inner};
        std::unordered_set<const CZevMovie*> seen{inner};
        while (!stack.empty()) {
            const CZevMovie* next = stack.back();
            stack.pop_back();
            if (next == movie)
                return true;
            if (auto it = holders.find(next); it != holders.end())
                for (const CZevMovie* outer : it->second)
                    if (seen.insert(outer).second)
                        stack.push_back(outer);
        }
        return false;
    }
};

}  // namespace

namespace {

// Counts one more open timeline; false with a message past the limit.
bool EnterTimeline(CRecordReader& in, int& depth)
{
    // The main timeline and every clip below it count.
    if (depth + 2 > kMaxClipNesting)
        return in.Fail(platform::FormatString(IDS_CLIPS_NESTED_TOO_DEEP, std::to_string(kMaxClipNesting)));
    ++depth;
    return true;
}

// The read of one body: the records' owners current so far and one short
// function per record family. Object kinds are read as their row in the
// kind table says; every other record has its row in kRecords.
class BodyReader {
public:
    BodyReader(CZevFile& file, CRecordReader& in, const CZevMovie* initialMovie);
    ~BodyReader();
    BodyReader(const BodyReader&) = delete;
    BodyReader& operator=(const BodyReader&) = delete;

    // Reads records up to the end; 1 when the body was read whole.
    int Run();

private:
    // Reads the record whose tag is `tag`; 0 after a message.
    using Handler = int (BodyReader::*)(const std::string& tag);
    struct Record {
        std::array<const char*, 8> tags;
        Handler read;
    };
    static const Record kRecords[];

    // The next record: 1 to go on, 0 after a message; `m_Finished` once the
    // end was read.
    int ReadNext();
    int Dispatch(const std::string& tag);
    int UnknownTag(std::string& tag);
    // Which of the fixed tables names a tag: worked out once for each tag,
    // as a document repeats a few tags a million times.
    struct Route {
        const Record* record = nullptr;
        const Option* option = nullptr;
        int pk = -1;
        const CObjectKind* definition = nullptr;
        const CObjectKind* kindRecord = nullptr;
    };
    const Route& RouteOf(const std::string& tag);
    std::unordered_map<std::string, Route> m_Routes;

    // ---- Object kinds ----
    int ReadDefinition(const CObjectKind& kind);
    int ReadClip(const CObjectKind& kind);
    int ReadKindRecord(const CObjectKind& kind);
    int ReadOwnedRecord(const CObjectKind& kind);
    int PlaceRecord(std::unique_ptr<ShapeByFrame> record);
    void BindComponent(CShapeComponent& component);
    void AttachSkin(CShapeSlideShow& show);

    // ---- Timelines, counts and document options ----
    int End(const std::string& tag);
    int MovieRecord(const std::string& tag);
    int ListCount(const std::string& tag);
    int KeyFrameCount(const std::string& tag);
    int LibraryClip(const std::string& tag);
    int LibraryClipEnd(const std::string& tag);
    int EnterClip(const std::string& tag);
    int LeaveClip(const std::string& tag);
    int ReadOption(const Option& option, const std::string& tag);
    int ReadPkFlag(int index, const std::string& tag);
    int TextTemplateMode(const std::string& tag);
    int KeyFrame();
    int CheckRecordCounts();
    int CheckKeyFrameClaim(const CZevMovie* movie);
    void SwitchTo(CZevMovieHolder* holder);
    int LeaveTimeline(CZevMovieHolder& holder);

    // ---- Swatches, scenes, sounds, pictures ----
    int Samples(const std::string& tag);
    int SolidSample(const std::string& tag);
    int GradientSample(const std::string& tag);
    int SampleGradient(const std::string& tag);
    int SamplesEnd(const std::string& tag);
    int Scene(const std::string& tag);
    int Sound(const std::string& tag);
    int LibraryBinary(const std::string& tag);
    int Bitmap(const std::string& tag);
    int FrameSound(const std::string& tag);
    int FrameGroup(const std::string& tag);

    // ---- Parts of shapes ----
    int Gradient(const std::string& tag);
    int GradientBand(const std::string& tag);
    int MotionPath(const std::string& tag);
    int VertexDefinition(const std::string& tag);
    int VertexRecord(const std::string& tag);
    int Skeleton(const std::string& tag);
    int SharedJoint(const std::string& tag);
    int BonePoint(const std::string& tag);
    int Font(const std::string& tag);
    int GlyphHolder(const std::string& tag);
    int Slider(const std::string& tag);

    // ---- Effects, actions and components' parts ----
    int ReadHeld(const HeldKind& kind);
    int ReadEffect(const HeldKind& kind);
    int ReadAction(const HeldKind& kind);
    int ReadPreloader(const HeldKind& kind);
    int ReadParameterSet(const HeldKind& kind);
    int ReadEffectPart(const HeldKind& kind);
    // -1 when `tag` is no component part, else the read's result.
    int ReadComponentPart(const std::string& tag);
    int ReadMediaItem(const std::string& tag);
    int ReadOverlay();
    int ReadMenuPopup(const std::string& tag);
    int ReadMenuItem(const std::string& tag);
    int ReadTreeItem(const std::string& tag);
    int NoOwner(const std::string& tag, const char* owner);
    // A record owned by the definition or component part read last
    // interrupts the per-frame records.
    void LeaveFrameRecords()
    {
        m_Current.byFrame = nullptr;
        m_Current.keyFrame = nullptr;
        m_Current.shownIn = nullptr;
    }
    // Whether the key frame read last shows `definition` already.
    bool FrameShows(const CShapeParent* definition);

    CZevFile& m_File;
    // The movie current when the reader was made.
    const CZevMovie* m_InitialMovie;
    CRecordReader& m_In;
    CZevDoc& m_Doc;
    CReadingState& m_State;
    BodyState m_Current;
    CCurrentMovieGuard m_Guard;
    // The timeline the record read now belongs to.
    CZevMovie* m_Movie = nullptr;
    bool m_Finished = false;
};

// The records that are no object kind. Each tag appears once in this table
// and in the kind table together.
const BodyReader::Record BodyReader::kRecords[] = {
    {{"$end$", "$endmovie$"}, &BodyReader::End},
    {{"$fnm$"}, &BodyReader::MovieRecord},
    {kCountTags, &BodyReader::ListCount},
    {{"$nfr$"}, &BodyReader::KeyFrameCount},
    {{"$mcl$", "$btl$"}, &BodyReader::LibraryClip},
    {{"$mcel$"}, &BodyReader::LibraryClipEnd},
    {{"$rmode$"}, &BodyReader::TextTemplateMode},
    {{"$sam$"}, &BodyReader::Samples},
    {{"$ssam$"}, &BodyReader::SolidSample},
    {{"$gsam$"}, &BodyReader::GradientSample},
    {{"$gsa$"}, &BodyReader::SampleGradient},
    {{"$esa$"}, &BodyReader::SamplesEnd},
    {{"$sce$"}, &BodyReader::Scene},
    {{"$s$", "$sound$", "$mp3$", "$ogg$", "$slb$", "$mp3l$"}, &BodyReader::Sound},
    {{"$bflb$"}, &BodyReader::LibraryBinary},
    {{"$b$", "$dvb$", "$reb$", "$blb$", "$dlb$"}, &BodyReader::Bitmap},
    {{"$fs$", "$framesound$"}, &BodyReader::FrameSound},
    {{"$gf$", "$groupframe$"}, &BodyReader::FrameGroup},
    {{"$gra$"}, &BodyReader::Gradient},
    {{"$gbd$"}, &BodyReader::GradientBand},
    {{"$lmp$"}, &BodyReader::MotionPath},
    {{"$lv$", "$linevertex$", "$sv$", "$splinevertex$"}, &BodyReader::VertexDefinition},
    {{"$pl$", "$linevertexbyframe$", "$ps$", "$splinevertexbyframe$"}, &BodyReader::VertexRecord},
    {{"$sk$"}, &BodyReader::Skeleton},
    {{"$sj$"}, &BodyReader::SharedJoint},
    {{"$sbp$"}, &BodyReader::BonePoint},
    {{"$f$", "$shapefont$", "$flib$"}, &BodyReader::Font},
    {{"$gh$"}, &BodyReader::GlyphHolder},
    {{"$mc$"}, &BodyReader::EnterClip},
    {{"$mce$"}, &BodyReader::LeaveClip},
    {{"$jssl$", "$jssi$"}, &BodyReader::Slider},
};

BodyReader::BodyReader(CZevFile& file, CRecordReader& in, const CZevMovie* initialMovie)
    : m_File(file), m_InitialMovie(initialMovie), m_In(in), m_Doc(file.Document()), m_State(m_Doc.Reading()), m_Guard(m_Doc)
{
    m_Doc.m_TextTemplateMode.clear();
}

// The library clip holder is the read's own until "$mcel$" hands the
// timeline to the library; a read that stops inside it gives it back.
BodyReader::~BodyReader()
{
    m_Current.libraryHolder.Reset(nullptr);
}

int BodyReader::Run()
{
    while (!m_Finished)
        if (!ReadNext())
            return 0;
    return 1;
}

constexpr size_t kMaxTagLine = 511;

int BodyReader::ReadNext()
{
    m_State.m_CurrentMovie = m_Doc.m_CurrentMovie;
    // Most records of a document are key frames: their tag is taken before
    // any other is tested, and without a copy.
    if (m_Doc.m_CurrentMovie && m_In.TakeTag("$kf$", "$keyframe$"))
        return KeyFrame();
    std::string line;
    // A tag line fills at most 511 characters of the line buffer: a longer
    // one is not a tag but damage, and the read stops there.
    if (!m_In.ReadLine(line) || line.size() >= kMaxTagLine) {
        common::TellString(IDS_END_NOT_REACHED);
        return 0;
    }
    m_Movie = m_Doc.m_CurrentMovie;
    if (!m_Movie)
        return m_In.Fail("no timeline to read into in CZevFile");
    const int read = Dispatch(line);
    return read >= 0 ? read : UnknownTag(line);
}

// The record's reader; -1 for a tag nobody reads.
const BodyReader::Route& BodyReader::RouteOf(const std::string& tag)
{
    if (const auto known = m_Routes.find(tag); known != m_Routes.end())
        return known->second;
    // The first table to name the tag takes it.
    Route route;
    for (const Record& record : kRecords)
        for (const char* own : record.tags)
            if (own && tag == own && !route.record)
                route.record = &record;
    if (!route.record && !(route.option = FindOption(tag)) && (route.pk = PkFlagIndex(tag)) < 0 &&
        !(route.definition = FindKindByDefinitionTag(tag)))
        route.kindRecord = FindKindByRecordTag(tag);
    // Tags nobody reads are not kept: a damaged file may hold any number.
    static const Route kNone;
    const bool none = !route.record && !route.option && route.pk < 0 && !route.definition && !route.kindRecord;
    return none ? kNone : m_Routes.emplace(tag, route).first->second;
}

int BodyReader::Dispatch(const std::string& tag)
{
    const Route& route = RouteOf(tag);
    if (route.record)
        return (this->*route.record->read)(tag) ? 1 : 0;
    if (route.option)
        return ReadOption(*route.option, tag) ? 1 : 0;
    if (route.pk >= 0)
        return ReadPkFlag(route.pk, tag) ? 1 : 0;
    if (route.definition)
        return ReadDefinition(*route.definition) ? 1 : 0;
    if (route.kindRecord)
        return ReadKindRecord(*route.kindRecord) ? 1 : 0;
    if (const int read = ReadComponentPart(tag); read >= 0)
        return read ? 1 : 0;
    if (const HeldKind* kind = FindHeldKind(tag))
        return ReadHeld(*kind) ? 1 : 0;
    return -1;
}

int BodyReader::UnknownTag(std::string& tag)
{
    m_In.SetClass("CZevFile");
    if (IsUnsupportedTag(tag))
        return m_In.Fail("This version cannot read the record " + tag +
            " of this document yet; the document was not opened.");
    if (m_Doc.m_UnknownTagAnswer) {
        if (!m_Doc.m_UnknownTagAnswer(tag))
            return 0;
    } else {
        m_Doc.m_PassedOverTags.push_back(tag);
    }
    m_In.ReadLine(tag);
    return 1;
}

// ---- Object kinds ----

int BodyReader::ReadDefinition(const CObjectKind& kind)
{
    const EDefinitionPlace place = kind.definitionPlace;
    if (place == EDefinitionPlace::Clips || place == EDefinitionPlace::ClipSymbolGlyphs)
        return ReadClip(kind);
    if (place == EDefinitionPlace::FontGlyphs && !m_Current.font)
        return m_In.Fail(std::string(kind.orphanDefinition) + " without its font in CZevFile");
    std::unique_ptr<CShapeParent> shape = kind.makeDefinition();
    CShapeParent* read = shape.get();
    m_Current.definition = read;
    m_Current.byFrame = nullptr;
    if (place == EDefinitionPlace::Bones) {
        m_Current.skeleton = nullptr;
        m_Current.joint = nullptr;
    }
    if (!shape->Load(m_In)) {
        m_Current.definition = nullptr;
        return 0;
    }
    switch (place) {
    case EDefinitionPlace::SymbolGlyphs: m_Doc.AddSymbolGlyphParent(shape.release()); break;
    case EDefinitionPlace::CharGlyphs: m_Doc.AddCharGlyphParent(shape.release()); break;
    case EDefinitionPlace::Bones: m_Doc.AddBonesParent(shape.release()); break;
    case EDefinitionPlace::FontGlyphs: m_Current.font->AddGlyphParent(shape.release()); break;
    default: m_Doc.AddShapeParent(shape.release()); break;
    }
    if (m_File.IsPasteReader())
        read->m_PastedMark = 1;
    if (auto* component = dynamic_cast<CShapeComponent*>(read)) {
        BindComponent(*component);
        if (auto* show = dynamic_cast<CShapeSlideShow*>(component))
            AttachSkin(*show);
    }
    return 1;
}

int BodyReader::ReadClip(const CObjectKind& kind)
{
    std::unique_ptr<CShapeParent> clip = kind.makeDefinition();
    m_Current.definition = clip.get();
    if (!clip->Load(m_In)) {
        m_Current.definition = nullptr;
        return 0;
    }
    // A clip sharing a movie by number may not hold the main timeline or
    // any timeline it is itself part of.
    CZevMovie* held = clip->GetMovie();
    if (held &&
        (held == m_Doc.m_MainMovie || held == m_InitialMovie || m_Current.Encloses(held, m_Movie))) {
        m_Current.definition = nullptr;
        m_In.SetClass("CShapeSprite");
        return m_In.Fail("bad value for $mci$ in CShapeSprite: the clip would contain its own timeline");
    }
    if (held)
        m_Current.holders[held].push_back(m_Movie);
    if (m_File.IsPasteReader())
        clip->m_PastedMark = 1;
    // A sprite glyph is an outline's stand-in, kept with them.
    if (kind.definitionPlace == EDefinitionPlace::ClipSymbolGlyphs)
        m_Doc.AddSymbolGlyphParent(clip.release());
    else
        m_Doc.AddShapeParent(clip.release());
    return 1;
}

int BodyReader::ReadKindRecord(const CObjectKind& kind)
{
    if (kind.recordPlace != ERecordPlace::KeyFrame)
        return ReadOwnedRecord(kind);
    std::unique_ptr<ShapeByFrame> record = kind.makeRecord();
    m_Current.definition = nullptr;
    m_Current.byFrame = nullptr;
    return record->Load(m_In) && PlaceRecord(std::move(record));
}

// Glyphs of a font or a glyph holder, and bones of a skeleton: each joins
// the owner read last.
int BodyReader::ReadOwnedRecord(const CObjectKind& kind)
{
    const ERecordPlace place = kind.recordPlace;
    const bool owned = place == ERecordPlace::Font ? m_Current.font != nullptr
                       : place == ERecordPlace::GlyphHolder ? m_Current.glyphHolder != nullptr
                                                            : m_Current.skeleton != nullptr;
    if (!owned) {
        const char* owner = place == ERecordPlace::Font ? "font"
                            : place == ERecordPlace::GlyphHolder ? "glyph holder"
                                                                 : "skeleton";
        return m_In.Fail(std::string(kind.orphanRecord) + " without its " + owner + " in CZevFile");
    }
    std::unique_ptr<ShapeByFrame> record = kind.makeRecord();
    if (place == ERecordPlace::Skeleton) {
        if (!record->Load(m_In))
            return 0;
        m_Current.definition = nullptr;
        m_Current.joint = nullptr;
        m_Current.byFrame = record.get();
        // A bone whose definition is missing is read through and dropped.
        if (!record->GetShape())
            m_Current.droppedBone = std::move(record);
        else
            m_Current.skeleton->AddBone(record.release());
        return 1;
    }
    ShapeByFrame* read = record.release();
    if (place == ERecordPlace::Font)
        m_Current.font->AddGlyph(static_cast<CCharGlyph*>(read));
    else
        m_Current.glyphHolder->SetCurrentShape(read);
    m_Current.definition = nullptr;
    m_Current.byFrame = read;
    if (auto* library = dynamic_cast<CLibFontCharGlyph*>(read))
        return library->LoadGlyph(m_In, *m_Current.font);
    return read->Load(m_In);
}

// Puts a per-frame record just read into the key frame read last; one that
// names no definition is dropped. 0 after a message.
int BodyReader::PlaceRecord(std::unique_ptr<ShapeByFrame> record)
{
    m_Current.definition = nullptr;
    m_Current.byFrame = nullptr;
    m_Current.skeleton = nullptr;
    m_Current.joint = nullptr;
    // The frame's count holds the records outside groups.
    auto count = [&](const ShapeByFrame& placed) {
        auto& counted = m_Current.countedFrames;
        if (!counted.empty() && counted.back().frame == m_Current.keyFrame && !placed.GetGroupParent())
            ++counted.back().read;
    };
    if (!record->GetShape()) {
        count(*record);
        return 1;
    }
    if (!m_Current.keyFrame && !m_File.TakesLooseRecords())
        return m_In.Fail("per-frame record without its key frame in CZevFile");
    if (m_Current.keyFrame && m_Current.keyFrameMovie != m_Doc.m_CurrentMovie)
        return m_In.Fail("per-frame record outside its key frame's timeline in CZevFile");
    // A definition shows once per key frame.
    if (m_Current.keyFrame && FrameShows(record->GetShape()))
        return m_In.BadValue("$p$");
    m_Current.byFrame = record.get();
    m_File.PlaceRecord(record.release(), m_Current.keyFrame);
    if (m_Current.keyFrame)
        m_Current.shown.insert(m_Current.byFrame->GetShape());
    count(*m_Current.byFrame);
    return 1;
}

bool BodyReader::FrameShows(const CShapeParent* definition)
{
    CVKeyFrame& frame = *m_Current.keyFrame;
    if (m_Current.shownIn != &frame) {
        m_Current.shown.clear();
        frame.GatherShownDefinitions(m_Current.shown);
        m_Current.shownIn = &frame;
    }
    // The frame has the last word on a definition it seems to show.
    return definition && m_Current.shown.count(definition) && !frame.IsShapeParentUnique(definition);
}

// Binds a component just read to its library clip. One whose clip the
// program's component library lacks is reported and stays unbound with its
// clip kind, so the document opens and saves as it was.
void BodyReader::BindComponent(CShapeComponent& component)
{
    if (component.IsComponentAS2() && component.BindsAS2ClipOnRead()) {
        if (!component.AttachVC8(m_Doc, m_Doc.FindComponentClip(component.AS2ClipName()), 0) &&
            !std::exchange(m_Current.reportedAS2Clip, true))
            common::Tell("AttachVC8: can't attach to component movie clip");
    } else if (component.IsComponentAS3()) {
        if (!component.AttachAS3ComponentClip(m_Doc, m_Doc.FindComponentClip(component.AS3ClassName()), 0) &&
            !std::exchange(m_Current.reportedAS3Clip, true))
            common::Tell("VC9: can't find AS3 component movie clip");
    }
}

// Under the HTML5 interface styles a slide show takes the program's player
// controls (a skin record of its own that follows replaces them). One that
// finds none is reported once a read and goes on without.
void BodyReader::AttachSkin(CShapeSlideShow& show)
{
    if (!IsHtml5Style(GetMainFrameState().m_SkillLevel) || show.HasHtml5Skin())
        return;
    m_Doc.LoadHtml5Skins();
    std::vector<const CComponentSkinHtml5Parameters*> skins;
    for (int i = 0; i < m_Doc.GetComponentSkinHtml5ParametersCount(); ++i)
        skins.push_back(m_Doc.GetComponentSkinHtml5Parameters(i));
    if (show.AttachHtml5Skin(skins))
        m_Doc.DeleteComponentSkinHtml5Parameters();
    else if (!std::exchange(m_Current.reportedSkin, true))
        common::Tell("Html5 skin was not successfully attached to slideshow in loading file");
}

// ---- Timelines, counts and document options ----

int BodyReader::KeyFrame()
{
    if (!CheckRecordCounts())
        return 0;
    m_Current.definition = nullptr;
    int flag = 1;
    m_Current.keyFrame = m_File.ReadKeyFrame(m_In, flag);
    m_Current.keyFrameMovie = m_Doc.m_CurrentMovie;
    m_Current.shownIn = nullptr;
    if (!m_Current.keyFrame && flag)
        return 0;
    if (m_Current.keyFrame && m_State.m_FrameRecordCount > 0)
        m_Current.countedFrames.push_back(
            {m_Current.keyFrame, m_State.m_FrameRecordCount, m_State.m_FrameRecordLine, 0});
    m_Current.byFrame = nullptr;
    return 1;
}

// A key frame is complete once the next one (or the end) comes: one whose
// records do not fill its count is refused at the count's line.
int BodyReader::CheckRecordCounts()
{
    for (const auto& counted : m_Current.countedFrames)
        if (counted.read < counted.wanted) {
            m_In.SetClass("CVKeyFrame");
            m_State.m_ReaderLine = counted.line;
            return m_In.BadValue("$nsh$");
        }
    m_Current.countedFrames.clear();
    return 1;
}

// A timeline that ends with fewer key frames than its count said is refused
// as a bad count, as the record counts are.
int BodyReader::CheckKeyFrameClaim(const CZevMovie* movie)
{
    auto claim = m_Current.keyFrameClaims.find(movie);
    if (!movie || claim == m_Current.keyFrameClaims.end())
        return 1;
    const auto [count, claimLine] = claim->second;
    m_Current.keyFrameClaims.erase(claim);
    for (int i = 0; i < count; ++i)
        if (i >= movie->GetKeyFrameCount() || !movie->m_KeyFrames.GetAt(i)) {
            m_In.SetClass("CZevFile");
            m_State.m_ReaderLine = claimLine;
            return m_In.BadValue("$nfr$");
        }
    return 1;
}

void BodyReader::SwitchTo(CZevMovieHolder* holder)
{
    m_Guard.SwitchTo(holder);
    m_State.m_CurrentMovie = m_Doc.m_CurrentMovie;
}

int BodyReader::End(const std::string&)
{
    if (!CheckRecordCounts() || !CheckKeyFrameClaim(m_Movie))
        return 0;
    // The end inside a clip's timeline would leave the clip open and its
    // frames in the wrong timeline.
    if (m_Current.depth > 0 || m_Current.libraryHolder) {
        m_In.SetClass("CZevFile");
        common::TellString(IDS_END_NOT_REACHED);
        return 0;
    }
    // Swatch slots the file reserved but never filled (its list not closed)
    // would be counted by the next save and dropped by the read after it.
    if (m_File.AppliesHeader())
        m_Doc.DropEmptySamples();
    m_Finished = true;
    return 1;
}

// A broken movie record has told its fault; the file reads on from the next
// line, the record keeping what it read before the fault.
int BodyReader::MovieRecord(const std::string&)
{
    m_Movie->Load(m_In, m_Doc);
    return 1;
}

int BodyReader::ListCount(const std::string& tag)
{
    int count = 0;
    m_In.SetClass("CZevFile");
    if (!m_In.ReadInt(count, tag.c_str()))
        return 0;
    if (count > kMaxListCount)
        return m_In.Fail("bad value for " + tag + " in CZevFile");
    if (count > 0)
        Reserve(*m_Movie, static_cast<int>(std::find(kCountTags.begin(), kCountTags.end(), tag) - kCountTags.begin()),
            count, m_State);
    return 1;
}

int BodyReader::KeyFrameCount(const std::string&)
{
    int count = 0;
    m_In.SetClass("CZevFile");
    if (!m_In.ReadInt(count, "$nfr$"))
        return 0;
    if (count > kMaxListCount)
        return m_In.Fail("bad value for $nfr$ in CZevFile");
    if (count > m_Movie->GetKeyFrameCount() && m_State.TakeSlots(count - m_Movie->GetKeyFrameCount())) {
        m_File.ReserveKeyFrames(count);
        if (m_Movie->GetKeyFrameCount() >= count)
            m_Current.keyFrameClaims[m_Movie] = {count, m_State.m_ReaderLine};
    }
    return 1;
}

int BodyReader::LibraryClip(const std::string& tag)
{
    if (m_Current.libraryHolder)
        return m_In.Fail("library clip inside a library clip in CZevFile");
    if (!EnterTimeline(m_In, m_Current.depth))
        return 0;
    m_Movie->SaveReadBases(m_State);
    auto* clipMovie = new CZevMovie;
    clipMovie->SetDocument(&m_Doc);
    clipMovie->m_IsMainMovie = 0;
    auto* holder = new CZevMovieHolder(clipMovie);
    m_Current.libraryHolder.Reset(holder);
    holder->m_IsStateTimeline = tag == "$btl$" ? 1 : 0;
    holder->SetParentHolder(m_Doc.m_CurrentHolder);
    auto entry = std::make_unique<CLibMovieClip>(clipMovie);
    entry->m_IsButton = holder->m_IsStateTimeline;
    if (m_Doc.AddLibMovieClip(entry.get(), true))
        entry.release();
    SwitchTo(holder);
    m_Doc.SetIndexBases(true);
    return 1;
}

int BodyReader::LibraryClipEnd(const std::string&)
{
    m_In.SetClass("CZevFile");
    CZevMovieHolder* holder = m_Current.libraryHolder;
    if (!holder || m_Doc.m_CurrentHolder != holder)
        return m_In.Fail("$mcel$ without its library clip in CZevFile");
    if (!LeaveTimeline(*holder))
        return 0;
    m_Current.libraryHolder.Reset(nullptr);
    return 1;
}

int BodyReader::EnterClip(const std::string&)
{
    m_In.SetClass("$mc$ in CZevFile");
    CZevMovieHolder* holder = m_Current.definition ? m_Current.definition->GetMovieHolder() : nullptr;
    if (!holder)
        return m_In.Fail("$mc$ without a movie clip in CZevFile");
    if (!EnterTimeline(m_In, m_Current.depth))
        return 0;
    m_Movie->SaveReadBases(m_State);
    SwitchTo(holder);
    m_Doc.SetIndexBases(true);
    return 1;
}

int BodyReader::LeaveClip(const std::string&)
{
    m_In.SetClass("$mce$ in CZevFile");
    CZevMovieHolder* holder = m_Doc.m_CurrentHolder;
    if (!holder || !holder->GetParentHolder() || holder == m_Current.libraryHolder)
        return m_In.Fail("$mce$ at the main movie's level in CZevFile");
    return LeaveTimeline(*holder);
}

// Back from `holder`'s timeline to the one that holds it; 0 after a message.
int BodyReader::LeaveTimeline(CZevMovieHolder& holder)
{
    if (!CheckKeyFrameClaim(m_Movie))
        return 0;
    SwitchTo(holder.GetParentHolder());
    if (m_Doc.m_CurrentMovie)
        m_Doc.m_CurrentMovie->RestoreReadBases(m_State);
    --m_Current.depth;
    return 1;
}

int BodyReader::ReadOption(const Option& option, const std::string& tag)
{
    if (option.kind == OptionKind::Text) {
        std::string value = m_In.ReadText();
        if (m_File.AppliesHeader())
            m_Doc.*(option.text) = std::move(value);
        return 1;
    }
    int value = 0;
    if (!m_In.ReadInt(value, tag.c_str()))
        return 0;
    if (option.kind == OptionKind::Flag && value != 0 && value != 1)
        return m_In.Fail("bad value for " + tag);
    if (m_File.AppliesHeader()) {
        m_Doc.*(option.integer) = value;
        if (option.integer == &CZevDoc::m_Html5Export)
            m_Doc.m_Html5ExportOn = value == 1 ? 1 : 0;
    }
    return 1;
}

int BodyReader::ReadPkFlag(int index, const std::string& tag)
{
    int value = 0;
    if (!m_In.ReadInt(value, tag.c_str()))
        return 0;
    if (value != 0 && value != 1)
        return m_In.Fail("bad value for " + tag);
    if (m_File.AppliesHeader())
        m_Doc.m_PkFlags[index] = value;
    return 1;
}

int BodyReader::TextTemplateMode(const std::string&)
{
    m_Doc.m_TextTemplateMode = m_In.ReadText();
    return 1;
}

// ---- Swatches, scenes, sounds, pictures ----

int BodyReader::Samples(const std::string&)
{
    m_In.SetClass("CZevDoc");
    int solid = 0, gradient = 0;
    if (!m_In.Int(solid, "$nss$") || !m_In.Int(gradient, "$ngs$"))
        return 0;
    if (m_File.AppliesHeader()) {
        // The lists keep 36 swatches; more reserved slots would only be
        // trimmed again.
        for (auto [count, kind] : {std::pair{solid, "solid"}, std::pair{gradient, "gradient"}})
            if (count < 0 || count > CZevDoc::kMaxSamples)
                common::Tell("The document gives " + std::to_string(count) + " " + kind + " swatches; a document " +
                             "keeps 0 to " + std::to_string(CZevDoc::kMaxSamples) + ".");
        m_Doc.ReserveSolidSamples(std::clamp(solid, 0, CZevDoc::kMaxSamples));
        m_Doc.ReserveGradientSamples(std::clamp(gradient, 0, CZevDoc::kMaxSamples));
    }
    return 1;
}

int BodyReader::SolidSample(const std::string&)
{
    auto sample = std::make_unique<CSolidSample>();
    if (!sample->Load(m_In))
        return 0;
    m_Doc.AddSolidSample(sample.release(), -1);
    return 1;
}

int BodyReader::GradientSample(const std::string&)
{
    auto sample = std::make_unique<CGradientSample>();
    if (!sample->Load(m_In))
        return 0;
    CGradientSample* placed = sample.release();
    m_Doc.AddGradientSample(placed, -1);
    // A swatch past the 36th is deleted at once; its gradient is still
    // read, then dropped.
    m_Current.gradientSample = m_Doc.m_GradientSamples.Find(placed) >= 0 ? placed : nullptr;
    return 1;
}

int BodyReader::SampleGradient(const std::string&)
{
    auto gradient = std::make_unique<CGradient>();
    CGradient* target = gradient.get();
    if (m_Current.gradientSample)
        m_Current.gradientSample->SetGradient(std::move(gradient));
    else
        m_Current.droppedGradient = std::move(gradient);
    m_Current.gradient = target;
    return target->Load(m_In);
}

int BodyReader::SamplesEnd(const std::string&)
{
    if (m_File.AppliesHeader())
        m_Doc.DropEmptySamples();
    return 1;
}

int BodyReader::Scene(const std::string&)
{
    auto scene = std::make_unique<CScene>();
    if (!scene->Load(m_In))
        return 0;
    // Frame counts are added up in many places: none may be negative and
    // their sum must stay a frame number.
    m_Current.sceneFrames += scene->GetFrameCount();
    if (scene->GetFrameCount() < 0 || m_Current.sceneFrames > INT_MAX)
        return m_In.BadValue("$s$");
    if (m_File.AppliesHeader())
        m_Doc.AddScene(scene.release());
    return 1;
}

int BodyReader::Sound(const std::string& tag)
{
    std::unique_ptr<CSwfSound> sound;
    if (tag == "$mp3$" || tag == "$mp3l$")
        sound = std::make_unique<CMP3Sound>();
    else if (tag == "$ogg$")
        sound = std::make_unique<COggSound>();
    else
        sound = std::make_unique<CWavSound>();
    if (!sound->Read(m_In))
        return 0;
    if (tag == "$slb$" || tag == "$mp3l$")
        AddLibraryEntry<CLibSound>(std::move(sound), [&](CLibSound* entry) { return m_Doc.AddLibSound(entry); });
    else
        m_Movie->AddSound(sound.release());
    return 1;
}

int BodyReader::LibraryBinary(const std::string&)
{
    return m_Doc.ReadLibraryBinary(m_In);
}

int BodyReader::Bitmap(const std::string& tag)
{
    std::unique_ptr<CShapeBitmap> bitmap;
    if (tag == "$reb$")
        bitmap = std::make_unique<CResBitmap>();
    else if (tag == "$blb$")
        bitmap = std::make_unique<CShapeBitmap>();
    else
        bitmap = std::make_unique<CDavBitmap>();
    if (!bitmap->Load(m_In))
        return 0;
    if (tag == "$blb$" || tag == "$dlb$")
        AddLibraryEntry<CLibBitmap>(std::move(bitmap), [&](CLibBitmap* entry) { return m_Doc.AddLibBitmap(entry); });
    else
        m_Movie->AddShapeBitmap(bitmap.release());
    return 1;
}

int BodyReader::FrameSound(const std::string&)
{
    m_In.SetClass("CVKeyFrame");
    int index = 0;
    if (!m_In.ReadInt(index, "$fs$"))
        return 0;
    const long long at = static_cast<long long>(index) + m_State.m_SoundBase;
    if (!m_Current.keyFrame || index < 0 || at >= m_Movie->GetSoundCount() ||
        !m_Movie->m_Sounds.GetAt(static_cast<int>(at)))
        return m_In.BadValue("$fs$");
    // A sound whose file is missing stays with its frame: the frame is
    // saved with it again.
    m_Current.keyFrame->AddSound(m_Movie->m_Sounds.GetAt(static_cast<int>(at)));
    return 1;
}

// A group has no undo state: it is placed, then reads its lines.
int BodyReader::FrameGroup(const std::string&)
{
    auto* group = new CFrameGroup;
    m_Doc.AddKeyFrame(group);
    LeaveFrameRecords();
    return group->Load(m_In);
}

// ---- Parts of shapes ----

int BodyReader::Gradient(const std::string&)
{
    m_Current.gradient = nullptr;
    if (!m_Current.byFrame) {
        SkipLines(m_In, 14);
        return 1;
    }
    auto gradient = std::make_unique<CGradient>();
    m_Current.gradient = gradient.get();
    if (auto* drawn = dynamic_cast<NSidedByFrame*>(m_Current.byFrame))
        drawn->SetGradient(gradient.release());
    else
        m_Current.droppedGradient = std::move(gradient);
    return m_Current.gradient->Load(m_In);
}

int BodyReader::GradientBand(const std::string&)
{
    if (!m_Current.gradient) {
        SkipLines(m_In, 6);
        return 1;
    }
    return m_Current.gradient->AddBand(std::make_unique<CGradientBand>())->Load(m_In);
}

int BodyReader::MotionPath(const std::string&)
{
    if (!m_Current.definition)
        return m_In.Fail("motion path without its object in CZevFile");
    auto* path = new CLinearMotionPath;
    m_Current.definition->SetMotionPath(path);
    LeaveFrameRecords();
    return path->Load(m_In);
}

int BodyReader::VertexDefinition(const std::string& tag)
{
    if (!m_Current.definition)
        return m_In.Fail("vertex definition without its shape in CZevFile");
    std::unique_ptr<CVertexParent> parent;
    if (tag == "$lv$" || tag == "$linevertex$")
        parent = std::make_unique<CLineVertexParent>(0);
    else
        parent = std::make_unique<CSplineVertexParent>(0);
    CVertexParent* read = parent.get();
    // After a definition of another kind the vertex is read past, kept by
    // nobody.
    if (auto* shape = dynamic_cast<ShapeWV*>(m_Current.definition))
        shape->AddVertexParent(parent.release());
    LeaveFrameRecords();
    return read->Load(m_In);
}

int BodyReader::VertexRecord(const std::string& tag)
{
    const bool curve = tag == "$ps$" || tag == "$splinevertexbyframe$";
    auto* shape = dynamic_cast<ShapeWVByFrame*>(m_Current.byFrame);
    if (!shape || !shape->GetShape()) {
        SkipLines(m_In, curve ? 10 : 6);
        return 1;
    }
    CVertexByFrame* vertex = curve ? static_cast<CVertexByFrame*>(new CSplineVertexByFrame)
                                   : static_cast<CVertexByFrame*>(new CLineVertexByFrame);
    shape->AddVertex(vertex);
    return vertex->Load(m_In, *shape->GetShape());
}

int BodyReader::Skeleton(const std::string&)
{
    if (!m_Current.byFrame)
        return m_In.Fail("skeleton without its shape in CZevFile");
    auto skeleton = std::make_unique<CSkeleton>();
    m_Current.skeleton = skeleton.get();
    m_Current.joint = nullptr;
    ShapeByFrame* owner = m_Current.byFrame;
    owner->SetSkeleton(skeleton.get());
    if (owner->GetSkeleton() == skeleton.get())
        skeleton.release();
    else
        m_Current.droppedSkeleton = std::move(skeleton);
    if (m_In.Version() < 88)
        m_Doc.m_BonesWarning = 1;
    return m_Current.skeleton->Load(m_In);
}

int BodyReader::SharedJoint(const std::string&)
{
    if (!m_Current.skeleton)
        return m_In.Fail("shared joint without its skeleton in CZevFile");
    m_Current.joint = new CSharedJoint;
    m_Current.skeleton->AddJoint(m_Current.joint);
    return 1;
}

int BodyReader::BonePoint(const std::string&)
{
    if (!m_Current.skeleton || !m_Current.joint)
        return m_In.Fail("bone point without its joint in CZevFile");
    auto* point = new CBonesPoint;
    m_Current.joint->AddPoint(point);
    return point->Load(m_In, *m_Current.skeleton);
}

int BodyReader::Font(const std::string& tag)
{
    auto font = std::make_unique<CShapeFont>();
    m_Current.definition = nullptr;
    m_Current.byFrame = nullptr;
    m_Current.font = nullptr;
    if (!font->Load(m_In))
        return 0;
    m_Current.font = font.get();
    if (tag != "$flib$") {
        m_Movie->AddShapeFont(font.release());
        return 1;
    }
    // A library font belongs to the document, not to a movie.
    auto entry = std::make_unique<CLibFont>(font.release());
    if (m_Doc.AddLibFont(entry.get()))
        entry.release();
    else
        m_Current.font = nullptr;
    return 1;
}

int BodyReader::GlyphHolder(const std::string&)
{
    auto holder = std::make_unique<CGlyphHolder>();
    m_Current.definition = nullptr;
    m_Current.byFrame = nullptr;
    m_Current.glyphHolder = nullptr;
    if (!holder->Load(m_In))
        return 0;
    m_Current.glyphHolder = holder.get();
    m_Movie->AddGlyphHolder(holder.release());
    return 1;
}

// The HTML5 slider is the document's, whichever reader reads it.
int BodyReader::Slider(const std::string& tag)
{
    if (!m_Doc.m_JssorSlider)
        m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    if (tag == "$jssl$")
        return m_Doc.m_JssorSlider->Load(m_In);
    // A slide joins only once it is read whole.
    auto item = std::make_unique<CJssorSlideItem>();
    if (!item->Load(m_In))
        return 0;
    m_Doc.m_JssorSlider->AddItem(std::move(item));
    return 1;
}

// ---- Effects, actions and components' parts ----

// Effects, their bands and parts, actions and the document's preloader.
int BodyReader::ReadHeld(const HeldKind& kind)
{
    if (kind.role <= HeldRole::Textillate)
        return ReadEffect(kind);
    if (kind.role >= HeldRole::DefinitionAction)
        return ReadAction(kind);
    if (kind.role == HeldRole::Preloader)
        return ReadPreloader(kind);
    if (kind.role == HeldRole::Html5Skin || kind.role == HeldRole::Html5Transition)
        return ReadParameterSet(kind);
    return ReadEffectPart(kind);
}

// An effect joins its definition's list before it is read.
int BodyReader::ReadEffect(const HeldKind& kind)
{
    const char* tag = kind.layout.tag;
    if (!m_Current.definition)
        return m_In.Fail(std::string(tag) + " without its definition in CZevFile");
    CEffect* effect = CreateEffectForTag(tag);
    // Kinds not built yet are kept as read.
    CHeldEffect* held = effect ? nullptr : new CHeldEffect(kind);
    if (held)
        effect = held;
    m_Current.definition->EffectList(static_cast<int>(kind.role)).AddRaw(static_cast<CObject*>(effect));
    m_Current.effect = held;
    m_Current.builtEffect = held ? nullptr : effect;
    LeaveFrameRecords();
    return effect->Load(m_In);
}

int BodyReader::ReadAction(const HeldKind& kind)
{
    const char* tag = kind.layout.tag;
    std::unique_ptr<CAction> action(CreateActionForTag(tag));
    if (!action)
        action = std::make_unique<CHeldAction>(kind);
    CAction* read = action.get();
    if (kind.role == HeldRole::DefinitionAction) {
        if (!m_Current.definition)
            return m_In.Fail(std::string(tag) + " without its definition in CZevFile");
        // Kinds that keep no actions let it go once read.
        if (m_Current.definition->AddAction(read))
            action.release();
        LeaveFrameRecords();
    } else if (kind.role == HeldRole::FrameAction) {
        if (!m_Current.keyFrame)
            return m_In.Fail(std::string(tag) + " without its key frame in CZevFile");
        if (!m_Current.keyFrame->IsGroup())
            m_Current.keyFrame->AddAction(action.release());
    }
    if (!read->Load(m_In))
        return 0;
    if (kind.role == HeldRole::CustomScript && m_File.AppliesHeader())
        m_Doc.SetCustomJavascript(std::move(action));
    return 1;
}

// A gradient-bar preloader that a reader does not keep stays current for
// its bands, and is then freed.
namespace {

// A movie-file preloader whose movie is not where the document says: the
// user is told and may point to it. Without a .zev file chosen the name is
// emptied, so that the export leaves the preloader out instead of failing
// on a movie that is gone.
void CheckPreloaderMovie(CZevDoc& doc, CHeldEffect& preloader)
{
    std::string* file = preloader.Record().Find("$pf$");
    if (!file || file->empty())
        return;
    const std::string resolved = doc.ResolvePath(*file);
    if (!StoredFileExists(resolved))
        *file = AskForPreloaderMovie(doc, resolved);
}

}  // namespace

int BodyReader::ReadPreloader(const HeldKind& kind)
{
    auto preloader = std::make_unique<CHeldEffect>(kind);
    m_Current.effect = preloader.get();
    m_Current.builtEffect = nullptr;
    if (!preloader->Load(m_In))
        return 0;
    if (m_File.AppliesHeader()) {
        if (std::string_view(kind.layout.tag) == "$fup$")
            CheckPreloaderMovie(m_Doc, *preloader);
        m_Doc.SetPreloaderEffect(std::move(preloader));
    } else if (kind.parts == HeldParts::PreloaderBands)
        m_Current.droppedEffect = std::move(preloader);
    else
        m_Current.effect = nullptr;
    return 1;
}

// A slide show's skin or a slide's transition: handed over, then read; a
// later one takes the place.
int BodyReader::ReadParameterSet(const HeldKind& kind)
{
    const char* tag = kind.layout.tag;
    const bool skin = kind.role == HeldRole::Html5Skin;
    m_Current.PartsOf(m_Current.definition);
    if (skin ? !m_Current.definition : !m_Current.slidePage)
        return m_In.Fail(std::string(tag) + (skin ? " without its definition" : " without its slide") +
                         " in CZevFile");
    auto set = std::make_unique<CHeldEffect>(kind);
    m_Current.effect = set.get();
    m_Current.builtEffect = nullptr;
    if (!skin)
        set = m_Current.slidePage->SetHtml5Transition(std::move(set));
    else if (auto* show = dynamic_cast<CShapeSlideShow*>(m_Current.definition))
        set = show->SetHtml5Skin(std::move(set));
    if (set)
        m_Current.droppedParameterSets.push_back(std::move(set));
    LeaveFrameRecords();
    return m_Current.effect->Load(m_In);
}

// A band or a part of the effect read last; an effect that keeps none of
// its kind lets it go once read.
int BodyReader::ReadEffectPart(const HeldKind& kind)
{
    if (!m_Current.effect && m_Current.builtEffect && kind.role == HeldRole::FilterBand) {
        auto band = std::make_unique<CFilterGradientBand>();
        if (!band->Load(m_In))
            return 0;
        // A kind without bands lets it go.
        m_Current.builtEffect->AddBand(std::move(band));
        return 1;
    }
    if (!m_Current.effect && !m_Current.builtEffect)
        return m_In.Fail(std::string(kind.layout.tag) + " without its effect in CZevFile");
    auto part = std::make_unique<CHeldRecord>(kind.layout);
    if (!part->Load(m_In))
        return 0;
    // Built kinds keep no textillate parts and no preloader bands: read past.
    if (m_Current.effect)
        m_Current.effect->TakePart(kind.role, std::move(part));
    if (kind.role < HeldRole::FilterBand)
        LeaveFrameRecords();
    return 1;
}

int BodyReader::NoOwner(const std::string& tag, const char* owner)
{
    m_In.SetClass("CZevFile");
    return m_In.Fail(tag + " without its " + owner + " in CZevFile");
}

// Components' parts, parameters and content pages.
int BodyReader::ReadComponentPart(const std::string& tag)
{
    if (const HeldLayout* layout = FindParameterLayout(tag)) {
        if (!m_Current.definition)
            return NoOwner(tag, "definition");
        auto parameter = std::make_unique<CParameter>(*layout);
        CParameter* read = parameter.get();
        // Kinds other than clips keep no parameters.
        if (auto* clip = dynamic_cast<CShapeSprite*>(m_Current.definition))
            clip->AddParameter(std::move(parameter));
        LeaveFrameRecords();
        return read->Load(m_In);
    }
    if (tag == "$cp$") {
        if (!m_Current.definition)
            return NoOwner(tag, "definition");
        auto page = std::make_unique<CContentPage>();
        CContentPage* read = page.get();
        if (auto* pane = dynamic_cast<CShapeScrollPane*>(m_Current.definition))
            pane->AddContentPage(std::move(page));
        LeaveFrameRecords();
        return read->Load(m_In);
    }
    m_Current.PartsOf(m_Current.definition);
    if (tag == "$shp$" || tag == "$pli$")
        return ReadMediaItem(tag);
    if (tag == "$toi$")
        return ReadOverlay();
    if (tag == "$mpb$" || tag == "$spb$")
        return ReadMenuPopup(tag);
    if (tag == "$mpe$" || tag == "$spe$") {
        if (!m_Current.menuPopup)
            return NoOwner(tag, "menu popup");
        m_Current.menuPopup = m_Current.menuPopup->m_Parent;
        return 1;
    }
    if (tag == "$mti$" || tag == "$mpi$")
        return ReadMenuItem(tag);
    if (tag == "$trb$" || tag == "$tci$")
        return ReadTreeItem(tag);
    if (tag == "$tce$" || tag == "$tre$") {
        if (m_Current.treeItem)
            m_Current.treeItem = m_Current.treeItem->GetParentItem();
        return 1;
    }
    return -1;
}

// A slide of a slide show or an item of a media player.
int BodyReader::ReadMediaItem(const std::string& tag)
{
    if (!m_Current.definition)
        return NoOwner(tag, "definition");
    LeaveFrameRecords();
    if (tag == "$shp$") {
        auto slide = std::make_unique<CSlidePage>();
        m_Current.slidePage = slide.get();
        m_Current.playerItem = nullptr;
        if (auto* show = dynamic_cast<CShapeSlideShow*>(m_Current.definition))
            show->AddSlidePage(std::move(slide));
        else
            m_Current.droppedSlides.push_back(std::move(slide));
        return m_Current.slidePage->Load(m_In);
    }
    auto item = std::make_unique<CPlayerItem>();
    m_Current.playerItem = item.get();
    m_Current.slidePage = nullptr;
    if (auto* player = dynamic_cast<CShapeMediaPlayer*>(m_Current.definition))
        player->AddPlayerItem(std::move(item));
    else
        m_Current.droppedItems.push_back(std::move(item));
    return m_Current.playerItem->Load(m_In);
}

// An overlay belongs to the slide or player item read last, or to nobody.
int BodyReader::ReadOverlay()
{
    auto overlay = std::make_unique<CTextOverlayItem>();
    CTextOverlayItem* read = overlay.get();
    if (m_Current.slidePage)
        m_Current.slidePage->AddTextOverlay(std::move(overlay));
    else if (m_Current.playerItem)
        m_Current.playerItem->AddTextOverlay(std::move(overlay));
    else
        m_Current.droppedOverlays.push_back(std::move(overlay));
    LeaveFrameRecords();
    return read->Load(m_In);
}

int BodyReader::ReadMenuPopup(const std::string& tag)
{
    std::unique_ptr<CMenuPopup> popup;
    if (tag == "$mpb$") {
        if (!m_Current.definition)
            return NoOwner(tag, "definition");
        popup = std::make_unique<CMainmenuPopup>();
    } else {
        if (!m_Current.menuItem)
            return NoOwner(tag, "menu entry");
        popup = std::make_unique<CSubmenuPopup>();
    }
    int depth = 1;
    for (const CMenuPopup* open = m_Current.menuPopup; open; open = open->m_Parent)
        if (++depth > kMaxMenuNesting)
            return m_In.Fail(tag + ": menus nested too deep in CZevFile");
    popup->m_Parent = m_Current.menuPopup;
    m_Current.menuPopup = popup.get();
    auto* menu = dynamic_cast<CShapeMenu*>(m_Current.definition);
    if (tag == "$mpb$" && menu)
        popup = menu->SetMainPopup(std::move(popup));
    else if (tag == "$spb$")
        popup = m_Current.menuItem->SetSubmenu(std::move(popup));
    if (popup)
        m_Current.droppedPopups.push_back(std::move(popup));
    return m_Current.menuPopup->Load(m_In);
}

int BodyReader::ReadMenuItem(const std::string& tag)
{
    if (!m_Current.menuPopup)
        return NoOwner(tag, "menu popup");
    std::unique_ptr<CMenuItem> item;
    if (tag == "$mti$")
        item = std::make_unique<CMenuTextItem>();
    else
        item = std::make_unique<CMenuPopupItem>();
    m_Current.menuItem = nullptr;
    if (!item->Load(m_In))
        return 0;
    m_Current.menuItem = item.get();
    m_Current.menuPopup->AddItem(std::move(item));
    return 1;
}

int BodyReader::ReadTreeItem(const std::string& tag)
{
    auto item = std::make_unique<CTreeComponentTreeItem>();
    CTreeComponentTreeItem* read = item.get();
    if (tag == "$trb$") {
        if (!m_Current.definition)
            return NoOwner(tag, "definition");
        if (auto* tree = dynamic_cast<CShapeTree*>(m_Current.definition))
            item = tree->SetTreeRoot(std::move(item));
        // The root's own "$tci$" line.
        std::string skipped;
        m_In.ReadLine(skipped);
    } else if (m_Current.treeItem) {
        m_Current.treeItem->AddChild(std::move(item));
    }
    if (item)
        m_Current.droppedTreeItems.push_back(std::move(item));
    m_Current.treeItem = read;
    return read->Load(m_In);
}

}  // namespace

int CZevFile::ParseBody(CRecordReader& in)
{
    BodyReader reader(*this, in, m_InitialMovie);
    return reader.Run() ? CheckNesting(in) : 0;
}

int CZevFile::CheckNesting(CRecordReader& in)
{
    // Clips that share movies by number can stack timelines without any
    // "$mc$"; the whole tree is measured once at the end.
    std::unordered_map<const CZevMovie*, int> heights;
    int deepest = m_InitialMovie ? NestingDepth(m_InitialMovie, heights) : 0;
    if (m_Doc.m_MainMovie)
        deepest = std::max(deepest, NestingDepth(m_Doc.m_MainMovie, heights));
    for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* clip = m_Doc.GetLibMovieClip(i); clip && clip->GetMovie())
            deepest = std::max(deepest, NestingDepth(clip->GetMovie(), heights));
    if (deepest <= kMaxClipNesting)
        return 1;
    in.SetClass("CZevFile");
    return in.Fail(platform::FormatString(IDS_CLIPS_NESTED_TOO_DEEP, std::to_string(kMaxClipNesting)));
}

std::string AskForPreloaderMovie(CZevDoc& doc, const std::string& resolved)
{
    std::string chosen;
    if (!doc.AskForMissingFile(platform::LoadString(IDS_PRELOADER_FILE_MISSING) + platform::ShownPathOf(resolved),
                               resolved, chosen, CDocumentHost::MissingFileKind::Other) ||
        chosen.empty())
        return {};
    std::string extension = chosen.size() >= 4 ? chosen.substr(chosen.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".zev") {
        common::Tell("Preloader file is not a .zev file.");
        return {};
    }
    return doc.MakeRelativePath(chosen);
}
