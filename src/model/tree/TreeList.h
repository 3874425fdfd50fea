// A tree panel's list: knows which tree it fills and from which part of the
// model, rebuilds the tree, and copies the selection both ways. The bodies
// that fill real trees come with the tree controls; the bases answer with
// their defaults.
#pragma once

class CMainFrameState;
class CTreeItem;

class CTreeList {
public:
    CTreeList(int commandId, CMainFrameState* mainFrame) : m_MainFrame(mainFrame), m_CommandId(commandId) {}
    virtual ~CTreeList() = default;
    virtual const char* GetRuntimeClass() const { return "CTreeList"; }
    virtual void Serialize() {}

    virtual void Rebuild(int /*flag*/) {}
    virtual void ShowModelSelection() {}
    virtual void SelectionChanged(CTreeItem* /*item*/) {}
    virtual void Refresh() {}
    virtual void AddItem(CTreeItem* /*item*/) {}
    virtual void SetOwnerDialog(void* /*dialog*/) {}
    virtual void SetOwnerPage(void* /*page*/) {}
    virtual bool IsBusy() const { return false; }
    // The object of a group row the user inserts into this list's tree; the
    // list keeps it. None by default: the row stands alone.
    virtual CTreeItem* CreateGroupItem() { return nullptr; }

    int GetCommandId() const { return m_CommandId; }
    CTreeItem* GetCurrentItem() const { return m_CurrentItem; }

protected:
    int m_Building = 0;
    CTreeItem* m_CurrentItem = nullptr;
    CMainFrameState* m_MainFrame;
    int m_CommandId;
};

class CFrameList : public CTreeList {
public:
    using CTreeList::CTreeList;
    const char* GetRuntimeClass() const override { return "CFrameList"; }
};

class CShapeList : public CTreeList {
public:
    using CTreeList::CTreeList;
    const char* GetRuntimeClass() const override { return "CShapeList"; }
};

class CSceneList : public CTreeList {
public:
    using CTreeList::CTreeList;
    const char* GetRuntimeClass() const override { return "CSceneList"; }

protected:
    CTreeItem* m_CurrentScene = nullptr;
};

class CPageList : public CTreeList {
public:
    using CTreeList::CTreeList;
    const char* GetRuntimeClass() const override { return "CPageList"; }

protected:
    CTreeItem* m_CurrentScene = nullptr;
};

class CMovieList : public CTreeList {
public:
    CMovieList(int commandId, CMainFrameState* mainFrame) : CTreeList(commandId, mainFrame) { m_Building = 0; }
    const char* GetRuntimeClass() const override { return "CMovieList"; }
    int GetBuildCount() const { return m_BuildCount; }

protected:
    int m_BuildCount = 0;
};

class CScriptList : public CTreeList {
public:
    using CTreeList::CTreeList;
    const char* GetRuntimeClass() const override { return "CScriptList"; }
    void SetOwnerDialog(void* dialog) override { m_OwnerDialog = dialog; }
    void* GetOwnerDialog() const { return m_OwnerDialog; }

protected:
    void* m_Current = nullptr;
    void* m_OwnerDialog = nullptr;
};

class CTreeComponentList : public CTreeList {
public:
    using CTreeList::CTreeList;
    const char* GetRuntimeClass() const override { return "CTreeComponentList"; }
    void SetOwnerPage(void* page) override { m_OwnerDialog = page; }
    void* GetOwnerDialog() const { return m_OwnerDialog; }

protected:
    void* m_Current = nullptr;
    void* m_OwnerDialog = nullptr;
};
