/*
 * Tears a container down and looks up its functions, statements and catch records by index, giving
 * null for an index out of range.
 */
#include "script/abc/ScriptContainer.h"

CScriptContainer::~CScriptContainer() {
    m_Functions.clear();
    while (!m_OwnedFunctions.empty()) m_OwnedFunctions.pop_back();
    while (!m_Statements.empty()) {
        // One flag covers the whole list, so a container cannot mix owned and borrowed statements.
        if (m_bOwnsStatements) delete m_Statements.back();
        m_Statements.pop_back();
    }
    while (!m_Catches.empty()) m_Catches.pop_back();
    m_pFinally.reset();
}

Cfunction_general* CScriptContainer::GetFunction(int index) const {
    return index >= 0 && index < GetFunctionCount() ? m_Functions[index] : nullptr;
}

void CScriptContainer::AddFunction(std::unique_ptr<Cstmt> function) {
    // The raw pointer is taken before the move below empties `function`; a node of another type is
    // kept but gets no index.
    if (auto* node = dynamic_cast<Cfunction_general*>(function.get())) m_Functions.push_back(node);
    m_OwnedFunctions.push_back(std::move(function));
}

Cstmt* CScriptContainer::GetStatement(int index) const {
    return index >= 0 && index < GetStatementCount() ? m_Statements[index] : nullptr;
}

CCatchAS3* CScriptContainer::GetCatch(int index) const {
    return index >= 0 && index < GetCatchCount() ? m_Catches[index].get() : nullptr;
}
