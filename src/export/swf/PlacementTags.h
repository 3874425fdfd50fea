// What the display-list writers read of a tween's definition (filters, blend
// mode, bitmap cache, clip actions), and the DefineButton2 of a button
// symbol's timeline.
#pragma once

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfPlacedObject.h"

class CTweenShape;
class CShapeParent;
class CSwfActionWriter;
class CZevMovie;

class CTweenPlacement : public SwfPlacedObject {
public:
    // `placementsWritten`: placements of the definition written so far in
    // this export, which sets where its filters are in their schedule.
    CTweenPlacement(const CTweenShape* tween, int placementsWritten);
    int GetFilterCount() const override;
    int GetBlendMode() const override;
    bool GetCacheAsBitmap() const override;
    bool HasClipActions() const override;
    void WriteClipActionRecords(CExportSwf& writer) override;
    void WriteFilters(CExportSwf& writer) override;
    // Where the filters are in their schedule: placements written so far
    // over the frames they run across, 0 for a span below 2, at most 1.
    float FilterTime() const;
    // Writes the clip's script actions as clip event records; without it
    // each action writes its own.
    CSwfActionWriter* m_ClipScripts = nullptr;

private:
    const CTweenShape* m_Tween;
    CShapeParent* m_Definition;
    int m_PlacementsWritten;
};

// DefineButton2 of a button timeline whose key frames 0, 1 and 2 are the up,
// over and down states; empty states merge into the up shapes. A hit shape
// id of 0 adds no hit record. The tag stays open for the condition actions.
void WriteDefineButton2(CExportSwf& writer, int id, CZevMovie& timeline, int hitId, int hitDepth, int hitX, int hitY,
                        int patch);
