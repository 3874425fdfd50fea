#include "script/abc/ScriptContainer.h"

CScriptContainer::~CScriptContainer() {
    while (!m_Functions.empty()) m_Functions.pop_back();
    while (!m_Statements.empty()) {
        if (m_bOwnsStatements) delete m_Statements.back();
        m_Statements.pop_back();
    }
    while (!m_Catches.empty()) m_Catches.pop_back();
    m_pFinally.reset();
}

CAbcFunctionNode* CScriptContainer::GetFunction(int index) const {
    return index >= 0 && index < GetFunctionCount() ? m_Functions[index].get() : nullptr;
}

int CScriptContainer::AddFunction(std::unique_ptr<CAbcFunctionNode> function) {
    m_Functions.push_back(std::move(function));
    return GetFunctionCount() - 1;
}

CAbcStatement* CScriptContainer::GetStatement(int index) const {
    return index >= 0 && index < GetStatementCount() ? m_Statements[index] : nullptr;
}

CCatchAS3* CScriptContainer::GetCatch(int index) const {
    return index >= 0 && index < GetCatchCount() ? m_Catches[index].get() : nullptr;
}
