// The application object's read-only commands: settings, the script library
// and class lookup. None of them writes a setting.
#include "cli/AppCommands.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// Program text has to be converted before it enters the JSON, because dump throws on a string that
// is not valid UTF-8.
std::string Utf8(const std::string& text) { return platform::ToUtf8(text); }

Json ListJson(const std::vector<std::string>& texts)
{
    // An explicit array makes an empty list print as [], where a default Json would print null.
    Json list = Json::array();
    for (const std::string& text : texts)
        list.push_back(Utf8(text));
    return list;
}

// A folder gets a children key even when it is empty, and a file never does, so a reader of the
// output can tell an empty folder from a file.
Json NodeJson(const CScriptLibraryTreeItem& node)
{
    Json out;
    out["name"] = Utf8(node.m_Name);
    out["title"] = Utf8(node.m_Title);
    if (node.IsFolder()) {
        Json children = Json::array();
        for (int i = 0; i < node.GetChildCount(); ++i)
            children.push_back(NodeJson(*node.GetChildAt(i)));
        out["children"] = children;
    } else {
        // The cast is unchecked and rests on IsFolder: a node that is not a folder must be a
        // CScriptLibraryFile. A new kind of node needs its own branch before this one.
        const auto& file = static_cast<const CScriptLibraryFile&>(node);
        out["description"] = Utf8(file.m_Description);
        out["author"] = Utf8(file.m_Author);
        out["codeLength"] = file.m_Code.size();
    }
    return out;
}

void Print(const Json& json) { std::printf("%s\n", json.dump(2).c_str()); }

}  // namespace

int RunSettings(const std::vector<std::string>& args)
{
    if (!args.empty()) {
        std::fprintf(stderr, "usage: pellwick settings\n");
        return 2;
    }
    CZevApp app;
    CZevDoc doc;
    // The document section of the report is read from doc, so doc has to be attached to app before
    // the settings are read.
    app.SetDocument(&doc);
    app.ReadSettingsAsStartUp();
    const AppSettings& s = app.Settings();

    Json application;
// The macro turns a member's name into its JSON key, so renaming a setting in the list also
// renames the key in the output. The value and saved arguments are ignored; what is printed is the
// number now in s.
#define PELLWICK_JSON_NUMBER(name, value, saved) application[#name] = s.name;
    PELLWICK_APP_NUMBERS(PELLWICK_JSON_NUMBER)
#undef PELLWICK_JSON_NUMBER
#define PELLWICK_JSON_PALETTE(window, x, y) \
    application["nX" #window] = s.nX##window; \
    application["nY" #window] = s.nY##window;
    PELLWICK_PALETTE_POSITIONS(PELLWICK_JSON_PALETTE)
#undef PELLWICK_JSON_PALETTE
#define PELLWICK_JSON_STRING(member, name, value) application[name] = Utf8(s.member);
    PELLWICK_APP_STRINGS(PELLWICK_JSON_STRING)
#undef PELLWICK_JSON_STRING
    Json editors = Json::array();
    for (int i = 0; i < app.GetAudioEditorCount(); ++i)
        editors.push_back({{"name", Utf8(app.GetAudioEditorAt(i)->m_Name)}, {"path", Utf8(app.GetAudioEditorAt(i)->m_Path)}});
    application["audioEditors"] = editors;
    // The assignment above copied the audio list, so the variable can be reused. Without the fresh
    // array the image editors would be added after the audio ones.
    editors = Json::array();
    for (int i = 0; i < app.GetImageEditorCount(); ++i)
        editors.push_back({{"name", Utf8(app.GetImageEditorAt(i)->m_Name)}, {"path", Utf8(app.GetImageEditorAt(i)->m_Path)}});
    application["imageEditors"] = editors;
    application["SharedClassPaths"] = ListJson(app.m_SharedClassPaths);

    Json derived;
    derived["toolPaletteSize"] = app.m_ToolPaletteSize;
    derived["showScenesIcons"] = app.m_bShowScenesIcons;
    derived["drawSymbols"] = app.m_bDrawSymbols;
    derived["animationMissingNotice"] = app.m_bAnimationMissingMsg;
    derived["keyboardCharSet"] = app.m_KeyboardCharSet;

    const CMainFrameState& f = app.MainFrame().State();
    Json frame;
    // These keys are written by hand and need not match the member: nUnselPointColorCustom comes
    // from m_crUnselectedPoint. Renaming a member here leaves the output unchanged.
    frame["nGridSize"] = f.m_GridSize;
    frame["bGrid"] = f.m_bGrid;
    frame["bSnapToGrid"] = f.m_SnapToGrid;
    frame["nBorderThickDef"] = f.m_nBorderThickDef;
    frame["nFillTransDef"] = f.m_nFillTransDef;
    frame["nBorderTransDef"] = f.m_nBorderTransDef;
    frame["nFillColorDef"] = f.m_nFillColorDef;
    frame["nBorderColorDef"] = f.m_nBorderColorDef;
    frame["nUnselPointColorCustom"] = f.m_crUnselectedPoint;
    frame["nViewOffsetX"] = f.m_ptViewOffsetX;
    frame["nViewOffsetY"] = f.m_ptViewOffsetY;
    frame["nAutoSaveMinutes"] = f.m_nAutoSaveMinutes;
    frame["bAutoSave"] = f.m_bAutoSave;

    const CDocumentSettings& d = doc.m_Settings;
    Json document;
    // The two undo depths are members of the document itself; the other values come from its
    // m_Settings.
    document["nLocalUndos"] = doc.m_SingleFrameUndoDepth;
    document["nGlobalUndos"] = doc.m_AllFramesUndoDepth;
    document["bSaveCompressed"] = d.m_bSaveCompressed;
    document["bTraceOutput"] = d.m_bTraceOutput;
    document["nHtml5UseSubdir"] = d.m_nHtml5UseSubdir;
    document["nHtml5Onload"] = d.m_nHtml5Onload;
    document["nPrecision"] = d.m_nPrecision;
    document["sHtml5Subdir"] = Utf8(d.m_sHtml5Subdir);
    document["bLoadJavascript"] = d.m_bLoadJavascript;
    document["bPreloadHtml5Images"] = d.m_bPreloadHtml5Images;
    document["bCenterDiv"] = d.m_bCenterDiv;
    document["bCanvasAbsolute"] = d.m_bCanvasAbsolute;
    document["bCanvasResponsive"] = d.m_bCanvasResponsive;
    document["bCanvasInTable"] = d.m_bCanvasInTable;

    Json ini;
#define PELLWICK_JSON_SWITCH(name) ini[#name] = s.name;
    PELLWICK_INI_SWITCHES(PELLWICK_JSON_SWITCH)
#undef PELLWICK_JSON_SWITCH

    Json out;
    out["application"] = application;
    out["derived"] = derived;
    out["mainFrame"] = frame;
    out["document"] = document;
    out["ini"] = ini;
    Print(out);
    return 0;
}

int RunScriptLibrary(const std::vector<std::string>& args)
{
    if (!args.empty()) {
        std::fprintf(stderr, "usage: pellwick script-library\n");
        return 2;
    }
    CZevApp app;
    app.ReadSettingsAsStartUp();
    app.LoadScriptLibrary();
    Json tree = Json::array();
    for (int i = 0; i < app.GetScriptLibraryRootCount(); ++i)
        tree.push_back(NodeJson(*app.GetScriptLibraryRootAt(i)));
    Json index = Json::array();
    for (const CScriptLibraryIndex& entry : app.m_ScriptLibraryIndex)
        index.push_back({{"keyword", Utf8(entry.m_Keyword)}, {"file", Utf8(entry.m_File->m_Name)}});
    Print(Json{{"tree", tree}, {"index", index}});
    return 0;
}

int RunClassPath(const std::vector<std::string>& args)
{
    std::vector<std::string> rest;
    std::string project;
    for (size_t i = 0; i < args.size(); ++i) {
        // The option may stand before, between or after the names, and the last one given wins.
        // The bound check keeps args[++i] inside the list.
        if (args[i] == "--project" && i + 1 < args.size())
            project = args[++i];
        else
            rest.push_back(args[i]);
    }
    // Wrong usage answers 2 and a name that is not found answers 1, so a calling script can tell
    // the two apart.
    if (rest.empty() || rest.size() > 2) {
        std::fprintf(stderr, "usage: pellwick classpath [--project DIR] PACKAGE [CLASS]\n");
        return 2;
    }
    CZevApp app;
    CZevDoc doc;
    app.SetDocument(&doc);
    app.ReadSettingsAsStartUp();
    // This has to come before the lookups below, which reach the document only through app.
    if (!project.empty())
        doc.SetDocFolder(platform::StoredFolderOf(project));
    // "a.b" names the package whose folder is "a\b".
    std::string package = platform::FromUtf8(rest[0]);
    for (char& c : package)
        if (c == '.')
            c = '\\';
    std::string path;
    if (rest.size() == 2) {
        // The class lookup takes the package with a leading backslash, the package lookup further
        // down without one: a.b becomes \a\b here and a\b there. An empty package stays empty, so
        // that no lone backslash is passed.
        if (!app.FindClassFileOrWarn(nullptr, package.empty() ? std::string() : "\\" + package,
                                     platform::FromUtf8(rest[1]), path))
            return 1;
        Print(Json{{"classFile", platform::MapPath(path).string()}});
        return 0;
    }
    bool library = false;
    if (!app.FindPackagePath(nullptr, package, path, library))
        return 1;
    // A package defined by the library is reported with an empty packagePath and definedByLibrary
    // true, so a reader of the output should test the flag before using the path.
    Print(Json{{"packagePath", library ? std::string() : platform::MapPath(path).string()},
               {"definedByLibrary", library}});
    return 0;
}

}  // namespace cli
