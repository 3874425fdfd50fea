// The program's HTML5 component skins: "Bin/Html5/Skins/<component>/*.xml".
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "model/effect/ComponentSkin.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

void CZevDoc::LoadHtml5Skins()
{
    DeleteComponentSkinHtml5Parameters();
    const fs::path root = platform::ProgramFolder() / "Bin" / "Html5" / "Skins";
    std::error_code error;
    // Folders and files in name order, so the first match does not depend
    // on the file system.
    std::set<fs::path> folders;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            folders.insert(it->path());
    for (const fs::path& folder : folders) {
        std::set<fs::path> files;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::string extension = it->path().extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (it->is_regular_file(error) && extension == ".xml")
                files.insert(it->path());
        }
        error.clear();
        for (const fs::path& file : files) {
            auto* skin = new CComponentSkinHtml5Parameters(file.stem().string(), folder.filename().string());
            if (!skin->ReadDefinitionId(file.string()))
                document::ShowDocMessage("Could not open the file " + file.string());
            m_ComponentSkinHtml5Parameters.Add(skin);
        }
    }
}
