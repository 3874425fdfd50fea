// What a placement reads of the object it places: its effects and its clip
// actions. The export layer answers it for a tween of the movie; a null
// object places without effects or actions.
#pragma once

class CExportSwf;

class SwfPlacedObject {
public:
    virtual ~SwfPlacedObject() = default;
    // Version-8 filters of the definition.
    virtual int GetFilterCount() const { return 0; }
    virtual int GetBlendMode() const { return 0; }
    virtual bool GetCacheAsBitmap() const { return false; }
    // A movie clip (not a button) with attached actions, whose placement
    // carries them as clip actions.
    virtual bool HasClipActions() const { return false; }
    // The clip action records, written by the attached actions.
    virtual void WriteClipActionRecords(CExportSwf& /*writer*/) {}
    // The filter records at the placement's time, 0..1.
    virtual void WriteFilters(CExportSwf& /*writer*/) {}
};
