// The body of a document: a flat run of records whose owners follow from
// their order. The loop keeps the "current" objects the records read so far
// leave behind and hands each record to the owner they name.
#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/DocumentMessages.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "document/file/ZevFile.h"
#include "format/zev/RecordReader.h"
#include "model/action/ActionKinds.h"
#include "model/bones/SharedJoint.h"
#include "model/MainFrameState.h"
#include "model/effect/ComponentSkin.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/Parameter.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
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
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace {

// No list of a movie is presized beyond this many entries from one count.
constexpr int kMaxListCount = 1 << 20;

// A library entry owns the item it lists; the document keeps the entry when it
// takes it, else the entry and its item go.
template <class Entry, class Item, class Add>
void AddLibraryEntry(std::unique_ptr<Item> item, Add add)
{
    auto entry = std::make_unique<Entry>(item.get());
    entry->OwnItem();
    item.release()->AddRef();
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

const Option* FindOption(std::string_view line)
{
    static const Option options[] = {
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
    };
    for (const Option& option : options)
        if (line == option.tag)
            return &option;
    return nullptr;
}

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
    CGradient* gradient = nullptr;
    CGradientSample* gradientSample = nullptr;
    // The font and the glyph holder read last: the glyph and outline
    // records that follow belong to them.
    CShapeFont* font = nullptr;
    CGlyphHolder* glyphHolder = nullptr;
    // The holder a library clip's timeline is read into, until "$mcel$".
    CZevMovieHolder* libraryHolder = nullptr;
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

int CZevFile::ParseBody(CRecordReader& in)
{
    CZevDoc& doc = m_Doc;
    CReadingState& state = doc.Reading();
    doc.m_TextTemplateMode.clear();
    BodyState current;
    CCurrentMovieGuard guard(doc);

    // The library clip holder is the read's own until "$mcel$" hands the
    // timeline to the library; a read that stops inside it gives it back.
    struct HolderCleanup {
        BodyState& current;
        ~HolderCleanup()
        {
            if (CZevMovieHolder* holder = current.libraryHolder) {
                holder->Release();
                delete holder;
            }
        }
    } cleanup{current};

    auto switchTo = [&](CZevMovieHolder* holder) {
        guard.SwitchTo(holder);
        state.m_CurrentMovie = doc.m_CurrentMovie;
    };

    // Puts a per-frame record just read into the key frame read last; one
    // that names no definition is dropped. 0 after a message.
    auto placeRecord = [&](std::unique_ptr<ShapeByFrame> record) -> int {
        current.definition = nullptr;
        current.byFrame = nullptr;
        current.skeleton = nullptr;
        current.joint = nullptr;
        // The frame's count holds the records outside groups.
        auto count = [&](const ShapeByFrame& placed) {
            if (!current.countedFrames.empty() && current.countedFrames.back().frame == current.keyFrame &&
                !placed.GetGroupParent())
                ++current.countedFrames.back().read;
        };
        if (!record->GetShape()) {
            count(*record);
            return 1;
        }
        if (!current.keyFrame && !TakesLooseRecords())
            return in.Fail("per-frame record without its key frame in CZevFile");
        // A definition shows once per key frame.
        if (current.keyFrame && !current.keyFrame->IsShapeParentUnique(record->GetShape()))
            return in.BadValue("$p$");
        current.byFrame = record.get();
        PlaceRecord(record.release(), current.keyFrame);
        count(*current.byFrame);
        return 1;
    };

    // Reads a definition's record and adds it to the current timeline's
    // definitions; it owns the records that follow until the next one. 0
    // after a message.
    auto readDefinition = [&](std::unique_ptr<CShapeParent> shape) -> int {
        current.definition = shape.get();
        current.byFrame = nullptr;
        if (!shape->Load(in)) {
            current.definition = nullptr;
            return 0;
        }
        doc.AddShapeParent(shape.release());
        return 1;
    };
    // Binds a component just read to its library clip. One whose clip the
    // program's component library lacks is reported and stays unbound with
    // its clip kind, so the document opens and saves as it was.
    auto bindComponent = [&](CShapeComponent& component) {
        if (component.IsComponentAS2() && component.BindsAS2ClipOnRead()) {
            if (!component.AttachVC8(doc, doc.FindComponentClip(component.AS2ClipName()), 0) &&
                !std::exchange(current.reportedAS2Clip, true))
                document::ShowDocMessage("AttachVC8: can't attach to component movie clip");
        } else if (component.IsComponentAS3()) {
            if (!component.AttachAS3ComponentClip(doc, doc.FindComponentClip(component.AS3ClassName()), 0) &&
                !std::exchange(current.reportedAS3Clip, true))
                document::ShowDocMessage("VC9: can't find AS3 component movie clip");
        }
    };
    // Under the HTML5 interface styles a slide show takes the program's
    // player controls (a skin record of its own that follows replaces them).
    // One that finds none is reported once a read and goes on without.
    auto attachSkin = [&](CShapeSlideShow& show) {
        if (!IsHtml5Style(GetMainFrameState().m_SkillLevel) || show.GetHtml5Skin())
            return;
        doc.LoadHtml5Skins();
        std::vector<const CComponentSkinHtml5Parameters*> skins;
        for (int i = 0; i < doc.GetComponentSkinHtml5ParametersCount(); ++i)
            skins.push_back(doc.GetComponentSkinHtml5Parameters(i));
        if (show.AttachHtml5Skin(skins))
            doc.DeleteComponentSkinHtml5Parameters();
        else if (!std::exchange(current.reportedSkin, true))
            document::ShowDocMessage("Html5 skin was not successfully attached to slideshow in loading file");
    };
    // Reads a per-frame record and places it as placeRecord does.
    auto readRecord = [&](std::unique_ptr<ShapeByFrame> record) -> int {
        current.definition = nullptr;
        current.byFrame = nullptr;
        return record->Load(in) && placeRecord(std::move(record));
    };

    // Effects, their bands and parts, and the document's preloader.
    auto readHeld = [&](const HeldKind& kind) -> int {
        const char* tag = kind.layout.tag;
        if (kind.role <= HeldRole::Textillate) {
            // An effect joins its definition's list before it is read.
            if (!current.definition)
                return in.Fail(std::string(tag) + " without its definition in CZevFile");
            CEffect* effect = CreateEffectForTag(tag);
            // Kinds not built yet are kept as read.
            CHeldEffect* held = effect ? nullptr : new CHeldEffect(kind);
            if (held)
                effect = held;
            current.definition->EffectList(static_cast<int>(kind.role)).AddRaw(static_cast<CObject*>(effect));
            current.effect = held;
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            return effect->Load(in);
        }
        if (kind.role >= HeldRole::DefinitionAction) {
            std::unique_ptr<CAction> action(CreateActionForTag(tag));
            if (!action)
                action = std::make_unique<CHeldAction>(kind);
            CAction* read = action.get();
            if (kind.role == HeldRole::DefinitionAction) {
                if (!current.definition)
                    return in.Fail(std::string(tag) + " without its definition in CZevFile");
                // Kinds that keep no actions let it go once read.
                if (current.definition->AddAction(read))
                    action.release();
                current.byFrame = nullptr;
                current.keyFrame = nullptr;
            } else if (kind.role == HeldRole::FrameAction) {
                if (!current.keyFrame)
                    return in.Fail(std::string(tag) + " without its key frame in CZevFile");
                if (!current.keyFrame->IsGroup())
                    current.keyFrame->AddAction(action.release());
            }
            if (!read->Load(in))
                return 0;
            if (kind.role == HeldRole::CustomScript && AppliesHeader())
                doc.m_CustomJavascript = std::move(action);
            return 1;
        }
        if (kind.role == HeldRole::Preloader) {
            auto preloader = std::make_unique<CHeldEffect>(kind);
            current.effect = preloader.get();
            if (!preloader->Load(in))
                return 0;
            if (AppliesHeader())
                doc.SetPreloaderEffect(std::move(preloader));
            else if (kind.parts == HeldParts::PreloaderBands)
                current.droppedEffect = std::move(preloader);
            else
                current.effect = nullptr;
            return 1;
        }
        if (kind.role == HeldRole::Html5Skin || kind.role == HeldRole::Html5Transition) {
            // Handed over, then read; a later one takes the place.
            const bool skin = kind.role == HeldRole::Html5Skin;
            current.PartsOf(current.definition);
            if (skin ? !current.definition : !current.slidePage)
                return in.Fail(std::string(tag) + (skin ? " without its definition" : " without its slide") +
                               " in CZevFile");
            auto set = std::make_unique<CHeldEffect>(kind);
            current.effect = set.get();
            if (!skin)
                set = current.slidePage->SetHtml5Transition(std::move(set));
            else if (auto* show = dynamic_cast<CShapeSlideShow*>(current.definition))
                set = show->SetHtml5Skin(std::move(set));
            if (set)
                current.droppedParameterSets.push_back(std::move(set));
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            return current.effect->Load(in);
        }
        // A band or a part of the effect read last; an effect that keeps
        // none of its kind lets it go once read.
        if (!current.effect)
            return in.Fail(std::string(tag) + " without its effect in CZevFile");
        auto part = std::make_unique<CHeldRecord>(kind.layout);
        if (!part->Load(in))
            return 0;
        current.effect->TakePart(kind.role, std::move(part));
        if (kind.role < HeldRole::FilterBand) {
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
        }
        return 1;
    };

    // Components' parts, parameters and content pages. -1 when `line` is
    // none of them, else the read's result.
    auto readComponentPart = [&](const std::string& tag) -> int {
        auto noOwner = [&](const char* owner) {
            in.SetClass("CZevFile");
            return in.Fail(tag + " without its " + owner + " in CZevFile");
        };
        if (const HeldLayout* layout = FindParameterLayout(tag)) {
            if (!current.definition)
                return noOwner("definition");
            auto parameter = std::make_unique<CParameter>(*layout);
            CParameter* read = parameter.get();
            // Kinds other than clips keep no parameters.
            if (auto* clip = dynamic_cast<CShapeSprite*>(current.definition))
                clip->AddParameter(std::move(parameter));
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            return read->Load(in);
        }
        if (tag == "$cp$") {
            if (!current.definition)
                return noOwner("definition");
            auto page = std::make_unique<CContentPage>();
            CContentPage* read = page.get();
            if (auto* pane = dynamic_cast<CShapeScrollPane*>(current.definition))
                pane->AddContentPage(std::move(page));
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            return read->Load(in);
        }
        current.PartsOf(current.definition);
        if (tag == "$shp$" || tag == "$pli$") {
            if (!current.definition)
                return noOwner("definition");
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            if (tag == "$shp$") {
                auto slide = std::make_unique<CSlidePage>();
                current.slidePage = slide.get();
                current.playerItem = nullptr;
                if (auto* show = dynamic_cast<CShapeSlideShow*>(current.definition))
                    show->AddSlidePage(std::move(slide));
                else
                    current.droppedSlides.push_back(std::move(slide));
                return current.slidePage->Load(in);
            }
            auto item = std::make_unique<CPlayerItem>();
            current.playerItem = item.get();
            current.slidePage = nullptr;
            if (auto* player = dynamic_cast<CShapeMediaPlayer*>(current.definition))
                player->AddPlayerItem(std::move(item));
            else
                current.droppedItems.push_back(std::move(item));
            return current.playerItem->Load(in);
        }
        if (tag == "$toi$") {
            // An overlay belongs to the slide or player item read last, or
            // to nobody.
            auto overlay = std::make_unique<CTextOverlayItem>();
            CTextOverlayItem* read = overlay.get();
            if (current.slidePage)
                current.slidePage->AddTextOverlay(std::move(overlay));
            else if (current.playerItem)
                current.playerItem->AddTextOverlay(std::move(overlay));
            else
                current.droppedOverlays.push_back(std::move(overlay));
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            return read->Load(in);
        }
        if (tag == "$mpb$" || tag == "$spb$") {
            std::unique_ptr<CMenuPopup> popup;
            if (tag == "$mpb$") {
                if (!current.definition)
                    return noOwner("definition");
                popup = std::make_unique<CMainmenuPopup>();
            } else {
                if (!current.menuItem)
                    return noOwner("menu entry");
                popup = std::make_unique<CSubmenuPopup>();
            }
            int depth = 1;
            for (const CMenuPopup* open = current.menuPopup; open; open = open->m_Parent)
                if (++depth > kMaxMenuNesting)
                    return in.Fail(tag + ": menus nested too deep in CZevFile");
            popup->m_Parent = current.menuPopup;
            current.menuPopup = popup.get();
            auto* menu = dynamic_cast<CShapeMenu*>(current.definition);
            if (tag == "$mpb$" && menu)
                popup = menu->SetMainPopup(std::move(popup));
            else if (tag == "$spb$")
                popup = current.menuItem->SetSubmenu(std::move(popup));
            if (popup)
                current.droppedPopups.push_back(std::move(popup));
            return current.menuPopup->Load(in);
        }
        if (tag == "$mpe$" || tag == "$spe$") {
            if (!current.menuPopup)
                return noOwner("menu popup");
            current.menuPopup = current.menuPopup->m_Parent;
            return 1;
        }
        if (tag == "$mti$" || tag == "$mpi$") {
            if (!current.menuPopup)
                return noOwner("menu popup");
            std::unique_ptr<CMenuItem> item;
            if (tag == "$mti$")
                item = std::make_unique<CMenuTextItem>();
            else
                item = std::make_unique<CMenuPopupItem>();
            current.menuItem = nullptr;
            if (!item->Load(in))
                return 0;
            current.menuItem = item.get();
            current.menuPopup->AddItem(std::move(item));
            return 1;
        }
        if (tag == "$trb$" || tag == "$tci$") {
            auto item = std::make_unique<CTreeComponentTreeItem>();
            CTreeComponentTreeItem* read = item.get();
            if (tag == "$trb$") {
                if (!current.definition)
                    return noOwner("definition");
                if (auto* tree = dynamic_cast<CShapeTree*>(current.definition))
                    item = tree->SetTreeRoot(std::move(item));
                // The root's own "$tci$" line.
                std::string skipped;
                in.ReadLine(skipped);
            } else if (current.treeItem) {
                current.treeItem->AddChild(std::move(item));
            }
            if (item)
                current.droppedTreeItems.push_back(std::move(item));
            current.treeItem = read;
            return read->Load(in);
        }
        if (tag == "$tce$" || tag == "$tre$") {
            if (current.treeItem)
                current.treeItem = current.treeItem->GetParentItem();
            return 1;
        }
        return -1;
    };

    // A key frame is complete once the next one (or the end) comes: one
    // whose records do not fill its count is refused at the count's line.
    auto checkRecordCounts = [&]() -> int {
        for (const auto& counted : current.countedFrames)
            if (counted.read < counted.wanted) {
                in.SetClass("CVKeyFrame");
                state.m_ReaderLine = counted.line;
                return in.BadValue("$nsh$");
            }
        current.countedFrames.clear();
        return 1;
    };

    // A timeline that ends with fewer key frames than its count said is
    // refused as a bad count, as the record counts are.
    auto checkKeyFrameClaim = [&](const CZevMovie* movie) -> int {
        auto claim = current.keyFrameClaims.find(movie);
        if (!movie || claim == current.keyFrameClaims.end())
            return 1;
        const auto [count, claimLine] = claim->second;
        current.keyFrameClaims.erase(claim);
        for (int i = 0; i < count; ++i)
            if (i >= movie->GetKeyFrameCount() || !movie->m_KeyFrames.GetAt(i)) {
                in.SetClass("CZevFile");
                state.m_ReaderLine = claimLine;
                return in.BadValue("$nfr$");
            }
        return 1;
    };

    std::string line;
    for (;;) {
        state.m_CurrentMovie = doc.m_CurrentMovie;
        // ---- Key frames ----
        // Most records of a document are key frames: their tag is taken
        // before any other is tested, and without a copy.
        if (doc.m_CurrentMovie && in.TakeTag("$kf$", "$keyframe$")) {
            if (!checkRecordCounts())
                return 0;
            current.definition = nullptr;
            int flag = 1;
            current.keyFrame = ReadKeyFrame(in, flag);
            if (!current.keyFrame && flag)
                return 0;
            if (current.keyFrame && state.m_FrameRecordCount > 0)
                current.countedFrames.push_back(
                    {current.keyFrame, state.m_FrameRecordCount, state.m_FrameRecordLine, 0});
            current.byFrame = nullptr;
            continue;
        }
        if (!in.ReadLine(line)) {
            document::ShowDocString(IDS_END_NOT_REACHED);
            return 0;
        }
        CZevMovie* movie = doc.m_CurrentMovie;
        if (!movie)
            return in.Fail("no timeline to read into in CZevFile");

        if (line == "$end$" || line == "$endmovie$") {
            if (!checkRecordCounts() || !checkKeyFrameClaim(movie))
                return 0;
            // The end inside a clip's timeline would leave the clip open and
            // its frames in the wrong timeline.
            if (current.depth > 0 || current.libraryHolder) {
                in.SetClass("CZevFile");
                document::ShowDocString(IDS_END_NOT_REACHED);
                return 0;
            }
            return CheckNesting(in);
        }

        // After key frames, what every timeline has: its movie record and
        // counts, and the bounds of a library clip. No other test sees these
        // tags, so the order of the tests does not change what a line does.
        // ---- Movie records and list counts ----
        if (line == "$fnm$") {
            // A movie record that fails stops the read: the rest of the file
            // would be read out of step.
            if (!movie->Load(in, doc))
                return 0;
            continue;
        }
        if (auto it = std::find(kCountTags.begin(), kCountTags.end(), line); it != kCountTags.end()) {
            int count = 0;
            in.SetClass("CZevFile");
            if (!in.ReadInt(count, line.c_str()))
                return 0;
            if (count > kMaxListCount)
                return in.Fail("bad value for " + line + " in CZevFile");
            if (count > 0)
                Reserve(*movie, static_cast<int>(it - kCountTags.begin()), count, state);
            continue;
        }
        if (line == "$nfr$") {
            int count = 0;
            in.SetClass("CZevFile");
            if (!in.ReadInt(count, "$nfr$"))
                return 0;
            if (count > kMaxListCount)
                return in.Fail("bad value for $nfr$ in CZevFile");
            if (count > movie->GetKeyFrameCount() && state.TakeSlots(count - movie->GetKeyFrameCount())) {
                ReserveKeyFrames(count);
                if (movie->GetKeyFrameCount() >= count)
                    current.keyFrameClaims[movie] = {count, state.m_ReaderLine};
            }
            continue;
        }

        // ---- Library clips ----
        if (line == "$mcl$" || line == "$btl$") {
            if (current.libraryHolder)
                return in.Fail("library clip inside a library clip in CZevFile");
            if (!EnterTimeline(in, current.depth))
                return 0;
            movie->SaveReadBases(state);
            auto* clipMovie = new CZevMovie;
            clipMovie->SetDocument(&doc);
            clipMovie->m_IsMainMovie = 0;
            auto* holder = new CZevMovieHolder(clipMovie);
            holder->AddRef();
            holder->m_IsStateTimeline = line == "$btl$" ? 1 : 0;
            holder->SetParentHolder(doc.m_CurrentHolder);
            current.libraryHolder = holder;
            auto entry = std::make_unique<CLibMovieClip>(clipMovie);
            entry->m_IsButton = holder->m_IsStateTimeline;
            if (doc.AddLibMovieClip(entry.get(), true))
                entry.release();
            switchTo(holder);
            doc.SetIndexBases(true);
            continue;
        }
        if (line == "$mcel$") {
            CZevMovieHolder* holder = current.libraryHolder;
            if (!holder || doc.m_CurrentHolder != holder)
                return in.Fail("$mcel$ without its library clip in CZevFile");
            if (!checkKeyFrameClaim(movie))
                return 0;
            switchTo(holder->GetParentHolder());
            if (doc.m_CurrentMovie)
                doc.m_CurrentMovie->RestoreReadBases(state);
            current.libraryHolder = nullptr;
            --current.depth;
            holder->Release();
            delete holder;
            continue;
        }

        if (const Option* option = FindOption(line)) {
            if (option->kind == OptionKind::Text) {
                std::string value = in.ReadText();
                if (AppliesHeader())
                    doc.*(option->text) = std::move(value);
                continue;
            }
            int value = 0;
            if (!in.ReadInt(value, line.c_str()))
                return 0;
            if (option->kind == OptionKind::Flag && value != 0 && value != 1)
                return in.Fail("bad value for " + line);
            if (AppliesHeader()) {
                doc.*(option->integer) = value;
                if (option->integer == &CZevDoc::m_Html5Export)
                    doc.m_Html5ExportOn = value == 1 ? 1 : 0;
            }
            continue;
        }
        if (const int pk = PkFlagIndex(line); pk >= 0) {
            int value = 0;
            if (!in.ReadInt(value, line.c_str()))
                return 0;
            if (value != 0 && value != 1)
                return in.Fail("bad value for " + line);
            if (AppliesHeader())
                doc.m_PkFlags[pk] = value;
            continue;
        }
        if (line == "$rmode$") {
            doc.m_TextTemplateMode = in.ReadText();
            continue;
        }

        // ---- Samples ----
        if (line == "$sam$") {
            in.SetClass("CZevDoc");
            int solid = 0, gradient = 0;
            if (!in.Int(solid, "$nss$") || !in.Int(gradient, "$ngs$"))
                return 0;
            if (AppliesHeader()) {
                // The lists keep 36 swatches; more reserved slots would only
                // be trimmed again.
                doc.ReserveSolidSamples(std::min(solid, CZevDoc::kMaxSamples));
                doc.ReserveGradientSamples(std::min(gradient, CZevDoc::kMaxSamples));
            }
            continue;
        }
        if (line == "$ssam$") {
            auto sample = std::make_unique<CSolidSample>();
            if (!sample->Load(in))
                return 0;
            doc.AddSolidSample(sample.release(), -1);
            continue;
        }
        if (line == "$gsam$") {
            auto sample = std::make_unique<CGradientSample>();
            if (!sample->Load(in))
                return 0;
            CGradientSample* placed = sample.release();
            doc.AddGradientSample(placed, -1);
            // A swatch past the 36th is deleted at once; its gradient is
            // still read, then dropped.
            current.gradientSample = doc.m_GradientSamples.Find(placed) >= 0 ? placed : nullptr;
            continue;
        }
        if (line == "$gsa$") {
            auto gradient = std::make_unique<CGradient>();
            CGradient* target = gradient.get();
            if (current.gradientSample)
                current.gradientSample->SetGradient(std::move(gradient));
            else
                current.droppedGradient = std::move(gradient);
            current.gradient = target;
            if (!target->Load(in))
                return 0;
            continue;
        }
        if (line == "$esa$")
            continue;

        // ---- Scenes ----
        if (line == "$sce$") {
            auto scene = std::make_unique<CScene>();
            if (!scene->Load(in))
                return 0;
            // Frame counts are added up in many places: none may be negative
            // and their sum must stay a frame number.
            current.sceneFrames += scene->GetFrameCount();
            if (scene->GetFrameCount() < 0 || current.sceneFrames > INT_MAX)
                return in.BadValue("$s$");
            if (AppliesHeader())
                doc.AddScene(scene.release());
            continue;
        }

        // ---- Sounds ----
        if (line == "$s$" || line == "$sound$" || line == "$mp3$" || line == "$ogg$" || line == "$slb$" ||
            line == "$mp3l$") {
            std::unique_ptr<CSwfSound> sound;
            if (line == "$mp3$" || line == "$mp3l$")
                sound = std::make_unique<CMP3Sound>();
            else if (line == "$ogg$")
                sound = std::make_unique<COggSound>();
            else
                sound = std::make_unique<CWavSound>();
            if (!sound->Read(in))
                return 0;
            if (line == "$slb$" || line == "$mp3l$") {
                AddLibraryEntry<CLibSound>(std::move(sound), [&](CLibSound* entry) { return doc.AddLibSound(entry); });
            } else {
                movie->AddSound(sound.release());
            }
            continue;
        }
        if (line == "$bflb$") {
            if (!doc.ReadLibraryBinary(in))
                return 0;
            continue;
        }
        // ---- Bitmaps ----
        if (line == "$b$" || line == "$dvb$" || line == "$reb$" || line == "$blb$" || line == "$dlb$") {
            std::unique_ptr<CShapeBitmap> bitmap;
            if (line == "$reb$")
                bitmap = std::make_unique<CResBitmap>();
            else if (line == "$blb$")
                bitmap = std::make_unique<CShapeBitmap>();
            else
                bitmap = std::make_unique<CDavBitmap>();
            if (!bitmap->Load(in))
                return 0;
            if (line == "$blb$" || line == "$dlb$") {
                AddLibraryEntry<CLibBitmap>(std::move(bitmap),
                                            [&](CLibBitmap* entry) { return doc.AddLibBitmap(entry); });
            } else {
                movie->AddShapeBitmap(bitmap.release());
            }
            continue;
        }
        if (line == "$fs$" || line == "$framesound$") {
            in.SetClass("CVKeyFrame");
            int index = 0;
            if (!in.ReadInt(index, "$fs$"))
                return 0;
            const long long at = static_cast<long long>(index) + state.m_SoundBase;
            if (!current.keyFrame || index < 0 || at >= movie->GetSoundCount() ||
                !movie->m_Sounds.GetAt(static_cast<int>(at)))
                return in.BadValue("$fs$");
            // A sound whose file is missing stays with its frame: the frame
            // is saved with it again.
            current.keyFrame->AddSound(movie->m_Sounds.GetAt(static_cast<int>(at)));
            continue;
        }

        if (line == "$gf$" || line == "$groupframe$") {
            // A group has no undo state: it is placed, then reads its lines.
            auto* group = new CFrameGroup;
            doc.AddKeyFrame(group);
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            if (!group->Load(in))
                return 0;
            continue;
        }

        // ---- Gradients and motion paths ----
        if (line == "$gra$") {
            current.gradient = nullptr;
            if (!current.byFrame) {
                SkipLines(in, 14);
                continue;
            }
            auto gradient = std::make_unique<CGradient>();
            current.gradient = gradient.get();
            if (auto* drawn = dynamic_cast<NSidedByFrame*>(current.byFrame))
                drawn->SetGradient(gradient.release());
            else
                current.droppedGradient = std::move(gradient);
            if (!current.gradient->Load(in))
                return 0;
            continue;
        }
        if (line == "$gbd$") {
            if (!current.gradient) {
                SkipLines(in, 6);
                continue;
            }
            CGradientBand* band = current.gradient->AddBand(std::make_unique<CGradientBand>());
            if (!band->Load(in))
                return 0;
            continue;
        }
        if (line == "$lmp$") {
            if (!current.definition)
                return in.Fail("motion path without its object in CZevFile");
            auto* path = new CLinearMotionPath;
            current.definition->SetMotionPath(path);
            current.byFrame = nullptr;
            current.keyFrame = nullptr;
            if (!path->Load(in))
                return 0;
            continue;
        }

        // ---- Definitions ----
        if (line == "$spp$" || line == "$sbu$" || line == "$sfv$" || line == "$sgs$" || line == "$si3$" ||
            line == "$mgp$") {
            std::unique_ptr<CShapeSprite> clip;
            if (line == "$mgp$")
                clip = std::make_unique<CSpriteGlyphParent>();
            else if (line == "$sbu$")
                clip = std::make_unique<CShapeButton>();
            else if (line == "$sfv$")
                clip = std::make_unique<CShapeFlvSprite>();
            else if (line == "$sgs$")
                clip = std::make_unique<CShapeGifSprite>();
            else if (line == "$si3$")
                clip = std::make_unique<CShapeImported3DSprite>();
            else
                clip = std::make_unique<CShapeSprite>();
            current.definition = clip.get();
            if (!clip->Load(in)) {
                current.definition = nullptr;
                return 0;
            }
            // A clip sharing a movie by number may not hold the main timeline
            // or any timeline it is itself part of.
            CZevMovie* held = clip->GetMovie();
            if (held && (held == doc.m_MainMovie || held == m_InitialMovie || current.Encloses(held, movie))) {
                current.definition = nullptr;
                in.SetClass("CShapeSprite");
                return in.Fail("bad value for $mci$ in CShapeSprite: the clip would contain its own timeline");
            }
            if (held)
                current.holders[held].push_back(movie);
            // A sprite glyph is an outline's stand-in, kept with them.
            if (line == "$mgp$")
                doc.AddSymbolGlyphParent(clip.release());
            else
                doc.AddShapeParent(clip.release());
            continue;
        }

        if (line == "$np$" || line == "$nsidedshape$" || line == "$hp$" || line == "$shapewithhole$" ||
            line == "$ntgp$" || line == "$glp$" || line == "$glyphparent$") {
            std::unique_ptr<ShapeWV> shape;
            if (line == "$np$" || line == "$nsidedshape$")
                shape = std::make_unique<NSidedShape>();
            else if (line == "$hp$" || line == "$shapewithhole$")
                shape = std::make_unique<CShapeWHole>();
            else if (line == "$ntgp$")
                shape = std::make_unique<CNonTextGlyphParent>();
            else
                shape = std::make_unique<CGlyphParent>();
            current.definition = shape.get();
            current.byFrame = nullptr;
            if (!shape->Load(in)) {
                current.definition = nullptr;
                return 0;
            }
            if (line == "$ntgp$")
                doc.AddSymbolGlyphParent(shape.release());
            else if (line == "$glp$" || line == "$glyphparent$")
                doc.AddCharGlyphParent(shape.release());
            else
                doc.AddShapeParent(shape.release());
            continue;
        }
        if (line == "$sgp$") {
            if (!readDefinition(std::make_unique<CShapeGroupParent>()))
                return 0;
            continue;
        }
        if (line == "$lv$" || line == "$linevertex$" || line == "$sv$" || line == "$splinevertex$") {
            auto* shape = dynamic_cast<ShapeWV*>(current.definition);
            if (!shape)
                return in.Fail("vertex definition without its shape in CZevFile");
            CVertexParent* parent = nullptr;
            if (line == "$lv$" || line == "$linevertex$")
                parent = new CLineVertexParent(0);
            else
                parent = new CSplineVertexParent(0);
            shape->AddVertexParent(parent);
            if (!parent->Load(in))
                return 0;
            continue;
        }

        // ---- Bones ----
        if (line == "$bop$") {
            auto shape = std::make_unique<CBonesShape>();
            current.definition = shape.get();
            current.byFrame = nullptr;
            current.skeleton = nullptr;
            current.joint = nullptr;
            if (!shape->Load(in)) {
                current.definition = nullptr;
                return 0;
            }
            doc.AddBonesParent(shape.release());
            continue;
        }
        if (line == "$sk$") {
            if (!current.byFrame)
                return in.Fail("skeleton without its shape in CZevFile");
            auto skeleton = std::make_unique<CSkeleton>();
            current.skeleton = skeleton.get();
            current.joint = nullptr;
            ShapeByFrame* owner = current.byFrame;
            owner->SetSkeleton(skeleton.get());
            if (owner->GetSkeleton() == skeleton.get())
                skeleton.release();
            else
                current.droppedSkeleton = std::move(skeleton);
            if (in.Version() < 88)
                doc.m_BonesWarning = 1;
            if (!current.skeleton->Load(in))
                return 0;
            continue;
        }
        if (line == "$bs$") {
            if (!current.skeleton)
                return in.Fail("bone without its skeleton in CZevFile");
            auto bone = std::make_unique<CBonesByFrame>();
            if (!bone->Load(in))
                return 0;
            current.definition = nullptr;
            current.joint = nullptr;
            current.byFrame = bone.get();
            // A bone whose definition is missing is read through and dropped.
            if (!bone->GetShape())
                current.droppedBone = std::move(bone);
            else
                current.skeleton->AddBone(bone.release());
            continue;
        }
        if (line == "$sj$") {
            if (!current.skeleton)
                return in.Fail("shared joint without its skeleton in CZevFile");
            current.joint = new CSharedJoint;
            current.skeleton->AddJoint(current.joint);
            continue;
        }
        if (line == "$sbp$") {
            if (!current.skeleton || !current.joint)
                return in.Fail("bone point without its joint in CZevFile");
            auto* point = new CBonesPoint;
            current.joint->AddPoint(point);
            if (!point->Load(in, *current.skeleton))
                return 0;
            continue;
        }

        // ---- Per-frame records ----
        if (line == "$ns$" || line == "$nsidedbyframe$") {
            auto record = std::make_unique<NSidedByFrame>();
            if (!record->Load(in) || !placeRecord(std::move(record)))
                return 0;
            continue;
        }
        if (line == "$sg$") {
            auto group = std::make_unique<CShapeGroup>();
            if (!group->Load(in) || !placeRecord(std::move(group)))
                return 0;
            continue;
        }
        if (line == "$pl$" || line == "$linevertexbyframe$" || line == "$ps$" || line == "$splinevertexbyframe$") {
            const bool curve = line == "$ps$" || line == "$splinevertexbyframe$";
            auto* shape = dynamic_cast<ShapeWVByFrame*>(current.byFrame);
            if (!shape || !shape->GetShape()) {
                SkipLines(in, curve ? 10 : 6);
                continue;
            }
            CVertexByFrame* vertex = curve ? static_cast<CVertexByFrame*>(new CSplineVertexByFrame)
                                           : static_cast<CVertexByFrame*>(new CLineVertexByFrame);
            shape->AddVertex(vertex);
            if (!vertex->Load(in, *shape->GetShape()))
                return 0;
            continue;
        }

        // ---- Fonts and their outlines ----
        if (line == "$f$" || line == "$shapefont$" || line == "$flib$") {
            auto font = std::make_unique<CShapeFont>();
            current.definition = nullptr;
            current.byFrame = nullptr;
            current.font = nullptr;
            if (!font->Load(in))
                return 0;
            current.font = font.get();
            if (line != "$flib$") {
                movie->AddShapeFont(font.release());
                continue;
            }
            // A library font belongs to the document, not to a movie.
            auto entry = std::make_unique<CLibFont>(font.release());
            if (doc.AddLibFont(entry.get()))
                entry.release();
            else
                current.font = nullptr;
            continue;
        }
        if (line == "$gs$" || line == "$charglyph$" || line == "$lgs$") {
            if (!current.font)
                return in.Fail("glyph record without its font in CZevFile");
            const bool library = line == "$lgs$";
            CCharGlyph* glyph = library ? new CLibFontCharGlyph : new CCharGlyph;
            current.font->AddGlyph(glyph);
            current.definition = nullptr;
            current.byFrame = glyph;
            const int loaded = library ? static_cast<CLibFontCharGlyph*>(glyph)->LoadGlyph(in, *current.font)
                                       : glyph->Load(in);
            if (!loaded)
                return 0;
            continue;
        }
        if (line == "$fglp$") {
            if (!current.font)
                return in.Fail("glyph definition without its font in CZevFile");
            auto shape = std::make_unique<CLibFontGlyphParent>();
            current.definition = shape.get();
            current.byFrame = nullptr;
            if (!shape->Load(in)) {
                current.definition = nullptr;
                return 0;
            }
            current.font->AddGlyphParent(shape.release());
            continue;
        }

        // ---- Non-text symbols ----
        if (line == "$ntp$") {
            if (!readDefinition(std::make_unique<CShapeNonText>()))
                return 0;
            continue;
        }
        if (line == "$nts$") {
            if (!readRecord(std::make_unique<CNonTextByFrame>()))
                return 0;
            continue;
        }

        // ---- Placed SWF and FLV files, HTML elements ----
        if (line == "$sps$" || line == "$buf$" || line == "$fcs$" || line == "$fgs$" || line == "$fi3$") {
            std::unique_ptr<CSpriteByFrame> record;
            if (line == "$buf$")
                record = std::make_unique<CButtonByFrame>();
            else if (line == "$fcs$")
                record = std::make_unique<CFlvSpriteByFrame>();
            else if (line == "$fgs$")
                record = std::make_unique<CGifSpriteByFrame>();
            else if (line == "$fi3$")
                record = std::make_unique<CImported3DSpriteByFrame>();
            else
                record = std::make_unique<CSpriteByFrame>();
            if (!readRecord(std::move(record)))
                return 0;
            continue;
        }
        if (line == "$swp$" || line == "$flv$" || line == "$div$") {
            std::unique_ptr<CShapeSymbol> placed;
            if (line == "$swp$")
                placed = std::make_unique<CShapeSwf>();
            else if (line == "$flv$")
                placed = std::make_unique<CShapeFlv>();
            else
                placed = std::make_unique<CShapeDiv>();
            if (!readDefinition(std::move(placed)))
                return 0;
            continue;
        }
        if (line == "$sws$" || line == "$fls$" || line == "$dvf$") {
            std::unique_ptr<CSymbolByFrame> record;
            if (line == "$sws$")
                record = std::make_unique<CSwfByFrame>();
            else if (line == "$fls$")
                record = std::make_unique<CFlvByFrame>();
            else
                record = std::make_unique<CDivByFrame>();
            if (!readRecord(std::move(record)))
                return 0;
            continue;
        }

        // ---- Static text ----
        if (line == "$tp$") {
            if (!readDefinition(std::make_unique<CShapeText>()))
                return 0;
            continue;
        }
        if (line == "$ts$" || line == "$textbyframe$") {
            if (!readRecord(std::make_unique<CTextByFrame>()))
                return 0;
            continue;
        }

        if (line == "$tfp$") {
            if (!readDefinition(std::make_unique<CTextField>()))
                return 0;
            continue;
        }
        if (line == "$tfs$") {
            if (!readRecord(std::make_unique<CTextFieldByFrame>()))
                return 0;
            continue;
        }
        if (line == "$tgp$") {
            auto character = std::make_unique<CTextGlyphParent>();
            current.definition = character.get();
            current.byFrame = nullptr;
            if (!character->Load(in)) {
                current.definition = nullptr;
                return 0;
            }
            doc.AddSymbolGlyphParent(character.release());
            continue;
        }
        if (line == "$mg$") {
            if (!current.glyphHolder)
                return in.Fail("sprite glyph without its glyph holder in CZevFile");
            auto* record = new CSpriteGlyph;
            current.glyphHolder->SetCurrentShape(record);
            current.definition = nullptr;
            current.byFrame = record;
            if (!record->Load(in))
                return 0;
            continue;
        }
        if (line == "$tg$") {
            if (!current.glyphHolder)
                return in.Fail("text character without its glyph holder in CZevFile");
            auto* record = new CTextGlyph;
            current.glyphHolder->SetCurrentShape(record);
            current.definition = nullptr;
            current.byFrame = record;
            if (!record->Load(in))
                return 0;
            continue;
        }

        // ---- Glyph holders and the outlines they hold ----
        if (line == "$gh$") {
            auto holder = std::make_unique<CGlyphHolder>();
            current.definition = nullptr;
            current.byFrame = nullptr;
            current.glyphHolder = nullptr;
            if (!holder->Load(in))
                return 0;
            current.glyphHolder = holder.get();
            movie->AddGlyphHolder(holder.release());
            continue;
        }
        if (line == "$ntg$") {
            if (!current.glyphHolder)
                return in.Fail("symbol outline without its glyph holder in CZevFile");
            auto* record = new CNonTextGlyph;
            current.glyphHolder->SetCurrentShape(record);
            current.definition = nullptr;
            current.byFrame = record;
            if (!record->Load(in))
                return 0;
            continue;
        }

        // ---- Nested timelines ----
        if (line == "$mc$") {
            in.SetClass("$mc$ in CZevFile");
            CZevMovieHolder* holder = current.definition ? current.definition->GetMovieHolder() : nullptr;
            if (!holder)
                return in.Fail("$mc$ without a movie clip in CZevFile");
            if (!EnterTimeline(in, current.depth))
                return 0;
            movie->SaveReadBases(state);
            switchTo(holder);
            doc.SetIndexBases(true);
            continue;
        }
        if (line == "$mce$") {
            in.SetClass("$mce$ in CZevFile");
            CZevMovieHolder* holder = doc.m_CurrentHolder;
            if (!holder || !holder->GetParentHolder() || holder == current.libraryHolder)
                return in.Fail("$mce$ at the main movie's level in CZevFile");
            if (!checkKeyFrameClaim(movie))
                return 0;
            switchTo(holder->GetParentHolder());
            if (doc.m_CurrentMovie)
                doc.m_CurrentMovie->RestoreReadBases(state);
            --current.depth;
            continue;
        }

        // ---- The HTML5 slider: the document's, whichever reader reads it ----
        if (line == "$jssl$" || line == "$jssi$") {
            if (!doc.m_JssorSlider)
                doc.m_JssorSlider = std::make_unique<CJssorSlider>();
            if (line == "$jssl$") {
                if (!doc.m_JssorSlider->Load(in))
                    return 0;
                continue;
            }
            // A slide joins only once it is read whole.
            auto item = std::make_unique<CJssorSlideItem>();
            if (!item->Load(in))
                return 0;
            doc.m_JssorSlider->AddItem(std::move(item));
            continue;
        }

        // ---- Components ----
        if (auto component = MakeComponentDefinition(line)) {
            CShapeComponent* read = component.get();
            if (!readDefinition(std::move(component)))
                return 0;
            bindComponent(*read);
            if (auto* show = dynamic_cast<CShapeSlideShow*>(read))
                attachSkin(*show);
            continue;
        }
        if (auto record = MakeComponentRecord(line)) {
            if (!readRecord(std::move(record)))
                return 0;
            continue;
        }
        if (auto widget = MakeJQueryDefinition(line)) {
            if (!readDefinition(std::move(widget)))
                return 0;
            continue;
        }
        if (auto record = MakeJQueryRecord(line)) {
            if (!readRecord(std::move(record)))
                return 0;
            continue;
        }
        if (const int read = readComponentPart(line); read >= 0) {
            if (!read)
                return 0;
            continue;
        }

        if (const HeldKind* kind = FindHeldKind(line)) {
            if (!readHeld(*kind))
                return 0;
            continue;
        }

        in.SetClass("CZevFile");
        if (IsUnsupportedTag(line))
            return in.Fail("This version cannot read the record " + line +
                " of this document yet; the document was not opened.");

        const int answer = platform::AfxMessageBox(
            "Unknown tag encountered: " + line + "\r\nDo you wish to continue reading the file?",
            platform::MB_YESNO | platform::MB_ICONQUESTION);
        if (answer != platform::IDYES)
            return 0;
        in.ReadLine(line);
    }
}

bool CZevFile::EnterTimeline(CRecordReader& in, int& depth)
{
    // The main timeline and every clip below it count.
    if (depth + 2 > kMaxClipNesting)
        return in.Fail(platform::FormatString(IDS_CLIPS_NESTED_TOO_DEEP, std::to_string(kMaxClipNesting)));
    ++depth;
    return true;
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
