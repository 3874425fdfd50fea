/*
 * Handles a group definition's button data: the drawings of the over and down states, three sounds
 * with their loop counts, and the hit-area value. Save turns the object references into list
 * positions and writes them as tagged values; Load reads the same tags in the same order and
 * resolves each position against the current movie's lists, so the two must be changed together.
 * Copying gives the target its own state drawings when a movie is current, while sounds are passed
 * on by pointer. The text group reuses this copying but creates its own type.
 */
#include "model/shape/group/ShapeGroupParent.h"

#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/UseCounted.h"
#include "model/action/Action.h"
#include "model/holder/GlyphHolder.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"

namespace {

// The position of an entry in the movie's list (a whole document) or in the
// list of what is being written to a buffer; -1 for none.
template <class List>
int EntryIndex(const List& whole, const List& selected, const CObject* entry, int wholeDocument)
{
    if (!entry)
        return -1;
    // The two lists can number the same object differently, so the references of one record must
    // all be looked up with the same wholeDocument value.
    return wholeDocument ? whole.FindRaw(entry) : selected.FindRaw(entry);
}

// A reference read from a file: -1 for none, else a filled entry at
// base + value.
template <class List>
bool ResolveEntry(CRecordReader& reader, const List& list, int base, const char* tag, CObject*& out)
{
    int value = 0;
    if (!reader.Int(value, tag))
        return false;
    out = nullptr;
    if (value == -1)
        return true;
    // The sum is made in 64 bits so that a huge value in the file cannot wrap round the size
    // check. With base 5, a stored 2 names entry 7; a negative other than -1, a position past the
    // end and an empty slot are refused.
    const long long at = static_cast<long long>(value) + base;
    if (value < 0 || at >= list.GetSize() || !list.RawAt(static_cast<int>(at)))
        return reader.BadValue(tag);
    out = list.RawAt(static_cast<int>(at));
    return true;
}

}  // namespace

CShapeGroupParent::CShapeGroupParent() = default;
CShapeGroupParent::CShapeGroupParent(const std::string& name) : WithButtonStates(name) {}

CShapeGroupParent::~CShapeGroupParent()
{
    // The setter empties the pointer and its counted use together.
    SetOverHolderEntry(nullptr);
    SetDownHolderEntry(nullptr);
}

// Answers null both for no entry and for an entry of another type; GetOverHolderEntry still
// returns the latter.
CGlyphHolder* CShapeGroupParent::GetOverStateHolder() const { return dynamic_cast<CGlyphHolder*>(m_OverHolder.entry); }

CGlyphHolder* CShapeGroupParent::GetDownStateHolder() const { return dynamic_cast<CGlyphHolder*>(m_DownHolder.entry); }

void CShapeGroupParent::SetOverStateHolder(CGlyphHolder* holder) { SetOverHolderEntry(holder); }
void CShapeGroupParent::SetDownStateHolder(CGlyphHolder* holder) { SetDownHolderEntry(holder); }

void CShapeGroupParent::Hold(TCountedUse<CSwfSound>& slot, CSwfSound* sound) { slot = sound; }

int CShapeGroupParent::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeGroundParent pointer");
        return 0;
    }
    writer.Tag("$sgp$");
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    const CZevMovie* movie = writer.CurrentMovie();
    // With no current movie there is no list to search, so all five references go out as -1, which
    // Load reads as none.
    int over = -1, down = -1, up = -1, overSound = -1, downSound = -1;
    if (movie) {
        // A state holder whose drawing is gone is written as none.
        auto drawn = [](CObject* entry) {
            // An entry that is not a glyph holder passes through unchanged; only a holder without
            // a current shape becomes null.
            const auto* holder = dynamic_cast<const CGlyphHolder*>(entry);
            return holder && !holder->GetCurrentShape() ? nullptr : entry;
        };
        over =
            EntryIndex(movie->m_GlyphHolders, movie->m_SelectedGlyphHolders, drawn(m_OverHolder.entry), wholeDocument);
        down =
            EntryIndex(movie->m_GlyphHolders, movie->m_SelectedGlyphHolders, drawn(m_DownHolder.entry), wholeDocument);
        up = EntryIndex(movie->m_Sounds, movie->m_SelectedSounds, m_UpSound, wholeDocument);
        overSound = EntryIndex(movie->m_Sounds, movie->m_SelectedSounds, m_OverSound, wholeDocument);
        downSound = EntryIndex(movie->m_Sounds, movie->m_SelectedSounds, m_DownSound, wholeDocument);
    }
    writer.Int("$hs$", m_HasButtonStates);
    writer.Int("$oh$", over);
    writer.Int("$dh$", down);
    writer.Int("$us$", up);
    writer.Int("$ul$", m_UpSoundLoops);
    writer.Int("$os$", overSound);
    writer.Int("$ol$", m_OverSoundLoops);
    writer.Int("$ds$", downSound);
    writer.Int("$dl$", m_DownSoundLoops);
    writer.Int("$ha$", m_HitAreaValue);
    if (!SaveActions(writer) || !SaveEffects(writer))
        return 0;
    if (m_MotionPath && !m_MotionPath->Save(writer))
        return 0;
    // The single Int writes are not checked one by one; the writer's state is asked once, here.
    return writer.Ok() ? 1 : 0;
}

int CShapeGroupParent::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeGroupParent");
    // For these versions the common block is all that is read here, and the button values stay as
    // they were.
    if (reader.Version() < 49)
        return 1;
    CZevMovie* movie = reader.CurrentMovie();
    if (!movie)
        return reader.Fail("no movie to read CShapeGroupParent into");
    const CReadingState& state = reader.State();
    CObject *over = nullptr, *down = nullptr, *up = nullptr, *overSound = nullptr, *downSound = nullptr;
    if (!reader.Int(m_HasButtonStates, "$hs$"))
        return 0;
    if (m_HasButtonStates != 0 && m_HasButtonStates != 1)
        return reader.BadValue("$hs$");
    if (!ResolveEntry(reader, movie->m_GlyphHolders, state.m_GlyphHolderBase, "$oh$", over))
        return 0;
    // Stored at once, so a failure further down leaves the values read so far in place.
    SetOverHolderEntry(over);
    if (!ResolveEntry(reader, movie->m_GlyphHolders, state.m_GlyphHolderBase, "$dh$", down))
        return 0;
    SetDownHolderEntry(down);
    auto sound = [&](CObject* entry, const char* tag, CSwfSound*& out) {
        // The result is assigned even when there is no entry, which clears s between the three
        // sounds; otherwise a missing over sound would inherit the up sound. An entry of another
        // type is reported under its tag.
        out = dynamic_cast<CSwfSound*>(entry);
        return !entry || out || reader.BadValue(tag);
    };
    CSwfSound* s = nullptr;
    if (!ResolveEntry(reader, movie->m_Sounds, state.m_SoundBase, "$us$", up) || !sound(up, "$us$", s))
        return 0;
    SetUpSound(s);
    if (!reader.Int(m_UpSoundLoops, "$ul$"))
        return 0;
    if (!ResolveEntry(reader, movie->m_Sounds, state.m_SoundBase, "$os$", overSound) ||
        !sound(overSound, "$os$", s))
        return 0;
    SetOverSound(s);
    if (!reader.Int(m_OverSoundLoops, "$ol$"))
        return 0;
    if (!ResolveEntry(reader, movie->m_Sounds, state.m_SoundBase, "$ds$", downSound) ||
        !sound(downSound, "$ds$", s))
        return 0;
    SetDownSound(s);
    return reader.Int(m_DownSoundLoops, "$dl$") && reader.Int(m_HitAreaValue, "$ha$") ? 1 : 0;
}

void CShapeGroupParent::CopyAttributesTo(CShapeParent& target) const
{
    CShapeParent::CopyAttributesTo(target);
    target.SetHasButtonStates(m_HasButtonStates);
    // The copy owns copies of the state drawings, joined to the current
    // movie; an entry that is no holder is shared as it is.
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    auto* group = dynamic_cast<CShapeGroupParent*>(&target);
    // A holder is also shared when no movie is current, as there is no list to add a copy to. A
    // target that is not a group cannot take a raw entry, so nothing is set on it then.
    auto copyState = [&](CObject* entry, void (CShapeParent::*setHolder)(CGlyphHolder*),
                         void (CShapeGroupParent::*setEntry)(CObject*)) {
        if (auto* holder = dynamic_cast<CGlyphHolder*>(entry); holder && movie) {
            CGlyphHolder* copy = holder->Duplicate();
            movie->AddGlyphHolder(copy);
            (target.*setHolder)(copy);
        } else if (group) {
            (group->*setEntry)(entry);
        }
    };
    copyState(m_OverHolder.entry, &CShapeParent::SetOverStateHolder, &CShapeGroupParent::SetOverHolderEntry);
    copyState(m_DownHolder.entry, &CShapeParent::SetDownStateHolder, &CShapeGroupParent::SetDownHolderEntry);
    target.SetUpSound(m_UpSound);
    target.SetOverSound(m_OverSound);
    target.SetDownSound(m_DownSound);
    target.SetUpSoundLoops(m_UpSoundLoops);
    target.SetOverSoundLoops(m_OverSoundLoops);
    target.SetDownSoundLoops(m_DownSoundLoops);
    target.SetHitAreaValue(m_HitAreaValue);
    CloneActionsTo(target);
}

CShapeParent* CShapeGroupParent::Duplicate() const
{
    auto* copy = new CShapeGroupParent;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeGroupParent::DuplicateWithName(const std::string& name) const
{
    // Duplicate is virtual, so a derived group that overrides it keeps its own type here.
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

CShapeParent* CTextGroupParent::Duplicate() const
{
    auto* copy = new CTextGroupParent;
    // The qualified call runs the group's copying directly and bypasses any override further down
    // the hierarchy.
    CShapeGroupParent::CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CTextGroupParent::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}
