// Movie-clip definitions: symbols with a timeline of their own, and the
// buttons, video clips, imported sprites and sprite glyphs built on them.
#pragma once

#include "model/CountedUse.h"
#include "model/effect/Parameter.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/shape/symbol/ShapeSymbol.h"

#include <memory>
#include <string>
#include <vector>

class CDocumentHost;

class CShapeSprite : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSprite)
    PELLWICK_TWEEN_CREATORS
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
    bool WritesEffects() const override { return true; }
    bool WritesActions() const override { return true; }
    // The typed values the clip's own script reads, in the order the user
    // made them; the clip owns them.
    int GetParameterCount() const override { return static_cast<int>(m_Parameters.size()); }
    CParameter* GetSpriteParameter(int index) const;
    void AddParameter(std::unique_ptr<CParameter> parameter);
    // 1 when the parameter (or the index) named one of the clip's and it
    // was deleted; 0 otherwise.
    int RemoveParameter(const CParameter* parameter);
    int RemoveParameterAt(int index) override;
    void SwapParameters(int i, int j);
    void ClearParameters() { m_Parameters.clear(); }
    void DeleteParameters() override
    {
        while (!m_Parameters.empty())
            m_Parameters.pop_back();
    }
    int GetLockParameters() const { return m_LockParameters; }
    void SetLockParameters(int flag) { m_LockParameters = flag; }
    int GetSpriteKp() const override { return m_LockParameters; }
    void SetSpriteKp(int flag) override { m_LockParameters = flag; }
    void GetDocumentation(std::string& out) const { out = m_Documentation; }
    void SetDocumentation(const std::string& text) { m_Documentation = text; }
    // The copy shares the timeline (taking a use of its holder), the
    // documentation and the lock flag; CopyAttributesTo also clones the
    // parameters, a plain clip's Duplicate does not.
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    // The clip's share of its timeline's holder.
    TSharedUse<CZevMovieHolder> m_MovieHolder;
    std::vector<std::unique_ptr<CParameter>> m_Parameters;
    std::string m_Documentation;
    int m_LockParameters = 0;

protected:
    void ShareClipWith(CShapeSprite& clip) const;
    // The clip record after its class tag; a button's adds its over and down
    // sounds and hit area after "$bc$".
    int LoadClip(CRecordReader& reader);
    int SaveClip(CRecordWriter& writer, int wholeDocument, const char* tag);
    // A kind's own lines before and after the definition block.
    virtual int SaveKindHead(CRecordWriter&) { return 1; }
    virtual int SaveKindBlock(CRecordWriter&) { return 1; }
    virtual int LoadKindHead(CRecordReader&) { return 1; }
    virtual int LoadKindBlock(CRecordReader&) { return 1; }
    // Each parameter's record, in list order.
    int SaveParameters(CRecordWriter& writer) const;

private:
    int LoadButtonSounds(CRecordReader& reader);
};

class CShapeButton : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeButton)
    PELLWICK_TWEEN_CREATORS
    using CShapeSprite::CShapeSprite;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    // "$sbu$": the clip record with the over and down sounds and hit area.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
};

// A placed video wrapped in a timeline of its own.
class CShapeFlvSprite : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeFlvSprite)
    PELLWICK_TWEEN_CREATORS
    using CShapeSprite::CShapeSprite;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    // The size and file of the video when the timeline has one key frame;
    // 0 and empty otherwise.
    int GetVideoWidth() const override;
    int GetVideoHeight() const override;
    void GetFilePath(std::string& out) const override;
    // The video takes the name too when it is the only record of the only
    // key frame.
    void SetName(const std::string& text) override;
};

// A clip standing for an outside file within a fixed rectangle.
class CShapeSpriteImport : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSpriteImport)
    using CShapeSprite::CShapeSprite;
    CShapeSpriteImport(const std::string& name, const std::string& path, const CRect& design)
        : CShapeSprite(name), m_rcDesign(design), m_strMediaPath(path)
    {
    }
    bool IsSpriteImport() const override { return true; }
    // The path and the rectangle too; a plain imported-file clip has no
    // duplicate.
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override { return nullptr; }
    CShapeParent* DuplicateWithName(const std::string&) const override { return nullptr; }
    void SetFilePath(const std::string& path) override { m_strMediaPath = path; }
    void GetFilePath(std::string& out) const override { out = m_strMediaPath; }
    void SetDesignBounds(int left, int top, int right, int bottom) { m_rcDesign = {left, top, right, bottom}; }
    void GetDesignBounds(int& left, int& top, int& right, int& bottom) const
    {
        left = m_rcDesign.left, top = m_rcDesign.top, right = m_rcDesign.right, bottom = m_rcDesign.bottom;
    }

    CRect m_rcDesign;
    std::string m_strMediaPath;

protected:
    // The design rectangle and the file after the definition block.
    int SaveKindBlock(CRecordWriter& writer) override;
    int LoadKindBlock(CRecordReader& reader) override;
};

// A clip kept in a glyph holder in place of a drawn outline; "$sf$" makes
// its timeline a button's.
class CSpriteGlyphParent : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CSpriteGlyphParent)
    using CShapeSprite::CShapeSprite;
    bool IsGlyphParent() const override { return true; }
    int GetSpriteGlyphValue() const override { return m_SpriteGlyphValue; }
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    bool ActsAsButton() const { return m_SpriteGlyphValue != 0; }
    // Also marks the timeline and its holder.
    void SetActsAsButton(int flag);
    // "$mgp$": the flag, then the clip record; the symbol's button states
    // are dropped first.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int m_SpriteGlyphValue = 0;

protected:
    int SaveKindHead(CRecordWriter& writer) override;
    int LoadKindHead(CRecordReader& reader) override;
};

class CShapeGifSprite : public CShapeSpriteImport {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGifSprite)
    PELLWICK_TWEEN_CREATORS
    using CShapeSpriteImport::CShapeSpriteImport;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};

// An imported 3D model: its view and animation settings come before the
// imported clip's record.
class CShapeImported3DSprite : public CShapeSpriteImport {
public:
    PELLWICK_RUNTIME_CLASS(CShapeImported3DSprite)
    PELLWICK_TWEEN_CREATORS
    using CShapeSpriteImport::CShapeSpriteImport;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    // The model's ten view settings too.
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    int GetRotationX() const override { return m_RotationX; }
    int GetRotationY() const override { return m_RotationY; }
    double GetImported3DScale() const override { return m_Scaling; }
    int GetCenterX() const override { return m_CameraX; }
    int GetCenterY() const override { return m_CameraY; }
    int GetCenterZ() const override { return m_CameraZ; }
    int GetImported3DLp() const override { return m_AnimationLoops; }
    // The texture moves with the model when a document's files move.
    void GetSecondFilePath(std::string& out) const override { out = m_TextureFile; }
    void SetSecondFilePath(const std::string& path) override { m_TextureFile = path; }
    int GetCameraX() const { return m_CameraX; }
    int GetCameraY() const { return m_CameraY; }
    int GetCameraZ() const { return m_CameraZ; }
    int GetAnimationLoops() const { return m_AnimationLoops; }
    float GetModelScaling() const { return m_Scaling; }
    void GetTextureFile(std::string& out) const { out = m_TextureFile; }
    void GetTextureClass(std::string& out) const { out = m_TextureClass; }
    void GetSequenceName(std::string& out) const { out = m_SequenceName; }
    void SetRotationX(int value) { m_RotationX = value; }
    void SetRotationY(int value) { m_RotationY = value; }
    void SetCameraX(int value) { m_CameraX = value; }
    void SetCameraY(int value) { m_CameraY = value; }
    void SetCameraZ(int value) { m_CameraZ = value; }
    void SetAnimationLoops(int value) { m_AnimationLoops = value; }
    void SetModelScaling(float value) { m_Scaling = value; }
    void SetTextureFile(const std::string& path) { m_TextureFile = path; }
    void SetTextureClass(const std::string& name) { m_TextureClass = name; }
    void SetSequenceName(const std::string& name) { m_SequenceName = name; }

    int m_RotationX = 90;
    int m_RotationY = 0;
    int m_CameraX = 350;
    int m_CameraY = 350;
    int m_CameraZ = 350;
    int m_AnimationLoops = 4;
    float m_Scaling = 1.0f;
    std::string m_TextureFile;
    std::string m_TextureClass;
    std::string m_SequenceName;

protected:
    int SaveKindHead(CRecordWriter& writer) override;
    int LoadKindHead(CRecordReader& reader) override;
};
