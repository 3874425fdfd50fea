// Display-list tags (PlaceObject2, PlaceObject3, RemoveObject2), their clip
// actions and effects, button definitions from written characters and empty
// clips.
#include <algorithm>
#include <memory>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"
#include "format/swf/SwfPlacedObject.h"
#include "format/swf/SwfSymbolClass.h"

namespace {

// The low eight bits fit the single flag byte of PlaceObject2; the bits from 0x100 up need the
// 16-bit flags of PlaceObject3. Nearly every bit announces one optional field, so a bit set
// without its field, or a field without its bit, makes a reader misread the rest of the tag.
enum : int {
    // Move without a character changes what stands at the depth, Move with a character replaces
    // it, and a character without Move is a new placement.
    kMove = 0x01,
    kHasCharacter = 0x02,
    kHasMatrix = 0x04,
    kHasColor = 0x08,
    kHasRatio = 0x10,
    kHasName = 0x20,
    kHasClipDepth = 0x40,
    kHasClipActions = 0x80,
    kHasFilterList = 0x100,
    kHasBlendMode = 0x200,
    kHasCacheAsBitmap = 0x400,
};

// The fields of one placement; absent parts are null or negative.
struct Placement {
    // The writers below fill this struct by position, so reordering its fields would silently hand
    // values to the wrong part of the tag.
    int flags = 0;  // Move, and the parts the caller asks for
    int depth = 0;
    int id = -1;    // -1: no character
    // The pointers here are borrowed from the caller and must stay valid until Write returns.
    const SwfMatrix* matrix = nullptr;
    const SwfColorTransform* color = nullptr;
    // Ratio 0 is a real value and gets written; a negative one leaves the field out.
    int ratio = -1;
    std::string* name = nullptr;
    // Counted from the depth of the object, not absolute; values below 1 leave the field out.
    int clipDepth = 0;
    bool clipActions = false;  // the operation may carry clip actions
};

// std::remove packs the kept characters to the front and erase cuts the leftover tail. Just the
// blank goes: "my clip 1" becomes "myclip1", while tabs stay.
void RemoveSpaces(std::string& name) { name.erase(std::remove(name.begin(), name.end(), ' '), name.end()); }

}  // namespace

SwfColorTransform CExportSwf::AddColor(int alpha, int red, int green, int blue)
{
    // Sets the add terms alone, which are the ones WriteAddColorTransform puts in the file. Alpha
    // comes first among the arguments but last in the written record.
    SwfColorTransform c;
    c.AlphaAdd = static_cast<int16_t>(alpha);
    c.RedAdd = static_cast<int16_t>(red);
    c.GreenAdd = static_cast<int16_t>(green);
    c.BlueAdd = static_cast<int16_t>(blue);
    return c;
}

namespace {

class PlacementWriter {
public:
    PlacementWriter(CExportSwf& w, bool three, SwfPlacedObject* object) : m_W(w), m_Three(three), m_Object(object) {}

    // Settles all flags first and then writes the fields in the fixed order of the format, because
    // the flags stand ahead of the data they describe. Example: new character 5 at depth 3 with a
    // matrix and clipDepth 2 gives flags 0x02 | 0x04 | 0x40 = 0x46, followed by 3, 5, the matrix
    // and clip depth 5.
    void Write(Placement p)
    {
        // A placement of a character needs one: id 0 writes no tag at all.
        if (p.id == 0)
            return;
        int flags = p.flags;
        // A negative id leaves the character out, which is how the move and colour changes address
        // an object by its depth alone.
        if (p.id > 0)
            flags |= kHasCharacter;
        if (p.matrix)
            flags |= kHasMatrix;
        if (p.color)
            flags |= kHasColor;
        if (p.ratio >= 0)
            flags |= kHasRatio;
        if (p.name) {
            flags |= kHasName;
            // This edits the caller's string through the pointer, so the name stays without spaces
            // after the call. An empty name still sets the flag and is written, since the test is
            // on the pointer.
            RemoveSpaces(*p.name);
        }
        if (p.clipDepth >= 1)
            flags |= kHasClipDepth;
        if (p.clipActions && ClipActionsWanted())
            flags |= kHasClipActions;
        // PlaceObject2 has no room for these three bits, so effects of the object are considered
        // for PlaceObject3 alone.
        if (m_Three && m_Object) {
            if (m_Object->GetFilterCount() > 0)
                flags |= kHasFilterList;
            // Blend modes 0 and 1 both mean normal blending in the format, so neither needs a
            // field.
            if (m_Object->GetBlendMode() > 1)
                flags |= kHasBlendMode;
            if (m_Object->GetCacheAsBitmap())
                flags |= kHasCacheAsBitmap;
        }
        m_W.BeginTag(m_Three ? kSwfTagPlaceObject3 : kSwfTagPlaceObject2);
        // In little-endian order the low byte of the 16 bits matches the PlaceObject2 flags and
        // the high byte holds the effect bits.
        if (m_Three)
            m_W.WriteUI16(flags);
        else
            m_W.WriteUI8(flags);
        m_W.WriteUI16(p.depth);
        if (flags & kHasCharacter)
            m_W.WriteUI16(p.id);
        if (p.matrix)
            m_W.WriteMatrix(*p.matrix);
        if (p.color)
            m_W.WriteAddColorTransform(*p.color);
        if (p.ratio >= 0)
            m_W.WriteUI16(p.ratio);
        if (p.name)
            m_W.WriteString(*p.name);
        // The file wants the absolute depth of the topmost masked layer, so the relative count is
        // added here: depth 4 with clipDepth 3 writes 7.
        if (flags & kHasClipDepth)
            m_W.WriteUI16(p.depth + p.clipDepth);
        // Filters, blend mode and bitmap cache belong between the clip depth and the clip actions;
        // the order of these blocks is that of the format, not free.
        if (flags & kHasFilterList)
            m_W.WriteFilterList(m_Object);
        if (flags & kHasBlendMode)
            m_W.WriteBlendMode(m_Object);
        if (flags & kHasCacheAsBitmap)
            m_W.WriteBitmapCache();
        if (flags & kHasClipActions)
            m_W.WriteClipActions(m_Object);
        m_W.EndTag();
    }

private:
    bool ClipActionsWanted() const
    {
        // The document decides when there is one, otherwise the writer's own setting.
        // WriteClipActions makes the same test, and the two must agree: a flag set here with
        // nothing written there would break the tag.
        const bool as3 = m_W.GetDocument() ? m_W.GetDocument()->IsAS3() : m_W.m_IsAS3 != 0;
        return !as3 && m_Object && m_Object->HasClipActions();
    }

    CExportSwf& m_W;
    bool m_Three;
    SwfPlacedObject* m_Object;
};

}  // namespace

void CExportSwf::WritePlaceObject2Replace(int id, int depth, int clipDepth)
{
    // Gives neither matrix nor colour, so the new character takes over those of the object it
    // replaces. Id 0 writes no tag.
    PlacementWriter(*this, false, nullptr).Write({kMove, depth, id, nullptr, nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject2Ratio(int id, int depth, int ratio, int clipDepth)
{
    // Id 0 changes the ratio alone.
    PlacementWriter(*this, false, nullptr)
        .Write({kMove, depth, id ? id : -1, nullptr, nullptr, ratio, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject2Move(int depth, const SwfMatrix& m)
{
    PlacementWriter(*this, false, nullptr).Write({kMove, depth, -1, &m});
}

void CExportSwf::WritePlaceObject2New(int id, int depth, const SwfMatrix& m, int clipDepth)
{
    PlacementWriter(*this, false, nullptr).Write({0, depth, id, &m, nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject2(int id, int depth, std::string& name, SwfPlacedObject* object, const SwfMatrix& m,
                                   int clipDepth)
{
    PlacementWriter(*this, false, object).Write({0, depth, id, &m, nullptr, -1, &name, clipDepth, true});
}

void CExportSwf::WritePlaceObject2Color(int depth, const SwfColorTransform& c)
{
    // The matrix is absent, so the object keeps its place and changes colour only.
    PlacementWriter(*this, false, nullptr).Write({kMove, depth, -1, nullptr, &c});
}

void CExportSwf::WritePlaceObject2MoveColor(int depth, const SwfMatrix& m, const SwfColorTransform& c, bool hasColor)
{
    // Without hasColor the pointer is null and the tag leaves the colour of the placed object as
    // it was.
    PlacementWriter(*this, false, nullptr).Write({kMove, depth, -1, &m, hasColor ? &c : nullptr});
}

void CExportSwf::WritePlaceObject2Translate(int id, int depth, int x, int y, const SwfColorTransform& c,
                                            bool hasColor, int clipDepth)
{
    const SwfMatrix m = SwfMatrix::Translation(x, y);
    // m is a local whose address goes into the placement; that holds because Write finishes before
    // this method returns.
    PlacementWriter(*this, false, nullptr).Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject2TranslateNamed(int id, int depth, std::string& name, SwfPlacedObject* object, int x,
                                                 int y, const SwfColorTransform& c, bool hasColor, int clipDepth)
{
    const SwfMatrix m = SwfMatrix::Translation(x, y);
    PlacementWriter(*this, false, object)
        .Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, &name, clipDepth, true});
}

void CExportSwf::WritePlaceObject2NewColor(int id, int depth, const SwfMatrix& m, const SwfColorTransform& c,
                                           bool hasColor, int clipDepth)
{
    PlacementWriter(*this, false, nullptr).Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject2NewColorNamed(int id, int depth, std::string& name, SwfPlacedObject* object,
                                                const SwfMatrix& m, const SwfColorTransform& c, bool hasColor,
                                                int clipDepth)
{
    PlacementWriter(*this, false, object)
        .Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, &name, clipDepth, true});
}

void CExportSwf::WritePlaceObject3Replace(int id, int depth, SwfPlacedObject* object, int clipDepth)
{
    // Unlike the PlaceObject2 form this passes the object, from which Write reads the filters,
    // blend mode and cache setting.
    PlacementWriter(*this, true, object).Write({kMove, depth, id, nullptr, nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject3Ratio(int id, int depth, SwfPlacedObject* object, int ratio, int clipDepth)
{
    PlacementWriter(*this, true, object)
        .Write({kMove, depth, id ? id : -1, nullptr, nullptr, ratio, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject3Effects(int depth, SwfPlacedObject* object)
{
    // The remaining fields keep their defaults, so the tag holds flags, depth and whatever effects
    // the object has. Matrix, colour and character stay as they are on the stage.
    PlacementWriter(*this, true, object).Write({kMove, depth});
}

void CExportSwf::WritePlaceObject3Move(int depth, SwfPlacedObject* object, const SwfMatrix& m)
{
    PlacementWriter(*this, true, object).Write({kMove, depth, -1, &m});
}

void CExportSwf::WritePlaceObject3New(int id, int depth, SwfPlacedObject* object, const SwfMatrix& m, int clipDepth)
{
    PlacementWriter(*this, true, object).Write({0, depth, id, &m, nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject3(int id, int depth, std::string& name, SwfPlacedObject* object, const SwfMatrix& m,
                                   int clipDepth)
{
    PlacementWriter(*this, true, object).Write({0, depth, id, &m, nullptr, -1, &name, clipDepth, true});
}

void CExportSwf::WritePlaceObject3Color(int depth, SwfPlacedObject* object, const SwfColorTransform& c)
{
    PlacementWriter(*this, true, object).Write({kMove, depth, -1, nullptr, &c});
}

void CExportSwf::WritePlaceObject3MoveColor(int depth, SwfPlacedObject* object, const SwfMatrix& m,
                                            const SwfColorTransform& c, bool hasColor)
{
    PlacementWriter(*this, true, object).Write({kMove, depth, -1, &m, hasColor ? &c : nullptr});
}

void CExportSwf::WritePlaceObject3Translate(int id, int depth, SwfPlacedObject* object, int x, int y,
                                            const SwfColorTransform& c, bool hasColor, int clipDepth)
{
    const SwfMatrix m = SwfMatrix::Translation(x, y);
    PlacementWriter(*this, true, object).Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject3TranslateNamed(int id, int depth, std::string& name, SwfPlacedObject* object, int x,
                                                 int y, const SwfColorTransform& c, bool hasColor, int clipDepth)
{
    const SwfMatrix m = SwfMatrix::Translation(x, y);
    PlacementWriter(*this, true, object).Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, &name, clipDepth});
}

void CExportSwf::WritePlaceObject3NewColor(int id, int depth, SwfPlacedObject* object, const SwfMatrix& m,
                                           const SwfColorTransform& c, bool hasColor, int clipDepth)
{
    PlacementWriter(*this, true, object).Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, nullptr, clipDepth});
}

void CExportSwf::WritePlaceObject3NewColorNamed(int id, int depth, std::string& name, SwfPlacedObject* object,
                                                const SwfMatrix& m, const SwfColorTransform& c, bool hasColor,
                                                int clipDepth)
{
    PlacementWriter(*this, true, object).Write({0, depth, id, &m, hasColor ? &c : nullptr, -1, &name, clipDepth});
}

void CExportSwf::WriteRemoveObject2(int depth)
{
    BeginTag(kSwfTagRemoveObject2);
    WriteUI16(depth);
    EndTag();
}

// Writes a reserved word, the union of all event flags, the records and an end marker. The union
// is known only after the records are out, so a zero holds its place and is patched afterwards.
void CExportSwf::WriteClipActions(SwfPlacedObject* object)
{
    if (m_Doc ? m_Doc->IsAS3() : m_IsAS3 != 0)
        return;
    // One width serves the union and the end marker, 32 or 16 bits; both places must follow the
    // same choice or the reader loses its position.
    const bool wide = m_CanCompress != 0;
    WriteUI16(0);
    const int flagsAt = GetLength();
    if (wide)
        WriteUI32(0);
    else
        WriteUI16(0);
    // Cleared ahead of the records so that flags gathered for an earlier object don't leak into
    // this one's union.
    m_AllEventFlags = 0;
    if (object)
        object->WriteClipActionRecords(*this);
    // Goes back to the placeholder, and PopPosition returns to the end so that the marker below
    // lands after the records.
    PushPosition(flagsAt);
    if (wide)
        WriteUI32(m_AllEventFlags);
    else
        WriteUI16(static_cast<int>(m_AllEventFlags & 0xFFFF));
    PopPosition();
    if (wide)
        WriteUI32(0);
    else
        WriteUI16(0);
}

void CExportSwf::WriteFilterList(SwfPlacedObject* object)
{
    // The count byte precedes the filters. A null object gives an empty list, though Write asks
    // for this list only when there is at least one filter.
    WriteUI8(object ? object->GetFilterCount() & 0xFF : 0);
    if (object)
        object->WriteFilters(*this);
}

void CExportSwf::WriteBlendMode(SwfPlacedObject* object) { WriteUI8(object ? object->GetBlendMode() & 0xFF : 0); }

void CExportSwf::WriteBitmapCache() { WriteUI8(1); }

// --- Buttons ------------------------------------------------------------------

void CExportSwf::BeginDefineButton2(int id)
{
    BeginTag(kSwfTagDefineButton2);
    WriteUI16(id);
    WriteUI8(0);
    m_ButtonActionOffset = GetLength();
    WriteUI16(0);
}

namespace {

// The colour record of a state without colour: no terms, 1 bit.
void WriteEmptyColor(CExportSwf& w)
{
    // The matrix before it may end inside a byte. The six bits 0, 0, 0001 are then padded to one
    // byte, 0x04.
    w.FlushBits();
    w.WriteBits(0, 1);
    w.WriteBits(0, 1);
    w.WriteBits(1, 4);
    w.FlushBits();
}

void WriteStateRecord(CExportSwf& w, int flags, int id, int depth, const SwfMatrix& m)
{
    // The state flags are 1 for up, 2 for over, 4 for down and 8 for hit, and one record may serve
    // several states.
    w.WriteUI8(flags);
    w.WriteUI16(id);
    w.WriteUI16(depth);
    w.WriteMatrix(m);
    WriteEmptyColor(w);
}

SwfMatrix StateMatrix(float sx, float sy, float r0, float r1, int x, int y)
{
    // Scale and skew become 16.16 fixed point and pixels become twips, 20 to a pixel: 1.5 turns
    // into 98304 and x = 10 into 200. The casts cut fractions toward zero.
    SwfMatrix m;
    m.ScaleX = static_cast<int32_t>(sx * 65536.0f);
    m.ScaleY = static_cast<int32_t>(sy * 65536.0f);
    m.RotateSkew0 = static_cast<int32_t>(r0 * 65536.0f);
    m.RotateSkew1 = static_cast<int32_t>(r1 * 65536.0f);
    m.TranslateX = x * 20;
    m.TranslateY = y * 20;
    return m;
}

}  // namespace

void CExportSwf::WriteButtonHitRecord(int id, int depth, int x, int y)
{
    WriteStateRecord(*this, 8, id, depth, SwfMatrix::Translation(x * 20, y * 20));
}

void CExportSwf::EndButtonRecords(int patch)
{
    // A zero byte in place of state flags ends the record list.
    WriteUI8(0);
    // Without the patch the offset stays 0, which in this format means that no actions follow.
    if (!patch)
        return;
    // Measured from the offset field itself, its two bytes included: with the field at 10 and the
    // records ending at 60, the value is 50.
    const int offset = GetLength() - m_ButtonActionOffset;
    PushPosition(m_ButtonActionOffset);
    WriteUI16(offset);
    PopPosition();
}

void CExportSwf::WriteStateButton(int id, int upId, int overId, int downId, int hitId, int depth, int overX,
                                  int overY, int downX, int downY, float overScaleX, float overScaleY,
                                  float overSkew0, float overSkew1, float downScaleX, float downScaleY,
                                  float downSkew0, float downSkew1, int hitX, int hitY)
{
    BeginDefineButton2(id);
    // The up record stands for every state that has no record of its own.
    const int up = 15 & ~(overId ? 2 : 0) & ~(downId ? 4 : 0) & ~(hitId ? 8 : 0);
    WriteStateRecord(*this, up, upId, depth, SwfMatrix::Translation(0, 0));
    if (overId)
        WriteStateRecord(*this, 2, overId, depth,
                         StateMatrix(overScaleX, overScaleY, overSkew0, overSkew1, overX, overY));
    if (downId)
        WriteStateRecord(*this, 4, downId, depth,
                         StateMatrix(downScaleX, downScaleY, downSkew0, downSkew1, downX, downY));
    if (hitId)
        WriteButtonHitRecord(hitId, depth, hitX, hitY);
    // The action offset is patched but the tag is not closed here; EndTag is left to the caller.
    EndButtonRecords(1);
}

// --- Empty clips ----------------------------------------------------------------

namespace {

void WriteEmptySpriteFrames(CExportSwf& w, int id, int frames)
{
    w.BeginSpriteTag(kSwfTagDefineSprite);
    w.WriteUI16(id);
    // The frame count must equal the number of ShowFrame tags the loop writes.
    w.WriteUI16(frames);
    for (int i = 0; i < frames; ++i) {
        w.BeginTag(kSwfTagShowFrame);
        w.EndTag();
    }
    // A tag header of code 0 and length 0 closes the sprite's inner tag list, before the sprite
    // tag itself is ended.
    w.WriteUI16(0);
    w.EndSpriteTag();
}

}  // namespace

void CExportSwf::WriteEmptySprite(int id) { WriteEmptySpriteFrames(*this, id, 1); }

void CExportSwf::WriteEmptySprite2(int id) { WriteEmptySpriteFrames(*this, id, 2); }

void CExportSwf::WriteFrameSequenceSprite(int& nextId, int frames, bool loops, bool as3, const std::string& name)
{
    // The frames use the ids from nextId on and the clip takes the one after them: nextId 10 with
    // 3 frames places 10, 11 and 12 in sprite 13. After the loop nextId equals the sprite's own
    // id.
    const int id = nextId + frames;
    // A clip that plays once is a class of its own for the scripts.
    if (as3 && !loops && m_Doc)
        m_Doc->AddSymbolClass(
            std::make_unique<C3DSpriteSymbolClass>(name, m_Doc->GetClassPackageName() + "." + name, id));
    BeginSpriteTag(kSwfTagDefineSprite);
    WriteUI16(id & 0xFFFF);
    WriteUI16(frames & 0xFFFF);
    for (int i = 0; i < frames; ++i) {
        // Frame i places its character at depth i + 1, so the previous frame's character stands at
        // depth i and has to go before the new one shows.
        if (i > 0)
            WriteRemoveObject2(i);
        // The stop action goes into the last frame ahead of its ShowFrame. It is left out for AS3,
        // where such bytecode actions don't run.
        if (i + 1 == frames && !loops && !as3) {
            BeginDoAction();
            WriteUI8(0x07);  // stop
            EndActionTag();
        }
        WritePlaceObject2New(nextId, i + 1, SwfMatrix::Translation(0, 0), 0);
        WriteShowFrame();
        ++nextId;
    }
    WriteUI16(0);
    EndSpriteTag();
}

void CExportSwf::WriteComponentPlaceholderSprite(int id, int& recordId)
{
    // Hands the id back through recordId, so the caller knows which character the empty clip
    // became.
    recordId = id;
    WriteEmptySprite(id);
}

