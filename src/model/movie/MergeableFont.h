// What the movie's duplicate-font merge and export passes need of a font: its key, its
// character outlines with their used marks, and its identity as the font
// that definitions name. The font class implements it.
#pragma once

#include <string>
#include <tuple>

#include "model/UseCounted.h"

class CShapeFont;
class CShapeParent;

// The face name and the six style values of the font record ("$n$", "$sm$",
// "$f2$", "$i$", "$w$", "$cs$", "$u$").
struct CFontKey {
    std::string m_Name;
    int m_Sm = 0, m_F2 = 0, m_Italic = 0, m_Weight = 0, m_CharSet = 0, m_U = 0;
    bool operator==(const CFontKey& o) const
    {
        return std::tie(m_Name, m_Sm, m_F2, m_Italic, m_Weight, m_CharSet, m_U) ==
               std::tie(o.m_Name, o.m_Sm, o.m_F2, o.m_Italic, o.m_Weight, o.m_CharSet, o.m_U);
    }
};

class CMergeableFont : public CUseCounted {
public:
    virtual CShapeFont* AsShapeFont() = 0;
    virtual CFontKey GetMergeKey() const = 0;
    // "$swi$": the font is never merged into another.
    virtual bool KeepsIdentity() const = 0;
    virtual int GetGlyphCount() const = 0;
    virtual int GetGlyphCode(int index) const = 0;
    virtual bool HasGlyph(int code) const = 0;
    // Adds a copy of outline `index` of `other`.
    virtual void AddGlyphFrom(const CMergeableFont& other, int index) = 0;
    virtual bool IsGlyphUsed(int index) const = 0;
    virtual void SetGlyphUsed(int index, bool used) = 0;
    virtual void DeleteGlyph(int index) = 0;
    // The definition outline `index` draws, listed by the movie; null when
    // the font keeps none there.
    virtual CShapeParent* GetGlyphDefinition(int /*index*/) const { return nullptr; }
    // The SWF character id of an export run; -1 outside one.
    virtual void SetExportId(int id) = 0;
};
