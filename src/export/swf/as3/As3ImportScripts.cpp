/*
 * Produces the frame script of an animated GIF or 3D model clip by filling placeholders in a
 * template from the program's folder. The clip's media path is worked out first, since a model's
 * file extension also picks the template. The clip's settings then become pairs of placeholder and
 * text, which are put in during a single pass. When something is lacking the script text simply
 * stays empty; only the absent GIF player class has a flag of its own.
 */
#include "export/swf/as3/As3ImportScripts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "document/ZevDoc.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace {

std::filesystem::path ProgramFile(const std::vector<const char*>& parts)
{
    std::filesystem::path path = platform::ProgramFolder();
    for (const char* part : parts)
        path /= part;
    return path;
}

// A missing template leaves the clip without script and says nothing.
bool ReadTemplate(const char* name, std::string& text)
{
    std::ifstream in(ProgramFile({"Bin", "AS3", "Import scripts", name}), std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Every placeholder in one pass: a value is never searched again, so a file
// name that happens to hold a placeholder stays as it is.
std::string FillPlaceholders(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values)
{
    // At each position the first matching pair wins, so a placeholder that begins with another one
    // must be listed before the shorter. None may be empty: it would match without moving on, and
    // the loop would not end. For example "a__viewxb" with "__viewx" set to 100 becomes "a100b".
    std::string out;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [placeholder, value] : values)
            if (text.compare(at, placeholder.size(), placeholder) == 0) {
                out += value;
                at += placeholder.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += text[at++];
    }
    return out;
}

// The media file as the movie's script loads it: relative to the document
// and kept inside the movie's folder; under the document's folder when the
// movie plays elsewhere. Escaped for a quoted string.
std::string ModelPath(CZevDoc& doc, const CShapeParent& symbol, bool absolutePaths)
{
    std::string media, scriptPath, path;
    symbol.GetFilePath(media);
    doc.MakeScriptPath(media, scriptPath);
    CZevDoc::MapPublishedPath(path, scriptPath);
    // An empty path stays empty instead of turning into the bare folder, and a document without a
    // location keeps the relative path. Otherwise a folder "/work/" and a path "media/a.gif" give
    // "/work/media/a.gif". Only the folder is escaped here; the path is used as MapPublishedPath
    // gives it.
    if (absolutePaths && !path.empty() && !doc.m_DocumentLocation.empty()) {
        std::string folder = platform::MapPath(doc.m_DocumentLocation).generic_string();
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        path = CZevDoc::ScriptStringText(folder) + "/" + path;
    }
    return path;
}

std::string Decimal(int value) { return std::to_string(value); }

// Half a side of the clip's rectangle, whatever the stored corners.
std::string Half(int from, int to) { return std::to_string((static_cast<long long>(to) - from) / 2); }

}  // namespace

bool IsTemplateClip(const CShapeParent& symbol) { return symbol.IsGifSprite() || symbol.IsImported3DSprite(); }

std::string GifPlayerClassFile()
{
    return ProgramFile({"Bin", "AS3", "Classes", "org", "bytearray", "gif", "player", "GIFPlayer.as"}).string();
}

As3ImportScript ImportedSpriteScript(CZevDoc& doc, const CShapeParent& symbol, bool absolutePaths)
{
    As3ImportScript script;
    const std::string path = ModelPath(doc, symbol, absolutePaths);
    if (symbol.IsGifSprite()) {
        std::error_code error;
        // The overload with an error code does not throw: a lookup that fails counts as a missing
        // player.
        if (!std::filesystem::is_regular_file(GifPlayerClassFile(), error)) {
            script.gifPlayerMissing = true;
            return script;
        }
        std::string text;
        if (ReadTemplate("animatedgif.as", text))
            script.text = FillPlaceholders(text, {{"__replacethis.gif", path}});
        return script;
    }
    // From here on the settings come from the 3D sprite class, so a clip of another type gets an
    // empty script.
    const auto* model = dynamic_cast<const CShapeImported3DSprite*>(&symbol);
    if (!model)
        return script;
    const char* type = nullptr;
    // The literal from this list, not the file's own spelling of its extension, goes into the
    // template name. A file of another kind gets no script.
    for (const char* kind : {"3ds", "ase", "obj", "md2"})
        if (!type && CZevDoc::HasExtension(path, kind))
            type = kind;
    if (!type)
        return script;
    std::string material, sequence;
    model->GetTextureClass(material);
    model->GetSequenceName(sequence);
    // An "obj" model with a texture class uses "importobj.as", one without uses
    // "importobjnotexture.as".
    const std::string name =
        std::string("import") + type + (material.empty() ? "notexture" : "") + ".as";
    std::string text;
    if (!ReadTemplate(name.c_str(), text))
        return script;
    int left = 0, top = 0, right = 0, bottom = 0;
    model->GetDesignBounds(left, top, right, bottom);
    char scaling[64];
    // The format pads to eight characters, so 1.5 comes out as "   1.500"; the blanks in front are
    // cut off below, leaving "1.500".
    std::snprintf(scaling, sizeof scaling, "%#8.3f", static_cast<double>(model->GetModelScaling()));
    std::string scalingText = scaling;
    scalingText.erase(0, scalingText.find_first_not_of(' '));
    const bool md2 = std::string(type) == "md2";
    std::vector<std::pair<std::string, std::string>> values{{"__replacefile", path}};
    // Without a material the placeholder gets no pair and would stay in the text as it is, so the
    // "notexture" templates must not contain it. The same holds for the scaling in the 3ds
    // template, and for sequence and loops outside md2.
    if (!material.empty())
        values.emplace_back("__replacematerial", CZevDoc::ScriptStringText(material));
    values.insert(values.end(), {{"__viewx", Half(left, right)},
                                 {"__viewy", Half(top, bottom)},
                                 {"__replacerotationx", Decimal(model->GetRotationX())},
                                 {"__replacerotationy", Decimal(model->GetRotationY())},
                                 {"__replacenumberx", Decimal(model->GetCameraX())},
                                 {"__replacenumbery", Decimal(model->GetCameraY())},
                                 {"__replacenumberz", Decimal(model->GetCameraZ())}});
    if (std::string(type) != "3ds")
        values.emplace_back("__replacescaling", scalingText);
    if (md2) {
        values.emplace_back("__replacesequence", CZevDoc::ScriptStringText(sequence));
        values.emplace_back("__replaceloops", Decimal(model->GetAnimationLoops()));
    }
    script.text = FillPlaceholders(text, values);
    return script;
}
