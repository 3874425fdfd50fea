#include "model/DocumentHost.h"
#include "model/MainFrameState.h"

namespace {

CMainFrameState& DefaultMainFrameState()
{
    static CMainFrameState state;
    return state;
}
CMainFrameState* g_MainFrameState = nullptr;

CDocumentHost& DefaultDocumentHost()
{
    static CDocumentHost host;
    return host;
}
CDocumentHost* g_DocumentHost = nullptr;

}  // namespace

CMainFrameState& GetMainFrameState()
{
    return g_MainFrameState ? *g_MainFrameState : DefaultMainFrameState();
}

CMainFrameState* SetMainFrameState(CMainFrameState* state)
{
    CMainFrameState* previous = g_MainFrameState;
    g_MainFrameState = state;
    return previous;
}

CDocumentHost& GetDocumentHost()
{
    return g_DocumentHost ? *g_DocumentHost : DefaultDocumentHost();
}

CDocumentHost* SetDocumentHost(CDocumentHost* host)
{
    CDocumentHost* previous = g_DocumentHost;
    g_DocumentHost = host;
    return previous;
}

void CDocumentHost::AddAuditAction(std::string_view label)
{
    m_AuditTrail.AddAction(label);
}
