/*
 * Writes a loading bar as two characters, an outline shape and a looping two-frame clip of the
 * filled bar, and places both at the same spot. The bar's values come from the caller or are read
 * by FindPreloaderBar out of the document's preloader record. Sizes are held in pixels and turned
 * into twips, 20 to the pixel, on writing.
 */
#include "export/swf/PreloaderBar.h"

#include <cstdlib>
#include <string>

#include "document/ZevDoc.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfRecords.h"
#include "model/effect/HeldEffect.h"

namespace {

// A closed rectangle from (0, 0) to (width, height) pixels, in the styles
// of the caller: a fill (index 1) or a line (index 1).
void WriteBarShape(CExportSwf& w, int id, const SwfPreloaderBar& bar, bool filled)
{
    const int right = bar.width * 20, bottom = bar.height * 20;
    // Half of the 20 twip line lies outside the path, so the outline's bounds grow by 10. An 80 by
    // 10 bar gives -10 to 1610 across and -10 to 210 down.
    const int pad = filled ? 0 : 10;
    w.BeginDefineShape3(id, -pad, -pad, right + pad, bottom + pad);
    w.WriteStyleCount(filled ? 1 : 0);
    if (filled)
        w.WriteSolidFillStyle(bar.color, bar.transparency);
    w.WriteStyleCount(filled ? 0 : 1);
    if (!filled)
        w.WriteLineStyle(20, bar.color, bar.transparency);
    w.WriteStyleIndexWidths(filled ? 1 : 0, filled ? 0 : 1);
    if (filled)
        w.WriteStyleChange(CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo, 0, 0, 0, 1);
    else
        w.WriteStyleChange(CExportSwf::kStyleLineStyle | CExportSwf::kStyleMoveTo, 0, 0, 0, 0, 1);
    w.WriteLineTo(right, 0);
    w.WriteLineTo(right, bottom);
    w.WriteLineTo(0, bottom);
    w.WriteLineTo(0, 0);
    w.EndShapeTag();
}

int FieldOf(const CHeldRecord& record, const char* tag, int fallback)
{
    // A missing or empty field gives the fallback, but text that is not a number gives 0.
    const std::string* value = record.Find(tag);
    return value && !value->empty() ? std::atoi(value->c_str()) : fallback;
}

}  // namespace

int WritePreloaderBarFrame(CExportSwf& writer, int& nextId, const SwfPreloaderBar& bar)
{
    const int id = ++nextId;
    WriteBarShape(writer, id, bar, false);
    return id;
}

int WritePreloaderBarClip(CExportSwf& writer, int& nextId, const SwfPreloaderBar& bar)
{
    const int shape = ++nextId;
    WriteBarShape(writer, shape, bar, true);
    // The sprite takes its id after the shape, which has to be defined before the sprite places
    // it.
    const int clip = ++nextId;
    writer.BeginSpriteTag(kSwfTagDefineSprite);
    writer.WriteUI16(clip);
    writer.WriteUI16(2);
    writer.WritePlaceObject2New(shape, 1, SwfMatrix::Translation(0, 0), 0);
    writer.WriteShowFrame();
    // GotoFrame 0, Play: the clip starts over.
    writer.BeginDoAction();
    writer.WriteUI8(0x81);
    writer.WriteUI16(2);
    writer.WriteUI16(0);
    writer.WriteUI8(0x06);
    writer.EndActionTag();
    writer.WriteShowFrame();
    // A zero tag header is the End tag of the sprite's own tag list.
    writer.WriteUI16(0);
    writer.EndSpriteTag();
    return clip;
}

bool FindPreloaderBar(const CZevDoc& doc, SwfPreloaderBar& bar)
{
    const auto* preloader = dynamic_cast<const CHeldEffect*>(doc.m_PreloaderEffect.get());
    if (!preloader || !preloader->HasTag("$fup$"))
        return false;
    const CHeldRecord& r = preloader->Record();
    if (FieldOf(r, "$pb$", 0) == 0)
        return false;
    // Width and height keep the caller's values when the record has none; the other fields fall
    // back to 0.
    bar.width = FieldOf(r, "$bw$", bar.width);
    bar.height = FieldOf(r, "$bh$", bar.height);
    bar.offsetX = FieldOf(r, "$bx$", 0);
    bar.offsetY = FieldOf(r, "$by$", 0);
    bar.transparency = FieldOf(r, "$bt$", 0);
    bar.color = static_cast<uint32_t>(FieldOf(r, "$bc$", 0));
    return true;
}

void WritePreloaderBar(CExportSwf& writer, int& nextId, const SwfPreloaderBar& bar, int stageWidth, int stageHeight,
                       int topDepth)
{
    const int frame = WritePreloaderBarFrame(writer, nextId, bar);
    const int clip = WritePreloaderBarClip(writer, nextId, bar);
    // Halving before scaling keeps the bar on whole pixels. A 550 wide stage and an 80 wide bar
    // give 275 * 20 - 40 * 20 = 4700 twips, or 235 pixels.
    const int x = stageWidth / 2 * 20 + bar.offsetX * 20 - bar.width / 2 * 20;
    // The 400 twips put the bar's top edge 20 pixels below the centre, before any offset.
    const int y = bar.offsetY * 20 + stageHeight / 2 * 20 + 400;
    const SwfColorTransform none = CExportSwf::AddColor(0, 0, 0, 0);
    writer.WritePlaceObject2Translate(frame, topDepth + 1, x, y, none, true, 0);
    std::string name = "barmc";
    writer.WritePlaceObject2TranslateNamed(clip, topDepth + 2, name, nullptr, x, y, none, true, 0);
}
