#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <map>

#include "platform/CodePage.h"
#include "platform/Resources.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

enum : int { kBaseUnits = -1101 };

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    std::size_t pos() const { return pos_; }
    void Seek(std::size_t pos) {
        if (pos > bytes_.size())
            ok_ = false;
        else
            pos_ = pos;
    }
    void Align4() { Seek((pos_ + 3) & ~std::size_t(3)); }
    std::uint8_t U8() {
        if (!Need(1))
            return 0;
        return bytes_[pos_++];
    }
    std::uint16_t U16() {
        if (!Need(2))
            return 0;
        std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return v;
    }
    std::uint32_t U32() {
        std::uint32_t lo = U16();
        return lo | static_cast<std::uint32_t>(U16()) << 16;
    }
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    std::u16string Text() {
        std::u16string out;
        for (;;) {
            if (!Need(2))
                return out;
            const char16_t c = U16();
            if (c == 0)
                return out;
            out.push_back(c);
        }
    }
    TemplateName Name() {
        TemplateName name;
        if (!Need(2))
            return name;
        const std::uint16_t first = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        if (first == 0) {
            pos_ += 2;
        } else if (first == 0xFFFF) {
            pos_ += 2;
            name.isOrdinal = true;
            name.ordinal = U16();
        } else {
            name.text = Convert(Text());
        }
        return name;
    }
    std::vector<std::uint8_t> Bytes(std::size_t n) {
        if (!Need(n))
            return {};
        std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return out;
    }
    static std::string Convert(const std::u16string& text) {
        std::string utf8;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
                c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            if (c < 0x80)
                utf8.push_back(static_cast<char>(c));
            else if (c < 0x800) {
                utf8.push_back(static_cast<char>(0xC0 | c >> 6));
                utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                utf8.push_back(static_cast<char>(0xE0 | c >> 12));
                utf8.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
                utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                utf8.push_back(static_cast<char>(0xF0 | c >> 18));
                utf8.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
                utf8.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
                utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        return FromUtf8(utf8);
    }

private:
    bool Need(std::size_t n) {
        if (!ok_ || bytes_.size() - pos_ < n) {
            ok_ = false;
            return false;
        }
        return true;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace

std::string DialogItemTemplate::ClassName() const {
    if (windowClass.isOrdinal) {
        switch (windowClass.ordinal) {
        case 0x80:
            return "Button";
        case 0x81:
            return "Edit";
        case 0x82:
            return "Static";
        case 0x83:
            return "ListBox";
        case 0x84:
            return "ScrollBar";
        case 0x85:
            return "ComboBox";
        default:
            return "#" + std::to_string(windowClass.ordinal);
        }
    }
    static const char* const known[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox",
                                        "SysTreeView32", "SysListView32"};
    for (const char* k : known) {
        const std::string a = windowClass.text;
        bool same = a.size() == std::char_traits<char>::length(k);
        for (std::size_t i = 0; same && i < a.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(k[i]));
        if (same)
            return k;
    }
    return windowClass.text;
}

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    DialogTemplate t;
    if (bytes.size() >= 4 && bytes[2] == 0xFF && bytes[3] == 0xFF) {
        t.extended = true;
        r.Seek(4);
        t.helpId = r.U32();
        t.exStyle = r.U32();
        t.style = r.U32();
    } else {
        t.style = r.U32();
        t.exStyle = r.U32();
    }
    const std::uint16_t count = r.U16();
    t.x = r.S16();
    t.y = r.S16();
    t.cx = r.S16();
    t.cy = r.S16();
    t.menu = r.Name();
    t.windowClass = r.Name();
    t.title = Reader::Convert(r.Text());
    if (t.style & DS_SETFONT) {
        t.hasFont = true;
        t.pointSize = r.U16();
        if (t.extended) {
            t.weight = r.U16();
            t.italic = r.U8() != 0;
            t.charSet = r.U8();
        }
        t.face = Reader::Convert(r.Text());
    }
    if (!r.ok())
        return std::nullopt;
    for (unsigned i = 0; i < count; ++i) {
        r.Align4();
        DialogItemTemplate item;
        if (t.extended) {
            item.helpId = r.U32();
            item.exStyle = r.U32();
            item.style = r.U32();
        } else {
            item.style = r.U32();
            item.exStyle = r.U32();
        }
        item.x = r.S16();
        item.y = r.S16();
        item.cx = r.S16();
        item.cy = r.S16();
        item.id = t.extended ? r.U32() : r.U16();
        item.windowClass = r.Name();
        item.title = r.Name();
        std::size_t extra = r.U16();
        if (!t.extended)
            extra = extra >= 2 ? extra - 2 : 0;
        item.extra = r.Bytes(extra);
        if (!r.ok())
            return std::nullopt;
        t.items.push_back(std::move(item));
    }
    return t;
}

const std::vector<std::uint8_t>* FindDialogResource(int id) {
    if (id <= 0 || id > 0xFFFF)
        return nullptr;
    const ResourceEntry* entry = ProgramResources().Find(ResourceId(RT_DIALOG), ResourceId(static_cast<uint16_t>(id)));
    return entry ? &entry->data : nullptr;
}

namespace {
std::map<int, DialogTemplate>& Overrides() {
    static std::map<int, DialogTemplate> map;
    return map;
}
}  // namespace

ScopedDialogTemplate::ScopedDialogTemplate(int id, DialogTemplate dialogTemplate) : id_(id) {
    Overrides()[id] = std::move(dialogTemplate);
}

ScopedDialogTemplate::~ScopedDialogTemplate() { Overrides().erase(id_); }

std::optional<DialogTemplate> LoadDialogTemplate(int id) {
    if (auto it = Overrides().find(id); it != Overrides().end())
        return it->second;
    const auto* data = FindDialogResource(id);
    if (!data)
        return std::nullopt;
    return ParseDialogTemplate(*data);
}

HFONT CreateTemplateFont(const DialogTemplate& t) {
    if (!t.hasFont)
        return CreateFont(-MulDiv(8, GetScreenDpi(), 72), FW_NORMAL, false, false, "MS Shell Dlg");
    return CreateFont(-MulDiv(t.pointSize, GetScreenDpi(), 72), t.weight ? t.weight : FW_NORMAL, t.italic, false,
                      t.face);
}

RECT MapDialogRect(SIZE base, int x, int y, int cx, int cy) {
    return RECT{MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(x + cx, base.cx, 4), MulDiv(y + cy, base.cy, 8)};
}

SIZE GetDialogWindowBaseUnits(HWND dialog) {
    const auto v = GetWindowLong(dialog, kBaseUnits);
    return {static_cast<int>(v & 0xFFFF), static_cast<int>(v >> 16 & 0xFFFF)};
}

namespace {

// The height word-wrapped text takes at a width, wrapped as the painter wraps
// it: paragraphs at line breaks, words at spaces.
int WrappedTextHeight(HFONT font, const std::string& text, int width) {
    TEXTMETRIC tm;
    GetTextMetrics(font, &tm);
    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r')
            para.pop_back();
        std::string line;
        for (std::size_t i = 0; i <= para.size();) {
            std::size_t end = para.find(' ', i);
            if (end == std::string::npos)
                end = para.size();
            const std::string word = para.substr(i, end - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && GetTextExtent(font, candidate).cx > width) {
                ++lines;
                line = word;
            } else {
                line = candidate;
            }
            i = end + 1;
        }
        ++lines;
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines * tm.tmHeight;
}

// A template's geometry was made for other fonts: a label whose text needs
// more lines in the font really used grows, and what lies below it moves
// down with the dialog's bottom edge.
void FitLabels(HWND dialog, HFONT font) {
    std::vector<HWND> labels;
    for (HWND c : GetChildren(dialog))
        if (GetClassName(c) == "Static" && (GetStyle(c) & SS_TYPEMASK) <= SS_RIGHT && !GetWindowText(c).empty())
            labels.push_back(c);
    std::sort(labels.begin(), labels.end(),
              [](HWND a, HWND b) { return GetWindowRectInParent(a).top < GetWindowRectInParent(b).top; });
    for (HWND label : labels) {
        const RECT r = GetWindowRectInParent(label);
        const int need = WrappedTextHeight(font, GetWindowText(label), r.Width());
        if (need <= r.Height())
            continue;
        const int delta = need - r.Height();
        for (HWND c : GetChildren(dialog)) {
            const RECT other = GetWindowRectInParent(c);
            if (c != label && other.top >= r.bottom)
                SetWindowPos(c, nullptr, other.left, other.top + delta, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        SetWindowPos(label, nullptr, 0, 0, r.Width(), need, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const RECT whole = GetWindowRectInParent(dialog);
        const int up = (GetStyle(dialog) & WS_CHILD) ? 0 : delta / 2;  // a top-level one stays centred
        SetWindowPos(dialog, nullptr, whole.left, whole.top - up, whole.Width(), whole.Height() + delta,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

HWND CreateDialogFromTemplate(const DialogTemplate& t, int templateId, HWND parent, WNDPROC dialogProc,
                              LPARAM initParam, bool show) {
    HFONT font = CreateTemplateFont(t);
    if (!font)
        return nullptr;
    const SIZE base = GetDialogBaseUnits(font);
    RECT rect{0, 0, MulDiv(t.cx, base.cx, 4), MulDiv(t.cy, base.cy, 8)};
    const std::uint32_t style = t.style & ~WS_VISIBLE;
    const bool child = (style & WS_CHILD) != 0;
    if (child) {
        RECT pos = MapDialogRect(base, t.x, t.y, t.cx, t.cy);
        rect.Offset(pos.left, pos.top);
        RECT adjusted = rect;
        AdjustWindowRectEx(&adjusted, style, !t.menu.IsEmpty(), t.exStyle);
        rect = adjusted;
        rect.Offset(pos.left - rect.left, pos.top - rect.top);
    } else {
        AdjustWindowRectEx(&rect, style, !t.menu.IsEmpty(), t.exStyle);
        RECT around = GetWorkArea();
        if (parent && IsWindow(parent))
            GetWindowRect(GetTopLevel(parent), &around);
        const int x = around.left + (around.Width() - rect.Width()) / 2;
        const int y = around.top + (around.Height() - rect.Height()) / 2;
        rect.Offset(x - rect.left, y - rect.top);
        // Over an owner that hangs off the screen, still on it.
        rect = KeepOnWorkArea(rect);
    }
    CreateParams params;
    // A dialog made to sit inside another (a page) lends its controls to the
    // outer one's Tab order.
    const std::uint32_t controlParent = WS_EX_CONTROLPARENT;
    params.exStyle = t.exStyle | ((t.style & DS_CONTROL) && child ? controlParent : 0u);
    params.className = "#32770";
    params.text = t.title;
    params.style = style;
    params.rect = rect;
    params.parent = parent;
    params.proc = std::move(dialogProc);
    params.createParam = reinterpret_cast<void*>(initParam);
    HWND dialog = CreateWindowEx(std::move(params));
    if (!dialog) {
        DeleteFont(font);
        return nullptr;
    }
    detail::Find(dialog)->ownedFont = font;
    SetWindowLong(dialog, GWLP_TEMPLATEID, templateId);
    SetWindowLong(dialog, kBaseUnits, base.cx | base.cy << 16);
    SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    for (const auto& item : t.items) {
        CreateParams p;
        p.exStyle = item.exStyle;
        p.className = item.ClassName();
        p.text = item.title.isOrdinal ? std::string() : item.title.text;
        p.style = item.style | WS_CHILD;
        p.rect = MapDialogRect(base, item.x, item.y, item.cx, item.cy);
        p.parent = dialog;
        p.id = static_cast<int>(static_cast<std::int16_t>(item.id & 0xFFFF));
        if (t.extended && (item.id & 0xFFFF0000u) && item.id != 0xFFFFFFFFu)
            p.id = static_cast<int>(item.id);
        if (!IsWindowClassRegistered(p.className)) {
            // A control of a class nobody here makes: an empty stand-in keeps
            // its id and place, and the dialog opens.
            ReportProblem("dialog " + std::to_string(templateId) + ": control " + std::to_string(p.id) +
                          " has the unknown class \"" + p.className + "\"; an empty placeholder stands in for it");
            p.className = "Static";
            p.text.clear();
            p.style = WS_CHILD | (p.style & (WS_VISIBLE | WS_DISABLED));
        }
        HWND control = CreateWindowEx(std::move(p));
        if (!control || !IsWindow(dialog)) {
            DestroyWindow(dialog);
            return nullptr;
        }
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
    if (!IsWindow(dialog))
        return nullptr;
    FitLabels(dialog, font);
    HWND first = GetNextDlgTabItem(dialog, nullptr, false);
    if (SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam) && IsWindow(dialog)) {
        HWND target = GetNextDlgTabItem(dialog, nullptr, false);
        if (target)
            SetFocus(target);
    }
    if (!IsWindow(dialog))
        return nullptr;
    if (show || (t.style & WS_VISIBLE))
        ShowWindow(dialog, SW_SHOW);
    return dialog;
}

}  // namespace platform
