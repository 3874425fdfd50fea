// Symbol definitions: instances of a drawing, a movie or placed media, with
// button states, actions and a symbol flag.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "model/shape/ButtonStates.h"

class CShapeSymbol : public WithButtonStates<CShapeParent> {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSymbol)
    // Out of line: the counted holders and sounds are complete there.
    CShapeSymbol();
    explicit CShapeSymbol(const std::string& name);
    ~CShapeSymbol() override;
    bool KeepsActions() const override { return true; }
    // Removes and deletes the button action at the index; 0 when there is none.
    int GetCacheAsBitmap() const override { return m_bBcFlag; }

    // The holders of the over and down drawings and the three state sounds
    // are counted: a new one gains its use before the old one loses its.
    void SetOverStateHolder(CGlyphHolder* holder) override;
    void SetDownStateHolder(CGlyphHolder* holder) override;
    CGlyphHolder* GetOverStateHolder() const override { return m_pOverGlyphHolder; }
    CGlyphHolder* GetDownStateHolder() const override { return m_pDownGlyphHolder; }
    void SetUpSound(CSwfSound* sound) override;
    void SetOverSound(CSwfSound* sound) override;
    void SetDownSound(CSwfSound* sound) override;
    CSwfSound* GetUpSound() const override { return m_pUpSound; }
    CSwfSound* GetOverSound() const override { return m_pOverSound; }
    CSwfSound* GetDownSound() const override { return m_pDownSound; }
    void* GetPu() const override { return m_bMorphHint ? const_cast<CShapeSymbol*>(this) : nullptr; }
    void* GetNu() const override { return m_bNotRotation ? const_cast<CShapeSymbol*>(this) : nullptr; }
    void CopyAttributesTo(CShapeParent& target) const override;
    // Gives back the holders and sounds; those nobody uses any more leave
    // the movie.
    void ReleaseResources(CZevMovie& movie);

    std::string m_InstanceId;
    int m_bMorphHint = 0;
    int m_bNotRotation = 0;
    int m_bBcFlag = 0;
    // Each holds one use of the movie's holder or sound.
    TCountedUse<CGlyphHolder> m_pOverGlyphHolder;
    TCountedUse<CGlyphHolder> m_pDownGlyphHolder;
    TCountedUse<CSwfSound> m_pUpSound;
    TCountedUse<CSwfSound> m_pOverSound;
    TCountedUse<CSwfSound> m_pDownSound;

protected:
    // The definition block and the symbol block after it, for the kinds
    // that write it (their class tag comes first).
    int SaveSymbolBlock(CRecordWriter& writer, int wholeDocument);
    int LoadSymbolBlock(CRecordReader& reader);
    // The effects of the lists whose bit is set in `lists`, then the motion
    // path; another list holding an effect refuses the save, but for those
    // of `leftOut`, which the kind's record does not carry.
    int SaveEffectsAndPath(CRecordWriter& writer, unsigned lists, unsigned leftOut = 0) const;

public:
    int GetSymbolFlag() const override { return m_SymbolFlag; }
    CShapeParent* SetSymbolFlag(int value) override
    {
        m_SymbolFlag = value;
        return this;
    }
    int m_SymbolFlag = 0;
};

// A drawn outline made a symbol: the drawing is the current shape of a
// glyph holder, shared by the copies of the symbol.
class CShapeNonText : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeNonText)
    PELLWICK_TWEEN_CREATORS
    // Out of line, where the counted holder is complete.
    CShapeNonText();
    explicit CShapeNonText(const std::string& name);
    CShapeNonText(const std::string& name, CGlyphHolder* holder);
    ~CShapeNonText() override;
    bool IsSymbolKind() const override { return true; }
    bool WritesEffects() const override { return true; }
    bool WritesActions() const override { return true; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void SetGlyphHolder(CGlyphHolder* holder) override;
    CGlyphHolder* GetGlyphHolder() const override { return m_pGlyphHolder; }
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;

    TCountedUse<CGlyphHolder> m_pGlyphHolder;
};

// A SWF movie file placed as an object: a box of its frame on the stage.
class CShapeSwf : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSwf)
    PELLWICK_TWEEN_CREATORS
    using CShapeSymbol::CShapeSymbol;
    // Written after the kind's own lines; no actions.
    bool WritesEffects() const override { return true; }
    CShapeSwf(const std::string& name, const std::string& path, const CRect& frame);
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    void SetFilePath(const std::string& path) override { m_strSwfPath = path; }
    void GetFilePath(std::string& out) const override { out = m_strSwfPath; }
    void SetDesignBounds(int left, int top, int right, int bottom) { m_rcFrame = {left, top, right, bottom}; }
    void GetDesignBounds(int& left, int& top, int& right, int& bottom) const
    {
        left = m_rcFrame.left, top = m_rcFrame.top, right = m_rcFrame.right, bottom = m_rcFrame.bottom;
    }
    void SetParameters(const std::string& text) { m_strParameters = text; }
    void GetParameters(std::string& out) const { out = m_strParameters; }
    void SetEmbed(int flag) { m_bEmbed = flag; }
    int GetEmbed() const { return m_bEmbed; }
    int GetSwfEm() const override { return m_bEmbed; }

    int m_bEmbed = 0;
    CRect m_rcFrame;
    std::string m_strSwfPath;
    std::string m_strParameters;
};

// An FLV video placed as an object, a box of its size.
class CShapeFlv : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeFlv)
    PELLWICK_TWEEN_CREATORS
    using CShapeSymbol::CShapeSymbol;
    // Written after the kind's own lines; no actions.
    bool WritesEffects() const override { return true; }
    CShapeFlv(const std::string& name, const std::string& path, int width, int height);
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    void SetFilePath(const std::string& path) override { m_strFlvPath = path; }
    void GetFilePath(std::string& out) const override { out = m_strFlvPath; }
    int GetVideoWidth() const override { return m_nWidth; }
    int GetVideoHeight() const override { return m_nHeight; }

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_strFlvPath;
};

// An HTML element the user writes; the stage shows its box.
class CShapeDiv : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeDiv)
    PELLWICK_TWEEN_CREATORS
    using CShapeSymbol::CShapeSymbol;
    // Written after the kind's own lines; no actions.
    bool WritesEffects() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    void GetText(std::string& out) const override { out = m_strHtml; }
    void SetText(const std::string& text) override { m_strHtml = text; }

    std::string m_strHtml;
};
