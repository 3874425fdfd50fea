// Effects that animate an object letter by letter. At export the object
// becomes a movie clip (one clip per character of a text, one clip holding
// any other object) whose first frame runs a script assembled from the
// kind's settings and its template file, found in the kind's folder below
// the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "effects/MotionScriptEffect.h"

class CDocumentHost;
class CRecordReader;
class CRecordWriter;
class CShapeParent;
class CShapeSprite;
class CShapeText;
class CTextByFrame;
class CZevMovie;
class ShapeByFrame;

class CByCharAS : public CMotionScriptEffect {
public:
    PELLWICK_RUNTIME_CLASS(CByCharAS)
    CByCharAS() = default;

    // 1 with "effect.txt" in the kind's folder, else 2 with "effect2.txt",
    // else 0; asked afresh every time.
    virtual int DetectEngineMode() const;
    bool IsByCharAS() const override { return true; }
    // Whether the kind shows rows in the property list.
    virtual bool HasParameters() const { return false; }
    // The frame-1 script: the counter or wait line, the variable block and
    // the template's lines; false after a message when the template cannot
    // be opened.
    virtual bool AssembleScript(const std::filesystem::path& programPath, const std::filesystem::path& workingPath,
                                const CShapeParent& shape, std::string& script, int padding);
    int GetRequiredPlayerVersion() const override { return DetectEngineMode() == 2 ? 6 : 5; }
    CEffect* Clone() const override { return nullptr; }
    void CopyTo(CEffect& other) const override;
    virtual std::string GetLowerCaseName() const { return {}; }
    std::string GetDisplayNameLower() const override { return GetLowerCaseName(); }
    virtual void SetInitialWait(int wait) { m_InitialWait = wait; }
    virtual void WriteScriptVariables(std::string& /*script*/, int /*padding*/) const {}
    // The clip that stands for `shape` in the exported movie (owned by the
    // caller), or null after a message. `offsetX` and `offsetY` are what the
    // caller adds to the clip's place; `frameState` (other objects only) is
    // moved so that the object sits on the clip's origin.
    virtual CShapeSprite* BuildExportSprite(CZevMovie* movie, CShapeParent& shape, float& offsetX, float& offsetY,
                                            uint32_t bodyColor, int bodyTransparency, ShapeByFrame* frameState);
    // True when the characters' order is a random one.
    virtual bool UsesRandomOrder() const { return false; }

    // The text-effect engine that runs an "effect2.txt" template.
    void AppendEngineLibrary(std::string& script) const;

    int m_EngineMode = 0;
    int m_InitialWait = 0;
    std::string m_ScriptFolder;
    std::string m_LetterPrefix = "letter";
    std::string m_LineBreaks;
    std::string m_VSpacing;

protected:
    CShapeSprite* BuildTextSprite(const CShapeText& text, float& offsetX, float& offsetY, uint32_t bodyColor,
                                  int bodyTransparency);
    CShapeSprite* BuildObjectSprite(CShapeParent& shape, float& offsetX, float& offsetY, ShapeByFrame& frameState);

private:
    // The frame scripts of the mode on the outer clip; the engine's form
    // gets its clip "main", which is returned.
    CShapeSprite* AttachScript(CDocumentHost& document, CShapeSprite& outer, std::string& script) const;
    // The template of the current mode under the program folder and under
    // the working folder.
    void TemplatePaths(std::filesystem::path& programPath, std::filesystem::path& workingPath) const;
};

namespace effects {

// Where a line of `text` starts under its alignment, and what each of its
// blanks adds when a justified line is spread.
void TextLineStart(const CShapeText& text, int textWidth, int lineWidth, const std::string& line, bool spread,
                   float& x, int& extra);
// The start of the first line of `content` (the text's), as TextLineStart
// gives it; `x` and `extra` stay as they are for a one-line text, whose
// letters stand as the text lays them.
void FirstLineStart(const CShapeText& text, const std::string& content, int textWidth, float& x, int& extra);
// The start of the line after the line end at `lineEnd` of `content` (the
// text's), as TextLineStart gives it; false when the text ends there.
bool NextLineStart(const CShapeText& text, const std::string& content, std::size_t lineEnd, int textWidth, float& x,
                   int& extra);
// One letter (`bytes`) of `text` as a text of its own in a record of that
// colour, moved so that the letter's middle is at the origin; (cx, cy) is
// that middle, in whole pixels, before the move.
CTextByFrame* CentredLetter(const CShapeText& text, const std::string& bytes, uint32_t color, int& cx, int& cy);

// The template folder of a kind, from its folder string ("Motion
// Scripts\Spin"), under `root`.
std::filesystem::path ByCharFolder(const std::filesystem::path& root, const std::string& folder);

// The clip that stands for `record`'s object in an export that places it at
// the middle of the record's bounds: `record` is moved by (-movedX,
// -movedY) and the clip's place gains (offsetX, offsetY). Null after the
// effect's message.
CShapeSprite* BuildPlacedClip(CByCharAS& effect, CShapeParent& shape, ShapeByFrame& record, float& movedX,
                              float& movedY, float& offsetX, float& offsetY);

}  // namespace effects
