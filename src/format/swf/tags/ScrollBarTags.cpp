// The scroll bar of a text field: a track, a knob the user drags, and a
// clip whose script turns the knob's place into the field's scroll line.
#include <algorithm>
#include <string>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfRecords.h"

namespace {

// Of these codes only kGotoFrame has its high bit set, so it alone is followed by a 16-bit length
// and operands; the others are a single byte.
constexpr int kStartDrag = 0x27, kStopDrag = 0x28, kGetVariable = 0x1C, kGetMember = 0x4E, kSetMember = 0x4F,
              kGetProperty = 0x22, kAdd = 0x0A, kSubtract = 0x0B, kMultiply = 0x0C, kDivide = 0x0D, kToInteger = 0x18,
              kGotoFrame = 0x81, kPlay = 0x06;

// A filled and outlined box, corners in pixels.
void WriteBox(CExportSwf& w, int id, int left, int top, int right, int bottom, const SwfScrollBarPart& part)
{
    // Twips, 20 to the pixel. The line is centred on the outline, so the bounds grow by half its
    // width: a border of 1 gives 20 twips, 10 on each side.
    const int line = part.border > 0 ? part.border * 20 : 0;
    w.BeginDefineShape3(id, left * 20 - line / 2, top * 20 - line / 2, right * 20 + line / 2, bottom * 20 + line / 2);
    w.WriteStyleCount(part.filled ? 1 : 0);
    if (part.filled)
        w.WriteSolidFillStyle(part.fillColor, part.fillTransparency);
    w.WriteStyleCount(line > 0 ? 1 : 0);
    if (line > 0)
        w.WriteLineStyle(line, part.borderColor, part.borderTransparency);
    w.WriteStyleIndexWidths(part.filled ? 1 : 0, line > 0 ? 1 : 0);
    int flags = CExportSwf::kStyleMoveTo;
    if (part.filled)
        flags |= CExportSwf::kStyleFillStyle1;
    if (line > 0)
        flags |= CExportSwf::kStyleLineStyle;
    // The corners run clockwise on screen, which keeps the inside on the right of each edge, the
    // side that fill style 1 paints.
    w.WriteStyleChange(flags, left * 20, top * 20, 0, part.filled ? 1 : 0, line > 0 ? 1 : 0);
    w.WriteLineTo(right * 20, top * 20);
    w.WriteLineTo(right * 20, bottom * 20);
    w.WriteLineTo(left * 20, bottom * 20);
    w.WriteLineTo(left * 20, top * 20);
    w.EndShapeTag();
}

}  // namespace

// `nextId` holds the last id in use and is raised before each definition, so on return it equals
// the clip's id. Parts are defined before whatever places them.
int CExportSwf::WriteTextScrollBar(int& nextId, const SwfScrollBarStyle& style, int fieldHeight,
                                   const std::string& instance)
{
    // A field 100 high with a knob of 10 and a track border of 1 gives hh = 50, hk = 5, travel =
    // 43 and top = -43. `top` equals -travel, so the knob's centre moves over 2 * travel pixels
    // around the clip's origin.
    const int hh = fieldHeight / 2, hk = style.knob.size / 2, ht = style.track.size / 2;
    const int trackBorder = std::max(0, style.track.border);
    const int travel = hh - hk - 1 - trackBorder;
    const int top = hk - hh + trackBorder + 1;
    const int b = style.knob.border > 0 ? 1 : 0, t = style.track.border > 0 ? 1 : 0;

    const int knobId = ++nextId;
    WriteBox(*this, knobId, -hk, -hk, hk - b, hk - b, style.knob);
    const int hitId = ++nextId;
    WriteWhiteRectShape(hitId, static_cast<float>(-hk - 1), static_cast<float>(hk + 1), static_cast<float>(-hk - 1),
                        static_cast<float>(hk + 1));

    // The knob drags itself within the track's length.
    const int buttonId = ++nextId;
    WriteStateButton(buttonId, knobId, 0, 0, hitId, 1, 0, 0, 0, 0, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0,
                     0);
    // Two action records follow, for press and for release. Each starts with its size: the first
    // is written as 0 and patched once its body is known, the second stays 0, which marks the last
    // record.
    MarkBodyStart();
    WriteUI16(0);
    WriteUI16(0x0004);
    // StartDrag pops its target first, so the values are pushed from the far end: left, top,
    // right, bottom, constrain, lock centre, target. Left and right are both 0, which lets the
    // knob move only vertically.
    for (const std::string& value : {std::string("0"), std::to_string(top), std::string("0"), std::to_string(travel),
                                     std::string("1"), std::string("0"), std::string()})
        PushString(value);
    WriteUI8(kStartDrag);
    WriteUI8(0);
    PatchBodyLength(0);
    WriteUI16(0);
    WriteUI16(0x0048);
    WriteUI8(kStopDrag);
    WriteUI8(0);
    CloseTag();

    // The button sits in a clip of its own because the script needs something it can name and
    // whose _y it can read.
    const int knobClipId = ++nextId;
    BeginSpriteTag(kSwfTagDefineSprite);
    WriteUI16(knobClipId);
    WriteUI16(1);
    WritePlaceObject2New(buttonId, 1, SwfMatrix::Translation(0, 0), 0);
    WriteShowFrame();
    WriteEndTag();
    EndSpriteTag();

    const int trackId = ++nextId;
    WriteBox(*this, trackId, -ht, -hh + 1, ht - t, hh - 1 - t, style.track);

    const int clipId = ++nextId;
    BeginSpriteTag(kSwfTagDefineSprite);
    WriteUI16(clipId);
    // Two frames, so that playback keeps coming back to the first and runs its script again; in a
    // single frame it would run once.
    WriteUI16(2);
    // field.scroll = int((travel + slider._y) / (2 * travel) * (field.maxscroll - 1)) + 1
    BeginDoAction();
    auto field = [&] {
        PushString("_parent");
        WriteUI8(kGetVariable);
        PushString(instance);
        WriteUI8(kGetMember);
    };
    // The field and the name "scroll" stay on the stack under the whole calculation until
    // SetMember takes them with the result. With travel 43 and maxscroll 11, a slider at 0 gives
    // int(43 / 86 * 10) + 1 = 6, and the two ends give 1 and 11.
    field();
    PushString("scroll");
    PushString(std::to_string(travel));
    PushString("slider");
    PushString("1");
    WriteUI8(kGetProperty);
    // This add is the numeric one: it turns its string operands into numbers instead of joining
    // them.
    WriteUI8(kAdd);
    PushString(std::to_string(2 * travel));
    WriteUI8(kDivide);
    field();
    PushString("maxscroll");
    WriteUI8(kGetMember);
    PushString("1");
    WriteUI8(kSubtract);
    WriteUI8(kMultiply);
    WriteUI8(kToInteger);
    PushString("1");
    WriteUI8(kAdd);
    WriteUI8(kSetMember);
    EndActionTag();
    WritePlaceObject2New(trackId, 1, SwfMatrix::Translation(0, 0), 0);
    std::string slider = "slider";
    WritePlaceObject2(knobClipId, 2, slider, nullptr, SwfMatrix::Translation(0, top * 20), 0);
    WriteShowFrame();
    BeginDoAction();
    // Frame numbers count from 0 here, so this returns to the first frame; Play is needed because
    // the jump leaves the clip stopped.
    WriteUI8(kGotoFrame);
    WriteUI16(2);
    WriteUI16(0);
    WriteUI8(kPlay);
    EndActionTag();
    WriteShowFrame();
    WriteEndTag();
    EndSpriteTag();
    return clipId;
}
