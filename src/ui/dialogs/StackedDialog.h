// Dialogs that show one of several pages in the same place. Each page is a
// modeless child dialog made from its own template (its id is the page id),
// laid over a placeholder control; switching pages runs hooks on both sides.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Wnd.h"
#include "ui/dialogs/ResizingDialog.h"

class TStackedDialog;

// A page: Enter and Escape inside it close nothing; it deletes itself once
// its window is gone, so it lives on the heap only.
class TStackedPage : public ui::CDialog {
public:
    explicit TStackedPage(platform::UINT templateId, ui::CWnd* parent = nullptr) : CDialog(templateId, parent) {}
    virtual void OnSetActive() {}
    virtual void OnKillActive() {}
    virtual void OnCreatePage() {}
    virtual void OnDestroyPage() {}

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        return true;
    }
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override {
        CDialog::PostNcDestroy();
        delete this;
    }
};

class TStackedPageHelper {
public:
    TStackedPageHelper() = default;
    // Copies every member but the owner.
    TStackedPageHelper(const TStackedPageHelper& other)
        : m_bCreated(other.m_bCreated), m_bActive(other.m_bActive), m_nPageId(other.m_nPageId),
          m_pPage(other.m_pPage), m_dwData1(other.m_dwData1), m_dwData2(other.m_dwData2), m_dwData3(other.m_dwData3) {}
    TStackedPageHelper& operator=(const TStackedPageHelper&) = delete;

    int m_bCreated = 0;
    int m_bActive = 0;
    platform::UINT m_nPageId = 0;
    TStackedPage* m_pPage = nullptr;
    TStackedDialog* m_pDialog = nullptr;
    std::uint32_t m_dwData1 = 0;
    std::uint32_t m_dwData2 = 0;
    std::uint32_t m_dwData3 = 0;

    TStackedPage* GetPage() const { return m_pPage; }
    bool IsActive() const { return m_bActive != 0; }
    void Activate();
    void Deactivate();
};

class TStackedDialog : public ui::CDialog {
public:
    TStackedDialog(platform::UINT placeholderId, platform::UINT templateId, ui::CWnd* parent = nullptr);
    ~TStackedDialog() override;

    virtual TStackedPageHelper* AddPage(platform::UINT pageId, std::uint32_t data1 = 0, std::uint32_t data2 = 0,
                                        std::uint32_t data3 = 0);
    virtual void SetPage(platform::UINT pageId);
    virtual void DeactivatePage();
    virtual TStackedPage* CreatePage(platform::UINT pageId) = 0;
    virtual void OnPageChanged(platform::UINT pageId, bool shown) = 0;

    void SetPlaceholderId(platform::UINT id) { m_nPlaceholderId = id; }
    void DestroyAllPages();
    void DestroyPage(TStackedPageHelper* page);
    // Destroys the page and takes its record out of the list; the caller deletes the record.
    void RemovePage(TStackedPageHelper* page);

    TStackedPageHelper* GetFirstPage() const { return m_Pages.empty() ? nullptr : m_Pages.front(); }
    TStackedPageHelper* GetNextPage() const;
    TStackedPageHelper* GetActivePage() const;
    int GetActivePageIndex() const;
    TStackedPageHelper* FindPage(platform::UINT pageId) const;
    void ShowFirstPage();
    void ShowNextPage();
    const std::vector<TStackedPageHelper*>& Pages() const { return m_Pages; }

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    void ShowPage(TStackedPageHelper* page);
    void HidePage(TStackedPageHelper* page);

    platform::UINT m_nPlaceholderId;
    std::vector<TStackedPageHelper*> m_Pages;
};

class CStackedResizingDialog : public TResizing<TStackedDialog> {
public:
    CStackedResizingDialog(platform::UINT placeholderId, platform::UINT templateId, ui::CWnd* parent = nullptr)
        : TResizing<TStackedDialog>(templateId, placeholderId, templateId, parent) {}

protected:
    // The pages go before the size is saved.
    void OnDestroy() override {
        DestroyAllPages();
        TResizing<TStackedDialog>::OnDestroy();
    }
};

// Raises the page it shows to the top.
class CTabbedDialog : public CStackedResizingDialog {
public:
    using CStackedResizingDialog::CStackedResizingDialog;
    TStackedPageHelper* AddPage(platform::UINT pageId, std::uint32_t data1 = 0, std::uint32_t data2 = 0,
                                std::uint32_t data3 = 0) override {
        return CStackedResizingDialog::AddPage(pageId, data1, data2, data3);
    }
    void SetPage(platform::UINT pageId) override;
};
