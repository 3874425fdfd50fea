/*
 * Keeps a list of page records and shows one page at a time over the placeholder. AddPage makes a
 * record and its page window, SetPage hides the active page and shows the wanted one, and
 * DestroyPage takes a window down. Records and pages have separate lifetimes: the dialog deletes
 * the records in its list, while a page deletes itself when its window goes. A record may have no
 * page, and it can still be made active, so code that uses m_pPage checks it first.
 */
#include "ui/dialogs/StackedDialog.h"

#include <algorithm>
#include <optional>

#include "platform/ui/DialogTemplate.h"

using namespace platform;

// Goes through the owner's virtual SetPage, so the page shown before is hidden and a derived
// dialog's own steps run. A copied record has no owner and does nothing.
void TStackedPageHelper::Activate() {
    if (m_pDialog)
        m_pDialog->SetPage(m_nPageId);
}

void TStackedPageHelper::Deactivate() {
    if (m_pDialog)
        m_pDialog->DeactivatePage();
}

TStackedDialog::TStackedDialog(UINT placeholderId, UINT templateId, ui::CWnd* parent)
    : CDialog(templateId, parent), m_nPlaceholderId(placeholderId) {}

TStackedDialog::~TStackedDialog() {
    // Records left when the window never existed or is destroyed elsewhere.
    for (auto it = m_Pages.rbegin(); it != m_Pages.rend(); ++it)
        delete *it;
    m_Pages.clear();
}

TStackedPageHelper* TStackedDialog::AddPage(UINT pageId, std::uint32_t data1, std::uint32_t data2,
                                            std::uint32_t data3) {
    auto* record = new TStackedPageHelper;
    record->m_nPageId = pageId;
    record->m_dwData1 = data1;
    record->m_dwData2 = data2;
    record->m_dwData3 = data3;
    // The record is in the list and knows its owner before CreatePage runs, so an override can
    // already find it with FindPage. It is returned even when no page could be made; m_bCreated
    // then stays 0.
    m_Pages.push_back(record);
    record->m_pDialog = this;
    record->m_pPage = CreatePage(pageId);
    TStackedPage* page = record->m_pPage;
    if (!page)
        return record;
    if (!page->Create(pageId, this)) {
        delete page;
        record->m_pPage = nullptr;
        return record;
    }
    if (HWND placeholder = platform::GetDlgItem(m_hWnd, static_cast<int>(m_nPlaceholderId))) {
        RECT r;
        platform::GetWindowRect(placeholder, &r);
        // A child is placed in its parent's client coordinates, so the placeholder's screen
        // rectangle is converted. The page takes over the corner only and keeps its own size.
        r = platform::ScreenToClient(m_hWnd, r);
        page->SetWindowPos(nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A page whose texts took more lines in the font used than its
        // template gave them grew: the dialog grows with it, and what lies
        // below the pages moves down, so that nothing of the page is hidden.
        const RECT grown = platform::GetWindowRectInParent(page->m_hWnd);
        // The template height is in dialog units, 8 to the base unit's height. A template of 100
        // units with a base height of 16 should be 200 pixels; a page of 230 grew by 30. Over a
        // placeholder of 210 it sticks out by 20, so delta is 20. Without a template grewBy stays
        // 0 and nothing is resized.
        int grewBy = 0;
        if (const std::optional<platform::DialogTemplate> t = platform::LoadDialogTemplate(static_cast<int>(pageId)))
            grewBy = grown.Height() - platform::MulDiv(t->cy, platform::GetDialogWindowBaseUnits(page->m_hWnd).cy, 8);
        // Only what the texts added counts: a page made to stand over more
        // than its placeholder keeps the dialog as it is.
        if (const int delta = std::min(grewBy, grown.Height() - r.Height()); delta > 0) {
            for (HWND c : platform::GetChildren(m_hWnd)) {
                const RECT other = platform::GetWindowRectInParent(c);
                if (c != placeholder && c != page->m_hWnd && other.top >= r.bottom)
                    platform::SetWindowPos(c, nullptr, other.left, other.top + delta, 0, 0,
                                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            // The placeholder takes the page's height, so a page added later is measured against
            // the enlarged area and room already made is not added again.
            platform::SetWindowPos(placeholder, nullptr, 0, 0, r.Width(), grown.Height(),
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            RECT whole;
            platform::GetWindowRect(m_hWnd, &whole);
            // A top-level dialog moves up by half the growth and so grows evenly both ways; a
            // child window keeps its top edge.
            const int up = (platform::GetStyle(m_hWnd) & WS_CHILD) ? 0 : delta / 2;
            platform::SetWindowPos(m_hWnd, nullptr, whole.left, whole.top - up, whole.Width(), whole.Height() + delta,
                                   SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    page->EnableWindow(true);
    page->OnCreatePage();
    // Set last, since DestroyPage acts only on records that have this flag. The page is not made
    // active here; that takes SetPage or ShowFirstPage.
    record->m_bCreated = 1;
    return record;
}

void TStackedDialog::ShowPage(TStackedPageHelper* record) {
    if (TStackedPage* page = record->m_pPage) {
        page->ShowWindow(SW_SHOW);
        page->Invalidate(true);
        page->UpdateWindow();
        // The hook runs once the page is visible but before m_bActive is set, so GetActivePage
        // does not yet return this record. In OnPageChanged it does.
        page->OnSetActive();
    }
    record->m_bActive = 1;
    OnPageChanged(record->m_nPageId, true);
}

void TStackedDialog::HidePage(TStackedPageHelper* record) {
    if (TStackedPage* page = record->m_pPage) {
        // The hook runs while the page is still visible and marked active; OnPageChanged follows
        // after the flag is cleared.
        page->OnKillActive();
        page->ShowWindow(SW_HIDE);
    }
    record->m_bActive = 0;
    OnPageChanged(record->m_nPageId, false);
}

// An unknown id still hides the active page and leaves none showing. Asking for the page already
// shown hides and shows it again, so its hooks run.
void TStackedDialog::SetPage(UINT pageId) {
    TStackedPageHelper* active = GetActivePage();
    TStackedPageHelper* wanted = FindPage(pageId);
    if (active)
        HidePage(active);
    if (wanted)
        ShowPage(wanted);
}

void TStackedDialog::DeactivatePage() {
    if (TStackedPageHelper* active = GetActivePage())
        HidePage(active);
}

void TStackedDialog::DestroyPage(TStackedPageHelper* record) {
    if (!record || !record->m_bCreated)
        return;
    // Cleared first, so that a second call for the same record, even from one of the hooks below,
    // does nothing.
    record->m_bCreated = 0;
    if (TStackedPage* page = record->m_pPage) {
        // This runs for a page that is not showing too, so OnKillActive can come a second time
        // after HidePage.
        page->OnKillActive();
        page->OnDestroyPage();
        // The pointer is dropped before the window goes, because the page object is deleted during
        // DestroyWindow.
        record->m_pPage = nullptr;
        page->DestroyWindow();  // the page deletes itself
    }
}

// All windows are destroyed before the first record is deleted, so page hooks can still search the
// list.
void TStackedDialog::DestroyAllPages() {
    for (TStackedPageHelper* record : m_Pages)
        DestroyPage(record);
    for (auto it = m_Pages.rbegin(); it != m_Pages.rend(); ++it)
        delete *it;
    m_Pages.clear();
}

void TStackedDialog::RemovePage(TStackedPageHelper* record) {
    DestroyPage(record);
    // The other records keep their order, which GetNextPage depends on. A null or unlisted record
    // changes nothing in the list.
    m_Pages.erase(std::remove(m_Pages.begin(), m_Pages.end(), record), m_Pages.end());
}

TStackedPageHelper* TStackedDialog::GetActivePage() const {
    for (TStackedPageHelper* record : m_Pages)
        if (record->m_bActive)
            return record;
    return nullptr;
}

int TStackedDialog::GetActivePageIndex() const {
    for (std::size_t i = 0; i < m_Pages.size(); ++i)
        if (m_Pages[i]->m_bActive)
            return static_cast<int>(i);
    return -1;
}

TStackedPageHelper* TStackedDialog::GetNextPage() const {
    const int active = GetActivePageIndex();
    if (active < 0)
        return nullptr;
    // Wraps around: with three pages and index 2 active, (2 + 1) % 3 gives the first page. An
    // active index also means the list isn't empty, so the division is valid.
    return m_Pages[(static_cast<std::size_t>(active) + 1) % m_Pages.size()];
}

// If two records share an id, the one added first is found.
TStackedPageHelper* TStackedDialog::FindPage(UINT pageId) const {
    for (TStackedPageHelper* record : m_Pages)
        if (record->m_nPageId == pageId)
            return record;
    return nullptr;
}

void TStackedDialog::ShowFirstPage() {
    if (TStackedPageHelper* first = GetFirstPage())
        SetPage(first->m_nPageId);
}

void TStackedDialog::ShowNextPage() {
    if (TStackedPageHelper* next = GetNextPage())
        SetPage(next->m_nPageId);
}

bool TStackedDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Lets the Tab key move into the controls of the child pages.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return true;
}

// Pages go while the dialog's window still exists. When a derived class has already destroyed
// them, the list is empty and the call does nothing.
void TStackedDialog::OnDestroy() {
    DestroyAllPages();
    CDialog::OnDestroy();
}

void CTabbedDialog::SetPage(UINT pageId) {
    CStackedResizingDialog::SetPage(pageId);
    // The active record is looked up after the switch, as the id may be unknown or the record may
    // have no page. Only the stacking order changes; the focus stays where it is.
    if (TStackedPageHelper* active = GetActivePage(); active && active->m_pPage)
        active->m_pPage->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
