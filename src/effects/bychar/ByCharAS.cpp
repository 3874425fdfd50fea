/*
 * Builds the clip for an effect driven by a script template, and works out where that clip stands.
 * BuildExportSprite looks for the template that sets the engine mode, then passes a text to one
 * builder and other shapes to another. AssembleScript puts a count or a wait, the effect's
 * variables and the template's lines into one script. The mode is kept in m_EngineMode, which the
 * template paths, the script and BuildPlacedClip's text offsets read, so it must be detected
 * before them.
 */
#include "effects/bychar/ByCharAS.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "common/TextUtils.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace effects {

// Splits at backslashes itself, so the result does not depend on the platform's separator. The
// backslash added to the end flushes the last part, and empty parts are dropped: "a\\b" with a
// doubled separator still gives root/a/b.
fs::path ByCharFolder(const fs::path& root, const std::string& folder)
{
    fs::path out = root;
    std::string part;
    for (const char c : folder + "\\") {
        if (c != '\\') {
            part += c;
        } else if (!part.empty()) {
            out /= part;
            part.clear();
        }
    }
    return out;
}

// A text's placement is added to the offsets and leaves movedX and movedY at 0; another shape, or
// a failed build, reports instead how far its bounds shifted.
CShapeSprite* BuildPlacedClip(CByCharAS& effect, CShapeParent& shape, ShapeByFrame& record, float& movedX,
                              float& movedY, float& offsetX, float& offsetY)
{
    auto whole = [](float v) { return static_cast<float>(static_cast<int>(v + 0.5f)); };
    float left = 0, top = 0, right = 0, bottom = 0;
    record.GetBounds(left, top, right, bottom, CPoint(0, 0), 1.0f);
    // Taken before the build, which is handed the record and may leave it with other bounds.
    const float middleX = whole((left + right) / 2), middleY = whole((top + bottom) / 2);
    CShapeSprite* clip = effect.BuildExportSprite(nullptr, shape, offsetX, offsetY, record.GetBodyColor(),
                                                  record.GetBodyTransparency(), &record);
    movedX = movedY = 0;
    const auto* text = dynamic_cast<const CShapeText*>(&shape);
    if (!clip || !shape.IsText() || !text) {
        float movedLeft = 0, movedTop = 0;
        record.GetBounds(movedLeft, movedTop, right, bottom, CPoint(0, 0), 1.0f);
        // A left edge at 40 before the build and 36 after it gives 4, the move that brings it
        // back.
        movedX = left - movedLeft;
        movedY = top - movedTop;
        return clip;
    }
    // The characters lie around the middle of the laid-out text (its middle
    // line in the engine's form), measured from the text's first baseline,
    // which is where the record puts the text; the engine's form counts its
    // offset from the text's top.
    PixelRect rect;
    text->GetTextBounds(rect);
    const float halfWidth = (rect.right - rect.left) * 0.5f;
    const float halfHeight =
        effect.m_EngineMode == 1 ? (rect.bottom - rect.top) * 0.5f : (rect.bottom + rect.top) * 0.5f - rect.top;
    // Adds to what the build left in the offset: a text put at 100 with half width 30 and middle
    // 128 adds 2.
    offsetX += record.GetXTranslate() + halfWidth - middleX;
    offsetY += record.GetYTranslate() + halfHeight - middleY;
    return clip;
}

}  // namespace effects

namespace {

constexpr size_t kMaxTemplateLine = 2559;

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Characters that become clips: all but blanks and line ends.
int CountCharacterClips(const CShapeParent& shape)
{
    const auto* text = dynamic_cast<const CShapeText*>(&shape);
    if (!shape.IsText() || !text)
        return 1;
    const std::string content = text->GetText();
    int count = 0, blanks = 0;
    GetCharCount(content, count);
    CountSpaces(content, blanks);
    // Each byte of a line end counts, so a CR LF pair takes off two: "ab c" plus CR LF, counted as
    // 6 with 1 blank, leaves 3.
    for (const char c : content)
        if (c == '\r' || c == '\n')
            --count;
    return count - blanks;
}

}  // namespace

// When both templates exist effect.txt wins; 0 means that the program folder has neither.
int CByCharAS::DetectEngineMode() const
{
    const fs::path folder = effects::ByCharFolder(platform::ProgramFolder(), m_ScriptFolder);
    if (Exists(folder / "effect.txt"))
        return 1;
    if (Exists(folder / "effect2.txt"))
        return 2;
    return 0;
}

void CByCharAS::CopyTo(CEffect& other) const
{
    if (auto* target = dynamic_cast<CByCharAS*>(&other))
        target->SetInitialWait(m_InitialWait);
}

void CByCharAS::TemplatePaths(fs::path& programPath, fs::path& workingPath) const
{
    const char* file = m_EngineMode == 1 ? "effect.txt" : "effect2.txt";
    programPath = effects::ByCharFolder(platform::ProgramFolder(), m_ScriptFolder) / file;
    std::error_code ignored;
    // If the current folder can't be read, its path is empty and the result is relative.
    workingPath = effects::ByCharFolder(fs::current_path(ignored), m_ScriptFolder) / file;
}

// Appends to `script` without clearing it; on failure the variables already written stay in it.
bool CByCharAS::AssembleScript(const fs::path& programPath, const fs::path& workingPath, const CShapeParent& shape,
                               std::string& script, int padding)
{
    char number[16];
    if (m_EngineMode == 1) {
        std::snprintf(number, sizeof number, "%d", CountCharacterClips(shape));
        script += "numChar = ";
    } else {
        std::snprintf(number, sizeof number, "%d", m_InitialWait);
        script += "initial_wait = ";
    }
    script += number;
    WriteScriptVariables(script, padding);
    // Only a file is a template: a folder of that name opens as a stream
    // that reads nothing, and the effect would go out without its script.
    const auto isFile = [](const fs::path& path) {
        std::error_code error;
        return fs::is_regular_file(path, error);
    };
    std::ifstream in;
    if (isFile(programPath))
        in.open(programPath, std::ios::binary);
    if (!in.is_open() && isFile(workingPath))
        in.open(workingPath, std::ios::binary);
    if (!in.is_open()) {
        platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + workingPath.string(),
                                platform::MB_OK);
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        // The limit counts the line's characters, not its line end.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line of 2560 characters ends the reading: it and the rest are left out, yet the call
        // succeeds.
        if (line.size() > kMaxTemplateLine)
            break;
        std::erase(line, '\r');
        // Written before each line, so the first template line parts from the variables and the
        // last gets no line end.
        if (!script.empty())
            script += "\r\n";
        script += line;
    }
    return true;
}

CShapeSprite* CByCharAS::BuildExportSprite(CZevMovie* /*movie*/, CShapeParent& shape, float& offsetX, float& offsetY,
                                           uint32_t bodyColor, int bodyTransparency, ShapeByFrame* frameState)
{
    m_EngineMode = DetectEngineMode();
    if (m_EngineMode == 0) {
        platform::AfxMessageBox("Effect uses undefined motion script engine", platform::MB_OK);
        return nullptr;
    }
    if (shape.IsText())
        if (const auto* text = dynamic_cast<const CShapeText*>(&shape))
            return BuildTextSprite(*text, offsetX, offsetY, bodyColor, bodyTransparency);
    // Only the object path needs the record's state; a text is built without it.
    if (!frameState)
        return nullptr;
    return BuildObjectSprite(shape, offsetX, offsetY, *frameState);
}
