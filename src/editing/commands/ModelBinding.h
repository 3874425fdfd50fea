// The model reaches the document and the window's editing state through
// process-wide hosts: a command binds them for its run.
#pragma once

#include "document/ZevDoc.h"
#include "editing/commands/EditingHost.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"

namespace editing {

class CModelBinding {
public:
    explicit CModelBinding(CEditingHost& host)
        : m_Document(SetDocumentHost(host.EditedDocument() ? host.EditedDocument() : &GetDocumentHost())),
          m_State(SetMainFrameState(&host.EditingState()))
    {
    }
    ~CModelBinding()
    {
        SetMainFrameState(m_State);
        SetDocumentHost(m_Document);
    }
    CModelBinding(const CModelBinding&) = delete;
    CModelBinding& operator=(const CModelBinding&) = delete;

private:
    CDocumentHost* m_Document;
    CMainFrameState* m_State;
};

}  // namespace editing
