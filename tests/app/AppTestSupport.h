// A fresh settings store, recorded message boxes and an application object
// whose program folder is a scratch folder, for one test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/ScratchFolder.h"
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "common/Registry.h"
#include "platform/Messages.h"
#include "platform/RegistryStore.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Window.h"

class AppTest : public ::testing::Test {
protected:
    AppTest() : scope_(store_)
    {
        app.m_ProgramFolder = Stored(scratch.Path());
    }
    // Opening a saved copy moves into its folder, which goes with the test:
    // the next test starts where this one did.
    ~AppTest() override
    {
        std::filesystem::current_path(startFolder_);
        platform::ResetSystemMetrics();
        platform::SetTimerFailure(false);
        platform::ResetWindowLayer();
    }

    static std::string Stored(const std::filesystem::path& folder)
    {
        std::string text = platform::StoredFolderOf(folder);
        if (!text.empty() && text.back() == '\\')
            text.pop_back();
        return text;
    }
    // The main window made, the program started and the window walks'
    // steps.zev opened in it: where the main-window tests begin.
    void OpenStepsInMainFrame(CZevDoc& doc, CMainFrame& frame)
    {
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
        EXPECT_TRUE(frame.OpenDocumentFile(
            (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
        // Its plays go to the program's play folder, not into the sources
        // beside the document.
        doc.m_Settings.m_WorkingFolder.clear();
    }
    // A file of the program's resources, copied into the scratch program
    // folder at the same place.
    void CopyProgramFile(const std::string& relative)
    {
        const std::filesystem::path to = scratch.Path() / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(PELLWICK_SOURCE_DIR) / "resources" / relative, to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void SetNumber(const char* name, uint32_t value) { registry.WriteDWord(kSettingsKey, name, value); }
    void SetText(const char* name, const char* value) { registry.WriteString(kSettingsKey, name, value); }
    void SetList(const char* name, const std::vector<std::string>& values)
    {
        registry.WriteMultiString(kSettingsKey, name, values);
    }
    // The names of the settings values in the order the store keeps them.
    std::vector<std::string> StoredNames()
    {
        std::vector<std::string> names;
        std::istringstream lines(store_.ExportText());
        std::string line;
        bool inKey = false;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] == '[')
                inKey = line == "[HKEY_CURRENT_USER\\Software\\Pellwick]";
            else if (inKey && line.size() > 1 && line[0] == '"')
                names.push_back(line.substr(1, line.find('"', 1) - 1));
        }
        return names;
    }

    std::filesystem::path startFolder_ = std::filesystem::current_path();
    platform::RegistryStore store_;
    platform::ScopedRegistryStore scope_;
    CRegistry registry{platform::HKEY_CURRENT_USER};
    platform::ScopedMessageRecorder messages;
    ScratchFolder scratch;
    CZevApp app;
};
