// A test that reads documents from their text into one document and writes
// them back: the document is the host while the test runs, messages are
// recorded, and the program's component file is not read unless asked.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"

class DocumentTextTest : public ::testing::Test {
protected:
    explicit DocumentTextTest(int componentsLoaded = 1) : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = componentsLoaded;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    ~DocumentTextTest() override { SetDocumentHost(m_Previous); }

    // The header, `body` and the end.
    int Open(const std::string& body) { return m_Doc.OpenDocumentText(Header() + body + "$end$\n"); }

    std::string Save()
    {
        std::ostringstream out;
        std::vector<std::string> problems;
        EXPECT_EQ(m_Doc.WriteDocumentText(out, &problems), 1) << (problems.empty() ? "" : problems.front());
        return out.str();
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};
