// The row tables of the property window's kinds: each entry builds one row
// class on the pages it names, with its value and enabled state read from
// the selection, and refreshes it from the same reading.
#pragma once

#include <functional>
#include <string>

#include "app/PropertiesDlg.h"
#include "properties/PropertyItem.h"

// Pages an entry shows on; the All page holds every entry that exists.
enum : int { kPageAllBit = 1, kPageLookBit = 2, kPageEffectsBit = 4, kPageBehaviorBit = 8 };

// What an entry reads: the selection, where the window stands, the page.
struct CRowReading {
    const CSelectionValues& values;
    const CPropertiesContext& context;
    int page = 0;  // 0 All ... 3 Behavior
    bool building = false;  // a few rules differ between building and refreshing
    // Where the jQuery Mobile rows post; null for the main window.
    platform::HWND notify = nullptr;
    properties::CJQueryPending* pending = nullptr;
    const CSelectionProperties& s() const { return values.summary; }
    int style() const { return context.style; }
    bool locked() const { return context.effectsLocked; }
};

struct CPropertyRowDef {
    int id = 0;
    int pages = kPageAllBit;  // the All page is always among them
    bool heading = false;
    std::function<bool(const CRowReading&)> present;  // null: always
    std::function<properties::CPropertyItem*(const CRowReading&)> make;
    std::function<void(properties::CPropertyItem&, const CRowReading&)> refresh;
    // Shown as text (value) or choice index, for the window's signature.
    std::function<std::string(const CRowReading&)> shown;
};

// A summary text that no record set ("-1") shows empty.
std::string ShownText(const std::string& text);
