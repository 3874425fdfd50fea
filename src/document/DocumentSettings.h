// The user's settings that the document holds, filled from the settings key
// at start-up (the defaults are the document's own), and the values the
// application copies into it.
#pragma once

#include <cstdint>
#include <string>

// The packages a document's frame scripts may import by default, in the
// order of their flags.
inline constexpr const char* kAS3DefaultImports[6] = {"zq.components", "zq.core", "zq.math",
                                                       "zq.display",    "zq.skins", "zq.ui"};

struct CDocumentSettings {
    // Saves write a gzip stream. The program's setting is on unless the user
    // turned it off; a document no settings reached writes plain text.
    int m_bSaveCompressed = 0;
    int m_bTraceOutput = 1;
    // The default imports of an ActionScript 3 document's frame scripts,
    // one flag per package of `kAS3DefaultImports`.
    int m_UsePackage[6] = {1, 1, 1, 1, 1, 1};
    int m_nHtml5UseSubdir = 0;
    int m_nHtml5Onload = 1;
    int m_nPrecision = 0;
    std::string m_sHtml5Subdir = "js";
    // The subfolder name kept while the slider's scripts go beside the page.
    std::string m_sHtml5LastSubdir;
    int m_bLoadJavascript = 1;
    int m_bPreloadHtml5Images = 1;
    int m_bCenterDiv = 1;
    int m_bCanvasAbsolute = 1;
    int m_bCanvasResponsive = 0;
    int m_bCanvasInTable = 0;
    // The script subfolder offered again when the HTML5 settings switch the
    // subfolder back on.
    std::string m_sLastHtml5Subdir = "js";
    // The page's file name last chosen in the HTML5 export window.
    std::string m_HtmlFileName;
    // Copied from the application at start-up.
    uint32_t m_CanvasColor = 0x969696;
    uint32_t m_GridColor = 0xC8C8C8;
    int m_GridTransparency = 0;
    std::string m_WorkingFolder;
    // Set until the first new document or open completed.
    int m_bInitialState = 1;
    // Keep a plain copy ("~ascii.zev") of every document expanded from gzip.
    int m_bMakeAsciiZev = 0;
    // Read the media players' skin folders again before every SWF export
    // (the ini file's "LoadStylesOnExport").
    int m_bReloadStylesOnExport = 0;
    // Read the ActionScript 3 component skins again before every export of
    // an ActionScript 3 movie (the ini file's "LoadAS3SkinsOnExport").
    int m_bReloadAS3SkinsOnExport = 0;
};
