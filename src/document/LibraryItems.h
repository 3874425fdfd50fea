// The document-wide collections' entries: library wrappers that hold one use
// of a shared object, and the swatches of the colour dialogs.
#pragma once

#include <cstdint>
#include <memory>

#include "model/CountedUse.h"
#include "model/Object.h"
#include "model/gradient/Gradient.h"

class CRecordReader;
class CRecordWriter;
class CZevMovie;

// A library movie clip or button: one use of the clip's timeline.
class CLibMovieClip : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CLibMovieClip)
    // Out of line: the use handle needs the whole timeline class.
    explicit CLibMovieClip(CZevMovie* movie);
    ~CLibMovieClip() override;
    CLibMovieClip(const CLibMovieClip&) = delete;
    CLibMovieClip& operator=(const CLibMovieClip&) = delete;
    CZevMovie* GetMovie() const { return m_Movie; }
    // The library's use of the timeline: taken when the document takes the
    // entry, given back when the entry leaves the library.
    TCountedUse<CZevMovie> m_LibraryUse;
    // Set for the clips that come from the built-in component file.
    int m_IsComponent = 0;
    // A button's timeline ("$btl$" in the file, "$mcl$" for a clip).
    int m_IsButton = 0;
    int m_ComponentKind = 0;
    // The clip goes into the export: an effect emits it.
    int m_ExportMark = 0;
    // Set on every item before a movie picker runs: what it adds has none.
    int m_Used = 0;

private:
    CZevMovie* m_Movie;
};

// Library sounds, bitmaps, binary items and fonts wrap an object of their
// kind; the entry never owns it.
class CLibItem : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CLibItem)
    explicit CLibItem(CObject* item) : m_Item(item) {}
    CObject* GetItem() const { return m_Item; }
    // An item read from a library record belongs to its entry alone.
    void OwnItem() { m_Owned.reset(m_Item); }
    // Set on every item before a movie picker runs: what it adds has none.
    int m_Used = 0;

private:
    CObject* m_Item;
    std::unique_ptr<CObject> m_Owned;
};

class CLibSound : public CLibItem {
public:
    PELLWICK_RUNTIME_CLASS(CLibSound)
    using CLibItem::CLibItem;
};
class CLibBitmap : public CLibItem {
public:
    PELLWICK_RUNTIME_CLASS(CLibBitmap)
    using CLibItem::CLibItem;
};
class CLibBinary : public CLibItem {
public:
    PELLWICK_RUNTIME_CLASS(CLibBinary)
    using CLibItem::CLibItem;
};
// A library font's record stands by itself: the entry owns it.
class CLibFont : public CLibItem {
public:
    PELLWICK_RUNTIME_CLASS(CLibFont)
    using CLibItem::CLibItem;
    ~CLibFont() override { delete GetItem(); }
    CLibFont(const CLibFont&) = delete;
    CLibFont& operator=(const CLibFont&) = delete;
};

// A solid swatch: "$ssam$", "$c$" colour, "$t$" transparency.
class CSolidSample : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CSolidSample)
    int Load(CRecordReader& reader);
    int Save(CRecordWriter& writer) const;
    uint32_t m_Color = 0;
    int m_Transparency = 0;
};

// A gradient swatch: "$gsam$"; its gradient follows as a "$gsa$" record.
class CGradientSample : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CGradientSample)
    int Load(CRecordReader& reader);
    // "$gsam$", then the gradient's own "$gsa$" record.
    int Save(CRecordWriter& writer) const;
    CGradient* SetGradient(std::unique_ptr<CGradient> gradient)
    {
        m_Gradient = std::move(gradient);
        return m_Gradient.get();
    }
    std::unique_ptr<CGradient> m_Gradient;
};

// The component kinds of the built-in clips, by clip name or linkage.
int ComponentKindOfName(const std::string& name);
