// Movie-clip definitions: symbols with a timeline of their own, and the
// buttons, video clips, imported sprites and sprite glyphs built on them.
#pragma once

#include "model/shape/symbol/ShapeSymbol.h"

#include <string>

class CDocumentHost;

class CShapeSprite : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSprite)
    using CShapeSymbol::CShapeSymbol;
    bool IsSprite() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }

    // The clip's own timeline and its record (bodies in ShapeSpriteRecord.cpp).
    ~CShapeSprite() override;
    CZevMovie* GetMovie() const override;
    CZevMovieHolder* GetMovieHolder() const override { return m_MovieHolder; }
    // A new empty timeline, or one the document read already.
    void InitMovie(CDocumentHost& document);
    void InitMovie(CDocumentHost& document, CZevMovie* movie);
    // The pairs after "$spp$": the definition's, then the clip's.
    int Load(CRecordReader& reader) override;
    // "$spp$", the definition's pairs and the clip's; then the nested movie
    // between "$mc$" and "$mce$" the first time a write meets it, or only its
    // number ("$mci$") after that.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CZevMovieHolder* m_MovieHolder = nullptr;
    std::string m_InstanceId;
    std::string m_Documentation;
    int m_LockParameters = 0;
    int m_BcFlag = 0;
};

class CShapeButton : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeButton)
    using CShapeSprite::CShapeSprite;
    bool IsButton() const override { return true; }
};

class CShapeFlvSprite : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeFlvSprite)
    using CShapeSprite::CShapeSprite;
    bool IsFlvSprite() const override { return true; }
};

class CShapeSpriteImport : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSpriteImport)
    using CShapeSprite::CShapeSprite;
    bool IsSpriteImport() const override { return true; }
};

class CSpriteGlyphParent : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CSpriteGlyphParent)
    using CShapeSprite::CShapeSprite;
    bool IsGlyphParent() const override { return true; }
    int GetSpriteGlyphValue() const override { return m_SpriteGlyphValue; }
    int m_SpriteGlyphValue = 0;
};

class CShapeGifSprite : public CShapeSpriteImport {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGifSprite)
    using CShapeSpriteImport::CShapeSpriteImport;
    bool IsGifSprite() const override { return true; }
};

class CShapeImported3DSprite : public CShapeSpriteImport {
public:
    PELLWICK_RUNTIME_CLASS(CShapeImported3DSprite)
    using CShapeSpriteImport::CShapeSpriteImport;
    bool IsImported3DSprite() const override { return true; }
};
