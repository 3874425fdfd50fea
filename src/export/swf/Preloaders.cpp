#include "export/swf/Preloaders.h"

#include <fstream>

#include "export/swf/SwfScriptActions.h"
#include "format/swf/ExportSwf.h"
#include "model/effect/Effect.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

void AppendDownloadSimulation(std::string& script, DownloadSimulation speed, bool compressed)
{
    if (speed == DownloadSimulation::None)
        return;
    const char* rate = speed == DownloadSimulation::Dialup ? "5.66" : "25.6";
    script += "getBytesLoaded = function(){\r\n";
    script += std::string("   return Math.min(") + (compressed ? "4 * " : "") + rate +
              " * getTimer(), getBytesTotal());}\r\n";
}

bool WriteScriptPreloader(CExportSwf& writer, CSwfActionWriter& scripts, const CEffect& preloader,
                          const std::string& simulation)
{
    const std::filesystem::path path = platform::ProgramFolder() / "Bin" / "preloader.as";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        platform::AfxMessageBox("Can't find preload.as file in bin folder");
        return false;
    }
    std::string script;
    preloader.WriteScriptVariables(script);
    script += simulation;
    for (std::string line; std::getline(file, line);) {
        std::erase(line, '\r');
        if (!script.empty())
            script += "\r\n";
        script += line;
    }
    scripts.SetWhere("the preloader");
    writer.BeginDoAction();
    if (!scripts.CompileScriptText(script))
        return false;
    writer.EndActionTag();
    writer.WriteShowFrame();
    writer.BeginDoAction();
    if (!scripts.CompileScriptText("if (perc != 1) stop();"))
        return false;
    writer.EndActionTag();
    writer.WriteShowFrame();
    return true;
}
