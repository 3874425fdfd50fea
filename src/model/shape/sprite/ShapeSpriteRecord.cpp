/*
 * Writes, reads back and copies movie-clip definitions and the kinds built on them. A kind's Save
 * passes its own tag to SaveClip, which writes the shared lines and calls the kind's hooks before
 * and after the definition block. LoadClip runs the matching hooks and reads the lines in the same
 * order as far as the timeline number, then InitMovie gives the clip its holder. Copies share that
 * holder instead of cloning the timeline, so a flag set on the holder shows in every clip using
 * it. The order of lines in the save and load halves must change together, with version tests for
 * older documents.
 */
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "model/DocumentHost.h"
#include "model/effect/Parameter.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/motionpath/MotionPath.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/text/TextBlock.h"
#include "model/sound/SwfSound.h"

CShapeSprite::~CShapeSprite()
{
    // Before the other members go, as the holder's timeline may reach them.
    m_MovieHolder.Reset(nullptr);
}

// Null until InitMovie has run or a holder has been shared in by a copy, so callers such as
// SaveClip test the result.
CZevMovie* CShapeSprite::GetMovie() const
{
    return m_MovieHolder ? m_MovieHolder->GetMovie() : nullptr;
}

namespace {

// Puts the clip's kind on its holder. A clip counts as a state timeline when it is a button or a
// glyph with a non-zero value. LoadClip reads the glyph's flag in LoadKindHead, before InitMovie
// comes here, so the value is already the document's.
void SetTimelineFlags(const CShapeSprite& clip, CZevMovieHolder& holder)
{
    holder.m_IsStateTimeline = clip.IsButton() || clip.GetSpriteGlyphValue() != 0 ? 1 : 0;
    holder.m_IsFlvTimeline = clip.IsFlvSprite() ? 1 : 0;
    holder.m_IsComponentTimeline = clip.IsComponent() ? 1 : 0;
}

}  // namespace

// Builds an empty timeline that belongs to the document and is marked as not the main movie. The
// video and component flags go on both the movie and its holder, while the state flag is set on
// the holder alone.
void CShapeSprite::InitMovie(CDocumentHost& document)
{
    document.Reading().m_ReaderClass = "CShapeSprite::InitMovie - 1 arg";
    auto* movie = new CZevMovie;
    movie->SetDocument(&document);
    movie->m_IsMainMovie = 0;
    movie->m_IsFlvTimeline = IsFlvSprite() ? 1 : 0;
    movie->m_IsComponentTimeline = IsComponent() ? 1 : 0;
    document.NextMovieNumber();
    // The holder must be in place before the next two calls, which dereference it. Reset also
    // gives up the clip's use of an earlier holder.
    m_MovieHolder.Reset(new CZevMovieHolder(movie));
    SetTimelineFlags(*this, *m_MovieHolder);
    m_MovieHolder->SetParentHolder(document.m_CurrentHolder);
}

// Wraps an existing timeline in a new holder. Only the holder takes this clip's flags and parent;
// the movie's own document and flags stay as they were. The document's movie number is advanced
// here too, as for a new timeline.
void CShapeSprite::InitMovie(CDocumentHost& document, CZevMovie* movie)
{
    document.Reading().m_ReaderClass = "CShapeSprite::InitMovie - 2 args";
    m_MovieHolder.Reset(new CZevMovieHolder(movie));
    document.NextMovieNumber();
    SetTimelineFlags(*this, *m_MovieHolder);
    m_MovieHolder->SetParentHolder(document.m_CurrentHolder);
}

// An index outside the list gives null. The pointer still belongs to the clip and dies when the
// parameter is removed or the list is cleared.
CParameter* CShapeSprite::GetSpriteParameter(int index) const
{
    return index >= 0 && index < GetParameterCount() ? m_Parameters[static_cast<size_t>(index)].get() : nullptr;
}

// The parameter must not be null, since saving and copying dereference each entry without a test.
void CShapeSprite::AddParameter(std::unique_ptr<CParameter> parameter)
{
    m_Parameters.push_back(std::move(parameter));
}

// Matches by address, not by content, so a clone of a parameter is not found.
int CShapeSprite::RemoveParameter(const CParameter* parameter)
{
    for (size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].get() == parameter)
            return RemoveParameterAt(static_cast<int>(i));
    return 0;
}

int CShapeSprite::RemoveParameterAt(int index)
{
    if (index < 0 || index >= GetParameterCount())
        return 0;
    // Erasing destroys the parameter and moves the later ones down: with three entries, removing
    // index 1 leaves the old index 2 at index 1. Pointers to the others stay good, as only their
    // owners move.
    m_Parameters.erase(m_Parameters.begin() + index);
    return 1;
}

// Swaps the owning pointers, which changes the order SaveParameters writes. If either index is out
// of range nothing happens.
void CShapeSprite::SwapParameters(int i, int j)
{
    if (i >= 0 && j >= 0 && i < GetParameterCount() && j < GetParameterCount())
        std::swap(m_Parameters[static_cast<size_t>(i)], m_Parameters[static_cast<size_t>(j)]);
}

void CShapeSprite::ShareClipWith(CShapeSprite& clip) const
{
    // The copy shows the same timeline: it takes a use of the holder (and
    // gives back the one it had).
    clip.m_MovieHolder.Reset(m_MovieHolder);
    clip.m_Documentation = m_Documentation;
    clip.m_LockParameters = m_LockParameters;
}

// A target that is not a clip receives only the symbol's attributes. The test against this matters
// because the target's parameters are cleared before cloning, and copying a clip onto itself would
// empty its list.
void CShapeSprite::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSymbol::CopyAttributesTo(target);
    if (auto* clip = dynamic_cast<CShapeSprite*>(&target); clip && clip != this) {
        ShareClipWith(*clip);
        CloneActionsTo(*clip);
        clip->m_Parameters.clear();
        for (const auto& parameter : m_Parameters)
            clip->m_Parameters.push_back(parameter->Clone());
    }
}

CShapeParent* CShapeSprite::Duplicate() const
{
    // A plain clip's copy has no parameters of its own.
    auto* copy = new CShapeSprite;
    // Called by its qualified name, not virtually: the clip's own CopyAttributesTo would clone the
    // parameters as well.
    CShapeSymbol::CopyAttributesTo(*copy);
    ShareClipWith(*copy);
    CloneActionsTo(*copy);
    return copy;
}

// Duplicate is virtual and its result is used without a test, so a kind whose Duplicate returns
// null must override this method too, as CShapeSpriteImport does.
CShapeParent* CShapeSprite::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

namespace {

// CopyAttributesTo is virtual, so the source's most derived version runs and passes up through its
// bases, parameters included. The name is set last, or the copied attributes could replace it. A
// null name keeps what the copy received.
template <class Kind>
CShapeParent* CopyOfKind(const CShapeParent& source, const std::string* name)
{
    auto* copy = new Kind;
    source.CopyAttributesTo(*copy);
    if (name)
        copy->SetName(*name);
    return copy;
}

}  // namespace

CShapeParent* CShapeButton::Duplicate() const { return CopyOfKind<CShapeButton>(*this, nullptr); }
CShapeParent* CShapeButton::DuplicateWithName(const std::string& name) const
{
    return CopyOfKind<CShapeButton>(*this, &name);
}
CShapeParent* CShapeFlvSprite::Duplicate() const { return CopyOfKind<CShapeFlvSprite>(*this, nullptr); }
CShapeParent* CShapeFlvSprite::DuplicateWithName(const std::string& name) const
{
    return CopyOfKind<CShapeFlvSprite>(*this, &name);
}
CShapeParent* CShapeGifSprite::Duplicate() const { return CopyOfKind<CShapeGifSprite>(*this, nullptr); }
CShapeParent* CShapeGifSprite::DuplicateWithName(const std::string& name) const
{
    return CopyOfKind<CShapeGifSprite>(*this, &name);
}
CShapeParent* CShapeImported3DSprite::Duplicate() const { return CopyOfKind<CShapeImported3DSprite>(*this, nullptr); }
CShapeParent* CShapeImported3DSprite::DuplicateWithName(const std::string& name) const
{
    return CopyOfKind<CShapeImported3DSprite>(*this, &name);
}
CShapeParent* CSpriteGlyphParent::Duplicate() const { return CopyOfKind<CSpriteGlyphParent>(*this, nullptr); }
CShapeParent* CSpriteGlyphParent::DuplicateWithName(const std::string& name) const
{
    return CopyOfKind<CSpriteGlyphParent>(*this, &name);
}

// The base call fills the clip's part first; the path and rectangle go over only when the target
// is an imported clip as well.
void CShapeSpriteImport::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSprite::CopyAttributesTo(target);
    if (auto* import = dynamic_cast<CShapeSpriteImport*>(&target); import && import != this) {
        import->m_strMediaPath = m_strMediaPath;
        import->m_rcDesign = m_rcDesign;
    }
}

void CShapeImported3DSprite::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSpriteImport::CopyAttributesTo(target);
    if (auto* model = dynamic_cast<CShapeImported3DSprite*>(&target); model && model != this) {
        model->SetRotationX(m_RotationX);
        model->SetRotationY(m_RotationY);
        model->SetCameraX(m_CameraX);
        model->SetCameraY(m_CameraY);
        model->SetCameraZ(m_CameraZ);
        model->SetAnimationLoops(m_AnimationLoops);
        model->SetModelScaling(m_Scaling);
        model->SetTextureFile(m_TextureFile);
        model->SetTextureClass(m_TextureClass);
        model->SetSequenceName(m_SequenceName);
    }
}

void CSpriteGlyphParent::CopyAttributesTo(CShapeParent& target) const
{
    // This has to come first: it gives the target the shared holder, and the setter below marks
    // whichever holder the target has at that moment.
    CShapeSprite::CopyAttributesTo(target);
    // Through the setter, so that the shared timeline follows the flag.
    if (auto* glyph = dynamic_cast<CSpriteGlyphParent*>(&target); glyph && glyph != this)
        glyph->SetActsAsButton(m_SpriteGlyphValue);
}

// Stops at the first parameter that fails, leaving the earlier ones already written; an empty list
// succeeds if the writer is still in order.
int CShapeSprite::SaveParameters(CRecordWriter& writer) const
{
    for (const auto& parameter : m_Parameters)
        if (!parameter->Save(writer))
            return 0;
    return writer.Ok() ? 1 : 0;
}

int CShapeSprite::Load(CRecordReader& reader)
{
    return LoadClip(reader);
}

// Reads the clip's lines up to its timeline number and then sets up the timeline. Lines missing
// from older versions leave their members unchanged: a version 37 record has "$id$" but no
// documentation or "$kp$". Actions, effects, parameters and the nested movie, which SaveClip
// writes after "$mci$", are not read here.
int CShapeSprite::LoadClip(CRecordReader& reader)
{
    const bool button = IsButton();
    if (!LoadKindHead(reader) || !CShapeParent::Load(reader) || !LoadKindBlock(reader))
        return 0;
    // The hooks may have set a class of their own, so the name used in reports is put back after
    // them.
    reader.SetClass(button ? "CShapeButton" : "CShapeSprite");
    const int version = reader.Version();
    CZevMovie* current = reader.CurrentMovie();
    CDocumentHost* document = current ? current->GetDocument() : nullptr;
    if (!document)
        return reader.Fail("no document for CShapeSprite");

    // The lines both kinds share are reported as the clip's.
    reader.SetClass("CShapeSprite");
    if (version >= 36 && !reader.Text(m_InstanceId, "$id$"))
        return 0;
    std::string line;
    if (version >= 38) {
        reader.ReadLine(line);
        if (line != "$dcm$")
            return reader.Fail("expected $dcm$ in CSpriteShape");
        ReadTextBlock(reader, "$dce$", m_Documentation);
        if (!reader.Bool(m_LockParameters, "$kp$"))
            return 0;
    }
    if (button)
        reader.SetClass("CShapeButton");
    // Set when the test below has already consumed the "$mci$" line, so that the tag is not
    // expected a second time.
    bool haveIndexTag = false;
    if (version >= 75) {
        reader.ReadLine(line);
        // A button must say "$bc$"; a clip may go straight to "$mci$".
        if (line == "$mci$" && !button)
            haveIndexTag = true;
        else if (line != "$bc$")
            return reader.Expected("$bc$");
        else if (!reader.ReadBool(m_bBcFlag, "$bc$"))
            return 0;
    }
    // The sound lines are older than the "$bc$" line: a version 72 button goes from "$kp$"
    // straight to "$os$", while a version 60 button has neither.
    if (button && version >= 70 && !LoadButtonSounds(reader))
        return 0;
    if (version >= 52) {
        if (!haveIndexTag && !reader.ExpectTag("$mci$"))
            return 0;
        int index = 0;
        if (!reader.ReadInt(index, "$mci$"))
            return 0;
        // A positive number refers to a timeline the document already knows: 3 looks up movie 3
        // and fails if there is none. Zero, a negative number or a version before 52 leads to a
        // new empty timeline.
        if (index > 0) {
            CZevMovie* movie = document->FindNumberedMovie(index);
            if (!movie)
                return reader.Fail("Can't find previously defined movie.");
            InitMovie(*document, movie);
            return 1;
        }
    }
    InitMovie(*document);
    return 1;
}

// Reads all five lines before checking either index, and sets the two sounds only once both are
// accepted. The loop counts and hit area are stored as they are read, so they may have changed
// even when this fails.
int CShapeSprite::LoadButtonSounds(CRecordReader& reader)
{
    CZevMovie* movie = reader.CurrentMovie();
    int over = -1, down = -1;
    if (!reader.Int(over, "$os$") || !reader.Int(m_OverSoundLoops, "$ol$") || !reader.Int(down, "$ds$") ||
        !reader.Int(m_DownSoundLoops, "$dl$") || !reader.Int(m_HitAreaValue, "$ha$"))
        return 0;
    CSwfSound* sounds[2] = {};
    const int indexes[2] = {over, down};
    const char* tags[2] = {"$os$", "$ds$"};
    for (int i = 0; i < 2; ++i) {
        // -1 stands for no sound and ends as a null pointer; other negative values are refused
        // below.
        if (indexes[i] == -1)
            continue;
        // A sound must be one read before.
        const long long at = static_cast<long long>(indexes[i]) + reader.State().m_SoundBase;
        // Indexes in the record count from the reader's sound base: with a base of 10, index 2
        // means sound 12, so at least 13 sounds must exist. The sum is made in long long so that a
        // huge index cannot overflow before the range test.
        if (!movie || indexes[i] < 0 || at >= movie->m_Sounds.GetSize() || !movie->m_Sounds.RawAt(static_cast<int>(at)))
            return reader.BadValue(tags[i]);
        sounds[i] = movie->GetSound<CSwfSound>(static_cast<int>(at));
    }
    SetOverSound(sounds[0]);
    SetDownSound(sounds[1]);
    return 1;
}

int CShapeSprite::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeSprite pointer");
        return 0;
    }
    // Video and imported clips write records of their own; written as a
    // plain clip they would read back as something else.
    if (typeid(*this) != typeid(CShapeSprite)) {
        // The test is for the exact type, so a derived kind that inherits this Save is refused
        // before anything is written. A new kind needs its own Save that passes its tag to
        // SaveClip.
        writer.ReportProblem(std::string("no record writer for ") + GetRuntimeClass());
        return 0;
    }
    return SaveClip(writer, wholeDocument, "$spp$");
}

// Writes the whole clip record under the given tag. The timeline is checked before the tag goes
// out, so a clip without one leaves no half-written record.
int CShapeSprite::SaveClip(CRecordWriter& writer, int wholeDocument, const char* tag)
{
    const bool button = IsButton();
    CZevMovie* movie = GetMovie();
    if (!movie) {
        writer.ReportProblem("CShapeSprite without a movie");
        return 0;
    }
    writer.Tag(tag);
    if (!SaveKindHead(writer) || !CShapeParent::Save(writer, wholeDocument) || !SaveKindBlock(writer))
        return 0;
    writer.Text("$id$", m_InstanceId);
    WriteTextBlock(writer, "$dcm$", "$dce$", m_Documentation);
    writer.Bool("$kp$", m_LockParameters);
    writer.Bool("$bc$", m_bBcFlag);
    if (button) {
        const CZevMovie* owner = writer.CurrentMovie();
        // A whole-document write looks the sound up among all the movie's sounds, otherwise among
        // the selected ones. No sound, or no current movie, gives -1, which LoadButtonSounds takes
        // as none.
        auto index = [&](const CSwfSound* sound) {
            if (!owner || !sound)
                return -1;
            return wholeDocument ? owner->FindSound(sound) : owner->FindSelectedSound(sound);
        };
        writer.Int("$os$", index(m_pOverSound));
        writer.Int("$ol$", m_OverSoundLoops);
        writer.Int("$ds$", index(m_pDownSound));
        writer.Int("$dl$", m_DownSoundLoops);
        writer.Int("$ha$", m_HitAreaValue);
    }
    // Taken before the nested movie is written, and used twice: as the "$mci$" line and to decide
    // whether the movie follows. With 0 the record goes on to "$mc$"; with 4 it ends after the
    // parameters, and loading finds movie 4 by that number.
    const int number = movie->m_SaveId;
    writer.Int("$mci$", number);
    // Clips write every effect list; letter animations are for texts and
    // not written.
    if (!SaveActions(writer) || !SaveEffects(writer, 0x7F, kTextillateEffects))
        return 0;
    if (m_MotionPath && !m_MotionPath->Save(writer))
        return 0;
    // Actions, effects, motion path and parameters belong to the clip and not to its timeline, so
    // they are written before the return below, even when the timeline itself is not repeated.
    if (!SaveParameters(writer))
        return 0;
    if (number > 0)
        return writer.Ok() ? 1 : 0;
    writer.Tag("$mc$");
    if (!movie->Save(writer, m_MovieHolder))
        return 0;
    writer.Tag("$mce$");
    return writer.Ok() ? 1 : 0;
}

// ---- Buttons ----

int CShapeButton::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeButton pointer");
        return 0;
    }
    return SaveClip(writer, wholeDocument, "$sbu$");
}

int CShapeButton::Load(CRecordReader& reader)
{
    return LoadClip(reader);
}

// ---- Video, imported-file, GIF and 3D clips ----

int CShapeFlvSprite::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeFlvSprite pointer");
        return 0;
    }
    return SaveClip(writer, wholeDocument, "$sfv$");
}

namespace {

// The placed video of an FLV clip: the first record of its timeline's only
// key frame (with `onlyRecord`, only when nothing else is there).
CShapeParent* SingleFrameVideo(const CShapeSprite& clip, bool onlyRecord)
{
    // The record's kind is not checked; callers rely on the definition's own virtual methods for
    // the answer. Timelines with no key frames or several give null.
    const CZevMovie* movie = clip.GetMovie();
    if (!movie || movie->GetKeyFrameCount() != 1)
        return nullptr;
    const CVKeyFrame* frame = movie->GetKeyFrame(0);
    if (!frame || frame->GetShapeCount() == 0 || (onlyRecord && frame->GetShapeCount() != 1))
        return nullptr;
    const ShapeByFrame* record = frame->GetShapeAt(0);
    return record ? record->GetShape() : nullptr;
}

}  // namespace

int CShapeFlvSprite::GetVideoWidth() const
{
    const CShapeParent* video = SingleFrameVideo(*this, false);
    return video ? video->GetVideoWidth() : 0;
}

int CShapeFlvSprite::GetVideoHeight() const
{
    const CShapeParent* video = SingleFrameVideo(*this, false);
    return video ? video->GetVideoHeight() : 0;
}

void CShapeFlvSprite::GetFilePath(std::string& out) const
{
    // Cleared first so that a path left in the caller's string does not survive when there is no
    // video.
    out.clear();
    if (const CShapeParent* video = SingleFrameVideo(*this, false))
        video->GetFilePath(out);
}

void CShapeFlvSprite::SetName(const std::string& text)
{
    // The clip is always renamed. The video follows only when it stands alone: with a second
    // record in the key frame it keeps its own name.
    CShapeSprite::SetName(text);
    if (CShapeParent* video = SingleFrameVideo(*this, true))
        video->SetName(text);
}

int CShapeSpriteImport::SaveKindBlock(CRecordWriter& writer)
{
    writer.Int("$lef$", m_rcDesign.left);
    writer.Int("$top$", m_rcDesign.top);
    writer.Int("$rig$", m_rcDesign.right);
    writer.Int("$bot$", m_rcDesign.bottom);
    writer.Text("$swfp$", m_strMediaPath);
    return writer.Ok() ? 1 : 0;
}

// Reads stop at the first line that fails, so the rectangle may be partly replaced. The order is
// that of SaveKindBlock, in every version.
int CShapeSpriteImport::LoadKindBlock(CRecordReader& reader)
{
    reader.SetClass("CShapeSpriteImport");
    return reader.Int(m_rcDesign.left, "$lef$") && reader.Int(m_rcDesign.top, "$top$") &&
                   reader.Int(m_rcDesign.right, "$rig$") && reader.Int(m_rcDesign.bottom, "$bot$") &&
                   reader.Text(m_strMediaPath, "$swfp$")
               ? 1
               : 0;
}

int CShapeGifSprite::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeGifSprite pointer");
        return 0;
    }
    return SaveClip(writer, wholeDocument, "$sgs$");
}

int CShapeImported3DSprite::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeImported3DSprite pointer");
        return 0;
    }
    return SaveClip(writer, wholeDocument, "$si3$");
}

int CShapeImported3DSprite::SaveKindHead(CRecordWriter& writer)
{
    writer.Int("$rx$", m_RotationX);
    writer.Int("$ry$", m_RotationY);
    writer.Int("$cx$", m_CameraX);
    writer.Int("$cy$", m_CameraY);
    writer.Int("$cz$", m_CameraZ);
    writer.Int("$lp$", m_AnimationLoops);
    writer.Real("$sc$", m_Scaling);
    writer.Text("$tf$", m_TextureFile);
    writer.Text("$tc$", m_TextureClass);
    writer.Text("$sq$", m_SequenceName);
    return writer.Ok() ? 1 : 0;
}

// Versions before 102 have neither "$lp$" nor "$sq$", so a newly made model keeps its 4 loops and
// empty sequence name. "$lp$" sits between "$cz$" and "$sc$", which is why the reads are split
// into groups.
int CShapeImported3DSprite::LoadKindHead(CRecordReader& reader)
{
    reader.SetClass("CShapeImported3DSprite");
    const bool recent = reader.Version() >= 102;
    if (!reader.Int(m_RotationX, "$rx$") || !reader.Int(m_RotationY, "$ry$") || !reader.Int(m_CameraX, "$cx$") ||
        !reader.Int(m_CameraY, "$cy$") || !reader.Int(m_CameraZ, "$cz$"))
        return 0;
    if (recent && !reader.Int(m_AnimationLoops, "$lp$"))
        return 0;
    if (!reader.Float(m_Scaling, "$sc$") || !reader.Text(m_TextureFile, "$tf$") ||
        !reader.Text(m_TextureClass, "$tc$"))
        return 0;
    return !recent || reader.Text(m_SequenceName, "$sq$") ? 1 : 0;
}

// ---- Sprite glyphs ----

void CSpriteGlyphParent::SetActsAsButton(int flag)
{
    // The value is kept as given, but the holder gets only 0 or 1: a flag of 5 is stored as 5 and
    // marks the holder 1. Without a holder the value just waits, and InitMovie marks the holder
    // from it later.
    m_SpriteGlyphValue = flag;
    if (m_MovieHolder)
        m_MovieHolder->m_IsStateTimeline = flag ? 1 : 0;
}

int CSpriteGlyphParent::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CSpriteGlyphParent pointer");
        return 0;
    }
    // These calls change the definition itself, not just the record, so the button states and
    // sounds are gone from memory after a save. They must precede SaveClip, which writes from the
    // same members.
    SetHasButtonStates(0);
    SetOverStateHolder(nullptr);
    SetDownStateHolder(nullptr);
    SetUpSound(nullptr);
    SetOverSound(nullptr);
    SetDownSound(nullptr);
    return SaveClip(writer, wholeDocument, "$mgp$");
}

int CSpriteGlyphParent::SaveKindHead(CRecordWriter& writer)
{
    writer.Int("$sf$", m_SpriteGlyphValue);
    return writer.Ok() ? 1 : 0;
}

int CSpriteGlyphParent::LoadKindHead(CRecordReader& reader)
{
    reader.SetClass("CSpriteGlyphParent");
    // Documents before version 50 have no acts-as-button flag.
    if (reader.Version() < 50)
        return 1;
    return reader.Bool(m_SpriteGlyphValue, "$sf$") ? 1 : 0;
}
